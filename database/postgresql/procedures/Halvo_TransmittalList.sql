-- The transmitted claims of a date range. strType IP: in-patients, OP: out-patients,
-- otherwise both.
CREATE FUNCTION Halvo_TransmittalList(datBegin text, datEnd text, strType text)
RETURNS TABLE ("TransmittalNo" integer, "ReportDate" text, "UserID" text, "AdmNumber" text,
               "HospNumber" text, "PatientName" text, "PatientType" text,
               "TransDate" timestamp)
LANGUAGE sql STABLE AS $$
SELECT t.transmittal_id,
       t.report_date,
       t.user_id,
       c.adm_number,
       l.HospNumber,
       l.PatientName,
       l.PatientType,
       c.trans_date
FROM transmittal_claim c
JOIN transmittal t ON t.transmittal_id = c.transmittal_id
JOIN patient_list l ON l.AdmNumber = c.adm_number
WHERE c.trans_date::date BETWEEN halvo_date(datBegin)::date AND halvo_date(datEnd)::date
  AND (upper(strType) NOT IN ('IP', 'OP') OR l.PatientType = substr(upper(strType), 1, 1))
ORDER BY c.trans_date, t.transmittal_id, c.adm_number COLLATE "C";
$$;
