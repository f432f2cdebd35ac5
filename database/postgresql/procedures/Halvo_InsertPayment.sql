-- Records a payment for an admission under its official receipt number, with the user who
-- recorded it. The amount is decimal text, the date short date text ('3/9/2011',
-- '3/9/2011 1:30:00 PM'). A receipt already recorded for the admission, an admission that
-- does not exist, an empty receipt number and an amount that is not a number are refused.
CREATE FUNCTION Halvo_InsertPayment(strIdNum text, dblAmount text, datDatePaid text,
                                    strORNumber text, strUserID text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('No such admission: ' || strIdNum ||
                    ' (a payment is recorded only for an admission in the claims database)')
  WHERE NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = strIdNum);
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('Official receipt number ' || strORNumber ||
                    ' is already recorded for admission ' || strIdNum ||
                    ' (a payment is never counted twice)')
  WHERE EXISTS (SELECT 1 FROM payment WHERE adm_number = strIdNum AND or_number = strORNumber);
  INSERT INTO payment (adm_number, or_number, amount, date_paid, recorded_by, recorded_at)
  VALUES (strIdNum, strORNumber, halvo_money(dblAmount), halvo_date(datDatePaid), strUserID,
          halvo_now());
  INSERT INTO audit_log (at, user_id, action, adm_number, detail)
  VALUES (halvo_now(), strUserID, 'Halvo_InsertPayment', strIdNum,
          'OR ' || strORNumber || ': ' || dblAmount || ' paid ' || datDatePaid);
END;
$$;
