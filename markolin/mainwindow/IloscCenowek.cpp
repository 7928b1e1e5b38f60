/*
 * Sets a product's label count from typed text, but only when the text is a whole number within
 * the range of IloscDoDruku.
 */
#include "mainwindow/IloscCenowek.h"

#include "core/TBazaPLU.h"

#include <QRegularExpression>

#include <limits>

ZmianaIlosci ZmienIloscCenowek(tPLU& produkt, const QString& tekst)
{
    // Allows only an optional minus sign and digits: spaces, a plus sign or an empty text count as
    // not a number.
    static const QRegularExpression calkowita(QStringLiteral("^-?[0-9]+$"));
    if (!calkowita.match(tekst).hasMatch())
        return ZmianaIlosci::NieLiczba;
    // Digits beyond any integer type are out of range as well.
    bool udana = false;
    const qlonglong ilosc = tekst.toLongLong(&udana);
    if (!udana || ilosc < 0 || ilosc > std::numeric_limits<decltype(produkt.IloscDoDruku)>::max())
        return ZmianaIlosci::PozaZakresem;
    produkt.IloscDoDruku = std::uint16_t(ilosc);
    return ZmianaIlosci::Zmieniona;
}
