-- The patient row of one admission. DcrDate is the discharge date as short date text, empty
-- while the patient is still admitted.
CREATE FUNCTION Halvo_PatientInfo(strIdNum text)
RETURNS TABLE ("HospNumber" text, "AdmNumber" text, "LastName" text, "FirstName" text,
               "MiddleName" text, "PatientName" text, "AdmDate" timestamp, "DcrDate" text,
               "Relationship" text, "Condition" text, "CaseType" text, "PTB" boolean,
               "Sex" text, "Age" text, "PostDate" timestamp, "ClaimDate" timestamp,
               "TransDate" timestamp, "HouseStreet" text, "Barangay" text, "ZipCode" text,
               "Municipality" text, "Province" text, "MemberNumber" text,
               "PaymentDenied" boolean, "DcrTime" text, "AdmTime" text, "Refunded" boolean,
               "DateRefunded" timestamp)
LANGUAGE sql STABLE AS $$
SELECT p.hosp_number,
       a.adm_number,
       p.last_name,
       p.first_name,
       p.middle_name,
       p.last_name || ', ' || p.first_name || CASE WHEN p.middle_name <> '' THEN ' ' || p.middle_name ELSE '' END,
       a.adm_date,
       coalesce(halvo_shortdate(a.dcr_date), ''),
       a.relationship,
       a.condition,
       a.case_type,
       a.ptb <> 0,
       p.sex,
       a.age,
       a.post_date,
       a.claim_date,
       a.trans_date,
       p.house_street,
       p.barangay,
       p.zip_code,
       p.municipality,
       p.province,
       a.member_number,
       a.payment_denied <> 0,
       a.dcr_time,
       a.adm_time,
       a.refunded <> 0,
       a.date_refunded
FROM admission a JOIN patient p ON p.hosp_number = a.hosp_number
WHERE a.adm_number = strIdNum;
$$;
