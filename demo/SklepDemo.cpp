/*
 * Builds a ready-to-use demo shop in a program directory. UtworzSklepDemo generates the shop data
 * once and then writes a fixed chain of files: the SQLite database, layouts, options, groups,
 * print register, SQL resource files and the price log, then the preset templates and
 * dir_baza.cfg. The chain stops at the first failure, and each helper reports failure through one
 * shared error string. Product ids, by their remainders, decide which products count as new,
 * changed or reduced. Rejestr and ZapiszHistorieCen therefore agree through Obnizony and
 * CenaPrzedObnizka. UstawDrukarke changes only the printer option of an existing Opcje.cfg.
 */
#include "SklepDemo.h"

#include "BazaSklepu.h"
#include "GeneratorSklepu.h"
#include "core/KatalogProgramu.h"
#include "core/PlikiMagazynow.h"
#include "core/Pomocnicze.h"
#include "core/TBazaGrup.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "layouts/KrojeWbudowane.h"
#include "layouts/TBazaKrojow.h"
#include "shopdb/DirBaza.h"
#include "shopdb/DziennikCen.h"
#include "shopdb/WzorceWspolpracy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

#include <cmath>
#include <map>
#include <vector>

namespace {

// The built-in layout each group prints with: weighed goods on the large labels, small packs on
// the small ones.
const std::map<QString, int> KrojeGrup = {
    {QStringLiteral("NABIAŁ"), 1},          {QStringLiteral("PIECZYWO"), 2},
    {QStringLiteral("NAPOJE"), 2},          {QStringLiteral("SŁODYCZE"), 2},
    {QStringLiteral("WĘDLINY"), 4},         {QStringLiteral("MIĘSO"), 4},
    {QStringLiteral("OWOCE I WARZYWA"), 6}, {QStringLiteral("CHEMIA"), 1},
    {QStringLiteral("KAWA I HERBATA"), 1},  {QStringLiteral("ARTYKUŁY SYPKIE"), 1},
    {QStringLiteral("PRZYPRAWY"), 2},       {QStringLiteral("MROŻONKI"), 1},
};

// A failed result with every count set to zero, so counts already added by Rejestr before a later
// step fails are not reported.
WynikDemo Blad(const QString& tekst)
{
    return {.ok = false, .blad = tekst, .towary = 0, .dokumenty = 0, .zmienione = 0, .nowe = 0, .obnizki = 0};
}

bool Zapisz(const QString& sciezka, const QByteArray& dane, QString& blad)
{
    if (ZapiszPlikAtomowo(sciezka, dane))
        return true;
    // Set only on failure; the path is shown with the platform's separators.
    blad = QStringLiteral("nie można zapisać pliku %1").arg(QDir::toNativeSeparators(sciezka));
    return false;
}

bool ZapiszBaze(const QString& sciezka, const DaneSklepu& dane, QString& blad)
{
    // Any earlier database is removed first, so the tables and rows are written into a fresh file;
    // the result is ignored because there may be no file to remove.
    QFile::remove(sciezka);
    // Each name given to addDatabase must be unique in the process, so the name is built from the
    // address of dane to keep it apart from other connections.
    const QString nazwa = QStringLiteral("markolin-demo-%1").arg(reinterpret_cast<quintptr>(&dane), 0, 16);
    bool ok = false;
    {
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
        baza.setDatabaseName(sciezka);
        if (!baza.open())
            blad = baza.lastError().text();
        else
            ok = UtworzTabeleSklepu(baza, blad) && ZapiszDaneSklepu(baza, dane, blad);
        baza.close();
    }
    // The handle lives in the inner block so it is destroyed before removeDatabase, which Qt
    // requires for a connection no longer in use.
    QSqlDatabase::removeDatabase(nazwa);
    return ok;
}

QByteArray Grupy(const DaneSklepu& dane)
{
    TBazaGrup grupy;
    for (const QString& nazwa : dane.grupy) {
        // Slots are 1-based: LiczbaGrup goes from 0 to 1 before the first group is stored in slot
        // 1.
        TGrupa& g = grupy[++grupy.LiczbaGrup];
        g.NazwaGrupy = TBazaGrup::KluczGrupy(nazwa);
        const auto kroj = KrojeGrup.find(nazwa);
        // A group missing from KrojeGrup prints with layout 1.
        g.KrojGrupy = kroj == KrojeGrup.end() ? 1 : kroj->second;
    }
    // Sorted by name before saving, because the group look-up relies on that order.
    grupy.SortujGrupyNazwa();
    return grupy.Bajty();
}

qint64 Grosze(double cena)
{
    // Rounding rather than truncating avoids losing a grosz to floating point, e.g. 4.99 * 100 is
    // 498.999…, which llround makes 499.
    return std::llround(ZaokraglijDoGroszy(cena) * 100.0);
}

// One product in forty was reduced in the last weeks to its price of today, from about a fifth more.
bool Obnizony(const TowarSklepu& t)
{
    // Ids 7, 47, 87 and so on; a product priced at zero is never treated as reduced.
    return t.id % 40 == 7 && Grosze(t.cenaDetal) > 0;
}

double CenaPrzedObnizka(const TowarSklepu& t)
{
    // The price is raised by 20%, rounded up to 10 grosze, then lowered by one grosz, e.g. 4.99 →
    // ceil(59.88) = 60 → 6.00 → 5.99.
    return std::ceil(t.cenaDetal * 12.0) / 10.0 - 0.01;
}

// Every fiftieth product was never printed, the one after it was printed at another price; the
// reduced ones were printed at their price before the reduction.
QByteArray Rejestr(const DaneSklepu& dane, WynikDemo& wynik)
{
    TBazaRejestru rejestr;
    for (const TowarSklepu& t : dane.towary) {
        // Once the register is full, the remaining products are not counted as new or changed
        // either.
        if (rejestr.Pelny())
            break;
        const double cena = ZaokraglijDoGroszy(t.cenaDetal);
        // Multiples of 50 are even and reduced ids (remainder 7 mod 40) are odd, so a new product
        // is never also reduced.
        if (t.id % 50 == 0) {
            ++wynik.nowe;
            continue;
        }
        const bool zmieniony = t.id % 50 == 1;
        // The bool adds 0 or 1. An id ending in 1 mod 50 cannot be 7 mod 40, so a product is
        // counted once at most.
        wynik.zmienione += zmieniony || Obnizony(t);
        rejestr.DodajDoRejestru(t.kod, zmieniony    ? ZaokraglijDoGroszy(cena + 0.5)
                                       : Obnizony(t) ? ZaokraglijDoGroszy(CenaPrzedObnizka(t))
                                                     : cena);
    }
    return rejestr.Bajty();
}

QByteArray Kroje()
{
    TBazaKrojow kroje;
    UstawKrojeDomyslne(kroje);
    // Slot 7 is overwritten below with the promotion layout while layout 1 stays the default.
    kroje.krojDomyslny = 1;
    kroje.Kroj(NumerKrojuPromocji) = KrojPromocji();
    return kroje.Bajty();
}

// Two months of prices: every product at its price of today since 60 days ago, but the reduced
// ones, which cost more until their reduction 2 to 20 days ago (every other of them after a rise
// a fortnight before), and one in forty-three, raised to today's price 10 days ago.
bool ZapiszHistorieCen(const QString& sciezka, const DaneSklepu& dane, QDate dzis, WynikDemo& wynik, QString& blad)
{
    // Removes the previous log so only this run's days are logged.
    QFile::remove(sciezka);
    // An ordered map, so the loop below writes the days oldest first.
    std::map<QDate, std::vector<CenaTowaru>> dni;
    const QDate poczatek = dzis.addDays(-60);
    for (const TowarSklepu& t : dane.towary) {
        const qint64 cena = Grosze(t.cenaDetal);
        if (Obnizony(t)) {
            const qint64 przed = Grosze(CenaPrzedObnizka(t));
            // id % 19 ranges over 0–18, so the reduction falls 2 to 20 days ago; e.g. id 7 is 9
            // days ago.
            const QDate obnizka = dzis.addDays(-(2 + t.id % 19));
            dni[poczatek].push_back({t.kod, przed});
            // This matches ids 7, 87, 167… (every other reduced id). The price rises by a tenth 14
            // to 32 days ago, which is still after the start; e.g. 599 → 658.
            if (t.id % 80 == 7)
                dni[obnizka.addDays(-14)].push_back({t.kod, przed + przed / 10});
            dni[obnizka].push_back({t.kod, cena});
            ++wynik.obnizki;
        } else if (t.id % 43 == 5) {
            // The price starts a tenth lower (1000 → 900) and reaches today's price 10 days ago. A
            // reduced product never takes this branch.
            dni[poczatek].push_back({t.kod, cena - cena / 10});
            dni[dzis.addDays(-10)].push_back({t.kod, cena});
        } else {
            dni[poczatek].push_back({t.kod, cena});
        }
    }
    DziennikCen dziennik(sciezka);
    for (const auto& [dzien, ceny] : dni)
        if (const std::optional<QString> b = dziennik.Zapisz(ceny, dzien)) {
            blad = QStringLiteral("nie można zapisać dziennika cen: %1").arg(*b);
            return false;
        }
    return true;
}

QByteArray Opcje(int drukarka)
{
    TOpcje opcje;
    UstawOpcjeDomyslne(opcje);
    opcje.Drukarka = drukarka;
    return opcje.Bajty();
}

// The files under resource folder `zrodlo` into `cel`, folders included.
bool KopiujZasoby(const QString& zrodlo, const QString& cel, QString& blad)
{
    // Only files are listed, so an empty resource folder is not copied; the target folders are
    // created per file by mkpath.
    QDirIterator it(zrodlo, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        // Keeps the path below the source, e.g. ":/demo/sql/a/b.sql" → cel + "/a/b.sql".
        const QString sciezka = cel + plik.mid(zrodlo.size());
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(sciezka).path())
            || !Zapisz(sciezka, f.readAll(), blad)) {
            // Zapisz sets its own message; an empty blad means opening the file or creating the
            // folder failed. This relies on blad being empty on entry.
            if (blad.isEmpty())
                blad = QStringLiteral("nie można skopiować %1").arg(plik);
            return false;
        }
    }
    return true;
}

} // namespace

