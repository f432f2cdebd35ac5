-- Posting a claim, for both posting procedures: replaces any claim posted before, keeps the
-- final diagnoses given and the doctor lines that have a doctor code, dates the posting and
-- records the posting user. `arguments` are the 115 of the second form, the five ICD codes
-- after the five diagnoses; `form` (1 or 2) and the procedure's name are recorded.
CREATE FUNCTION halvo_post_claim(form integer, procedure_name text, arguments text[])
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  strHospNum text := arguments[1];
  strIdNum text := arguments[2];
  strLastName text := arguments[3];
  strFirstName text := arguments[4];
  strMiddleName text := arguments[5];
  strMemberNum text := arguments[6];
  strAdmDate text := arguments[7];
  strDcrDate text := arguments[8];
  strRelationship text := arguments[9];
  strCondition text := arguments[10];
  strCaseType text := arguments[11];
  strPTB text := arguments[12];
  strSex text := arguments[13];
  strAge text := arguments[14];
  strPostUser text := arguments[15];
  strHouseStreet text := arguments[16];
  strBarangay text := arguments[17];
  strZipCode text := arguments[18];
  strAdmitDiag text := arguments[19];
  strMemberType text := arguments[20];
  strMemLastName text := arguments[21];
  strMemFirstName text := arguments[22];
  strMemMiddleName text := arguments[23];
  strMemHouseStreet text := arguments[24];
  strMemBarangay text := arguments[25];
  strMemZipCode text := arguments[26];
  strEmployerNum text := arguments[27];
  strBirthDate text := arguments[28];
  strEmployerName text := arguments[29];
  strEmployerAddress text := arguments[30];
  strDiag1 text := arguments[31];
  strDiag2 text := arguments[32];
  strDiag3 text := arguments[33];
  strDiag4 text := arguments[34];
  strDiag5 text := arguments[35];
  strICD1 text := arguments[36];
  strICD2 text := arguments[37];
  strICD3 text := arguments[38];
  strICD4 text := arguments[39];
  strICD5 text := arguments[40];
  HalRoomBoard text := arguments[41];
  HalDrug text := arguments[42];
  HalOthers text := arguments[43];
  HalOR text := arguments[44];
  HalOutside text := arguments[45];
  PatRoomBoard text := arguments[46];
  PatDrug text := arguments[47];
  PatOthers text := arguments[48];
  PatOR text := arguments[49];
  PatOutside text := arguments[50];
  ActualRoomBoard text := arguments[51];
  ActualDrug text := arguments[52];
  ActualOthers text := arguments[53];
  ActualOR text := arguments[54];
  ActualOutside text := arguments[55];
  P1Code text := arguments[56];
  P1Service text := arguments[57];
  P1Date text := arguments[58];
  P1Actual text := arguments[59];
  P1Hal text := arguments[60];
  P1Pat text := arguments[61];
  S1Code text := arguments[62];
  S1Service text := arguments[63];
  S1Date text := arguments[64];
  S1Actual text := arguments[65];
  S1Hal text := arguments[66];
  S1Pat text := arguments[67];
  A1Code text := arguments[68];
  A1Service text := arguments[69];
  A1Date text := arguments[70];
  A1Actual text := arguments[71];
  A1Hal text := arguments[72];
  A1Pat text := arguments[73];
  P2Code text := arguments[74];
  P2Service text := arguments[75];
  P2Date text := arguments[76];
  P2Actual text := arguments[77];
  P2Hal text := arguments[78];
  P2Pat text := arguments[79];
  S2Code text := arguments[80];
  S2Service text := arguments[81];
  S2Date text := arguments[82];
  S2Actual text := arguments[83];
  S2Hal text := arguments[84];
  S2Pat text := arguments[85];
  A2Code text := arguments[86];
  A2Service text := arguments[87];
  A2Date text := arguments[88];
  A2Actual text := arguments[89];
  A2Hal text := arguments[90];
  A2Pat text := arguments[91];
  S3Code text := arguments[92];
  S3Service text := arguments[93];
  S3Date text := arguments[94];
  S3Actual text := arguments[95];
  S3Hal text := arguments[96];
  S3Pat text := arguments[97];
  A3Code text := arguments[98];
  A3Service text := arguments[99];
  A3Date text := arguments[100];
  A3Actual text := arguments[101];
  A3Hal text := arguments[102];
  A3Pat text := arguments[103];
  S4Code text := arguments[104];
  S4Service text := arguments[105];
  S4Date text := arguments[106];
  S4Actual text := arguments[107];
  S4Hal text := arguments[108];
  S4Pat text := arguments[109];
  A4Code text := arguments[110];
  A4Service text := arguments[111];
  A4Date text := arguments[112];
  A4Actual text := arguments[113];
  A4Hal text := arguments[114];
  A4Pat text := arguments[115];
