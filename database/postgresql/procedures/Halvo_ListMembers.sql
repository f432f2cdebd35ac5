-- The members for the front end's search list. strType chooses the search:
--   '1'  by name: members whose last name starts with strSearch (case ignored), by name;
--   '2'  by number: members whose member number starts with strSearch, by number.
-- Blanks around strSearch are ignored; an empty search lists every member. Any other type
-- lists no one.
CREATE FUNCTION Halvo_ListMembers(strSearch text, strType text)
RETURNS TABLE ("MemberNumber" text, "MemberName" text, "LastName" text, "FirstName" text,
               "MiddleName" text, "MemberType" text, "BirthDate" date, "EmployerNumber" text,
               "EmployerName" text)
LANGUAGE sql STABLE AS $$
SELECT m.member_number,
       l.member_name,
       m.last_name,
       m.first_name,
       m.middle_name,
       m.member_type,
       m.birth_date,
       coalesce(m.employer_number, ''),
       coalesce(e.employer_name, '')
FROM member m
LEFT JOIN employer e ON e.employer_number = m.employer_number
CROSS JOIN LATERAL (SELECT m.last_name || ', ' || m.first_name || CASE WHEN m.middle_name <> '' THEN ' ' || m.middle_name ELSE '' END AS member_name) AS l
WHERE (strType = '1'
       AND lower(substr(m.last_name, 1, length(trim(strSearch)))) = lower(trim(strSearch)))
   OR (strType = '2'
       AND substr(m.member_number, 1, length(trim(strSearch))) = trim(strSearch))
ORDER BY CASE WHEN strType = '1' THEN l.member_name ELSE m.member_number END COLLATE "C",
         m.member_number COLLATE "C";
$$;
