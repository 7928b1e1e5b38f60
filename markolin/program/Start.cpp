/*
 * Window-free start and end steps, all working on a TProgram's environment. They take the
 * directory lock, read the stores in a fixed order and install missing templates. They also
 * recognize a scheme run from the command line and choose where the files live. At the end, the
 * register is saved. A store that fails to read does not stop the reading of the others.
 */
#include "program/Start.h"

#include "layouts/PlikiKrojow.h"
#include "program/BlokadaKatalogu.h"
#include "program/TProgram.h"
#include "schemes/PlikiSchematow.h"
#include "shopdb/DirBaza.h"
#include "shopdb/WzorceWspolpracy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool ZajmijKatalog(TProgram& p, BlokadaKatalogu& blokada, bool zOperatorem)
{
    if (!zOperatorem)
        return ZajmijBezOperatora(blokada, p.srodowisko.dziennik);
    // Any result other than Zajety means the lock was not obtained, and the operator's box names
    // the directory.
    if (blokada.Zajmij() == BlokadaKatalogu::Wynik::Zajety)
        return true;
    p.srodowisko.komunikaty.Blad(TekstZajetegoKatalogu(blokada.Katalog()));
    return false;
}

void WczytajMagazyny(TProgram& p)
{
    p.srodowisko.dziennik.Wyczysc();
    CzytajMagazyny(p);
}

void CzytajMagazyny(TProgram& p)
{
    Srodowisko& s = p.srodowisko;
    CzytajKroje(s, p.BazaKrojow);
    // OpcjeWczytane records whether the options could be read; the window start uses it to open
    // the configuration when they could not.
    p.OpcjeWczytane = CzytajOpcje(s, p.Opcje);
    CzytajGrupy(s, p.BazaGrup);
    CzytajRejestr(s, p.BazaRejestru);
    CzytajDirBaza(p);
    p.BiezacyPlikZaz.clear();
}

bool CzytajDirBaza(TProgram& p)
{
    return CzytajDirBaza(p.srodowisko, p.HasloPolaczenia, p.CiagPolaczenia);
}

void ZainstalujWzorceProgramu(TProgram& p)
{
    // ZainstalujWzorce returns the files it could not write, so an empty list logs nothing.
    for (const QString& plik : ZainstalujWzorce(p.srodowisko.katalog))
        p.srodowisko.dziennik.DopiszLog(QStringLiteral("Nie można zainstalować wzorca: ") + plik);
}

std::optional<QString> NazwaSchematu(const QStringList& argumenty)
{
    const QString przedrostek = QStringLiteral("RUN=");
    // Only the first argument counts, matched case-sensitively: {"RUN=Noc", "x"} gives "Noc",
    // {"run=Noc"} gives nothing, and {"RUN="} gives an empty name, which is still returned.
    if (argumenty.isEmpty() || !argumenty.first().startsWith(przedrostek, Qt::CaseSensitive))
        return std::nullopt;
    return argumenty.first().mid(przedrostek.size());
}

std::optional<QString> ZglosSchemat(TProgram& p, const QString& argument, const QString& nazwa)
{
    Srodowisko& s = p.srodowisko;
    const QString plik = nazwa + RozszerzenieSchematu;
    // The logged path is built by plain concatenation before the name is checked, so a refused
    // name is still logged.
    const QString sciezka = s.katalog.Sciezka() + u'/' + plik;
    s.dziennik.DopiszLog(argument);
    s.dziennik.DopiszLog(nazwa);
    s.dziennik.DopiszLog(QStringLiteral("LOAD:") + sciezka);
    // A scheme name never leaves the program directory nor means a device: such a request is
    // refused, and the program starts normally.
    if (const std::optional<QString> blad = BladNazwySchematu(nazwa)) {
        s.komunikaty.Blad(*blad);
        return std::nullopt;
    }
    // The path returned is the directory's own resolution of the file name, not the logged string;
    // a missing file, or a directory with that name, gives nullopt with no box.
    const QString znaleziony = s.katalog.Plik(plik);
    if (!QFileInfo(znaleziony).isFile())
        return std::nullopt;
    return znaleziony;
}

KatalogPlikow WybierzKatalogPlikow(const MiejscaProgramu& m)
{
    if (!m.zmienna.isEmpty())
        return {QDir(m.zmienna).absolutePath(), false};
    const QString folder = QDir::cleanPath(m.folderProgramu);
    // Cleaning first makes "/usr/" and "/usr/./bin" count as installed; "/usrlocal" does not,
    // because the prefix carries the trailing slash.
    const bool zainstalowany = folder == u"/usr" || folder.startsWith(QStringLiteral("/usr/"));
    if (m.folderZapisywalny && !zainstalowany)
        return {folder, false};
    return {m.folderUzytkownika, true};
}

KatalogPlikow KatalogPlikowProgramu()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const KatalogPlikow katalog = WybierzKatalogPlikow(
        {.zmienna = qEnvironmentVariable("MARKOLIN_DIR"),
         .folderProgramu = folder,
         .folderZapisywalny = QFileInfo(folder).isWritable(),
         .folderUzytkownika = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                              + QStringLiteral("/markolin")});
    if (katalog.uzytkownika)
        QDir().mkpath(katalog.sciezka); // a failure shows when its files are read and written
    return katalog;
}

WynikZapisu ZakonczProgram(TProgram& p)
{
    p.srodowisko.dziennik.DopiszLog(QStringLiteral("ProgramEND"));
    // The log line is written before saving, so it appears even when the register cannot be
    // written; the write result is returned unchanged.
    return ZapiszRejestrPlu(p.srodowisko, p.BazaRejestru);
}

void ZglosNiezapisanyRejestr(TProgram& p, const WynikZapisu& zapis, bool zOperatorem)
{
    const QString tekst = TekstNiezapisanegoRejestru(zapis);
    if (zOperatorem)
        p.srodowisko.komunikaty.Blad(tekst);
    else
        PowiadomBezOperatora(p.srodowisko.dziennik, tekst);
}