TKrojCenowki KrojPromocji()
{
    using enum TRodzajElementu;
    TKrojCenowki k;
    WstawKrojWbudowany(k, 1);
    k.nazwaKroju = QStringLiteral("Promocja");
    // The lowest price takes the row under the price, clear of a name on two lines; the unit
    // price moves beside the barcode, where the print time was, and the reduction goes large
    // into the corner.
    TElementKroju& najnizsza = k.Element(elNapis2);
    // The row spans the width under the price, clear of a two-line name.
    UstawElementDomyslny(najnizsza, 10, 298, 779, 30);
    najnizsza.widoczny = true;
    najnizsza.tekst = QStringLiteral("Najniższa cena z 30 dni: {NAJNIZSZA30}");
    TElementKroju& zaKilo = k.Element(elCenaZaKilo);
    zaKilo.x = 312;
    zaKilo.y = 350;
    zaKilo.dlugosc = 240;
    zaKilo.wysokosc = 32;
    k.Element(elDataCzas).widoczny = false;
    TElementKroju& obnizka = k.Element(elNapis3);
    UstawElementDomyslny(obnizka, 560, 335, 225, 55);
    obnizka.widoczny = true;
    obnizka.tekst = QStringLiteral("{OBNIZKA%}");
    obnizka.pogrubiona = true;
    obnizka.wyrownanie = 3;
    obnizka.kolor = 0x0000CC; // red (0x00BBGGRR)
    return k;
}

