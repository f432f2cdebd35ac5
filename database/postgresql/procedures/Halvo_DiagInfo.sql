-- The diagnoses of an admission. Kind '1': its admission diagnosis (column AdmitDiag), one row
-- at most. Kind '2': its final diagnoses (columns Diagnosis and ICDCode) in their order on the
-- claim. Any other kind returns no row.
CREATE FUNCTION Halvo_DiagInfo(strIdNum text, strKind text)
RETURNS TABLE ("AdmitDiag" text, "Diagnosis" text, "ICDCode" text)
LANGUAGE sql STABLE AS $$
SELECT admit_diag, diagnosis, icd_code
FROM (SELECT d.diagnosis AS admit_diag, d.diagnosis AS diagnosis, '' AS icd_code, 0 AS position
      FROM admission_diagnosis d
      WHERE strKind = '1' AND d.adm_number = strIdNum
      UNION ALL
      SELECT '', f.diagnosis, f.icd_code, f.position
      FROM final_diagnosis f
      WHERE strKind = '2' AND f.adm_number = strIdNum) AS diagnoses
ORDER BY position;
$$;
