-- The columns every patient list shows, one row per admission. A claim is posted when its
-- post date is set, transmitted when its transmittal date is set, claimed when its claim date
-- is set.
CREATE VIEW patient_list AS
SELECT a.adm_number AS AdmNumber,
       p.hosp_number AS HospNumber,
       p.last_name || ', ' || p.first_name || CASE WHEN p.middle_name <> '' THEN ' ' || p.middle_name ELSE '' END AS PatientName,
       a.patient_type AS PatientType,
       a.case_type AS CaseType,
       a.adm_date AS AdmDate,
       a.dcr_date AS DcrDate,
       a.member_number AS MemberNumber,
       a.post_date AS PostDate,
       a.trans_date AS TransDate,
       a.claim_date AS ClaimDate,
       a.payment_denied <> 0 AS PaymentDenied,
       p.last_name AS LastName
FROM admission a JOIN patient p ON p.hosp_number = a.hosp_number;
