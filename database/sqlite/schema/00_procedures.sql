-- The stored procedures of this claims database: each one's parameters in call order and its
-- body, run statement by statement inside one savepoint.
CREATE TABLE halvo_procedure (
  name       TEXT PRIMARY KEY COLLATE NOCASE,
  parameters TEXT NOT NULL DEFAULT '',
  body       TEXT NOT NULL
);
