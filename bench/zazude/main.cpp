// Sends a file through the tool's transfer code to a simulated collector that paces its answers
// as a 115200 bit/s line would (10 bit times per byte) and answers 2 ms after each packet.
// Prints the achieved throughput as a ratio of the ideal stop-and-wait throughput for that line
// and turnaround, and of a bare sender (write a packet, wait for the byte) measured in the same run.
#include "Nadawca.h"
#include "SymulowanyKolektor.h"

#include "logika/Pakiet.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Zegar = std::chrono::steady_clock;
using namespace std::chrono;

constexpr double CzasBajtu = 10.0 / 115200.0; // seconds on the line per byte
constexpr duration<double> Zwloka = milliseconds(2);
constexpr int Pkl = 227;

// Sleeps to just before `chwila` and waits out the rest, so the pacing is not late by the
// scheduler's slack.
void CzekajDo(Zegar::time_point chwila)
{
    std::this_thread::sleep_until(chwila - microseconds(300));
    while (Zegar::now() < chwila) {
    }
}

Zegar::duration Bajty(qsizetype ile)
{
    return duration_cast<Zegar::duration>(duration<double>(CzasBajtu * double(ile)));
}

// The collector's side: answers every packet when its bytes would have crossed the line, the
// turnaround has passed and the answer's own bytes have crossed back. Returns the time from the
// header's arrival to the end marker's.
duration<double> Odbieraj(SymulowanyKolektor& kolektor, qsizetype pakietow)
{
    const std::optional<OdebranyPakiet> naglowek = kolektor.CzytajPakiet(5000);
    if (!naglowek)
        return {};
    const Zegar::time_point start = Zegar::now();
    const QByteArray ackNaglowka("\x06\x00", 2);
    CzekajDo(start + Bajty(naglowek->bajty.size()) + duration_cast<Zegar::duration>(Zwloka) + Bajty(2));
    kolektor.Pisz(ackNaglowka);
    for (qsizetype i = 0; i < pakietow; ++i) {
        const std::optional<OdebranyPakiet> pakiet = kolektor.CzytajPakiet(5000);
        const Zegar::time_point przyszedl = Zegar::now();
        if (!pakiet)
            return {};
        CzekajDo(przyszedl + Bajty(pakiet->bajty.size()) + duration_cast<Zegar::duration>(Zwloka) + Bajty(1));
        kolektor.Pisz("\x06");
    }
    const QByteArray koniec = kolektor.Czytaj(3, 5000);
    return koniec.size() == 3 ? duration<double>(Zegar::now() - start) : duration<double>{};
}

// The least a sender can do: write a packet, block until the answer, nothing else.
void GolyNadawca(const QString& sciezka, const QByteArray& plik)
{
    const int fd = ::open(sciezka.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios t{};
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
    const auto wyslij = [fd](const QByteArray& pakiet, int odpowiedz) {
        (void)!::write(fd, pakiet.constData(), pakiet.size());
        char bufor[2];
        for (int jest = 0; jest < odpowiedz;)
            jest += int(::read(fd, bufor, odpowiedz - jest));
    };
    wyslij(Pakiet::Zbuduj(1, Pakiet::Naglowek(plik.size())), 2);
    quint8 sekwencja = 2;
    for (qsizetype i = 0; i < plik.size(); i += Pkl)
        wyslij(Pakiet::Zbuduj(sekwencja++, QByteArrayView(plik).sliced(i, std::min<qsizetype>(Pkl, plik.size() - i))), 1);
    (void)!::write(fd, Pakiet::ZnacznikKonca().constData(), 3);
    ::close(fd);
}

double Idealny(qsizetype rozmiar, qsizetype pakietow)
{
    // Every packet: its bytes, the turnaround, one answer byte; the header has a two-byte answer.
    const double naglowek = CzasBajtu * double(Pakiet::Naglowek(rozmiar).size() + 3 + 2) + Zwloka.count();
    const double dane = CzasBajtu * double(rozmiar + 4 * pakietow) + Zwloka.count() * double(pakietow);
    return naglowek + dane + CzasBajtu * 3;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    const qsizetype rozmiar = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024 * 1024;
    const qsizetype pakietow = (rozmiar + Pkl - 1) / Pkl;
    QByteArray plik(rozmiar, Qt::Uninitialized);
    for (qsizetype i = 0; i < rozmiar; ++i)
        plik[i] = char(i * 7 + i / 251);
    const double idealny = Idealny(rozmiar, pakietow);

    double golyCzas = 0;
    {
        SymulowanyKolektor kolektor;
        std::unique_ptr<QThread> nadawca(QThread::create([&] { GolyNadawca(kolektor.Sciezka(), plik); }));
        nadawca->start();
        golyCzas = Odbieraj(kolektor, pakietow).count();
        nadawca->wait();
    }
    double czas = 0;
    int kod = -1;
    {
        SymulowanyKolektor kolektor;
        ParametryTransmisji parametry;
        parametry.pkl = Pkl;
        Nadawca nadawca(kolektor.Sciezka(), plik, parametry, CzasyTestu());
        czas = Odbieraj(kolektor, pakietow).count();
        kod = nadawca.Wynik();
    }
    if (kod != 0 || czas <= 0 || golyCzas <= 0) {
        std::fprintf(stderr, "transfer failed: code %d\n", kod);
        return 1;
    }
    std::printf("file %lld B in %lld packets of %d B, 115200 bit/s, 2 ms turnaround\n", (long long)rozmiar,
                (long long)pakietow, Pkl);
    std::printf("ideal stop-and-wait: %.2f s (%.0f B/s)\n", idealny, double(rozmiar) / idealny);
    std::printf("bare sender:         %.2f s (%.0f B/s), ratio to ideal %.3f\n", golyCzas, double(rozmiar) / golyCzas,
                idealny / golyCzas);
    std::printf("zazude transfer:     %.2f s (%.0f B/s), ratio to ideal %.3f, to bare sender %.3f\n", czas,
                double(rozmiar) / czas, idealny / czas, golyCzas / czas);
    return 0;
}
