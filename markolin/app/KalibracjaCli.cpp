/*
 * Shows or sets one printer's calibration. All options are first parsed into pairs and checked
 * against their ranges, so a bad argument ends the run before any file is opened. With no option
 * the stored calibration is shown without taking the directory lock. With options the lock is
 * taken, the stored calibration is read, the given pairs replace their values rounded, and the
 * result is written and shown.
 */
#include "KalibracjaCli.h"

#include "core/Dziennik.h"
#include "core/KatalogProgramu.h"
#include "printing/UstawieniaDrukarek.h"
#include "program/BlokadaKatalogu.h"
#include "program/Start.h"

#include <QLocale>

#include <optional>

namespace {

const QString UzycieKalibracji =
    QStringLiteral("użycie: markolin-cli kalibracja \"DRUKARKA\" [--przesuniecie X,Y] [--skala SX,SY]");

struct Para {
    double x = 0;
    double y = 0;
};

std::optional<double> Liczba(QString tekst)
{
    bool ok = false;
    // Trimmed, with a comma turned into a point and read in the C locale, so "1,5" and "1.5" both
    // give 1.5.
    const double wartosc = QLocale::c().toDouble(tekst.trimmed().replace(u',', u'.'), &ok);
    return ok ? std::optional(wartosc) : std::nullopt;
}

// "X,Y", "X;Y" or "X,x,Y,y" (both with a decimal comma).
std::optional<Para> CzytajPare(const QString& tekst)
{
    // A ';' is looked for first: "1,5;-0,5" splits into "1,5" and "-0,5", whose commas Liczba
    // reads as points.
    QStringList czesci = tekst.split(u';');
    if (czesci.size() == 1) {
        // Only without a ';' is the comma the separator: "1.5,-0.5" gives two parts, while
        // "1,5,-0,5" gives four, joined back into "1.5" and "-0.5". Any other count is rejected
        // below.
        czesci = tekst.split(u',');
        if (czesci.size() == 4)
            czesci = {czesci[0] + u'.' + czesci[1], czesci[2] + u'.' + czesci[3]};
    }
    if (czesci.size() != 2)
        return std::nullopt;
    const std::optional<double> x = Liczba(czesci[0]);
    const std::optional<double> y = Liczba(czesci[1]);
    if (!x || !y)
        return std::nullopt;
    return Para{*x, *y};
}

// One option's pair, checked against its range; the reason in `blad` when it cannot be used.
struct Opcja {
    QString nazwa;          // "przesunięcie", "skala"
    QString nieczytelna;    // "nieczytelne przesunięcie"
    QString postac;         // "X,Y w mm"
    // Checks one value; both x and y of a pair must pass.
    bool (*wZakresie)(double);
    QString zakres;
};

std::optional<Para> CzytajOpcje(const Opcja& opcja, const QString& tekst, QString& blad)
{
    const std::optional<Para> para = CzytajPare(tekst);
    if (!para)
        blad = QStringLiteral("%1 \"%2\": podaj %3 z zakresu %4").arg(opcja.nieczytelna, tekst, opcja.postac, opcja.zakres);
    else if (!opcja.wZakresie(para->x) || !opcja.wZakresie(para->y))
        blad = QStringLiteral("%1 poza zakresem %2: %3").arg(opcja.nazwa, opcja.zakres, tekst);
    // The pair is returned only when `blad` is still empty, so the caller must pass it empty.
    return blad.isEmpty() ? para : std::nullopt;
}

QString Wartosci(const TKalibracja& k)
{
    // The default locale gives the decimal separator of the program's numbers; offsets get one
    // decimal place, scales two.
    const QLocale l;
    return QStringLiteral("Przesunięcie X: %1 mm\nPrzesunięcie Y: %2 mm\nSkala X: %3 %\nSkala Y: %4 %\n")
        .arg(l.toString(k.przesuniecieX, 'f', 1), l.toString(k.przesuniecieY, 'f', 1), l.toString(k.skalaX, 'f', 2),
             l.toString(k.skalaY, 'f', 2));
}

WynikCli Blad(const QString& tekst)
{
    return {.kod = 1, .wyjscie = {}, .blad = tekst};
}

} // namespace

WynikCli KalibracjaCli(const QStringList& argumenty)
{
    // The printer name comes first and cannot start with '-', so an option is never taken for a
    // name.
    if (argumenty.isEmpty() || argumenty[0].isEmpty() || argumenty[0].startsWith(u'-'))
        return Blad(UzycieKalibracji);
    const QString drukarka = argumenty[0];
    const QLocale l;
    const Opcja przesuniecie{QStringLiteral("przesunięcie"), QStringLiteral("nieczytelne przesunięcie"),
                             QStringLiteral("X,Y w mm"), PrzesuniecieWZakresie,
                             ZakresPrzesuniecia(l)};
    const Opcja skala{QStringLiteral("skala"), QStringLiteral("nieczytelna skala"), QStringLiteral("SX,SY w procentach"), SkalaWZakresie, ZakresSkali(l)};
    std::optional<Para> noweP, noweS;
    // Options come as name and value from index 1. A name without a value, an unknown name or a
    // repeated option is a usage error.
    for (qsizetype i = 1; i < argumenty.size(); i += 2) {
        const QString& a = argumenty[i];
        if (i + 1 >= argumenty.size() || (a != u"--przesuniecie" && a != u"--skala"))
            return Blad(UzycieKalibracji);
        const bool czyP = a == u"--przesuniecie";
        if ((czyP && noweP) || (!czyP && noweS))
            return Blad(UzycieKalibracji);
        QString blad;
        (czyP ? noweP : noweS) = CzytajOpcje(czyP ? przesuniecie : skala, argumenty[i + 1], blad);
        if (!blad.isEmpty())
            return Blad(blad);
    }

    // Only reached when every option was readable and in range, so a rejected one writes nothing.
    const KatalogProgramu katalog(KatalogPlikowProgramu().sciezka);
    TDziennik dziennik(katalog.Plik(QStringLiteral("Operacje.log")));
    UstawieniaDrukarek ustawienia(katalog);
    if (!noweP && !noweS)
        return {.kod = 0, .wyjscie = Wartosci(ustawienia.Kalibracja(drukarka, dziennik)), .blad = {}};

    BlokadaKatalogu blokada(katalog.Sciezka());
    // When the lock cannot be taken the result is exit 1 with no text of its own.
    if (!ZajmijBezOperatora(blokada, dziennik))
        return Blad({});
    // Read under the lock, so the pair not given keeps its stored values: only --skala leaves the
    // offsets as they were.
    TKalibracja k = ustawienia.Kalibracja(drukarka, dziennik);
    if (noweP) {
        k.przesuniecieX = ZaokraglijPrzesuniecie(noweP->x);
        k.przesuniecieY = ZaokraglijPrzesuniecie(noweP->y);
    }
    if (noweS) {
        k.skalaX = ZaokraglijSkale(noweS->x);
        k.skalaY = ZaokraglijSkale(noweS->y);
    }
    // On failure the message names the settings file that could not be written.
    if (!ustawienia.ZapiszKalibracje(drukarka, k))
        return Blad(QStringLiteral("nie można zapisać pliku %1").arg(katalog.Plik(UstawieniaDrukarek::NazwaPliku)));
    return {.kod = 0, .wyjscie = Wartosci(k), .blad = {}};
}
