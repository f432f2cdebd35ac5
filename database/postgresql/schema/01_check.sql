-- A procedure refuses bad input with a statement such as
--   INSERT INTO halvo_check (message) SELECT halvo_fail('text') WHERE <the input is bad>;
-- halvo_fail aborts the call with its text, and the whole call is rolled back. The table
-- never holds a row; it gives those statements somewhere to point.
CREATE TABLE halvo_check (message text);
