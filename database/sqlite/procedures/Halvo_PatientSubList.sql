-- The receivables of one patient: the transmitted claims of the hospital number, not yet claimed.
-- parameters: @strHospNum
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE TransDate > '1899-12-30' AND ClaimDate <= '1899-12-30' AND HospNumber = trim(@strHospNum)
ORDER BY AdmDate, AdmNumber;
