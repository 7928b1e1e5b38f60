#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Srodowisko;
class TBazaPLU;
class TBazaRejestru;
struct tPLU;

// The exchange files of the price checkers' tools, in the folder SYS600 of the program
// directory: Konfig.txt (the checkers, the tools' own), TowOut<n>.txt (products to load into
// checker n), TowKas<n>.txt (slots to clear in it), Raport.txt (the last tool's result), and
// Log.txt / LogKas.txt (what was sent successfully). Lines end with CR LF; texts are
// Windows-1250, the product names IBM 852.
namespace Sprawdzarki {

inline const QString Folder = QStringLiteral("SYS600");

// One checker as a line of Konfig.txt describes it.
struct TSprawdzarka {
    int Numer = 1;
    int Predkosc = 9600;  // bits per second
    int LiczbaMiejsc = 0; // product slots
};

[[nodiscard]] TSprawdzarka CzytajKonfigSprawdzarki(const QString& linia);
// The lines of Konfig.txt; nothing when the file cannot be read.
[[nodiscard]] std::optional<QStringList> CzytajKonfig(Srodowisko& srodowisko);

// The name as the checker shows it: 20 bytes, cut or padded with blanks, the Polish letters in
// code page 852 and every other byte as Windows-1250 has it.
[[nodiscard]] QByteArray NazwaDoSprawdzarki(const QString& nazwa);
// "$" number TAB name TAB "1" TAB barcode TAB price in grosze.
[[nodiscard]] QByteArray LiniaTowaru(const tPLU& produkt);

[[nodiscard]] QString PlikTowarow(Srodowisko& srodowisko, int numer);  // TowOut<n>.txt
[[nodiscard]] QString PlikKasowania(Srodowisko& srodowisko, int numer); // TowKas<n>.txt

// The products to load into checker n: the marked ones (with `reset`, every product of the
// table), appended to what an earlier, unsent preparation left, or in a new file with
// `reset`. Returns how many lines were written; box 20 and nothing written when the file
// cannot be made.
int PrzygotujTowOut(Srodowisko& srodowisko, int numer, bool reset, const TBazaPLU& produkty);
// The slots to clear in checker n: of every register entry not met in this run that holds a
// slot (with `reset`, all slots 1..liczbaMiejsc).
int PrzygotujTowKas(Srodowisko& srodowisko, int numer, bool reset, int liczbaMiejsc, const TBazaRejestru& rejestr);
// Entries not met in this run give up their slot: it is being cleared now.
void ZwolnijNumery(TBazaRejestru& rejestr);

// Item lines of a prepared file (longer than one character, starting with "$"); box 22 and 0
// when the file cannot be read.
[[nodiscard]] int PoliczPozycje(Srodowisko& srodowisko, const QString& plik);

struct TRaportSprawdzarki {
    int kod = -1; // 0 success
    QString opis;
};
// The second line of Raport.txt; box 24 and nothing when the file cannot be read.
[[nodiscard]] std::optional<TRaportSprawdzarki> CzytajRaport(Srodowisko& srodowisko);
// Removes the report an earlier run left, so that it cannot pass for the next tool's; false when
// it is still there.
[[nodiscard]] bool UsunRaport(Srodowisko& srodowisko);

// After a successful run: the sent file and the report appended to `dziennik` (Log.txt or
// LogKas.txt) with a line of 100 "=", then the sent file deleted. The step's name goes to the
// operation log before and, with "-OK", after. A file that cannot be read, or a log that cannot
// take the lines, ends the step with its numbered box (22, 23, 21), also written to the
// operation log; the log then stays as it was and the sent file stays.
void ZapiszDziennikTransmisji(Srodowisko& srodowisko, const QString& krok, const QString& dziennik,
                              const QString& wyslany);

} // namespace Sprawdzarki
