// Benchmark of the label program's core stores. Each figure is a ratio against a baseline
// measured in the same run on the same data (the best of several rounds of each):
//   sorting 30000 products by name and by code  vs  std::sort of the same keys alone;
//   30000 SprawdzZmiane on a full register       vs  as many std::lower_bound on the sorted keys;
//   reading and writing every store              vs  copying the same bytes with QFile;
//   the records alone, to and from their bytes   vs  copying the same bytes in memory.
#include "Pomiar.h"
#include "core/Historia.h"
#include "core/Komunikaty.h"
#include "core/PlikiMagazynow.h"
#include "core/RekordBajtow.h"
#include "core/Srodowisko.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "core/Tekst.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/PlikiKrojow.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

// Prints one result line. A ratio of 1 means the measured work costs as much as its baseline;
// main's heading sets the target at 3 or less.
void Wypisz(const char* co, double ms, double bazowyMs)
{
    std::printf("%-44s %9.2f ms   baseline %9.2f ms   ratio %5.2f\n", co, ms, bazowyMs, ms / bazowyMs);
}

// Draws 8 to 37 characters from Polish letters in both cases and spaces, so the name sort has
// diacritics and case to collate. The three trailing spaces make a space three times as likely as
// any single letter.
QString LosowaNazwa(std::mt19937& los)
{
    static const QString litery = QStringLiteral("aąbcćdeęfghijklłmnńoóprsśtuwyzźżAĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ   ");
    QString nazwa;
    const int dlugosc = 8 + int(los() % 30);
    for (int i = 0; i < dlugosc; ++i)
        nazwa += litery[qsizetype(los() % quint32(litery.size()))];
    return nazwa;
}

// Always 13 digits, from 5900000000000 to 5900099999999. With a hundred million possible values,
// repeats are rare but can happen.
QString LosowyKod(std::mt19937& los)
{
    return QString::number(5900000000000ULL + los() % 100000000ULL);
}

// Fills the table to capacity. Kod is a number below a million, so some codes repeat. All fields
// draw from the caller's generator in turn, so the table and everything drawn after it depend on
// the order of calls.
std::unique_ptr<TBazaPLU> PelnaTabela(std::mt19937& los)
{
    auto tabela = std::make_unique<TBazaPLU>();
    for (int i = 0; i < TBazaPLU::Pojemnosc; ++i) {
        tPLU p;
        p.Nazwa = LosowaNazwa(los);
        p.Kod = QString::number(los() % 1000000);
        p.KodPaskowy = LosowyKod(los);
        p.Jednostka = QStringLiteral("szt");
        p.Grupa = LosowaNazwa(los).left(12);
        p.Opis1 = LosowaNazwa(los);
        p.Cena1 = (los() % 100000) / 100.0;
        p.IloscDoDruku = 1;
        tabela->Dodaj(p);
    }
    return tabela;
}

// The first lambda of each NajlepszyCzasMs call puts back the unsorted input before a round:
// either a fresh copy of the table or keys rebuilt from it. Without this, later rounds would sort
// data that is already sorted.
void Sortowanie(const TBazaPLU& wzor)
{
    auto tabela = std::make_unique<TBazaPLU>();
    std::vector<QString> klucze;
    QCollator polski{QLocale(QLocale::Polish, QLocale::Poland)};

    const double nazwa = NajlepszyCzasMs(5, [&] { *tabela = wzor; }, [&] { tabela->SortujNazwa(false); });
    const double nazwaBaza = NajlepszyCzasMs(
        5,
        [&] {
            klucze.clear();
            // Products are numbered from 1 to LiczbaPLU.
            for (int i = 1; i <= wzor.LiczbaPLU; ++i)
                klucze.push_back(Tekst::Wielkie(wzor[i].Nazwa));
        },
        [&] { std::sort(klucze.begin(), klucze.end(), [&](const QString& a, const QString& b) { return polski.compare(a, b) < 0; }); });
    Wypisz("sort 30000 products by name", nazwa, nazwaBaza);

    const double kod = NajlepszyCzasMs(5, [&] { *tabela = wzor; }, [&] { tabela->SortujKod(); });
    const double kodBaza = NajlepszyCzasMs(
        5,
        [&] {
            klucze.clear();
            for (int i = 1; i <= wzor.LiczbaPLU; ++i)
                klucze.push_back(wzor[i].Kod);
        },
        [&] { std::sort(klucze.begin(), klucze.end()); });
    Wypisz("sort 30000 products by code", kod, kodBaza);
}

