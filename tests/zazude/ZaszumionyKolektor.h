#pragma once

#include "SymulowanyKolektor.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>

// What goes wrong on the line, each as the chance per packet (or per answer) that it happens.
struct Zaklocenia {
    double szumPrzed = 0;          // random bytes reach the collector just before a packet
    double szumWewnatrz = 0;       // a byte of a packet is changed, or a random one slips in
    double szumMiedzy = 0;         // random bytes reach the tool between packets, after an answer
    double szumOdpowiedzi = 0;     // random bytes reach the tool before or after an answer
    double zgubiony = 0;           // a packet never reaches the collector
    double zgubionaOdpowiedz = 0;  // an answer never reaches the tool
    double podwojony = 0;          // a packet reaches the collector twice
    double podwojonaOdpowiedz = 0; // an answer reaches the tool twice
    int ciszaPo = -1;              // after this many packets heard the line goes silent for good
};

// What the collector took. The end marker gets no answer, so the tool cannot know whether it came:
// the file is whole when every byte the header announced came, in order.
struct PrzyjetyPlik {
    qint64 zapowiedziany = -1; // the length in the header; -1 before a header came
    QByteArray dane;
    bool koniec = false;       // the end marker came
    QStringList przebieg;      // what the line carried, for the message of a failed check

    [[nodiscard]] bool Caly() const { return dane.size() == zapowiedziany; }
};

// A collector on its own thread that receives a file as the stocktaking program would: it checks
// every packet's checksum and sequence number, answers NAK to a damaged packet or one out of turn
// and to a packet cut off by 100 ms of silence, and ACK to the next packet in turn and again to a
// repeated one (whose ACK was lost), storing it once. Between its ears and the tool the line
// damages what the Zaklocenia say, drawn from a generator with a fixed seed so that a failure
// replays.
class ZaszumionyKolektor {
public:
    ZaszumionyKolektor(Zaklocenia zaklocenia, quint32 ziarno);
    ~ZaszumionyKolektor();
    ZaszumionyKolektor(const ZaszumionyKolektor&) = delete;
    ZaszumionyKolektor& operator=(const ZaszumionyKolektor&) = delete;

    [[nodiscard]] bool Gotowy() const { return kolektor_.Gotowy(); }
    [[nodiscard]] const QString& Sciezka() const { return kolektor_.Sciezka(); }
    // Stops listening and gives what was taken.
    [[nodiscard]] PrzyjetyPlik Zakoncz();

private:
    void Sluchaj();
    [[nodiscard]] QByteArray PrzezLinie(QByteArray pakiet);
    void Przetworz();
    void Odpowiedz(const QByteArray& odpowiedz);
    void Zapisz(const char* co, const QByteArray& bajty);
    [[nodiscard]] bool Zdarzenie(double szansa) { return szansa > 0 && los_.generateDouble() < szansa; }
    [[nodiscard]] QByteArray Szum(int najwiecej);

    SymulowanyKolektor kolektor_;
    Zaklocenia zaklocenia_;
    QRandomGenerator los_;
    std::atomic<bool> dosc_ = false;
    QByteArray strumien_; // what the collector heard and has not taken yet
    quint8 oczekiwana_ = 1;
    int pakietow_ = 0;
    PrzyjetyPlik plik_;
    QElapsedTimer zegar_;
    std::thread watek_;
};
