-- The users who claimed, posted and transmitted this admission's claim: a row once any of
-- them is recorded, with empty texts for a step not yet done.
CREATE FUNCTION Halvo_UserInfo(strIdNum text)
RETURNS TABLE ("ClaimUserInitials" text, "ClaimUserID" text, "ClaimUserName" text,
               "PostUserInitials" text, "PostUserID" text, "PostUserName" text,
               "TransUserInitials" text, "TransUserID" text, "TransUserName" text)
LANGUAGE sql STABLE AS $$
SELECT coalesce(c.initials, ''),
       coalesce(c.user_id, ''),
       coalesce(c.user_name, ''),
       coalesce(p.initials, ''),
       coalesce(p.user_id, ''),
       coalesce(p.user_name, ''),
       coalesce(t.initials, ''),
       coalesce(t.user_id, ''),
       coalesce(t.user_name, '')
FROM claim_users cu
LEFT JOIN app_user c ON c.user_id = cu.claim_user_id
LEFT JOIN app_user p ON p.user_id = cu.post_user_id
LEFT JOIN app_user t ON t.user_id = cu.trans_user_id
WHERE cu.adm_number = strIdNum;
$$;
