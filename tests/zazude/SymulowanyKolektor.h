#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One packet as the collector saw it on the line, with its bytes exactly as they came.
struct OdebranyPakiet {
    quint8 dlugosc = 0;
    quint8 suma = 0;
    quint8 sekwencja = 0;
    QByteArray dane;
    QByteArray bajty;
};

// The collector's end of a pseudo-terminal pair. The tool opens Sciezka() as its serial port;
// the test reads what the tool sends and answers as its scenario says.
class SymulowanyKolektor {
public:
    SymulowanyKolektor();
    ~SymulowanyKolektor();
    SymulowanyKolektor(const SymulowanyKolektor&) = delete;
    SymulowanyKolektor& operator=(const SymulowanyKolektor&) = delete;

    [[nodiscard]] bool Gotowy() const { return master_ >= 0; }
    [[nodiscard]] const QString& Sciezka() const { return sciezka_; }

    // Up to `n` bytes, as many as came within `limitMs`.
    [[nodiscard]] QByteArray Czytaj(int n, int limitMs);
    // A whole packet (LEN, CHK, SEQ, LEN bytes), or none when its first byte did not come in time.
    [[nodiscard]] std::optional<OdebranyPakiet> CzytajPakiet(int limitMs);
    // Everything until nothing comes for `ciszaMs`.
    [[nodiscard]] QByteArray CzytajDoCiszy(int ciszaMs);
    void Pisz(const QByteArray& bajty);
    // The line speed as the tool has set it up, in bit/s; 0 when not one of the usual ones.
    [[nodiscard]] int Szybkosc() const;

private:
    int master_ = -1;
    int slave_ = -1; // kept open so that the tool's closing does not hang up the line
    QString sciezka_;
};

// The checksum computed here, apart from the tool's code.
[[nodiscard]] quint8 SumaKontrolnaTestu(const QByteArray& dane);
