#include "layouts/KrojeJson.h"

#include <QJsonArray>

QJsonObject ElementNaJson(const TElementKroju& e)
{
    return {
        {"widoczny", e.widoczny},
        {"x", e.x},
        {"y", e.y},
        {"wysokosc", e.wysokosc},
        {"dlugosc", e.dlugosc},
        {"kolor", qint64(e.kolor)},
        {"pogrubiona", e.pogrubiona},
        {"kursywa", e.kursywa},
        {"podkreslona", e.podkreslona},
        {"przekreslona", e.przekreslona},
        {"czcionka", e.czcionka},
        {"tekst", e.tekst},
        {"nrFormatu", e.nrFormatu},
        {"maxDlugoscTekstu", e.maxDlugoscTekstu},
        {"wyrownanie", e.wyrownanie},
        {"zawijaj", e.zawijaj},
        {"graficznie", e.graficznie},
        {"pytajPrzedWydrukiem", e.pytajPrzedWydrukiem},
        {"skalaKodu", e.skalaKodu},
        {"wysokoscKodu", e.wysokoscKodu},
        {"skala1do1", e.skala1do1},
        {"jednoNaStronie", e.jednoNaStronie},
        {"przyklad", e.przyklad},
    };
}

QJsonObject KrojNaJson(const TKrojCenowki& kroj)
{
    QJsonObject elementy;
    for (TRodzajElementu rodzaj : WszystkieRodzaje())
        elementy.insert(NazwaRodzaju(rodzaj), ElementNaJson(kroj.Element(rodzaj)));
    return {
        {"aktywny", kroj.aktywny},
        {"nazwaKroju", kroj.nazwaKroju},
        {"margLewy", kroj.margLewy},
        {"margGorny", kroj.margGorny},
        {"szerEtykiety", kroj.szerEtykiety},
        {"wysEtykiety", kroj.wysEtykiety},
        {"ilePoziomo", kroj.ilePoziomo},
        {"ilePionowo", kroj.ilePionowo},
        {"oknoDrukarki", kroj.oknoDrukarki},
        {"drukujRamki", kroj.drukujRamki},
        {"elementy", elementy},
    };
}

QJsonObject BazaKrojowNaJson(const TBazaKrojow& baza)
{
    QJsonArray kroje;
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        kroje.append(KrojNaJson(baza.Kroj(n)));
    return {
        {"kroje", kroje},
        {"krojDomyslny", baza.krojDomyslny},
    };
}
