-- In-patients whose name starts with the search text (all when it is empty).
-- parameters: @strSearch
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE PatientType = 'I' AND lower(substr(PatientName, 1, length(trim(@strSearch)))) = lower(trim(@strSearch))
ORDER BY PatientName, AdmNumber;
