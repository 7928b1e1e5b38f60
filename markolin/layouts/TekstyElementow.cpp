#include "layouts/TekstyElementow.h"

#include "core/FormatLiczby.h"
#include "core/NajnizszaCena.h"
#include "core/Pomocnicze.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>

namespace TekstyElementow {

QString Cena(double cena, const QString& wzorzec, bool groszeOsobno, const QLocale& locale)
{
    return FormatujLiczbe(wzorzec, groszeOsobno ? RozdzielCene(cena).zlote : cena, locale);
}

QString Grosze(double cena, const QLocale& locale)
{
    return FormatujLiczbe(QStringLiteral("#00"), CzescGroszowa(cena), locale);
}

QString JednostkaNormatywna(const QString& jednostkaCala)
{
    return jednostkaCala.isEmpty() ? QStringLiteral("(kg/L)") : jednostkaCala;
}

bool JednostkaMiary(const QString& jednostkaCala)
{
    static constexpr std::array<QStringView, 20> Miary = {
        u"kg", u"dag", u"dkg", u"g",  u"mg", u"t",  u"l",  u"ml", u"cl",  u"dl",
        u"hl", u"m",   u"cm",  u"mm", u"km", u"mb", u"m2", u"cm2", u"m3", u"cm3"};
    // The unit after an optional amount ("100 g", "0,5l"), without a closing dot ("kg.").
    QString jednostka = jednostkaCala.trimmed().toLower();
    const auto liczba = std::find_if(jednostka.cbegin(), jednostka.cend(), [](QChar c) {
        return !(c.isDigit() || c.isSpace() || c == u',' || c == u'.');
    });
    jednostka.remove(0, liczba - jednostka.cbegin());
    if (jednostka.endsWith(u'.'))
        jednostka.chop(1);
    jednostka.replace(QChar(0x00B2), u'2').replace(QChar(0x00B3), u'3');
    return std::ranges::find(Miary, QStringView(jednostka)) != Miary.end();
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

bool MaZnacznikObnizki(const QString& tekst)
{
    return tekst.contains(ZnacznikNajnizszejCeny) || tekst.contains(ZnacznikObnizki);
}

std::optional<QString> Napis(const QString& tekst, const Obnizka* obnizka, const QLocale& locale)
{
    if (!MaZnacznikObnizki(tekst))
        return tekst;
    if (!obnizka)
        return std::nullopt;
    QString wynik = tekst;
    wynik.replace(ZnacznikNajnizszejCeny,
                  FormatujLiczbe(QStringLiteral("#,##0.00 zł"), double(obnizka->najnizsza) / 100.0, locale));
    wynik.replace(ZnacznikObnizki, TekstObnizki(*obnizka));
    return wynik;
}

QString Obetnij(const QString& tekst, int szerokosc, bool wielokropek, const QFontMetrics& metryka,
               bool rownyMiesciSie)
{
    return Obetnij(tekst, metryka.horizontalAdvance(tekst), szerokosc, wielokropek, metryka, rownyMiesciSie);
}

QString Obetnij(const QString& tekst, int calosc, int szerokosc, bool wielokropek, const QFontMetrics& metryka,
               bool rownyMiesciSie)
{
    if (calosc < szerokosc || (rownyMiesciSie && calosc == szerokosc))
        return tekst;
    const QString koncowka = wielokropek ? QStringLiteral("...") : QString();
    const auto miesciSie = [&](qsizetype dlugosc) {
        return metryka.horizontalAdvance(tekst.left(dlugosc) + koncowka) + 2 <= szerokosc;
    };
    // Widths grow with the prefix, so a bisection finds the longest one that fits. Its first
    // probe is the prefix in proportion to the box, its second that probe's neighbour on the
    // side where the answer lies: most cuts take two measurements, not the bisection's five or six.
    qsizetype dol = 1;
    qsizetype gora = tekst.size();
    const qsizetype proporcja = calosc > 0 ? tekst.size() * std::max(szerokosc, 0) / calosc : 0;
    qsizetype proba = std::clamp(proporcja, dol, std::max(gora, dol));
    for (bool pierwsza = true; dol <= gora; pierwsza = false) {
        const bool miesci = miesciSie(proba);
        if (miesci)
            dol = proba + 1;
        else
            gora = proba - 1;
        proba = !pierwsza ? (dol + gora) / 2 : miesci ? dol : gora;
    }
    return tekst.left(gora) + koncowka;
}

} // namespace TekstyElementow
