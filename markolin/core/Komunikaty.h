#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// The one way the program asks and tells the operator something, lets the operator choose a
// file, and opens a folder for the operator. The program shows message boxes and file choosers; tests answer them from a script and
// keep every text.
enum class Ikona { Brak, Blad, Informacja, Pytanie, Ostrzezenie };
enum class Przyciski { Ok, OkAnuluj, TakNie, TakNieAnuluj };
enum class Odpowiedz { Ok, Anuluj, Tak, Nie, Dodatkowa };

inline const QString TytulProgramu = QStringLiteral("Markolin SQL 1.04.04");

struct Komunikat {
    QString tekst;
    Ikona ikona = Ikona::Informacja;
    Przyciski przyciski = Przyciski::Ok;
    Odpowiedz domyslna = Odpowiedz::Ok;
    QString tytul = TytulProgramu;
    // A button of its own beside `przyciski` ("Pozycja startowa..."), when not empty; it answers
    // Odpowiedz::Dodatkowa and is never the default.
    QString dodatkowy{};
    // The window that owns the box; none means a box of the whole program.
    QPointer<QObject> wlasciciel;
};

// A file chooser: where it starts, which files it offers, the name it proposes.
struct WyborPliku {
    QString tytul;
    QString katalog;
    QString filtr; // "Pliki zaznaczonych PLU (*.zaz)"
    QString nazwa;
    QPointer<QObject> wlasciciel;
};

class Komunikaty {
public:
    virtual ~Komunikaty() = default;
    virtual Odpowiedz Pokaz(const Komunikat& komunikat) = 0;
    // The file the operator chose; empty when the chooser was cancelled (always, without windows).
    virtual QString WybierzPlikDoZapisu(const WyborPliku&) { return {}; }
    virtual QString WybierzPlikDoOdczytu(const WyborPliku&) { return {}; }
    // Shows the folder in the desktop's file manager (nothing without windows).
    virtual void OtworzKatalog(const QString&) {}

    void Blad(const QString& tekst, QObject* wlasciciel = nullptr);
    void Informacja(const QString& tekst, QObject* wlasciciel = nullptr);
    // A question with "Tak" and "Nie", "Nie" the default: true only when the operator said "Tak".
    [[nodiscard]] bool PytanieDomyslnieNie(const QString& tekst, QObject* wlasciciel = nullptr);
};
