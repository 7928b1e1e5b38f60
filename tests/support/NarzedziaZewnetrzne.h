#pragma once

// The outside tools the drawing tests read their output back with (poppler-utils, zbar-tools),
// started from an argument list, never through a shell.

#include "Narzedzie.h"

#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

// zbarimg over `pliki`, each image decoded on its own, with only EAN-13 and EAN-8 switched on
// (so a leading 0 is not reported as UPC-A). For every file: its symbols as "EAN-13:<digits>"
// in the order zbar found them; a file without symbols maps to an empty list. zbar reports
// equal codes of one image once, so an image should hold one code.
inline QMap<QString, QStringList> CzytajKodyKreskowe(const QStringList& pliki, QString* blad = nullptr)
{
    QMap<QString, QStringList> kody;
    for (const QString& plik : pliki)
        kody.insert(plik, {});
    QStringList argumenty = {QStringLiteral("--xml"), QStringLiteral("-q"), QStringLiteral("--nodbus"),
                             QStringLiteral("-Sdisable"), QStringLiteral("-Sean13.enable"),
                             QStringLiteral("-Sean8.enable")};
    const WynikNarzedzia wynik = UruchomNarzedzie(QStringLiteral("zbarimg"), argumenty + pliki);
    // 0: a symbol in every image, 4: some image without one; anything else is a failure.
    if (!wynik.uruchomione || (wynik.kod != 0 && wynik.kod != 4)) {
        if (blad)
            *blad = QStringLiteral("zbarimg: %1 %2").arg(wynik.kod).arg(QString::fromLocal8Bit(wynik.bledy));
        return {};
    }
    QXmlStreamReader xml(wynik.wyjscie);
    QString zrodlo;
    QString typ;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source")
            zrodlo = xml.attributes().value(QLatin1String("href")).toString();
        else if (xml.name() == u"symbol")
            typ = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == u"data")
            kody[zrodlo].append(typ + u':' + xml.readElementText());
    }
    if (xml.hasError() && blad)
        *blad = QStringLiteral("zbarimg XML: %1").arg(xml.errorString());
    return kody;
}
