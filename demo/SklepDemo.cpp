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
#include "shopdb/WzorceWspolpracy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

#include <map>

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

WynikDemo Blad(const QString& tekst)
{
    return {.ok = false, .blad = tekst, .towary = 0, .dokumenty = 0, .zmienione = 0, .nowe = 0};
}

bool Zapisz(const QString& sciezka, const QByteArray& dane, QString& blad)
{
    if (ZapiszPlikAtomowo(sciezka, dane))
        return true;
    blad = QStringLiteral("nie można zapisać pliku %1").arg(QDir::toNativeSeparators(sciezka));
    return false;
}

bool ZapiszBaze(const QString& sciezka, const DaneSklepu& dane, QString& blad)
{
    QFile::remove(sciezka);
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
    QSqlDatabase::removeDatabase(nazwa);
    return ok;
}

QByteArray Grupy(const DaneSklepu& dane)
{
    TBazaGrup grupy;
    for (const QString& nazwa : dane.grupy) {
        TGrupa& g = grupy[++grupy.LiczbaGrup];
        g.NazwaGrupy = TBazaGrup::KluczGrupy(nazwa);
        const auto kroj = KrojeGrup.find(nazwa);
        g.KrojGrupy = kroj == KrojeGrup.end() ? 1 : kroj->second;
    }
    grupy.SortujGrupyNazwa();
    return grupy.Bajty();
}

// Every fiftieth product was never printed, the one after it was printed at another price.
QByteArray Rejestr(const DaneSklepu& dane, WynikDemo& wynik)
{
    TBazaRejestru rejestr;
    for (const TowarSklepu& t : dane.towary) {
        if (rejestr.Pelny())
            break;
        const double cena = ZaokraglijDoGroszy(t.cenaDetal);
        if (t.id % 50 == 0) {
            ++wynik.nowe;
            continue;
        }
        const bool zmieniony = t.id % 50 == 1;
        wynik.zmienione += zmieniony;
        rejestr.DodajDoRejestru(t.kod, zmieniony ? ZaokraglijDoGroszy(cena + 0.5) : cena);
    }
    return rejestr.Bajty();
}

QByteArray Kroje()
{
    TBazaKrojow kroje;
    UstawKrojeDomyslne(kroje);
    kroje.krojDomyslny = 1;
    return kroje.Bajty();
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
    QDirIterator it(zrodlo, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        const QString sciezka = cel + plik.mid(zrodlo.size());
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(sciezka).path())
            || !Zapisz(sciezka, f.readAll(), blad)) {
            if (blad.isEmpty())
                blad = QStringLiteral("nie można skopiować %1").arg(plik);
            return false;
        }
    }
    return true;
}

} // namespace

WynikDemo UtworzSklepDemo(const QString& katalog, const UstawieniaDemo& u)
{
    if (!QDir().mkpath(katalog))
        return Blad(QStringLiteral("nie można utworzyć katalogu %1").arg(QDir::toNativeSeparators(katalog)));
    const QDir dir(katalog);
    const DaneSklepu dane = GenerujSklep(u.produkty, u.dzis, u.ziarno);
    WynikDemo wynik{.ok = true, .blad = {}, .towary = int(dane.towary.size()), .dokumenty = int(dane.dokumenty.size())};
    QString blad;
    const bool ok = ZapiszBaze(dir.filePath(PlikBazyDemo), dane, blad)
                    && Zapisz(dir.filePath(QStringLiteral("Schematy.cfg")), Kroje(), blad)
                    && Zapisz(dir.filePath(QStringLiteral("Opcje.cfg")), Opcje(u.drukarka), blad)
                    && Zapisz(dir.filePath(QStringLiteral("Grupy.cfg")), Grupy(dane), blad)
                    && Zapisz(dir.filePath(QStringLiteral("Rejestr.plu")), Rejestr(dane, wynik), blad)
                    && KopiujZasoby(QStringLiteral(":/demo/sql"), dir.filePath(QStringLiteral("sql")), blad);
    if (!ok)
        return Blad(blad);
    if (const QStringList niezapisane = ZainstalujWzorce(KatalogProgramu(katalog)); !niezapisane.isEmpty())
        return Blad(QStringLiteral("nie można zapisać pliku %1").arg(niezapisane.first()));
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
    if (bajty.size() < TOpcje::Rozmiar) {
        blad = QStringLiteral("plik %1 jest za krótki").arg(QDir::toNativeSeparators(sciezka));
        return false;
    }
    TOpcje opcje = TOpcje::ZBajtow(bajty);
    opcje.Drukarka = drukarka;
    return Zapisz(sciezka, opcje.Bajty(), blad);
}
