-- Sample patients and admissions:
--   A7  in-patient, surgery with two surgeons, an anesthesiologist, payments
--   A8  out-patient, a family name with an apostrophe, member without employer
--   A9  in-patient, posted claim
--   A10 in-patient, posted and transmitted claim
--   A11 in-patient, computed, not yet posted
--   A12 in-patient, still admitted
--   A13 in-patient, posted and transmitted, not yet claimed (a receivable)
INSERT INTO patient (hosp_number, last_name, first_name, middle_name, sex, birth_date,
                     house_street, barangay, zip_code, municipality, province) VALUES
  ('100007', 'Dela Cruz', 'Juan', 'Santos', 'M', '1970-03-05', '22 Rizal Avenue', 'Magugpo East',
   '8100', 'Tagum', 'Davao del Norte'),
  ('100008', 'O''Neil', 'Maria', 'Reyes', 'F', '1985-11-20', '7 Quezon Street', 'Visayan Village',
   '8100', 'Tagum', 'Davao del Norte'),
  ('100009', 'Bautista', 'Pedro', 'Lim', 'M', '1958-06-14', 'Purok 3', 'Apokon', '8100', 'Tagum',
   'Davao del Norte'),
  ('100010', 'Garcia', 'Liza', 'Tan', 'F', '1992-01-30', '5 Luna Street', 'Mankilam', '8100',
   'Tagum', 'Davao del Norte'),
  ('100011', 'Ramos', 'Jose', 'Cruz', 'M', '1964-09-02', 'Purok 1', 'La Filipina', '8100', 'Tagum',
   'Davao del Norte'),
  ('100012', 'Villareal', 'Ana', 'Go', 'F', '2001-04-17', '19 Bonifacio Street', 'Pagsabangan',
   '8100', 'Tagum', 'Davao del Norte'),
  ('100013', 'Bautista', 'Rosa', 'Lim', 'F', '1960-12-01', 'Purok 3', 'Apokon', '8100', 'Tagum',
   'Davao del Norte');

INSERT INTO admission (adm_number, hosp_number, patient_type, member_number, relationship,
                       adm_date, adm_time, dcr_date, dcr_time, condition, case_type, ptb, age)
VALUES
  ('A7', '100007', 'I', 'M-1001', 'Member', '2011-03-01', '8:15 AM', '2011-03-06', '10:00 AM',
   'Improved', 'B', 0, '41'),
  ('A8', '100008', 'O', 'M-1002', 'Member', '2011-03-09', '2:30 PM', '2011-03-09', '5:00 PM',
   'Improved', 'A', 0, '25'),
  ('A9', '100009', 'I', 'M-1003', 'Member', '2011-02-10', '11:00 AM', '2011-02-14', '9:30 AM',
   'Recovered', 'A', 1, '52'),
  ('A10', '100010', 'I', 'M-1004', 'Spouse', '2011-01-05', '6:45 PM', '2011-01-08', '1:00 PM',
   'Recovered', 'A', 0, '19'),
  ('A11', '100011', 'I', 'M-1001', 'Member', '2011-03-12', '9:00 AM', '2011-03-15', '4:00 PM',
   'Improved', 'C', 0, '46'),
  ('A12', '100012', 'I', 'M-1004', 'Child', '2011-03-20', '7:20 AM', NULL, '', '', 'A', 0, '9'),
  ('A13', '100013', 'I', 'M-1003', 'Spouse', '2011-02-01', '3:00 PM', '2011-02-03', '11:00 AM',
   'Recovered', 'A', 0, '50');
