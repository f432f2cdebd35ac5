-- Charges of an admission: what the hospital billed, the claim's amounts, the saved actual
-- computation, and the benefit computation's working rows. Amounts are MONEY: numbers with
-- at most four decimals, read back as currency.

-- The four charge categories of the benefit computation.
CREATE TABLE charge_category (
  category INTEGER PRIMARY KEY CHECK (category BETWEEN 1 AND 4),
  name     TEXT NOT NULL UNIQUE
);
INSERT INTO charge_category (category, name) VALUES
  (1, 'Room and board'), (2, 'Drugs'), (3, 'Others'), (4, 'Operating room');

-- The hospital's actual charges of an admission by category: where the computation starts.
CREATE TABLE hospital_charge (
  adm_number TEXT NOT NULL REFERENCES admission(adm_number),
  category   INTEGER NOT NULL REFERENCES charge_category(category),
  amount     MONEY NOT NULL CHECK (typeof(amount) IN ('integer', 'real') AND amount >= 0),
  PRIMARY KEY (adm_number, category)
);

-- The insurer's benefit schedule: per hospital category (hospital.category), case type
-- (admission.case_type), patient type (I in-patient, O out-patient) and charge category, a
-- ceiling per confinement, a daily rate for room and board and a rate per relative value unit
-- for the operating room. A NULL limit does not apply; a category without a row gets no
-- benefit. docs/benefit-schedule.md gives the rules.
CREATE TABLE benefit_schedule (
  hospital_category TEXT NOT NULL,
  case_type         TEXT NOT NULL,
  patient_type      TEXT NOT NULL CHECK (patient_type IN ('I', 'O')),
  charge_category   INTEGER NOT NULL REFERENCES charge_category(category),
  ceiling           MONEY CHECK (ceiling IS NULL OR (typeof(ceiling) IN ('integer', 'real')
                                                     AND ceiling >= 0)),
  daily_rate        MONEY CHECK (daily_rate IS NULL OR (charge_category = 1
                                 AND typeof(daily_rate) IN ('integer', 'real')
                                 AND daily_rate >= 0)),
  rvu_rate          MONEY CHECK (rvu_rate IS NULL OR (charge_category = 4
                                 AND typeof(rvu_rate) IN ('integer', 'real') AND rvu_rate >= 0)),
  PRIMARY KEY (hospital_category, case_type, patient_type, charge_category)
);

-- The claim's own amounts of an admission, by category and split.
CREATE TABLE claim_charges (
  adm_number        TEXT PRIMARY KEY REFERENCES admission(adm_number),
  actual_room_board MONEY NOT NULL DEFAULT 0,
  actual_drug       MONEY NOT NULL DEFAULT 0,
  actual_others     MONEY NOT NULL DEFAULT 0,
  actual_or         MONEY NOT NULL DEFAULT 0,
  actual_outside    MONEY NOT NULL DEFAULT 0,
  hal_room_board    MONEY NOT NULL DEFAULT 0,
  hal_drug          MONEY NOT NULL DEFAULT 0,
  hal_others        MONEY NOT NULL DEFAULT 0,
  hal_or            MONEY NOT NULL DEFAULT 0,
  hal_outside       MONEY NOT NULL DEFAULT 0,
  pat_room_board    MONEY NOT NULL DEFAULT 0,
  pat_drug          MONEY NOT NULL DEFAULT 0,
  pat_others        MONEY NOT NULL DEFAULT 0,
  pat_or            MONEY NOT NULL DEFAULT 0,
  pat_outside       MONEY NOT NULL DEFAULT 0,
  CONSTRAINT claim_amounts_are_numbers CHECK (
    typeof(actual_room_board) IN ('integer', 'real') AND typeof(actual_drug) IN ('integer', 'real')
    AND typeof(actual_others) IN ('integer', 'real') AND typeof(actual_or) IN ('integer', 'real')
    AND typeof(actual_outside) IN ('integer', 'real')
    AND typeof(hal_room_board) IN ('integer', 'real') AND typeof(hal_drug) IN ('integer', 'real')
    AND typeof(hal_others) IN ('integer', 'real') AND typeof(hal_or) IN ('integer', 'real')
    AND typeof(hal_outside) IN ('integer', 'real')
    AND typeof(pat_room_board) IN ('integer', 'real') AND typeof(pat_drug) IN ('integer', 'real')
    AND typeof(pat_others) IN ('integer', 'real') AND typeof(pat_or) IN ('integer', 'real')
    AND typeof(pat_outside) IN ('integer', 'real'))
);

