#pragma once

#include "shopdb/WzorceWspolpracy.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// The presets' template sets under `katalog` (a "wzorce" folder) against the sources: every file
// of every set, with the sources' bytes. Returns what is missing or differs, as "<set>/<file>".
inline QStringList RozneOdWzorcow(const QString& katalog)
{
    QStringList rozne;
    const QDir zrodla(QStringLiteral(MARKOLIN_WZORCE));
    for (const QString& zestaw : {QStringLiteral("SubiektGT"), QStringLiteral("PCM7"), QStringLiteral("Subiekt5"),
                                   QStringLiteral("MagresNet")}) {
        for (const QString& plik : PlikiWzorca()) {
            QFile wzor(zrodla.filePath(zestaw + u'/' + plik));
            QFile kopia(katalog + u'/' + zestaw + u'/' + plik);
            if (!wzor.open(QIODevice::ReadOnly) || !kopia.open(QIODevice::ReadOnly)
                || wzor.readAll() != kopia.readAll())
                rozne.append(zestaw + u'/' + plik);
        }
    }
    return rozne;
}
