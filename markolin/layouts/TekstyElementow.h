#pragma once

#include <QLocale>
#include <QString>

#include <optional>

class QFontMetrics;
struct Obnizka;

// The texts of price elements, the same on a printed label and in the layout preview.
namespace TekstyElementow {

// A price in the element's number pattern. When the price's grosze are printed by an element
// of their own, only the whole złote of the price rounded to grosze are shown (12.99 shows 12,
// 9.9953 shows 10 beside its grosze "00").
[[nodiscard]] QString Cena(double cena, const QString& wzorzec, bool groszeOsobno, const QLocale& locale);
// The grosze of a price, always two digits: 12.99 gives "99", 12.05 gives "05".
[[nodiscard]] QString Grosze(double cena, const QLocale& locale);

// The unit a unit price or a net content is given in: the product's normative unit, or
// "(kg/L)" when it has none.
[[nodiscard]] QString JednostkaNormatywna(const QString& jednostkaCala);
// Whether a normative unit is a measure (of mass, volume, length or area: "kg", "100 g", "l",
// "ml", "m", "m2", "m²", "mb" ...), for which a label owes the unit price; "szt", "op" and an
// empty unit are not.
[[nodiscard]] bool JednostkaMiary(const QString& jednostkaCala);
// The unit price in form `nrFormatu` 0..4 ("12,50", "12,50 zł", "12,50 zł/kg", "12,50 zł za 1: kg",
// "Cena z 1kg: 12,50 zł"); empty for any other form.
[[nodiscard]] QString CenaZaJednostke(int nrFormatu, double cena, const QString& jednostka, const QLocale& locale);

// The places a fixed text (Napis1 .. Napis4) may hold for a product's reduction.
inline const QString ZnacznikNajnizszejCeny = QStringLiteral("{NAJNIZSZA30}");
inline const QString ZnacznikObnizki = QStringLiteral("{OBNIZKA%}");
[[nodiscard]] bool MaZnacznikObnizki(const QString& tekst);
// A fixed text on a product's label: "{NAJNIZSZA30}" becomes the lowest price of the 30 days
// before its reduction ("12,00 zł"), "{OBNIZKA%}" the reduction against it ("-25%"). A text
// holding either is left out (nullopt) on a product without a reduction; any other text stays
// as it is.
[[nodiscard]] std::optional<QString> Napis(const QString& tekst, const Obnizka* obnizka, const QLocale& locale);

// A text cut to a box of `szerokosc` pixels, as printing and the preview both cut: a text that
// fits stays whole (printing counts a text exactly as wide as not fitting, the preview as
// fitting: `rownyMiesciSie`); otherwise its longest prefix whose width with the ending ("..."
// with `wielokropek`, else nothing), plus 2 pixels, is at most `szerokosc`, and the ending; the
// ending alone when no prefix fits.
[[nodiscard]] QString Obetnij(const QString& tekst, int szerokosc, bool wielokropek, const QFontMetrics& metryka,
                              bool rownyMiesciSie);
// The same for a text whose whole width, `calosc` pixels, is already known.
[[nodiscard]] QString Obetnij(const QString& tekst, int calosc, int szerokosc, bool wielokropek,
                              const QFontMetrics& metryka, bool rownyMiesciSie);

} // namespace TekstyElementow
