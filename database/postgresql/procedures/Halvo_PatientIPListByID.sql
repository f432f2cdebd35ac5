-- In-patients whose hospital or admission number starts with the search text.
CREATE FUNCTION Halvo_PatientIPListByID(strSearch text)
RETURNS TABLE ("AdmNumber" text, "HospNumber" text, "PatientName" text, "PatientType" text,
               "CaseType" text, "AdmDate" timestamp, "DcrDate" timestamp, "MemberNumber" text,
               "PostDate" timestamp, "TransDate" timestamp, "ClaimDate" timestamp)
LANGUAGE sql STABLE AS $$
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE PatientType = 'I' AND (substr(HospNumber, 1, length(trim(strSearch))) = trim(strSearch) OR substr(AdmNumber, 1, length(trim(strSearch))) = trim(strSearch))
ORDER BY AdmNumber COLLATE "C";
$$;
