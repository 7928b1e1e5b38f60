#pragma once

#include "printing/StylWydruku.h"

#include <QString>

#include <cstdint>
#include <optional>

// The drawing commands of a print job and the text lines they are recorded as. Positions and
// sizes are in 0.1 mm from the page's top-left corner unless a field says otherwise; colours
// are 0x00BBGGRR as in the layouts. Numbers are written as signed decimal integers, fields are
// separated by "," and by the backquote "`".

// "page,x,y,height,width,colour,flags,alignment`font`text`"; flags are seven "0"/"1" in the
// order of the fields below from `pogrubiona` to `zawijaj`. The text may hold anything; the
// font name may not be empty and may not hold a backquote (ZapiszKomende sees to that).
struct TKomendaTekstu {
    int strona = 0;
    int x = 0;
    int y = 0;
    int wysokosc = 0; // character height, without internal leading
    int szerokosc = 0; // the box width that cutting and alignment use
    std::uint32_t kolor = 0;
    bool pogrubiona = false;
    bool kursywa = false;
    bool podkreslona = false;
    bool przekreslona = false;
    bool obetnij = false;     // cut to the box width
    bool wielokropek = false; // end a cut text with "..."
    bool zawijaj = false;     // continue on a second line
    int wyrownanie = 1;       // 1 left, 2 centre, 3 right; anything else draws nothing
    QString czcionka;
    QString tekst;

    friend bool operator==(const TKomendaTekstu&, const TKomendaTekstu&) = default;
};

// "page,x1,y1,x2,y2,pen colour,pen width,pen mode,pen style,brush colour,brush style".
struct TKomendaProstokata {
    int strona = 0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::uint32_t kolorPiora = 0;
    int szerokoscPiora = 1; // device pixels, never scaled
    TTrybPiora trybPiora = TTrybPiora::Copy;
    TStylPiora stylPiora = TStylPiora::Ciagly;
    std::uint32_t kolorPedzla = 0;
    TStylPedzla stylPedzla = TStylPedzla::Brak;

    friend bool operator==(const TKomendaProstokata&, const TKomendaProstokata&) = default;
};

// "page,x,y,bar height,total width,module width,colour`code".
struct TKomendaKodu {
    int strona = 0;
    int x = 0;
    int y = 0;
    int wysokosc = 0;
    int szerokosc = 0; // the whole symbol, quiet zones included
    int modul = 0;     // dots of a 300 dpi printer per module; 0 derives it from the total width
    std::uint32_t kolor = 0;
    QString kod;

    friend bool operator==(const TKomendaKodu&, const TKomendaKodu&) = default;
};

// "page,x,y,height,width,1" for the picture at its own pixel size, ",0" at the end when it is
// stretched into the box.
struct TKomendaObrazu {
    int strona = 0;
    int x = 0;
    int y = 0;
    int wysokosc = 0;
    int szerokosc = 0;
    bool naturalny = false;

    friend bool operator==(const TKomendaObrazu&, const TKomendaObrazu&) = default;
};

// An empty font name becomes "Arial" and backquotes are dropped from it: either would move
// the text's boundary and lose the text.
[[nodiscard]] QString ZapiszKomende(const TKomendaTekstu& komenda);
[[nodiscard]] QString ZapiszKomende(const TKomendaProstokata& komenda);
[[nodiscard]] QString ZapiszKomende(const TKomendaKodu& komenda);
[[nodiscard]] QString ZapiszKomende(const TKomendaObrazu& komenda);

// Text line: only the first nine separators split, and a backquote right after another one
// belongs to the field; the text is what follows the ninth separator but the line's last
// character. Nothing when a number does not convert, a field is missing or, in a rectangle,
// a style code is outside its table.
[[nodiscard]] std::optional<TKomendaTekstu> CzytajKomendeTekstu(const QString& linia);
// Split at every comma.
[[nodiscard]] std::optional<TKomendaProstokata> CzytajKomendeProstokata(const QString& linia);
// Seven numbers; the code is everything after the seventh separator.
[[nodiscard]] std::optional<TKomendaKodu> CzytajKomendeKodu(const QString& linia);
// The sixth field starting with "1" means natural size, anything else stretched.
[[nodiscard]] std::optional<TKomendaObrazu> CzytajKomendeObrazu(const QString& linia);
