/*
 * Drives the checkers' tools for each checker in Konfig.txt and reports progress through a
 * WidokTransmisji. PrzygotujSprawdzarki, or PrzygotujReset for a single checker, has to run first:
 * it loads konfig_ and writes the TowKas and TowOut files. TransmisjaNaSprawdzarki then runs two
 * steps per checker, clearing and then loading. Each step goes through Wyslij: it counts the
 * items, estimates the time, removes the old report, runs the tool, reads Raport.txt, and logs the
 * file once all of these succeed. The shared stan_ is cleared when a step starts and pushed to the
 * view after each change.
 */
#include "devices/TransmisjaSprawdzarek.h"

#include "core/FormatLiczby.h"
#include "core/Srodowisko.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTime>

using namespace Sprawdzarki;

namespace {

// Every 5th look (about 1.3 s) updates the running time shown, and every 20th (about 5.2 s)
// repaints the main window.
constexpr int OdstepSprawdzania = 258; // ms between looks at a running tool

// The checkers' tools: a name with ".exe" on Windows, without on other platforms.
QString NazwaNarzedzia(const QString& nazwa)
{
#ifdef Q_OS_WIN
    return nazwa + QStringLiteral(".exe");
#else
    return nazwa;
#endif
}

// Why a step failed: the report's own description of an error first, then the tool's exit.
QString OpisNiepowodzenia(const std::optional<TRaportSprawdzarki>& raport, const QString& bladNarzedzia)
{
    // A report whose code is positive carries the tool's own description. A missing report, a code
    // of 0 or a negative code (-1 when it could not be parsed) falls through to the exit message
    // and then to the fixed text.
    if (raport && raport->kod > 0)
        return raport->opis;
    if (!bladNarzedzia.isEmpty())
        return bladNarzedzia;
    return QStringLiteral("Błąd nie opisany");
}

QString Czas(double sekundy)
{
    // Seconds become milliseconds on a clock that starts at midnight, so 75.5 s shows as 00:01:15;
    // anything past 24 hours wraps around.
    return QTime(0, 0).addMSecs(qint64(sekundy * 1000)).toString(QStringLiteral("HH:mm:ss"));
}


} // namespace

// What differs between loading products and clearing slots.
struct TransmisjaSprawdzarek::Narzedzie {
    // The file actually started, with or without ".exe" depending on the platform.
    QString program;
    QString nazwa; // as the operator knows it: "zsTowar.exe"
    // Seconds per item at 9600 bps; the next field is used for any other speed.
    double sekundNaPozycje9600;
    double sekundNaPozycje;
    QString bladUruchomienia;
    // Step name written to the operation log, followed by the log file's name under SYS600.
    QString krokDziennika;
    QString dziennik;
};

TransmisjaSprawdzarek::TransmisjaSprawdzarek(Srodowisko& srodowisko, TBazaPLU& produkty, TBazaRejestru& rejestr,
                                             WidokTransmisji& widok)
    : srodowisko_(srodowisko), produkty_(produkty), rejestr_(rejestr), widok_(widok)
{
}

bool TransmisjaSprawdzarek::WczytajKonfig()
{
    const std::optional<QStringList> linie = CzytajKonfig(srodowisko_);
    // On failure the operator sees the native path of Konfig.txt, and konfig_ keeps its earlier
    // lines.
    if (!linie) {
        srodowisko_.komunikaty.Blad(QStringLiteral("Nie można otworzyć pliku \"%1\".")
                                        .arg(QDir::toNativeSeparators(
                                            srodowisko_.katalog.Plik(Folder + QStringLiteral("\\Konfig.txt")))));
        return false;
    }
    konfig_ = *linie;
    return true;
}

bool TransmisjaSprawdzarek::PrzygotujSprawdzarki()
{
    // An empty Konfig.txt returns false without a box.
    if (!WczytajKonfig() || konfig_.isEmpty())
        return false;
    for (const QString& linia : std::as_const(konfig_)) {
        const TSprawdzarka s = CzytajKonfigSprawdzarki(linia);
        // Slots are listed from the register before ZwolnijNumery runs, because that call zeroes
        // the numbers read here. przygotowanych_ ends up holding the last checker's TowOut count,
        // which Wyslij shows as iloscNowych.
        przygotowanych_ = PrzygotujTowKas(srodowisko_, s.Numer, false, s.LiczbaMiejsc, rejestr_);
        przygotowanych_ = PrzygotujTowOut(srodowisko_, s.Numer, false, produkty_);
    }
    ZwolnijNumery(rejestr_);
    return true;
}

