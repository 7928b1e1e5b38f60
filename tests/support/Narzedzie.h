#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// An outside tool run from an argument list (never a shell), for reading back what the program
// made: pdfinfo, pdftotext, pdftoppm, lpstat.
struct WynikNarzedzia {
    bool uruchomione = false; // started and ended within the time limit
    int kod = -1;
    QByteArray wyjscie;
    QByteArray bledy;

    [[nodiscard]] bool Udane() const { return uruchomione && kod == 0; }
    [[nodiscard]] QString Opis() const { return QString::fromLocal8Bit(bledy + wyjscie).trimmed(); }
};

inline WynikNarzedzia UruchomNarzedzie(const QString& program, const QStringList& argumenty, int ms = 60000)
{
    QProcess proces;
    proces.start(program, argumenty);
    WynikNarzedzia wynik;
    if (!proces.waitForStarted(ms)) {
        wynik.bledy = proces.errorString().toLocal8Bit();
        return wynik;
    }
    if (!proces.waitForFinished(ms)) {
        proces.kill();
        proces.waitForFinished();
        wynik.bledy = "przekroczony czas";
        return wynik;
    }
    wynik.uruchomione = proces.exitStatus() == QProcess::NormalExit;
    wynik.kod = proces.exitCode();
    wynik.wyjscie = proces.readAllStandardOutput();
    wynik.bledy = proces.readAllStandardError();
    return wynik;
}
