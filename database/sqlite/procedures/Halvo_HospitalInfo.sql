-- The hospital's identity; Address is the street address in one line.
-- parameters: (none)
SELECT hospital_name AS HospitalName,
       trim(street || CASE WHEN barangay <> '' THEN ', ' || barangay ELSE '' END
                   || CASE WHEN municipality <> '' THEN ', ' || municipality ELSE '' END
                   || CASE WHEN province <> '' THEN ', ' || province ELSE '' END) AS Address,
       accr_number AS AccrNumber,
       beds AS Beds,
       category AS Category,
       street AS Street,
       barangay AS Barangay,
       municipality AS Municipality,
       province AS Province,
       zip_code AS ZipCode
FROM hospital
ORDER BY hospital_id;
