-- Marks an admission's claim as claimed today by the user.
-- parameters: @strIdNum,@strUserID
INSERT INTO halvo_check (message)
SELECT halvo_fail('Admission ' || @strIdNum || ' is not in the claims database')
WHERE NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = @strIdNum);
UPDATE admission SET claim_date = date(halvo_now()) WHERE adm_number = @strIdNum;
INSERT INTO audit_log (at, user_id, action, adm_number, detail)
VALUES (halvo_now(), @strUserID, 'Halvo_UpdateClaimedPatient', @strIdNum, 'claimed');
