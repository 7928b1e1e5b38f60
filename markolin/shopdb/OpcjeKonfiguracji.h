#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct TOpcje;

// The general and collector options as the configuration window shows them: the index of each
// list's item, the check marks and the edit boxes' texts as typed. An index of -1 means that no
// item is chosen (a value read from a damaged Opcje.cfg that names no item): the option then
// keeps its value.
struct OpcjeKonfiguracji {
    int drukarka = -1;             // cbDrukarka: Drukarka
    bool wycinajPLU = false;       // chbWycinajPLU
    QString prefKoduZakl{};        // ePrefKoduZakl
    QString wycinajOd{};           // eWycinajOd
    QString wycinajDo{};           // eWycinajDo: WycinajIlosc
    int idCenyWer = -1;            // cbIdCenyWer: IdCenyWer - 1
    int idZaznaczenia = -1;        // rbIdZaznaczenia: IdZaznaczenia - 1
    bool cena3WEuro = false;       // chbCena3WEuro
    bool brakJednosNormatywnej = false;
    int spisownikModel = -1;       // CBSpisownikModel
    int spisownikPort = -1;        // cbSpisownikPort: COM1 = 0
    int spisownikSzybkosc = -1;    // cbSpisownikSzybkosc: 115200 = 0
    int spisownikCzasZakoncz = 1;  // seSpisownikCzasZakoncz
    bool spisownikIloscRowna1 = false;
    bool spisownikAwaryjny = false;
};

// The items of the window's lists, in the order of their option values.
[[nodiscard]] const QStringList& PozycjeCenyWeryfikacji();
[[nodiscard]] const QStringList& PozycjeIdentyfikacji();
[[nodiscard]] const QStringList& ModeleSpisownika();
[[nodiscard]] const QStringList& PortySpisownika();
[[nodiscard]] const QStringList& SzybkosciSpisownika();
inline constexpr int NajkrotszyCzasZakoncz = 1;
inline constexpr int NajdluzszyCzasZakoncz = 100;
// The edit boxes of the in-store cut take at most this many characters.
inline constexpr int DlugoscPolaWycinania = 4;

// `liczbaDrukarek`: how many entries the printer list has now.
[[nodiscard]] OpcjeKonfiguracji CzytajOpcjeKonfiguracji(const TOpcje& opcje, int liczbaDrukarek);

// The box of the in-store cut that does not hold a whole number, checked in this order.
enum class PoleWycinania { Od, Ilosc };
struct BladOpcjiKonfiguracji {
    PoleWycinania pole = PoleWycinania::Od;
    QString tekst{}; // "\"x\" nie jest poprawną wartością liczbową."
};
[[nodiscard]] std::optional<BladOpcjiKonfiguracji> SprawdzOpcjeKonfiguracji(const OpcjeKonfiguracji& k);

// Copies the window's values into the options; false (nothing copied) when a check fails.
bool UstawOpcjeKonfiguracji(const OpcjeKonfiguracji& k, TOpcje& opcje);
