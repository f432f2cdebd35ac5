-- Puts a posted claim into the transmittal its user has open, and dates its transmittal.
-- Inserting it again into the same transmittal changes nothing.
CREATE FUNCTION Halvo_InsertTransmittal(strId text, strUserID text, strTransDate text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('No transmittal is open for user ' || strUserID || ': create one first')
  WHERE NOT EXISTS (SELECT 1 FROM transmittal_work WHERE user_id = strUserID);
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('Admission ' || strId || ' has no posted claim to transmit')
  WHERE NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = strId AND post_date > '1899-12-30');
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('User ' || strUserID || ' is not a user of this claims database')
  WHERE NOT EXISTS (SELECT 1 FROM app_user WHERE user_id = strUserID);
  INSERT INTO transmittal_claim (adm_number, transmittal_id, trans_date, user_id)
  SELECT strId, w.transmittal_id, halvo_date(strTransDate), strUserID
  FROM transmittal_work w
  WHERE w.user_id = strUserID
    AND NOT EXISTS (SELECT 1 FROM transmittal_claim t
                    WHERE t.adm_number = strId AND t.transmittal_id = w.transmittal_id);
  UPDATE admission SET trans_date = halvo_date(strTransDate) WHERE adm_number = strId;
  INSERT INTO claim_users (adm_number, trans_user_id) VALUES (strId, nullif(strUserID, ''))
  ON CONFLICT (adm_number) DO UPDATE SET trans_user_id = excluded.trans_user_id;
  INSERT INTO audit_log (at, user_id, action, adm_number, detail)
  VALUES (halvo_now(), strUserID, 'Halvo_InsertTransmittal', strId, 'transmitted ' || strTransDate);
END;
$$;
