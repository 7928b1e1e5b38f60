/*
 * Writes the barcodes of products marked for printing to a Windows-1250 text file and reads
 * product names from one. Each returns a WynikPlikuTekstowego whose udany is false, with the
 * system's message, on failure. Writing builds the whole file in memory and passes it to
 * ZapiszPlikAtomowo; reading takes all bytes before the table is touched.
 */
#include "mainwindow/PlikiTekstowe.h"

#include "core/KatalogProgramu.h"
#include "core/PlikiMagazynow.h"
#include "core/TBazaPLU.h"
#include "core/Tekst.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace {

WynikPlikuTekstowego Blad(const QString& opis)
{
    WynikPlikuTekstowego wynik;
    wynik.udany = false;
    wynik.opis = opis;
    return wynik;
}

// Lines as a text file reader sees them: a last line without its end still counts, an end
// after the last line adds none.
QStringList Linie(const QString& tekst)
{
    // Example: "a\r\nb\r\n" splits into a, b and an empty tail that is dropped, and "a\nb" gives a
    // and b.
    if (tekst.isEmpty())
        return {};
    QStringList linie = tekst.split(u'\n');
    if (tekst.endsWith(u'\n'))
        linie.removeLast();
    for (QString& linia : linie)
        if (linia.endsWith(u'\r'))
            linia.chop(1);
    return linie;
}

} // namespace

QString SciezkaKodowTxt(const KatalogProgramu& katalog)
{
#ifdef Q_OS_WIN
    Q_UNUSED(katalog);
    return QStringLiteral("c:\\sen_pas.txt");
#else
    return katalog.Plik(QStringLiteral("sen_pas.txt"));
#endif
}

WynikPlikuTekstowego ZapiszKodyDoTxt(const QString& sciezka, const TBazaPLU& produkty, const QString& przyrostek)
{
    QByteArray dane;
    const QByteArray koniec = Tekst::Do1250(przyrostek) + "\r\n";
    // Entries are numbered from 1 to LiczbaPLU; a product counts as marked when IloscDoDruku is
    // not zero.
    for (int i = 1; i <= produkty.LiczbaPLU; ++i)
        if (produkty[i].IloscDoDruku != 0)
            dane += Tekst::Do1250(produkty[i].KodPaskowy) + koniec;
    if (const WynikZapisu zapis = ZapiszPlikAtomowo(sciezka, dane); !zapis)
        return Blad(zapis.opis);
    // A default result means success with zero counts.
    return {};
}

WynikPlikuTekstowego WczytajNazwyZTxt(const QString& sciezka, TBazaPLU& produkty)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return Blad(plik.errorString());
    const QByteArray bajty = plik.readAll();
    if (plik.error() != QFileDevice::NoError)
        return Blad(plik.errorString());
    const QStringList linie = Linie(Tekst::ZPlikuTekstowego(bajty));
    WynikPlikuTekstowego wynik;
    wynik.wPliku = linie.size();
    // Lines past TBazaPLU::Pojemnosc are ignored, while wPliku keeps the file's full line count.
    wynik.wczytane = int(std::min<qsizetype>(linie.size(), TBazaPLU::Pojemnosc));
    for (int n = 1; n <= wynik.wczytane; ++n)
        produkty[n].Nazwa = linie[n - 1];
    // An empty file leaves LiczbaPLU as it was. Otherwise the table ends at the last line read,
    // and entries past the old end keep their other fields.
    if (wynik.wczytane > 0)
        produkty.LiczbaPLU = wynik.wczytane;
    return wynik;
}