QStringList TransmisjaSprawdzarek::NumerySprawdzarek() const
{
    QStringList numery;
    for (const QString& linia : konfig_)
        numery << QString::number(CzytajKonfigSprawdzarki(linia).Numer);
    return numery;
}

int TransmisjaSprawdzarek::PrzygotujReset(int nr)
{
    // For an nr out of range, value() gives an empty line, which parses as checker 1 with 0 slots.
    const TSprawdzarka s = CzytajKonfigSprawdzarki(konfig_.value(nr));
    przygotowanych_ = PrzygotujTowKas(srodowisko_, s.Numer, true, s.LiczbaMiejsc, rejestr_);
    przygotowanych_ = PrzygotujTowOut(srodowisko_, s.Numer, true, produkty_);
    return s.Numer;
}

bool TransmisjaSprawdzarek::TransmisjaNaSprawdzarki()
{
    // The results of all steps are ANDed together; a failure does not skip the steps that follow.
    bool wszystkie = true;
    for (const QString& linia : std::as_const(konfig_)) {
        const TSprawdzarka s = CzytajKonfigSprawdzarki(linia);
        const QString numer = QString::number(s.Numer);
        // For each checker, clearing comes before loading. The lambdas capture s by reference,
        // which is valid because Krok calls them at once.
        Krok(QStringLiteral("Kasowanie ze sprawdzarki nr : %1 - ").arg(numer), [&] { return WyslijKasowanie(s); },
             wszystkie);
        Krok(QStringLiteral("Transmisja na sprawdzarkę nr : %1 - ").arg(numer), [&] { return WyslijTowary(s); },
             wszystkie);
    }
    const QString opis = stan_.koniecOpis; // the last result stays readable
    // When all steps are done, the counts and times are cleared for the window.
    stan_ = {};
    stan_.koniecOpis = opis;
    Pokaz();
    return wszystkie;
}

void TransmisjaSprawdzarek::Krok(const QString& tekst, const std::function<bool()>& praca, bool& wszystkie)
{
    widok_.DodajKrok(tekst + QStringLiteral("#1#"));
    // praca runs before the AND, so each step still runs after an earlier failure.
    const bool udany = praca();
    wszystkie = wszystkie && udany;
    widok_.ZakonczKrok(tekst + QStringLiteral("#1#") + (udany ? QStringLiteral("OK") : QStringLiteral("Błąd"))
                       + QStringLiteral("#2#") + stan_.koniecOpis);
}

bool TransmisjaSprawdzarek::WyslijKasowanie(const TSprawdzarka& s)
{
    // Built on the first call; the first number is seconds per item at 9600 bps, the second at any
    // other speed.
    static const Narzedzie kasowanie{NazwaNarzedzia(QStringLiteral("KSTowar")), QStringLiteral("KSTowar.exe"),
                                     0.0131509, 0.00843065,
                                     QStringLiteral("Bląd wywolania programu KSTowar.exe"),
                                     QStringLiteral("ZapisLogUsuwaniaSprElzab"), QStringLiteral("LogKas.txt")};
    return Wyslij(kasowanie, s, PlikKasowania(srodowisko_, s.Numer));
}

bool TransmisjaSprawdzarek::WyslijTowary(const TSprawdzarka& s)
{
    static const Narzedzie towary{NazwaNarzedzia(QStringLiteral("zsTowar")), QStringLiteral("zsTowar.exe"),
                                  0.0465965, 0.02402705,
                                  QStringLiteral("Bląd wywolania programu zsTowar.exe"),
                                  QStringLiteral("ZapisLogTransmSprElzab"), QStringLiteral("Log.txt")};
    return Wyslij(towary, s, PlikTowarow(srodowisko_, s.Numer));
}

