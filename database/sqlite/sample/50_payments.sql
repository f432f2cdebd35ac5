-- Payments of the sample admissions: two official receipts for A7.
INSERT INTO payment (adm_number, or_number, amount, date_paid, recorded_by, recorded_at) VALUES
  ('A7', '0031', 5000, '2011-03-03', 'CASHIER1', '2011-03-03 10:12:00'),
  ('A7', '0037', 2500.75, '2011-03-06', 'CASHIER1', '2011-03-06 11:40:00');
