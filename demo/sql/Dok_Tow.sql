-- The products of the ticked documents with the quantity on each document; the keys are
-- integers joined by commas.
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
       p.ilosc AS ILOSC_NA_DOK,
       t.opis1 AS OPIS1,
       t.opis2 AS OPIS2
FROM pozycje_dokumentu p
JOIN towary t ON t.id = p.id_towaru
LEFT JOIN grupy g ON g.id = t.id_grupy
WHERE p.id_dokumentu IN (_ID_DOKUMENTOW_)
ORDER BY p.id_dokumentu, t.nazwa
