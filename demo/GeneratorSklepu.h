#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The data of a made-up Polish grocery: products with groups, units, net contents, EAN-13 and
// EAN-8 codes, in-store "28" codes of weighed goods, three prices and stock, and goods-receipt
// documents of the last weeks. The same seed gives the same shop.

struct TowarSklepu {
    int id = 0;
    QString kod{};          // "T000001"
    QString nazwa{};
    QString ean{};          // EAN-13, EAN-8 or an in-store code beginning with "28"
    int idGrupy = 0;      // 1-based index into DaneSklepu::grupy
    QString jednostka{};    // "szt.", "kg", "opak."
    double gramatura = 0; // net content in jednostkaCalosci
    QString jednostkaCalosci{};
    double cenaDetal = 0; // CENA_1
    double cenaHurt = 0;  // CENA_2
    double cenaPromo = 0; // CENA_3
    double stan = 0;
    QString opis1{};
    QString opis2{};
};

struct PozycjaDokumentu {
    int idTowaru = 0;
    double ilosc = 0;
};

struct DokumentSklepu {
    int id = 0;
    QString numer{};     // "PZ 12/2024"
    QDate data;
    int idDostawcy = 0; // 1-based index into DaneSklepu::dostawcy
    double wartosc = 0;
    std::vector<PozycjaDokumentu> pozycje;
};

struct DaneSklepu {
    QStringList grupy{};
    QStringList dostawcy{};
    std::vector<TowarSklepu> towary;
    std::vector<DokumentSklepu> dokumenty;
};

// `produkty` products (at least 1) and about one goods receipt every other day over the six
// weeks before `dzis`.
[[nodiscard]] DaneSklepu GenerujSklep(int produkty, QDate dzis, quint32 ziarno = 2024);

// Codes with their check digits: "590" + `numer` (9 digits) for EAN-13, "590" + 4 digits for
// EAN-8, "28" + the PLU (4 digits) + six zeros for an in-store code.
[[nodiscard]] QString KodEan13(qint64 numer);
[[nodiscard]] QString KodEan8(int numer);
[[nodiscard]] QString KodWewnetrzny(int plu);
