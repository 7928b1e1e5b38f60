#include "layouts/TekstyElementow.h"

#include "core/FormatLiczby.h"
#include "core/Pomocnicze.h"

#include <QFontMetrics>

#include <cmath>

namespace TekstyElementow {

QString Cena(double cena, const QString& wzorzec, bool groszeOsobno, const QLocale& locale)
{
    return FormatujLiczbe(wzorzec, groszeOsobno ? std::trunc(cena) : cena, locale);
}

QString Grosze(double cena, const QLocale& locale)
{
    return FormatujLiczbe(QStringLiteral("#00"), CzescGroszowa(cena), locale);
}

QString JednostkaNormatywna(const QString& jednostkaCala)
{
    return jednostkaCala.isEmpty() ? QStringLiteral("(kg/L)") : jednostkaCala;
}

// The unit follows the formatted number: it is the product's text, never read as a pattern.
QString CenaZaJednostke(int nrFormatu, double cena, const QString& jednostka, const QLocale& locale)
{
    switch (nrFormatu) {
    case 0: return FormatujLiczbe(QStringLiteral("#,##0.00"), cena, locale);
    case 1: return FormatujLiczbe(QStringLiteral("#,##0.00 zł"), cena, locale);
    case 2: return FormatujLiczbe(QStringLiteral("#,##0.00 zł/"), cena, locale) + jednostka;
    case 3: return FormatujLiczbe(QStringLiteral("#,##0.00 zł za 1: "), cena, locale) + jednostka;
    case 4: return QStringLiteral("Cena z 1") + jednostka + FormatujLiczbe(QStringLiteral(": #,##0.00 zł"), cena, locale);
    default: return {};
    }
}

QString Obetnij(const QString& tekst, int szerokosc, bool wielokropek, const QFontMetrics& metryka,
               bool rownyMiesciSie)
{
    const QString koncowka = wielokropek ? QStringLiteral("...") : QString();
    const int calosc = metryka.horizontalAdvance(tekst);
    if (calosc < szerokosc || (rownyMiesciSie && calosc == szerokosc))
        return tekst;
    // Widths grow with the prefix, so a bisection finds the longest one that fits.
    qsizetype dol = 1;
    qsizetype gora = tekst.size();
    while (dol <= gora) {
        const qsizetype srodek = (dol + gora) / 2;
        if (metryka.horizontalAdvance(tekst.left(srodek) + koncowka) + 2 <= szerokosc)
            dol = srodek + 1;
        else
            gora = srodek - 1;
    }
    return tekst.left(gora) + koncowka;
}

} // namespace TekstyElementow
