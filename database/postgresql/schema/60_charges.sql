-- Charges of an admission: what the hospital billed, the claim's amounts, the saved actual
-- computation, and the benefit computation's working rows. Amounts are numeric(19,4): exact,
-- with four decimals, read back as currency.

-- The four charge categories of the benefit computation.
CREATE TABLE charge_category (
  category integer PRIMARY KEY CHECK (category BETWEEN 1 AND 4),
  name     text NOT NULL UNIQUE
);
INSERT INTO charge_category (category, name) VALUES
  (1, 'Room and board'), (2, 'Drugs'), (3, 'Others'), (4, 'Operating room');

-- The hospital's actual charges of an admission by category: where the computation starts.
CREATE TABLE hospital_charge (
  adm_number text NOT NULL REFERENCES admission(adm_number),
  category   integer NOT NULL REFERENCES charge_category(category),
  amount     numeric(19,4) NOT NULL CHECK (amount >= 0),
  PRIMARY KEY (adm_number, category)
);

-- The insurer's benefit schedule: per hospital category (hospital.category), case type
-- (admission.case_type), patient type (I in-patient, O out-patient) and charge category, a
-- ceiling per confinement, a daily rate for room and board and a rate per relative value unit
-- for the operating room. A NULL limit does not apply; a category without a row gets no
-- benefit. docs/benefit-schedule.md gives the rules.
CREATE TABLE benefit_schedule (
  hospital_category text NOT NULL,
  case_type         text NOT NULL,
  patient_type      text NOT NULL CHECK (patient_type IN ('I', 'O')),
  charge_category   integer NOT NULL REFERENCES charge_category(category),
  ceiling           numeric(19,4) CHECK (ceiling IS NULL OR ceiling >= 0),
  daily_rate        numeric(19,4) CHECK (daily_rate IS NULL OR (charge_category = 1
                                         AND daily_rate >= 0)),
  rvu_rate          numeric(19,4) CHECK (rvu_rate IS NULL OR (charge_category = 4
                                         AND rvu_rate >= 0)),
  PRIMARY KEY (hospital_category, case_type, patient_type, charge_category)
);

-- The claim's own amounts of an admission, by category and split.
CREATE TABLE claim_charges (
  adm_number        text PRIMARY KEY REFERENCES admission(adm_number),
  actual_room_board numeric(19,4) NOT NULL DEFAULT 0,
  actual_drug       numeric(19,4) NOT NULL DEFAULT 0,
  actual_others     numeric(19,4) NOT NULL DEFAULT 0,
  actual_or         numeric(19,4) NOT NULL DEFAULT 0,
  actual_outside    numeric(19,4) NOT NULL DEFAULT 0,
  hal_room_board    numeric(19,4) NOT NULL DEFAULT 0,
  hal_drug          numeric(19,4) NOT NULL DEFAULT 0,
  hal_others        numeric(19,4) NOT NULL DEFAULT 0,
  hal_or            numeric(19,4) NOT NULL DEFAULT 0,
  hal_outside       numeric(19,4) NOT NULL DEFAULT 0,
  pat_room_board    numeric(19,4) NOT NULL DEFAULT 0,
  pat_drug          numeric(19,4) NOT NULL DEFAULT 0,
  pat_others        numeric(19,4) NOT NULL DEFAULT 0,
  pat_or            numeric(19,4) NOT NULL DEFAULT 0,
  pat_outside       numeric(19,4) NOT NULL DEFAULT 0
);

-- The actual computation saved for an admission (Halvo_SaveActualComputation[_New]).
CREATE TABLE actual_computation (
  adm_number        text PRIMARY KEY REFERENCES admission(adm_number),
  actual_room_board numeric(19,4) NOT NULL,
  actual_drug       numeric(19,4) NOT NULL,
  actual_others     numeric(19,4) NOT NULL,
  actual_or         numeric(19,4) NOT NULL,
  hal_room_board    numeric(19,4) NOT NULL,
  hal_drug          numeric(19,4) NOT NULL,
  hal_others        numeric(19,4) NOT NULL,
  hal_or            numeric(19,4) NOT NULL,
  pat_room_board    numeric(19,4) NOT NULL,
  pat_drug          numeric(19,4) NOT NULL,
  pat_others        numeric(19,4) NOT NULL,
  pat_or            numeric(19,4) NOT NULL,
  ruv               double precision NOT NULL DEFAULT 0
                      CHECK (ruv >= 0 AND ruv <> 'NaN' AND ruv <> 'Infinity'),  -- relative value units
  rvs               text NOT NULL DEFAULT '',  -- relative value scale code
  in_or_out         integer NOT NULL,          -- 1 in-patient
  option_code       integer NOT NULL,
  saved_by          text NOT NULL,
  saved_at          timestamp(0) NOT NULL
);

-- The benefit computation's working rows: one per category for an admission and the user
-- computing it, prepared by Halvo_CreateTempTable and filled by Halvo_AutoComputeCharges[OP].
-- A real table, so that the rows last from one call to the next on any connection.
CREATE TABLE charge_computation (
  adm_number      text NOT NULL REFERENCES admission(adm_number),
  user_id         text NOT NULL,
  category        integer NOT NULL REFERENCES charge_category(category),
  actual_amount   numeric(19,4) NOT NULL,
  computed_amount numeric(19,4),           -- NULL until computed
  prepared_at     timestamp(0) NOT NULL,
  computed_at     timestamp(0),
  PRIMARY KEY (adm_number, user_id, category)
);

-- The refusals of the charges procedures: inserting a reason aborts the call with its text.
-- The table never holds a row.
CREATE TABLE charge_refusal (reason text NOT NULL);

CREATE FUNCTION charge_refusal_message() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION '%', CASE NEW.reason
    WHEN 'unknown admission' THEN 'The admission is not in the claims database'
    WHEN 'other patient' THEN 'The hospital number is not that of the admission''s patient'
    WHEN 'no user' THEN 'No user is named: the user who saves or computes must be given'
    WHEN 'not prepared' THEN 'The computation of this admission and user is not prepared: run Halvo_CreateTempTable first'
    ELSE 'The charges procedure refused the call'
  END;
END;
$$;

CREATE TRIGGER charge_refusal_refuses BEFORE INSERT ON charge_refusal
FOR EACH ROW EXECUTE FUNCTION charge_refusal_message();
