/*
 * Writes and reads selection files of fixed-size records: the key at offset 0 and the label count
 * at offset 52. Saving takes the marked products in table order. Loading sorts the table by the
 * key kind, then reads records until a short one and sets the counts of the products it finds.
 * Errors go to the environment's messages with an I/O code and give false.
 */
#include "core/Zaznaczone.h"

#include "core/RekordBajtow.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString TekstBledu = QStringLiteral("Podczas zapisu wystąpił błąd: \"%1\".");

const QString& KluczProduktu(const tPLU& p, RodzajKlucza rodzaj)
{
    return KluczWedlug(rodzaj, p.Kod, p.KodPaskowy);
}

} // namespace

bool ZapiszZaznaczone(Srodowisko& s, const QString& sciezka, const TBazaPLU& produkty, RodzajKlucza rodzaj)
{
    using namespace Zaznaczone;
    s.dziennik.DopiszLog(QStringLiteral("Zap.zaz: ") + sciezka);
    QByteArray dane;
    // Product indices run from 1 to LiczbaPLU.
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        const tPLU& p = produkty[i];
        if (!p.Zaznaczony())
            continue;
        // Zero-filled, so any byte the two setters leave untouched is written as zero.
        QByteArray rekord(RozmiarRekordu, '\0');
        ZapisRekordu r(rekord);
        r.UstawTekst(0, DlugoscKlucza, KluczProduktu(p, rodzaj));
        r.UstawInt32(52, p.IloscDoDruku);
        dane += rekord;
    }
    if (!ZapiszPlikAtomowo(sciezka, dane)) {
        // The code is inferred from the path: an existing folder points to refused access, a
        // missing one to a path not found.
        const int kod = QFileInfo(sciezka).dir().exists() ? KodIO::ZabronionyDostep : KodIO::NieZnalezionoSciezki;
        s.komunikaty.Blad(TekstBledu.arg(kod));
        return false;
    }
    return true;
}

bool WczytajZaznaczone(Srodowisko& s, const QString& sciezka, TBazaPLU& produkty, RodzajKlucza rodzaj)
{
    s.dziennik.DopiszLog(QStringLiteral("Zap.zaz: ") + sciezka);
    // The table is sorted by the same key the records are then looked up by.
    if (rodzaj == RodzajKlucza::Kod)
        produkty.SortujKod();
    else
        produkty.SortujKodPaskowy();
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        s.komunikaty.Blad(TekstBledu.arg(KodBleduOtwarcia(sciezka)));
        return false;
    }
    return WczytajZaznaczone(s, plik, produkty, rodzaj);
}

bool WczytajZaznaczone(Srodowisko& s, QIODevice& plik, TBazaPLU& produkty, RodzajKlucza rodzaj)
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
        // A short read is the end of the file; a partial last record is dropped.
        if (rekord->size() < RozmiarRekordu)
            break;
        const OdczytRekordu r(*rekord);
        const QString klucz = r.Tekst(0, DlugoscKlucza);
        const int i = rodzaj == RodzajKlucza::Kod ? produkty.SzukajKod(klucz) : produkty.SzukajKodPaskowy(klucz);
        // Keys not in the table are skipped; only the low 16 bits of the stored count are kept, so
        // 70000 becomes 4464.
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
    // Compared case-sensitively: "a.ZAZ" becomes "a.ZAZ.zaz".
    const bool maZaz = kropka >= 0 && wybrana.mid(kropka) == QStringLiteral(".zaz");
    return maZaz ? wybrana : wybrana + QStringLiteral(".zaz");
}
