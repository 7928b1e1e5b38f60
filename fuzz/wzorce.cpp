// The number and date patterns: the first byte chooses the kind and the locale, eight bytes give
// the number (or the moment in milliseconds), the rest is the pattern (UTF-8).
#include "Wspolne.h"

#include "core/FormatDaty.h"
#include "core/FormatLiczby.h"

#include <QDateTime>
#include <QLocale>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    if (rozmiar < 9)
        return 0;
    static const QLocale polski(QLocale::Polish, QLocale::Poland);
    static const QLocale c(QLocale::C);
    const QLocale& locale = dane[0] & 2 ? c : polski;
    std::uint64_t bity = 0;
    std::memcpy(&bity, dane + 1, sizeof bity);
    const QString wzorzec = QString::fromUtf8(Fuzz::Bajty(dane + 9, rozmiar - 9));
    if (dane[0] & 1) {
        double liczba = 0.0;
        std::memcpy(&liczba, &bity, sizeof liczba);
        (void)FormatujLiczbe(wzorzec, liczba, locale);
    } else {
        // Within the years a QDateTime holds.
        const qint64 ms = qint64(bity % (std::uint64_t(1) << 50)) - (qint64(1) << 49);
        const QDateTime kiedy = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
        const QString tekst = FormatujDate(wzorzec, kiedy, locale);
        Fuzz::Sprawdz(!wzorzec.isEmpty() || !tekst.isEmpty() || !kiedy.isValid(), "pusty wzorzec daje datę");
    }
    return 0;
}
