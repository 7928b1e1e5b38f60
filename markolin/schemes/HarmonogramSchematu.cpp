/*
 * Schedules a scheme as a pair of systemd user units and removes that schedule again.
 * NazwaJednostkiSchematu turns the scheme's name into the unit name, and the service and timer
 * paths in the unit directory are formed from it. TrescUslugiSchematu and TrescTimeraSchematu
 * build the text of the two units with the quoting helpers above. Zaplanuj writes both files and
 * then runs systemctl --user daemon-reload and enable --now; UsunHarmonogram runs disable --now,
 * deletes the files and reloads. GodzinaHarmonogramu reads only the timer file, so a timer file
 * with a valid OnCalendar line is what counts as a schedule.
 */
#include "schemes/HarmonogramSchematu.h"

#include "core/PlikiMagazynow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

namespace Teksty {
// Messages for the operator; their %1 and %2 slots take a path or a command, and the reason
// reported by the file layer or by systemctl.
const QString BrakMenedzera = QStringLiteral(
    "Nie można zaplanować schematu: w tym systemie nie ma menedżera usług użytkownika (systemd --user).");
const QString BrakMenedzeraUsun = QStringLiteral(
    "Nie można usunąć harmonogramu schematu: w tym systemie nie ma menedżera usług użytkownika (systemd --user).");
const QString ZaDlugaNazwa =
    QStringLiteral("Nie można zaplanować schematu: nazwa schematu jest za długa dla menedżera usług (systemd).");
const QString NieZapisano = QStringLiteral("Nie udało się zapisać harmonogramu schematu:\r\n%1\r\n%2");
const QString NieUsunieto = QStringLiteral("Nie udało się usunąć harmonogramu schematu:\r\n%1\r\n%2");
const QString BladSystemctl = QStringLiteral("Polecenie systemctl --user %1 nie powiodło się:\r\n%2");
} // namespace Teksty

const QString Przedrostek = QStringLiteral("markolin-schemat-");
// This prefix is written into the timer and searched for when the timer is read back, so both uses
// must stay identical.
const QString PrzedrostekKalendarza = QStringLiteral("OnCalendar=*-*-* ");
// A unit's name has at most 255 characters, its suffix included.
constexpr qsizetype NajdluzszaJednostka = 255;

// One argument of ExecStart= or Environment=, quoted: \ and " escaped, control characters as
// \xHH, % doubled (specifiers); with `dolar`, $ doubled too (ExecStart= expands variables).
QString ArgumentSystemd(const QString& argument, bool dolar)
{
    // Example with `dolar` set: a$b%c"d becomes "a$$b%%c\"d". A tab becomes \x09 and nothing is
    // doubled for it, because the continue skips the doubling step.
    QString wynik = QStringLiteral("\"");
    for (const QChar znak : argument) {
        if (znak == u'\\' || znak == u'"')
            wynik += u'\\';
        if (znak.unicode() < 0x20) {
            wynik += QStringLiteral("\\x%1").arg(znak.unicode(), 2, 16, QChar(u'0'));
            continue;
        }
        if (znak == u'%' || (dolar && znak == u'$'))
            wynik += znak;
        wynik += znak;
    }
    return wynik + u'"';
}

// A value in which systemd expands only specifiers.
QString WartoscSystemd(const QString& tekst)
{
    // For fields such as Description=: 50% becomes 50%%, and $ is left as it is.
    return QString(tekst).replace(u'%', QStringLiteral("%%"));
}

// These are the bytes systemd-escape leaves unchanged. Every byte of a non-ASCII letter's UTF-8
// form lies outside these ranges, so it is escaped.
bool ZnakBezZmian(char znak)
{
    return (znak >= 'a' && znak <= 'z') || (znak >= 'A' && znak <= 'Z') || (znak >= '0' && znak <= '9') || znak == ':'
           || znak == '_';
}

// The file of unit `jednostka` (NazwaJednostkiSchematu) of kind `rodzaj` (".service", ".timer").
QString SciezkaJednostki(const QString& katalog, const QString& jednostka, const QString& rodzaj)
{
    return QDir(katalog).filePath(jednostka + rodzaj);
}

// ok is set only for a normal exit with code 0. opis holds the trimmed standard error, or Qt's
// process error when systemctl did not start or did not finish.
struct WynikSystemctl {
    bool ok = false;
    QString opis;
};

