#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Srodowisko;
struct TOpcje;

// The read-out of the stocktaking collector. The collector tool "download" in
// Spisownik\KavlaroGui fetches what the collector holds into Odczytane.txt there; every code read
// whose product the shop database knows becomes a product entry with the counted quantity, and
// every unknown code is reported between the codes read before and after it.
namespace Spisownik {

inline const QString Folder = QStringLiteral("Spisownik\\KavlaroGui");
inline const QString PlikOdczytu = QStringLiteral("Odczytane.txt");
inline constexpr qsizetype DlugoscLinii = 42;

// One read position: the code (13 characters as read, blanks included), the counted quantity,
// and the product's name once the shop database knew the code.
struct TPozycjaOdczytu {
    QString kod;
    int ilosc = 0;
    QString nazwa;

    friend bool operator==(const TPozycjaOdczytu&, const TPozycjaOdczytu&) = default;
};

// The tool's arguments: -p<port>, -b<speed> (speed index 0..4), -e<time> (when above 0), the file.
[[nodiscard]] QStringList ArgumentySterownika(const TOpcje& opcje);

// Runs the collector tool and waits for it without a time limit; `odswiez` is called every 20th
// look (about 5 s) so the main window can repaint. True when Odczytane.txt is to be read: the
// tool ended with 0, or the emergency mode reads the file already there. Model 1 has no tool.
// A tool that is missing or cannot be started leaves the reason in `bladStartu` (when given), so
// the operator learns why nothing was read; a tool that ran and failed has told its own story.
[[nodiscard]] bool WywSterownika(Srodowisko& srodowisko, const TOpcje& opcje, const std::function<void()>& odswiez,
                                 QString* bladStartu = nullptr);
[[nodiscard]] QString TekstBleduStartu(const QString& program, const QString& powod);
// Why `program` did not start in `katalog`, in Polish words around what the system said
// (`komunikatSystemu`, such as "chdir: No such file or directory").
[[nodiscard]] QString OpisBleduStartu(const QString& program, const QString& katalog, const QString& komunikatSystemu);

// A line of Odczytane.txt: nothing for a line that is not 42 characters long (such lines are
// passed over and take no part in the neighbours of unknown codes); an empty quantity for one
// whose quantity is no number. Quantities are rounded halves to even and kept within 0..65535,
// what a label count holds.
struct LiniaOdczytu {
    TPozycjaOdczytu pozycja;
    bool iloscPoprawna = true;
};
[[nodiscard]] std::optional<LiniaOdczytu> CzytajLinie(const QString& linia);

// An unknown code between its neighbours; a neighbour that does not exist is empty with 0.
struct WierszRaportu {
    int lp = 0;
    TPozycjaOdczytu poprzednia;
    TPozycjaOdczytu odczytana;
    TPozycjaOdczytu nastepna;

    friend bool operator==(const WierszRaportu&, const WierszRaportu&) = default;
};

struct WynikAnalizy {
    QList<WierszRaportu> raport;
    QString blad; // a line whose quantity is no number ended the analysis; empty otherwise
};

// Walks the lines in order. `dodaj` looks a code up in the shop database and, when it is known,
// appends the product with the quantity to label; it returns the product's name, nothing for an
// unknown code. `postep` follows the lines (number of the line taken, its code).
[[nodiscard]] WynikAnalizy AnalizujOdczyt(const QStringList& linie,
                                          const std::function<std::optional<QString>(const QString& kod, int ilosc)>& dodaj,
                                          const std::function<void(int nr, const QString& kod)>& postep = {});

} // namespace Spisownik
