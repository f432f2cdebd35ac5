-- The hospital whose claims this database holds, and the people who sign them.
CREATE TABLE hospital (
  hospital_id   INTEGER PRIMARY KEY CHECK (hospital_id = 1),
  hospital_name TEXT NOT NULL,
  accr_number   TEXT NOT NULL DEFAULT '',  -- the insurer's accreditation number
  beds          INTEGER NOT NULL DEFAULT 0,
  category      TEXT NOT NULL,             -- keys the benefit schedule
  category2     TEXT NOT NULL DEFAULT '',
  street        TEXT NOT NULL DEFAULT '',
  barangay      TEXT NOT NULL DEFAULT '',
  municipality  TEXT NOT NULL DEFAULT '',
  province      TEXT NOT NULL DEFAULT '',
  zip_code      TEXT NOT NULL DEFAULT ''
);

CREATE TABLE signatory (
  signatory_id      INTEGER PRIMARY KEY,
  signatory_name    TEXT NOT NULL,
  official_capacity TEXT NOT NULL DEFAULT '',
  active            BIT NOT NULL DEFAULT 0
);
