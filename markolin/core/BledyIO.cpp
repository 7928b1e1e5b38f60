/*
 * Turns I/O error codes into the Polish texts the operator sees, and builds the full messages for
 * a store file that could not be read or written. OpisBleduIO looks a code up in a fixed table.
 * KodBleduOtwarcia derives a code from what exists on disk. The two message builders join path,
 * code and text with CR LF, so both kinds of failure read alike.
 */
#include "core/BledyIO.h"

#include <QDir>
#include <QFileInfo>

#include <map>

QString OpisBleduIO(unsigned kod)
{
    // The table is built once, on the first call. Some codes share a text: 2 and 18, and also 15
    // and 155.
    static const std::map<unsigned, const char*> opisy = {
        {0, "Operacja zakończona sukcesem"},
        {2, "Nie znaleziono pliku"},
        {3, "Nie znaleziono ścieżki"},
        {4, "Zbyt wiele otwartych plików"},
        {5, "Zabroniony dostęp do pliku"},
        {6, "Błędna operacja"},
        {12, "Niewłaściwy dostęp"},
        {15, "Błędne oznaczenie napędu"},
        {16, "Niewykonalne usunięcie katalogu"},
        {17, "Niewykonalna zmiana nazwy pliku"},
        {18, "Nie znaleziono pliku"},
        {19, "Plik zabezpieczono przed zapisem"},
        {21, "Plik niegotowy do operacji (np. brak dyskietki w stacji)"},
        {25, "Błędna pozycja w pliku (procedura Seek)"},
        {29, "Błąd zapisu"},
        {30, "Błąd odczytu"},
        {32, "Plik jest już otwarty, niemożliwy wspólny dostęp do pliku"},
        {33, "Zablokowany dostęp do pliku"},
        {34, "Błąd dysku"},
        {39, "Dysk jest pełny"},
        {100, "Błąd odczytu z dysku"},
        {101, "Błąd zapisu na dysk"},
        {102, "Nie skojarzono zmiennej plikowej z plikiem fizycznym"},
        {103, "Nie otwarty plik"},
        {104, "Nie otwarty plik do operacji wejścia"},
        {105, "Nie otwarty plik do operacji wyjścia"},
        {106, "Nieprawidłowa dana liczbowa dla operacji wejścia"},
        {150, "Dysk zabezpieczony przed zapisem"},
        {151, "Nieznane urządzenie"},
        {152, "Napęd nie jest gotowy"},
        {153, "Nieznane polecenie"},
        {154, "Błędna dana"},
        {155, "Błędne oznaczenie napędu"},
        {156, "Błąd podczas przeszukiwania dysku"},
        {157, "Nieznany typ urządzenia"},
        {158, "Nie znaleziony sektor"},
        {160, "Błąd urządzenia dla operacji wyjścia"},
        {161, "Błąd urządzenia dla operacji wejścia"},
        {162, "Awaria sprzętu"},
    };
    // Any code missing from the table falls back to "Błąd nieopisany". This includes a negative
    // int, which becomes a large unsigned value on the way in.
    const auto it = opisy.find(kod);
    return QString::fromUtf8(it != opisy.end() ? it->second : "Błąd nieopisany");
}

int KodBleduOtwarcia(const QString& sciezka)
{
    // For "C:/dane/Opcje.cfg", a missing file in an existing "C:/dane" gives 2, and a missing
    // "C:/dane" gives 3.
    const QFileInfo plik(sciezka);
    if (plik.exists())
        return KodIO::ZabronionyDostep; // there, but a directory or not readable
    return plik.dir().exists() ? KodIO::NieZnalezionoPliku : KodIO::NieZnalezionoSciezki;
}

// The call-site number leads in brackets, and the code and its text are joined by a hyphen; for
// example, numer 5 and kod 30 end in "30-Błąd odczytu".
QString TekstBleduPliku(const BladPliku& blad)
{
    // One pass over the markers: a "%4" inside the path must stay as it is.
    return QStringLiteral("(%1).Podczas czytania z pliku:\r\n%2\r\nwystąpił następujący błąd:\r\n%3-%4")
        .arg(QString::number(blad.numer), QDir::toNativeSeparators(blad.sciezka), QString::number(blad.kod),
             OpisBleduIO(unsigned(blad.kod)));
}

// Only the code is shown, with the table's text, not the system's own words.
QString TekstBleduZapisu(const WynikZapisu& wynik)
{
    return QStringLiteral("Podczas zapisu do pliku:\r\n%1\r\nwystąpił następujący błąd:\r\n%2-%3")
        .arg(QDir::toNativeSeparators(wynik.sciezka), QString::number(wynik.kod), OpisBleduIO(unsigned(wynik.kod)));
}
