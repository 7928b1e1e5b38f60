#include "ZaszumionyKolektor.h"

#include <QElapsedTimer>

namespace {

constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
const QByteArray ACK_00("\x06\x00", 2);
// The collector gives up a packet cut off by this much silence.
constexpr int PrzerwaWPakiecie = 100;
// Bytes that come closer together than this are one sending of the tool.
constexpr int CiszaMiedzyPakietami = 20;

} // namespace

ZaszumionyKolektor::ZaszumionyKolektor(Zaklocenia zaklocenia, quint32 ziarno)
    : zaklocenia_(zaklocenia), los_(ziarno)
{
    zegar_.start();
    if (kolektor_.Gotowy())
        watek_ = std::thread([this] { Sluchaj(); });
}

ZaszumionyKolektor::~ZaszumionyKolektor()
{
    dosc_ = true;
    if (watek_.joinable())
        watek_.join();
}

PrzyjetyPlik ZaszumionyKolektor::Zakoncz()
{
    // What the tool sent last may still be on its way.
    std::this_thread::sleep_for(std::chrono::milliseconds(4 * PrzerwaWPakiecie));
    dosc_ = true;
    if (watek_.joinable())
        watek_.join();
    return plik_;
}

void ZaszumionyKolektor::Sluchaj()
{
    QElapsedTimer cisza;
    cisza.start();
    while (!dosc_) {
        const QByteArray wyslane = kolektor_.CzytajDoCiszy(CiszaMiedzyPakietami);
        if (wyslane.isEmpty()) {
            // A packet that stopped short is given up: the tool is told to send it again.
            if (!strumien_.isEmpty() && cisza.elapsed() >= PrzerwaWPakiecie) {
                Zapisz("urwany", strumien_.left(8));
                strumien_.clear();
                Odpowiedz(QByteArray(1, NAK));
            }
            continue;
        }
        cisza.restart();
        ++pakietow_;
        Zapisz("narzedzie", wyslane.left(8));
        const QByteArray uslyszane = PrzezLinie(wyslane);
        if (uslyszane != wyslane)
            Zapisz("kolektor slyszy", uslyszane.left(12));
        strumien_ += uslyszane;
        Przetworz();
    }
}

QByteArray ZaszumionyKolektor::Szum(int najwiecej)
{
    QByteArray szum(1 + los_.bounded(najwiecej), Qt::Uninitialized);
    for (char& bajt : szum)
        bajt = char(los_.bounded(256));
    return szum;
}

// What the collector hears of one sending of the tool.
QByteArray ZaszumionyKolektor::PrzezLinie(QByteArray pakiet)
{
    if (zaklocenia_.ciszaPo >= 0 && pakietow_ > zaklocenia_.ciszaPo)
        return {};
    if (Zdarzenie(zaklocenia_.zgubiony))
        return {};
    if (Zdarzenie(zaklocenia_.szumWewnatrz)) {
        const int gdzie = los_.bounded(int(pakiet.size()));
        if (los_.bounded(2) == 0)
            pakiet[gdzie] = char(pakiet[gdzie] ^ char(1 + los_.bounded(255)));
        else
            pakiet.insert(gdzie, Szum(1));
    }
    if (Zdarzenie(zaklocenia_.szumPrzed))
        pakiet.prepend(Szum(4));
    if (Zdarzenie(zaklocenia_.podwojony))
        pakiet += pakiet;
    return pakiet;
}

// Takes every whole packet heard; a part of one waits for the rest or for the silence that ends it.
void ZaszumionyKolektor::Przetworz()
{
    while (strumien_.size() >= 3) {
        const int dlugosc = quint8(strumien_[0]);
        if (strumien_.size() < 3 + dlugosc)
            return;
        const quint8 suma = quint8(strumien_[1]);
        const quint8 sekwencja = quint8(strumien_[2]);
        const QByteArray dane = strumien_.mid(3, dlugosc);
        strumien_.remove(0, 3 + dlugosc);
        const bool naglowek = plik_.zapowiedziany < 0;
        if (dlugosc == 0 && suma == 0xFF && sekwencja == 0 && !naglowek) {
            plik_.koniec = true; // the end marker gets no answer
        } else if (suma != SumaKontrolnaTestu(dane) || dlugosc == 0) {
            Odpowiedz(QByteArray(1, NAK));
        } else if (sekwencja == oczekiwana_) {
            if (naglowek)
                plik_.zapowiedziany = dane.chopped(2).toLongLong();
            else
                plik_.dane += dane;
            ++oczekiwana_;
            Odpowiedz(naglowek ? ACK_00 : QByteArray(1, ACK));
        } else if (sekwencja == quint8(oczekiwana_ - 1) && !naglowek) {
            // Its ACK was lost: taken already, so only answered again.
            Odpowiedz(sekwencja == 1 && plik_.dane.isEmpty() ? ACK_00 : QByteArray(1, ACK));
        } else {
            Odpowiedz(QByteArray(1, NAK));
        }
    }
}

// What the tool hears of one answer, and what the line adds after it.
void ZaszumionyKolektor::Odpowiedz(const QByteArray& odpowiedz)
{
    if (zaklocenia_.ciszaPo >= 0 && pakietow_ > zaklocenia_.ciszaPo)
        return;
    if (Zdarzenie(zaklocenia_.zgubionaOdpowiedz))
        return;
    QByteArray bajty = odpowiedz;
    if (Zdarzenie(zaklocenia_.szumOdpowiedzi)) {
        if (los_.bounded(2) == 0)
            bajty.prepend(Szum(3));
        else
            bajty.append(Szum(3));
    }
    if (Zdarzenie(zaklocenia_.podwojonaOdpowiedz))
        bajty += bajty;
    Zapisz(bajty == odpowiedz ? "kolektor" : "kolektor, po linii", bajty);
    kolektor_.Pisz(bajty);
    if (Zdarzenie(zaklocenia_.szumMiedzy)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(los_.bounded(200)));
        const QByteArray szum = Szum(4);
        Zapisz("szum", szum);
        kolektor_.Pisz(szum);
    }
}

void ZaszumionyKolektor::Zapisz(const char* co, const QByteArray& bajty)
{
    plik_.przebieg.append(QStringLiteral("%1 ms %2: %3").arg(zegar_.elapsed()).arg(co, bajty.toHex(' ')));
}
