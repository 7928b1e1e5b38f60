/*
 * Reads the collector's read-out file and turns its codes into product entries. CzytajPlikOdczytu
 * decodes the file from Windows-1250 and splits it into lines; a DodawanieOdczytu object serves as
 * the `dodaj` callback of AnalizujOdczyt, keeping its counts and its abort flag across calls.
 */
#include "devices/DodawanieOdczytu.h"

#include "core/KatalogProgramu.h"
#include "core/TBazaPLU.h"
#include "devices/OdczytSpisownika.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/ZapytanieTowarow.h"

#include <QDir>
#include <QFile>
#include <QTextCodec>

namespace Spisownik {

LinieOdczytu CzytajPlikOdczytu(const KatalogProgramu& katalog)
{
    LinieOdczytu wynik;
    wynik.sciezka = katalog.Plik(Folder + u'\\' + PlikOdczytu);
    QFile plik(wynik.sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        wynik.blad = plik.errorString();
        return wynik;
    }
    const QByteArray dane = plik.readAll();
    // A read error after a successful open is reported the same way, with `linie` left empty.
    if (plik.error() != QFile::NoError) {
        wynik.blad = plik.errorString();
        return wynik;
    }
    QString tekst = QTextCodec::codecForName("windows-1250")->toUnicode(dane);
    // Normalising CR LF first keeps "\r" off line ends; "a\r\nb\r\n" splits into "a", "b", "" and
    // the last empty part is dropped, and an empty file gives no lines at all.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linie = tekst.split(u'\n');
    if (linie.last().isEmpty())
        linie.removeLast();
    wynik.linie = linie;
    return wynik;
}

QString TekstBrakuPlikuOdczytu(const LinieOdczytu& plik)
{
    return QStringLiteral("Nie można odczytać pliku z danymi ze spisownika:\r\n%1\r\n%2")
        .arg(QDir::toNativeSeparators(plik.sciezka), plik.blad);
}

QString TekstPrzerwanegoOdczytu()
{
    return QStringLiteral("Analiza danych ze spisownika została przerwana, bo baza danych sklepu nie odpowiada.\r\n"
                          "Towary znalezione do tej chwili pozostają na liście; plik Odczytane.txt pozostaje bez "
                          "zmian.");
}

std::optional<QString> DodawanieOdczytu::operator()(const QString& kod, int ilosc)
{
    if (przerwane_)
        return std::nullopt;
    qsizetype dlugosc = kod.size();
    // Only trailing blanks are cut; leading ones stay part of the code.
    while (dlugosc > 0 && kod[dlugosc - 1] == u' ')
        --dlugosc;
    const WynikZapytania wynik = ZnajdzKod(m_, kod.left(dlugosc));
    // From here on every call returns nothing without a query, so later codes look unknown;
    // Przerwane() tells the caller.
    if (!wynik.ok) {
        przerwane_ = true;
        return std::nullopt;
    }
    if (wynik.wiersze < 1)
        return std::nullopt;
    // When several products share the code, only the first row is used.
    const WierszTowaru& wiersz = m_.zapytanie.Wiersze().front();
    if (DodajTowar(m_, wiersz, KtoreTowary::Wszystkie, LiczbaCenowek::Jedna)) {
        ++dodane_;
        if (!iloscRowna1_)
            m_.produkty[m_.produkty.LiczbaPLU].IloscDoDruku = std::uint16_t(ilosc);
    } else {
        ++pominiete_;
    }
    // The name comes back even when the table was full, so the code counts as known and is not
    // reported as unknown.
    return wiersz.NAZWA_TOW;
}

} // namespace Spisownik
