-- Closes every open transmittal work list; the transmittals themselves stay.
-- parameters: (none)
DELETE FROM transmittal_work;
