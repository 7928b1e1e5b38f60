#include "SymulowanyKolektor.h"

#include <QDeadlineTimer>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

SymulowanyKolektor::SymulowanyKolektor()
{
    char nazwa[256] = {};
    if (::openpty(&master_, &slave_, nazwa, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
    sciezka_ = QString::fromLocal8Bit(nazwa);
}

SymulowanyKolektor::~SymulowanyKolektor()
{
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
}

QByteArray SymulowanyKolektor::Czytaj(int n, int limitMs)
{
    QByteArray wynik;
    const QDeadlineTimer koniec(limitMs);
    while (wynik.size() < n) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, int(koniec.remainingTime())) <= 0)
            break;
        char bufor[4096];
        const ssize_t ile = ::read(master_, bufor, std::min<qsizetype>(sizeof bufor, n - wynik.size()));
        if (ile <= 0)
            break;
        wynik.append(bufor, ile);
    }
    return wynik;
}

std::optional<OdebranyPakiet> SymulowanyKolektor::CzytajPakiet(int limitMs)
{
    const QByteArray poczatek = Czytaj(3, limitMs);
    if (poczatek.size() < 3)
        return std::nullopt;
    OdebranyPakiet pakiet;
    pakiet.dlugosc = quint8(poczatek[0]);
    pakiet.suma = quint8(poczatek[1]);
    pakiet.sekwencja = quint8(poczatek[2]);
    pakiet.dane = Czytaj(pakiet.dlugosc, 1000);
    pakiet.bajty = poczatek + pakiet.dane;
    return pakiet;
}

QByteArray SymulowanyKolektor::CzytajDoCiszy(int ciszaMs)
{
    QByteArray wynik;
    for (QByteArray kawalek; !(kawalek = Czytaj(4096, ciszaMs)).isEmpty();)
        wynik += kawalek;
    return wynik;
}

void SymulowanyKolektor::Pisz(const QByteArray& bajty)
{
    qsizetype zapisano = 0;
    while (zapisano < bajty.size()) {
        const ssize_t ile = ::write(master_, bajty.constData() + zapisano, bajty.size() - zapisano);
        if (ile <= 0)
            return;
        zapisano += ile;
    }
}

int SymulowanyKolektor::Szybkosc() const
{
    termios t{};
    if (::tcgetattr(slave_, &t) != 0)
        return 0;
    switch (::cfgetospeed(&t)) {
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

quint8 SumaKontrolnaTestu(const QByteArray& dane)
{
    quint8 suma = 0xFF;
    for (char c : dane)
        suma = quint8(suma ^ quint8(c));
    return suma;
}
