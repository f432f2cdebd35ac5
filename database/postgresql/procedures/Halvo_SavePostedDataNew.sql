-- Posts the claim of an admission with the ICD codes of its final diagnoses (halvo_post_claim).
-- Its 115 arguments exceed what a server function takes one by one, so they arrive as one
-- array, in the order of the call.
CREATE FUNCTION Halvo_SavePostedDataNew(VARIADIC arguments text[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF cardinality(arguments) <> 115 THEN
    RAISE EXCEPTION 'Procedure Halvo_SavePostedDataNew takes 115 arguments; the call gives %',
      cardinality(arguments) USING ERRCODE = 'invalid_parameter_value';
  END IF;
  PERFORM halvo_post_claim(2, 'Halvo_SavePostedDataNew', arguments);
END;
$$;
