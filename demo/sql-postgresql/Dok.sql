SELECT d.id AS ID_DOK,
       d.data AS DATA,
       d.numer AS NR_DOK,
       d.wartosc AS WARTOSC,
       COALESCE(s.nazwa, '') AS DOSTAWCA
FROM dokumenty d
LEFT JOIN dostawcy s ON s.id = d.id_dostawcy
WHERE d.data >= to_date('01/01/1900', 'MM/DD/YYYY')
ORDER BY d.data, d.id
-- Goods-receipt documents from a date on. The program writes the date as month/day/year
-- without leading zeros in place of the bound above (all documents keep the bound as it is).
-- (The text begins with its SELECT: psqlODBC reads a result in portions only then.)
