#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <cstdio>

// The screenshot tools' one step: the window shown, laid out, grabbed to a PNG, and the file named
// on stdout so that a run says what it wrote.
inline bool ZapiszZrzut(QWidget& okno, const QString& plik)
{
    okno.show();
    QCoreApplication::processEvents();
    const bool udany = okno.grab().save(plik);
    std::printf("%s %s\n", udany ? "zapisano" : "NIE ZAPISANO", qPrintable(plik));
    return udany;
}
