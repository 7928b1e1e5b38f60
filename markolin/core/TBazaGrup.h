#pragma once

#include "core/BledyIO.h"

#include <QString>

#include <cstdint>
#include <vector>

class KrojeGrup;
class QObject;
class Komunikaty;
class Srodowisko;

// A product group and the label layout its products get.
struct TGrupa {
    QString NazwaGrupy;               // upper case, at most 20 characters; empty = unused
    std::int32_t KrojGrupy = -1;      // 1..30 layout, 0 "Nie drukowana", -1 unset
    std::int32_t LiczbaPLUGrupy = 0;  // product loads that found this group
    std::int32_t KolorGrupy = 0;      // 0x00BBGGRR
};

// The group table, entries 1..1000 of which 1..LiczbaGrup are in use, sorted by name in byte
// order; stored as Grupy.cfg (36004 bytes).
class TBazaGrup {
public:
    static constexpr int Pojemnosc = 1000;
    static constexpr int DlugoscNazwy = 20;
    static constexpr qsizetype Rozmiar = 36004;

    TBazaGrup() : wpisy_(Pojemnosc) { Wyczysc(); }

    [[nodiscard]] TGrupa& operator[](int indeks) { return wpisy_[size_t(indeks - 1)]; }
    [[nodiscard]] const TGrupa& operator[](int indeks) const { return wpisy_[size_t(indeks - 1)]; }

    // Empty names, KrojGrupy -1, no loads; KolorGrupy stays.
    void Wyczysc();
    void SortujGrupyNazwa();
    void SortujGrupyIlosc(); // most loads first
    // `nazwa` already in upper case and cut as stored.
    [[nodiscard]] int SzukajGrupy(const QString& nazwa) const;
    // Removes the groups that no load found.
    void KompaktujGrupy();

    // The stored form of a group name: upper case, first 20 characters.
    [[nodiscard]] static QString KluczGrupy(const QString& nazwa);

    [[nodiscard]] static TBazaGrup ZBajtow(const QByteArray& bajty);
    [[nodiscard]] QByteArray Bajty() const;

    std::int32_t LiczbaGrup = 0;
    // Set once the "too many groups" note was shown; it is shown once per run.
    bool PokazanoOstrzezeniePrzepelnienia = false;

private:
    std::vector<TGrupa> wpisy_;
};

// The layout for a loaded product of group `nazwa`: registers a new group with the default
// layout, or -1 when the table is full (with the boxes of a full table).
[[nodiscard]] int PrzydzielKroj(TBazaGrup& grupy, const QString& nazwa, const KrojeGrup& kroje,
                                Komunikaty& komunikaty, QObject* oknoGrup);

bool CzytajGrupy(Srodowisko& srodowisko, TBazaGrup& grupy);
WynikZapisu ZapiszGrupy(Srodowisko& srodowisko, const TBazaGrup& grupy);
