-- The payments of an admission, in the order they were paid.
CREATE FUNCTION Halvo_PaymentInfo(strIdNum text)
RETURNS TABLE ("Amount" numeric, "DatePaid" timestamp, "ORNumber" text)
LANGUAGE sql STABLE AS $$
SELECT amount, date_paid, or_number
FROM payment
WHERE adm_number = strIdNum
ORDER BY date_paid, payment_id;
$$;
