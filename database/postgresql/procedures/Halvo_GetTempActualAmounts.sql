-- The actual charge of one category (code '1' to '4') in the working rows of an admission and
-- user, as column Total; no row when the computation is not prepared.
CREATE FUNCTION Halvo_GetTempActualAmounts(strCode text, strIdNum text, strUserID text)
RETURNS TABLE ("Total" numeric)
LANGUAGE sql STABLE AS $$
SELECT actual_amount
FROM charge_computation
WHERE adm_number = strIdNum AND user_id = strUserID AND CAST(category AS text) = strCode;
$$;
