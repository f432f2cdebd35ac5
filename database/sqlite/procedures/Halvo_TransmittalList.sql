-- The transmitted claims of a date range. strType IP: in-patients, OP: out-patients,
-- otherwise both.
-- parameters: @datBegin,@datEnd,@strType
SELECT t.transmittal_id AS TransmittalNo,
       t.report_date AS ReportDate,
       t.user_id AS UserID,
       c.adm_number AS AdmNumber,
       l.HospNumber AS HospNumber,
       l.PatientName AS PatientName,
       l.PatientType AS PatientType,
       c.trans_date AS TransDate
FROM transmittal_claim c
JOIN transmittal t ON t.transmittal_id = c.transmittal_id
JOIN patient_list l ON l.AdmNumber = c.adm_number
WHERE date(c.trans_date) BETWEEN date(halvo_date(@datBegin)) AND date(halvo_date(@datEnd))
  AND (upper(@strType) NOT IN ('IP', 'OP') OR l.PatientType = substr(upper(@strType), 1, 1))
ORDER BY c.trans_date, t.transmittal_id, c.adm_number;
