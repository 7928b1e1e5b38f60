#pragma once

#include "layouts/PodgladKroju.h"
#include "layouts/TBazaKrojow.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class KatalogProgramu;

// The small preview bitmaps the designer leaves for the layout picker (Podgl_<n>.bmp in the
// program directory), and the picker's texts.

// Pixels per 0.1 mm of a preview bitmap.
inline constexpr double SkalaObrazuPodgladu = 0.5;

// Podgl_<n>.bmp of layout n; an existing file of that name in any letter case is that file.
[[nodiscard]] QString SciezkaPodgladu(const KatalogProgramu& katalog, int n);

// R(szerEtykiety x 0.5) x R(wysEtykiety x 0.5), at least one pixel each way.
[[nodiscard]] QSize RozmiarObrazuPodgladu(const TKrojCenowki& kroj);
// The label drawn by the preview routine on a bitmap of RozmiarObrazuPodgladu, at `ustawienia`
// with the scale of the bitmaps.
[[nodiscard]] QImage RysujObrazPodgladu(const TKrojCenowki& kroj, UstawieniaPodgladu ustawienia,
                                        const QLocale& locale, PamiecPodgladu& pamiec);
// Writes `obraz` as a Windows bitmap; an older file stays whole when the write fails.
[[nodiscard]] bool ZapiszObrazPodgladu(const QImage& obraz, const QString& sciezka);
// Draws layout n and writes it as its Podgl_<n>.bmp; false when the file could not be written.
[[nodiscard]] bool ZapiszPodgladKroju(const KatalogProgramu& katalog, int n, const TKrojCenowki& kroj,
                                      const UstawieniaPodgladu& ustawienia, const QLocale& locale);
// The message for a preview bitmap that could not be written.
[[nodiscard]] QString TekstBleduPodgladu(const QString& sciezka);

// Where a bitmap of `obraz` pixels goes in a pane of `pole` pixels: fitted to the pane's width
// or height, whichever is reached first, keeping its proportions, centred the other way; small
// bitmaps are enlarged alike.
[[nodiscard]] QRect DopasujDoPola(QSize obraz, QSize pole);

// The picker's list: each slot's name when it is in use, "-" when it is not.
[[nodiscard]] QStringList PozycjeWyboruKroju(const TBazaKrojow& baza);
// "80 x 40": the label's width and height in whole millimetres, halves to even.
[[nodiscard]] QString TekstWymiarow(const TKrojCenowki& kroj);
// Labels on one sheet.
[[nodiscard]] QString TekstIlosciNaStronie(const TKrojCenowki& kroj);
