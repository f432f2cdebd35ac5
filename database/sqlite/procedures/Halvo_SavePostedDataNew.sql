-- Posts the claim of an admission with the ICD codes of its final diagnoses: replaces any claim
-- posted before, keeps the final diagnoses given and the doctor lines that have a doctor
-- code, dates the posting and records the posting user.
-- parameters: @strHospNum,@strIdNum,@strLastName,@strFirstName,@strMiddleName,@strMemberNum,@strAdmDate,@strDcrDate,@strRelationship,@strCondition,@strCaseType,@strPTB,@strSex,@strAge,@strPostUser,@strHouseStreet,@strBarangay,@strZipCode,@strAdmitDiag,@strMemberType,@strMemLastName,@strMemFirstName,@strMemMiddleName,@strMemHouseStreet,@strMemBarangay,@strMemZipCode,@strEmployerNum,@strBirthDate,@strEmployerName,@strEmployerAddress,@strDiag1,@strDiag2,@strDiag3,@strDiag4,@strDiag5,@strICD1,@strICD2,@strICD3,@strICD4,@strICD5,@HalRoomBoard,@HalDrug,@HalOthers,@HalOR,@HalOutside,@PatRoomBoard,@PatDrug,@PatOthers,@PatOR,@PatOutside,@ActualRoomBoard,@ActualDrug,@ActualOthers,@ActualOR,@ActualOutside,@P1Code,@P1Service,@P1Date,@P1Actual,@P1Hal,@P1Pat,@S1Code,@S1Service,@S1Date,@S1Actual,@S1Hal,@S1Pat,@A1Code,@A1Service,@A1Date,@A1Actual,@A1Hal,@A1Pat,@P2Code,@P2Service,@P2Date,@P2Actual,@P2Hal,@P2Pat,@S2Code,@S2Service,@S2Date,@S2Actual,@S2Hal,@S2Pat,@A2Code,@A2Service,@A2Date,@A2Actual,@A2Hal,@A2Pat,@S3Code,@S3Service,@S3Date,@S3Actual,@S3Hal,@S3Pat,@A3Code,@A3Service,@A3Date,@A3Actual,@A3Hal,@A3Pat,@S4Code,@S4Service,@S4Date,@S4Actual,@S4Hal,@S4Pat,@A4Code,@A4Service,@A4Date,@A4Actual,@A4Hal,@A4Pat
INSERT INTO halvo_check (message)
SELECT halvo_fail('Admission ' || @strIdNum || ' is not in the claims database')
WHERE NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = @strIdNum);
INSERT INTO halvo_check (message)
SELECT halvo_fail('User ' || @strPostUser || ' is not a user of this claims database')
WHERE @strPostUser <> '' AND NOT EXISTS (SELECT 1 FROM app_user WHERE user_id = @strPostUser);
DELETE FROM posted_claim WHERE adm_number = @strIdNum;
INSERT INTO posted_claim (adm_number, form, posted_by, posted_at, hosp_number, last_name, first_name, middle_name, member_number, adm_date, dcr_date, relationship, condition, case_type, ptb, sex, age, house_street, barangay, zip_code, admit_diag, member_type, mem_last_name, mem_first_name, mem_middle_name, mem_house_street, mem_barangay, mem_zip_code, employer_number, mem_birth_date, employer_name, employer_address, hal_room_board, hal_drug, hal_others, hal_or, hal_outside, pat_room_board, pat_drug, pat_others, pat_or, pat_outside, actual_room_board, actual_drug, actual_others, actual_or, actual_outside)
VALUES (@strIdNum, 2, @strPostUser, halvo_now(), @strHospNum, @strLastName, @strFirstName, @strMiddleName, @strMemberNum, halvo_date(@strAdmDate), @strDcrDate, @strRelationship, @strCondition, @strCaseType, CASE WHEN @strPTB = '1' THEN 1 ELSE 0 END, @strSex, @strAge, @strHouseStreet, @strBarangay, @strZipCode, @strAdmitDiag, @strMemberType, @strMemLastName, @strMemFirstName, @strMemMiddleName, @strMemHouseStreet, @strMemBarangay, @strMemZipCode, @strEmployerNum, halvo_date(@strBirthDate), @strEmployerName, @strEmployerAddress, @HalRoomBoard, @HalDrug, @HalOthers, @HalOR, @HalOutside, @PatRoomBoard, @PatDrug, @PatOthers, @PatOR, @PatOutside, @ActualRoomBoard, @ActualDrug, @ActualOthers, @ActualOR, @ActualOutside);
INSERT INTO posted_diagnosis (adm_number, position, diagnosis, icd_code)
SELECT @strIdNum, position, diagnosis, icd_code FROM (
  SELECT 1 AS position, @strDiag1 AS diagnosis, @strICD1 AS icd_code
  UNION ALL SELECT 2, @strDiag2, @strICD2
  UNION ALL SELECT 3, @strDiag3, @strICD3
  UNION ALL SELECT 4, @strDiag4, @strICD4
  UNION ALL SELECT 5, @strDiag5, @strICD5) AS d
