-- In-patients whose name starts with the search text (all when it is empty).
CREATE FUNCTION Halvo_PatientIPList(strSearch text)
RETURNS TABLE ("AdmNumber" text, "HospNumber" text, "PatientName" text, "PatientType" text,
               "CaseType" text, "AdmDate" timestamp, "DcrDate" timestamp, "MemberNumber" text,
               "PostDate" timestamp, "TransDate" timestamp, "ClaimDate" timestamp)
LANGUAGE sql STABLE AS $$
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE PatientType = 'I' AND lower(substr(PatientName, 1, length(trim(strSearch)))) = lower(trim(strSearch))
ORDER BY PatientName COLLATE "C", AdmNumber COLLATE "C";
$$;
