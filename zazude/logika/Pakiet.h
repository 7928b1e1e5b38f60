#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A packet on the link to the collector: LEN, CHK, SEQ, then LEN payload bytes.
namespace Pakiet {

inline constexpr char ACK = 0x06;
inline constexpr char NAK = 0x15;
inline constexpr char BrakMiejsca = 0x08;
inline constexpr char ZlyFormat = 0x0B;
inline constexpr char Przerwanie = 0x09;
inline constexpr char DalszeOczekiwanie = 0x0C;

// 0xFF XOR every payload byte in turn.
[[nodiscard]] quint8 SumaKontrolna(QByteArrayView dane);
// The payload must not exceed 255 bytes: the length field is one byte.
[[nodiscard]] QByteArray Zbuduj(quint8 sekwencja, QByteArrayView dane);
// The header's payload: the file's length in decimal followed by "A0".
[[nodiscard]] QByteArray Naglowek(qint64 dlugoscPliku);
// An empty packet with sequence number 0: no more data follows.
[[nodiscard]] QByteArray ZnacznikKonca();

} // namespace Pakiet
