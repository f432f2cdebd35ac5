-- Saves the twelve amounts of an admission's actual computation in place of any earlier
-- ones. RUV, RVS and the in/out code stay as they were; a new computation starts with RUV 0,
-- an empty RVS and the code of the admission's patient type (1 in-patient, 2 out-patient).
CREATE FUNCTION Halvo_SaveActualComputation(
  strIdNum text, strHospNum text, dblActualRoomBoard text, dblActualDrug text,
  dblActualOthers text, dblActualOR text, dblHalRoomBoard text, dblHalDrug text,
  dblHalOthers text, dblHalOR text, dblPatRoomBoard text, dblPatDrug text, dblPatOthers text,
  dblPatOR text, strUserID text, intOption text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO charge_refusal (reason) SELECT 'no user' WHERE trim(strUserID) = '';
  INSERT INTO charge_refusal (reason) SELECT 'unknown admission'
  WHERE NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = strIdNum);
  INSERT INTO charge_refusal (reason) SELECT 'other patient'
  WHERE NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = strIdNum AND hosp_number = strHospNum);
  INSERT INTO actual_computation (adm_number, actual_room_board, actual_drug, actual_others,
                                  actual_or, hal_room_board, hal_drug, hal_others, hal_or,
                                  pat_room_board, pat_drug, pat_others, pat_or, ruv, rvs, in_or_out,
                                  option_code, saved_by, saved_at)
  SELECT strIdNum, halvo_money(dblActualRoomBoard), halvo_money(dblActualDrug),
         halvo_money(dblActualOthers), halvo_money(dblActualOR),
         halvo_money(dblHalRoomBoard), halvo_money(dblHalDrug), halvo_money(dblHalOthers),
         halvo_money(dblHalOR),
         halvo_money(dblPatRoomBoard), halvo_money(dblPatDrug), halvo_money(dblPatOthers),
         halvo_money(dblPatOR),
         0, '', CASE a.patient_type WHEN 'I' THEN 1 ELSE 2 END, intOption::integer, strUserID,
         halvo_now()
  FROM admission a
  WHERE a.adm_number = strIdNum
  ON CONFLICT (adm_number) DO UPDATE SET
    actual_room_board = excluded.actual_room_board, actual_drug = excluded.actual_drug,
    actual_others = excluded.actual_others, actual_or = excluded.actual_or,
    hal_room_board = excluded.hal_room_board, hal_drug = excluded.hal_drug,
    hal_others = excluded.hal_others, hal_or = excluded.hal_or,
    pat_room_board = excluded.pat_room_board, pat_drug = excluded.pat_drug,
    pat_others = excluded.pat_others, pat_or = excluded.pat_or,
    option_code = excluded.option_code, saved_by = excluded.saved_by, saved_at = excluded.saved_at;
  INSERT INTO audit_log (at, user_id, action, adm_number, detail)
  VALUES (halvo_now(), strUserID, 'Halvo_SaveActualComputation', strIdNum,
          'saved the actual computation');
END;
$$;
