-- The members for the front end's search list. @strType chooses the search:
--   '1'  by name: members whose last name starts with @strSearch (case ignored), by name;
--   '2'  by number: members whose member number starts with @strSearch, by number.
-- Blanks around @strSearch are ignored; an empty search lists every member. Any other type
-- lists no one.
-- parameters: @strSearch,@strType
SELECT m.member_number AS MemberNumber,
       m.last_name || ', ' || m.first_name || CASE WHEN m.middle_name <> '' THEN ' ' || m.middle_name ELSE '' END AS MemberName,
       m.last_name AS LastName,
       m.first_name AS FirstName,
       m.middle_name AS MiddleName,
       m.member_type AS MemberType,
       m.birth_date AS BirthDate,
       coalesce(m.employer_number, '') AS EmployerNumber,
       coalesce(e.employer_name, '') AS EmployerName
FROM member m LEFT JOIN employer e ON e.employer_number = m.employer_number
WHERE (@strType = '1'
       AND lower(substr(m.last_name, 1, length(trim(@strSearch)))) = lower(trim(@strSearch)))
   OR (@strType = '2'
       AND substr(m.member_number, 1, length(trim(@strSearch))) = trim(@strSearch))
ORDER BY CASE WHEN @strType = '1' THEN MemberName ELSE m.member_number END, m.member_number;