-- The actual computation saved for an admission (Halvo_SaveActualComputation[_New]).
CREATE TABLE actual_computation (
  adm_number        TEXT PRIMARY KEY REFERENCES admission(adm_number),
  actual_room_board MONEY NOT NULL,
  actual_drug       MONEY NOT NULL,
  actual_others     MONEY NOT NULL,
  actual_or         MONEY NOT NULL,
  hal_room_board    MONEY NOT NULL,
  hal_drug          MONEY NOT NULL,
  hal_others        MONEY NOT NULL,
  hal_or            MONEY NOT NULL,
  pat_room_board    MONEY NOT NULL,
  pat_drug          MONEY NOT NULL,
  pat_others        MONEY NOT NULL,
  pat_or            MONEY NOT NULL,
  ruv               REAL NOT NULL DEFAULT 0 CHECK (typeof(ruv) = 'real' AND ruv >= 0),  -- relative value units
  rvs               TEXT NOT NULL DEFAULT '',  -- relative value scale code
  in_or_out         INTEGER NOT NULL CHECK (typeof(in_or_out) = 'integer'),  -- 1 in-patient
  option_code       INTEGER NOT NULL CHECK (typeof(option_code) = 'integer'),
  saved_by          TEXT NOT NULL,
  saved_at          DATETIME NOT NULL,
  CONSTRAINT actual_amounts_are_numbers CHECK (
    typeof(actual_room_board) IN ('integer', 'real') AND typeof(actual_drug) IN ('integer', 'real')
    AND typeof(actual_others) IN ('integer', 'real') AND typeof(actual_or) IN ('integer', 'real')
    AND typeof(hal_room_board) IN ('integer', 'real') AND typeof(hal_drug) IN ('integer', 'real')
    AND typeof(hal_others) IN ('integer', 'real') AND typeof(hal_or) IN ('integer', 'real')
    AND typeof(pat_room_board) IN ('integer', 'real') AND typeof(pat_drug) IN ('integer', 'real')
    AND typeof(pat_others) IN ('integer', 'real') AND typeof(pat_or) IN ('integer', 'real'))
);

-- The benefit computation's working rows: one per category for an admission and the user
-- computing it, prepared by Halvo_CreateTempTable and filled by Halvo_AutoComputeCharges[OP].
-- A real table, so that the rows last from one call to the next on any connection.
CREATE TABLE charge_computation (
  adm_number      TEXT NOT NULL REFERENCES admission(adm_number),
  user_id         TEXT NOT NULL,
  category        INTEGER NOT NULL REFERENCES charge_category(category),
  actual_amount   MONEY NOT NULL,
  computed_amount MONEY,                 -- NULL until computed
  prepared_at     DATETIME NOT NULL,
  computed_at     DATETIME,
  PRIMARY KEY (adm_number, user_id, category)
);

-- The refusals of the charges procedures: inserting a reason aborts the call with its text.
-- The table never holds a row.
CREATE TABLE charge_refusal (reason TEXT NOT NULL);

CREATE TRIGGER charge_refusal_unknown_admission BEFORE INSERT ON charge_refusal
WHEN NEW.reason = 'unknown admission'
BEGIN
  SELECT RAISE(ABORT, 'The admission is not in the claims database');
END;

CREATE TRIGGER charge_refusal_other_patient BEFORE INSERT ON charge_refusal
WHEN NEW.reason = 'other patient'
BEGIN
  SELECT RAISE(ABORT, 'The hospital number is not that of the admission''s patient');
END;

CREATE TRIGGER charge_refusal_no_user BEFORE INSERT ON charge_refusal
WHEN NEW.reason = 'no user'
BEGIN
  SELECT RAISE(ABORT, 'No user is named: the user who saves or computes must be given');
END;

CREATE TRIGGER charge_refusal_not_prepared BEFORE INSERT ON charge_refusal
WHEN NEW.reason = 'not prepared'
BEGIN
  SELECT RAISE(ABORT, 'The computation of this admission and user is not prepared: run Halvo_CreateTempTable first');
END;

CREATE TRIGGER charge_refusal_other BEFORE INSERT ON charge_refusal
WHEN NEW.reason NOT IN ('unknown admission', 'other patient', 'no user', 'not prepared')
BEGIN
  SELECT RAISE(ABORT, 'The charges procedure refused the call');
END;
