/*
 * Builds the output of the price command for one register key. It reads that key's changes from
 * the price log file in the program directory. A read failure or an unknown key gives exit 1 with
 * one line of text. Otherwise each change becomes one compact JSON line, oldest first as the log
 * returns them, and a last line holds the reduction computed from all of them.
 */
#include "CenyCli.h"

#include "core/NajnizszaCena.h"
#include "program/Start.h"
#include "shopdb/DziennikCen.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

namespace {

// Grosze as a decimal with a point, as JSON readers take a price: 1299 gives "12.99".
QString Cena(qint64 grosze)
{
    const QString znak = grosze < 0 ? QStringLiteral("-") : QString();
    // The sign is taken apart so the two parts stay positive: -5 gives "-" and g = 5, so 0 and
    // "05" make "-0.05".
    const qint64 g = std::llabs(grosze);
    return znak + QStringLiteral("%1.%2").arg(g / 100).arg(g % 100, 2, 10, QChar(u'0'));
}

QString Linia(const QJsonObject& obiekt)
{
    // Compact JSON has no line breaks, so each object is exactly one output line.
    return QString::fromUtf8(QJsonDocument(obiekt).toJson(QJsonDocument::Compact)) + u'\n';
}

QJsonValue ObnizkaNaJson(const std::optional<Obnizka>& o)
{
    if (!o)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("dzien"), o->dzien.toString(Qt::ISODate)},
                       {QStringLiteral("cena"), Cena(o->cena)},
                       {QStringLiteral("najnizsza"), Cena(o->najnizsza)},
                       {QStringLiteral("procent"), TekstObnizki(*o)}};
}

} // namespace

WynikCli PokazCenyCli(const QString& klucz)
{
    DziennikCen dziennik(KatalogPlikowProgramu().sciezka + u'/' + PlikDziennikaCen);
    const std::vector<ZmianaCeny> zmiany = dziennik.Zmiany(klucz);
    // The read error counts only when no change came back; changes that were read are printed even
    // if the log also reports an error.
    if (zmiany.empty() && dziennik.BladOdczytu())
        return {.kod = 1, .wyjscie = {}, .blad = QStringLiteral("nie można odczytać dziennika cen Ceny.db: %1").arg(*dziennik.BladOdczytu())};
    if (zmiany.empty())
        return {.kod = 1, .wyjscie = {}, .blad = QStringLiteral("nieznany towar: %1 (brak cen w dzienniku Ceny.db)").arg(klucz)};
    QString wyjscie;
    for (const ZmianaCeny& z : zmiany)
        wyjscie += Linia({{QStringLiteral("dzien"), z.dzien.toString(Qt::ISODate)}, {QStringLiteral("cena"), Cena(z.grosze)}});
    wyjscie += Linia({{QStringLiteral("obnizka"), ObnizkaNaJson(ObliczObnizke(zmiany))}});
    return {.kod = 0, .wyjscie = wyjscie, .blad = {}};
}
