#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;

// EAN-13 and EAN-8 symbols drawn as bars, without a barcode library: check digits, the
// classification that decides whether a code is printed as bars, and the two drawers.

// What RodzajKoduEAN reports. Only Ean13 and Ean8 are printed as bars; the values are the
// codes the classification has always had (11, 1, 22, 2, 0).
enum class RodzajEAN {
    Zaden = 0,             // anything else, the empty text too
    Ean13 = 11,            // 13 digits with a correct check digit
    Ean13ZlaKontrolna = 1, // 13 digits, wrong check digit
    Ean8 = 22,             // 8 digits with a correct check digit
    Ean8ZlaKontrolna = 2,  // 8 digits, wrong check digit
};

// Both callers paint bars and digits in the element's colour on white.
struct KoloryKodu {
    QColor kreski = Qt::black;
    QColor cyfry = Qt::black;
    QColor tlo = Qt::white;
};

// The check digit 0..9 from characters 1..12, or -1 when there are fewer than 12 characters or
// one of them is not a digit.
[[nodiscard]] int CyfraKontrolnaEAN13(const QString& kod);
// The check digit 0..9 from characters 1..7, or -1 as above.
[[nodiscard]] int CyfraKontrolnaEAN8(const QString& kod);
// Only a text made of digits alone counts (no blanks).
[[nodiscard]] RodzajEAN RodzajKoduEAN(const QString& kod);

// A layout's "skala graficznego kodu" is the module in dots of a 300 dpi printer, the printer
// the built-in layouts were drawn for. On a device of `dpi` dots per inch the module is
// max(1, R(skalaKodu x dpi / 300)) whole device pixels, so that the bars stay whole dots and keep
// their size on every target (a module of 4 is 16 dots at 1200 dpi, 0.34 mm, as at 300 dpi).
// 0 (the module from the element's width) and a damaged negative value are returned as they are.
inline constexpr double DpiSkaliKodu = 300.0;
[[nodiscard]] int ModulNaUrzadzeniu(int skalaKodu, double dpi);

// Modules of a symbol, quiet zones included.
inline constexpr int ModulyEAN13 = 117;
inline constexpr int ModulyEAN8 = 81;

// The module in whole dots of a printer of `dpi` dots per inch, the same for every bar, so that
// bars of one module never differ by a dot. A module scale gives ModulNaUrzadzeniu; scale 0 sizes
// the symbol of `moduly` modules from the element's width `szerokosc` (0.1 mm): the most whole
// dots per module that fit, at least 1. A damaged negative scale is returned as it is.
[[nodiscard]] int KropkiModulu(int skalaKodu, int szerokosc, int moduly, double dpi);

// Where bars land: the printer's dots per inch, and how many pixels of the drawing surface one of
// its dots takes (1 on the printer itself; 4 on a 1200 dpi PDF, whose bars count dots of 300 dpi
// so that 300, 600 and 1200 dpi printers print it evenly; a fraction in a zoomed-out preview).
struct KropkiDrukarki {
    double dpi = DpiSkaliKodu;
    double pikseleNaKropke = 1;
};

// A symbol on the drawing surface, in drawing units: pixels where a dot is a whole number of them
// (a printer, a PDF, a preview at a whole zoom); elsewhere (a preview) dots, which the surface
// shows `skala` pixels wide, so that the symbol stands where and as wide as it prints. The module
// (at least 1; not positive for a damaged scale, which draws nothing) and the symbol's left edge
// from the element's. A symbol sized from the width is centred in it (one wider than the element,
// of 1-dot modules, starts at its edge, as one with a module scale always does).
struct UkladKodu {
    int kropki = 0;
    int modul = 0;
    int przesuniecie = 0;
    double skala = 1;
};
[[nodiscard]] UkladKodu UlozKod(int skalaKodu, int szerokosc, int moduly, const KropkiDrukarki& drukarka);

// Draws an element's EAN-13 or EAN-8 symbol as `uklad` places it; `element` is the element's
// x, y, width and bar height in the surface's pixels (a negative x is the element's centre).
void RysujKodWUkladzie(RodzajEAN rodzaj, const QString& kod, QPainter& malarz, const UkladKodu& uklad,
                       const QRect& element, const KoloryKodu& kolory);

// The drawers work in device pixels of the painter. Characters 1..13 (EAN-13) or 1..8 (EAN-8)
// are drawn; extra characters are ignored, and the check digit is not verified (the designer
// draws a sample with a wrong one).
//
// a > 0: a pixels per module, and the width is 117 a (EAN-13) or 81 a (EAN-8) whatever W says;
// a = 0: the module is the most whole pixels that fit in W, at least 1, and the symbol is centred
// in W. The symbol, quiet zones included, is drawn on a background-coloured rectangle from (x, y);
// its height grows from h to fit the digits and three modules of bars. A negative x gives the
// symbol's centre: the left edge is then -x - W / 2. Returns that rectangle, the symbol's place and size. A code shorter
// than the symbol or with a non-digit where a digit is read, and a module that is not positive,
// draw nothing; the rectangle is then where the symbol would be. The painter is left as it was.
QRect RysujKodEAN13(const QString& kod, QPainter& malarz, int x, int a, int h, int W, int y, const KoloryKodu& kolory);
// As RysujKodEAN13; the digits keep the style (bold, italic ...) of the painter's font.
QRect RysujKodEAN8(const QString& kod, QPainter& malarz, int x, int a, int h, int W, int y, const KoloryKodu& kolory);

// `czcionka` at the largest pixel size whose cell (ascent + descent, internal leading
// included) is at most `wysokosc` pixels on `urzadzenie`: the digits' font of a symbol is
// given by its cell height, while a Qt pixel size is the em height.
[[nodiscard]] QFont CzcionkaOWysokosciKomorki(QFont czcionka, int wysokosc, const QPaintDevice* urzadzenie);
