// Benchmark of loading products from a SQLite shop of 30000 products (the demo shop's
// generator) with a register of 65000 entries. Each figure is the best of several rounds, and
// each load is compared with a baseline measured in the same run: the same SQL, rows and
// columns read with a bare QSqlQuery loop (connection opened, query run, every column of every
// row converted to its text or number).
//   "zmienione i nowe"            CzytajTowary: the change test against the register, products
//                                 appended with their group's layout;
//   the whole shop                OtworzListeTowarow + WczytajWynik without the change test;
//   register compaction           KompaktujRejestr: the shop read again, the check, the new
//                                 register built and Rejestr.plu written.
// The price log: the whole shop loaded with the log (its first load, writing 30000 prices into a
// new Ceny.db; the next day's, after 1200 prices changed) against the same load without it (the
// same connection, query and rows added, the log left out).
#include "Pomiar.h"
#include "SklepDemo.h"
#include "core/Komunikaty.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "shopdb/KompaktowanieRejestru.h"
#include "shopdb/PolaczenieSklepu.h"
#include "shopdb/ZapisCen.h"
#include "shopdb/ZapytanieTowarow.h"
#include "shopdb/SejfHasel.h"
#include "shopdb/SzablonySql.h"
#include "shopdb/WczytywanieTowarow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

class Odpowiedzi final : public Komunikaty {
public:
    // The compaction asks whether to go on with changed products in the shop: yes.
    Odpowiedz Pokaz(const Komunikat& k) override { return k.przyciski == Przyciski::TakNie ? Odpowiedz::Tak : k.domyslna; }
};

class BezSejfu final : public SejfHasel {
public:
    WynikSejfu Czytaj(const QString&) override { return {.stan = WynikSejfu::Stan::BrakWpisu, .haslo = {}, .blad = {}}; }
    WynikSejfu Zapisz(const QString&, const QString&) override { return {}; }
    WynikSejfu Usun(const QString&) override { return {}; }
};

// The baseline: the SQL the loader sends, read with nothing but QSqlQuery.
void CzytajGolo(const QString& plikBazy, const QString& sql, qint64& suma)
{
    {
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("golo"));
        baza.setDatabaseName(plikBazy);
        baza.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        baza.open();
        QSqlQuery q(baza);
        q.setForwardOnly(true);
        q.exec(sql);
        const int kolumny = q.record().count();
        while (q.next())
            for (int i = 0; i < kolumny; ++i) {
                const QVariant v = q.value(i);
                suma += v.typeId() == QMetaType::QString ? v.toString().size() : qint64(v.toDouble());
            }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("golo"));
}

// The whole shop into the product table, as OtworzListeTowarow and WczytajWynik load it, but
// without the price log.
void WczytajBezDziennika(MagazynyImportu& m, const QString& sql)
{
    PolaczenieSklepu polaczenie;
    if (!OtworzPolaczenie(m, polaczenie) || !m.zapytanie.Otworz(polaczenie, sql))
        qFatal("the shop cannot be read");
    (void)WczytajWynik(m, KtoreTowary::Wszystkie, LiczbaCenowek::Jedna, nullptr);
}

// `n` prices of the shop changed by a grosz more each time.
void ZmienCeny(const QString& plikBazy, int n)
{
    {
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zmiany"));
        baza.setDatabaseName(plikBazy);
        baza.open();
        QSqlQuery q(baza);
        q.exec(QStringLiteral("UPDATE towary SET cena_detal = cena_detal + 0.01 WHERE id % %1 = 0")
                   .arg(30000 / n));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("zmiany"));
}

