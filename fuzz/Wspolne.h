#pragma once

#include "KomunikatySkryptowe.h"
#include "core/Srodowisko.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the input as bytes, one program directory per process, and the
// check that stops the run when a property does not hold (the fuzzer keeps the input).
namespace Fuzz {

inline QByteArray Bajty(const std::uint8_t* dane, std::size_t rozmiar)
{
    return QByteArray(reinterpret_cast<const char*>(dane), qsizetype(rozmiar));
}

// The input cut or filled with zeros to a store's size: a reader of a fixed-size record gets what
// it is given after the size check.
inline QByteArray DoRozmiaru(const std::uint8_t* dane, std::size_t rozmiar, qsizetype rozmiarMagazynu)
{
    QByteArray bajty = Bajty(dane, std::min<std::size_t>(rozmiar, size_t(rozmiarMagazynu)));
    bajty.resize(rozmiarMagazynu, '\0');
    return bajty;
}

inline void Sprawdz(bool warunek, const char* co)
{
    if (!warunek) {
        std::fprintf(stderr, "Własność nie zachodzi: %s\n", co);
        std::abort();
    }
}

// A program directory in a temporary folder, its message boxes answered by their defaults.
// One per process: the targets write their files into it and read them back.
class Program {
public:
    static Program& Jeden()
    {
        static Program program;
        return program;
    }

    [[nodiscard]] QString Plik(const QString& nazwa) const { return srodowisko.katalog.Plik(nazwa); }
    void Zapisz(const QString& nazwa, const QByteArray& dane) const
    {
        QFile plik(Plik(nazwa));
        QDir().mkpath(QFileInfo(plik).path());
        Sprawdz(plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(dane) == dane.size(),
                "zapis pliku wejścia");
    }

    KomunikatySkryptowe komunikaty;
    QTemporaryDir katalog;
    Srodowisko srodowisko{katalog.path(), komunikaty};

private:
    Program() { Sprawdz(katalog.isValid(), "katalog tymczasowy"); }
};

// The boxes of one input: the list would otherwise grow with every run.
inline void WyczyscKomunikaty()
{
    Program::Jeden().komunikaty.pokazane.clear();
}

} // namespace Fuzz
