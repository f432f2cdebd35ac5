-- Opens the transmittal of a user and report date (made on first use) as the one the user's
-- next claims go into.
CREATE FUNCTION Halvo_CreateTableTransmittal(strUserID text, strReportDate text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO halvo_check (message)
  SELECT halvo_fail('User ' || strUserID || ' is not a user of this claims database')
  WHERE NOT EXISTS (SELECT 1 FROM app_user WHERE user_id = strUserID);
  INSERT INTO transmittal (user_id, report_date, created_at)
  SELECT strUserID, strReportDate, halvo_now()
  WHERE NOT EXISTS (SELECT 1 FROM transmittal WHERE user_id = strUserID AND report_date = strReportDate);
  INSERT INTO transmittal_work (user_id, transmittal_id)
  SELECT strUserID, transmittal_id FROM transmittal
  WHERE user_id = strUserID AND report_date = strReportDate
  ON CONFLICT (user_id) DO UPDATE SET transmittal_id = excluded.transmittal_id;
  INSERT INTO audit_log (at, user_id, action, detail)
  VALUES (halvo_now(), strUserID, 'Halvo_CreateTableTransmittal', 'report date ' || strReportDate);
END;
$$;