bool TransmisjaSprawdzarek::Wyslij(const Narzedzie& n, const TSprawdzarka& s, const QString& plik)
{
    // Starting from a blank state keeps the previous checker's values off the window.
    stan_ = {};
    // A checker without a prepared file has nothing to send: that is no error.
    const int pozycji = QFileInfo::exists(plik) ? PoliczPozycje(srodowisko_, plik) : 0;
    stan_.ilosc = FormatujLiczbe(QStringLiteral("#,##0"), pozycji, srodowisko_.locale);
    stan_.iloscNowych = FormatujLiczbe(QStringLiteral("#,##0"), przygotowanych_, srodowisko_.locale);
    // For example, 1000 items loaded at 9600 bps take 1000 × 0.0465965 ≈ 46.6 s, shown as
    // 00:00:46.
    stan_.czasOrientacyjny = Czas(pozycji * (s.Predkosc == 9600 ? n.sekundNaPozycje9600 : n.sekundNaPozycje));
    // A file holding only a header also has 0 items; it is not sent and stays where it is.
    if (pozycji <= 0) {
        stan_.koniecOpis = QStringLiteral("Brak towarów do wysłania");
        Pokaz();
        return true;
    }
    Pokaz();
    // An earlier report has to be gone first, or a tool that writes no report would be judged by
    // the old one.
    if (!UsunRaport(srodowisko_))
        return Niepowodzenie(QStringLiteral("Nie można usunąć starego pliku Raport.txt"));
    const PrzebiegNarzedzia przebieg = UruchomNarzedzie(n, plik);
    if (!przebieg.uruchomione)
        return Niepowodzenie(n.bladUruchomienia);
    const std::optional<TRaportSprawdzarki> raport = CzytajRaport(srodowisko_);
    // Success needs all three: the tool ended with 0, the report could be read, and its code is 0.
    if (!przebieg.blad.isEmpty() || !raport || raport->kod != 0)
        return Niepowodzenie(OpisNiepowodzenia(raport, przebieg.blad));
    stan_.koniecOpis = raport->opis;
    // Failures while logging show their own boxes but leave this step marked OK.
    ZapiszDziennikTransmisji(srodowisko_, n.krokDziennika, n.dziennik, plik);
    stan_.koniec = QStringLiteral("OK");
    Pokaz();
    return true;
}

bool TransmisjaSprawdzarek::Niepowodzenie(const QString& opis)
{
    stan_.koniec = QStringLiteral("Błąd!");
    stan_.koniecOpis = opis;
    Pokaz();
    return false;
}

// Started from an argument list in SYS600 and waited for without a time limit; the window shows
// the time it runs.
TransmisjaSprawdzarek::PrzebiegNarzedzia TransmisjaSprawdzarek::UruchomNarzedzie(const Narzedzie& n,
                                                                                 const QString& plik)
{
    QProcess proces;
    proces.setWorkingDirectory(srodowisko_.katalog.Plik(Folder));
    // The tool runs in SYS600 and gets the file's native path as its only argument.
    proces.start(srodowisko_.katalog.Plik(Folder + u'\\' + n.program), {QDir::toNativeSeparators(plik)});
    // When the tool does not start, uruchomione stays false and the caller shows bladUruchomienia.
    if (!proces.waitForStarted())
        return {};
    QElapsedTimer zegar;
    zegar.start();
    // Loops until the process stops; there is no upper bound, and the count of looks starts at 1.
    for (int spojrzen = 1; proces.state() != QProcess::NotRunning && !proces.waitForFinished(OdstepSprawdzania);
         ++spojrzen) {
        if (spojrzen % 5 == 0) {
            stan_.czas = Czas(zegar.elapsed() / 1000.0);
            Pokaz();
        }
        if (spojrzen % 20 == 0)
            widok_.OdswiezGlowne();
    }
    // A crash is reported before the exit code is checked.
    if (proces.exitStatus() != QProcess::NormalExit)
        return {true, QStringLiteral("Program %1 zakończył pracę nieprawidłowo").arg(n.nazwa)};
    if (proces.exitCode() != 0)
        return {true, QStringLiteral("Program %1 zakończył pracę z kodem błędu %2").arg(n.nazwa).arg(proces.exitCode())};
    return {true, {}};
}

void TransmisjaSprawdzarek::Pokaz()
{
    widok_.Pokaz(stan_);
}
