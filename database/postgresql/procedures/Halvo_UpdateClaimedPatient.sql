-- Marks an admission's claim as claimed today by the user.
CREATE FUNCTION Halvo_UpdateClaimedPatient(strIdNum text, strUserID text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('Admission ' || strIdNum || ' is not in the claims database')
  WHERE NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = strIdNum);
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('User ' || strUserID || ' is not a user of this claims database')
  WHERE NOT EXISTS (SELECT 1 FROM app_user WHERE user_id = strUserID);
  UPDATE admission SET claim_date = halvo_now()::date WHERE adm_number = strIdNum;
  INSERT INTO claim_users (adm_number, claim_user_id) VALUES (strIdNum, nullif(strUserID, ''))
  ON CONFLICT (adm_number) DO UPDATE SET claim_user_id = excluded.claim_user_id;
  INSERT INTO audit_log (at, user_id, action, adm_number, detail)
  VALUES (halvo_now(), strUserID, 'Halvo_UpdateClaimedPatient', strIdNum, 'claimed');
END;
$$;
