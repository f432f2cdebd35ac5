-- The hospital's identity; Address is the street address in one line.
CREATE FUNCTION Halvo_HospitalInfo()
RETURNS TABLE ("HospitalName" text, "Address" text, "AccrNumber" text, "Beds" integer,
               "Category" text, "Street" text, "Barangay" text, "Municipality" text,
               "Province" text, "ZipCode" text)
LANGUAGE sql STABLE AS $$
SELECT hospital_name,
       trim(street || CASE WHEN barangay <> '' THEN ', ' || barangay ELSE '' END
                   || CASE WHEN municipality <> '' THEN ', ' || municipality ELSE '' END
                   || CASE WHEN province <> '' THEN ', ' || province ELSE '' END),
       accr_number,
       beds,
       category,
       street,
       barangay,
       municipality,
       province,
       zip_code
FROM hospital
ORDER BY hospital_id;
$$;
