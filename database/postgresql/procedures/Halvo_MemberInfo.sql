-- The member of this number, blanks around it ignored. EmployerNumber is empty for a member
-- without an employer; MemberName is "Last, First Middle".
CREATE FUNCTION Halvo_MemberInfo(strMemberNum text)
RETURNS TABLE ("Province" text, "MemberName" text, "MiddleName" text, "FirstName" text,
               "BirthDate" date, "EmployerNumber" text, "Municipality" text, "ZipCode" text,
               "Barangay" text, "HouseStreet" text, "LastName" text, "MemberType" text)
LANGUAGE sql STABLE AS $$
SELECT m.province,
       m.last_name || ', ' || m.first_name || CASE WHEN m.middle_name <> '' THEN ' ' || m.middle_name ELSE '' END,
       m.middle_name,
       m.first_name,
       m.birth_date,
       coalesce(m.employer_number, ''),
       m.municipality,
       m.zip_code,
       m.barangay,
       m.house_street,
       m.last_name,
       m.member_type
FROM member m
WHERE m.member_number = trim(strMemberNum);
$$;
