#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class TBazaKrojow;

// What the product edit window shows and reads back, apart from its window.

// Which boxes the operator may change; the defaults are those of the main window's "Edytuj".
// The layout list is always open to change.
struct EdytowalnePola {
    bool Kod = true;
    bool KodPaskowy = true;
    bool Nazwa = true;
    bool Cena1 = true;
    bool Cena2 = true;
    bool Cena3 = true;
    bool Cena4 = false; // the unit price follows from Cena1 and Gramatura
    bool Jednostka = true;
    bool JednostkaCala = true;
    bool Grupa = false;
    bool Gramatura = true;
    bool Napis4 = false;
};

namespace TekstyEdycjiPLU {
inline const QString Tytul = QStringLiteral("Edycja PLU");
inline const QString WzorzecCeny = QStringLiteral("#,##0.00 zł");
inline const QString WzorzecGramatury = QStringLiteral("#,##0.000");
inline const QString NieDrukowana = QStringLiteral("Nie drukowana");
inline const QString KrojNieaktywny = QStringLiteral("-");
} // namespace TekstyEdycjiPLU

[[nodiscard]] QString TekstCeny(double cena, const QLocale& locale);
// The net content with the unit of the unit price after a space: "0,500 kg".
[[nodiscard]] QString TekstGramatury(double gramatura, const QString& jednostka, const QLocale& locale);

[[nodiscard]] std::optional<double> CzytajCene(const QString& tekst, const QLocale& locale);
// The unit the box was shown with is cut off first: a unit such as "100g" would otherwise add
// its digits to the number.
[[nodiscard]] std::optional<double> CzytajGramature(const QString& tekst, const QString& jednostka,
                                                    const QLocale& locale);

// The unit price: the price per unit of net content, 0 without a net content.
[[nodiscard]] double CenaJednostkowa(double cena1, double gramatura);

// The messages for a box that cannot be read, naming what was typed.
[[nodiscard]] QString BladCeny(const QString& tekst);
[[nodiscard]] QString BladGramatury(const QString& tekst);

// The 31 items of the layout list: "Nie drukowana", then for layouts 1..30 the name of an active
// one or "-"; the item's index is the product's Kroj.
[[nodiscard]] QStringList PozycjeKrojow(const TBazaKrojow& baza);
