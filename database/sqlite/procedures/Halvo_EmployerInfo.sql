-- The employer of this number, blanks around it ignored.
-- parameters: @strEmployerNumber
SELECT e.employer_number AS EmployerNumber,
       e.employer_name AS EmployerName,
       e.employer_address AS EmployerAddress
FROM employer e
WHERE e.employer_number = trim(@strEmployerNumber);
