/*
 * Builds and splits the report cells that pack three texts into one, joined by the markers "\r\n1"
 * and "\r\n2". ZlozKomorke joins the parts and RozlozKomorke takes them apart again; the header
 * and row builders give four cells each, in the same column order, from fixed titles or from a
 * report row.
 */
#include "devices/KomorkiRaportu.h"

namespace Spisownik {
namespace {

// The round trip holds only while no part itself contains one of these markers.
const QString Separator1 = QStringLiteral("\r\n1");
const QString Separator2 = QStringLiteral("\r\n2");

QString Ilosc(const TPozycjaOdczytu& p)
{
    return QString::number(p.ilosc);
}

} // namespace

QString ZlozKomorke(const CzesciKomorki& c)
{
    return c.poprzednia + Separator1 + c.srodkowa + Separator2 + c.nastepna;
}

CzesciKomorki RozlozKomorke(const QString& tekst)
{
    const qsizetype p1 = tekst.indexOf(Separator1);
    if (p1 < 0)
        return {tekst, {}, {}};
    // The search starts past the first marker; "a\r\n1b\r\n2c" gives p1 = 1, p2 = 5 and the parts
    // "a", "b", "c".
    const qsizetype p2 = tekst.indexOf(Separator2, p1 + Separator1.size());
    const QString poprzednia = tekst.left(p1);
    if (p2 < 0)
        return {poprzednia, tekst.mid(p1 + Separator1.size()), {}};
    return {poprzednia, tekst.mid(p1 + Separator1.size(), p2 - p1 - Separator1.size()),
            tekst.mid(p2 + Separator2.size())};
}

std::array<QString, KolumnyRaportu> KomorkiNaglowka()
{
    return {ZlozKomorke({{}, QStringLiteral("lp"), {}}),
            ZlozKomorke({QStringLiteral("Kod poprzedni"), QStringLiteral("Kod odczytany"), QStringLiteral("Kod następny")}),
            ZlozKomorke({QStringLiteral("Nazwa kodu poprzedniego"), {}, QStringLiteral("Nazwa kodu następnego")}),
            ZlozKomorke({QStringLiteral("Ilość kodu poprzedniego"), QStringLiteral("Ilość odczytana"),
                         QStringLiteral("Ilość kodu następnego")})};
}

std::array<QString, KolumnyRaportu> KomorkiWiersza(const WierszRaportu& w)
{
    // The number stands in the middle part, so it is drawn like the read position.
    return {ZlozKomorke({{}, QString::number(w.lp), {}}),
            ZlozKomorke({w.poprzednia.kod, w.odczytana.kod, w.nastepna.kod}),
            ZlozKomorke({w.poprzednia.nazwa, w.odczytana.nazwa, w.nastepna.nazwa}),
            ZlozKomorke({Ilosc(w.poprzednia), Ilosc(w.odczytana), Ilosc(w.nastepna)})};
}

} // namespace Spisownik