void SprawdzanieZmian(std::mt19937& los)
{
    auto rejestr = std::make_unique<TBazaRejestru>();
    std::vector<QString> klucze;
    // Random codes can repeat, so the loop tops up and deduplicates until the vector holds the
    // register's capacity of distinct codes. The vector ends sorted, which lets the baseline use
    // lower_bound on it.
    while (klucze.size() < size_t(TBazaRejestru::Pojemnosc)) {
        for (size_t i = klucze.size(); i < size_t(TBazaRejestru::Pojemnosc); ++i)
            klucze.push_back(LosowyKod(los));
        std::sort(klucze.begin(), klucze.end());
        klucze.erase(std::unique(klucze.begin(), klucze.end()), klucze.end());
    }
    for (const QString& kod : klucze) // in order: each insertion lands at the end
        rejestr->DodajDoRejestru(kod, 1.0);
    std::vector<QString> pytania;
    for (int i = 0; i < 30000; ++i)
        pytania.push_back(i % 2 ? klucze[los() % klucze.size()] : LosowyKod(los));
    int zmienione = 0;
    // The counters are reset before each round, so the printed figures are those of a single
    // round.
    const double ms = NajlepszyCzasMs(7, [&] { zmienione = 0; }, [&] {
        for (const QString& kod : pytania)
            zmienione += rejestr->SprawdzZmiane(RodzajKlucza::Kod, kod, QString(), false, 1.0);
    });
    int znalezione = 0;
    const double bazaMs = NajlepszyCzasMs(7, [&] { znalezione = 0; }, [&] {
        for (const QString& kod : pytania) {
            const auto it = std::lower_bound(klucze.begin(), klucze.end(), kod);
            // Adding the bool counts a hit as 1.
            znalezione += it != klucze.end() && *it == kod;
        }
    });
    Wypisz("30000 SprawdzZmiane, register of 65000", ms, bazaMs);
    // Every price is the same, so a product counts as changed exactly when it is not registered.
    std::printf("  (per round: %d changed, %d found of %zu)\n", zmienione, znalezione, pytania.size());
}

// A full installation: factory layouts and options, 1000 groups, a full register; and a
// history file of 30000 products, measured apart since it is written after a print.
void OdczytIZapis(const TBazaPLU& produkty)
{
    QTemporaryDir katalog;
    BezKomunikatow komunikaty;
    // The environment is rooted at the temporary directory, so every store is written there and
    // removed with it.
    Srodowisko s(katalog.path(), komunikaty, QLocale(QLocale::Polish));

    auto kroje = std::make_unique<TBazaKrojow>();
    UstawKrojeDomyslne(*kroje);
    TOpcje opcje;
    UstawOpcjeDomyslne(opcje);
    auto grupy = std::make_unique<TBazaGrup>();
    for (int i = 1; i <= TBazaGrup::Pojemnosc; ++i)
        (*grupy)[i] = {QStringLiteral("GRUPA %1").arg(i, 4, 10, QLatin1Char('0')), 1, i, 0};
    grupy->LiczbaGrup = TBazaGrup::Pojemnosc;
    auto rejestr = std::make_unique<TBazaRejestru>();
    for (int i = 0; i < TBazaRejestru::Pojemnosc; ++i)
        (*rejestr)[i + 1] = {KluczRejestru(QByteArray::number(5900000000000LL + i)), 1.0 + i, 0, false};
    rejestr->LiczbaPozycji = TBazaRejestru::Pojemnosc;
    auto wczytane = std::make_unique<TBazaPLU>();

    // Writes all four stores, then reads them back. Because of the && chains, a failing call would
    // skip the rest, so any failure ends the run with qFatal instead of timing a shortened chain.
    const auto magazyny = [&] {
        const bool zapisane = ZapiszKroje(s, *kroje) && ZapiszOpcje(s, opcje) && ZapiszGrupy(s, *grupy)
                              && ZapiszRejestrPlu(s, *rejestr);
        const bool wczytane = CzytajKroje(s, *kroje) && CzytajOpcje(s, opcje) && CzytajGrupy(s, *grupy)
                              && CzytajRejestr(s, *rejestr);
        if (!zapisane || !wczytane)
            qFatal("a store could not be written or read");
    };
    const auto historia = [&] {
        if (!ZapiszHistorie(s, produkty) || !CzytajHistorie(s, katalog.filePath(QStringLiteral("Store1.plu")), *wczytane))
            qFatal("the history could not be written or read");
    };
    // Builds a timed step that copies each named file whole to a .kopia file beside it with plain
    // QFile. The step is returned out of this lambda, so the list is captured by value.
    const auto kopia = [&](const QStringList& pliki) {
        return [&katalog, pliki] {
            for (const QString& nazwa : pliki) {
                QFile z(katalog.filePath(nazwa));
                QFile doPliku(katalog.filePath(nazwa + QStringLiteral(".kopia")));
                if (!z.open(QIODevice::ReadOnly) || !doPliku.open(QIODevice::WriteOnly) || doPliku.write(z.readAll()) < 0)
                    qFatal("cannot copy %s", qPrintable(nazwa));
            }
        };
    };
    // The same copy, written the way the stores are: a new file synced to disk, then renamed
    // over the old one. It tells the price of that safety from the program's own work.
    const auto kopiaAtomowa = [&](const QStringList& pliki) {
        return [&katalog, pliki] {
            for (const QString& nazwa : pliki) {
                QFile z(katalog.filePath(nazwa));
                if (!z.open(QIODevice::ReadOnly) || !ZapiszPlikAtomowo(katalog.filePath(nazwa + QStringLiteral(".kopia")), z.readAll()))
                    qFatal("cannot copy %s", qPrintable(nazwa));
            }
        };
    };
    // Runs once before any timing so that the files the copy baselines read already exist.
    magazyny();
    historia();
    const QStringList pliki{QStringLiteral("Schematy.cfg"), QStringLiteral("Opcje.cfg"), QStringLiteral("Grupy.cfg"),
                            QStringLiteral("Rejestr.plu")};
    const QStringList plikHistorii{QStringLiteral("Store1.plu")};
    // The setup is empty because each round simply overwrites the files of the round before.
    const double ms = NajlepszyCzasMs(7, [] {}, magazyny);
    Wypisz("read and write every store", ms, NajlepszyCzasMs(7, [] {}, kopia(pliki)));
    Wypisz("  the same, baseline written atomically", ms, NajlepszyCzasMs(7, [] {}, kopiaAtomowa(pliki)));
    const double historiaMs = NajlepszyCzasMs(7, [] {}, historia);
    Wypisz("write and read a history of 30000 products", historiaMs, NajlepszyCzasMs(7, [] {}, kopia(plikHistorii)));
    Wypisz("  the same, baseline written atomically", historiaMs,
           NajlepszyCzasMs(7, [] {}, kopiaAtomowa(plikHistorii)));
}

