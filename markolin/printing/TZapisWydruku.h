#pragma once

#include "printing/LinieWydruku.h"
#include "printing/StylWydruku.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>

#include <array>
#include <cstdint>

enum class TRodzajKomendy { Tekst, Prostokat, KodPaskowy, Obraz };

// A text in one font on one kind of device: what a measured width depends on.
struct TMiaraTekstu {
    QString czcionka;
    int wysokosc = 0; // pixels
    int styl = 0;     // bold, italic, underline, strikeout as bits
    int dpi = 0;      // of the device drawn on
    QString tekst;

    friend bool operator==(const TMiaraTekstu&, const TMiaraTekstu&) = default;
};
[[nodiscard]] size_t qHash(const TMiaraTekstu& miara, size_t ziarno = 0);

// The recorded drawing commands of one print job, its page count and its picture.
//
// The composer records commands page by page in 0.1 mm (see LinieWydruku.h for the fields and
// the line formats); RysujStrone draws one page from them. Every list keeps its lines in
// recording order, and an index by page number lets a page read only its own lines, so
// drawing a whole job costs time in proportion to its commands, not to pages x commands.
class TZapisWydruku {
public:
    // A new job: no commands, no picture, one page.
    void Wyczysc();

    // One text box on page `komenda.strona` (the fields are told in LinieWydruku.h).
    void DodajTekst(const TKomendaTekstu& komenda);
    // The pen width is in device pixels and is not scaled.
    void DodajProstokat(int strona, int x1, int y1, int x2, int y2, std::uint32_t kolorPiora, int szerokoscPiora,
                        TTrybPiora trybPiora, TStylPiora stylPiora, std::uint32_t kolorPedzla, TStylPedzla stylPedzla);
    // `modul` is in dots of a 300 dpi printer per module (the page routine turns them into whole
    // device pixels); 0 derives it from the total width `szerokosc`.
    // Only a valid EAN-13 or EAN-8 is drawn.
    void DodajKodPaskowy(int strona, int x, int y, int wysokosc, int szerokosc, int modul, std::uint32_t kolor,
                         const QString& kod);
    // `naturalny`: the picture at its own pixel size; otherwise stretched into the box.
    void DodajObraz(int strona, int x, int y, int wysokosc, int szerokosc, bool naturalny);

    [[nodiscard]] int LiczbaStron() const { return liczbaStron_; }
    // The composer sets it after the last command; less than 1 counts as 1.
    void UstawLiczbeStron(int liczba);

    // Every line of a kind, in recording order.
    [[nodiscard]] const QStringList& Linie(TRodzajKomendy rodzaj) const;
    // The lines of one page, in recording order.
    [[nodiscard]] QStringList Linie(TRodzajKomendy rodzaj, int strona) const;

    // Reads the job's picture from `plik` when that file exists. A missing file (or an empty
    // name) keeps the picture read before; a file that is not a readable picture leaves none.
    // A file with the same path, size and time of change as the last one is not read again.
    void WczytajObraz(const QString& plik);
    // Null when there is none.
    [[nodiscard]] const QImage& Obraz() const { return obraz_; }

    // The width of a text in pixels, measured with `metryka` the first time the job draws it:
    // the labels of a job repeat most of their texts (dates, fixed texts, prices), and measuring
    // shapes the text anew each time.
    [[nodiscard]] int Szerokosc(const TMiaraTekstu& miara, const QFontMetrics& metryka);

private:
    struct Lista {
        QStringList linie;
        QHash<int, QList<qsizetype>> strony; // page number -> positions in `linie`
    };

    void Dodaj(TRodzajKomendy rodzaj, int strona, const QString& linia);

    std::array<Lista, 4> listy_;
    int liczbaStron_ = 1;
    QImage obraz_;
    QString plikObrazu_;
    qint64 rozmiarObrazu_ = -1;
    QDateTime zmianaObrazu_;
    QHash<TMiaraTekstu, int> szerokosci_;
};
