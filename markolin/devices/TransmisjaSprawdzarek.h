#pragma once

#include "devices/Sprawdzarki.h"

#include <QString>
#include <QStringList>

#include <functional>

class Srodowisko;
class TBazaPLU;
class TBazaRejestru;

// What the transmission window shows: the counts, the times and the result of the step at work.
struct StanTransmisji {
    QString ilosc;            // items in the file being sent
    QString iloscNowych;      // items the last preparation added
    QString czasOrientacyjny; // the estimate
    QString czas;             // how long the tool has been running
    QString koniec;           // "OK" or "Błąd!"
    QString koniecOpis;       // the result's description

    friend bool operator==(const StanTransmisji&, const StanTransmisji&) = default;
};

// The window's side of a transmission; markolin without a window shows nothing.
class WidokTransmisji {
public:
    virtual ~WidokTransmisji() = default;
    // Shows the state at once (the window repaints itself while a tool runs).
    virtual void Pokaz(const StanTransmisji& stan) = 0;
    // A step line "text#1#" added and selected, then completed as "text#1#OK#2#description".
    virtual void DodajKrok(const QString& linia) = 0;
    virtual void ZakonczKrok(const QString& linia) = 0;
    // Every 20th look at a running tool: the main window repaints too.
    virtual void OdswiezGlowne() {}
};

// Programming the price checkers through their tools: the products marked for printing are
// loaded into every checker of Konfig.txt, and the slots of products gone from the shop are
// cleared; or one checker is reset and loaded anew. Each tool runs to its end (no time limit)
// while the window shows how long it runs. A step succeeds only when its tool ends with 0 and
// leaves a Raport.txt of its own that says 0; only then is the sent file logged and deleted.
class TransmisjaSprawdzarek {
public:
    TransmisjaSprawdzarek(Srodowisko& srodowisko, TBazaPLU& produkty, TBazaRejestru& rejestr, WidokTransmisji& widok);

    // Reads Konfig.txt and prepares every checker's files; false when it lists no checker
    // (an unreadable Konfig.txt has been told to the operator).
    [[nodiscard]] bool PrzygotujSprawdzarki();
    // Clears and loads every checker, step after step; a failed step does not stop the others.
    // True when every step succeeded.
    bool TransmisjaNaSprawdzarki();

    // The checkers' numbers, one per line of Konfig.txt (read by PrzygotujSprawdzarki or
    // WczytajKonfig), for the choice of the one to reset.
    [[nodiscard]] bool WczytajKonfig();
    [[nodiscard]] QStringList NumerySprawdzarek() const;
    // The lines of Konfig.txt, one per checker.
    [[nodiscard]] const QStringList& Konfig() const { return konfig_; }
    // Prepares the reset of the checker of line `nr`: all its slots cleared, every product of the
    // table loaded. Returns its number.
    int PrzygotujReset(int nr);

    [[nodiscard]] const StanTransmisji& Stan() const { return stan_; }

private:
    struct Narzedzie;
    // How a tool's run ended.
    struct PrzebiegNarzedzia {
        bool uruchomione = false;
        QString blad{}; // why a tool that ran failed (its exit code, a crash); empty: it ended with 0
    };

    bool WyslijKasowanie(const Sprawdzarki::TSprawdzarka& sprawdzarka);
    bool WyslijTowary(const Sprawdzarki::TSprawdzarka& sprawdzarka);
    bool Wyslij(const Narzedzie& narzedzie, const Sprawdzarki::TSprawdzarka& sprawdzarka, const QString& plik);
    // Shows the step as failed ("Błąd!") with why; false, the step's result.
    bool Niepowodzenie(const QString& opis);
    [[nodiscard]] PrzebiegNarzedzia UruchomNarzedzie(const Narzedzie& narzedzie, const QString& plik);
    void Krok(const QString& tekst, const std::function<bool()>& praca, bool& wszystkie);
    void Pokaz();

    Srodowisko& srodowisko_;
    TBazaPLU& produkty_;
    TBazaRejestru& rejestr_;
    WidokTransmisji& widok_;
    QStringList konfig_;
    int przygotowanych_ = 0;
    StanTransmisji stan_;
};
