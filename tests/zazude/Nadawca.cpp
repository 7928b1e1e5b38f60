#include "Nadawca.h"

#include "logika/PortKolektora.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QThread>

Nadawca::Nadawca(const QString& sciezka, QByteArray zawartosc, ParametryTransmisji parametry, CzasyLacza czasy)
{
    // A thread of Qt's own, as the port's notifiers need.
    watek_.reset(QThread::create([this, sciezka, zawartosc, parametry, czasy]() mutable {
        PortKolektora port(czasy);
        if (!port.otworz_port(sciezka) || !port.ustaw_port(115200))
            return;
        QBuffer plik(&zawartosc);
        plik.open(QIODevice::ReadOnly);
        Transmisja transmisja(port, parametry, przerwano, obserwator, czasy);
        wynik_ = transmisja.wyslij_plik(plik);
        koniec = std::chrono::steady_clock::now();
        port.zamknij_port();
    }));
    watek_->start();
}

Nadawca::~Nadawca()
{
    // A failed check must not leave the transfer running against a closed line.
    przerwano = true;
    watek_->wait();
}

int Nadawca::Wynik()
{
    watek_->wait();
    return wynik_;
}

std::optional<int> Nadawca::Wynik(int limitMs)
{
    if (!watek_->wait(QDeadlineTimer(limitMs)))
        return std::nullopt;
    return wynik_;
}

CzasyLacza CzasyTestu()
{
    CzasyLacza czasy;
    czasy.zamkniecie = 0;
    return czasy;
}
