-- The benefit schedule of the sample hospital's category 'T' for the case types of the sample
-- admissions, and the charges of the sample admissions. docs/benefit-schedule.md shows the
-- schedule and works the computation of A7, A8 and A11 by hand.
--   A7  in-patient, case B: the daily rate limits room and board, the ceiling limits drugs
--   A8  out-patient, case A: no room and board for out-patients, the ceiling limits drugs
--   A11 in-patient, case C: every charge within its limits; RUV 100 saved
INSERT INTO benefit_schedule (hospital_category, case_type, patient_type, charge_category,
                              ceiling, daily_rate, rvu_rate) VALUES
  ('T', 'A', 'I', 1,  4500, 300, NULL),
  ('T', 'A', 'I', 2,  2700, NULL, NULL),
  ('T', 'A', 'I', 3,  1800, NULL, NULL),
  ('T', 'A', 'I', 4,  5000, NULL, 40),
  ('T', 'B', 'I', 1,  6000, 400, NULL),
  ('T', 'B', 'I', 2,  4000, NULL, NULL),
  ('T', 'B', 'I', 3,  3000, NULL, NULL),
  ('T', 'B', 'I', 4, 10000, NULL, 60),
  ('T', 'C', 'I', 1,  7500, 500, NULL),
  ('T', 'C', 'I', 2, 14000, NULL, NULL),
  ('T', 'C', 'I', 3, 10000, NULL, NULL),
  ('T', 'C', 'I', 4, 25000, NULL, 80),
  ('T', 'A', 'O', 1,     0, NULL, NULL),
  ('T', 'A', 'O', 2,   500, NULL, NULL),
  ('T', 'A', 'O', 3,   750, NULL, NULL),
  ('T', 'A', 'O', 4,  2000, NULL, 40),
  ('T', 'B', 'O', 1,     0, NULL, NULL),
  ('T', 'B', 'O', 2,   800, NULL, NULL),
  ('T', 'B', 'O', 3,  1000, NULL, NULL),
  ('T', 'B', 'O', 4,  3000, NULL, 60),
  ('T', 'C', 'O', 1,     0, NULL, NULL),
  ('T', 'C', 'O', 2,  1200, NULL, NULL),
  ('T', 'C', 'O', 3,  1500, NULL, NULL),
  ('T', 'C', 'O', 4,  5000, NULL, 80);

-- What the hospital billed, by category (1 room and board, 2 drugs, 3 others, 4 OR).
INSERT INTO hospital_charge (adm_number, category, amount) VALUES
  ('A7', 1, 2500), ('A7', 2, 5250.75), ('A7', 3, 1200.5), ('A7', 4, 8000),
  ('A8', 1, 150), ('A8', 2, 650.25), ('A8', 3, 320.1234),
  ('A11', 1, 1350), ('A11', 2, 3875.6), ('A11', 3, 2210.45), ('A11', 4, 6000);

-- The claims' own amounts: A9 posted, A10 posted and transmitted, A11 not yet posted.
INSERT INTO claim_charges (adm_number,
                           actual_room_board, actual_drug, actual_others, actual_or, actual_outside,
                           hal_room_board, hal_drug, hal_others, hal_or, hal_outside,
                           pat_room_board, pat_drug, pat_others, pat_or, pat_outside) VALUES
  ('A9',  1600, 3100.25, 950, 0, 480.5,      1200, 2700, 950, 0, 0,
          400, 400.25, 0, 0, 480.5),
  ('A10', 900, 1250.75, 2000, 3500, 0,       900, 1250.75, 1800, 3200, 0,
          0, 0, 200, 300, 0),
  ('A11', 1350, 3875.6, 2210.45, 6000, 250,  1350, 3875.6, 2210.45, 6000, 0,
          0, 0, 0, 0, 250);

-- The actual computation saved for A11.
INSERT INTO actual_computation (adm_number, actual_room_board, actual_drug, actual_others,
                                actual_or, hal_room_board, hal_drug, hal_others, hal_or,
                                pat_room_board, pat_drug, pat_others, pat_or, ruv, rvs, in_or_out,
                                option_code, saved_by, saved_at) VALUES
  ('A11', 1350, 3875.6, 2210.45, 6000, 1350, 3875.6, 2210.45, 6000, 0, 0, 0, 0,
   100, '47562', 1, 1, 'mreyes', '2011-03-15 16:30:00');
