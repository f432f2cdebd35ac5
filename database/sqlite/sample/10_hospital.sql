INSERT INTO hospital (hospital_id, hospital_name, accr_number, beds, category, category2, street,
                      barangay, municipality, province, zip_code)
VALUES (1, 'St. Brigid''s General Hospital', 'H-2011-0457', 120, 'T', 'Level 3',
        '14 Mabini Street', 'San Roque', 'Tagum', 'Davao del Norte', '8100');

INSERT INTO signatory (signatory_id, signatory_name, official_capacity, active) VALUES
  (1, 'Dr. Amparo Villanueva', 'Chief of Hospital', 0),
  (2, 'Dr. Rafael O''Brien Santos', 'Medical Director', 1);
