-- The member of this number, blanks around it ignored. EmployerNumber is empty for a member
-- without an employer; MemberName is "Last, First Middle".
-- parameters: @strMemberNum
SELECT m.province AS Province,
       m.last_name || ', ' || m.first_name || CASE WHEN m.middle_name <> '' THEN ' ' || m.middle_name ELSE '' END AS MemberName,
       m.middle_name AS MiddleName,
       m.first_name AS FirstName,
       m.birth_date AS BirthDate,
       coalesce(m.employer_number, '') AS EmployerNumber,
       m.municipality AS Municipality,
       m.zip_code AS ZipCode,
       m.barangay AS Barangay,
       m.house_street AS HouseStreet,
       m.last_name AS LastName,
       m.member_type AS MemberType
FROM member m
WHERE m.member_number = trim(@strMemberNum);
