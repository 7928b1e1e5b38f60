#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <optional>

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

// The folder a screenshot tool writes into, its one argument; none (and the usage on stderr)
// when it is missing.
inline std::optional<QDir> KatalogZrzutow(int argc, char* argv[], const char* narzedzie)
{
    if (argc < 2) {
        std::fprintf(stderr, "użycie: %s KATALOG\n", narzedzie);
        return std::nullopt;
    }
    return QDir(QString::fromLocal8Bit(argv[1]));
}