WynikDemo UtworzSklepDemo(const QString& katalog, const UstawieniaDemo& u)
{
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(katalog))
        return Blad(QStringLiteral("nie można utworzyć katalogu %1").arg(QDir::toNativeSeparators(katalog)));
    const QDir dir(katalog);
    const DaneSklepu dane = GenerujSklep(u.produkty, u.dzis, u.ziarno);
    // The remaining counts start at zero and are filled by Rejestr and ZapiszHistorieCen.
    WynikDemo wynik{.ok = true, .blad = {}, .towary = int(dane.towary.size()), .dokumenty = int(dane.dokumenty.size())};
    QString blad;
    // The steps run in order and the first failure stops them; files written before it stay in the
    // directory.
    const bool ok = ZapiszBaze(dir.filePath(PlikBazyDemo), dane, blad)
                    && Zapisz(dir.filePath(QStringLiteral("Schematy.cfg")), Kroje(), blad)
                    && Zapisz(dir.filePath(QStringLiteral("Opcje.cfg")), Opcje(u.drukarka), blad)
                    && Zapisz(dir.filePath(QStringLiteral("Grupy.cfg")), Grupy(dane), blad)
                    && Zapisz(dir.filePath(QStringLiteral("Rejestr.plu")), Rejestr(dane, wynik), blad)
                    && KopiujZasoby(QStringLiteral(":/demo/sql"), dir.filePath(QStringLiteral("sql")), blad)
                    && ZapiszHistorieCen(dir.filePath(PlikDziennikaCen), dane, u.dzis, wynik, blad);
    if (!ok)
        return Blad(blad);
    if (const QStringList niezapisane = ZainstalujWzorce(KatalogProgramu(katalog)); !niezapisane.isEmpty())
        return Blad(QStringLiteral("nie można zapisać pliku %1").arg(niezapisane.first()));
    // The connection names the database by file name alone.
    if (!ZapiszDirBaza(KatalogProgramu(katalog), QStringLiteral("Provider=SQLite;Data Source=") + PlikBazyDemo))
        return Blad(QStringLiteral("nie można zapisać pliku dir_baza.cfg"));
    return wynik;
}

bool UstawDrukarke(const QString& katalog, int drukarka, QString& blad)
{
    const QString sciezka = QDir(katalog).filePath(QStringLiteral("Opcje.cfg"));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        blad = QStringLiteral("nie można odczytać pliku %1").arg(QDir::toNativeSeparators(sciezka));
        return false;
    }
    const QByteArray bajty = plik.readAll();
    // The size is checked before ZBajtow reads the fixed record.
    if (bajty.size() < TOpcje::Rozmiar) {
        blad = QStringLiteral("plik %1 jest za krótki").arg(QDir::toNativeSeparators(sciezka));
        return false;
    }
    TOpcje opcje = TOpcje::ZBajtow(bajty);
    // Only the printer changes; the other options are written back as they were read.
    opcje.Drukarka = drukarka;
    return Zapisz(sciezka, opcje.Bajty(), blad);
}
