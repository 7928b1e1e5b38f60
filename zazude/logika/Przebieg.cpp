/*
 * Carries out one whole run on the worker side. It reads load.ini, applies the command line and
 * derives Parametry, then opens and sets up the port, optionally starts the IR adapter, and sends
 * the file through Transmisja. Transmisja reports back through widok_transmisji, pokaz_postep and
 * pokaz_diagnostyke. The view state lives in widok_ and is pushed to the window by Pokaz only when
 * something visible changed. After the help case, every path ends in zakoncz, which hands the code
 * to the Ekran and returns it.
 */
#include "logika/Przebieg.h"

#include "logika/AdapterIr.h"
#include "logika/Ekran.h"
#include "logika/KodyWyniku.h"
#include "logika/PortKolektora.h"
#include "logika/PriorytetProcesu.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <chrono>

namespace {

qint64 Teraz()
{
    using namespace std::chrono;
    // A steady clock, so time stamps for speed and waiting are unaffected by changes of the wall
    // clock.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

QString SciezkaLoadIni(const QString& katalog)
{
    const QDir dir(katalog);
    // Any spelling of load.ini in any case is accepted. When none exists, the lowercase name is
    // used for both reading and saving.
    for (const QString& wpis : dir.entryList(QDir::Files | QDir::Hidden))
        if (wpis.compare(u"load.ini", Qt::CaseInsensitive) == 0)
            return dir.filePath(wpis);
    return dir.filePath(QStringLiteral("load.ini"));
}

Przebieg::Przebieg(QString katalogProgramu, QStringList argumenty, Ekran& ekran, const std::atomic<bool>& przerwano,
                   CzasyLacza czasy)
    : katalogProgramu_(std::move(katalogProgramu)),
      argumenty_(std::move(argumenty)),
      ekran_(ekran),
      przerwano_(przerwano),
      czasy_(czasy)
{
}

int Przebieg::Wykonaj()
{
    const QString sciezkaIni = SciezkaLoadIni(katalogProgramu_);
    ustawienia_.czytaj_ini(sciezkaIni);
    const Wywolanie wywolanie = ustawienia_.parametry_wywolania(argumenty_);
    ekran_.PokazUstawienia(ustawienia_);
    parametry_ = Parametry::Z(ustawienia_);
    widok_ = WidokOkna(parametry_.diagnostyka);

    // Help returns Sukces without zakoncz, so neither the pause nor the result window follows.
    if (wywolanie == Wywolanie::Pomoc) {
        ekran_.PokazPomoc(parametry_.koniec);
        return KodWyniku::Sukces;
    }
    ekran_.UstawPokazanie(parametry_.pokazanie, parametry_.naWierzchu);
    // A packet size or time limit that cannot work is refused like a wrong option.
    if (wywolanie == Wywolanie::Zle || !parametry_.Poprawne())
        return zakoncz(KodWyniku::ZlyParametr);
    // The settings are saved only after both the call and the parameters passed their checks.
    if (ustawienia_.zapisz_ini(sciezkaIni)) {
        widok_.Stan().notaIniZapisany = true;
        Pokaz();
    }
    return zakoncz(Wyslij(parametry_));
}

int Przebieg::Wyslij(const Parametry& p)
{
    PortKolektora port(czasy_);
    if (!port.otworz_port(p.nazwaPortu))
        return KodWyniku::BrakPortu;
    // ustaw_port has already closed the port on this failure, so nothing stays open.
    if (!port.ustaw_port(p.szybkosc))
        return KodWyniku::BladUstawieniaPortu;
    if (p.wysokiPriorytet)
        PodniesPriorytetProcesu();

    // In automatic mode a failed IR start goes on over the plain port.
    const bool ir = InicjujIr(port, p);
    if (!ir && p.ir == TrybIr::Wymuszony) {
        port.zamknij_port();
        return KodWyniku::BrakIr;
    }
    // The port is set again after the IR stage. A failed search leaves it at the last probe's
    // speed, and clearing both directions here also drops any leftover echoes.
    if (!port.ustaw_port(p.szybkosc))
        return KodWyniku::BladUstawieniaPortu;

    // A file that will not open gives BrakPliku, and the port is still closed below.
    int wynik = KodWyniku::BrakPliku;
    QFile plik(ustawienia_.Wartosc(ustawienia::PlikU));
    if (plik.open(QIODevice::ReadOnly)) {
        widok_.pokaz_instrukcje(ir);
        Pokaz();
        // Transmisja receives *this to report its view and progress through the methods below.
        Transmisja transmisja(port, p.transmisja, przerwano_, *this, czasy_);
        wynik = transmisja.wyslij_plik(plik);
    }
    port.zamknij_port();
    return wynik;
}

// The forced mode tries five times, the automatic mode once; without IR nothing is tried.
bool Przebieg::InicjujIr(PortKolektora& port, const Parametry& p)
{
    if (p.ir == TrybIr::Brak)
        return false;
    widok_.Stan().tekst = QStringLiteral("\nTrwa uruchamianie...");
    Pokaz();
    const int prob = p.ir == TrybIr::Wymuszony ? 5 : 1;
    for (int i = 0; i < prob; ++i) {
        if (AdapterIr::inicjuj_ir(port, p.szybkosc, czasy_)) {
            widok_.Stan().notaIr = true;
            Pokaz();
            return true;
        }
    }
    return false;
}

int Przebieg::zakoncz(int kod)
{
    // The pause is czasy_.przedKoncem, 100 ms by default.
    QThread::msleep(czasy_.przedKoncem);
    ekran_.Zakoncz(kod, parametry_.koniec, parametry_.sekundyKonca);
    return kod;
}

void Przebieg::Pokaz()
{
    ekran_.Pokaz(widok_.Stan());
}

void Przebieg::widok_transmisji()
{
    widok_.widok_transmisji(Teraz());
    Pokaz();
}

void Przebieg::pokaz_postep(qint64 wyslano, qint64 razem, bool oczekiwanie, qint64 szybkosc)
{
    // widok_ decides whether the change is worth showing; only then is the state handed to the
    // window thread.
    if (widok_.pokaz_postep(wyslano, razem, oczekiwanie, szybkosc, Teraz()))
        Pokaz();
}

void Przebieg::pokaz_diagnostyke(const Diagnostyka& diagnostyka)
{
    if (widok_.pokaz_diagnostyke(diagnostyka))
        Pokaz();
}
