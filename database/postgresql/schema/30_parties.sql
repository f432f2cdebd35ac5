-- The insured members, their employers, the hospital's users, and the users recorded for
-- each admission's claim.
CREATE TABLE employer (
  employer_number  text PRIMARY KEY CHECK (employer_number <> ''),
  employer_name    text NOT NULL,
  employer_address text NOT NULL DEFAULT ''
);

-- A member without an employer has employer_number NULL.
CREATE TABLE member (
  member_number   text PRIMARY KEY CHECK (member_number <> ''),
  member_type     text NOT NULL DEFAULT '',  -- 'Employed', 'Self-Employed', 'Retiree', ...
  last_name       text NOT NULL,
  first_name      text NOT NULL DEFAULT '',
  middle_name     text NOT NULL DEFAULT '',
  birth_date      date NOT NULL DEFAULT '1899-12-30',
  house_street    text NOT NULL DEFAULT '',
  barangay        text NOT NULL DEFAULT '',
  zip_code        text NOT NULL DEFAULT '',
  municipality    text NOT NULL DEFAULT '',
  province        text NOT NULL DEFAULT '',
  employer_number text REFERENCES employer(employer_number)
);
CREATE INDEX member_by_last_name ON member(lower(last_name));

-- The hospital's users of the claims front end.
CREATE TABLE app_user (
  user_id   text PRIMARY KEY CHECK (user_id <> ''),
  user_name text NOT NULL,
  initials  text NOT NULL DEFAULT ''
);

-- Who claimed, posted and transmitted each admission's claim; NULL until that step is done.
-- The procedures that claim, post and transmit a claim upsert the row of its admission.
CREATE TABLE claim_users (
  adm_number    text PRIMARY KEY REFERENCES admission(adm_number),
  claim_user_id text REFERENCES app_user(user_id),
  post_user_id  text REFERENCES app_user(user_id),
  trans_user_id text REFERENCES app_user(user_id)
);
