-- The posted claim of an admission: the values the front end posted, as it posted them.
-- Posting again replaces them; an admission has at most one posted claim.
CREATE TABLE posted_claim (
  adm_number        text PRIMARY KEY REFERENCES admission(adm_number),
  form              integer NOT NULL CHECK (form IN (1, 2)),  -- 2: with ICD codes
  posted_by         text NOT NULL,
  posted_at         timestamp(0) NOT NULL,
  hosp_number       text NOT NULL,
  last_name         text NOT NULL,
  first_name        text NOT NULL,
  middle_name       text NOT NULL,
  member_number     text NOT NULL,
  adm_date          timestamp(0),
  dcr_date          text NOT NULL,
  relationship      text NOT NULL,
  condition         text NOT NULL,
  case_type         text NOT NULL,
  ptb               halvo_bit NOT NULL,
  sex               text NOT NULL,
  age               text NOT NULL,
  house_street      text NOT NULL,
  barangay          text NOT NULL,
  zip_code          text NOT NULL,
  admit_diag        text NOT NULL,
  member_type       text NOT NULL,
  mem_last_name     text NOT NULL,
  mem_first_name    text NOT NULL,
  mem_middle_name   text NOT NULL,
  mem_house_street  text NOT NULL,
  mem_barangay      text NOT NULL,
  mem_zip_code      text NOT NULL,
  employer_number   text NOT NULL,
  mem_birth_date    date,
  employer_name     text NOT NULL,
  employer_address  text NOT NULL,
  hal_room_board    numeric(19,4) NOT NULL,
  hal_drug          numeric(19,4) NOT NULL,
  hal_others        numeric(19,4) NOT NULL,
  hal_or            numeric(19,4) NOT NULL,
  hal_outside       numeric(19,4) NOT NULL,
  pat_room_board    numeric(19,4) NOT NULL,
  pat_drug          numeric(19,4) NOT NULL,
  pat_others        numeric(19,4) NOT NULL,
  pat_or            numeric(19,4) NOT NULL,
  pat_outside       numeric(19,4) NOT NULL,
  actual_room_board numeric(19,4) NOT NULL,
  actual_drug       numeric(19,4) NOT NULL,
  actual_others     numeric(19,4) NOT NULL,
  actual_or         numeric(19,4) NOT NULL,
  actual_outside    numeric(19,4) NOT NULL
);

-- The final diagnoses posted with a claim, by position; empty positions are not kept.
CREATE TABLE posted_diagnosis (
  adm_number text NOT NULL REFERENCES posted_claim(adm_number) ON DELETE CASCADE,
  position   integer NOT NULL CHECK (position BETWEEN 1 AND 5),
  diagnosis  text NOT NULL,
  icd_code   text NOT NULL DEFAULT '',
  PRIMARY KEY (adm_number, position)
);

-- The doctor lines posted with a claim; a line without a doctor code is not kept.
CREATE TABLE posted_doctor (
  adm_number     text NOT NULL REFERENCES posted_claim(adm_number) ON DELETE CASCADE,
  line           integer NOT NULL CHECK (line BETWEEN 1 AND 10),
  doc_group      text NOT NULL CHECK (doc_group IN ('P', 'S', 'A')),
  doc_code       text NOT NULL,
  service        text NOT NULL,
  date_performed timestamp(0),
  actual_pf      numeric(19,4) NOT NULL,
  hal_pf         numeric(19,4) NOT NULL,
  pat_pf         numeric(19,4) NOT NULL,
  PRIMARY KEY (adm_number, line)
);
