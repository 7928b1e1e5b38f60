#pragma once

#include "core/NajnizszaCena.h"
#include "layouts/TKrojCenowki.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QFontMetrics;
class QPainter;

// One label of a layout drawn with sample values at a chosen scale: the designer's live preview
// and the preview bitmaps of the layout picker. The label follows the printed label's geometry
// (boxes in 0.1 mm from the label's corner, the character height, the three alignments, texts
// cut to their box, grosze apart); where it differs, it differs on purpose: samples instead of a
// product, one line for the name, "kg" as the unit, the fixed barcode sample drawn unchecked,
// the elements of other pages paled, one dashed frame, no once-per-page picture.

// The product code and the barcode the preview shows instead of a product's.
inline const QString PrzykladowyKod = QStringLiteral("5945642585634");
inline const QString PrzykladowyKodPaskowy = QStringLiteral("2800273000432");
// The reduction a fixed text shows in the preview: 9,00 zł after a lowest price of 12,00 zł, -25%.
inline const Obnizka PrzykladowaObnizka{.dzien = QDate(), .cena = 900, .najnizsza = 1200};

// A large text as an element draws it: what its pixels depend on.
struct KluczNapisu {
    QString czcionka;
    int styl = 0;      // bold, italic, underline, strikeout as bits
    int wysokosc = 0;  // pixels
    int szerokosc = 0; // the box, pixels
    int wyrownanie = 0;
    std::uint32_t kolor = 0;
    QString tekst;

    friend bool operator==(const KluczNapisu&, const KluczNapisu&) = default;
};
[[nodiscard]] size_t qHash(const KluczNapisu& klucz, size_t ziarno = 0);

// What the preview keeps from one drawing to the next, since the designer draws it after every
// keystroke: the layout's picture, read again only when its file changes, and its large texts
// as drawn. Qt keeps the glyphs of small texts itself but draws large ones from their outlines
// every time, which at the large scales would take most of a redraw.
class PamiecPodgladu {
public:
    // The picture in `plik`; null when the file is missing or not a readable picture.
    [[nodiscard]] const QImage& Obraz(const QString& plik);

    // A text drawn alone on a transparent image, placed `przesuniecie` from its element's corner.
    struct Napis {
        QImage obraz;
        QPoint przesuniecie;
    };
    // The text `klucz` describes, drawn by `rysuj` when it is not kept yet.
    [[nodiscard]] const Napis& NapisElementu(const KluczNapisu& klucz, const std::function<Napis()>& rysuj);
    // Forgets the texts not asked for since the last call: the memory holds what the preview shows.
    void ZapomnijNieuzyte();

private:
    QString plik_;
    qint64 rozmiar_ = -1;
    QDateTime zmiana_;
    QImage obraz_;
    QHash<KluczNapisu, Napis> napisy_;
    QHash<KluczNapisu, Napis> poprzednie_;
};

struct UstawieniaPodgladu {
    double skala = 0.4; // pixels per 0.1 mm
    // The element whose designer page is open; none while "Ogólne" is.
    std::optional<TRodzajElementu> aktywny;
    bool obwiednie = false; // the box of every visible element
    QDateTime teraz;        // the moment the date sample shows
};

// Draws the whole label on `malarz` after clearing `rozmiar` pixels to white.
void RysujPodgladKroju(QPainter& malarz, QSize rozmiar, const TKrojCenowki& kroj, const UstawieniaPodgladu& ustawienia,
                       const QLocale& locale, PamiecPodgladu& pamiec);

// The sample text an element shows; nothing for the picture and a graphic barcode.
[[nodiscard]] std::optional<QString> TekstPodgladu(const TKrojCenowki& kroj, TRodzajElementu rodzaj,
                                                   const QDateTime& teraz, const QLocale& locale);

// One text element: its font at height R(wysokosc x skala), the text cut to its box, placed by
// its alignment (any other alignment draws nothing), one line, no background.
void RysujTekstElementu(QPainter& malarz, double skala, const TElementKroju& element, const QString& tekst,
                        std::uint32_t kolor);

// The text as it is when it is not wider than `szerokosc`; otherwise its longest prefix whose
// width with the ending, plus 2 pixels, is at most `szerokosc`, followed by the ending ("..."
// with `wielokropek`); the ending alone when none fits.
[[nodiscard]] QString DopasujDoPodgladu(const QString& tekst, int szerokosc, bool wielokropek,
                                        const QFontMetrics& metryka);

// Each of red, green and blue moved half-way towards white: b + 127 - b / 2.
[[nodiscard]] std::uint32_t RozjasnijKolor(std::uint32_t kolor);
// The element's colour when its page is the open one, paled otherwise; the unit, the date,
// the net content and the barcode always keep their colour.
[[nodiscard]] std::uint32_t KolorElementu(const TElementKroju& element, TRodzajElementu rodzaj,
                                          std::optional<TRodzajElementu> aktywny);

// The pixels the designer's preview needs to show the whole label at `skala` (pixels per 0.1 mm):
// the label and every visible element's box from the label's corner, the frame's pixel included,
// each side held to `najwiecej`, which bounds the bitmap behind it.
[[nodiscard]] QSize RozmiarRysunkuPodgladu(const TKrojCenowki& kroj, double skala, int najwiecej = 4096);

// A layout value v (0.1 mm) in preview pixels, R(v x skala) rounded halves to even.
[[nodiscard]] int NaPikselePodgladu(double wartosc);
