#include "core/PlikiMagazynow.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

OdczytRekordow CzytajPoczatekPliku(const QString& sciezka, qsizetype rozmiar)
{
    QFile plik(sciezka);
    if (QFileInfo(sciezka).isDir() || !plik.open(QIODevice::ReadOnly))
        return {.dane = {}, .etap = OdczytRekordow::Etap::Otwarcie, .kod = KodBleduOtwarcia(sciezka)};
    QByteArray dane = plik.read(rozmiar);
    if (dane.size() != rozmiar)
        return {.dane = {},
                .etap = OdczytRekordow::Etap::Odczyt,
                .kod = plik.error() == QFile::NoError ? KodIO::BladOdczytuZDysku : KodIO::BladOdczytu};
    return {.dane = std::move(dane), .etap = OdczytRekordow::Etap::Gotowe, .kod = 0};
}

std::optional<QByteArray> CzytajReszte(QIODevice& plik, qint64 najwiecej)
{
    QByteArray dane;
    char bufor[64 * 1024];
    while (dane.size() < najwiecej) {
        const qint64 przeczytano = plik.read(bufor, std::min<qint64>(sizeof bufor, najwiecej - dane.size()));
        if (przeczytano < 0)
            return std::nullopt;
        if (przeczytano == 0)
            break;
        dane.append(bufor, przeczytano);
    }
    return dane;
}

bool ZapiszPlikAtomowo(const QString& sciezka, const QByteArray& dane)
{
    QSaveFile plik(sciezka);
    // commit() does not notice a failed flush of the last buffered bytes (a full disk) and would
    // rename the short file over the store; flushing first catches it, and the file is dropped.
    return plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size() && plik.flush() && plik.commit();
}

void OdkladanieUszkodzonych::Zapamietaj(const QString& sciezka)
{
    if (QFileInfo::exists(sciezka))
        nieczytelne_.insert(sciezka);
}

bool OdkladanieUszkodzonych::OdlozPrzedZapisem(const QString& sciezka)
{
    if (!nieczytelne_.contains(sciezka))
        return true;
    QString cel = sciezka + QStringLiteral(".uszkodzony");
    for (int n = 2; QFileInfo::exists(cel); ++n)
        cel = sciezka + QStringLiteral(".uszkodzony-%1").arg(n);
    if (QFileInfo::exists(sciezka) && !QFile::rename(sciezka, cel))
        return false;
    nieczytelne_.remove(sciezka);
    return true;
}
