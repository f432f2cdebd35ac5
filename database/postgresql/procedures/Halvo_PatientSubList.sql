-- The receivables of one patient: the transmitted claims of the hospital number, not yet
-- claimed.
CREATE FUNCTION Halvo_PatientSubList(strHospNum text)
RETURNS TABLE ("AdmNumber" text, "HospNumber" text, "PatientName" text, "PatientType" text,
               "CaseType" text, "AdmDate" timestamp, "DcrDate" timestamp, "MemberNumber" text,
               "PostDate" timestamp, "TransDate" timestamp, "ClaimDate" timestamp)
LANGUAGE sql STABLE AS $$
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE TransDate > '1899-12-30' AND ClaimDate <= '1899-12-30' AND HospNumber = trim(strHospNum)
ORDER BY AdmDate, AdmNumber COLLATE "C";
$$;
