/*
 * Runs the collector tool, parses the fixed-width lines of its output file and finds the codes the
 * shop database does not know. WywSterownika builds the arguments with ArgumentySterownika, starts
 * the tool and polls it until it ends, calling `odswiez` now and then. AnalizujOdczyt parses each
 * line with CzytajLinie, hands it to `dodaj` and keeps a sliding window of three positions, so an
 * unknown code is reported only once the valid line after it is known.
 */
#include "devices/OdczytSpisownika.h"

#include "core/Pomocnicze.h"
#include "core/Srodowisko.h"
#include "core/TOpcje.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

#include <algorithm>
#include <cmath>

namespace Spisownik {
namespace {

// 20 looks of 258 ms make about 5.2 s between calls to `odswiez`.
constexpr int OdstepSprawdzania = 258; // ms between looks at the running tool
const char* const Szybkosci[] = {"-b115200", "-b57600", "-b38400", "-b19200", "-b9600"};

QString Program()
{
#ifdef Q_OS_WIN
    return QStringLiteral("download.exe");
#else
    return QStringLiteral("download");
#endif
}

// The window of three positions the unknown codes are reported with.
struct Okno {
    TPozycjaOdczytu przedPoprzednia;
    TPozycjaOdczytu poprzednia;
    TPozycjaOdczytu biezaca;
    // Set when the last position taken had no name from `dodaj`.
    bool poprzedniaNieznana = false;
};

} // namespace

QStringList ArgumentySterownika(const TOpcje& opcje)
{
    // The port option counts from 0, the tool from 1: option 0 gives "-p1".
    QStringList argumenty{QStringLiteral("-p%1").arg(opcje.SpisownikPort + 1)};
    // An index outside the table adds no -b argument.
    if (opcje.SpisownikSzybkosc >= 0 && opcje.SpisownikSzybkosc < int(std::size(Szybkosci)))
        argumenty << QString::fromLatin1(Szybkosci[opcje.SpisownikSzybkosc]);
    if (opcje.SpisownikCzasZakoncz > 0)
        argumenty << QStringLiteral("-e%1").arg(opcje.SpisownikCzasZakoncz);
    argumenty << PlikOdczytu;
    return argumenty;
}

QString TekstBleduStartu(const QString& program, const QString& powod)
{
    return QStringLiteral("Nie można uruchomić programu spisownika:\r\n%1\r\n%2")
        .arg(QDir::toNativeSeparators(program), powod);
}

QString OpisBleduStartu(const QString& program, const QString& katalog, const QString& komunikatSystemu)
{
    QString opis = QStringLiteral("Program nie dał się uruchomić");
    // A missing folder is named first, then a missing program; otherwise the start failed for
    // another reason.
    if (!QFileInfo(katalog).isDir())
        opis = QStringLiteral("Nie ma katalogu %1").arg(QDir::toNativeSeparators(katalog));
    else if (!QFileInfo::exists(program))
        opis = QStringLiteral("Nie ma pliku programu");
    return opis + QStringLiteral(" (komunikat systemu: %1).").arg(komunikatSystemu);
}

bool WywSterownika(Srodowisko& s, const TOpcje& opcje, const std::function<void()>& odswiez, QString* bladStartu)
{
    s.dziennik.DopiszLogBezKonca(QStringLiteral("Odczyt Spisownik."));
    // Only model 0 has a tool; any other model returns false before anything runs.
    if (opcje.SpisownikModel != 0)
        return false;
    s.dziennik.DopiszLog(QStringLiteral("Typ = 0, Kavlaro"));
    const QStringList argumenty = ArgumentySterownika(opcje);
    // Emergency mode runs nothing and returns true, so the Odczytane.txt already in the folder is
    // read.
    if (opcje.SpisownikAwaryjny) {
        s.dziennik.DopiszLogBezKonca(QStringLiteral("Odczyt Spisownik. Awaryjny"));
        return true;
    }
    const QString program = s.katalog.Plik(Folder + u'\\' + Program());
    s.dziennik.DopiszLog(QStringLiteral("WywSterownika: ") + QDir::toNativeSeparators(program) + u' '
                         + argumenty.join(u' '));
    QProcess proces;
    // The tool runs in its own folder, so the bare file name among its arguments lands there.
    proces.setWorkingDirectory(s.katalog.Plik(Folder));
    proces.start(program, argumenty);
    if (!proces.waitForStarted()) {
        if (bladStartu)
            *bladStartu = TekstBleduStartu(
                program, OpisBleduStartu(program, proces.workingDirectory(), proces.errorString()));
        return false;
    }
    // waitForFinished returns false on each 258 ms timeout while the tool still runs; the state
    // check ends the loop once it has stopped.
    for (int spojrzen = 1; proces.state() != QProcess::NotRunning && !proces.waitForFinished(OdstepSprawdzania);
         ++spojrzen)
        if (spojrzen % 20 == 0 && odswiez)
            odswiez();
    // A crash or a nonzero exit code returns false and leaves `bladStartu` untouched.
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        return false;
    s.dziennik.DopiszLog(QStringLiteral("Zakonczono wywołanie sterownika wynik = 0"));
    return true;
}

std::optional<LiniaOdczytu> CzytajLinie(const QString& linia)
{
    if (linia.size() != DlugoscLinii)
        return std::nullopt;
    LiniaOdczytu wynik;
    // Zero-based: the code is characters 17..29 and the quantity 31..35, with blanks trimmed.
    wynik.pozycja.kod = linia.mid(17, 13);
    bool liczba = false;
    // The C locale reads a dot as the decimal point whatever the system's settings.
    const double ilosc = QLocale::c().toDouble(linia.mid(31, 5).trimmed(), &liczba);
    // isfinite rejects an infinite or NaN result; a valid "-3" is kept as 0 by the clamp.
    wynik.iloscPoprawna = liczba && std::isfinite(ilosc);
    if (wynik.iloscPoprawna)
        wynik.pozycja.ilosc = int(std::clamp(ZaokraglijDoParzystej(ilosc), 0.0, 65535.0));
    return wynik;
}

WynikAnalizy AnalizujOdczyt(const QStringList& linie,
                            const std::function<std::optional<QString>(const QString& kod, int ilosc)>& dodaj,
                            const std::function<void(int nr, const QString& kod)>& postep)
{
    WynikAnalizy wynik;
    Okno okno;
    const auto zglos = [&](const TPozycjaOdczytu& przed, const TPozycjaOdczytu& nieznana, const TPozycjaOdczytu& po) {
        wynik.raport.append({int(wynik.raport.size()) + 1, przed, nieznana, po});
    };
    for (int nr = 0; nr < linie.size(); ++nr) {
        const std::optional<LiniaOdczytu> linia = CzytajLinie(linie[nr]);
        // Progress is reported for every line, with an empty code for a line of the wrong length.
        if (postep)
            postep(nr + 1, linia ? linia->pozycja.kod : QString());
        if (!linia)
            continue;
        // The first non-number quantity ends the walk; rows reported so far and products already
        // added remain.
        if (!linia->iloscPoprawna) {
            wynik.blad = QStringLiteral("Ilość w wierszu %1 pliku %2 nie jest liczbą: \"%3\".")
                             .arg(QString::number(nr + 1), PlikOdczytu, linie[nr].mid(31, 5));
            return wynik;
        }
        // The window slides only for valid lines, so skipped lines are never neighbours.
        okno.przedPoprzednia = okno.poprzednia;
        okno.poprzednia = okno.biezaca;
        okno.biezaca = linia->pozycja;
        const std::optional<QString> nazwa = dodaj(okno.biezaca.kod, okno.biezaca.ilosc);
        if (nazwa)
            okno.biezaca.nazwa = *nazwa;
        // With A known, B unknown and C known, B is reported as (A, B, C) when C arrives, after
        // C's name is filled in.
        if (okno.poprzedniaNieznana)
            zglos(okno.przedPoprzednia, okno.poprzednia, okno.biezaca);
        okno.poprzedniaNieznana = !nazwa;
    }
    // An unknown last position is reported with an empty next neighbour; a lone unknown line also
    // has an empty one before it.
    if (okno.poprzedniaNieznana)
        zglos(okno.poprzednia, okno.biezaca, {});
    return wynik;
}

} // namespace Spisownik
