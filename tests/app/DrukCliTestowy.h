#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// One run of markolin-cli print on the program directory `katalog`.
struct Uruchomienie {
    int kod = -1;      // -1: the process did not end normally in time
    QStringList pliki; // standard output: the PDF files
    QStringList bledy; // standard error, line by line
};

inline Uruchomienie UruchomDruk(const QString& katalog, const QStringList& argumenty, int limitMs)
{
    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("MARKOLIN_DIR"), katalog);
    proces.setProcessEnvironment(srodowisko);
    proces.start(QStringLiteral(MARKOLIN_CLI), QStringList{QStringLiteral("print")} + argumenty);
    Uruchomienie u;
    if (!proces.waitForFinished(limitMs) || proces.exitStatus() != QProcess::NormalExit)
        return u;
    u.kod = proces.exitCode();
    u.pliki = QString::fromUtf8(proces.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& linia : QString::fromUtf8(proces.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
        if (!linia.startsWith(QStringLiteral("QStandardPaths")))
            u.bledy << linia;
    return u;
}
