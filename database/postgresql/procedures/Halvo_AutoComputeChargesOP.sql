-- Computes the insurer's benefit of an out-patient admission into its prepared working rows
-- (halvo_compute_benefit, by the schedule's rows of patient type 'O').
CREATE FUNCTION Halvo_AutoComputeChargesOP(IdNum text, strUserID text) RETURNS void
LANGUAGE sql AS $$
SELECT halvo_compute_benefit('O', 'Halvo_AutoComputeChargesOP', IdNum, strUserID);
$$;
