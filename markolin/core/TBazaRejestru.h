#pragma once

#include "core/KluczRejestru.h"
#include "core/RodzajKlucza.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class Srodowisko;
class TBazaPLU;
struct TOpcje;

// One remembered product: the price printed last on its label.
struct TPozycjaRejestru {
    KluczRejestru Klucz; // Kod or KodPaskowy
    double Cena = 0.0;
    std::uint16_t NumerSprawdzarki = 0;
    bool Uzyty = false; // met in the shop database during this run
};

// The register of printed items, entries 1..LiczbaPozycji sorted by Klucz in byte order;
// stored as Rejestr.plu (2,600,008 bytes).
class TBazaRejestru {
public:
    static constexpr int Pojemnosc = 65000;
    static constexpr int DlugoscKlucza = KluczRejestru::Pojemnosc;
    static constexpr qsizetype Rozmiar = 2'600'008;

    TBazaRejestru() : wpisy_(Pojemnosc) {}

    [[nodiscard]] TPozycjaRejestru& operator[](int indeks) { return wpisy_[size_t(indeks - 1)]; }
    [[nodiscard]] const TPozycjaRejestru& operator[](int indeks) const { return wpisy_[size_t(indeks - 1)]; }
    [[nodiscard]] bool Pelny() const { return LiczbaPozycji >= Pojemnosc; }

    void WyczyscRejestr();
    [[nodiscard]] int SzukajWRejestrze(const QString& klucz) const;
    // Sorted insert after equal keys; false only when the register is full.
    bool DodajDoRejestru(const QString& klucz, double cena);
    // True when the product, keyed by `rodzaj`, is new or its price differs from the remembered
    // one (exactly); with `zapisz` the price is remembered.
    bool SprawdzZmiane(RodzajKlucza rodzaj, const QString& kod, const QString& kodPaskowy, bool zapisz, double cena);
    void WyczyscUzyte();

    [[nodiscard]] static KluczRejestru Klucz(const QString& klucz);
    [[nodiscard]] static TBazaRejestru ZBajtow(const QByteArray& bajty);
    [[nodiscard]] QByteArray Bajty() const;

    std::int32_t LiczbaPozycji = 0;

private:
    [[nodiscard]] int Szukaj(const KluczRejestru& klucz) const;

    std::vector<TPozycjaRejestru> wpisy_;
};

bool CzytajRejestr(Srodowisko& srodowisko, TBazaRejestru& rejestr);
[[nodiscard]] bool ZapiszRejestrPlu(Srodowisko& srodowisko, const TBazaRejestru& rejestr);
// After a real print: remembers the price of every product printed with exactly 1 label,
// of layout `filtr` (0 = any). Stops with the "full" box when the register fills.
void ZapamWydrEx(Srodowisko& srodowisko, TBazaRejestru& rejestr, const TBazaPLU& produkty, const TOpcje& opcje,
                 int filtr);
