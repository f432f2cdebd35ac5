-- The payments received for an admission, each under the number of its official receipt
-- (OR number). A receipt is recorded once per admission, so a payment is never counted twice.
CREATE TABLE payment (
  payment_id  INTEGER PRIMARY KEY,
  adm_number  TEXT NOT NULL REFERENCES admission(adm_number),
  or_number   TEXT NOT NULL CONSTRAINT "the official receipt number is empty"
                CHECK (or_number <> ''),
  amount      MONEY NOT NULL CONSTRAINT "the amount is not a currency amount"
                CHECK (typeof(amount) IN ('integer', 'real')
                       AND amount BETWEEN -922337203685477 AND 922337203685477),
  date_paid   DATETIME NOT NULL,
  recorded_by TEXT NOT NULL,
  recorded_at DATETIME NOT NULL,
  changed_by  TEXT,
  changed_at  DATETIME,
  UNIQUE (adm_number, or_number)
);

-- The procedures refuse these cases first with messages that name the receipt; the triggers
-- keep the table sound whatever writes to it.
CREATE TRIGGER payment_for_an_admission BEFORE INSERT ON payment
WHEN NOT EXISTS (SELECT 1 FROM admission WHERE adm_number = NEW.adm_number)
BEGIN
  SELECT RAISE(ABORT, 'No such admission (a payment is recorded only for an admission in the claims database)');
END;

CREATE TRIGGER payment_receipt_once BEFORE INSERT ON payment
WHEN EXISTS (SELECT 1 FROM payment
             WHERE adm_number = NEW.adm_number AND or_number = NEW.or_number)
BEGIN
  SELECT RAISE(ABORT, 'Official receipt number already recorded for this admission (a payment is never counted twice)');
END;

CREATE TRIGGER payment_receipt_once_on_edit BEFORE UPDATE OF adm_number, or_number ON payment
WHEN EXISTS (SELECT 1 FROM payment
             WHERE adm_number = NEW.adm_number AND or_number = NEW.or_number
               AND payment_id <> OLD.payment_id)
BEGIN
  SELECT RAISE(ABORT, 'Official receipt number already recorded for this admission (a payment is never counted twice)');
END;
