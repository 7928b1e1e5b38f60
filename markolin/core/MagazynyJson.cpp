/*
 * Turns the group table, the register and the bytes of history and selection files into JSON
 * objects under their field names. Tables are walked from index 1 up to their counts. Files are
 * cut into fixed-size records, and a trailing piece shorter than a record is left out.
 */
#include "core/MagazynyJson.h"

#include "core/Historia.h"
#include "core/RekordBajtow.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/Tekst.h"
#include "core/Zaznaczone.h"

#include <QJsonArray>

QJsonObject GrupyNaJson(const TBazaGrup& grupy)
{
    QJsonArray wpisy;
    // Groups are indexed from 1, so entries 1..LiczbaGrup are the ones in use and the rest of the
    // table is not written.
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
        // Keys are held as Windows-1250 bytes and become text only here.
        wpisy.append(QJsonObject{{QStringLiteral("Klucz"), Tekst::Z1250(p.Klucz.Widok())},
                                 {QStringLiteral("Cena"), p.Cena},
                                 {QStringLiteral("NumerSprawdzarki"), p.NumerSprawdzarki},
                                 {QStringLiteral("Uzyty"), p.Uzyty}});
    }
    return {{QStringLiteral("LiczbaPozycji"), rejestr.LiczbaPozycji}, {QStringLiteral("Pozycje"), wpisy}};
}

QJsonObject HistoriaNaJson(const QByteArray& plik)
{
    using namespace Historia;
    QJsonArray produkty;
    // The first record is the header, so products start at offset 416: a 1000-byte file gives one
    // product (bytes 416..831), and its last 168 bytes are dropped.
    for (qsizetype o = RozmiarRekordu; o + RozmiarRekordu <= plik.size(); o += RozmiarRekordu)
        produkty.append(ProduktNaJson(ProduktZRekordu(OdczytRekordu(plik.constData() + o, RozmiarRekordu))));
    // A file too short to hold the flag byte at 158 gives false rather than a read past its end.
    const bool zKompresji = plik.size() > Historia::OffsetDanychZKompresji && plik[Historia::OffsetDanychZKompresji] != 0;
    return {{QStringLiteral("DaneZKompresji"), zKompresji}, {QStringLiteral("Produkty"), produkty}};
}

QJsonObject ZaznaczoneNaJson(const QByteArray& plik)
{
    using Zaznaczone::RozmiarRekordu;
    QJsonArray rekordy;
    for (qsizetype o = 0; o + RozmiarRekordu <= plik.size(); o += RozmiarRekordu) {
        const OdczytRekordu r(plik.constData() + o, RozmiarRekordu);
        // Each record holds its key at its start and its label count at byte 52.
        rekordy.append(QJsonObject{{QStringLiteral("Klucz"), r.Tekst(0, Zaznaczone::DlugoscKlucza)},
                                   {QStringLiteral("IloscDoDruku"), r.Int32(52)}});
    }
    return {{QStringLiteral("Zaznaczone"), rekordy}};
}
