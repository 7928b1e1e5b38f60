/*
 * Reads and writes store files for one program context and turns failures into the operator's
 * numbered error boxes. CzytajRekord reads the start of a file and, on failure, picks the box
 * number by the stage where reading stopped. CzytajMagazyn also records the failed path in
 * uszkodzone_. ZapiszMagazyn checks that record so an unreadable old store is set aside before the
 * atomic write replaces it. A store must therefore be read through CzytajMagazyn for that later
 * write to set it aside.
 */
#include "core/Srodowisko.h"

Srodowisko::Srodowisko(const QString& katalogProgramu, Komunikaty& komunikatyProgramu, QLocale localeProgramu)
    : katalog(katalogProgramu),
      dziennik(katalog.Plik(QStringLiteral("Operacje.log"))),
      komunikaty(komunikatyProgramu),
      locale(std::move(localeProgramu))
{
}

std::optional<QByteArray> Srodowisko::CzytajRekord(const QString& sciezka, qsizetype rozmiar, int nrOtwarcia,
                                                   int nrOdczytu)
{
    OdczytRekordow odczyt = CzytajPoczatekPliku(sciezka, rozmiar);
    if (odczyt.etap == OdczytRekordow::Etap::Gotowe)
        return std::move(odczyt.dane);
    // Otwarcie means the file could not be opened; any other stage, such as a short or unreadable
    // file, gets nrOdczytu.
    const int numer = odczyt.etap == OdczytRekordow::Etap::Otwarcie ? nrOtwarcia : nrOdczytu;
    PokazBladPliku({.numer = numer, .sciezka = sciezka, .kod = odczyt.kod});
    return std::nullopt;
}

std::optional<QByteArray> Srodowisko::CzytajMagazyn(const QString& sciezka, qsizetype rozmiar, int nrOtwarcia,
                                                    int nrOdczytu)
{
    std::optional<QByteArray> dane = CzytajRekord(sciezka, rozmiar, nrOtwarcia, nrOdczytu);
    if (!dane)
        uszkodzone_.Zapamietaj(sciezka);
    return dane;
}

WynikZapisu Srodowisko::ZapiszMagazyn(const QString& sciezka, const QByteArray& dane)
{
    // If setting the damaged file aside fails, that failed result is returned and nothing is
    // written.
    WynikZapisu odlozenie = uszkodzone_.OdlozPrzedZapisem(sciezka);
    if (!odlozenie)
        return odlozenie;
    return ZapiszPlikAtomowo(sciezka, dane);
}

void Srodowisko::PokazBladPliku(const BladPliku& blad)
{
    komunikaty.Blad(TekstBleduPliku(blad));
}
