#pragma once

#include <QString>

// Every text of the "Historia cen" window and of the lowest price in the details panel.
namespace TekstyHistoriiCen {

inline const QString Tytul = QStringLiteral("Historia cen");
inline const QString BrakCen = QStringLiteral("Brak zapisanych cen tego towaru.");
inline const QString BezObnizki = QStringLiteral("Cena nie jest obecnie obniżona.");
inline const QString OknoObnizki = QStringLiteral("30 dni przed obniżką");
inline const QString KolumnaData = QStringLiteral("Data");
inline const QString KolumnaCena = QStringLiteral("Cena");
inline const QString KolumnaZmiana = QStringLiteral("Zmiana");
inline const QString PierwszyZapis = QStringLiteral("pierwszy zapis");
inline const QString Zamknij = QStringLiteral("Zamknij");
inline const QString PrzyciskHistorii = QStringLiteral("Historia cen...");

// A change against the price before it: "+1,50 zł", "-3,01 zł".
inline const QString WzorzecZmiany = QStringLiteral("+#,##0.00 zł;-#,##0.00 zł");

inline QString Towar(const QString& nazwa, const QString& klucz)
{
    return QStringLiteral("%1 (kod %2)").arg(nazwa.trimmed(), klucz);
}
inline QString OpisObnizki(const QString& dzien, const QString& cena, const QString& najnizsza, const QString& procent)
{
    return QStringLiteral("Od %1 cena obniżona do %2. Najniższa cena z 30 dni przed obniżką: %3 (%4).")
        .arg(dzien, cena, najnizsza, procent);
}
inline QString Najnizsza(const QString& cena)
{
    return QStringLiteral("Najniższa: %1").arg(cena);
}
// The details panel of the main window, for a product whose price is reduced.
inline QString Najnizsza30Dni(const QString& cena)
{
    return QStringLiteral("Najniższa cena z 30 dni: %1").arg(cena);
}

} // namespace TekstyHistoriiCen
