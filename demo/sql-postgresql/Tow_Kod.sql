WITH szukane(wartosc) AS (SELECT CAST('_WAR_SZUKANA_' AS TEXT))
SELECT t.nazwa AS NAZWA_TOW,
       t.kod AS KOD,
       COALESCE(t.ean, '') AS PASKOWY,
       t.cena_detal AS CENA_1,
       t.cena_hurt AS CENA_2,
       t.cena_promo AS CENA_3,
       t.stan AS ILOSC,
       COALESCE(g.nazwa, '') AS GRUPA,
       t.jm AS JEDNOSTKA,
       t.gramatura AS GRAMATURA,
       t.jm_calosci AS JEDNOS_CALOSCI,
       0 AS ILOSC_NA_DOK,
       t.opis1 AS OPIS1,
       t.opis2 AS OPIS2
FROM towary t
LEFT JOIN grupy g ON g.id = t.id_grupy
CROSS JOIN szukane s
WHERE t.kod = s.wartosc OR t.ean = s.wartosc
   OR (right(s.wartosc, 1) = '%' AND (t.kod LIKE s.wartosc OR t.ean LIKE s.wartosc))
ORDER BY _TYP_SORTOWANIA_
-- Products by code, and the lookup of one code: the value is compared with the product code
-- and with the barcode (a scanned barcode finds its product). A list's search value ends with
-- "%" and is a LIKE pattern; one code is sent as it is and compared by equality, so that the code
-- "T00000_" finds that product only. The placeholder is filled once only, so the value is taken
-- into a one-row table and used from there.
-- (The text begins with its SELECT: psqlODBC reads a result in portions only then.)
