-- The doctors who attended an admission in one group: 'P' physicians, 'S' surgeons,
-- 'A' anesthesiologists, in their order within the group.
-- parameters: @strId,@strGroup
SELECT d.doctor_name AS DoctorName,
       a.doc_code AS DocCode,
       a.service_performed AS ServicePerformed,
       a.date_performed AS DatePerformed,
       a.actual_pf AS ActualPF,
       a.halvoran_pf AS HalvoranPF,
       a.patient_pf AS PatientPF,
       d.tin_number AS TinNumber,
       d.halvo_number AS HalvoNumber
FROM attending_doctor a JOIN doctor d ON d.doc_code = a.doc_code
WHERE a.adm_number = @strId AND a.doc_group = @strGroup
ORDER BY a.position;
