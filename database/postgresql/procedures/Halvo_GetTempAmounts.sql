-- The computed benefit of one category (code '1' to '4') in the working rows of an admission
-- and user, as column Total; no row when it has not been computed.
CREATE FUNCTION Halvo_GetTempAmounts(strCode text, strIdNum text, strUserID text)
RETURNS TABLE ("Total" numeric)
LANGUAGE sql STABLE AS $$
SELECT computed_amount
FROM charge_computation
WHERE adm_number = strIdNum AND user_id = strUserID AND CAST(category AS text) = strCode
  AND computed_amount IS NOT NULL;
$$;
