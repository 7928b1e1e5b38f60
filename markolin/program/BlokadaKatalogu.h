#pragma once

#include <QLockFile>
#include <QString>

#include <functional>

class TDziennik;

// One writer per program directory. Every process keeps the register (and the other stores) in
// memory and writes them at its end, so two processes on one directory (the main window open all
// day and the morning's scheme run) would overwrite what the other remembered. A process holds
// this lock, a file in the program directory, for as long as it may write there. A lock left by a
// process that died is taken over; a live holder's lock never goes stale, however old it is.
class BlokadaKatalogu {
public:
    explicit BlokadaKatalogu(const QString& katalog);

    enum class Wynik { Zajety, InnyProces };
    // Takes the lock now, or waits for it up to `limitMs` (telling `czekam` once when it starts
    // to wait). A directory where no lock file can be made cannot be written by anyone either: it
    // counts as taken, and the program goes on to tell what cannot be written. Once it holds the
    // lock, it removes what writes killed halfway left beside the stores a minute ago or earlier
    // (UsunPozostawionePliki).
    [[nodiscard]] Wynik Zajmij(int limitMs = 0, const std::function<void()>& czekam = {});
    void Zwolnij();

    [[nodiscard]] const QString& Katalog() const { return katalog_; }

private:
    [[nodiscard]] Wynik Zajety();

    QString katalog_;
    QLockFile plik_;
};

// How long an unattended run waits for the directory: MARKOLIN_WAIT seconds (at most a day), or
// 10 minutes.
[[nodiscard]] int LimitCzekaniaNaKatalog();

// The texts of the lock, for the operator, the log and standard error.
[[nodiscard]] QString TekstZajetegoKatalogu(const QString& katalog);
[[nodiscard]] QString TekstCzekania(const QString& katalog, int limitMs);
[[nodiscard]] QString TekstKoncaCzekania(const QString& katalog, int limitMs);

// An unattended run (a scheme run, markolin-cli) waits for the directory up to
// LimitCzekaniaNaKatalog(), telling the log and standard error that it waits; false after the
// limit, told the same way.
[[nodiscard]] bool ZajmijBezOperatora(BlokadaKatalogu& blokada, TDziennik& dziennik);
