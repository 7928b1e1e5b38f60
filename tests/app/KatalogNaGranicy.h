/*
 * Builds a program directory with every store filled to its capacity, for tests that need the
 * largest inputs. Utworz saves a logo image first, then the demo shop. It then reads back the
 * layouts and the register the demo wrote, and fills the layouts, groups and register. After
 * saving those three stores it writes the history files from one table of labels. A failing step
 * returns a short text naming what failed. PokazWszystkieElementy is called by Utworz on each
 * layout before the layouts are saved.
 */
#pragma once

#include "GeneratorSklepu.h"
#include "KomunikatySkryptowe.h"
#include "SklepDemo.h"

#include "core/Historia.h"
#include "core/Srodowisko.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "layouts/PlikiKrojow.h"
#include "layouts/TBazaKrojow.h"
#include "printing/cele/CeleWydruku.h"

#include <QImage>

#include <memory>

// A program directory at every limit at once, written with the program's own writers: the demo
// shop with 30000 products, 65000 register entries, 1000 groups, 30 active layouts with all 20
// elements shown, and 51 history files, the newest (Store1.plu) of 1600 labels.
namespace KatalogNaGranicy {

// Number of labels in the table that Utworz writes as each history file, and the bound of the loop
// that builds it.
inline constexpr int Etykiet = 1600;

// Every element shown; the ones a built-in layout hides get a place and a text of their own.
inline void PokazWszystkieElementy(TKrojCenowki& kroj, int numer)
{
    // Hidden elements get a fixed box whose y steps by 10 with the index modulo 10. So index 12
    // (text "element 13") gets y = 20 + 10 * 2 = 40, the same as index 2. Visible elements keep
    // their place; every element loses the question before printing.
    for (int i = 0; i < LiczbaElementow; ++i) {
        TElementKroju& e = kroj.elementy[size_t(i)];
        if (!e.widoczny) {
            e.x = 20;
            e.y = 20 + 10 * (i % 10);
            e.wysokosc = 25;
            e.dlugosc = 300;
            e.czcionka = QStringLiteral("Arial");
            e.tekst = QStringLiteral("Krój %1, element %2").arg(numer).arg(i + 1);
            e.wyrownanie = 1;
        }
        e.widoczny = true;
        e.pytajPrzedWydrukiem = false;
    }
}

// Returns an empty string only when every write succeeded and no message was shown. Otherwise it
// returns the logo path, the demo's own error, a store's file name, a step's name, or the shown
// messages joined by newlines.
inline QString Utworz(const QString& katalog)
{
    const QString logo = katalog + QStringLiteral("/Logo.bmp");
    QImage obraz(120, 60, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    // The logo's path is stored in every layout's logo element below; if the image cannot be
    // saved, that path is the returned error.
    if (!obraz.save(logo))
        return logo;
    // The demo gets as many products as the product table holds, and its printer is the last index
    // of the list CzytajListeDrukarek returns.
    const WynikDemo demo = UtworzSklepDemo(katalog, {.produkty = TBazaPLU::Pojemnosc,
                                                     .drukarka = int(CzytajListeDrukarek().size()) - 1});
    if (!demo.ok)
        return demo.blad;
    KomunikatySkryptowe komunikaty;
    // Messages the readers and writers show are gathered in komunikaty and turned into the result
    // at the end.
    Srodowisko s(katalog, komunikaty, QLocale(QLocale::Polish, QLocale::Poland));

    auto kroje = std::make_unique<TBazaKrojow>();
    if (!CzytajKroje(s, *kroje))
        return QStringLiteral("Schematy.cfg");
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n) {
        TKrojCenowki& kroj = kroje->Kroj(n);
        // An inactive slot becomes a copy of one of the first six layouts by turn: slot 7 copies
        // 1, slot 12 copies 6 (1 + 11 % 6), slot 13 copies 1 again. Its name is replaced right
        // after.
        if (!kroj.aktywny)
            kroj = kroje->Kroj(1 + (n - 1) % 6);
        kroj.aktywny = true;
        kroj.nazwaKroju = QStringLiteral("Krój %1").arg(n);
        PokazWszystkieElementy(kroj, n);
        kroj.elementy[size_t(TRodzajElementu::elLogo)].tekst = logo;
    }

    auto grupy = std::make_unique<TBazaGrup>();
    // Group i is named with its number padded to four digits, e.g. GRUPA 0007; the second field
    // cycles 1..30, so group 29 gets 30 and group 30 gets 1.
    for (int i = 1; i <= TBazaGrup::Pojemnosc; ++i)
        (*grupy)[i] = {QStringLiteral("GRUPA %1").arg(i, 4, 10, QLatin1Char('0')), 1 + i % 30, i, 0};
    grupy->LiczbaGrup = TBazaGrup::Pojemnosc;

    auto rejestr = std::make_unique<TBazaRejestru>();
    if (!CzytajRejestr(s, *rejestr))
        return QStringLiteral("Rejestr.plu");
    // Entries are added after what the demo left until Pelny reports the register full. Each key
    // is R plus a nine-digit counter, e.g. R000000042 with value 43.0; values cycle from 1.0 to
    // 1000.0.
    for (qint64 i = 0; !rejestr->Pelny(); ++i)
        rejestr->DodajDoRejestru(QStringLiteral("R%1").arg(i, 9, 10, QLatin1Char('0')), 1.0 + double(i % 1000));

    if (!ZapiszKroje(s, *kroje) || !ZapiszGrupy(s, *grupy) || !ZapiszRejestrPlu(s, *rejestr))
        return QStringLiteral("zapis magazynów");

    // 51 printouts; the last one written, Store1.plu, of 1600 labels (a printout keeps one each).
    auto tabela = std::make_unique<TBazaPLU>();
    // Label 7, for example, gets code T000007, price 8.99, group GRUPA 0008 and layout 8; the
    // modulo keeps group numbers within 1..1000 and layouts within 1..30.
    for (int i = 1; i <= Etykiet; ++i) {
        tPLU p;
        p.Nazwa = QStringLiteral("Towar próbny %1 ze sklepu na granicy pojemności").arg(i);
        p.Kod = QStringLiteral("T%1").arg(i, 6, 10, QLatin1Char('0'));
        p.KodPaskowy = KodEan13(i);
        p.Cena1 = 1.99 + i % 100;
        p.Gramatura = 0.5;
        p.Jednostka = QStringLiteral("szt.");
        p.JednostkaCala = QStringLiteral("kg");
        p.Grupa = QStringLiteral("GRUPA %1").arg(1 + i % 1000, 4, 10, QLatin1Char('0'));
        p.Kroj = std::int8_t(1 + i % 30);
        p.IloscDoDruku = 1;
        tabela->Dodaj(p);
    }
    // The same table is written once per history file count, each call being one printout.
    for (int i = 0; i < Historia::LiczbaPlikow; ++i)
        if (!ZapiszHistorie(s, *tabela))
            return QStringLiteral("historia");
    // A shown message counts as a failure even when every write returned success.
    return komunikaty.pokazane.isEmpty() ? QString() : komunikaty.Teksty().join(u'\n');
}

} // namespace KatalogNaGranicy
