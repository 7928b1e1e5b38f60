#include "logika/Transmisja.h"

#include "logika/KodyWyniku.h"
#include "logika/Pakiet.h"
#include "logika/PortKolektora.h"

#include <QIODevice>
#include <QThread>

using namespace std::chrono;

int kod_wyniku(WynikPakietu wynik)
{
    switch (wynik) {
    case WynikPakietu::Przyjety: return KodWyniku::Sukces;
    case WynikPakietu::PrzerwanoNaKomputerze: return KodWyniku::Przerwano;
    case WynikPakietu::PrzerwanoNaKolektorze: return KodWyniku::KolektorZakonczyl;
    case WynikPakietu::UtrataSynchronizacji: return KodWyniku::UtrataSynchronizacji;
    case WynikPakietu::PrzekroczonyCzas: return KodWyniku::PrzekroczonyCzas;
    case WynikPakietu::BrakMiejsca: return KodWyniku::BrakMiejsca;
    case WynikPakietu::ZlyFormat: return KodWyniku::ZlyFormat;
    }
    return KodWyniku::InnyBlad;
}

Transmisja::Transmisja(PortKolektora& port, ParametryTransmisji parametry, const std::atomic<bool>& przerwano,
                       ObserwatorTransmisji& obserwator, CzasyLacza czasy)
    : port_(port), parametry_(parametry), przerwano_(przerwano), obserwator_(obserwator), czasy_(czasy)
{
}

int Transmisja::wyslij_plik(QIODevice& plik)
{
    razem_ = plik.size();
    wyslano_ = 0;
    const qint64 reszta = razem_ % parametry_.pkl;
    const qint64 pakietow = razem_ / parametry_.pkl + (reszta > 0 ? 1 : 0);

    port_.oproznij(czasy_.oproznianieNaStart);
    const WynikPakietu naglowek = wyslij_pakiet(1, Pakiet::Naglowek(razem_));
    if (naglowek != WynikPakietu::Przyjety)
        return kod_wyniku(naglowek);
    obserwator_.widok_transmisji();
    quint8 sekwencja = 2;
    startZegara_ = Zegar::now();

    for (qint64 i = 1; i <= pakietow; ++i) {
        const qint64 rozmiar = i == pakietow && reszta > 0 ? reszta : parametry_.pkl;
        const QByteArray dane = plik.read(rozmiar);
        if (dane.size() != rozmiar)
            return KodWyniku::BladOdczytuPliku;
        const WynikPakietu wynik = wyslij_pakiet(sekwencja, dane);
        if (wynik != WynikPakietu::Przyjety)
            return kod_wyniku(wynik);
        wyslano_ += rozmiar;
        obserwator_.pokaz_postep(wyslano_, razem_, false, szybkosc_);
        ++sekwencja; // one byte: 255 is followed by 0
        ZmierzSzybkosc();
    }
    // The collector does not answer the end marker.
    (void)port_.pisz_port(Pakiet::ZnacznikKonca());
    return KodWyniku::Sukces;
}

