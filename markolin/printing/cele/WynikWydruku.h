#pragma once

#include <QString>

// How a print job's output ended. The window decides how to tell the operator; `opis` is the
// text it shows.
enum class StanWydruku {
    Sukces,
    BrakDrukarki, // the printer index names no entry of the printer list
    BladPliku,    // a PDF file could not be created or written
    BladDrukarki, // the printer did not start or did not finish the document
};

struct WynikWydruku {
    StanWydruku stan = StanWydruku::Sukces;
    QString opis;    // empty on success
    QString sciezka; // the PDF file written (or the one that failed); empty for a printer

    [[nodiscard]] bool Udany() const { return stan == StanWydruku::Sukces; }

    // Every text of these results is made here and nowhere else.
    [[nodiscard]] static WynikWydruku Sukces(QString sciezka = {});
    // `indeks` is the stored option value (0 = the first entry of the list).
    [[nodiscard]] static WynikWydruku BrakDrukarki(int indeks);
    [[nodiscard]] static WynikWydruku BladPliku(const QString& sciezka, const QString& przyczyna);
    [[nodiscard]] static WynikWydruku BladRozpoczecia(const QString& drukarka);
    // `przyczyna`: what the print system said, when it said anything.
    [[nodiscard]] static WynikWydruku BladZakonczenia(const QString& drukarka, const QString& przyczyna = {});
};
