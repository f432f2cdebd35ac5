-- Diagnoses and attending doctors of the sample admissions:
--   A7  admission diagnosis, three final diagnoses; a physician, two surgeons, an anesthesiologist
--   A8  out-patient: a diagnosis with an apostrophe, one physician
--   A9, A10, A11 a few diagnoses and doctors each
--   A12 none yet
INSERT INTO doctor (doc_code, doctor_name, tin_number, halvo_number) VALUES
  ('D-101', 'Dr. Elena Marquez', '123-456-789', 'HA-1001'),
  ('D-102', 'Dr. Samuel O''Connor', '234-567-891', 'HA-1002'),
  ('D-103', 'Dr. Ramon Aquino', '345-678-912', 'HA-1003'),
  ('D-104', 'Dr. Teresa Lim', '456-789-123', 'HA-1004'),
  ('D-105', 'Dr. Victor Soriano', '567-891-234', 'HA-1005'),
  ('D-106', 'Dr. Carmela Reyes', '678-912-345', '');

INSERT INTO admission_diagnosis (adm_number, diagnosis) VALUES
  ('A7', 'Acute abdominal pain, right lower quadrant'),
  ('A8', 'Crohn''s disease, flare'),
  ('A9', 'Pulmonary tuberculosis'),
  ('A10', 'Dengue fever'),
  ('A11', 'Community-acquired pneumonia');

INSERT INTO final_diagnosis (adm_number, position, diagnosis, icd_code) VALUES
  ('A7', 1, 'Acute appendicitis with localized peritonitis', 'K35.3'),
  ('A7', 2, 'Essential hypertension', 'I10'),
  ('A7', 3, 'Type 2 diabetes mellitus without complications', 'E11.9'),
  ('A8', 1, 'Crohn''s disease of small intestine', 'K50.0'),
  ('A9', 1, 'Tuberculosis of lung, confirmed by sputum microscopy', 'A15.0'),
  ('A10', 1, 'Dengue haemorrhagic fever', 'A91'),
  ('A10', 2, 'Dehydration', 'E86'),
  ('A11', 1, 'Pneumonia, unspecified organism', 'J18.9');

INSERT INTO attending_doctor (adm_number, doc_group, position, doc_code, service_performed,
                              date_performed, actual_pf, halvoran_pf, patient_pf) VALUES
  ('A7', 'P', 1, 'D-101', 'Medical management', '2011-03-01', 3000, 1200, 1800),
  ('A7', 'S', 1, 'D-102', 'Appendectomy', '2011-03-02 14:30:00', 15000.5, 6000, 9000.5),
  ('A7', 'S', 2, 'D-103', 'Assisting surgeon', '2011-03-02 14:30:00', 4500, 1800, 2700),
  ('A7', 'A', 1, 'D-104', 'General anesthesia', '2011-03-02 14:30:00', 6000, 2400, 3600),
  ('A8', 'P', 1, 'D-105', 'Consultation', '2011-03-09', 800.25, 400, 400.25),
  ('A9', 'P', 1, 'D-106', 'Medical management', '2011-02-10', 2500, 1000, 1500),
  ('A10', 'P', 1, 'D-101', 'Medical management', '2011-01-05', 2000, 800, 1200),
  ('A10', 'P', 2, 'D-105', 'Co-management', '2011-01-06', 1000, 400, 600),
  ('A11', 'P', 1, 'D-106', 'Medical management', '2011-03-12', 2800, 1100, 1700),
  ('A11', 'S', 1, 'D-103', 'Chest tube insertion', '2011-03-13', 5000, 2000, 3000);
