-- Prepares the benefit computation of an admission for one user: one working row per charge
-- category holding the hospital's actual charge (0 where it billed none), not yet computed.
-- Earlier working rows of the same admission and user are replaced.
CREATE FUNCTION Halvo_CreateTempTable(strIdNum text, strUserID text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO charge_refusal (reason) SELECT 'no user' WHERE trim(strUserID) = '';
  INSERT INTO charge_refusal (reason) SELECT 'unknown admission'
  WHERE NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = strIdNum);
  DELETE FROM charge_computation WHERE adm_number = strIdNum AND user_id = strUserID;
  INSERT INTO charge_computation (adm_number, user_id, category, actual_amount, computed_amount,
                                  prepared_at)
  SELECT strIdNum, strUserID, c.category, coalesce(h.amount, 0), NULL, halvo_now()
  FROM charge_category c
  LEFT JOIN hospital_charge h ON h.adm_number = strIdNum AND h.category = c.category;
  INSERT INTO audit_log (at, user_id, action, adm_number, detail)
  VALUES (halvo_now(), strUserID, 'Halvo_CreateTempTable', strIdNum,
          'prepared the benefit computation');
END;
$$;