void Wypisz(const char* co, double ms, double bazowyMs)
{
    std::printf("%-36s %9.2f ms   baseline %9.2f ms   ratio %5.2f\n", co, ms, bazowyMs, ms / bazowyMs);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplikacja(argc, argv);
    QTemporaryDir katalog;
    UstawieniaDemo ustawienia;
    ustawienia.produkty = 30000;
    const WynikDemo demo = UtworzSklepDemo(katalog.path(), ustawienia);
    if (!demo.ok) {
        std::fprintf(stderr, "bench_wczytywanie: %s\n", qPrintable(demo.blad));
        return 1;
    }
    Odpowiedzi odpowiedzi;
    TProgram program(katalog.path(), odpowiedzi);
    program.HasloPolaczenia.UstawSejf(std::make_unique<BezSejfu>());
    WczytajMagazyny(program);
    // The demo register knows all but one product in fifty; 35000 keys of products no longer in
    // the shop fill it to 65000 entries.
    for (int i = 1; !program.BazaRejestru.Pelny(); ++i)
        program.BazaRejestru.DodajDoRejestru(QStringLiteral("X%1").arg(i, 6, 10, QChar(u'0')), 1.0);
    const TBazaRejestru rejestr = program.BazaRejestru;
    std::printf("shop: %d products, register: %d entries\n", demo.towary, rejestr.LiczbaPozycji);

    const QString plikBazy = katalog.filePath(PlikBazyDemo);
    const QString sql = SqlListy(*CzytajSzablon(program.srodowisko.katalog, PlikSzablonu::TowaryNazwa).tekst,
                                 QStringLiteral("%"), Sortowanie::Nazwa);
    const QString sqlKod = SqlListy(*CzytajSzablon(program.srodowisko.katalog, PlikSzablonu::TowaryNazwa).tekst,
                                    QStringLiteral("%"), Sortowanie::Kod);
    constexpr int Rundy = 7;
    qint64 suma = 0;
    MagazynyImportu m = program.DoImportu();
    const auto oproznij = [&] {
        program.BazaPLU.Wyczysc();
        program.BazaRejestru = rejestr;
    };

    const double golo = NajlepszyCzasMs(Rundy, [] {}, [&] { CzytajGolo(plikBazy, sql, suma); });
    int dodane = 0;
    const double zmienione = NajlepszyCzasMs(Rundy, oproznij, [&] { dodane = CzytajTowary(m).dodane; });
    Wypisz("load \"zmienione i nowe\"", zmienione, golo);
    std::printf("    %d products changed or new\n", dodane);
    const double wszystkie = NajlepszyCzasMs(Rundy, oproznij, [&] {
        (void)OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa);
        dodane = WczytajWynik(m, KtoreTowary::Wszystkie, LiczbaCenowek::Jedna, nullptr).dodane;
    });
    Wypisz("load the whole shop", wszystkie, golo);
    std::printf("    %d products\n", dodane);

    const double goloKod = NajlepszyCzasMs(Rundy, [] {}, [&] { CzytajGolo(plikBazy, sqlKod, suma); });
    WynikKompaktowania wynik = WynikKompaktowania::BladBazy;
    const double kompaktowanie = NajlepszyCzasMs(Rundy, oproznij, [&] { wynik = KompaktujRejestr(m); });
    Wypisz("compaction 65000 -> shop of 30000", kompaktowanie, goloKod);
    std::printf("    %s, register now %d entries\n", wynik == WynikKompaktowania::Zakonczone ? "completed" : "FAILED",
                program.BazaRejestru.LiczbaPozycji);

    // The price log, each round in a new Ceny.db of its own.
    int runda = 0;
    std::unique_ptr<ZapisCen> ceny;
    const auto nowyDziennik = [&] {
        oproznij();
        ceny.reset();
        ceny = std::make_unique<ZapisCen>(katalog.filePath(QStringLiteral("Ceny%1.db").arg(++runda)), odpowiedzi,
                                          program.srodowisko.dziennik);
    };
    const auto wczytajZDziennikiem = [&](QDate dzien) {
        ceny->Dzisiaj = [dzien] { return dzien; };
        MagazynyImportu mc{m.srodowisko, m.produkty, m.rejestr, m.grupy, m.kroje, m.opcje, m.ciagPolaczenia,
                           m.hasla, m.zapytanie, *ceny};
        (void)OtworzListeTowarow(mc, QStringLiteral("%"), Sortowanie::Nazwa);
        (void)WczytajWynik(mc, KtoreTowary::Wszystkie, LiczbaCenowek::Jedna, nullptr);
    };
    // The loads in turn, the best of each: a busy machine slows single runs, never all alike.
    const QDate dzien1(2026, 12, 1);
    double bezDziennika = 1e300;
    double pierwsze = 1e300;
    double dzienZmian = 1e300;
    double bezZmian = 1e300;
    const auto najlepszy = [](double& najlepszy, const std::function<void()>& praca) {
        QElapsedTimer zegar;
        zegar.start();
        praca();
        najlepszy = std::min(najlepszy, zegar.nsecsElapsed() / 1e6);
    };
    for (int i = 0; i < Rundy; ++i) {
        oproznij();
        najlepszy(bezDziennika, [&] { WczytajBezDziennika(m, sql); });
        nowyDziennik();
        najlepszy(pierwsze, [&] { wczytajZDziennikiem(dzien1); });
        oproznij();
        ZmienCeny(plikBazy, 1200);
        najlepszy(dzienZmian, [&] { wczytajZDziennikiem(dzien1.addDays(1)); });
        oproznij();
        najlepszy(bezZmian, [&] { wczytajZDziennikiem(dzien1.addDays(1)); });
    }
    Wypisz("whole shop, log's first load (30000)", pierwsze, bezDziennika);
    Wypisz("whole shop, next day, 1200 changes", dzienZmian, bezDziennika);
    Wypisz("whole shop, again, no change", bezZmian, bezDziennika);
    int zmiany = 0;
    for (const WierszTowaru& w : program.Towary.Wiersze())
        zmiany += ceny->Dziennik().Zmiany(w.KOD).size() == 2;
    std::printf("    the same load without the log: %.2f ms; %d prices changed on the next day\n", bezDziennika, zmiany);
    return suma == 42 ? 2 : 0; // keeps the baseline's reads from being optimised away
}
