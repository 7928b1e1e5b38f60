/*
 * Reads and writes the exchange files that the price checkers' tools use, under SYS600. Lines of
 * Konfig.txt are parsed into TSprawdzarka values, and product and slot lists are built as "$"
 * lines ending in CR LF. ZapiszPrzygotowany stores those lists, either in a new file that starts
 * with a header or after what an unsent file already holds. Raport.txt gives the tool's result
 * code, and after a successful send the sent file and the report are appended to a transmission
 * log before the sent file is deleted. File failures raise numbered boxes through ZglosBlad.
 */
#include "devices/Sprawdzarki.h"

#include "core/PlikiMagazynow.h"
#include "core/Pomocnicze.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/Tekst.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Sprawdzarki {
namespace {

// Bytes a product name takes on the checker; NazwaDoSprawdzarki cuts or pads every name to exactly
// this length.
constexpr qsizetype DlugoscNazwy = 20;
const QByteArray KoniecLinii("\r\n");

// The 18 Polish letters, from their Windows-1250 bytes to those of code page 852.
std::array<char, 256> ZbudujPolskieDo852()
{
    // The table starts as the identity mapping, so any byte that is not one of the 18 letters
    // passes through unchanged; only the letter entries are overwritten below.
    std::array<char, 256> tablica{};
    for (int b = 0; b < 256; ++b)
        tablica[size_t(b)] = char(b);
    // Each letter is encoded once as Windows-1250 and once as IBM852; the first byte of the former
    // is the index and the first byte of the latter is the value.
    const QTextCodec* kodek852 = QTextCodec::codecForName("IBM852");
    for (const QChar litera : QStringView(u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")) {
        const QByteArray w1250 = Tekst::Do1250(QString(litera));
        const QByteArray w852 = kodek852->fromUnicode(QString(litera));
        tablica[static_cast<unsigned char>(w1250[0])] = w852[0];
    }
    return tablica;
}

const std::array<char, 256>& PolskieDo852()
{
    // Built on the first call (a function-local static) and reused by every later name conversion.
    static const std::array<char, 256> tablica = ZbudujPolskieDo852();
    return tablica;
}

QString Sciezka(Srodowisko& s, const QString& nazwa)
{
    return s.katalog.Plik(Folder + u'\\' + nazwa);
}

int LiczbaLubDomyslna(const QString& tekst, int domyslna)
{
    // When TekstNaCalkowita gives no value, the default is returned instead.
    return TekstNaCalkowita(tekst).value_or(domyslna);
}

// A box of the checkers' files; numbers 21 and above are written to the operation log too.
void ZglosBlad(Srodowisko& s, int numer, const QString& sciezka, int kod = 0)
{
    // A zero kod means the caller has none, so the code comes from KodBleduOtwarcia for the path;
    // a nonzero one, such as a write result's kod, is kept as given.
    const BladPliku blad{.numer = numer, .sciezka = sciezka, .kod = kod != 0 ? kod : KodBleduOtwarcia(sciezka)};
    // Box 20 is only shown; boxes 21 to 24 are logged first and then shown.
    if (numer >= 21)
        s.dziennik.DopiszLog(TekstBleduPliku(blad));
    s.PokazBladPliku(blad);
}

// Adds lines to a prepared file: after what it holds, or anew (header first) with `reset` or
// when it does not exist yet. The whole file is written anew, so a full disk leaves the old
// file as it was rather than a half line that the tool would send. A failure is box 20 and
// gives 0 lines; else the number of lines added.
int ZapiszPrzygotowany(Srodowisko& s, const QString& sciezka, int numer, bool reset, const QByteArray& linie,
                       int liczbaLinii)
{
    // Holds either the fresh header or the file's current content; it stays empty only when
    // reading the existing file fails.
    std::optional<QByteArray> dane;
    if (reset || !QFileInfo::exists(sciezka))
        dane = "#" + QByteArray::number(numer) + KoniecLinii + "#" + KoniecLinii + "#" + KoniecLinii;
    else
        dane = CzytajCalyPlik(sciezka);
    if (!dane) {
        ZglosBlad(s, 20, sciezka);
        return 0;
    }
    // The old content and the new lines go out in one write, so the file ends up as either the old
    // one or the complete new one.
    if (const WynikZapisu zapis = ZapiszPlikAtomowo(sciezka, *dane + linie); !zapis) {
        ZglosBlad(s, 20, sciezka, zapis.kod);
        return 0;
    }
    // Returns the count the caller passed rather than counting bytes; with zero lines the file is
    // still rewritten, and it gets a header when it is new.
    return liczbaLinii;
}

bool PozycjaPliku(const QByteArray& linia)
{
    // A lone "$" is not an item, while "$12" is.
    return linia.size() > 1 && linia.startsWith('$');
}

QList<QByteArray> LiniePliku(const QByteArray& dane)
{
    // Splitting on LF and dropping a trailing empty piece turns "a\r\nb\r\n" into "a" and "b" once
    // the CRs are chopped. A last line without a newline is kept, and empty data gives an empty
    // list.
    QList<QByteArray> linie = dane.split('\n');
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    for (QByteArray& linia : linie)
        if (linia.endsWith('\r'))
            linia.chop(1);
    return linie;
}

} // namespace

TSprawdzarka CzytajKonfigSprawdzarki(const QString& linia)
{
    TSprawdzarka s;
    QString reszta = linia;
    // The number is read only when a "$" comes before the first tab; otherwise Numer stays 1.
    const qsizetype dolar = reszta.indexOf(u'$');
    const qsizetype tab = reszta.indexOf(u'\t');
    if (dolar >= 0 && tab > dolar)
        s.Numer = LiczbaLubDomyslna(reszta.mid(dolar + 1, tab - dolar - 1), 1);
    if (tab >= 0)
        reszta = reszta.mid(tab + 1);

    // The speed lies between the first two colons after "COM", so "COM1:19200:x" gives 19200.
    // Without both colons Predkosc stays 9600 and reszta is left unchanged.
    const qsizetype com = reszta.indexOf(QStringLiteral("COM"));
    const qsizetype pierwszy = com >= 0 ? reszta.indexOf(u':', com) : -1;
    const qsizetype drugi = pierwszy >= 0 ? reszta.indexOf(u':', pierwszy + 1) : -1;
    if (drugi >= 0) {
        s.Predkosc = LiczbaLubDomyslna(reszta.mid(pierwszy + 1, drugi - pierwszy - 1), 9600);
        reszta = reszta.mid(drugi + 1);
    }

    // Fields are counted in what is left after the speed; the eighth field (index 7) is the slot
    // count, and it is 0 when that field is missing or not a number.
    const QStringList pola = reszta.split(u'\t');
    // A slot is addressed by a register entry's NumerSprawdzarki (0..65535): a damaged count
    // must not have a reset write hundreds of millions of lines.
    if (pola.size() > 7)
        s.LiczbaMiejsc = std::clamp(LiczbaLubDomyslna(pola[7], 0), 0, int(std::numeric_limits<std::uint16_t>::max()));
    return s;
}

std::optional<QStringList> CzytajKonfig(Srodowisko& s)
{
    // An unreadable file gives nothing rather than an empty list, so callers can tell a missing
    // Konfig.txt from an empty one.
    QFile plik(Sciezka(s, QStringLiteral("Konfig.txt")));
    if (!plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList linie;
    for (const QByteArray& linia : LiniePliku(plik.readAll()))
        linie << Tekst::Z1250(linia);
    return linie;
}

QByteArray NazwaDoSprawdzarki(const QString& nazwa)
{
    // The name is cut to 20 characters before encoding, then padded with blanks to 20 bytes.
    QByteArray bajty = Tekst::Do1250(nazwa.left(DlugoscNazwy)).leftJustified(DlugoscNazwy, ' ');
    const std::array<char, 256>& tablica = PolskieDo852();
    for (char& b : bajty)
        b = tablica[static_cast<unsigned char>(b)];
    return bajty;
}

QByteArray LiniaTowaru(const tPLU& p)
{
    // The price becomes grosze: Cena1 × 100, passed through ZaokraglijDoParzystej.
    const double grosze = ZaokraglijDoParzystej(p.Cena1 * 100.0);
    // A NaN, an infinity or a magnitude of 1e15 or more gives 0, which keeps the qint64 conversion
    // in range.
    const qint64 cena = std::isfinite(grosze) && std::abs(grosze) < 1e15 ? qint64(grosze) : 0;
    return "$" + QByteArray::number(p.NumerDodatkowy) + '\t' + NazwaDoSprawdzarki(p.Nazwa) + "\t1\t"
           + Tekst::Do1250(p.KodPaskowy) + '\t' + QByteArray::number(cena);
}

QString PlikTowarow(Srodowisko& s, int numer)
{
    return Sciezka(s, QStringLiteral("TowOut%1.txt").arg(numer));
}

QString PlikKasowania(Srodowisko& s, int numer)
{
    return Sciezka(s, QStringLiteral("TowKas%1.txt").arg(numer));
}

int PrzygotujTowOut(Srodowisko& s, int numer, bool reset, const TBazaPLU& produkty)
{
    QByteArray linie;
    int liczba = 0;
    // Products are indexed from 1 to LiczbaPLU inclusive.
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        if (!reset && !produkty[i].Zaznaczony())
            continue;
        linie += LiniaTowaru(produkty[i]) + KoniecLinii;
        ++liczba;
    }
    return ZapiszPrzygotowany(s, PlikTowarow(s, numer), numer, reset, linie, liczba);
}

int PrzygotujTowKas(Srodowisko& s, int numer, bool reset, int liczbaMiejsc, const TBazaRejestru& rejestr)
{
    QByteArray linie;
    int liczba = 0;
    const auto dopisz = [&](int miejsce) {
        linie += "$" + QByteArray::number(miejsce) + KoniecLinii;
        ++liczba;
    };
    // A reset lists every slot from 1 to liczbaMiejsc whatever the register holds; with 0 slots
    // the file holds only the header.
    if (reset) {
        for (int miejsce = 1; miejsce <= liczbaMiejsc; ++miejsce)
            dopisz(miejsce);
    } else {
        // Without a reset, only entries not used in this run that still hold a slot are listed; a
        // slot number held by two entries is listed twice.
        for (int i = 1; i <= rejestr.LiczbaPozycji; ++i)
            if (!rejestr[i].Uzyty && rejestr[i].NumerSprawdzarki > 0)
                dopisz(rejestr[i].NumerSprawdzarki);
    }
    return ZapiszPrzygotowany(s, PlikKasowania(s, numer), numer, reset, linie, liczba);
}

void ZwolnijNumery(TBazaRejestru& rejestr)
{
    // Uses the same condition as the non-reset loop of PrzygotujTowKas, so it must run after that
    // loop; run earlier, it would zero the numbers before they were listed.
    for (int i = 1; i <= rejestr.LiczbaPozycji; ++i)
        if (!rejestr[i].Uzyty && rejestr[i].NumerSprawdzarki > 0)
            rejestr[i].NumerSprawdzarki = 0;
}

int PoliczPozycje(Srodowisko& s, const QString& sciezka)
{
    QFile plik(sciezka);
    // An unreadable file raises box 22 and counts as 0 items, which Wyslij treats as nothing to
    // send.
    if (!plik.open(QIODevice::ReadOnly)) {
        ZglosBlad(s, 22, sciezka);
        return 0;
    }
    int ile = 0;
    for (const QByteArray& linia : LiniePliku(plik.readAll()))
        ile += PozycjaPliku(linia);
    return ile;
}

std::optional<TRaportSprawdzarki> CzytajRaport(Srodowisko& s)
{
    const QString sciezka = Sciezka(s, QStringLiteral("Raport.txt"));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        ZglosBlad(s, 24, sciezka);
        return std::nullopt;
    }
    // With fewer than two lines the default report is returned, whose kod -1 counts as failure.
    const QList<QByteArray> linie = LiniePliku(plik.readAll());
    if (linie.size() < 2)
        return TRaportSprawdzarki{};
    // The first character of the second line is dropped, then the code and description split at
    // the first tab: "x0\tOK" gives kod 0 and opis "OK". Without a tab the rest is the code and
    // opis stays empty; a code that is not a number becomes -1.
    const QString druga = Tekst::Z1250(linie[1]).mid(1);
    const qsizetype tab = druga.indexOf(u'\t');
    return TRaportSprawdzarki{.kod = LiczbaLubDomyslna(tab < 0 ? druga : druga.left(tab), -1),
                   .opis = tab < 0 ? QString() : druga.mid(tab + 1)};
}

