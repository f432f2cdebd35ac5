-- The diagnoses of an admission: the admission diagnosis, written when the patient came in,
-- and the final diagnoses, each with its ICD code, in their order on the claim.
CREATE TABLE admission_diagnosis (
  adm_number text PRIMARY KEY REFERENCES admission(adm_number),
  diagnosis  text NOT NULL
);

CREATE TABLE final_diagnosis (
  adm_number text NOT NULL REFERENCES admission(adm_number),
  position   integer NOT NULL CHECK (position >= 1),  -- order on the claim
  diagnosis  text NOT NULL,
  icd_code   text NOT NULL DEFAULT '',
  PRIMARY KEY (adm_number, position)
);

-- The doctors of the hospital, with their tax identification number and their accreditation
-- number with the insurer.
CREATE TABLE doctor (
  doc_code     text PRIMARY KEY,
  doctor_name  text NOT NULL,
  tin_number   text NOT NULL DEFAULT '',
  halvo_number text NOT NULL DEFAULT ''
);

-- The doctors who attended an admission, by group: P physician, S surgeon,
-- A anesthesiologist; each line with its service, its date and the professional fee split
-- into the actual fee, the insurer's share and the patient's share.
CREATE TABLE attending_doctor (
  adm_number        text NOT NULL REFERENCES admission(adm_number),
  doc_group         text NOT NULL CHECK (doc_group IN ('P', 'S', 'A')),
  position          integer NOT NULL CHECK (position >= 1),  -- order within the group
  doc_code          text NOT NULL REFERENCES doctor(doc_code),
  service_performed text NOT NULL DEFAULT '',
  date_performed    timestamp(0) NOT NULL DEFAULT '1899-12-30',
  actual_pf         numeric(19,4) NOT NULL DEFAULT 0,
  halvoran_pf       numeric(19,4) NOT NULL DEFAULT 0,
  patient_pf        numeric(19,4) NOT NULL DEFAULT 0,
  PRIMARY KEY (adm_number, doc_group, position)
);
