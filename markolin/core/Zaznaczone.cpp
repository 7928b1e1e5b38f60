#include "core/Zaznaczone.h"

#include "core/RekordBajtow.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"

#include <QFile>

namespace {

const QString TekstBledu = QStringLiteral("Podczas zapisu wystąpił błąd: \"%1\".");

const QString& KluczProduktu(const tPLU& p, int idZaznaczenia)
{
    return idZaznaczenia == 2 ? p.KodPaskowy : p.Kod;
}

} // namespace

bool ZapiszZaznaczone(Srodowisko& s, const QString& sciezka, const TBazaPLU& produkty, int idZaznaczenia)
{
    using namespace Zaznaczone;
    s.dziennik.DopiszLog(QStringLiteral("Zap.zaz: ") + sciezka);
    QByteArray dane;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        const tPLU& p = produkty[i];
        if (!p.Zaznaczony())
            continue;
        QByteArray rekord(RozmiarRekordu, '\0');
        ZapisRekordu r(rekord);
        r.UstawTekst(0, DlugoscKlucza, KluczProduktu(p, idZaznaczenia));
        r.UstawInt32(52, p.IloscDoDruku);
        dane += rekord;
    }
    if (const WynikZapisu zapis = ZapiszPlikAtomowo(sciezka, dane); !zapis) {
        s.komunikaty.Blad(TekstBledu.arg(zapis.kod));
        return false;
    }
    return true;
}

bool WczytajZaznaczone(Srodowisko& s, const QString& sciezka, TBazaPLU& produkty, int idZaznaczenia)
{
    s.dziennik.DopiszLog(QStringLiteral("Zap.zaz: ") + sciezka);
    if (idZaznaczenia != 2)
        produkty.SortujKod();
    else
        produkty.SortujKodPaskowy();
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        s.komunikaty.Blad(TekstBledu.arg(KodBleduOtwarcia(sciezka)));
        return false;
    }
    return WczytajZaznaczone(s, plik, produkty, idZaznaczenia);
}

bool WczytajZaznaczone(Srodowisko& s, QIODevice& plik, TBazaPLU& produkty, int idZaznaczenia)
{
    using namespace Zaznaczone;
    // The counts are given only once the whole file has been read: a read that fails half-way
    // changes nothing. A cut-off last record is no record.
    QList<std::pair<int, std::uint16_t>> ilosci;
    for (;;) {
        const std::optional<QByteArray> rekord = CzytajReszte(plik, RozmiarRekordu);
        if (!rekord) {
            s.komunikaty.Blad(TekstBledu.arg(KodIO::BladOdczytu));
            return false;
        }
        if (rekord->size() < RozmiarRekordu)
            break;
        const OdczytRekordu r(*rekord);
        const QString klucz = r.Tekst(0, DlugoscKlucza);
        const int i = idZaznaczenia != 2 ? produkty.SzukajKod(klucz) : produkty.SzukajKodPaskowy(klucz);
        if (i >= 1)
            ilosci.append({i, std::uint16_t(r.Int32(52) & 0xFFFF)});
    }
    for (const auto& [i, ilosc] : ilosci)
        produkty[i].IloscDoDruku = ilosc;
    return true;
}

QString NazwaPlikuZaz(const QString& wybrana)
{
    const qsizetype kropka = wybrana.lastIndexOf(u'.');
    const bool maZaz = kropka >= 0 && wybrana.mid(kropka) == QStringLiteral(".zaz");
    return maZaz ? wybrana : wybrana + QStringLiteral(".zaz");
}
