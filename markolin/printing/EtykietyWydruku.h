#pragma once

#include "core/NajnizszaCena.h"
#include "layouts/TKrojCenowki.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

class TZapisWydruku;
struct TOpcje;
struct tPLU;

// Records the labels of one print job: for each label the frame and the visible elements of the
// layout with the product's values, at the label's place on the page.
class EtykietyWydruku {
public:
    // `obnizki`: the reductions of the job's products by register key (ObnizkiEtykiet).
    EtykietyWydruku(TZapisWydruku& zapis, const TKrojCenowki& kroj, const TOpcje& opcje, const QLocale& locale,
                    QDateTime chwila, QHash<QString, Obnizka> obnizki = {});

    // The label of product `p` whose top-left corner is (x0, y0) on page `strona`, in 0.1 mm.
    void Zapisz(const tPLU& p, int strona, int x0, int y0);
    // The layout's picture once on page `strona`, at the element's position on the page.
    void ZapiszObrazStrony(int strona);

    // Price 3 in euro at a rate of 0 cannot be converted: its elements are left out of the labels.
    [[nodiscard]] static bool PominieCeneWEuro(const TKrojCenowki& kroj, const TOpcje& opcje);
    // Whether a visible fixed text of the layout shows a reduction: only then are they looked up.
    [[nodiscard]] static bool PokazujeObnizki(const TKrojCenowki& kroj);
    // The key a product's reduction is found under: the register's (IdZaznaczenia).
    [[nodiscard]] static const QString& KluczObnizki(const tPLU& p, const TOpcje& opcje);

private:
    void ZapiszTekst(TRodzajElementu rodzaj, int strona, int x0, int y0, const QString& tekst, bool zawijaj = false);
    void ZapiszCeny(const tPLU& p, int strona, int x0, int y0);
    void ZapiszKodPaskowy(const tPLU& p, int strona, int x0, int y0);
    void ZapiszObraz(int strona, int x, int y);
    [[nodiscard]] const Obnizka* ObnizkaEtykiety(const tPLU& p) const;
    [[nodiscard]] bool Widoczny(TRodzajElementu rodzaj) const { return kroj_.Element(rodzaj).widoczny; }

    TZapisWydruku& zapis_;
    const TKrojCenowki& kroj_;
    const TOpcje& opcje_;
    QLocale locale_;
    QString data_; // the job's start, one text for every label
    bool bezCenyWEuro_ = false;
    QHash<QString, Obnizka> obnizki_;
};
