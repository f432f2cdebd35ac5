-- Posts the claim of an admission (halvo_post_claim), without ICD codes.
-- Its 110 arguments exceed what a server function takes one by one, so they arrive as one
-- array, in the order of the call.
CREATE FUNCTION Halvo_SavePostedData(VARIADIC arguments text[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF cardinality(arguments) <> 110 THEN
    RAISE EXCEPTION 'Procedure Halvo_SavePostedData takes 110 arguments; the call gives %',
      cardinality(arguments) USING ERRCODE = 'invalid_parameter_value';
  END IF;
  PERFORM halvo_post_claim(1, 'Halvo_SavePostedData',
                           arguments[1:35] || ARRAY['', '', '', '', ''] || arguments[36:110]);
END;
$$;
