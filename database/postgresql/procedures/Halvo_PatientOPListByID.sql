-- Out-patients by hospital or admission number; intCurrent and intOption as for the name
-- search.
CREATE FUNCTION Halvo_PatientOPListByID(strSearch text, intCurrent text, intOption text)
RETURNS TABLE ("AdmNumber" text, "HospNumber" text, "PatientName" text, "PatientType" text,
               "CaseType" text, "AdmDate" timestamp, "DcrDate" timestamp, "MemberNumber" text,
               "PostDate" timestamp, "TransDate" timestamp, "ClaimDate" timestamp)
LANGUAGE sql STABLE AS $$
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE PatientType = 'O' AND (substr(HospNumber, 1, length(trim(strSearch))) = trim(strSearch) OR substr(AdmNumber, 1, length(trim(strSearch))) = trim(strSearch)) AND (intCurrent <> '1' OR PostDate <= '1899-12-30')
ORDER BY CASE WHEN intOption = '2' THEN AdmDate END DESC, AdmNumber COLLATE "C";
$$;
