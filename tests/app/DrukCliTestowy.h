#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// One run of markolin-cli print.
struct Uruchomienie {
    int kod = -1;      // -1: the process did not end normally in time
    QStringList pliki; // standard output: the PDF files
    QStringList bledy; // standard error, line by line
};

// What a timer or a service gives a program: LANG=C.UTF-8 and nothing else of the locale, no
// display, no D-Bus session, no runtime folder, HOME a fresh folder.
inline QProcessEnvironment SrodowiskoTimera(const QString& dom)
{
    QProcessEnvironment s;
    s.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    s.insert(QStringLiteral("HOME"), dom);
    s.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return s;
}

// One run of markolin-cli print on the program directory `katalog`, in the tests' environment or
// in the one given.
inline Uruchomienie UruchomDruk(const QString& katalog, const QStringList& argumenty, int limitMs,
                                QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment())
{
    QProcess proces;
    srodowisko.insert(QStringLiteral("MARKOLIN_DIR"), katalog);
    proces.setProcessEnvironment(srodowisko);
    proces.start(QStringLiteral(MARKOLIN_CLI), QStringList{QStringLiteral("print")} + argumenty);
    Uruchomienie u;
    if (!proces.waitForFinished(limitMs) || proces.exitStatus() != QProcess::NormalExit)
        return u;
    u.kod = proces.exitCode();
    u.pliki = QString::fromUtf8(proces.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    u.bledy = QString::fromUtf8(proces.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return u;
}
