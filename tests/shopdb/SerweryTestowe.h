#pragma once

#include "SklepTestowy.h"

#include <QDirIterator>
#include <QTest>

Q_DECLARE_METATYPE(RodzajSerwera)

// The first column of a test that runs on both servers; its other columns follow.
inline void KolumnaSerwera()
{
    QTest::addColumn<RodzajSerwera>("serwer");
}

// Data rows for every test that runs on both servers: "SQLite" and "PostgreSQL" in front of the
// row's own name. `wiersz` adds the row's other columns.
template <typename Wiersz>
void DlaSerwerow(const QString& nazwa, Wiersz wiersz)
{
    for (const auto& [etykieta, rodzaj] : {std::pair{"SQLite", RodzajSerwera::SQLite},
                                           std::pair{"PostgreSQL", RodzajSerwera::PostgreSQL}}) {
        const QString pelna = nazwa.isEmpty() ? QString::fromLatin1(etykieta)
                                              : QString::fromLatin1(etykieta) + QStringLiteral(": ") + nazwa;
        wiersz(QTest::newRow(qPrintable(pelna)) << rodzaj);
    }
}

inline void DlaSerwerow()
{
    KolumnaSerwera();
    DlaSerwerow(QString(), [](QTestData&) {});
}

// Every file under `katalog`, read whole.
inline QMap<QString, QByteArray> WszystkiePliki(const QString& katalog)
{
    QMap<QString, QByteArray> pliki;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            pliki.insert(f.fileName(), f.readAll());
        else
            pliki.insert(f.fileName(), QByteArray("<nieczytelny>"));
    }
    return pliki;
}
