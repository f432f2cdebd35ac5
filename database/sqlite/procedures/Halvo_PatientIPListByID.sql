-- In-patients whose hospital or admission number starts with the search text.
-- parameters: @strSearch
SELECT AdmNumber, HospNumber, PatientName, PatientType, CaseType, AdmDate, DcrDate, MemberNumber,
       PostDate, TransDate, ClaimDate
FROM patient_list
WHERE PatientType = 'I' AND (substr(HospNumber, 1, length(trim(@strSearch))) = trim(@strSearch) OR substr(AdmNumber, 1, length(trim(@strSearch))) = trim(@strSearch))
ORDER BY AdmNumber;
