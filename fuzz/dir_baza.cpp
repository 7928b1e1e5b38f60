// dir_baza.cfg and its connection string: the first line read and parsed (a password it carries
// goes to the secret store, or, without a store, stays in the file), the string written back and
// read again; the fields and strings made from it as the configuration window makes them.
// The first byte says whether the secret store works.
#include "Wspolne.h"

#include "shopdb/CiagPolaczenia.h"
#include "shopdb/DirBaza.h"
#include "shopdb/HasloBazy.h"
#include "shopdb/SejfWPamieci.h"

namespace {

TCiagPolaczenia Czytaj(HasloBazy& hasla)
{
    Fuzz::Program& p = Fuzz::Program::Jeden();
    TCiagPolaczenia ciag;
    Fuzz::Sprawdz(CzytajDirBaza(p.srodowisko, hasla, ciag), "odczyt dir_baza.cfg");
    Fuzz::Sprawdz(ciag.HasloZCiagu().isEmpty() && BezHasla(ciag.Tekst()) == ciag.Tekst(),
                  "ciąg po odczycie bez hasła");
    return ciag;
}

void SprawdzPola(const TCiagPolaczenia& ciag)
{
    const PolaPolaczenia pola = CzytajPola(ciag);
    const TCiagPolaczenia wygenerowany(GenerujCiagInicjujacy(pola));
    Fuzz::Sprawdz(wygenerowany.HasloZCiagu().isEmpty(), "wygenerowany ciąg bez hasła");
    (void)CiagListyBaz(pola);
    (void)NazwaHasla(Fuzz::Program::Jeden().srodowisko.katalog.Sciezka(), ciag);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    if (rozmiar < 1)
        return 0;
    Fuzz::Program& p = Fuzz::Program::Jeden();
    Fuzz::WyczyscKomunikaty();
    auto sejf = std::make_unique<SejfWPamieci>();
    sejf->dostepny = dane[0] % 2;
    SejfWPamieci& pamiec = *sejf;
    HasloBazy hasla(p.komunikaty, std::move(sejf));
    hasla.BezOperatora(p.srodowisko.dziennik);

    const QByteArray plik = Fuzz::Bajty(dane + 1, rozmiar - 1);
    p.Zapisz(QStringLiteral("dir_baza.cfg"), plik);
    const TCiagPolaczenia ciag = Czytaj(hasla);
    if (!pamiec.dostepny) {
        QFile f(p.Plik(QStringLiteral("dir_baza.cfg")));
        Fuzz::Sprawdz(f.open(QIODevice::ReadOnly) && f.readAll() == plik, "bez magazynu plik zostaje");
    }
    SprawdzPola(ciag);

    Fuzz::Sprawdz(ZapiszDirBaza(p.srodowisko.katalog, ciag), "zapis dir_baza.cfg");
    Fuzz::Sprawdz(Czytaj(hasla) == ciag, "ciąg po zapisie i odczycie");

    // A password that may stand in the string comes back out of it.
    const QString haslo = QStringLiteral("h") + ciag.Uzytkownik();
    if (HasloMiesciSieWCiagu(haslo))
        Fuzz::Sprawdz(TCiagPolaczenia(ZHaslem(ciag.Tekst(), haslo)).HasloZCiagu() == haslo, "hasło w ciągu");
    return 0;
}
