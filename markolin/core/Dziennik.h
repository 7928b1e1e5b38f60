#pragma once

#include <QString>

// Operacje.log: plain trace lines of the current run, Windows-1250, CR LF. The file is opened
// and closed for every write. A write that fails is dropped: tracing never stops the work.
class TDziennik {
public:
    explicit TDziennik(QString sciezka) : sciezka_(std::move(sciezka)) {}

    [[nodiscard]] const QString& Sciezka() const { return sciezka_; }
    bool Wyczysc();
    bool DopiszLog(const QString& tekst);
    // No line end: the next write continues the line ("ZapiszOpcje-" then "OK").
    bool DopiszLogBezKonca(const QString& tekst);
    bool DopiszLogLiczbe(int liczba);

private:
    bool Dopisz(const QByteArray& bajty);

    QString sciezka_;
};

// Tells something where nobody would answer a box (a scheme run before the main window,
// markolin-cli): the text as one line in the log and on standard error, after the program's name.
void PowiadomBezOperatora(TDziennik& dziennik, const QString& tekst);
