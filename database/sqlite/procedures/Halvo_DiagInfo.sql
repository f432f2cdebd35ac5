-- The diagnoses of an admission. Kind '1': its admission diagnosis (column AdmitDiag), one row
-- at most. Kind '2': its final diagnoses (columns Diagnosis and ICDCode) in their order on the
-- claim. Any other kind returns no row.
-- parameters: @strIdNum,@strKind
SELECT AdmitDiag, Diagnosis, ICDCode
FROM (SELECT d.diagnosis AS AdmitDiag, d.diagnosis AS Diagnosis, '' AS ICDCode, 0 AS position
      FROM admission_diagnosis d
      WHERE @strKind = '1' AND d.adm_number = @strIdNum
      UNION ALL
      SELECT '', f.diagnosis, f.icd_code, f.position
      FROM final_diagnosis f
      WHERE @strKind = '2' AND f.adm_number = @strIdNum)
ORDER BY position;
