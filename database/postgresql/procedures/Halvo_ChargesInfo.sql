-- The charge record of an admission: kind '1' its saved actual computation, kind '2' the
-- claim's own amounts; no row when there is none. Both kinds give one shape of typed columns:
-- the Outside amounts are 0 in kind '1', RUV and RVS are 0 and '' in kind '2'.
CREATE FUNCTION Halvo_ChargesInfo(strIdNum text, strKind text)
RETURNS TABLE ("ActualDrug" numeric, "ActualOR" numeric, "ActualOthers" numeric,
               "ActualOutside" numeric, "ActualRoomBoard" numeric,
               "HalDrug" numeric, "HalOR" numeric, "HalOthers" numeric, "HalOutside" numeric,
               "HalRoomBoard" numeric,
               "PatDrug" numeric, "PatOR" numeric, "PatOthers" numeric, "PatOutside" numeric,
               "PatRoomBoard" numeric,
               "RUV" double precision, "RVS" text)
LANGUAGE sql STABLE AS $$
SELECT actual_drug, actual_or, actual_others, 0::numeric, actual_room_board,
       hal_drug, hal_or, hal_others, 0::numeric, hal_room_board,
       pat_drug, pat_or, pat_others, 0::numeric, pat_room_board,
       ruv, rvs
FROM actual_computation
WHERE adm_number = strIdNum AND strKind = '1'
UNION ALL
SELECT actual_drug, actual_or, actual_others, actual_outside, actual_room_board,
       hal_drug, hal_or, hal_others, hal_outside, hal_room_board,
       pat_drug, pat_or, pat_others, pat_outside, pat_room_board,
       0::double precision, ''
FROM claim_charges
WHERE adm_number = strIdNum AND strKind = '2';
$$;
