#include "shopdb/SzablonySql.h"

#include "core/KatalogProgramu.h"
#include "core/Tekst.h"

#include <QFile>

#include <algorithm>
#include <vector>

QString NazwaSzablonu(PlikSzablonu plik)
{
    switch (plik) {
    case PlikSzablonu::Dokumenty: return QStringLiteral("sql\\DOK.sql");
    case PlikSzablonu::TowaryDokumentow: return QStringLiteral("sql\\DOK_TOW.sql");
    case PlikSzablonu::TowaryNazwa: return QStringLiteral("sql\\TOW_naz.sql");
    case PlikSzablonu::TowaryKod: return QStringLiteral("sql\\TOW_kod.sql");
    case PlikSzablonu::TowaryPaskowy: return QStringLiteral("sql\\TOW_pas.sql");
    case PlikSzablonu::TowaryGrupa: return QStringLiteral("sql\\TOW_grup.sql");
    }
    return {};
}

PlikSzablonu SzablonListy(TrybKolumny tryb)
{
    switch (tryb) {
    case TrybKolumny::Nazwa: return PlikSzablonu::TowaryNazwa;
    case TrybKolumny::Kod: return PlikSzablonu::TowaryKod;
    case TrybKolumny::Paskowy: return PlikSzablonu::TowaryPaskowy;
    case TrybKolumny::Grupa: return PlikSzablonu::TowaryGrupa;
    }
    return PlikSzablonu::TowaryNazwa;
}

QString NazwaKolumnySortowania(Sortowanie sortowanie)
{
    return sortowanie == Sortowanie::Kod ? QStringLiteral("KOD") : QStringLiteral("NAZWA_TOW");
}

OdczytSzablonu CzytajSzablon(const KatalogProgramu& katalog, PlikSzablonu plik)
{
    OdczytSzablonu odczyt;
    odczyt.sciezka = katalog.Plik(NazwaSzablonu(plik));
    QFile f(odczyt.sciezka);
    if (!f.open(QIODevice::ReadOnly)) {
        odczyt.blad = QStringLiteral("Nie można otworzyć pliku \"%1\": %2").arg(odczyt.sciezka, f.errorString());
        return odczyt;
    }
    const QByteArray bajty = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        odczyt.blad = QStringLiteral("Nie można odczytać pliku \"%1\": %2").arg(odczyt.sciezka, f.errorString());
        return odczyt;
    }
    odczyt.tekst = Tekst::ZPlikuTekstowego(bajty);
    return odczyt;
}

QString Podstaw(const QString& szablon, std::initializer_list<Podstawienie> podstawienia)
{
    struct Miejsce {
        qsizetype pozycja;
        const Podstawienie* podstawienie;
    };
    std::vector<Miejsce> miejsca;
    for (const Podstawienie& p : podstawienia)
        if (const qsizetype i = szablon.indexOf(p.znacznik, 0, Qt::CaseSensitive); i >= 0 && !p.znacznik.isEmpty())
            miejsca.push_back({i, &p});
    // From the last place to the first, so that a replacement never moves a place still to come.
    std::sort(miejsca.begin(), miejsca.end(), [](const Miejsce& a, const Miejsce& b) { return a.pozycja > b.pozycja; });
    QString wynik = szablon;
    qsizetype granica = wynik.size();
    for (const Miejsce& m : miejsca) {
        // Two placeholders that overlap in the template: the later one cannot be replaced whole.
        if (m.pozycja + m.podstawienie->znacznik.size() > granica)
            continue;
        wynik.replace(m.pozycja, m.podstawienie->znacznik.size(), m.podstawienie->wartosc);
        granica = m.pozycja;
    }
    return wynik;
}

QString WartoscWLiterale(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size() + 8);
    for (const QChar znak : tekst) {
        if (znak.unicode() == 0)
            continue;
        wynik += znak;
        if (znak == u'\'')
            wynik += znak;
    }
    return wynik;
}

QString WartoscSzukanaListy(const QString& tekstSzukany)
{
    return tekstSzukany.isEmpty() ? QStringLiteral("%") : tekstSzukany + u'%';
}

QString DataGranicznaDokumentow(QDate dzis)
{
    const QDate granica = dzis.addDays(-30);
    return QStringLiteral("%1/%2/%3").arg(granica.month()).arg(granica.day()).arg(granica.year(), 4, 10, QChar(u'0'));
}

QString KluczeDokumentow(const QList<qint64>& klucze)
{
    QStringList teksty;
    teksty.reserve(klucze.size());
    for (const qint64 klucz : klucze)
        teksty.append(QString::number(klucz));
    return teksty.join(u',');
}

QString SqlListy(const QString& szablon, const QString& wartoscSzukana, Sortowanie sortowanie)
{
    return Podstaw(szablon, {{ZnacznikSzukania, WartoscWLiterale(wartoscSzukana)},
                             {ZnacznikSortowania, NazwaKolumnySortowania(sortowanie)}});
}

QString SqlKodu(const QString& szablon, const QString& kod)
{
    return SqlListy(szablon, kod, Sortowanie::Kod);
}

QString SqlDokumentow(const QString& szablon, bool ostatnie30Dni, QDate dzis)
{
    if (!ostatnie30Dni)
        return szablon;
    return Podstaw(szablon, {{ZnacznikDaty, DataGranicznaDokumentow(dzis)}});
}

QString SqlTowarowDokumentow(const QString& szablon, const QList<qint64>& klucze)
{
    return Podstaw(szablon, {{ZnacznikDokumentow, KluczeDokumentow(klucze)}});
}
