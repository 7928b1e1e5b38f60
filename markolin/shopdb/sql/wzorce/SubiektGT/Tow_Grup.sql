-- Subiekt GT: products by group name.
SELECT LEFT(t.tw_Nazwa, 120) AS NAZWA_TOW,
       t.tw_Symbol AS KOD,
       t.tw_PodstKodKresk AS PASKOWY,
       ISNULL(c.tc_CenaBrutto1, 0) AS CENA_1,
       ISNULL(c.tc_CenaBrutto2, 0) AS CENA_2,
       ISNULL(c.tc_CenaBrutto3, 0) AS CENA_3,
       ISNULL(s.stan, 0) AS ILOSC,
       ISNULL(g.grt_Nazwa, '') AS GRUPA,
       t.tw_JednMiary AS JEDNOSTKA,
       CASE WHEN LOWER(LTRIM(RTRIM(t.tw_JednMiary))) IN ('kg', 'l', 'l.', 'litr') THEN 1
            WHEN LOWER(LTRIM(RTRIM(t.tw_JednMiary))) IN ('g', 'ml') THEN 0.001
            ELSE ISNULL(t.tw_Masa, 0) END AS GRAMATURA,
       CASE WHEN LOWER(LTRIM(RTRIM(t.tw_JednMiary))) IN ('l', 'l.', 'litr', 'ml') THEN 'l' ELSE 'kg' END
           AS JEDNOS_CALOSCI,
       CAST(0 AS float) AS ILOSC_NA_DOK,
       LEFT(t.tw_Opis, 120) AS OPIS1,
       LEFT(t.tw_Uwagi, 120) AS OPIS2
FROM tw__Towar t
LEFT JOIN tw_Cena c ON c.tc_IdTowar = t.tw_Id
LEFT JOIN sl_GrupaTw g ON g.grt_Id = t.tw_IdGrupa
LEFT JOIN (SELECT st_TowId, SUM(st_Stan) AS stan FROM tw_Stan GROUP BY st_TowId) s ON s.st_TowId = t.tw_Id
WHERE t.tw_Usuniety = 0 AND ISNULL(g.grt_Nazwa, '') LIKE '_WAR_SZUKANA_'
ORDER BY _TYP_SORTOWANIA_
