/*
 * Dispatches the command-line arguments to one command and returns its exit code and its standard
 * output and error text. print and kalibracja pass the rest of the arguments to their own
 * handlers, and --help must stand alone. Every other command takes exactly one argument. defaults
 * and init write the factory files into a directory they create and lock, dump prints one store
 * file as indented JSON with a reader chosen from its name, and ceny prints a product's price log.
 */
#include "PolecenieCli.h"

#include "CenyCli.h"
#include "DrukCli.h"
#include "KalibracjaCli.h"

#include "core/Dziennik.h"
#include "core/Historia.h"
#include "core/KatalogProgramu.h"
#include "core/MagazynyJson.h"
#include "core/TBazaGrup.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "core/Zaznaczone.h"
#include "layouts/KrojeJson.h"
#include "layouts/TBazaKrojow.h"
#include "program/BlokadaKatalogu.h"
#include "program/NowyKatalog.h"
#include "schemes/SchematJson.h"
#include "schemes/TSchemat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <functional>

namespace {

// Printed on standard error for any command line that is not understood; it also begins the --help
// text.
const QString Uzycie = QStringLiteral("użycie: markolin-cli defaults KATALOG | init KATALOG | dump PLIK | print "
                                      "(--history PLIK | --changed) (--auto | --layout N) [--od N | --od dalej] | ceny KOD | kalibracja \"DRUKARKA\" "
                                      "[--przesuniecie X,Y] [--skala SX,SY] | --help");

// --help: what each command does, on standard output.
const QString Pomoc = Uzycie + QStringLiteral(R"(
  defaults KATALOG   fabryczne Schematy.cfg i Opcje.cfg
  init KATALOG       gotowy katalog programu: pliki fabryczne, pusta tabela grup i rejestr, zestawy szablonów SQL
  dump PLIK          plik magazynu jako JSON z nazwami pól
  print (--history PLIK | --changed) (--auto | --layout N) [--od N | --od dalej]
                     wydruk historii albo towarów zmienionych i nowych z bazy sklepu na drukarce z opcji;
                     --od N: pierwsza kartka od etykiety nr N (wierszami, od 1 do liczby etykiet na kartce),
                     --od dalej: od następnej wolnej etykiety zapamiętanej dla drukarki i kroju
  ceny KOD           zapisane zmiany ceny towaru (kod lub kod paskowy, jak w rejestrze) i jego obniżka
                     z najniższą ceną z 30 dni, jako wiersze JSON
  kalibracja "DRUKARKA" [--przesuniecie X,Y] [--skala SX,SY]
                     kalibracja drukarki (także "Plik PDF") z pliku Drukarki.ini: bez opcji pokazuje ją,
                     z opcjami zmienia; przesunięcie w mm od -20 do 20, skala w procentach od 95 do 105;
                     z przecinkiem dziesiętnym pary pisze się "1,5;-0,5"
)");

WynikCli Blad(const QString& tekst)
{
    return {.kod = 1, .wyjscie = {}, .blad = tekst};
}

WynikCli UtworzPliki(const QString& katalog, bool pelnyKatalog)
{
    // mkpath also succeeds for a directory that already exists, so both commands can write over an
    // existing directory.
    if (!QDir().mkpath(katalog))
        return Blad(QStringLiteral("nie można utworzyć katalogu %1").arg(QDir::toNativeSeparators(katalog)));
    BlokadaKatalogu blokada(katalog);
    TDziennik dziennik(KatalogProgramu(katalog).Plik(QStringLiteral("Operacje.log")));
    // Without the lock the command ends with exit 1 and no text of its own.
    if (!ZajmijBezOperatora(blokada, dziennik))
        return {.kod = 1, .wyjscie = {}, .blad = {}};
    // The only difference between init and defaults is pelnyKatalog.
    const std::optional<QString> blad = UtworzPlikiFabryczne(katalog, {.pelnyKatalog = pelnyKatalog});
    return blad ? Blad(*blad) : WynikCli{};
}

struct RodzajPliku {
    // Files shorter than this are rejected before any parsing; longer ones are accepted.
    qsizetype rozmiar; // at least this many bytes; 0: any size
    std::function<QJsonObject(const QByteArray&)> naJson; // takes the whole file
};

// The kind of a store file, from its name.
std::optional<RodzajPliku> Rodzaj(const QString& sciezka)
{
    // Names are compared in lower case, so "REJESTR.PLU" matches too. Whole names are checked
    // before extensions, so Rejestr.plu is dumped as the register, not as a history file, although
    // it ends in .plu.
    const QString nazwa = QFileInfo(sciezka).fileName().toLower();
    const QString rozszerzenie = QFileInfo(sciezka).suffix().toLower();
    if (nazwa == u"opcje.cfg")
        return RodzajPliku{TOpcje::Rozmiar, [](const QByteArray& b) { return TOpcje::ZBajtow(b).NaJson(); }};
    if (nazwa == u"grupy.cfg")
        return RodzajPliku{TBazaGrup::Rozmiar, [](const QByteArray& b) { return GrupyNaJson(TBazaGrup::ZBajtow(b)); }};
    if (nazwa == u"rejestr.plu")
        return RodzajPliku{TBazaRejestru::Rozmiar,
                           [](const QByteArray& b) { return RejestrNaJson(TBazaRejestru::ZBajtow(b)); }};
    if (nazwa == u"schematy.cfg")
        return RodzajPliku{TBazaKrojow::Rozmiar, [](const QByteArray& b) {
                               // Schematy.cfg and .kri files are cut to their record size before
                               // reading; the other readers get the whole file.
                               return BazaKrojowNaJson(TBazaKrojow::ZBajtow(b.left(TBazaKrojow::Rozmiar)));
                           }};
    if (rozszerzenie == u"kri")
        return RodzajPliku{TKrojCenowki::Rozmiar, [](const QByteArray& b) {
                               return KrojNaJson(TKrojCenowki::ZBajtow(b.left(TKrojCenowki::Rozmiar)));
                           }};
    if (rozszerzenie == u"plu")
        return RodzajPliku{Historia::RozmiarRekordu, HistoriaNaJson};
    if (rozszerzenie == u"shm")
        return RodzajPliku{TSchemat::Rozmiar, [](const QByteArray& b) { return SchematNaJson(TSchemat::ZBajtow(b)); }};
    // Minimum size 0: an empty .zaz file still reaches ZaznaczoneNaJson.
    if (rozszerzenie == u"zaz")
        return RodzajPliku{0, ZaznaczoneNaJson};
    return std::nullopt;
}

WynikCli Zrzut(const QString& sciezka)
{
    const std::optional<RodzajPliku> rodzaj = Rodzaj(sciezka);
    if (!rodzaj)
        return Blad(QStringLiteral("nieznany rodzaj pliku: %1").arg(QDir::toNativeSeparators(sciezka)));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return Blad(QStringLiteral("nie można otworzyć pliku %1").arg(QDir::toNativeSeparators(sciezka)));
    const QByteArray dane = plik.readAll();
    // Example: an Opcje.cfg one byte shorter than TOpcje::Rozmiar gives exit 1 with both sizes in
    // the message.
    if (dane.size() < rodzaj->rozmiar)
        return Blad(QStringLiteral("plik %1 jest za krótki: %2 bajtów, potrzeba %3")
                        .arg(QDir::toNativeSeparators(sciezka), QString::number(dane.size()),
                             QString::number(rodzaj->rozmiar)));
    return {.kod = 0,
            .wyjscie = QString::fromUtf8(QJsonDocument(rodzaj->naJson(dane)).toJson(QJsonDocument::Indented)),
            .blad = {}};
}

} // namespace

WynikCli WykonajPolecenie(const QStringList& argumenty)
{
    // print and kalibracja are checked first because they take any number of arguments; the count
    // rule below does not apply to them.
    if (!argumenty.isEmpty() && argumenty[0] == u"print")
        return DrukujCenowkiCli(argumenty.mid(1));
    if (!argumenty.isEmpty() && argumenty[0] == u"kalibracja")
        return KalibracjaCli(argumenty.mid(1));
    if (argumenty == QStringList{QStringLiteral("--help")})
        return {.kod = 0, .wyjscie = Pomoc, .blad = {}};
    // Every remaining command is its name and one argument, so "defaults" without a directory or
    // "dump A B" get the usage text.
    if (argumenty.size() != 2)
        return Blad(Uzycie);
    const QString& polecenie = argumenty[0];
    if (polecenie == u"defaults")
        return UtworzPliki(argumenty[1], false);
    if (polecenie == u"init")
        return UtworzPliki(argumenty[1], true);
    if (polecenie == u"dump")
        return Zrzut(argumenty[1]);
    if (polecenie == u"ceny")
        return PokazCenyCli(argumenty[1]);
    // An unknown command with one argument also gets the usage text.
    return Blad(Uzycie);
}
