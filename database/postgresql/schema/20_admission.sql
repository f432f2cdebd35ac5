-- Patients and their admissions. A date that is not set yet holds the zero date
-- (1899-12-30), as the claim record does.
CREATE TABLE patient (
  hosp_number  text PRIMARY KEY,           -- the hospital's number for the patient
  last_name    text NOT NULL,
  first_name   text NOT NULL DEFAULT '',
  middle_name  text NOT NULL DEFAULT '',
  sex          text NOT NULL DEFAULT '' CHECK (sex IN ('', 'M', 'F')),
  birth_date   date NOT NULL DEFAULT '1899-12-30',
  house_street text NOT NULL DEFAULT '',
  barangay     text NOT NULL DEFAULT '',
  zip_code     text NOT NULL DEFAULT '',
  municipality text NOT NULL DEFAULT '',
  province     text NOT NULL DEFAULT ''
);

CREATE TABLE admission (
  adm_number     text PRIMARY KEY,         -- the admission number, the claim's key
  hosp_number    text NOT NULL REFERENCES patient(hosp_number),
  patient_type   text NOT NULL CHECK (patient_type IN ('I', 'O')),  -- in- or out-patient
  member_number  text NOT NULL DEFAULT '', -- the insured member the claim is filed under
  relationship   text NOT NULL DEFAULT '', -- the patient's relationship to the member
  adm_date       timestamp(0) NOT NULL,
  adm_time       text NOT NULL DEFAULT '',
  dcr_date       timestamp(0),             -- discharge; NULL while still admitted
  dcr_time       text NOT NULL DEFAULT '',
  condition      text NOT NULL DEFAULT '', -- condition on discharge
  case_type      text NOT NULL DEFAULT '', -- keys the benefit schedule with the hospital category
  ptb            halvo_bit NOT NULL DEFAULT 0,  -- pulmonary tuberculosis case
  age            text NOT NULL DEFAULT '',
  post_date      timestamp(0) NOT NULL DEFAULT '1899-12-30',
  claim_date     timestamp(0) NOT NULL DEFAULT '1899-12-30',
  trans_date     timestamp(0) NOT NULL DEFAULT '1899-12-30',
  payment_denied halvo_bit NOT NULL DEFAULT 0,
  refunded       halvo_bit NOT NULL DEFAULT 0,
  date_refunded  timestamp(0) NOT NULL DEFAULT '1899-12-30'
);
CREATE INDEX admission_by_patient ON admission(hosp_number);
