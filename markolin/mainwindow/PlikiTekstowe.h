#pragma once

#include <QString>

class KatalogProgramu;
class TBazaPLU;

// The text files of the service commands: the barcodes of the marked products ("Zapis kodów do
// txt") and product names read over the table ("Wczytaj nazwy z txt"). Lines end in CR LF and
// are Windows-1250, the code page of the shop's other programs.

struct WynikPlikuTekstowego {
    bool udany = true;
    QString opis;         // the system's description of a failure
    int wczytane = 0;     // names given to the table
    qsizetype wPliku = 0; // lines the file holds
};

// Where the barcodes go: "c:\sen_pas.txt" on Windows, "sen_pas.txt" in the program directory
// elsewhere.
[[nodiscard]] QString SciezkaKodowTxt(const KatalogProgramu& katalog);

// One line per marked product in table order: its barcode followed by `przyrostek`. The file is
// replaced only by a complete write.
[[nodiscard]] WynikPlikuTekstowego ZapiszKodyDoTxt(const QString& sciezka, const TBazaPLU& produkty,
                                                   const QString& przyrostek);

// Line n of the file becomes the name of entry n and the table ends at the last line; the other
// fields stay as they were. The file is read whole before the table changes; a file that cannot
// be read changes nothing, an empty one leaves the table as it is. Lines past the table's
// capacity are not read (wPliku tells how many there were). A file that is not valid UTF-8 is
// read as Windows-1250.
[[nodiscard]] WynikPlikuTekstowego WczytajNazwyZTxt(const QString& sciezka, TBazaPLU& produkty);
