#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One product of the working set.
struct tPLU {
    QString Nazwa;
    double Cena1 = 0.0;
    double Cena2 = 0.0;
    double Cena3 = 0.0;
    double Cena4 = 0.0; // unit price: Cena1 / Gramatura
    QString Kod;
    QString KodPaskowy;
    QString Jednostka;
    QString JednostkaCala;
    QString Grupa;
    std::uint8_t RezerwaA = 0;
    std::int8_t Kroj = 0; // 1..30 layout, 0 "Nie drukowana", -1 none (group table full)
    double StanMag = 0.0;
    double Gramatura = 0.0;
    std::uint16_t IloscDoDruku = 0; // labels to print; > 0 means marked
    QString Napis4;
    std::int32_t RezerwaB = 0;
    std::uint8_t RezerwaC = 0;
    std::uint16_t NumerDodatkowy = 0;
    QString Opis1;
    QString Opis2;
    // Among the products of the last real print of this run: "Odznacz wydrukowane" unmarks them.
    // Kept in memory only, never in a file.
    bool Wydrukowany = false;

    [[nodiscard]] bool Zaznaczony() const { return IloscDoDruku > 0; }
};

// The product table: entries 1..LiczbaPLU of a fixed capacity of 30000, addressed from 1.
// Entries above LiczbaPLU are ignored; clearing only resets the count.
class TBazaPLU {
public:
    static constexpr int Pojemnosc = 30000;

    TBazaPLU() : wpisy_(Pojemnosc) {}

    [[nodiscard]] tPLU& operator[](int indeks) { return wpisy_[size_t(indeks - 1)]; }
    [[nodiscard]] const tPLU& operator[](int indeks) const { return wpisy_[size_t(indeks - 1)]; }
    [[nodiscard]] bool Pelna() const { return LiczbaPLU >= Pojemnosc; }

    // Writes entry LiczbaPLU + 1 and returns its index; the caller checks Pelna() first.
    int Dodaj(const tPLU& plu);
    void Wyczysc() { LiczbaPLU = 0; }
    void PoliczCenowki();

    // `trybPorownania` is the option TrybPorownania: false sorts names in Polish alphabetical
    // order and groups in byte order, true the other way round.
    void SortujNazwa(bool trybPorownania);
    void SortujGrupa(bool trybPorownania);
    void SortujKod();
    void SortujKodPaskowy();
    // Binary search over a table sorted by the matching sort; any one of equal entries, or -1.
    [[nodiscard]] int SzukajKod(const QString& kod) const;
    [[nodiscard]] int SzukajKodPaskowy(const QString& kodPaskowy) const;

    std::int32_t LiczbaPLU = 0;
    std::int32_t LiczbaCenowek = 0;
    bool ZHistorii = false; // filled from a history file: no print of this run saves a history

private:
    enum class Porownanie { Bajtowo, Polsku };
    void SortujWielkimi(QString tPLU::*pole, Porownanie porownanie);
    void SortujBajtowo(QString tPLU::*pole);
    [[nodiscard]] int Szukaj(QString tPLU::*pole, const QString& klucz) const;

    std::vector<tPLU> wpisy_;
};