BEGIN
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('Admission ' || strIdNum || ' is not in the claims database')
  WHERE NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = strIdNum);
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('User ' || strPostUser || ' is not a user of this claims database')
  WHERE strPostUser <> '' AND NOT EXISTS (SELECT 1 FROM app_user WHERE user_id = strPostUser);
  DELETE FROM posted_claim WHERE adm_number = strIdNum;
  INSERT INTO posted_claim (adm_number, form, posted_by, posted_at, hosp_number, last_name,
    first_name, middle_name, member_number, adm_date, dcr_date, relationship, condition,
    case_type, ptb, sex, age, house_street, barangay, zip_code, admit_diag, member_type,
    mem_last_name, mem_first_name, mem_middle_name, mem_house_street, mem_barangay,
    mem_zip_code, employer_number, mem_birth_date, employer_name, employer_address,
    hal_room_board, hal_drug, hal_others, hal_or, hal_outside, pat_room_board, pat_drug,
    pat_others, pat_or, pat_outside, actual_room_board, actual_drug, actual_others, actual_or,
    actual_outside)
  VALUES (strIdNum, form, strPostUser, halvo_now(), strHospNum, strLastName, strFirstName,
    strMiddleName, strMemberNum, halvo_date(strAdmDate), strDcrDate, strRelationship,
    strCondition, strCaseType, CASE WHEN strPTB = '1' THEN 1 ELSE 0 END, strSex, strAge,
    strHouseStreet, strBarangay, strZipCode, strAdmitDiag, strMemberType, strMemLastName,
    strMemFirstName, strMemMiddleName, strMemHouseStreet, strMemBarangay, strMemZipCode,
    strEmployerNum, halvo_date(strBirthDate), strEmployerName, strEmployerAddress,
    halvo_money(HalRoomBoard), halvo_money(HalDrug), halvo_money(HalOthers), halvo_money(HalOR),
    halvo_money(HalOutside), halvo_money(PatRoomBoard), halvo_money(PatDrug),
    halvo_money(PatOthers), halvo_money(PatOR), halvo_money(PatOutside),
    halvo_money(ActualRoomBoard), halvo_money(ActualDrug), halvo_money(ActualOthers),
    halvo_money(ActualOR), halvo_money(ActualOutside));
  INSERT INTO posted_diagnosis (adm_number, position, diagnosis, icd_code)
  SELECT strIdNum, position, diagnosis, icd_code FROM (
    SELECT 1 AS position, strDiag1 AS diagnosis, strICD1 AS icd_code
    UNION ALL SELECT 2, strDiag2, strICD2
    UNION ALL SELECT 3, strDiag3, strICD3
    UNION ALL SELECT 4, strDiag4, strICD4
    UNION ALL SELECT 5, strDiag5, strICD5) AS d
  WHERE diagnosis <> '' OR icd_code <> '';
  INSERT INTO posted_doctor (adm_number, line, doc_group, doc_code, service, date_performed,
                             actual_pf, hal_pf, pat_pf)
  SELECT strIdNum, line, doc_group, doc_code, service, halvo_date(date_performed),
         halvo_money(actual_pf), halvo_money(hal_pf), halvo_money(pat_pf)
  FROM (
    SELECT 1 AS line, 'P' AS doc_group, P1Code AS doc_code, P1Service AS service,
           P1Date AS date_performed, P1Actual AS actual_pf, P1Hal AS hal_pf, P1Pat AS pat_pf
    UNION ALL SELECT 2, 'S', S1Code, S1Service, S1Date, S1Actual, S1Hal, S1Pat
    UNION ALL SELECT 3, 'A', A1Code, A1Service, A1Date, A1Actual, A1Hal, A1Pat
    UNION ALL SELECT 4, 'P', P2Code, P2Service, P2Date, P2Actual, P2Hal, P2Pat
    UNION ALL SELECT 5, 'S', S2Code, S2Service, S2Date, S2Actual, S2Hal, S2Pat
    UNION ALL SELECT 6, 'A', A2Code, A2Service, A2Date, A2Actual, A2Hal, A2Pat
    UNION ALL SELECT 7, 'S', S3Code, S3Service, S3Date, S3Actual, S3Hal, S3Pat
    UNION ALL SELECT 8, 'A', A3Code, A3Service, A3Date, A3Actual, A3Hal, A3Pat
    UNION ALL SELECT 9, 'S', S4Code, S4Service, S4Date, S4Actual, S4Hal, S4Pat
    UNION ALL SELECT 10, 'A', A4Code, A4Service, A4Date, A4Actual, A4Hal, A4Pat) AS l
  WHERE trim(doc_code) <> '';
  -- The claim's amounts become the posted ones.
  INSERT INTO claim_charges (adm_number, actual_room_board, actual_drug, actual_others,
    actual_or, actual_outside, hal_room_board, hal_drug, hal_others, hal_or, hal_outside,
    pat_room_board, pat_drug, pat_others, pat_or, pat_outside)
  VALUES (strIdNum, halvo_money(ActualRoomBoard), halvo_money(ActualDrug),
    halvo_money(ActualOthers), halvo_money(ActualOR), halvo_money(ActualOutside),
    halvo_money(HalRoomBoard), halvo_money(HalDrug), halvo_money(HalOthers), halvo_money(HalOR),
    halvo_money(HalOutside), halvo_money(PatRoomBoard), halvo_money(PatDrug),
    halvo_money(PatOthers), halvo_money(PatOR), halvo_money(PatOutside))
  ON CONFLICT (adm_number) DO UPDATE SET
    actual_room_board = excluded.actual_room_board, actual_drug = excluded.actual_drug,
    actual_others = excluded.actual_others, actual_or = excluded.actual_or,
    actual_outside = excluded.actual_outside, hal_room_board = excluded.hal_room_board,
    hal_drug = excluded.hal_drug, hal_others = excluded.hal_others, hal_or = excluded.hal_or,
    hal_outside = excluded.hal_outside, pat_room_board = excluded.pat_room_board,
    pat_drug = excluded.pat_drug, pat_others = excluded.pat_others, pat_or = excluded.pat_or,
    pat_outside = excluded.pat_outside;
  UPDATE admission SET post_date = halvo_now()::date WHERE adm_number = strIdNum;
  INSERT INTO claim_users (adm_number, post_user_id) VALUES (strIdNum, nullif(strPostUser, ''))
  ON CONFLICT (adm_number) DO UPDATE SET post_user_id = excluded.post_user_id;
  INSERT INTO audit_log (at, user_id, action, adm_number, detail)
  VALUES (halvo_now(), strPostUser, procedure_name, strIdNum, 'posted');
END;
$$;
