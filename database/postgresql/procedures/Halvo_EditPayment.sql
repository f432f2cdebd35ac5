-- Corrects the payment of an admission recorded under the old official receipt number: its
-- amount, its date and its receipt number, with the user who changed it. An old receipt number
-- the admission has no payment under, and a new one already recorded for another of its
-- payments, are refused.
CREATE FUNCTION Halvo_EditPayment(strIdNum text, dblAmount text, datDatePaid text,
                                  strORNumber text, strOldORNumber text, strUserID text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('Admission ' || strIdNum || ' has no payment under official receipt number ' ||
                    strOldORNumber || ' (nothing was changed)')
  WHERE NOT EXISTS (SELECT 1 FROM payment
                    WHERE adm_number = strIdNum AND or_number = strOldORNumber);
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('Official receipt number ' || strORNumber ||
                    ' is already recorded for admission ' || strIdNum ||
                    ' (a payment is never counted twice)')
  WHERE strORNumber <> strOldORNumber
    AND EXISTS (SELECT 1 FROM payment WHERE adm_number = strIdNum AND or_number = strORNumber);
  UPDATE payment
  SET amount = halvo_money(dblAmount),
      date_paid = halvo_date(datDatePaid),
      or_number = strORNumber,
      changed_by = strUserID,
      changed_at = halvo_now()
  WHERE adm_number = strIdNum AND or_number = strOldORNumber;
  INSERT INTO audit_log (at, user_id, action, adm_number, detail)
  VALUES (halvo_now(), strUserID, 'Halvo_EditPayment', strIdNum,
          'OR ' || strOldORNumber || ' -> ' || strORNumber || ': ' || dblAmount || ' paid ' ||
          datDatePaid);
END;
$$;
