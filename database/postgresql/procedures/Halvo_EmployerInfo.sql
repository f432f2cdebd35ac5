-- The employer of this number, blanks around it ignored.
CREATE FUNCTION Halvo_EmployerInfo(strEmployerNumber text)
RETURNS TABLE ("EmployerNumber" text, "EmployerName" text, "EmployerAddress" text)
LANGUAGE sql STABLE AS $$
SELECT e.employer_number, e.employer_name, e.employer_address
FROM employer e
WHERE e.employer_number = trim(strEmployerNumber);
$$;