WHERE diagnosis <> '' OR icd_code <> '';
INSERT INTO posted_doctor (adm_number, line, doc_group, doc_code, service, date_performed,
                           actual_pf, hal_pf, pat_pf)
SELECT @strIdNum, line, doc_group, doc_code, service, date_performed, actual_pf, hal_pf, pat_pf FROM (
  SELECT 1 AS line, 'P' AS doc_group, @P1Code AS doc_code, @P1Service AS service,
         halvo_date(@P1Date) AS date_performed, @P1Actual AS actual_pf, @P1Hal AS hal_pf, @P1Pat AS pat_pf
  UNION ALL SELECT 2, 'S', @S1Code, @S1Service, halvo_date(@S1Date), @S1Actual, @S1Hal, @S1Pat
  UNION ALL SELECT 3, 'A', @A1Code, @A1Service, halvo_date(@A1Date), @A1Actual, @A1Hal, @A1Pat
  UNION ALL SELECT 4, 'P', @P2Code, @P2Service, halvo_date(@P2Date), @P2Actual, @P2Hal, @P2Pat
  UNION ALL SELECT 5, 'S', @S2Code, @S2Service, halvo_date(@S2Date), @S2Actual, @S2Hal, @S2Pat
  UNION ALL SELECT 6, 'A', @A2Code, @A2Service, halvo_date(@A2Date), @A2Actual, @A2Hal, @A2Pat
  UNION ALL SELECT 7, 'S', @S3Code, @S3Service, halvo_date(@S3Date), @S3Actual, @S3Hal, @S3Pat
  UNION ALL SELECT 8, 'A', @A3Code, @A3Service, halvo_date(@A3Date), @A3Actual, @A3Hal, @A3Pat
  UNION ALL SELECT 9, 'S', @S4Code, @S4Service, halvo_date(@S4Date), @S4Actual, @S4Hal, @S4Pat
  UNION ALL SELECT 10, 'A', @A4Code, @A4Service, halvo_date(@A4Date), @A4Actual, @A4Hal, @A4Pat) AS l
WHERE trim(doc_code) <> '';
-- The claim's amounts become the posted ones.
INSERT OR REPLACE INTO claim_charges (adm_number, actual_room_board, actual_drug, actual_others, actual_or, actual_outside, hal_room_board, hal_drug, hal_others, hal_or, hal_outside, pat_room_board, pat_drug, pat_others, pat_or, pat_outside)
VALUES (@strIdNum, @ActualRoomBoard, @ActualDrug, @ActualOthers, @ActualOR, @ActualOutside, @HalRoomBoard, @HalDrug, @HalOthers, @HalOR, @HalOutside, @PatRoomBoard, @PatDrug, @PatOthers, @PatOR, @PatOutside);
UPDATE admission SET post_date = date(halvo_now()) WHERE adm_number = @strIdNum;
INSERT INTO claim_users (adm_number, post_user_id) VALUES (@strIdNum, nullif(@strPostUser, ''))
ON CONFLICT (adm_number) DO UPDATE SET post_user_id = excluded.post_user_id;
INSERT INTO audit_log (at, user_id, action, adm_number, detail)
VALUES (halvo_now(), @strPostUser, 'Halvo_SavePostedDataNew', @strIdNum, 'posted');
