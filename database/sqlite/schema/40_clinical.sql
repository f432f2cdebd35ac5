-- The diagnoses of an admission: the admission diagnosis, written when the patient came in,
-- and the final diagnoses, each with its ICD code, in their order on the claim.
CREATE TABLE admission_diagnosis (
  adm_number TEXT PRIMARY KEY REFERENCES admission(adm_number),
  diagnosis  TEXT NOT NULL
);

CREATE TABLE final_diagnosis (
  adm_number TEXT NOT NULL REFERENCES admission(adm_number),
  position   INTEGER NOT NULL CHECK (position >= 1),  -- order on the claim
  diagnosis  TEXT NOT NULL,
  icd_code   TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (adm_number, position)
);

-- The doctors of the hospital, with their tax identification number and their accreditation
-- number with the insurer.
CREATE TABLE doctor (
  doc_code     TEXT PRIMARY KEY,
  doctor_name  TEXT NOT NULL,
  tin_number   TEXT NOT NULL DEFAULT '',
  halvo_number TEXT NOT NULL DEFAULT ''
);

-- The doctors who attended an admission, by group: P physician, S surgeon,
-- A anesthesiologist; each line with its service, its date and the professional fee split
-- into the actual fee, the insurer's share and the patient's share.
CREATE TABLE attending_doctor (
  adm_number        TEXT NOT NULL REFERENCES admission(adm_number),
  doc_group         TEXT NOT NULL CHECK (doc_group IN ('P', 'S', 'A')),
  position          INTEGER NOT NULL CHECK (position >= 1),  -- order within the group
  doc_code          TEXT NOT NULL REFERENCES doctor(doc_code),
  service_performed TEXT NOT NULL DEFAULT '',
  date_performed    DATETIME NOT NULL DEFAULT '1899-12-30',
  actual_pf         MONEY NOT NULL DEFAULT 0,
  halvoran_pf       MONEY NOT NULL DEFAULT 0,
  patient_pf        MONEY NOT NULL DEFAULT 0,
  PRIMARY KEY (adm_number, doc_group, position)
);
