-- Closes every open transmittal work list; the transmittals themselves stay.
CREATE FUNCTION Halvo_DropTransmittal() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM transmittal_work;
END;
$$;