bool UsunRaport(Srodowisko& s)
{
    QFile raport(Sciezka(s, QStringLiteral("Raport.txt")));
    // A missing report counts as removed; false comes only when the file exists and cannot be
    // removed.
    return !raport.exists() || raport.remove();
}

void ZapiszDziennikTransmisji(Srodowisko& s, const QString& krok, const QString& dziennik, const QString& wyslany)
{
    s.dziennik.DopiszLogBezKonca(krok);
    const std::optional<QByteArray> zrodlo = CzytajCalyPlik(wyslany);
    if (!zrodlo) {
        ZglosBlad(s, 22, wyslany);
        return;
    }
    const QString sciezkaRaportu = Sciezka(s, QStringLiteral("Raport.txt"));
    const std::optional<QByteArray> raport = CzytajCalyPlik(sciezkaRaportu);
    if (!raport) {
        ZglosBlad(s, 23, sciezkaRaportu);
        return;
    }
    QByteArray wpis;
    // The sent file comes first, then the report, and every line gets CR LF again, so both end the
    // same way in the log.
    for (const QByteArray* plik : {&*zrodlo, &*raport})
        for (const QByteArray& linia : LiniePliku(*plik))
            wpis += linia + KoniecLinii;
    wpis += QByteArray(100, '=') + KoniecLinii;
    // Appended whole or not at all (the log is made when missing); the sent file goes only once
    // the log holds it.
    const QString sciezkaLogu = Sciezka(s, dziennik);
    if (const WynikZapisu zapis = DopiszDoPliku(sciezkaLogu, wpis); !zapis) {
        ZglosBlad(s, 21, sciezkaLogu, zapis.kod);
        return;
    }
    // The result of the removal is not checked; "-OK" is logged either way.
    QFile::remove(wyslany);
    s.dziennik.DopiszLogBezKonca(krok + QStringLiteral("-OK"));
}

} // namespace Sprawdzarki
