-- The doctors who attended an admission in one group: 'P' physicians, 'S' surgeons,
-- 'A' anesthesiologists, in their order within the group.
CREATE FUNCTION Halvo_DoctorInfo(strId text, strGroup text)
RETURNS TABLE ("DoctorName" text, "DocCode" text, "ServicePerformed" text,
               "DatePerformed" timestamp, "ActualPF" numeric, "HalvoranPF" numeric,
               "PatientPF" numeric, "TinNumber" text, "HalvoNumber" text)
LANGUAGE sql STABLE AS $$
SELECT d.doctor_name,
       a.doc_code,
       a.service_performed,
       a.date_performed,
       a.actual_pf,
       a.halvoran_pf,
       a.patient_pf,
       d.tin_number,
       d.halvo_number
FROM attending_doctor a JOIN doctor d ON d.doc_code = a.doc_code
WHERE a.adm_number = strId AND a.doc_group = strGroup
ORDER BY a.position;
$$;
