#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

class QJsonObject;
class Srodowisko;

// One column of the main product list.
struct TKolumnaListy {
    bool Widoczna = false;
    std::int32_t Pozycja = 0;   // pixels: left edge of a text column, right edge of a number column
    std::int32_t MaxZnakow = 0;
    QString Tytul;              // string[15]
    std::int32_t Szerokosc = 0; // width in the product browser grid
};

// The columns in record order; the product field each one shows.
enum class TKolumna { Nazwa, Cena1, Cena2, Cena3, Cena4, Kod, KodPaskowy, Jednostka, JednostkaCala, Grupa, StanMag };
inline constexpr int LiczbaKolumn = 11;

// The options record, stored byte for byte as Opcje.cfg (1440 bytes). Bytes that no field
// covers are kept as they were read and written back unchanged.
struct TOpcje {
    static constexpr qsizetype Rozmiar = 1440;

    std::array<TKolumnaListy, LiczbaKolumn> Kolumny{};
    std::int32_t IdZaznaczenia = 0; // 1 = by Kod, 2 = by KodPaskowy
    std::int32_t IdCenyWer = 0;     // which price the register compares: 1..3
    QString RezerwaTekst;
    bool TrybPorownania = false;
    QString PrefKoduZakl;
    bool PodgladEtykiety = false;
    bool WycinajPLU = false;
    std::int32_t WycinajOd = 0;
    std::int32_t WycinajIlosc = 0;
    bool BrakJednosNormatywnej = false;
    bool SpisownikIloscRowna1 = false;
    bool SpisownikAwaryjny = false;
    std::int32_t Drukarka = 0;
    std::int32_t SpisownikModel = 0;
    std::int32_t SpisownikPort = 0;
    std::int32_t SpisownikSzybkosc = 0;
    std::int32_t SpisownikCzasZakoncz = 0;
    bool Cena3WEuro = false;
    double KursEuro = 0.0;
    double DataKursuEuro = 0.0; // days from 30 December 1899

    QByteArray surowe = QByteArray(Rozmiar, '\0');

    [[nodiscard]] static TOpcje ZBajtow(const QByteArray& bajty);
    [[nodiscard]] QByteArray Bajty() const;
    // Every field under its name, for markolin-cli dump; reserved bytes are left out.
    [[nodiscard]] QJsonObject NaJson() const;
    [[nodiscard]] const TKolumnaListy& Kolumna(TKolumna k) const { return Kolumny[size_t(k)]; }
};

// Sets the fields that have a factory value; the printer, collector and euro fields stay.
void UstawOpcjeDomyslne(TOpcje& opcje);
// Reads Opcje.cfg; true when it was read (OpcjeWczytane). On failure box 5 or 6 and the defaults.
bool CzytajOpcje(Srodowisko& srodowisko, TOpcje& opcje);
[[nodiscard]] bool ZapiszOpcje(Srodowisko& srodowisko, const TOpcje& opcje);
