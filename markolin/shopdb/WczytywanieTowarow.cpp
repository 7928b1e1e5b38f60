#include "shopdb/WczytywanieTowarow.h"

#include "core/Pomocnicze.h"
#include "core/Srodowisko.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "shopdb/PostepOperacji.h"
#include "shopdb/ZapytanieTowarow.h"

#include <cmath>

namespace {

std::uint16_t IloscZDokumentu(double ilosc)
{
    if (!std::isfinite(ilosc))
        return 0;
    return std::uint16_t(std::clamp(ZaokraglijDoParzystej(ilosc), 0.0, 65535.0));
}

} // namespace

QString TekstPelnejTabeli()
{
    return QStringLiteral("Odczytano zbyt dużą ilość towarów. Maksymalna ilość wczytanych do pamięci towarów wynosi: "
                          "%1.\r\nWydrukuj wczytane towary, a nastepnie wczytaj kolejną część towarów.")
        .arg(TBazaPLU::Pojemnosc);
}

QString KodPaskowyPoWycieciu(const QString& paskowy, const TOpcje& o)
{
    if (!o.WycinajPLU || o.PrefKoduZakl.isEmpty() || !paskowy.startsWith(o.PrefKoduZakl, Qt::CaseSensitive)
        || paskowy.size() < qint64(o.WycinajOd) + o.WycinajIlosc)
        return paskowy;
    return KopiaBezZer(paskowy, o.WycinajOd, o.WycinajIlosc);
}

std::optional<double> CenaWeryfikowana(const WierszTowaru& w, int idCenyWer)
{
    switch (idCenyWer) {
    case 1: return ZaokraglijDoGroszy(w.CENA_1);
    case 2: return ZaokraglijDoGroszy(w.CENA_2);
    case 3: return ZaokraglijDoGroszy(w.CENA_3);
    default: return std::nullopt;
    }
}

bool TowarZmieniony(TBazaRejestru& rejestr, const TOpcje& o, const WierszTowaru& w)
{
    const std::optional<double> cena = CenaWeryfikowana(w, o.IdCenyWer);
    if (!cena)
        return true;
    return rejestr.SprawdzZmiane(RodzajKluczaZOpcji(o), w.KOD, KodPaskowyPoWycieciu(w.PASKOWY, o), false, *cena);
}

void UstawTowar(tPLU& t, const WierszTowaru& w, const TOpcje& o, int kroj, LiczbaCenowek cenowki)
{
    t.Nazwa = w.NAZWA_TOW;
    t.Kod = w.KOD;
    t.Wydrukowany = false; // the entry may hold a product of a list cleared before
    t.KodPaskowy = KodPaskowyPoWycieciu(w.PASKOWY, o);
    t.Cena1 = ZaokraglijDoGroszy(w.CENA_1);
    t.Cena2 = ZaokraglijDoGroszy(w.CENA_2);
    t.Cena3 = ZaokraglijDoGroszy(w.CENA_3);
    t.Gramatura = w.GRAMATURA;
    t.Cena4 = t.Gramatura > 0 ? (1.0 / t.Gramatura) * t.Cena1 : 0.0;
    t.Jednostka = w.JEDNOSTKA;
    t.JednostkaCala = o.BrakJednosNormatywnej ? QString() : w.JEDNOS_CALOSCI;
    t.Grupa = w.GRUPA;
    t.Kroj = std::int8_t(std::clamp(kroj, -1, 127));
    t.StanMag = w.ILOSC;
    t.IloscDoDruku = cenowki == LiczbaCenowek::JakNaDokumencie ? IloscZDokumentu(w.ILOSC_NA_DOK) : 1;
    t.Napis4.clear();
    t.NumerDodatkowy = 0;
    t.Opis1 = w.OPIS1;
    t.Opis2 = w.OPIS2;
}

bool DodajTowar(MagazynyImportu& m, const WierszTowaru& w, KtoreTowary ktore, LiczbaCenowek cenowki)
{
    if (ktore == KtoreTowary::TylkoZmienione && !TowarZmieniony(m.rejestr, m.opcje, w))
        return false;
    if (m.produkty.Pelna())
        return false;
    const int kroj = PrzydzielKroj(m.grupy, w.GRUPA, m.kroje, m.srodowisko.komunikaty, nullptr);
    UstawTowar(m.produkty[m.produkty.LiczbaPLU + 1], w, m.opcje, kroj, cenowki);
    ++m.produkty.LiczbaPLU;
    return true;
}

WynikWczytania WczytajWynik(MagazynyImportu& m, KtoreTowary ktore, LiczbaCenowek cenowki, PostepOperacji* postep)
{
    const std::vector<WierszTowaru>& wiersze = m.zapytanie.Wiersze();
    const int n = int(wiersze.size());
    if (postep) {
        postep->Zakres(0, n);
        postep->Ustaw(1, QStringLiteral("1"));
    }
    // The bar moves a hundred times over a large result, not for every row.
    const int krok = std::max(1, n / 100);
    WynikWczytania wynik;
    for (int r = 0; r < n && !m.produkty.Pelna(); ++r) {
        wynik.dodane += DodajTowar(m, wiersze[size_t(r)], ktore, cenowki);
        if (postep && r > 100 && r % krok == 0)
            postep->Ustaw(r, QStringLiteral("%1/%2").arg(m.produkty.LiczbaPLU).arg(r));
    }
    if (m.produkty.Pelna()) {
        wynik.pelnaTabela = true;
        if (postep)
            postep->Zamknij();
        m.srodowisko.komunikaty.Informacja(TekstPelnejTabeli());
    }
    return wynik;
}

WynikImportu CzytajTowary(MagazynyImportu& m, PostepOperacji* postep)
{
    Srodowisko& s = m.srodowisko;
    s.dziennik.DopiszLog(QStringLiteral("Start-CzytajTowary"));
    if (postep) {
        postep->Pokaz(QStringLiteral("Nawiązywanie połączenia z serwerem SQL."), 0, 1, QString());
        postep->Ustaw(1, QString());
        postep->Tekst(QStringLiteral("Przygotowanie danych przez serwer SQL."));
    }
    const WynikZapytania otwarcie = OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa, postep);
    WynikImportu wynik{.ok = otwarcie.ok, .blad = otwarcie.blad, .dodane = 0, .pelnaTabela = false};
    if (otwarcie.ok) {
        if (postep)
            postep->Tekst(QStringLiteral("Sprawdzanie i wczytywanie towarów."));
        const WynikWczytania wczytanie = WczytajWynik(m, KtoreTowary::TylkoZmienione, LiczbaCenowek::Jedna, postep);
        wynik.dodane = wczytanie.dodane;
        wynik.pelnaTabela = wczytanie.pelnaTabela;
    }
    if (postep)
        postep->Zamknij();
    s.dziennik.DopiszLog(QStringLiteral("Stop-CzytajTowary"));
    if (!otwarcie.ok)
        s.komunikaty.Blad(otwarcie.blad);
    return wynik;
}
