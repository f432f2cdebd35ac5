-- The posted claim of an admission: the values the front end posted, as it posted them.
-- Posting again replaces them; an admission has at most one posted claim.
CREATE TABLE posted_claim (
  adm_number        TEXT PRIMARY KEY REFERENCES admission(adm_number),
  form              INTEGER NOT NULL CHECK (form IN (1, 2)),  -- 2: with ICD codes
  posted_by         TEXT NOT NULL,
  posted_at         DATETIME NOT NULL,
  hosp_number       TEXT NOT NULL,
  last_name         TEXT NOT NULL,
  first_name        TEXT NOT NULL,
  middle_name       TEXT NOT NULL,
  member_number     TEXT NOT NULL,
  adm_date          DATETIME,
  dcr_date          TEXT NOT NULL,
  relationship      TEXT NOT NULL,
  condition         TEXT NOT NULL,
  case_type         TEXT NOT NULL,
  ptb               BIT NOT NULL,
  sex               TEXT NOT NULL,
  age               TEXT NOT NULL,
  house_street      TEXT NOT NULL,
  barangay          TEXT NOT NULL,
  zip_code          TEXT NOT NULL,
  admit_diag        TEXT NOT NULL,
  member_type       TEXT NOT NULL,
  mem_last_name     TEXT NOT NULL,
  mem_first_name    TEXT NOT NULL,
  mem_middle_name   TEXT NOT NULL,
  mem_house_street  TEXT NOT NULL,
  mem_barangay      TEXT NOT NULL,
  mem_zip_code      TEXT NOT NULL,
  employer_number   TEXT NOT NULL,
  mem_birth_date    DATE,
  employer_name     TEXT NOT NULL,
  employer_address  TEXT NOT NULL,
  hal_room_board    MONEY NOT NULL,
  hal_drug          MONEY NOT NULL,
  hal_others        MONEY NOT NULL,
  hal_or            MONEY NOT NULL,
  hal_outside       MONEY NOT NULL,
  pat_room_board    MONEY NOT NULL,
  pat_drug          MONEY NOT NULL,
  pat_others        MONEY NOT NULL,
  pat_or            MONEY NOT NULL,
  pat_outside       MONEY NOT NULL,
  actual_room_board MONEY NOT NULL,
  actual_drug       MONEY NOT NULL,
  actual_others     MONEY NOT NULL,
  actual_or         MONEY NOT NULL,
  actual_outside    MONEY NOT NULL
);

-- The final diagnoses posted with a claim, by position; empty positions are not kept.
CREATE TABLE posted_diagnosis (
  adm_number TEXT NOT NULL REFERENCES posted_claim(adm_number) ON DELETE CASCADE,
  position   INTEGER NOT NULL CHECK (position BETWEEN 1 AND 5),
  diagnosis  TEXT NOT NULL,
  icd_code   TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (adm_number, position)
);

-- The doctor lines posted with a claim; a line without a doctor code is not kept.
CREATE TABLE posted_doctor (
  adm_number     TEXT NOT NULL REFERENCES posted_claim(adm_number) ON DELETE CASCADE,
  line           INTEGER NOT NULL CHECK (line BETWEEN 1 AND 10),
  doc_group      TEXT NOT NULL CHECK (doc_group IN ('P', 'S', 'A')),
  doc_code       TEXT NOT NULL,
  service        TEXT NOT NULL,
  date_performed DATETIME,
  actual_pf      MONEY NOT NULL,
  hal_pf         MONEY NOT NULL,
  pat_pf         MONEY NOT NULL,
  PRIMARY KEY (adm_number, line)
);
