-- Goods-receipt documents from a date on. The program writes the date as month/day/year
-- without leading zeros in place of the bound below (all documents keep the bound as it is);
-- the dates in the table are year-month-day, so the bound is taken apart here.
WITH granica(tekst) AS (SELECT '01/01/1900'),
miesiac(m, reszta) AS (
    SELECT CAST(substr(tekst, 1, instr(tekst, '/') - 1) AS INTEGER), substr(tekst, instr(tekst, '/') + 1)
    FROM granica),
od(dzien) AS (
    SELECT printf('%04d-%02d-%02d', CAST(substr(reszta, instr(reszta, '/') + 1) AS INTEGER), m,
                  CAST(substr(reszta, 1, instr(reszta, '/') - 1) AS INTEGER))
    FROM miesiac)
SELECT d.id AS ID_DOK,
       d.data AS DATA,
       d.numer AS NR_DOK,
       d.wartosc AS WARTOSC,
       COALESCE(s.nazwa, '') AS DOSTAWCA
FROM dokumenty d
LEFT JOIN dostawcy s ON s.id = d.id_dostawcy
CROSS JOIN od
WHERE d.data >= od.dzien
ORDER BY d.data, d.id
