-- The users who claimed, posted and transmitted this admission's claim: a row once any of
-- them is recorded, with empty texts for a step not yet done.
-- parameters: @strIdNum
SELECT coalesce(c.initials, '') AS ClaimUserInitials,
       coalesce(c.user_id, '') AS ClaimUserID,
       coalesce(c.user_name, '') AS ClaimUserName,
       coalesce(p.initials, '') AS PostUserInitials,
       coalesce(p.user_id, '') AS PostUserID,
       coalesce(p.user_name, '') AS PostUserName,
       coalesce(t.initials, '') AS TransUserInitials,
       coalesce(t.user_id, '') AS TransUserID,
       coalesce(t.user_name, '') AS TransUserName
FROM claim_users cu
LEFT JOIN app_user c ON c.user_id = cu.claim_user_id
LEFT JOIN app_user p ON p.user_id = cu.post_user_id
LEFT JOIN app_user t ON t.user_id = cu.trans_user_id
WHERE cu.adm_number = @strIdNum;
