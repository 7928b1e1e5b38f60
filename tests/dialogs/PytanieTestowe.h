#pragma once

// What the tests of the question dialogs share: the program's texts and a way to type into a
// question, answer it and see what it said.
#include "ProgramTestowy.h"

#include "dialogs/okna/PoleDialogu.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace PytanieTestowe {

inline const QString Tytul = QStringLiteral("Markolin SQL 1.04.04");
inline const QString NapisKursu = QStringLiteral("Wprowadź liczbę złotych za 1 EURO");
inline const QString FormatKursu = QStringLiteral("#,###0.000");
inline const QString NapisIlosci = QStringLiteral("Ilość cenówek do wydrukowania");
inline const QString NapisKodow = QStringLiteral("Ciąg znaków po kodzie: ");

// What the test saw of a dialog while it ran.
struct Przebieg {
    QStringList komunikaty;
    QStringList tytulyKomunikatow;
    QString tekstPoOk;
    bool otwartePoOk = false;
    QWidget* fokusPoOk = nullptr;
    PoleDialogu* pole = nullptr;
};

enum class Zatwierdz { Klik, Enter };

// Replaces the box's text, by keys (through the box's filter) or as pasted; then OK; then
// "Anuluj" if the dialog is still open.
inline void Wprowadz(QDialog& okno, ProgramTestowy& t, const QString& wpis, bool wklej, Zatwierdz jak, Przebieg& p)
{
    p.pole = okno.findChild<PoleDialogu*>(QStringLiteral("ePole"));
    auto* bOk = okno.findChild<QPushButton*>(QStringLiteral("bOk"));
    auto* bAnuluj = okno.findChild<QPushButton*>(QStringLiteral("bAnuluj"));
    if (!p.pole || !bOk || !bAnuluj)
        return;
    p.pole->setFocus();
    if (wklej) {
        p.pole->setText(wpis);
    } else {
        p.pole->selectAll();
        QTest::keyClick(p.pole, Qt::Key_Backspace);
        QTest::keyClicks(p.pole, wpis);
    }
    if (jak == Zatwierdz::Klik)
        QTest::mouseClick(bOk, Qt::LeftButton);
    else
        QTest::keyClick(p.pole, Qt::Key_Return);
    p.tekstPoOk = p.pole->text();
    p.otwartePoOk = okno.isVisible();
    p.fokusPoOk = QApplication::focusWidget();
    for (const Komunikat& k : t.komunikaty.pokazane) {
        p.komunikaty << k.tekst;
        p.tytulyKomunikatow << k.tytul;
    }
    if (okno.isVisible())
        QTest::mouseClick(bAnuluj, Qt::LeftButton);
}

} // namespace PytanieTestowe
