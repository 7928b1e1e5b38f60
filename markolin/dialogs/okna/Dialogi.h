#pragma once

#include "dialogs/DialogiSprawdzanie.h"

#include <QString>
#include <QStringList>

class QWidget;
class Srodowisko;

// The program's common questions. Each builds its dialog, runs it modally and frees it; the
// caller looks at the result before it uses the answer. `wlasciciel` is the window the dialog
// belongs to (none: the whole program's). `szerokosc` is the width of the input in pixels; the
// buttons "OK" and "Anuluj" stand right of it. Input that fails a check gets an error box
// captioned "Błąd !!!" through srodowisko.komunikaty, and the dialog stays open with the input as
// typed; "Anuluj" and Esc always end it with WynikDialogu::Anuluj. Numbers are shown and read
// with srodowisko.locale.
//
// zaznaczWszystko: the text is selected when the box gets the focus, else the caret stands after
// it; haslo: every character is shown as "*".

// A text. `tekst` goes in as the starting text and comes back as typed, also after "Anuluj".
// With either check value non-zero, OK refuses an empty text ("Brak wartości !").
[[nodiscard]] WynikDialogu WprowadzTekst(Srodowisko& srodowisko, QWidget* wlasciciel, const QString& tytul,
                                         const QString& napis, QString& tekst, int szerokosc, bool zaznaczWszystko,
                                         bool haslo, int sprawdz1, int sprawdz2);

// A whole number, as WprowadzTekst; `tekst` comes back as typed. With either check value
// non-zero the box takes only "-" and digits, and OK wants a number between the two check values
// (in either order): "Brak wartości !", "Błędne dane !", "Za mała kwota", "Za duża kwota". A text
// accepted so always converts with TekstNaCalkowita.
[[nodiscard]] WynikDialogu WprowadzCalkowita(Srodowisko& srodowisko, QWidget* wlasciciel, const QString& tytul,
                                             const QString& napis, QString& tekst, int szerokosc,
                                             bool zaznaczWszystko, bool haslo, int sprawdz1, int sprawdz2);

// A number, shown with the number pattern `format` ("#,###0.000"). With either limit non-zero the
// box takes digits, "-", and "," or "." as the decimal separator; leaving the box shows the number
// again with the pattern ("Błędne dane !" for one that cannot be read), and OK wants a number
// within the limits: "Brak wartości !", "Błędne dane !", "Za mała kwota", "Za duża kwota". Both
// limits zero: no checks. `wartosc` comes back as read from the box, also after "Anuluj", and
// stays as it was when the box cannot be read.
[[nodiscard]] WynikDialogu WprowadzLiczbe(Srodowisko& srodowisko, QWidget* wlasciciel, const QString& tytul,
                                          const QString& napis, double& wartosc, int szerokosc,
                                          bool zaznaczWszystko, bool haslo, const QString& format, double gorna,
                                          double dolna);

// A choice from the drop-down list of `pozycje`, none chosen at first. `indeks` comes back as the
// chosen item's index, -1 when none was chosen.
[[nodiscard]] WynikDialogu WybierzZListy(QWidget* wlasciciel, const QString& tytul, const QString& napis,
                                         const QStringList& pozycje, int szerokosc, int& indeks);
