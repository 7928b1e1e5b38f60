#include "devices/Sprawdzarki.h"

#include "core/Pomocnicze.h"
#include "core/Srodowisko.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/Tekst.h"

#include <QFile>
#include <QTextCodec>

#include <array>
#include <cmath>

namespace Sprawdzarki {
namespace {

constexpr qsizetype DlugoscNazwy = 20;
const QByteArray KoniecLinii("\r\n");

// The 18 Polish letters, from their Windows-1250 bytes to those of code page 852.
std::array<char, 256> ZbudujPolskieDo852()
{
    std::array<char, 256> tablica{};
    for (int b = 0; b < 256; ++b)
        tablica[size_t(b)] = char(b);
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
    static const std::array<char, 256> tablica = ZbudujPolskieDo852();
    return tablica;
}

QString Sciezka(Srodowisko& s, const QString& nazwa)
{
    return s.katalog.Plik(Folder + u'\\' + nazwa);
}

int LiczbaLubDomyslna(const QString& tekst, int domyslna)
{
    return TekstNaCalkowita(tekst).value_or(domyslna);
}

// A box of the checkers' files; numbers 21 and above are written to the operation log too.
void ZglosBlad(Srodowisko& s, int numer, const QString& sciezka, int kod = 0)
{
    const BladPliku blad{.numer = numer, .sciezka = sciezka, .kod = kod != 0 ? kod : KodBleduOtwarcia(sciezka)};
    if (numer >= 21)
        s.dziennik.DopiszLog(TekstBleduPliku(blad));
    s.PokazBladPliku(blad);
}

// Opens a prepared file for more lines: anew (header first) with `reset` or when it does not
// exist yet, else at its end.
bool OtworzDoPrzygotowania(Srodowisko& s, QFile& plik, int numer, bool reset)
{
    const bool nowy = reset || !plik.exists();
    const QIODevice::OpenMode tryb = nowy ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append;
    if (!plik.open(tryb)) {
        ZglosBlad(s, 20, plik.fileName());
        return false;
    }
    if (nowy)
        plik.write("#" + QByteArray::number(numer) + KoniecLinii + "#" + KoniecLinii + "#" + KoniecLinii);
    return true;
}

// A prepared file that could not be written whole (a full disk) is told with box 20.
int ZamknijPrzygotowany(Srodowisko& s, QFile& plik, int linii)
{
    if (!plik.flush() || plik.error() != QFileDevice::NoError) {
        ZglosBlad(s, 20, plik.fileName(), KodIO::BladZapisuNaDysk);
        return 0;
    }
    return linii;
}

bool PozycjaPliku(const QByteArray& linia)
{
    return linia.size() > 1 && linia.startsWith('$');
}

QList<QByteArray> LiniePliku(const QByteArray& dane)
{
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
    const qsizetype dolar = reszta.indexOf(u'$');
    const qsizetype tab = reszta.indexOf(u'\t');
    if (dolar >= 0 && tab > dolar)
        s.Numer = LiczbaLubDomyslna(reszta.mid(dolar + 1, tab - dolar - 1), 1);
    if (tab >= 0)
        reszta = reszta.mid(tab + 1);

    const qsizetype com = reszta.indexOf(QStringLiteral("COM"));
    const qsizetype pierwszy = com >= 0 ? reszta.indexOf(u':', com) : -1;
    const qsizetype drugi = pierwszy >= 0 ? reszta.indexOf(u':', pierwszy + 1) : -1;
    if (drugi >= 0) {
        s.Predkosc = LiczbaLubDomyslna(reszta.mid(pierwszy + 1, drugi - pierwszy - 1), 9600);
        reszta = reszta.mid(drugi + 1);
    }

    const QStringList pola = reszta.split(u'\t');
    if (pola.size() > 7)
        s.LiczbaMiejsc = LiczbaLubDomyslna(pola[7], 0);
    return s;
}

std::optional<QStringList> CzytajKonfig(Srodowisko& s)
{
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
    QByteArray bajty = Tekst::Do1250(nazwa.left(DlugoscNazwy)).leftJustified(DlugoscNazwy, ' ');
    const std::array<char, 256>& tablica = PolskieDo852();
    for (char& b : bajty)
        b = tablica[static_cast<unsigned char>(b)];
    return bajty;
}

QByteArray LiniaTowaru(const tPLU& p)
{
    const double grosze = ZaokraglijDoParzystej(p.Cena1 * 100.0);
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
    QFile plik(PlikTowarow(s, numer));
    if (!OtworzDoPrzygotowania(s, plik, numer, reset))
        return 0;
    int linii = 0;
    for (int i = 1; i <= produkty.LiczbaPLU; ++i) {
        if (!reset && !produkty[i].Zaznaczony())
            continue;
        plik.write(LiniaTowaru(produkty[i]) + KoniecLinii);
        ++linii;
    }
    return ZamknijPrzygotowany(s, plik, linii);
}

int PrzygotujTowKas(Srodowisko& s, int numer, bool reset, int liczbaMiejsc, const TBazaRejestru& rejestr)
{
    QFile plik(PlikKasowania(s, numer));
    if (!OtworzDoPrzygotowania(s, plik, numer, reset))
        return 0;
    int linii = 0;
    const auto dopisz = [&](int miejsce) {
        plik.write("$" + QByteArray::number(miejsce) + KoniecLinii);
        ++linii;
    };
    if (reset) {
        for (int miejsce = 1; miejsce <= liczbaMiejsc; ++miejsce)
            dopisz(miejsce);
    } else {
        for (int i = 1; i <= rejestr.LiczbaPozycji; ++i)
            if (!rejestr[i].Uzyty && rejestr[i].NumerSprawdzarki > 0)
                dopisz(rejestr[i].NumerSprawdzarki);
    }
    return ZamknijPrzygotowany(s, plik, linii);
}

void ZwolnijNumery(TBazaRejestru& rejestr)
{
    for (int i = 1; i <= rejestr.LiczbaPozycji; ++i)
        if (!rejestr[i].Uzyty && rejestr[i].NumerSprawdzarki > 0)
            rejestr[i].NumerSprawdzarki = 0;
}

int PoliczPozycje(Srodowisko& s, const QString& sciezka)
{
    QFile plik(sciezka);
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
    const QList<QByteArray> linie = LiniePliku(plik.readAll());
    if (linie.size() < 2)
        return TRaportSprawdzarki{};
    const QString druga = Tekst::Z1250(linie[1]).mid(1);
    const qsizetype tab = druga.indexOf(u'\t');
    return TRaportSprawdzarki{.kod = LiczbaLubDomyslna(tab < 0 ? druga : druga.left(tab), -1),
                   .opis = tab < 0 ? QString() : druga.mid(tab + 1)};
}

bool UsunRaport(Srodowisko& s)
{
    QFile raport(Sciezka(s, QStringLiteral("Raport.txt")));
    return !raport.exists() || raport.remove();
}

void ZapiszDziennikTransmisji(Srodowisko& s, const QString& krok, const QString& dziennik, const QString& wyslany)
{
    s.dziennik.DopiszLogBezKonca(krok);
    QFile log(Sciezka(s, dziennik));
    QFile zrodlo(wyslany);
    const QString sciezkaRaportu = Sciezka(s, QStringLiteral("Raport.txt"));
    QFile raport(sciezkaRaportu);
    if (!log.open(QIODevice::Append)) {
        ZglosBlad(s, 21, log.fileName());
        return;
    }
    if (!zrodlo.open(QIODevice::ReadOnly)) {
        ZglosBlad(s, 22, wyslany);
        return;
    }
    if (!raport.open(QIODevice::ReadOnly)) {
        ZglosBlad(s, 23, sciezkaRaportu);
        return;
    }
    for (QFile* plik : {&zrodlo, &raport})
        for (const QByteArray& linia : LiniePliku(plik->readAll()))
            log.write(linia + KoniecLinii);
    log.write(QByteArray(100, '=') + KoniecLinii);
    // The sent file goes only once the log holds it.
    if (!log.flush() || log.error() != QFileDevice::NoError) {
        ZglosBlad(s, 21, log.fileName(), KodIO::BladZapisuNaDysk);
        return;
    }
    log.close();
    zrodlo.close();
    QFile::remove(wyslany);
    s.dziennik.DopiszLogBezKonca(krok + QStringLiteral("-OK"));
}

} // namespace Sprawdzarki
