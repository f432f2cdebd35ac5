-- The signatory who signs claims now: the active one entered first.
CREATE FUNCTION Halvo_ActiveSignatory()
RETURNS TABLE ("Signatory" text, "OfficialCapacity" text)
LANGUAGE sql STABLE AS $$
SELECT signatory_name, official_capacity
FROM signatory
WHERE active = 1
ORDER BY signatory_id;
$$;
