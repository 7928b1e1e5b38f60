#include "layouts/PlikiKrojow.h"

#include "core/PlikiMagazynow.h"
#include "core/Srodowisko.h"
#include "layouts/KrojeWbudowane.h"

namespace {

constexpr int NrOtwarciaKrojow = 7;
constexpr int NrOdczytuKrojow = 8;

} // namespace

QString SciezkaKrojow(const Srodowisko& srodowisko)
{
    return srodowisko.katalog.Plik(QStringLiteral("Schematy.cfg"));
}

bool CzytajKroje(Srodowisko& srodowisko, TBazaKrojow& baza)
{
    srodowisko.dziennik.DopiszLog(QStringLiteral("CzytajKroje"));
    const std::optional<QByteArray> dane =
        srodowisko.CzytajMagazyn(SciezkaKrojow(srodowisko), TBazaKrojow::Rozmiar, NrOtwarciaKrojow, NrOdczytuKrojow);
    if (!dane) {
        UstawKrojeDomyslne(baza);
        return false;
    }
    baza = TBazaKrojow::ZBajtow(*dane);
    return true;
}

WynikZapisu ZapiszKroje(Srodowisko& srodowisko, const TBazaKrojow& baza)
{
    srodowisko.dziennik.DopiszLog(QStringLiteral("Start-ZapiszKroje"));
    WynikZapisu wynik = srodowisko.ZapiszMagazyn(SciezkaKrojow(srodowisko), baza.Bajty());
    if (wynik)
        srodowisko.dziennik.DopiszLog(QStringLiteral("Stop-ZapiszKroje"));
    return wynik;
}

WynikZapisu ExportSchematow(Srodowisko& srodowisko, const TKrojCenowki& kroj, const QString& sciezka)
{
    srodowisko.dziennik.DopiszLog(QStringLiteral("ExportSchematow"));
    return ZapiszPlikAtomowo(sciezka, kroj.Bajty());
}

WynikImportu ImportSchematow(Srodowisko& srodowisko, const QString& sciezka, TBazaKrojow& baza, int n,
                             QObject* wlasciciel)
{
    srodowisko.dziennik.DopiszLog(QStringLiteral("ImportSchematow"));
    const OdczytRekordow odczyt = CzytajPoczatekPliku(sciezka, TKrojCenowki::Rozmiar);
    if (odczyt.etap != OdczytRekordow::Etap::Gotowe) {
        srodowisko.komunikaty.Blad(TekstBleduImportu, wlasciciel);
        return odczyt.etap == OdczytRekordow::Etap::Otwarcie ? WynikImportu::NieOtwarty : WynikImportu::Uszkodzony;
    }
    baza.Kroj(n) = TKrojCenowki::ZBajtow(odczyt.dane);
    return WynikImportu::Wczytany;
}
