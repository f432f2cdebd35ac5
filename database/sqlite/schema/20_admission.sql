-- Patients and their admissions. A date that is not set yet holds the zero date
-- (1899-12-30), as the claim record does.
CREATE TABLE patient (
  hosp_number  TEXT PRIMARY KEY,           -- the hospital's number for the patient
  last_name    TEXT NOT NULL,
  first_name   TEXT NOT NULL DEFAULT '',
  middle_name  TEXT NOT NULL DEFAULT '',
  sex          TEXT NOT NULL DEFAULT '' CHECK (sex IN ('', 'M', 'F')),
  birth_date   DATE NOT NULL DEFAULT '1899-12-30',
  house_street TEXT NOT NULL DEFAULT '',
  barangay     TEXT NOT NULL DEFAULT '',
  zip_code     TEXT NOT NULL DEFAULT '',
  municipality TEXT NOT NULL DEFAULT '',
  province     TEXT NOT NULL DEFAULT ''
);

CREATE TABLE admission (
  adm_number     TEXT PRIMARY KEY,         -- the admission number, the claim's key
  hosp_number    TEXT NOT NULL REFERENCES patient(hosp_number),
  patient_type   TEXT NOT NULL CHECK (patient_type IN ('I', 'O')),  -- in- or out-patient
  member_number  TEXT NOT NULL DEFAULT '', -- the insured member the claim is filed under
  relationship   TEXT NOT NULL DEFAULT '', -- the patient's relationship to the member
  adm_date       DATETIME NOT NULL,
  adm_time       TEXT NOT NULL DEFAULT '',
  dcr_date       DATETIME,                 -- discharge; NULL while still admitted
  dcr_time       TEXT NOT NULL DEFAULT '',
  condition      TEXT NOT NULL DEFAULT '', -- condition on discharge
  case_type      TEXT NOT NULL DEFAULT '', -- keys the benefit schedule with the hospital category
  ptb            BIT NOT NULL DEFAULT 0,   -- pulmonary tuberculosis case
  age            TEXT NOT NULL DEFAULT '',
  post_date      DATETIME NOT NULL DEFAULT '1899-12-30',
  claim_date     DATETIME NOT NULL DEFAULT '1899-12-30',
  trans_date     DATETIME NOT NULL DEFAULT '1899-12-30',
  payment_denied BIT NOT NULL DEFAULT 0,
  refunded       BIT NOT NULL DEFAULT 0,
  date_refunded  DATETIME NOT NULL DEFAULT '1899-12-30'
);
CREATE INDEX admission_by_patient ON admission(hosp_number);
