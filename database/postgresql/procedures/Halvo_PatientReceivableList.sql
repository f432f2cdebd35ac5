-- Receivables by name: transmitted claims not yet claimed. intOption 2: claimed ones too.
CREATE FUNCTION Halvo_PatientReceivableList(strSearch text, intOption text)
RETURNS TABLE ("AdmNumber" text, "HospNumber" text, "PatientName" text, "PatientType" text,
               "CaseType" text, "AdmDate" timestamp, "DcrDate" timestamp, "MemberNumber" text,
               "PostDate" timestamp, "TransDate" timestamp, "ClaimDate" timestamp)
LANGUAGE sql STABLE AS $$
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE TransDate > '1899-12-30' AND lower(substr(PatientName, 1, length(trim(strSearch)))) = lower(trim(strSearch)) AND (intOption = '2' OR ClaimDate <= '1899-12-30')
ORDER BY PatientName COLLATE "C", AdmNumber COLLATE "C";
$$;
