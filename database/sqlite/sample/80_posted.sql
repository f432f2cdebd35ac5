-- The sample claims already on their way: A9 posted; A13 posted and transmitted (a
-- receivable); A10 posted, transmitted and claimed. Their posted values are taken from the
-- sample tables, as posting them would have sent them. The same file serves both engines.
UPDATE admission SET post_date = '2011-02-15' WHERE adm_number = 'A9';
UPDATE admission SET post_date = '2011-02-04', trans_date = '2011-02-28' WHERE adm_number = 'A13';
UPDATE admission SET post_date = '2011-01-10', trans_date = '2011-01-31', claim_date = '2011-02-20'
WHERE adm_number = 'A10';

INSERT INTO claim_charges (adm_number, actual_room_board, actual_drug, actual_others, actual_or,
                           hal_room_board, hal_drug, hal_others, pat_room_board, pat_drug)
VALUES ('A13', 1800, 950.5, 400, 0, 1500, 950.5, 400, 300, 0);
INSERT INTO claim_users (adm_number, post_user_id, trans_user_id) VALUES ('A13', 'U1', 'U3');

INSERT INTO posted_claim (adm_number, form, posted_by, posted_at, hosp_number, last_name,
  first_name, middle_name, member_number, adm_date, dcr_date, relationship, condition, case_type,
  ptb, sex, age, house_street, barangay, zip_code, admit_diag, member_type, mem_last_name,
  mem_first_name, mem_middle_name, mem_house_street, mem_barangay, mem_zip_code, employer_number,
  mem_birth_date, employer_name, employer_address, hal_room_board, hal_drug, hal_others, hal_or,
  hal_outside, pat_room_board, pat_drug, pat_others, pat_or, pat_outside, actual_room_board,
  actual_drug, actual_others, actual_or, actual_outside)
SELECT a.adm_number, 2, 'U1', a.post_date, p.hosp_number, p.last_name, p.first_name,
       p.middle_name, a.member_number, a.adm_date, substr(CAST(a.dcr_date AS TEXT), 1, 10), a.relationship,
       a.condition,
       a.case_type, a.ptb, p.sex, a.age, p.house_street, p.barangay, p.zip_code,
       coalesce(d.diagnosis, ''), m.member_type, m.last_name, m.first_name, m.middle_name,
       m.house_street, m.barangay, m.zip_code, coalesce(e.employer_number, ''), m.birth_date,
       coalesce(e.employer_name, ''), coalesce(e.employer_address, ''), c.hal_room_board,
       c.hal_drug, c.hal_others, c.hal_or, c.hal_outside, c.pat_room_board, c.pat_drug,
       c.pat_others, c.pat_or, c.pat_outside, c.actual_room_board, c.actual_drug,
       c.actual_others, c.actual_or, c.actual_outside
FROM admission a
JOIN patient p ON p.hosp_number = a.hosp_number
JOIN member m ON m.member_number = a.member_number
LEFT JOIN employer e ON e.employer_number = m.employer_number
LEFT JOIN admission_diagnosis d ON d.adm_number = a.adm_number
JOIN claim_charges c ON c.adm_number = a.adm_number
WHERE a.adm_number IN ('A9', 'A10', 'A13');

INSERT INTO posted_diagnosis (adm_number, position, diagnosis, icd_code)
SELECT adm_number, position, diagnosis, icd_code FROM final_diagnosis
WHERE adm_number IN ('A9', 'A10', 'A13') AND position <= 5;

INSERT INTO posted_doctor (adm_number, line, doc_group, doc_code, service, date_performed,
                           actual_pf, hal_pf, pat_pf)
SELECT adm_number, position, doc_group, doc_code, service_performed, date_performed, actual_pf,
       halvoran_pf, patient_pf
FROM attending_doctor
WHERE adm_number IN ('A9', 'A10', 'A13') AND doc_group = 'P' AND position <= 2;

INSERT INTO transmittal (transmittal_id, user_id, report_date, created_at) VALUES
  (1, 'U3', '01/31/2011', '2011-01-31 16:00:00'),
  (2, 'U3', '02/28/2011', '2011-02-28 16:00:00');
INSERT INTO transmittal_claim (adm_number, transmittal_id, trans_date, user_id) VALUES
  ('A10', 1, '2011-01-31', 'U3'),
  ('A13', 2, '2011-02-28', 'U3');
