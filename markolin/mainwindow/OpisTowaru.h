#pragma once

#include "core/NajnizszaCena.h"

#include <QLocale>
#include <QString>

#include <optional>

class TBazaKrojow;
struct TOpcje;
struct tPLU;

// What the details panel of the main window says about the current product.
struct OpisTowaru {
    QString grupa;
    // The layout's name, "Nie drukowana" for 0; none for a product without a layout (-1), which
    // leaves the panel's text as it was.
    std::optional<QString> cenowka;
    QString jednostka;
    QString jednostkaCala;
    QString cena1;
    QString cena2;
    QString cena3; // in euro when the option Cena3WEuro is on
    QString cena4;
    QString gramatura;
    QString iloscDoDruku;
    QString opis1;
    QString opis2;
    // "Najniższa cena z 30 dni: 12,00 zł" while the product is at its reduced price; empty otherwise.
    QString najnizsza30;
};

// Price 3 is divided by KursEuro only when the rate is a usable positive number; otherwise the
// euro price cannot be known and the panel shows "- EUR". `obnizka`: the product's reduction
// from the price log, shown only beside the reduced price itself (ObnizkaCeny).
[[nodiscard]] OpisTowaru OpiszTowar(const tPLU& produkt, const TBazaKrojow& kroje, const TOpcje& opcje,
                                    const QLocale& locale, const std::optional<Obnizka>& obnizka = std::nullopt);
