-- Computes the insurer's benefit of an in-patient admission into its prepared working rows
-- (halvo_compute_benefit, by the schedule's rows of patient type 'I').
CREATE FUNCTION Halvo_AutoComputeCharges(IdNum text, strUserID text) RETURNS void
LANGUAGE sql AS $$
SELECT halvo_compute_benefit('I', 'Halvo_AutoComputeCharges', IdNum, strUserID);
$$;
