-- The helpers of the procedures' bodies, as the embedded engine registers them: halvo_date
-- reads the date texts the library sends, halvo_shortdate writes one, halvo_now is the local
-- time, halvo_fail refuses a call with its message, halvo_money reads an amount of currency.
-- Flags are 0 or 1, as on the embedded engine; the procedures return them as boolean.
CREATE DOMAIN halvo_bit AS smallint CHECK (VALUE IN (0, 1));

-- A short date text ('3/9/2011', '3/9/2011 1:30:00 PM', '3/9/2011 13:30') or ISO text
-- ('2011-03-09', '2011-03-09 13:30:00', '2011-03-09T13:30:00.5') as a timestamp; NULL for NULL
-- or ''. Anything else, or a date that does not exist, is refused.
CREATE FUNCTION halvo_date(value text) RETURNS timestamp
LANGUAGE plpgsql STABLE AS $$
DECLARE
  body text := btrim(value, E' \t');
  part text[];
  y int; m int; d int;
  h int := 0; mi int := 0; s numeric := 0;
BEGIN
  IF value IS NULL OR value = '' THEN
    RETURN NULL;
  END IF;
  part := regexp_match(body, '^(\d{1,2})/(\d{1,2})/(\d{4})(?:[ \t]+(\d{1,2}):(\d{2})(?::(\d{2}))?[ \t]*(AM|PM)?)?$', 'i');
  IF part IS NOT NULL THEN
    m := part[1]::int; d := part[2]::int; y := part[3]::int;
    IF part[4] IS NOT NULL THEN
      h := part[4]::int; mi := part[5]::int; s := coalesce(part[6], '0')::numeric;
      IF part[7] IS NOT NULL THEN
        IF h < 1 OR h > 12 THEN
          RAISE EXCEPTION 'halvo_date: ''%'' is not a date', value;
        END IF;
        h := h % 12 + CASE WHEN upper(part[7]) = 'PM' THEN 12 ELSE 0 END;
      END IF;
    END IF;
  ELSE
    part := regexp_match(body, '^(\d{4})-(\d{2})-(\d{2})(?:(?:T|[ \t]+)(\d{2}):(\d{2})(?::(\d{2}(?:\.\d+)?))?)?$');
    IF part IS NULL THEN
      RAISE EXCEPTION 'halvo_date: ''%'' is not a date', value;
    END IF;
    y := part[1]::int; m := part[2]::int; d := part[3]::int;
    IF part[4] IS NOT NULL THEN
      h := part[4]::int; mi := part[5]::int; s := coalesce(part[6], '0')::numeric;
    END IF;
  END IF;
  IF y < 100 OR y > 9999 OR m < 1 OR m > 12 OR d < 1 OR h > 23 OR mi > 59 OR s >= 60
     OR d > extract(day FROM make_date(y, m, 1) + interval '1 month' - interval '1 day') THEN
    RAISE EXCEPTION 'halvo_date: ''%'' is not a date', value;
  END IF;
  RETURN make_timestamp(y, m, d, h, mi, s::double precision);
END;
$$;

-- A date's short text: m/d/yyyy, then h:mm:ss AM or PM when the time (to the nearest second)
-- is not midnight; NULL for NULL.
CREATE FUNCTION halvo_shortdate(value timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT to_char(t, 'FMMM/FMDD/YYYY')
         || CASE WHEN t::time = time '00:00' THEN '' ELSE ' ' || to_char(t, 'FMHH12:MI:SS AM') END
  FROM (SELECT value::timestamp(0) AS t) AS rounded
$$;

-- The local time, to the second.
CREATE FUNCTION halvo_now() RETURNS timestamp
LANGUAGE sql STABLE AS $$ SELECT localtimestamp(0) $$;

-- Refuses the call with the given message: the statement, and with it the call, fails.
CREATE FUNCTION halvo_fail(message text) RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  RAISE EXCEPTION '%', coalesce(message, 'refused');
END;
$$;

-- The decimal text of an amount ('1262.75', '-5', '1E+21') as an exact number with four
-- decimals; NULL for NULL. Text that is not a number, and an amount outside the range of
-- currency, are refused.
CREATE FUNCTION halvo_money(amount text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  value numeric;
BEGIN
  IF amount IS NULL THEN
    RETURN NULL;
  END IF;
  IF amount ~ '^[ \t]*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]{1,4})?[ \t]*$' THEN
    value := round(btrim(amount, E' \t')::numeric, 4);
    IF abs(value) <= 922337203685477.5807 THEN
      RETURN value;
    END IF;
  END IF;
  RAISE EXCEPTION 'the amount ''%'' is not a currency amount', amount;
END;
$$;
