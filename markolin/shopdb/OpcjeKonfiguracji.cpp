#include "shopdb/OpcjeKonfiguracji.h"

#include "core/Pomocnicze.h"
#include "core/TOpcje.h"

#include <algorithm>

namespace {

// The list's item for an option value, -1 when the value names none.
int Indeks(int wartosc, qsizetype pozycji)
{
    return wartosc >= 0 && wartosc < pozycji ? wartosc : -1;
}

void UstawZIndeksu(int indeks, std::int32_t& opcja, int przesuniecie = 0)
{
    if (indeks >= 0)
        opcja = indeks + przesuniecie;
}

// The option holds at most 11 characters (string[11]).
constexpr qsizetype DlugoscPrefiksu = 11;

} // namespace

const QStringList& PozycjeCenyWeryfikacji()
{
    static const QStringList pozycje = {QStringLiteral("Cena 1"), QStringLiteral("Cena 2"), QStringLiteral("Cena 3")};
    return pozycje;
}

const QStringList& PozycjeIdentyfikacji()
{
    static const QStringList pozycje = {QStringLiteral("Kod"), QStringLiteral("Kod paskowy")};
    return pozycje;
}

const QStringList& ModeleSpisownika()
{
    static const QStringList pozycje = {QStringLiteral("CPT 80xx Kavlaro Spisownik +"),
                                        QStringLiteral("CPT 80xx CipherLap")};
    return pozycje;
}

const QStringList& PortySpisownika()
{
    static const QStringList pozycje = [] {
        QStringList porty;
        for (int n = 1; n <= 20; ++n)
            porty.append(QStringLiteral("COM%1").arg(n));
        return porty;
    }();
    return pozycje;
}

const QStringList& SzybkosciSpisownika()
{
    static const QStringList pozycje = {QStringLiteral("115200"), QStringLiteral("57600"), QStringLiteral("38400"),
                                        QStringLiteral("19200"), QStringLiteral("9600")};
    return pozycje;
}

OpcjeKonfiguracji CzytajOpcjeKonfiguracji(const TOpcje& o, int liczbaDrukarek)
{
    OpcjeKonfiguracji k;
    k.drukarka = Indeks(o.Drukarka, liczbaDrukarek);
    k.wycinajPLU = o.WycinajPLU;
    k.prefKoduZakl = o.PrefKoduZakl;
    k.wycinajOd = QString::number(o.WycinajOd);
    k.wycinajDo = QString::number(o.WycinajIlosc);
    k.idCenyWer = Indeks(o.IdCenyWer - 1, PozycjeCenyWeryfikacji().size());
    k.idZaznaczenia = Indeks(o.IdZaznaczenia - 1, PozycjeIdentyfikacji().size());
    k.cena3WEuro = o.Cena3WEuro;
    k.brakJednosNormatywnej = o.BrakJednosNormatywnej;
    k.spisownikModel = Indeks(o.SpisownikModel, ModeleSpisownika().size());
    k.spisownikPort = Indeks(o.SpisownikPort, PortySpisownika().size());
    k.spisownikSzybkosc = Indeks(o.SpisownikSzybkosc, SzybkosciSpisownika().size());
    k.spisownikCzasZakoncz = std::clamp(int(o.SpisownikCzasZakoncz), NajkrotszyCzasZakoncz, NajdluzszyCzasZakoncz);
    k.spisownikIloscRowna1 = o.SpisownikIloscRowna1;
    k.spisownikAwaryjny = o.SpisownikAwaryjny;
    return k;
}

std::optional<BladOpcjiKonfiguracji> SprawdzOpcjeKonfiguracji(const OpcjeKonfiguracji& k)
{
    const auto blad = [](PoleWycinania pole, const QString& tekst) {
        return BladOpcjiKonfiguracji{.pole = pole,
                                     .tekst = QStringLiteral("\"%1\" nie jest poprawną wartością liczbową.").arg(tekst)};
    };
    if (!TekstNaCalkowita(k.wycinajOd))
        return blad(PoleWycinania::Od, k.wycinajOd);
    if (!TekstNaCalkowita(k.wycinajDo))
        return blad(PoleWycinania::Ilosc, k.wycinajDo);
    return std::nullopt;
}

bool UstawOpcjeKonfiguracji(const OpcjeKonfiguracji& k, TOpcje& o)
{
    const std::optional<int> od = TekstNaCalkowita(k.wycinajOd);
    const std::optional<int> ilosc = TekstNaCalkowita(k.wycinajDo);
    if (!od || !ilosc)
        return false;
    UstawZIndeksu(k.drukarka, o.Drukarka);
    o.WycinajPLU = k.wycinajPLU;
    o.PrefKoduZakl = k.prefKoduZakl.left(DlugoscPrefiksu);
    o.WycinajOd = *od;
    o.WycinajIlosc = *ilosc;
    UstawZIndeksu(k.idCenyWer, o.IdCenyWer, 1);
    UstawZIndeksu(k.idZaznaczenia, o.IdZaznaczenia, 1);
    o.Cena3WEuro = k.cena3WEuro;
    o.BrakJednosNormatywnej = k.brakJednosNormatywnej;
    UstawZIndeksu(k.spisownikModel, o.SpisownikModel);
    UstawZIndeksu(k.spisownikPort, o.SpisownikPort);
    UstawZIndeksu(k.spisownikSzybkosc, o.SpisownikSzybkosc);
    o.SpisownikCzasZakoncz = std::clamp(k.spisownikCzasZakoncz, NajkrotszyCzasZakoncz, NajdluzszyCzasZakoncz);
    o.SpisownikIloscRowna1 = k.spisownikIloscRowna1;
    o.SpisownikAwaryjny = k.spisownikAwaryjny;
    return true;
}
