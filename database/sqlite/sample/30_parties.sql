-- Sample members, employers and users:
--   M-1001 Dela Cruz (A7, A11), employed by E-501
--   M-1002 O'Neil (A8), a family name with an apostrophe, no employer
--   M-1003 Bautista (A9), employed by E-502
--   M-1004 Garcia (A10, A12), employed by E-503, an employer's name with an apostrophe
--   users U1..U3; A9 posted by U1; A10 claimed by U2, posted by U1, transmitted by U3
INSERT INTO employer (employer_number, employer_name, employer_address) VALUES
  ('E-501', 'Tagum Agricultural Supply Corporation', '3 Osmena Street, Tagum'),
  ('E-502', 'Davao del Norte Provincial Government', 'Capitol Compound, Mankilam, Tagum'),
  ('E-503', 'D''Souza Hardware and Trading', '88 Apokon Road, Tagum');

INSERT INTO member (member_number, member_type, last_name, first_name, middle_name, birth_date,
                    house_street, barangay, zip_code, municipality, province, employer_number)
VALUES
  ('M-1001', 'Employed', 'Dela Cruz', 'Juan', 'Santos', '1970-03-05', '22 Rizal Avenue',
   'Magugpo East', '8100', 'Tagum', 'Davao del Norte', 'E-501'),
  ('M-1002', 'Self-Employed', 'O''Neil', 'Maria', 'Reyes', '1985-11-20', '7 Quezon Street',
   'Visayan Village', '8100', 'Tagum', 'Davao del Norte', NULL),
  ('M-1003', 'Employed', 'Bautista', 'Pedro', 'Lim', '1958-06-14', 'Purok 3', 'Apokon', '8100',
   'Tagum', 'Davao del Norte', 'E-502'),
  ('M-1004', 'Employed', 'Garcia', 'Roberto', 'Uy', '1988-08-09', '5 Luna Street', 'Mankilam',
   '8100', 'Tagum', 'Davao del Norte', 'E-503');

INSERT INTO app_user (user_id, user_name, initials) VALUES
  ('U1', 'Carmela Ramos', 'CR'),
  ('U2', 'Benjamin Flores', 'BF'),
  ('U3', 'Teresita Uy', 'TU');

INSERT INTO claim_users (adm_number, claim_user_id, post_user_id, trans_user_id) VALUES
  ('A9', NULL, 'U1', NULL),
  ('A10', 'U2', 'U1', 'U3');
