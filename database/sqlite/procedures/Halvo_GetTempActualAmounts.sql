-- The actual charge of one category (code '1' to '4') in the working rows of an admission and
-- user, as column Total; no row when the computation is not prepared.
-- parameters: @strCode,@strIdNum,@strUserID
SELECT actual_amount AS Total
FROM charge_computation
WHERE adm_number = @strIdNum AND user_id = @strUserID AND CAST(category AS TEXT) = @strCode;
