-- The signatory who signs claims now: the active one entered first.
-- parameters: (none)
SELECT signatory_name AS Signatory, official_capacity AS OfficialCapacity
FROM signatory
WHERE active = 1
ORDER BY signatory_id;
