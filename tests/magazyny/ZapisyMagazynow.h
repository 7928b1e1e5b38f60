#pragma once

#include "KomunikatySkryptowe.h"
#include "core/Historia.h"
#include "core/Srodowisko.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "core/Zaznaczone.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/PlikiKrojow.h"
#include "layouts/TBazaKrojow.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "schemes/PlikiSchematow.h"
#include "schemes/TSchemat.h"
#include "shopdb/DziennikCen.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

// The stores a crash test writes over and over, through the program's own writers. Write `i` of
// a store is one of two contents that differ all along the file: a golden file of tests/data
// (odd i) and the factory or empty store (even i); of the history, a printout of the product
// "Druk <i>"; of the price log, a load of KluczeDziennika products all at price i on day i.
enum class Magazyn { Opcje, Grupy, Rejestr, Kroje, Historia, Zaznaczone, Schemat, Ceny };

constexpr int KluczeDziennika = 3000;
const QDate DzienDziennika(2026, 1, 1);

inline QString NazwaMagazynu(Magazyn m)
{
    switch (m) {
    case Magazyn::Opcje: return QStringLiteral("Opcje.cfg");
    case Magazyn::Grupy: return QStringLiteral("Grupy.cfg");
    case Magazyn::Rejestr: return QStringLiteral("Rejestr.plu");
    case Magazyn::Kroje: return QStringLiteral("Schematy.cfg");
    case Magazyn::Historia: return Historia::NazwaPliku(1);
    case Magazyn::Zaznaczone: return QStringLiteral("Wybrane.zaz");
    case Magazyn::Schemat: return QStringLiteral("Codzienny.shm");
    case Magazyn::Ceny: return PlikDziennikaCen;
    }
    return {};
}

inline QByteArray Wzorzec(Magazyn m)
{
    QFile plik(QStringLiteral(MARKOLIN_DANE_TESTOWE "/") + NazwaMagazynu(m));
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

inline tPLU ProduktZapisu(const QString& kod, quint16 ilosc)
{
    tPLU p;
    p.Nazwa = kod;
    p.Kod = kod;
    p.IloscDoDruku = ilosc;
    return p;
}

// The product table of write i: for the history one product, for the selection file 40 marked
// products or 2.
inline TBazaPLU TabelaZapisu(Magazyn m, int i)
{
    TBazaPLU tabela;
    if (m == Magazyn::Historia)
        tabela.Dodaj(ProduktZapisu(QStringLiteral("Druk %1").arg(i), 1));
    else
        for (int n = 1; n <= (i % 2 ? 40 : 2); ++n)
            tabela.Dodaj(ProduktZapisu(QStringLiteral("%1-%2").arg(i % 2 ? u'A' : u'B').arg(n), quint16(n)));
    return tabela;
}

// Load i into the price log: every product's price changes.
inline bool ZapiszDziennikNr(Srodowisko& s, int i)
{
    std::vector<CenaTowaru> ceny;
    for (int n = 0; n < KluczeDziennika; ++n)
        ceny.push_back({QStringLiteral("T%1").arg(n, 5, 10, QChar(u'0')), i});
    return !DziennikCen(s.katalog.Plik(PlikDziennikaCen)).Zapisz(ceny, DzienDziennika.addDays(i));
}

inline bool ZapiszMagazynNr(Srodowisko& s, Magazyn m, int i)
{
    const bool wzorzec = i % 2 != 0;
    switch (m) {
    case Magazyn::Opcje: {
        TOpcje opcje;
        UstawOpcjeDomyslne(opcje);
        return static_cast<bool>(ZapiszOpcje(s, wzorzec ? TOpcje::ZBajtow(Wzorzec(m)) : opcje));
    }
    case Magazyn::Grupy:
        return static_cast<bool>(ZapiszGrupy(s, wzorzec ? TBazaGrup::ZBajtow(Wzorzec(m)) : TBazaGrup()));
    case Magazyn::Rejestr:
        return static_cast<bool>(ZapiszRejestrPlu(s, wzorzec ? TBazaRejestru::ZBajtow(Wzorzec(m)) : TBazaRejestru()));
    case Magazyn::Kroje: {
        TBazaKrojow kroje;
        UstawKrojeDomyslne(kroje);
        return static_cast<bool>(ZapiszKroje(s, wzorzec ? TBazaKrojow::ZBajtow(Wzorzec(m)) : kroje));
    }
    case Magazyn::Historia:
        return static_cast<bool>(ZapiszHistorie(s, TabelaZapisu(m, i)));
    case Magazyn::Zaznaczone:
        return ZapiszZaznaczone(s, s.katalog.Plik(NazwaMagazynu(m)), TabelaZapisu(m, i), RodzajKlucza::Kod);
    case Magazyn::Schemat:
        return ZapiszSchemat(s, s.katalog.Plik(NazwaMagazynu(m)), wzorzec ? TSchemat::ZBajtow(Wzorzec(m)) : TSchemat())
               == 0;
    case Magazyn::Ceny:
        return ZapiszDziennikNr(s, i);
    }
    return false;
}

inline QByteArray Czytaj(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

using Pliki = QMap<QString, QByteArray>;

inline void Zapisz(const QString& katalog, const Pliki& pliki)
{
    for (auto [nazwa, dane] : pliki.asKeyValueRange()) {
        QFile plik(katalog + u'/' + nazwa);
        if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size())
            qFatal("cannot write %s", qPrintable(nazwa));
    }
}

// What write i of a store leaves, written on a directory of its own.
inline QByteArray PoZapisie(Magazyn m, int i)
{
    QTemporaryDir katalog;
    KomunikatySkryptowe komunikaty;
    Srodowisko s(katalog.path(), komunikaty);
    return ZapiszMagazynNr(s, m, i) ? Czytaj(s.katalog.Plik(NazwaMagazynu(m))) : QByteArray();
}

// A program directory as a start finds it: the factory stores, an empty connection line and the
// history full, Store<n> the printout "Druk <1-n>".
inline Pliki KatalogStartu()
{
    Pliki pliki;
    for (Magazyn m : {Magazyn::Opcje, Magazyn::Grupy, Magazyn::Rejestr, Magazyn::Kroje, Magazyn::Zaznaczone,
                      Magazyn::Schemat})
        pliki[NazwaMagazynu(m)] = PoZapisie(m, 0);
    for (int n = 1; n <= Historia::LiczbaPlikow; ++n)
        pliki[Historia::NazwaPliku(n)] =
            Historia::Naglowek(false) + Historia::RekordProduktu(ProduktZapisu(QStringLiteral("Druk %1").arg(1 - n), 1));
    pliki[QStringLiteral("dir_baza.cfg")] = {};
    return pliki;
}

// The start reads every store without a box.
inline QStringList PudelkaStartu(const QString& katalog)
{
    KomunikatySkryptowe komunikaty;
    TProgram program(katalog, komunikaty);
    WczytajMagazyny(program);
    Srodowisko& s = program.srodowisko;
    TBazaPLU tabela;
    TSchemat schemat;
    if (QFile::exists(s.katalog.Plik(NazwaMagazynu(Magazyn::Zaznaczone))))
        WczytajZaznaczone(s, s.katalog.Plik(NazwaMagazynu(Magazyn::Zaznaczone)), tabela, RodzajKlucza::Kod);
    if (Czytajschemat(s, s.katalog.Plik(NazwaMagazynu(Magazyn::Schemat)), schemat) != 0)
        komunikaty.Blad(QStringLiteral("schemat nieczytelny"));
    return komunikaty.Teksty();
}