WynikSystemctl Systemctl(const QStringList& argumenty)
{
    QProcess proces;
    proces.start(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + argumenty);
    // Waits at most 60 s for the command to finish. A systemctl that hangs or is missing is
    // reported through errorString instead of blocking the caller without end.
    if (!proces.waitForStarted() || !proces.waitForFinished(60000)) {
        proces.kill();
        return {.ok = false, .opis = proces.errorString()};
    }
    const bool ok = proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0;
    return {.ok = ok, .opis = QString::fromLocal8Bit(proces.readAllStandardError()).trimmed()};
}

// The user manager answers: systemctl is there and reaches it.
bool MenedzerDostepny()
{
    // show-environment only queries the manager, so it tests whether the manager can be reached
    // without changing anything.
    return Systemctl({QStringLiteral("show-environment")}).ok;
}

WynikHarmonogramu Blad(const QString& tekst)
{
    return {.ok = false, .blad = tekst};
}

// systemctl with `argumenty`; the operator's message when it fails.
std::optional<QString> BladSystemctl(const QStringList& argumenty)
{
    const WynikSystemctl wynik = Systemctl(argumenty);
    if (wynik.ok)
        return std::nullopt;
    // The message names the command as it was run, e.g. "enable --now markolin-schemat-X.timer",
    // followed by systemctl's own error text.
    return Teksty::BladSystemctl.arg(argumenty.join(u' '), wynik.opis);
}

} // namespace

// Works on UTF-8 bytes, not characters. "Dzienny raport" gives
// "markolin-schemat-Dzienny\x20raport", a leading "." gives \x2e, "-" gives \x2d, "/" gives "-",
// and a two-byte letter gives two \xHH groups. The prefix takes 17 characters and ".service" takes
// 8, which leaves 230 for the escaped name.
QString NazwaJednostkiSchematu(const QString& nazwa)
{
    const QByteArray utf8 = nazwa.toUtf8();
    QString wynik = Przedrostek;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char znak = utf8[i];
        if (znak == '/')
            wynik += u'-';
        else if (ZnakBezZmian(znak) || (znak == '.' && i > 0))
            wynik += QLatin1Char(znak);
        else
            wynik += QStringLiteral("\\x%1").arg(uchar(znak), 2, 16, QChar(u'0'));
    }
    // The test uses ".service", the longer of the two suffixes, so the ".timer" name fits as well.
    if (wynik.size() + QStringLiteral(".service").size() > NajdluzszaJednostka)
        return {};
    return wynik;
}

// Description= expands only specifiers, so only % is doubled there; ExecStart= also expands $, so
// both are doubled. The program directory goes into Environment= only when przekazKatalog is set.
QString TrescUslugiSchematu(const HarmonogramSchematu& harmonogram)
{
    const SkrotSchematu& cel = harmonogram.cel;
    QStringList linie = {
        QStringLiteral("[Unit]"),
        QStringLiteral("Description=") + WartoscSystemd(QStringLiteral("Markolin: schemat ") + cel.nazwa),
        QString(),
        QStringLiteral("[Service]"),
        QStringLiteral("Type=oneshot"),
    };
    if (cel.przekazKatalog)
        linie << QStringLiteral("Environment=")
                     + ArgumentSystemd(QStringLiteral("MARKOLIN_DIR=") + cel.katalogRoboczy, false);
    // The program and "RUN=<name>" are separate quoted arguments, so blanks in either one keep it
    // whole.
    linie << QStringLiteral("ExecStart=") + ArgumentSystemd(cel.program, true) + u' '
                 + ArgumentSystemd(ArgumentSkrotu(cel.nazwa), true);
    return linie.join(u'\n') + u'\n';
}

// The seconds are always written as 00 so that GodzinaHarmonogramu can read the time back with
// HH:mm:ss; 7:05 gives "OnCalendar=*-*-* 07:05:00".
QString TrescTimeraSchematu(const HarmonogramSchematu& harmonogram)
{
    const QStringList linie = {
        QStringLiteral("[Unit]"),
        QStringLiteral("Description=")
            + WartoscSystemd(QStringLiteral("Markolin: schemat %1 codziennie o %2")
                                 .arg(harmonogram.cel.nazwa, harmonogram.godzina.toString(QStringLiteral("HH:mm")))),
        QString(),
        QStringLiteral("[Timer]"),
        PrzedrostekKalendarza + harmonogram.godzina.toString(QStringLiteral("HH:mm:00")),
        // A run missed while the computer was off comes at the next start.
        QStringLiteral("Persistent=true"),
        QString(),
        QStringLiteral("[Install]"),
        QStringLiteral("WantedBy=timers.target"),
    };
    return linie.join(u'\n') + u'\n';
}

// Qt's GenericConfigLocation, normally $XDG_CONFIG_HOME or ~/.config.
QString KatalogJednostekUzytkownika()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/systemd/user");
}

