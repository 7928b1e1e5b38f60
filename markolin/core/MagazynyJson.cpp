#include "core/MagazynyJson.h"

#include "core/Historia.h"
#include "core/RekordBajtow.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "core/Tekst.h"
#include "core/Zaznaczone.h"

#include <QJsonArray>

QJsonObject OpcjeNaJson(const TOpcje& o)
{
    QJsonArray kolumny;
    for (const TKolumnaListy& k : o.Kolumny)
        kolumny.append(QJsonObject{{QStringLiteral("Widoczna"), k.Widoczna},
                                   {QStringLiteral("Pozycja"), k.Pozycja},
                                   {QStringLiteral("MaxZnakow"), k.MaxZnakow},
                                   {QStringLiteral("Tytul"), k.Tytul},
                                   {QStringLiteral("Szerokosc"), k.Szerokosc}});
    return {{QStringLiteral("Kolumny"), kolumny},
            {QStringLiteral("IdZaznaczenia"), o.IdZaznaczenia},
            {QStringLiteral("IdCenyWer"), o.IdCenyWer},
            {QStringLiteral("RezerwaTekst"), o.RezerwaTekst},
            {QStringLiteral("TrybPorownania"), o.TrybPorownania},
            {QStringLiteral("PrefKoduZakl"), o.PrefKoduZakl},
            {QStringLiteral("PodgladEtykiety"), o.PodgladEtykiety},
            {QStringLiteral("WycinajPLU"), o.WycinajPLU},
            {QStringLiteral("WycinajOd"), o.WycinajOd},
            {QStringLiteral("WycinajIlosc"), o.WycinajIlosc},
            {QStringLiteral("BrakJednosNormatywnej"), o.BrakJednosNormatywnej},
            {QStringLiteral("SpisownikIloscRowna1"), o.SpisownikIloscRowna1},
            {QStringLiteral("SpisownikAwaryjny"), o.SpisownikAwaryjny},
            {QStringLiteral("Drukarka"), o.Drukarka},
            {QStringLiteral("SpisownikModel"), o.SpisownikModel},
            {QStringLiteral("SpisownikPort"), o.SpisownikPort},
            {QStringLiteral("SpisownikSzybkosc"), o.SpisownikSzybkosc},
            {QStringLiteral("SpisownikCzasZakoncz"), o.SpisownikCzasZakoncz},
            {QStringLiteral("Cena3WEuro"), o.Cena3WEuro},
            {QStringLiteral("KursEuro"), o.KursEuro},
            {QStringLiteral("DataKursuEuro"), o.DataKursuEuro}};
}

QJsonObject GrupyNaJson(const TBazaGrup& grupy)
{
    QJsonArray wpisy;
    for (int i = 1; i <= grupy.LiczbaGrup; ++i) {
        const TGrupa& g = grupy[i];
        wpisy.append(QJsonObject{{QStringLiteral("NazwaGrupy"), g.NazwaGrupy},
                                 {QStringLiteral("KrojGrupy"), g.KrojGrupy},
                                 {QStringLiteral("LiczbaPLUGrupy"), g.LiczbaPLUGrupy},
                                 {QStringLiteral("KolorGrupy"), g.KolorGrupy}});
    }
    return {{QStringLiteral("LiczbaGrup"), grupy.LiczbaGrup}, {QStringLiteral("Grupy"), wpisy}};
}

QJsonObject RejestrNaJson(const TBazaRejestru& rejestr)
{
    QJsonArray wpisy;
    for (int i = 1; i <= rejestr.LiczbaPozycji; ++i) {
        const TPozycjaRejestru& p = rejestr[i];
        wpisy.append(QJsonObject{{QStringLiteral("Klucz"), Tekst::Z1250(p.Klucz.Widok())},
                                 {QStringLiteral("Cena"), p.Cena},
                                 {QStringLiteral("NumerSprawdzarki"), p.NumerSprawdzarki},
                                 {QStringLiteral("Uzyty"), p.Uzyty}});
    }
    return {{QStringLiteral("LiczbaPozycji"), rejestr.LiczbaPozycji}, {QStringLiteral("Pozycje"), wpisy}};
}

QJsonObject ProduktNaJson(const tPLU& p)
{
    return {{QStringLiteral("Nazwa"), p.Nazwa},
            {QStringLiteral("Cena1"), p.Cena1},
            {QStringLiteral("Cena2"), p.Cena2},
            {QStringLiteral("Cena3"), p.Cena3},
            {QStringLiteral("Cena4"), p.Cena4},
            {QStringLiteral("Kod"), p.Kod},
            {QStringLiteral("KodPaskowy"), p.KodPaskowy},
            {QStringLiteral("Jednostka"), p.Jednostka},
            {QStringLiteral("JednostkaCala"), p.JednostkaCala},
            {QStringLiteral("Grupa"), p.Grupa},
            {QStringLiteral("RezerwaA"), p.RezerwaA},
            {QStringLiteral("Kroj"), p.Kroj},
            {QStringLiteral("StanMag"), p.StanMag},
            {QStringLiteral("Gramatura"), p.Gramatura},
            {QStringLiteral("IloscDoDruku"), p.IloscDoDruku},
            {QStringLiteral("Napis4"), p.Napis4},
            {QStringLiteral("RezerwaB"), p.RezerwaB},
            {QStringLiteral("RezerwaC"), p.RezerwaC},
            {QStringLiteral("NumerDodatkowy"), p.NumerDodatkowy},
            {QStringLiteral("Opis1"), p.Opis1},
            {QStringLiteral("Opis2"), p.Opis2}};
}

QJsonObject HistoriaNaJson(const QByteArray& plik)
{
    using Historia::RozmiarRekordu;
    QJsonArray produkty;
    for (qsizetype o = RozmiarRekordu; o + RozmiarRekordu <= plik.size(); o += RozmiarRekordu)
        produkty.append(ProduktNaJson(Historia::ProduktZRekordu(OdczytRekordu(plik.constData() + o, RozmiarRekordu))));
    const bool zKompresji = plik.size() > Historia::OffsetDanychZKompresji && plik[Historia::OffsetDanychZKompresji] != 0;
    return {{QStringLiteral("DaneZKompresji"), zKompresji}, {QStringLiteral("Produkty"), produkty}};
}

QJsonObject ZaznaczoneNaJson(const QByteArray& plik)
{
    using Zaznaczone::RozmiarRekordu;
    QJsonArray rekordy;
    for (qsizetype o = 0; o + RozmiarRekordu <= plik.size(); o += RozmiarRekordu) {
        const OdczytRekordu r(plik.constData() + o, RozmiarRekordu);
        rekordy.append(QJsonObject{{QStringLiteral("Klucz"), r.Tekst(0, Zaznaczone::DlugoscKlucza)},
                                   {QStringLiteral("IloscDoDruku"), r.Int32(52)}});
    }
    return {{QStringLiteral("Zaznaczone"), rekordy}};
}
