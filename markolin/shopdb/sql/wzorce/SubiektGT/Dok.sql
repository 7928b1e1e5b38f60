-- Subiekt GT: goods receipts (PZ, dok_Typ 10) from a date on; the supplier's name is the main
-- address (adr_TypAdresu 1) of the document's contractor. The program writes the date bound as
-- month/day/year, which style 101 reads.
SELECT d.dok_Id AS ID_DOK,
       d.dok_DataWyst AS DATA,
       d.dok_NrPelny AS NR_DOK,
       d.dok_WartBrutto AS WARTOSC,
       ISNULL(a.adr_Nazwa, '') AS DOSTAWCA
FROM dok__Dokument d
LEFT JOIN adr__Ewid a ON a.adr_IdObiektu = ISNULL(d.dok_PlatnikId, d.dok_OdbiorcaId) AND a.adr_TypAdresu = 1
WHERE d.dok_Typ = 10
  AND d.dok_DataWyst >= CONVERT(datetime, '01/01/1900', 101)
ORDER BY d.dok_DataWyst, d.dok_Id