// Only the first line that starts with the calendar prefix counts. An unparsable time on that line
// gives none, without searching further. A missing file or a name that is too long also gives
// none.
std::optional<QTime> GodzinaHarmonogramu(const QString& nazwa, const QString& katalogJednostek)
{
    const QString jednostka = NazwaJednostkiSchematu(nazwa);
    if (jednostka.isEmpty())
        return std::nullopt;
    QFile plik(SciezkaJednostki(katalogJednostek, jednostka, QStringLiteral(".timer")));
    if (!plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QString& linia : QString::fromUtf8(plik.readAll()).split(u'\n')) {
        if (!linia.startsWith(PrzedrostekKalendarza))
            continue;
        const QTime godzina = QTime::fromString(linia.mid(PrzedrostekKalendarza.size()).trimmed(), QStringLiteral("HH:mm:ss"));
        return godzina.isValid() ? std::optional(godzina) : std::nullopt;
    }
    return std::nullopt;
}

WynikHarmonogramu Zaplanuj(const HarmonogramSchematu& harmonogram, const QString& katalogJednostek)
{
    const QString jednostka = NazwaJednostkiSchematu(harmonogram.cel.nazwa);
    if (jednostka.isEmpty())
        return Blad(Teksty::ZaDlugaNazwa);
    // This is checked before anything is written, so without a user manager no unit files appear.
    if (!MenedzerDostepny())
        return Blad(Teksty::BrakMenedzera);
    const QString usluga = SciezkaJednostki(katalogJednostek, jednostka, QStringLiteral(".service"));
    const QString timer = SciezkaJednostki(katalogJednostek, jednostka, QStringLiteral(".timer"));
    // A directory that cannot be created shows up as the write error below.
    QDir().mkpath(katalogJednostek);
    for (const auto& [sciezka, tresc] : {std::pair{usluga, TrescUslugiSchematu(harmonogram)},
                                         std::pair{timer, TrescTimeraSchematu(harmonogram)}}) {
        // A service without its timer starts nothing: left as it is.
        if (const WynikZapisu zapis = ZapiszPlikAtomowo(sciezka, tresc.toUtf8()); !zapis)
            return Blad(Teksty::NieZapisano.arg(QDir::toNativeSeparators(sciezka), zapis.opis));
    }
    // The manager must reload before enable can see new or changed files. enable runs only if the
    // reload succeeded, and --now starts the timer at once.
    std::optional<QString> blad = BladSystemctl({QStringLiteral("daemon-reload")});
    if (!blad)
        blad = BladSystemctl({QStringLiteral("enable"), QStringLiteral("--now"), jednostka + QStringLiteral(".timer")});
    if (!blad)
        return {.ok = true, .blad = {}};
    // Not scheduled after all: the window reads the schedule back from the timer file.
    QFile::remove(timer);
    QFile::remove(usluga);
    [[maybe_unused]] const auto ponownie = BladSystemctl({QStringLiteral("daemon-reload")});
    return Blad(*blad);
}

// A name that is too long, or unit files that do not exist, count as success because there is
// nothing to remove. The manager is needed only when a file exists.
WynikHarmonogramu UsunHarmonogram(const QString& nazwa, const QString& katalogJednostek)
{
    const QString jednostka = NazwaJednostkiSchematu(nazwa);
    const QString usluga = SciezkaJednostki(katalogJednostek, jednostka, QStringLiteral(".service"));
    const QString timer = SciezkaJednostki(katalogJednostek, jednostka, QStringLiteral(".timer"));
    if (jednostka.isEmpty() || (!QFile::exists(timer) && !QFile::exists(usluga)))
        return {.ok = true, .blad = {}};
    if (!MenedzerDostepny())
        return Blad(Teksty::BrakMenedzeraUsun);
    // Only an existing timer is disabled; a service file on its own, as left by a failed timer
    // write, is simply deleted.
    if (QFile::exists(timer)) {
        if (const auto blad = BladSystemctl({QStringLiteral("disable"), QStringLiteral("--now"), jednostka + QStringLiteral(".timer")}))
            return Blad(*blad);
    }
    // The timer is deleted before the service; the first failure stops the loop and is reported
    // with its path.
    for (const QString& sciezka : {timer, usluga}) {
        if (const WynikZapisu usuniety = UsunPlik(sciezka); !usuniety)
            return Blad(Teksty::NieUsunieto.arg(QDir::toNativeSeparators(sciezka), usuniety.opis));
    }
    if (const auto blad = BladSystemctl({QStringLiteral("daemon-reload")}))
        return Blad(*blad);
    return {.ok = true, .blad = {}};
}
