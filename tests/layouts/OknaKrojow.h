#pragma once

// Helpers of the layout windows' tests: a program with the factory layouts, running a modal
// window with actions on it, finding controls by their design names, and screenshots.
#include "NapisyWidoczne.h"
#include "OknoModalne.h"
#include "ProgramTestowy.h"

#include "layouts/KrojeWbudowane.h"
#include "layouts/okna/kCenowka.h"
#include "printing/cele/CeleWydruku.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <functional>

namespace OknaKrojow {

// A program context whose store holds the factory layouts, printing on "Plik PDF" (A4), the last
// entry of the printer list, whatever printers the machine has.
struct ProgramZKrojami : ProgramTestowy {
    ProgramZKrojami()
    {
        UstawKrojeDomyslne(program->BazaKrojow);
        program->Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    }
};

template <typename T = QWidget>
T* Znajdz(const QWidget& okno, const QString& nazwa)
{
    T* w = okno.findChild<T*>(nazwa);
    if (!w)
        qWarning("no control %s", qPrintable(nazwa));
    return w;
}

// Types `tekst` key by key, Polish letters too (QTest::keyClicks takes ASCII only).
inline void Pisz(QWidget* pole, const QString& tekst)
{
    for (const QChar znak : tekst) {
        if (znak.unicode() < 128) {
            QTest::keyClick(pole, char(znak.unicode()));
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
}

inline void Kliknij(const QWidget& okno, const QString& nazwa)
{
    if (auto* b = Znajdz<QAbstractButton>(okno, nazwa))
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// Saves a picture of the window when MARKOLIN_ZRZUTY names a folder (for looking at it).
inline void Zrzut(QWidget& okno, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("MARKOLIN_ZRZUTY");
    if (!katalog.isEmpty() && QDir().mkpath(katalog))
        okno.grab().save(katalog + u'/' + nazwa + QStringLiteral(".png"));
}

// The designer, run modally with `dzialaj` on it.
struct WynikEdycji {
    bool ok = false;
    bool wykonano = false;
    bool zostawiono = false;
};

inline WynikEdycji Edytuj(TformKonfCenowka& okno, TKrojCenowki& kroj, int numer,
                           const std::function<void(QDialog&)>& dzialaj)
{
    const OknoModalne przy(dzialaj);
    WynikEdycji wynik;
    wynik.ok = okno.EdytujKroj(kroj, numer);
    wynik.wykonano = przy.Wykonano();
    wynik.zostawiono = przy.Zostawiono();
    return wynik;
}

inline void Strona(QDialog& okno, const QString& nazwa)
{
    auto* strony = Znajdz<QTabWidget>(okno, QStringLiteral("PageControl"));
    strony->setCurrentWidget(Znajdz(okno, nazwa));
}

// Types `tekst` over the whole content of a box.
inline void Wpisz(QDialog& okno, const QString& nazwa, const QString& tekst)
{
    QWidget* pole = Znajdz(okno, nazwa);
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    if (tekst.isEmpty())
        QTest::keyClick(pole, Qt::Key_Backspace);
    else
        Pisz(pole, tekst);
}

inline void MyszPodgladu(QWidget* podglad, QEvent::Type rodzaj, QPoint p, Qt::MouseButtons przyciski,
                  Qt::KeyboardModifiers klawisze = {})
{
    const Qt::MouseButton przycisk = rodzaj == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent zdarzenie(rodzaj, QPointF(p), QPointF(podglad->mapToGlobal(p)), przycisk, przyciski, klawisze);
    QCoreApplication::sendEvent(podglad, &zdarzenie);
}

inline QString Tekst(const QDialog& okno, const QString& nazwa)
{
    if (auto* pole = okno.findChild<QLineEdit*>(nazwa))
        return pole->text();
    if (auto* liczba = okno.findChild<QSpinBox*>(nazwa))
        return liczba->text();
    if (auto* lista = okno.findChild<QComboBox*>(nazwa))
        return lista->currentText();
    return okno.findChild<QLabel*>(nazwa)->text();
}

} // namespace OknaKrojow
