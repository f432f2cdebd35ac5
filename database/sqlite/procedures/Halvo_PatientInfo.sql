-- The patient row of one admission. DcrDate is the discharge date as short date text, empty
-- while the patient is still admitted.
-- parameters: @strIdNum
SELECT p.hosp_number AS HospNumber,
       a.adm_number AS AdmNumber,
       p.last_name AS LastName,
       p.first_name AS FirstName,
       p.middle_name AS MiddleName,
       p.last_name || ', ' || p.first_name || CASE WHEN p.middle_name <> '' THEN ' ' || p.middle_name ELSE '' END AS PatientName,
       a.adm_date AS AdmDate,
       coalesce(halvo_shortdate(a.dcr_date), '') AS DcrDate,
       a.relationship AS Relationship,
       a.condition AS Condition,
       a.case_type AS CaseType,
       a.ptb AS PTB,
       p.sex AS Sex,
       a.age AS Age,
       a.post_date AS PostDate,
       a.claim_date AS ClaimDate,
       a.trans_date AS TransDate,
       p.house_street AS HouseStreet,
       p.barangay AS Barangay,
       p.zip_code AS ZipCode,
       p.municipality AS Municipality,
       p.province AS Province,
       a.member_number AS MemberNumber,
       a.payment_denied AS PaymentDenied,
       a.dcr_time AS DcrTime,
       a.adm_time AS AdmTime,
       a.refunded AS Refunded,
       a.date_refunded AS DateRefunded
FROM admission a JOIN patient p ON p.hosp_number = a.hosp_number
WHERE a.adm_number = @strIdNum;
