#pragma once

#include <QStringList>
#include <QTest>

class QWidget;

// The guard against clipped texts, run on every window the operator sees.
//
// For a window shown at its design size it walks every visible label, push button, check box,
// radio button, group box title and tab, and reports each whose text (at the widget's own font)
// is wider or taller than the widget shows; a text broken into lines with "\n" must keep exactly
// those lines, so word wrap may not split one of them (message boxes excepted: they wrap long
// lines, as the platform's do). It also reports every visible widget that
// does not lie wholly inside its parent, and so inside the window. The pages of every tab
// widget are shown in turn and checked too; the current page is restored afterwards.
//
// Returns one line per fault ("lStatus: tekst 412x15 w polu 336x16"), empty when all fits.
[[nodiscard]] QStringList UcieteNapisy(QWidget& okno);

// In a test: fails with the list of faults.
#define SPRAWDZ_NAPISY(okno)                                                                                           \
    do {                                                                                                               \
        const QStringList bledyNapisow_ = UcieteNapisy(okno);                                                          \
        QVERIFY2(bledyNapisow_.isEmpty(), qPrintable(bledyNapisow_.join(u'\n')));                                     \
    } while (false)
