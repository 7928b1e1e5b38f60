-- Products by barcode.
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
WHERE COALESCE(t.ean, '') LIKE '_WAR_SZUKANA_'
ORDER BY _TYP_SORTOWANIA_
