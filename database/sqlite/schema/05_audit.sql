-- Who changed what, and when: every write procedure adds a row.
CREATE TABLE audit_log (
  audit_id   INTEGER PRIMARY KEY,
  at         DATETIME NOT NULL,
  user_id    TEXT NOT NULL,
  action     TEXT NOT NULL,            -- the procedure that wrote
  adm_number TEXT,                     -- the admission concerned, when there is one
  detail     TEXT NOT NULL DEFAULT ''
);
