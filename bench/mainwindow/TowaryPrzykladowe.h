/*
 * Fills a product table with generated shop goods from one seeded std::mt19937. For each product,
 * Wypelnij picks a kind from Rodzaje and builds a name from that kind's names, a brand from Marki
 * and a number from 100 to 999; the group, units and unit weight come from the kind, and the
 * codes, prices, stock and print count come from further draws. Draws are taken in a fixed order
 * for each product, so adding, removing or reordering a los() call changes every later product for
 * the same seed.
 */
#pragma once

// A shop's worth of generated products for the main window's benchmark and screenshots: Polish
// names, groups, units, EAN-13 barcodes with their check digits, prices and stock. The same seed
// gives the same table.

#include "core/Pomocnicze.h"
#include "core/TBazaPLU.h"

#include <QStringList>

#include <random>

namespace TowaryPrzykladowe {

// One product kind: its group, short and normative units, weight of one unit, and the names a
// product of this kind may be given. Wypelnij copies the first four into each product of this
// kind.
struct Rodzaj {
    const char* grupa;
    const char* jednostka;
    const char* jednostkaCala;
    double gramatura; // of one unit, in the normative unit
    QStringList nazwy;
};

// The list is built once, as a function-local static, so every call returns the same list.
// Wypelnij's `los() % size` index therefore always picks from the same ten kinds in the same
// order.
inline const QList<Rodzaj>& Rodzaje()
{
    static const QList<Rodzaj> rodzaje = {
        {"NABIAŁ", "szt", "l", 1.0,
         {"Mleko UHT 3,2%", "Jogurt naturalny", "Kefir", "Śmietana 18%", "Maślanka", "Mleko zsiadłe"}},
        {"SERY", "szt", "kg", 0.15, {"Ser żółty Gouda plastry", "Ser Edamski", "Twaróg półtłusty", "Ser pleśniowy"}},
        {"PIECZYWO", "szt", "kg", 0.5, {"Chleb żytni krojony", "Bułka kajzerka", "Chleb razowy", "Bagietka pszenna"}},
        {"NAPOJE", "szt", "l", 1.5,
         {"Woda mineralna gazowana", "Sok jabłkowy 100%", "Napój pomarańczowy", "Woda źródlana niegazowana"}},
        {"SŁODYCZE", "szt", "kg", 0.1, {"Czekolada gorzka 70%", "Wafelki orzechowe", "Cukierki ślazowe", "Żelki owocowe"}},
        {"WĘDLINY", "kg", "kg", 1.0, {"Szynka wiejska", "Kiełbasa śląska", "Polędwica sopocka", "Kabanosy wieprzowe"}},
        {"CHEMIA", "szt", "l", 0.75, {"Płyn do naczyń cytrynowy", "Proszek do prania", "Mydło w płynie", "Płyn do szyb"}},
        {"OWOCE I WARZYWA", "kg", "kg", 1.0, {"Jabłka Ligol", "Ziemniaki młode", "Pomidory malinowe", "Marchew myta"}},
        {"MROŻONKI", "szt", "kg", 0.45, {"Pierogi ruskie", "Mieszanka warzywna", "Lody śmietankowe", "Truskawki mrożone"}},
        {"ZBOŻOWE", "szt", "kg", 1.0, {"Mąka pszenna typ 450", "Kasza gryczana", "Ryż długoziarnisty", "Płatki owsiane"}},
    };
    return rodzaje;
}

inline const QStringList& Marki()
{
    static const QStringList marki = {"Łaciate", "Mlekpol", "Sobieski", "Żywiec", "Wawel", "Krakus", "Pudliszki",
                                      "Sokołów", "Biedronka", "Złote Pola", "Kasztelan", "Ludwik", "Goplana"};
    return marki;
}

// Left-pads the number to twelve digits and appends the EAN-13 check digit. Even positions weigh 1
// and odd ones weigh 3, and the digit brings the sum up to a multiple of ten. Example:
// 590000000000 gives 5*1 + 9*3 = 32, so the check digit is 8 and the result is 5900000000008.
inline QString KodEan13(quint64 dwanascieCyfr)
{
    const QString cyfry = QString::number(dwanascieCyfr).rightJustified(12, u'0');
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += (cyfry[i].unicode() - u'0') * (i % 2 ? 3 : 1);
    // The outer % 10 turns a sum that is already a multiple of ten into check digit 0 instead of
    // 10.
    return cyfry + QString::number((10 - suma % 10) % 10);
}

inline void Wypelnij(TBazaPLU& tabela, int ile, unsigned ziarno = 2010)
{
    std::mt19937 los(ziarno);
    tabela.Wyczysc();
    // The loop stops early once the table is full, so ile may exceed the capacity. Codes come from
    // the loop index, so they run consecutively from 100000.
    for (int i = 0; i < ile && !tabela.Pelna(); ++i) {
        const Rodzaj& r = Rodzaje()[qsizetype(los() % quint32(Rodzaje().size()))];
        tPLU p;
        p.Nazwa = r.nazwy[qsizetype(los() % quint32(r.nazwy.size()))] + u' '
            + Marki()[qsizetype(los() % quint32(Marki().size()))] + QStringLiteral(" %1").arg(100 + los() % 900);
        p.Grupa = QString::fromUtf8(r.grupa);
        p.Jednostka = QString::fromUtf8(r.jednostka);
        p.JednostkaCala = QString::fromUtf8(r.jednostkaCala);
        p.Gramatura = r.gramatura;
        p.Kod = QString::number(100000 + i);
        // Twelve digits, 5900 followed by eight random ones, then the check digit.
        p.KodPaskowy = KodEan13(590000000000ULL + los() % 100000000ULL);
        // Prices run from 0.99 to 200.98. Cena2 and Cena3 are 10% below and above Cena1, and Cena4
        // is the price per normative unit: 1.00 for a 0.5 kg loaf gives 2.00.
        p.Cena1 = ZaokraglijDoGroszy(0.99 + (los() % 20000) / 100.0);
        p.Cena2 = ZaokraglijDoGroszy(p.Cena1 * 0.9);
        p.Cena3 = ZaokraglijDoGroszy(p.Cena1 * 1.1);
        p.Cena4 = ZaokraglijDoGroszy(p.Cena1 / p.Gramatura);
        p.StanMag = (los() % 50000) / 100.0;
        // About one product in five gets one label to print; the rest get none.
        p.IloscDoDruku = los() % 5 == 0 ? 1 : 0;
        // Layout number 1 to 6.
        p.Kroj = std::int8_t(1 + los() % 6);
        p.Opis1 = QStringLiteral("Przechowywać w suchym i chłodnym miejscu");
        p.Opis2 = QStringLiteral("Kraj pochodzenia: Polska");
        tabela.Dodaj(p);
    }
    // Runs once, after the loop, over the finished table.
    tabela.PoliczCenowki();
}

} // namespace TowaryPrzykladowe
