#pragma once

#include "layouts/TKrojCenowki.h"

#include <QDateTime>
#include <QLocale>

class TZapisWydruku;
struct TOpcje;
struct tPLU;

// Records the labels of one print job: for each label the frame and the visible elements of the
// layout with the product's values, at the label's place on the page.
class EtykietyWydruku {
public:
    EtykietyWydruku(TZapisWydruku& zapis, const TKrojCenowki& kroj, const TOpcje& opcje, const QLocale& locale,
                    QDateTime chwila);

    // The label of product `p` whose top-left corner is (x0, y0) on page `strona`, in 0.1 mm.
    void Zapisz(const tPLU& p, int strona, int x0, int y0);
    // The layout's picture once on page `strona`, at the element's position on the page.
    void ZapiszObrazStrony(int strona);

    // Price 3 in euro at a rate of 0 cannot be converted: its elements are left out of the labels.
    [[nodiscard]] static bool PominieCeneWEuro(const TKrojCenowki& kroj, const TOpcje& opcje);

private:
    void ZapiszTekst(TRodzajElementu rodzaj, int strona, int x0, int y0, const QString& tekst, bool zawijaj = false);
    void ZapiszCeny(const tPLU& p, int strona, int x0, int y0);
    void ZapiszKodPaskowy(const tPLU& p, int strona, int x0, int y0);
    void ZapiszObraz(int strona, int x, int y);
    [[nodiscard]] bool Widoczny(TRodzajElementu rodzaj) const { return kroj_.Element(rodzaj).widoczny; }

    TZapisWydruku& zapis_;
    const TKrojCenowki& kroj_;
    const TOpcje& opcje_;
    QLocale locale_;
    QString data_; // the job's start, one text for every label
    bool bezCenyWEuro_ = false;
};
