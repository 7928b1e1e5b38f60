#pragma once

#include <QString>

class QFontMetrics;

// Fitting the texts of a printed label into their boxes.

// `tekst` when it is narrower than `szerokosc` pixels (a text exactly as wide is cut);
// otherwise its longest prefix whose width with the ending added, plus 2 pixels, is at most
// `szerokosc`, followed by the ending ("..." with `wielokropek`, else nothing); the ending
// alone when no prefix fits. Widths are those of `metryka`, the painter's font.
[[nodiscard]] QString DopasujDoSzerokosci(const QString& tekst, int szerokosc, bool wielokropek,
                                          const QFontMetrics& metryka);
// The same for a text whose width, `szerokoscTekstu` pixels, is already known.
[[nodiscard]] QString DopasujDoSzerokosci(const QString& tekst, int szerokoscTekstu, int szerokosc, bool wielokropek,
                                          const QFontMetrics& metryka);

struct TPodzialTekstu {
    QString pierwsza;
    QString reszta;
    bool podzielony = false;

    friend bool operator==(const TPodzialTekstu&, const TPodzialTekstu&) = default;
};

// Breaks `tekst` for two lines, the first about `n` characters long: after n when character
// n + 1 is a blank (the rest starts with it); else after the last blank or "-" among
// characters n..n-14; else at the last vowel among characters n..max(2, n-14) (before it when
// it follows a blank or "-", after it otherwise); else hard after n. A text of at most n
// characters is not split; n below 0 counts as 0.
[[nodiscard]] TPodzialTekstu PodzielTekst(const QString& tekst, int n);
