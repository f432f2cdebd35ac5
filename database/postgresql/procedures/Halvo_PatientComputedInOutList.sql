-- Computed claims by name: admissions whose actual computation is saved. intOption 1: only
-- those not yet posted, otherwise all. intInOut 1: in-patients, 2: out-patients, otherwise
-- both.
CREATE FUNCTION Halvo_PatientComputedInOutList(strSearch text, intOption text, intInOut text)
RETURNS TABLE ("AdmNumber" text, "HospNumber" text, "PatientName" text, "PatientType" text,
               "CaseType" text, "AdmDate" timestamp, "DcrDate" timestamp, "MemberNumber" text,
               "PostDate" timestamp, "TransDate" timestamp, "ClaimDate" timestamp, "ComputedAt" timestamp)
LANGUAGE sql STABLE AS $$
SELECT l.AdmNumber, l.HospNumber, l.PatientName, l.PatientType, l.CaseType, l.AdmDate, l.DcrDate,
       l.MemberNumber, l.PostDate, l.TransDate, l.ClaimDate, c.saved_at
FROM patient_list l JOIN actual_computation c ON c.adm_number = l.AdmNumber
WHERE lower(substr(l.PatientName, 1, length(trim(strSearch)))) = lower(trim(strSearch))
  AND (intOption <> '1' OR l.PostDate <= '1899-12-30')
  AND (intInOut NOT IN ('1', '2') OR l.PatientType = CASE intInOut WHEN '1' THEN 'I' ELSE 'O' END)
ORDER BY l.PatientName COLLATE "C", l.AdmNumber COLLATE "C";
$$;
