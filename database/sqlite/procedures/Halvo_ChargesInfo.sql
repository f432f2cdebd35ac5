-- The charge record of an admission: kind '1' its saved actual computation, kind '2' the
-- claim's own amounts; no row when there is none. Both kinds give one shape of typed columns:
-- the Outside amounts are 0 in kind '1', RUV and RVS are 0 and '' in kind '2'.
-- parameters: @strIdNum,@strKind
CREATE TEMP TABLE IF NOT EXISTS charges_info_result (
  ActualDrug MONEY, ActualOR MONEY, ActualOthers MONEY, ActualOutside MONEY, ActualRoomBoard MONEY,
  HalDrug MONEY, HalOR MONEY, HalOthers MONEY, HalOutside MONEY, HalRoomBoard MONEY,
  PatDrug MONEY, PatOR MONEY, PatOthers MONEY, PatOutside MONEY, PatRoomBoard MONEY,
  RUV REAL, RVS TEXT
);
DELETE FROM temp.charges_info_result;
INSERT INTO temp.charges_info_result
SELECT actual_drug, actual_or, actual_others, 0, actual_room_board,
       hal_drug, hal_or, hal_others, 0, hal_room_board,
       pat_drug, pat_or, pat_others, 0, pat_room_board,
       ruv, rvs
FROM actual_computation
WHERE adm_number = @strIdNum AND @strKind = '1';
INSERT INTO temp.charges_info_result
SELECT actual_drug, actual_or, actual_others, actual_outside, actual_room_board,
       hal_drug, hal_or, hal_others, hal_outside, hal_room_board,
       pat_drug, pat_or, pat_others, pat_outside, pat_room_board,
       0, ''
FROM claim_charges
WHERE adm_number = @strIdNum AND @strKind = '2';
SELECT ActualDrug, ActualOR, ActualOthers, ActualOutside, ActualRoomBoard,
       HalDrug, HalOR, HalOthers, HalOutside, HalRoomBoard,
       PatDrug, PatOR, PatOthers, PatOutside, PatRoomBoard,
       RUV, RVS
FROM temp.charges_info_result;
