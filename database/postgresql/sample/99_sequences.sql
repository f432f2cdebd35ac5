-- The sample rows give some identities explicitly; the next row a procedure adds takes the
-- number after the highest one.
SELECT setval(pg_get_serial_sequence(t.name, t.id),
              greatest(coalesce(max_id, 0), 1), max_id IS NOT NULL)
FROM (VALUES ('audit_log', 'audit_id', (SELECT max(audit_id) FROM audit_log)),
             ('signatory', 'signatory_id', (SELECT max(signatory_id) FROM signatory)),
             ('payment', 'payment_id', (SELECT max(payment_id) FROM payment)),
             ('transmittal', 'transmittal_id', (SELECT max(transmittal_id) FROM transmittal)))
     AS t(name, id, max_id);