// The records' own work without the files: options, the layout store (600 elements) and a
// history of 30000 products, each turned into bytes and back.
void Rekordy(const TBazaPLU& produkty)
{
    TOpcje opcje;
    UstawOpcjeDomyslne(opcje);
    const QByteArray bajtyOpcji = opcje.Bajty();
    auto kroje = std::make_unique<TBazaKrojow>();
    UstawKrojeDomyslne(*kroje);
    const QByteArray bajtyKrojow = kroje->Bajty();
    // A zero-filled buffer with one fixed-size record per product; each round overwrites it in
    // place.
    QByteArray historia(Historia::RozmiarRekordu * produkty.LiczbaPLU, '\0');
    auto wczytane = std::make_unique<TBazaPLU>();
    QByteArray kopia;
    // The baseline copies the bytes twice per repetition, out and back, to match a round trip to
    // bytes and back. QByteArray(pointer, size) makes a deep copy, whereas plain assignment would
    // only share the data.
    const auto kopiuj = [&kopia](const QByteArray& bajty, int razy) {
        return [&kopia, &bajty, razy] {
            for (int i = 0; i < razy; ++i) {
                kopia = QByteArray(bajty.constData(), bajty.size());
                kopia = QByteArray(kopia.constData(), kopia.size());
            }
        };
    };
    // The options are small, so 2000 round trips make one timing long enough to measure; the
    // baseline repeats its copy the same number of times.
    constexpr int RazyOpcji = 2000;
    const double opcjeMs = NajlepszyCzasMs(7, [] {}, [&] {
        for (int i = 0; i < RazyOpcji; ++i)
            opcje = TOpcje::ZBajtow(opcje.Bajty());
    });
    Wypisz("options to bytes and back, 2000 times", opcjeMs, NajlepszyCzasMs(7, [] {}, kopiuj(bajtyOpcji, RazyOpcji)));
    const double krojeMs = NajlepszyCzasMs(7, [] {}, [&] { *kroje = TBazaKrojow::ZBajtow(kroje->Bajty()); });
    Wypisz("layout store to bytes and back", krojeMs, NajlepszyCzasMs(7, [] {}, kopiuj(bajtyKrojow, 1)));
    const double historiaMs = NajlepszyCzasMs(7, [] {}, [&] {
        // Product i occupies the bytes from (i - 1) * RozmiarRekordu, because products are
        // numbered from 1.
        ZapisRekordu zapis(historia);
        for (int i = 1; i <= produkty.LiczbaPLU; ++i)
            Historia::ZapiszProdukt(zapis.Czesc((i - 1) * Historia::RozmiarRekordu, Historia::RozmiarRekordu), produkty[i]);
        const OdczytRekordu odczyt(historia);
        for (int i = 1; i <= produkty.LiczbaPLU; ++i)
            (*wczytane)[i] = Historia::ProduktZRekordu(
                odczyt.Czesc((i - 1) * Historia::RozmiarRekordu, Historia::RozmiarRekordu));
    });
    Wypisz("30000 history records to bytes and back", historiaMs, NajlepszyCzasMs(7, [] {}, kopiuj(historia, 1)));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplikacja(argc, argv);
    // A fixed seed makes every run generate the same products, register and queries, so figures
    // can be compared between runs.
    std::mt19937 los(20261214);
    // The table is drawn from the generator first and SprawdzanieZmian draws after it, so
    // reordering these calls changes the register test's data.
    const std::unique_ptr<TBazaPLU> produkty = PelnaTabela(los);
    std::printf("Core stores, ratios to a baseline of the same run (target: at most 3)\n");
    Sortowanie(*produkty);
    SprawdzanieZmian(los);
    OdczytIZapis(*produkty);
    Rekordy(*produkty);
    return 0;
}
