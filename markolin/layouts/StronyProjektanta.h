#pragma once

#include "layouts/TKrojCenowki.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

// The layout designer's pages and controls, and what each control shows of the layout: the
// window builds its controls from these descriptions and moves values between them and the
// record only through WartosciZKroju and ZapiszWartosci.

// What the font dialog changes on an element; the font sample of a page shows it.
struct CzcionkaElementu {
    QString czcionka{};
    std::uint32_t kolor = 0; // 0x00BBGGRR
    bool pogrubiona = false;
    bool kursywa = false;
    bool podkreslona = false;
    bool przekreslona = false;

    friend bool operator==(const CzcionkaElementu&, const CzcionkaElementu&) = default;
};

// int: a number or a list position (-1: no item); bool: a check box; QString: a text or a list
// item's text.
using WartoscKontrolki = std::variant<int, bool, QString, CzcionkaElementu>;
// Control name -> value.
using WartosciKontrolek = QHash<QString, WartoscKontrolki>;

enum class RodzajKontrolki {
    Liczba,          // spin edit, a whole number
    Pole,            // check box
    ListaPozycji,    // fixed list; the value is the item's position
    ListaTekstow,    // fixed list; the value is the item's text
    ListaEdytowalna, // list with a box to type in; the value is the text
    Tekst,           // one-line edit
    Czcionka,        // font sample: face, colour and style of the element
};

struct OpisKontrolki {
    QString nazwa{};
    QString napis{}; // the caption beside the control; a check box's own text
    RodzajKontrolki rodzaj = RodzajKontrolki::Tekst;
    QStringList pozycje{};
    int najmniej = 0; // numbers: the range a spin edit keeps to
    int najwiecej = 0;
    int dlugosc = 0;       // texts: the characters the field keeps
    bool zaDrukuj = true;  // enabled only while the page's "Drukuj" box is ticked
    bool szeroka = false;  // takes a whole row of its page
    std::function<WartoscKontrolki(const TKrojCenowki&)> czytaj{};
    std::function<void(TKrojCenowki&, const WartoscKontrolki&)> zapisz{};
};

struct OpisStrony {
    QString nazwa{};    // tsOgolne, tsNazwa, ...
    QString zakladka{}; // the tab's caption
    std::optional<TRodzajElementu> rodzaj{}; // none on "Ogólne"
    QString drukuj{};   // its "Drukuj" check box; empty on "Ogólne"
    QString przyciskCzcionki{}; // font button "..."; empty where the page has no font
    QString przykladCzcionki{}; // the font sample l<E>Demo
    // The edit whose text the font sample shows; empty: the sample shows the element's preview text.
    QString zrodloPrzykladu{};
    // The spin edits the mouse moves and resizes on the preview.
    QString x{}, y{}, dlugosc{}, wysokosc{};
    std::vector<OpisKontrolki> kontrolki{}; // in page order; the font sample is one of them
};

namespace TekstyProjektanta {
inline const QString Tytul = QStringLiteral("Konfiguracja kroju");
inline const QString BrakLogo = QStringLiteral("Brak pliku LOGO");
inline const QString Drukuj = QStringLiteral("Drukuj");
inline const QString PodpowiedzCzcionki = QStringLiteral("Krój, kolor, styl czcionki");
inline const QString PodpowiedzPrzegladaj = QStringLiteral("Przeglądaj");
inline const QString FiltrObrazow = QStringLiteral("Bitmaps (*.bmp)");
inline const QString PokazObwiednie = QStringLiteral("Pokaż obwiednie");
inline const QString SkalaPodgladu = QStringLiteral("Skala podglądu");
inline const QString NazwaKroju = QStringLiteral("Nazwa kroju");
} // namespace TekstyProjektanta

// "Ogólne" first, then the twenty element pages in the order of their tabs.
[[nodiscard]] const std::vector<OpisStrony>& StronyProjektanta();
// The page of an element kind.
[[nodiscard]] const OpisStrony& StronaElementu(TRodzajElementu rodzaj);

// Every control's value for the layout.
[[nodiscard]] WartosciKontrolek WartosciZKroju(const TKrojCenowki& kroj);
// The controls' values written into the layout: texts cut to their fields, a list showing no
// item leaves its field as it was, and every field no control shows keeps its value. Names
// missing from `wartosci` change nothing.
void ZapiszWartosci(const WartosciKontrolek& wartosci, TKrojCenowki& kroj);

// The layout as the preview draws it: every position and size held within the range the boxes
// take typed values in (ten metres either way), for which the preview's pixel arithmetic is made.
// A layout from a file may hold any number; what lies beyond lies outside any preview.
[[nodiscard]] TKrojCenowki KrojDoPodgladu(TKrojCenowki kroj);
