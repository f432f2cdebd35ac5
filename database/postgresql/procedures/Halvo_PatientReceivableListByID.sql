-- Receivables by hospital or admission number; intOption as for the name search.
CREATE FUNCTION Halvo_PatientReceivableListByID(strSearch text, intOption text)
RETURNS TABLE ("AdmNumber" text, "HospNumber" text, "PatientName" text, "PatientType" text,
               "CaseType" text, "AdmDate" timestamp, "DcrDate" timestamp, "MemberNumber" text,
               "PostDate" timestamp, "TransDate" timestamp, "ClaimDate" timestamp)
LANGUAGE sql STABLE AS $$
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE TransDate > '1899-12-30' AND (substr(HospNumber, 1, length(trim(strSearch))) = trim(strSearch) OR substr(AdmNumber, 1, length(trim(strSearch))) = trim(strSearch)) AND (intOption = '2' OR ClaimDate <= '1899-12-30')
ORDER BY AdmNumber COLLATE "C";
$$;
