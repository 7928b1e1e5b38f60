#pragma once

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
#include "schemes/PlikiSchematow.h"
#include "schemes/TSchemat.h"

#include <QFile>

// The stores a crash test writes over and over, through the program's own writers. Write `i` of
// a store is one of two contents that differ all along the file: a golden file of tests/data
// (odd i) and the factory or empty store (even i); of the history, a printout of the product
// "Druk <i>".
enum class Magazyn { Opcje, Grupy, Rejestr, Kroje, Historia, Zaznaczone, Schemat };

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
    }
    return false;
}
