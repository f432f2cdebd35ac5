-- Computes the insurer's benefit of an admission into its prepared working rows, for both
-- computation procedures: by the benefit schedule's rows for the patient type ('I' or 'O'),
-- the hospital's category and the admission's case type, per category the lesser of the
-- actual charge and its limits (a ceiling per confinement; for room and board the daily rate
-- times the days of confinement, at least 1; for the operating room the rate per relative
-- value unit times the RUV of the saved actual computation, or 0). A category without a
-- schedule row gets no benefit. Amounts are exact to four decimals; docs/benefit-schedule.md
-- gives the rules.
CREATE FUNCTION halvo_compute_benefit(patient_type text, procedure_name text, IdNum text,
                                      strUserID text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO charge_refusal (reason) SELECT 'not prepared'
  WHERE NOT EXISTS (SELECT 1 FROM charge_computation WHERE adm_number = IdNum AND user_id = strUserID);
  WITH stay AS (
    SELECT a.case_type,
           greatest(1, coalesce(a.dcr_date, halvo_now())::date - a.adm_date::date) AS days,
           coalesce((SELECT c.ruv FROM actual_computation c WHERE c.adm_number = a.adm_number), 0)
             AS ruv,
           (SELECT h.category FROM hospital h) AS hospital_category
    FROM admission a
    WHERE a.adm_number = IdNum
  ),
  schedule_limit AS (
    SELECT s.charge_category AS category,
           least(s.ceiling, s.daily_rate * stay.days,
                 round(s.rvu_rate * stay.ruv::numeric, 4)) AS most
    FROM benefit_schedule s
    JOIN stay ON s.hospital_category = stay.hospital_category AND s.case_type = stay.case_type
    WHERE s.patient_type = halvo_compute_benefit.patient_type
  )
  UPDATE charge_computation
  SET computed_amount =
        coalesce((SELECT least(charge_computation.actual_amount, l.most)
                  FROM schedule_limit l
                  WHERE l.category = charge_computation.category), 0),
      computed_at = halvo_now()
  WHERE adm_number = IdNum AND user_id = strUserID;
  INSERT INTO audit_log (at, user_id, action, adm_number, detail)
  VALUES (halvo_now(), strUserID, procedure_name, IdNum,
          'computed the ' || CASE halvo_compute_benefit.patient_type WHEN 'I' THEN 'in' ELSE 'out' END || '-patient benefit');
END;
$$;
