-- Posted claims by hospital or admission number; the other arguments as for the name search.
CREATE FUNCTION Halvo_PatientPostedListIPByID(strSearch text, intOption text, strType text, intPatientType text)
RETURNS TABLE ("AdmNumber" text, "HospNumber" text, "PatientName" text, "PatientType" text,
               "CaseType" text, "AdmDate" timestamp, "DcrDate" timestamp, "MemberNumber" text,
               "PostDate" timestamp, "TransDate" timestamp, "ClaimDate" timestamp)
LANGUAGE sql STABLE AS $$
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE PostDate > '1899-12-30' AND (substr(HospNumber, 1, length(trim(strSearch))) = trim(strSearch) OR substr(AdmNumber, 1, length(trim(strSearch))) = trim(strSearch)) AND (strType NOT IN ('1', '2') OR (strType = '1') = (TransDate <= '1899-12-30')) AND (intPatientType NOT IN ('1', '2') OR PatientType = CASE intPatientType WHEN '1' THEN 'I' ELSE 'O' END)
ORDER BY CASE WHEN intOption = '2' THEN PostDate END DESC, AdmNumber COLLATE "C";
$$;
