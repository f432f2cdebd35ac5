-- Transmittals: the batches of claims a user sends to the insurer for one report date.
CREATE TABLE transmittal (
  transmittal_id INTEGER PRIMARY KEY,
  user_id        TEXT NOT NULL,
  report_date    TEXT NOT NULL,             -- as the user wrote it, e.g. '01/31/2005'
  created_at     DATETIME NOT NULL,
  UNIQUE (user_id, report_date)
);

-- The claims of each transmittal; a claim is transmitted once.
CREATE TABLE transmittal_claim (
  adm_number     TEXT PRIMARY KEY REFERENCES admission(adm_number),
  transmittal_id INTEGER NOT NULL REFERENCES transmittal(transmittal_id),
  trans_date     DATETIME NOT NULL,
  user_id        TEXT NOT NULL
);

-- The transmittal each user is filling now (set by Halvo_CreateTableTransmittal).
CREATE TABLE transmittal_work (
  user_id        TEXT PRIMARY KEY,
  transmittal_id INTEGER NOT NULL REFERENCES transmittal(transmittal_id)
);

-- A claim already in another transmittal is refused; the same one again changes nothing.
CREATE TRIGGER transmittal_claim_once BEFORE INSERT ON transmittal_claim
WHEN EXISTS (SELECT 1 FROM transmittal_claim t
             WHERE t.adm_number = NEW.adm_number AND t.transmittal_id <> NEW.transmittal_id)
BEGIN
  SELECT RAISE(ABORT, 'The claim is already in another transmittal');
END;