WynikPakietu Transmisja::wyslij_pakiet(quint8 sekwencja, QByteArrayView dane)
{
    const QByteArray pakiet = Pakiet::Zbuduj(sekwencja, dane);
    const Zegar::time_point start = Zegar::now();
    for (;;) {
        if (przerwano_) {
            (void)port_.pisz_port(QByteArrayView(&Pakiet::Przerwanie, 1));
            return WynikPakietu::PrzerwanoNaKomputerze;
        }
        diagnostyka_.bajtowOdpowiedzi = 0;
        const milliseconds uplynelo = duration_cast<milliseconds>(Zegar::now() - start);
        // In 64 bits: T2 may be as large as an int holds.
        if (uplynelo.count() > qint64(parametry_.t2) + czasy_.progOczekiwania && wyslano_ > 0)
            obserwator_.pokaz_postep(wyslano_, razem_, true, szybkosc_);
        if (uplynelo.count() > qint64(parametry_.tmo) * 1000)
            return WynikPakietu::PrzekroczonyCzas;

        // The link is half-duplex: whatever came before this attempt is a late or doubled answer to
        // an earlier one, or noise, and read as this one's answer an ACK would pass a packet the
        // collector never took (and the next packet out of turn would never be taken).
        port_.OdrzucOdebrane();
        if (!port_.pisz_port(pakiet)) {
            port_.oproznij(czasy_.oproznianiePoBledzie);
            ++diagnostyka_.licznik_bledow_zapisu;
            obserwator_.pokaz_diagnostyke(diagnostyka_);
            continue;
        }
        CzekajNaOdpowiedz();
        if (diagnostyka_.bajtowOdpowiedzi == 0) {
            ++diagnostyka_.licznik_brak_odpowiedzi;
            obserwator_.pokaz_diagnostyke(diagnostyka_);
            continue;
        }
        obserwator_.pokaz_diagnostyke(diagnostyka_);
        if (const std::optional<WynikPakietu> wynik = OcenOdpowiedz(uplynelo))
            return *wynik;
    }
}

// Until the first data packet is accepted the collector may add a second byte to its answer;
// an ACK with anything but 0x0C there shows that it answers quickly from now on.
void Transmisja::CzekajNaOdpowiedz()
{
    char bajt = 0;
    if (!port_.czytaj_port(&bajt, 1, dodatkoweOczekiwanie_ + czasy_.odpowiedz))
        return;
    diagnostyka_.pierwszyBajt = quint8(bajt);
    diagnostyka_.bajtowOdpowiedzi = 1;
    if (wyslano_ > 0 || !port_.czytaj_port(&bajt, 1, czasy_.drugiBajt))
        return;
    diagnostyka_.drugiBajt = quint8(bajt);
    diagnostyka_.bajtowOdpowiedzi = 2;
    if (diagnostyka_.pierwszyBajt == quint8(Pakiet::ACK) && bajt != Pakiet::DalszeOczekiwanie)
        dodatkoweOczekiwanie_ = 0;
}

bool Transmisja::JestWOdpowiedzi(char bajt) const
{
    return diagnostyka_.pierwszyBajt == quint8(bajt)
        || (diagnostyka_.bajtowOdpowiedzi == 2 && diagnostyka_.drugiBajt == quint8(bajt));
}

// An empty result means: send the same packet again.
std::optional<WynikPakietu> Transmisja::OcenOdpowiedz(milliseconds uplynelo)
{
    if (diagnostyka_.pierwszyBajt == quint8(Pakiet::NAK)) {
        ++diagnostyka_.licznik_nak;
        port_.oproznij(czasy_.oproznianiePoNak);
        QThread::msleep(czasy_.pauzaPoNak);
        if (diagnostyka_.licznik_nak > 100)
            return WynikPakietu::UtrataSynchronizacji;
        return std::nullopt;
    }
    if (JestWOdpowiedzi(Pakiet::BrakMiejsca))
        return WynikPakietu::BrakMiejsca;
    if (JestWOdpowiedzi(Pakiet::ZlyFormat))
        return WynikPakietu::ZlyFormat;
    if (JestWOdpowiedzi(Pakiet::Przerwanie))
        return WynikPakietu::PrzerwanoNaKolektorze;
    if (diagnostyka_.pierwszyBajt == quint8(Pakiet::ACK)) {
        // The time spent on earlier attempts is not transfer time.
        startZegara_ += uplynelo;
        return WynikPakietu::Przyjety;
    }
    ++diagnostyka_.licznik_nieznanych;
    port_.oproznij(czasy_.oproznianiePoBledzie);
    return std::nullopt;
}

void Transmisja::ZmierzSzybkosc()
{
    const qint64 ms = duration_cast<milliseconds>(Zegar::now() - startZegara_).count();
    if (ms != 0)
        szybkosc_ = wyslano_ * 1000 / ms;
}
