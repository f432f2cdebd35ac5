-- The insured members, their employers, the hospital's users, and the users recorded for
-- each admission's claim.
CREATE TABLE employer (
  employer_number  TEXT PRIMARY KEY CHECK (employer_number <> ''),
  employer_name    TEXT NOT NULL,
  employer_address TEXT NOT NULL DEFAULT ''
);

-- A member without an employer has employer_number NULL.
CREATE TABLE member (
  member_number   TEXT PRIMARY KEY CHECK (member_number <> ''),
  member_type     TEXT NOT NULL DEFAULT '',  -- 'Employed', 'Self-Employed', 'Retiree', ...
  last_name       TEXT NOT NULL,
  first_name      TEXT NOT NULL DEFAULT '',
  middle_name     TEXT NOT NULL DEFAULT '',
  birth_date      DATE NOT NULL DEFAULT '1899-12-30',
  house_street    TEXT NOT NULL DEFAULT '',
  barangay        TEXT NOT NULL DEFAULT '',
  zip_code        TEXT NOT NULL DEFAULT '',
  municipality    TEXT NOT NULL DEFAULT '',
  province        TEXT NOT NULL DEFAULT '',
  employer_number TEXT REFERENCES employer(employer_number)
);
CREATE INDEX member_by_last_name ON member(last_name COLLATE NOCASE);

-- The hospital's users of the claims front end.
CREATE TABLE app_user (
  user_id   TEXT PRIMARY KEY CHECK (user_id <> ''),
  user_name TEXT NOT NULL,
  initials  TEXT NOT NULL DEFAULT ''
);

-- Who claimed, posted and transmitted each admission's claim; NULL until that step is done.
-- The procedures that claim, post and transmit a claim upsert the row of its admission.
CREATE TABLE claim_users (
  adm_number    TEXT PRIMARY KEY REFERENCES admission(adm_number),
  claim_user_id TEXT REFERENCES app_user(user_id),
  post_user_id  TEXT REFERENCES app_user(user_id),
  trans_user_id TEXT REFERENCES app_user(user_id)
);
