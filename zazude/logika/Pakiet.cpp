/*
 * Builds the link's packets: length, checksum and sequence number ahead of the payload.
 */
#include "logika/Pakiet.h"

namespace Pakiet {

quint8 SumaKontrolna(QByteArrayView dane)
{
    quint8 suma = 0xFF;
    for (char bajt : dane)
        suma ^= quint8(bajt);
    return suma;
}

QByteArray Zbuduj(quint8 sekwencja, QByteArrayView dane)
{
    Q_ASSERT(dane.size() <= 255);
    QByteArray pakiet;
    pakiet.reserve(dane.size() + 3);
    pakiet.append(char(dane.size()));
    pakiet.append(char(SumaKontrolna(dane)));
    pakiet.append(char(sekwencja));
    pakiet.append(dane);
    return pakiet;
}

QByteArray Naglowek(qint64 dlugoscPliku)
{
    // Worked: a 2000-byte file gives the payload "2000A0".
    return QByteArray::number(dlugoscPliku) + "A0";
}

QByteArray ZnacznikKonca()
{
    return Zbuduj(0, {});
}

} // namespace Pakiet
