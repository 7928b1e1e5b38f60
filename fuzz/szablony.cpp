// The SQL query templates: a template file read (UTF-8 or Windows-1250) and every statement made
// from it with search values, codes and document keys taken from the input. A value never ends
// the template's string literal: the apostrophes it brings are always doubled.
#include "Wspolne.h"

#include "core/Tekst.h"
#include "shopdb/SzablonySql.h"

#include <QDate>

namespace {

// The input is the template, then a zero byte and a value for the template's placeholders.
struct Wejscie {
    QByteArray szablon;
    QString wartosc;
};

Wejscie Podziel(const QByteArray& bajty)
{
    const qsizetype zero = bajty.indexOf('\0');
    if (zero < 0)
        return {bajty, QStringLiteral("O'Brien")};
    return {bajty.left(zero), Tekst::ZPlikuTekstowego(bajty.mid(zero + 1))};
}

void SprawdzLiteral(const QString& wartosc)
{
    const QString literal = WartoscWLiterale(wartosc);
    Fuzz::Sprawdz(!literal.contains(QChar(u'\0')), "bez znaku NUL w literale");
    Fuzz::Sprawdz(literal.count(u'\'') == 2 * wartosc.count(u'\''), "apostrofy podwojone");
    QString bezPodwojonych = literal;
    bezPodwojonych.replace(QStringLiteral("''"), QString());
    Fuzz::Sprawdz(!bezPodwojonych.contains(u'\''), "żaden apostrof nie zamyka literału");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    Fuzz::Program& p = Fuzz::Program::Jeden();
    const Wejscie wejscie = Podziel(Fuzz::Bajty(dane, rozmiar));
    p.Zapisz(QStringLiteral("sql/TOW_naz.sql"), wejscie.szablon);
    const OdczytSzablonu odczyt = CzytajSzablon(p.srodowisko.katalog, PlikSzablonu::TowaryNazwa);
    Fuzz::Sprawdz(odczyt.tekst.has_value(), "odczyt szablonu");
    const QString& szablon = *odczyt.tekst;

    SprawdzLiteral(wejscie.wartosc);
    (void)SqlListy(szablon, WartoscSzukanaListy(wejscie.wartosc), Sortowanie::Nazwa);
    (void)SqlKodu(szablon, wejscie.wartosc);
    (void)SqlDokumentow(szablon, true, QDate(2024, 3, 1));
    (void)SqlDokumentow(szablon, false, QDate(2024, 3, 1));
    (void)SqlTowarowDokumentow(szablon, {1, -2, std::numeric_limits<qint64>::max()});
    // Values that hold other placeholders are never taken for them.
    const QString sql = Podstaw(szablon, {{ZnacznikSzukania, ZnacznikSortowania}, {ZnacznikSortowania, wejscie.wartosc}});
    (void)sql;
    return 0;
}
