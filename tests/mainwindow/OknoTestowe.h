#pragma once

// The main window with the whole window set on a temporary program directory: factory layouts
// and options, scripted message boxes and file choosers.

#include "NapisyWidoczne.h"
#include "OknoModalne.h"
#include "ProgramTestowy.h"
#include "layouts/KrojeWbudowane.h"
#include "mainwindow/okna/WidokListy.h"
#include "mainwindow/okna/fMain.h"
#include "program/okna/OknaProgramu.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The window set of `p` with factory layouts and options, the main window shown.
inline std::unique_ptr<OknaProgramu> OtworzOknaProgramu(TProgram& p)
{
    UstawKrojeDomyslne(p.BazaKrojow);
    p.BazaKrojow.krojDomyslny = 1;
    UstawOpcjeDomyslne(p.Opcje);
    auto okna = std::make_unique<OknaProgramu>(p);
    okna->formMain->UstawZnacznikiKolumn();
    okna->formMain->show();
    if (!QTest::qWaitForWindowExposed(okna->formMain.get()))
        qFatal("the main window was not shown");
    return okna;
}

struct OknoTestowe {
    ProgramTestowy t;
    std::unique_ptr<OknaProgramu> okna = OtworzOknaProgramu(*t.program);

    OknoTestowe() { Glowne().OdswiezListe(); }

    [[nodiscard]] TProgram& Program() const { return *t.program; }
    [[nodiscard]] TformMain& Glowne() const { return *okna->formMain; }
    [[nodiscard]] TBazaPLU& Produkty() const { return t.program->BazaPLU; }

    template <typename T = QWidget>
    [[nodiscard]] T* Znajdz(const QString& nazwa) const
    {
        T* w = Glowne().findChild<T*>(nazwa);
        if (!w)
            qFatal("no %s in the main window", qPrintable(nazwa));
        return w;
    }
    [[nodiscard]] QAction* Akcja(const QString& nazwa) const { return Znajdz<QAction>(nazwa); }
    [[nodiscard]] QString Tekst(const QString& etykieta) const { return Znajdz<QLabel>(etykieta)->text(); }
    [[nodiscard]] QScrollBar* Pasek() const { return Znajdz<QScrollBar>(QStringLiteral("ScrollBar1")); }

    // Appends products named "<przedrostek> n" with code n and the barcode 590000000000n.
    void Dodaj(int ile, const QString& przedrostek = QStringLiteral("Towar"))
    {
        for (int i = 0; i < ile; ++i) {
            const int n = Produkty().LiczbaPLU + 1;
            tPLU p;
            p.Nazwa = QStringLiteral("%1 %2").arg(przedrostek).arg(n);
            p.Kod = QString::number(n);
            p.KodPaskowy = QStringLiteral("590%1").arg(n, 10, 10, QLatin1Char('0'));
            p.Grupa = QStringLiteral("GRUPA %1").arg(n % 7);
            p.Jednostka = QStringLiteral("szt");
            p.Cena1 = n;
            p.Kroj = 1;
            Produkty().Dodaj(p);
        }
        Glowne().OdswiezListe();
    }
};

// "_" stands for the Polish digit group separator, a no-break space: Grupy("1_234").
inline QString Grupy(QString tekst)
{
    return tekst.replace(u'_', QChar(0x00A0));
}

inline QImage Obraz(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the image's rectangle are darker than mid grey: drawn text.
inline int CiemnePiksele(const QImage& obraz, const QRect& obszar)
{
    int ile = 0;
    const QRect r = obszar.intersected(obraz.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ile += qGray(obraz.pixel(x, y)) < 128;
    return ile;
}
