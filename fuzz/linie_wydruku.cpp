// The page recorder's lines: the first byte chooses the kind (text, rectangle, barcode,
// picture), the rest is the line. A line that reads is written again by the recorder's own
// writer and must read as the same command.
#include "Wspolne.h"

#include "printing/LinieWydruku.h"

namespace {

template <typename Komenda>
void TamIZPowrotem(const std::optional<Komenda>& komenda, std::optional<Komenda> (*czytaj)(const QString&))
{
    if (!komenda)
        return;
    const std::optional<Komenda> drugi = czytaj(ZapiszKomende(*komenda));
    Fuzz::Sprawdz(drugi.has_value(), "zapisana komenda się czyta");
    if constexpr (std::is_same_v<Komenda, TKomendaTekstu>) {
        // The writer puts "Arial" for an empty font name and drops backquotes from it.
        Komenda oczekiwana = *komenda;
        oczekiwana.czcionka.remove(u'`');
        if (oczekiwana.czcionka.isEmpty())
            oczekiwana.czcionka = QStringLiteral("Arial");
        Fuzz::Sprawdz(*drugi == oczekiwana, "komenda tekstu po zapisie i odczycie");
    } else {
        Fuzz::Sprawdz(*drugi == *komenda, "komenda po zapisie i odczycie");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    if (rozmiar < 1)
        return 0;
    const QString linia = QString::fromUtf8(Fuzz::Bajty(dane + 1, rozmiar - 1));
    switch (dane[0] % 4) {
    case 0:
        TamIZPowrotem(CzytajKomendeTekstu(linia), &CzytajKomendeTekstu);
        break;
    case 1:
        TamIZPowrotem(CzytajKomendeProstokata(linia), &CzytajKomendeProstokata);
        break;
    case 2:
        TamIZPowrotem(CzytajKomendeKodu(linia), &CzytajKomendeKodu);
        break;
    default:
        TamIZPowrotem(CzytajKomendeObrazu(linia), &CzytajKomendeObrazu);
        break;
    }
    return 0;
}
