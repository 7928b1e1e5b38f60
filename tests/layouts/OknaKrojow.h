#pragma once

// Helpers of the layout windows' tests: a program with the factory layouts, running a modal
// window with actions on it, finding controls by their design names, and screenshots.
#include "NapisyWidoczne.h"
#include "OknoModalne.h"
#include "ProgramTestowy.h"

#include "layouts/KrojeWbudowane.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <QWidget>

namespace OknaKrojow {

// A program context whose store holds the factory layouts.
struct ProgramZKrojami : ProgramTestowy {
    ProgramZKrojami() { UstawKrojeDomyslne(program->BazaKrojow); }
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

} // namespace OknaKrojow
