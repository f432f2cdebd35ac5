-- Out-patients by name. intCurrent 1: only those not yet posted, otherwise all. intOption 2:
-- newest first, otherwise by name.
CREATE FUNCTION Halvo_PatientOPList(strSearch text, intCurrent text, intOption text)
RETURNS TABLE ("AdmNumber" text, "HospNumber" text, "PatientName" text, "PatientType" text,
               "CaseType" text, "AdmDate" timestamp, "DcrDate" timestamp, "MemberNumber" text,
               "PostDate" timestamp, "TransDate" timestamp, "ClaimDate" timestamp)
LANGUAGE sql STABLE AS $$
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE PatientType = 'O' AND lower(substr(PatientName, 1, length(trim(strSearch)))) = lower(trim(strSearch)) AND (intCurrent <> '1' OR PostDate <= '1899-12-30')
ORDER BY CASE WHEN intOption = '2' THEN AdmDate END DESC, PatientName COLLATE "C", AdmNumber COLLATE "C";
$$;
