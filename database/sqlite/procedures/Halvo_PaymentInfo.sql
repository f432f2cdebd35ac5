-- The payments of an admission, in the order they were paid.
-- parameters: @strIdNum
SELECT amount AS Amount, date_paid AS DatePaid, or_number AS ORNumber
FROM payment
WHERE adm_number = @strIdNum
ORDER BY date_paid, payment_id;
