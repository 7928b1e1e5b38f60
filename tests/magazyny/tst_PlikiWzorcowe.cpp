// The golden store files of tests/data, one per format, each made by utworz_wzorce.py from the
// values in <file>.json. The program's reader must give back every one of those values, and the
// value it read, written again, must give the file's bytes (reserved bytes included).

#include "KomunikatySkryptowe.h"
#include "core/Historia.h"
#include "core/MagazynyJson.h"
#include "core/Srodowisko.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "core/Zaznaczone.h"
#include "layouts/KrojeJson.h"
#include "layouts/TBazaKrojow.h"
#include "schemes/SchematJson.h"
#include "schemes/TSchemat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

enum class Format { Opcje, Grupy, Rejestr, Kroje, Kroj, Historia, Zaznaczone, Schemat };

// What the reader gave back, with the field names of markolin-cli dump, and what writing it gives.
struct Odczyt {
    QJsonObject pola;
    QByteArray zapis;
};

QByteArray CzytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// A program directory for the readers that work on files.
struct Katalog {
    QTemporaryDir katalog;
    KomunikatySkryptowe komunikaty;
    Srodowisko srodowisko{katalog.path(), komunikaty};

    QString Zapisz(const QString& nazwa, const QByteArray& dane) const
    {
        const QString sciezka = katalog.filePath(nazwa);
        QFile plik(sciezka);
        if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size())
            qFatal("cannot write the fixture %s", qPrintable(nazwa));
        return sciezka;
    }
};

// The product table read from a history file, and the header and records it would be written as.
Odczyt CzytajHistorieWzorca(const QByteArray& plik)
{
    Katalog k;
    const QString sciezka = k.Zapisz(QStringLiteral("Store1.plu"), plik);
    auto produkty = std::make_unique<TBazaPLU>();
    const std::optional<bool> zKompresji = CzytajNaglowekHistorii(k.srodowisko, sciezka);
    if (!CzytajHistorie(k.srodowisko, sciezka, *produkty) || !zKompresji)
        return {};
    QJsonArray json;
    QByteArray zapis = Historia::Naglowek(*zKompresji);
    for (int i = 1; i <= produkty->LiczbaPLU; ++i) {
        json.append(Historia::ProduktNaJson((*produkty)[i]));
        zapis += Historia::RekordProduktu((*produkty)[i]);
    }
    return {{{QStringLiteral("DaneZKompresji"), *zKompresji}, {QStringLiteral("Produkty"), json}}, zapis};
}

// A selection file read by code onto a table of the products it names (listed backwards, so that
// reading has to sort them) and one it does not name; then written from that table.
Odczyt CzytajZaznaczoneWzorca(const QByteArray& plik, const QJsonObject& oczekiwane)
{
    Katalog k;
    auto produkty = std::make_unique<TBazaPLU>();
    const QJsonArray rekordy = oczekiwane[QStringLiteral("Zaznaczone")].toArray();
    for (qsizetype i = rekordy.size() - 1; i >= 0; --i) {
        tPLU p;
        p.Kod = rekordy[i][QStringLiteral("Klucz")].toString();
        produkty->Dodaj(p);
    }
    tPLU obcy;
    obcy.Kod = QStringLiteral("9999-nie-w-pliku");
    produkty->Dodaj(obcy);
    if (!WczytajZaznaczone(k.srodowisko, k.Zapisz(QStringLiteral("w.zaz"), plik), *produkty, RodzajKlucza::Kod))
        return {};
    QJsonArray zaznaczone;
    for (int i = 1; i <= produkty->LiczbaPLU; ++i) {
        const tPLU& p = (*produkty)[i];
        if (p.Zaznaczony())
            zaznaczone.append(
                QJsonObject{{QStringLiteral("Klucz"), p.Kod}, {QStringLiteral("IloscDoDruku"), p.IloscDoDruku}});
    }
    const QString zapis = k.katalog.filePath(QStringLiteral("zapis.zaz"));
    if (!ZapiszZaznaczone(k.srodowisko, zapis, *produkty, RodzajKlucza::Kod))
        return {};
    return {{{QStringLiteral("Zaznaczone"), zaznaczone}}, CzytajPlik(zapis)};
}

Odczyt Przeczytaj(Format format, const QByteArray& plik, const QJsonObject& oczekiwane)
{
    switch (format) {
    case Format::Opcje: {
        const TOpcje o = TOpcje::ZBajtow(plik);
        return {o.NaJson(), o.Bajty()};
    }
    case Format::Grupy: {
        const TBazaGrup g = TBazaGrup::ZBajtow(plik);
        return {GrupyNaJson(g), g.Bajty()};
    }
    case Format::Rejestr: {
        const TBazaRejestru r = TBazaRejestru::ZBajtow(plik);
        return {RejestrNaJson(r), r.Bajty()};
    }
    case Format::Kroje: {
        const auto kroje = std::make_unique<TBazaKrojow>(TBazaKrojow::ZBajtow(plik));
        return {BazaKrojowNaJson(*kroje), kroje->Bajty()};
    }
    case Format::Kroj: {
        const TKrojCenowki kroj = TKrojCenowki::ZBajtow(plik);
        return {KrojNaJson(kroj), kroj.Bajty()};
    }
    case Format::Historia: return CzytajHistorieWzorca(plik);
    case Format::Zaznaczone: return CzytajZaznaczoneWzorca(plik, oczekiwane);
    case Format::Schemat: {
        const TSchemat s = TSchemat::ZBajtow(plik);
        return {SchematNaJson(s), s.Bajty()};
    }
    }
    return {};
}

// The values a file was made from. The layout store's file gives the slots that hold layouts and,
// under "pozostale", what every other slot holds: here it becomes the 30 slots of the dump.
QJsonObject Oczekiwane(Format format, const QString& sciezka)
{
    QJsonObject json = QJsonDocument::fromJson(CzytajPlik(sciezka)).object();
    if (format != Format::Kroje)
        return json;
    const QJsonObject zajete = json.take(QStringLiteral("kroje")).toObject();
    const QJsonValue pozostale = json.take(QStringLiteral("pozostale"));
    QJsonArray kroje;
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        kroje.append(zajete.value(QString::number(n)).isUndefined() ? pozostale : zajete.value(QString::number(n)));
    json.insert(QStringLiteral("kroje"), kroje);
    return json;
}

QString Tekst(const QJsonValue& wartosc)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{wartosc}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The first difference between what was read and what was expected, named by its path; empty when
// they agree in every field, and neither has a field the other lacks.
QString Roznica(const QJsonValue& odczytana, const QJsonValue& oczekiwana, const QString& sciezka)
{
    if (odczytana.isObject() && oczekiwana.isObject()) {
        const QJsonObject a = odczytana.toObject();
        const QJsonObject b = oczekiwana.toObject();
        for (const QString& pole : b.keys()) {
            if (!a.contains(pole))
                return sciezka + u'.' + pole + QStringLiteral(": not read");
            if (QString r = Roznica(a[pole], b[pole], sciezka + u'.' + pole); !r.isEmpty())
                return r;
        }
        for (const QString& pole : a.keys())
            if (!b.contains(pole))
                return sciezka + u'.' + pole + QStringLiteral(": read but not expected");
        return {};
    }
    if (odczytana.isArray() && oczekiwana.isArray()) {
        const QJsonArray a = odczytana.toArray();
        const QJsonArray b = oczekiwana.toArray();
        if (a.size() != b.size())
            return sciezka + QStringLiteral(": %1 entries instead of %2").arg(a.size()).arg(b.size());
        for (qsizetype i = 0; i < a.size(); ++i)
            if (QString r = Roznica(a[i], b[i], sciezka + QStringLiteral("[%1]").arg(i)); !r.isEmpty())
                return r;
        return {};
    }
    if (odczytana != oczekiwana)
        return sciezka + QStringLiteral(": %1 instead of %2").arg(Tekst(odczytana), Tekst(oczekiwana));
    return {};
}

QString PierwszaRoznaBajtow(const QByteArray& zapis, const QByteArray& plik)
{
    if (zapis.size() != plik.size())
        return QStringLiteral("%1 bytes written instead of %2").arg(zapis.size()).arg(plik.size());
    for (qsizetype i = 0; i < plik.size(); ++i)
        if (zapis[i] != plik[i])
            return QStringLiteral("offset %1: 0x%2 written instead of 0x%3")
                .arg(i)
                .arg(quint8(zapis[i]), 2, 16, QChar(u'0'))
                .arg(quint8(plik[i]), 2, 16, QChar(u'0'));
    return {};
}

} // namespace

class TestPlikiWzorcowe : public QObject {
    Q_OBJECT

private slots:
    void wzorzec_data();
    void wzorzec();
};

void TestPlikiWzorcowe::wzorzec_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("plik");

    QTest::newRow("opcje") << Format::Opcje << "Opcje.cfg";
    QTest::newRow("grupy") << Format::Grupy << "Grupy.cfg";
    QTest::newRow("rejestr") << Format::Rejestr << "Rejestr.plu";
    QTest::newRow("magazyn krojów") << Format::Kroje << "Schematy.cfg";
    QTest::newRow("krój .kri") << Format::Kroj << "Kroj.kri";
    QTest::newRow("historia") << Format::Historia << "Store1.plu";
    QTest::newRow("zaznaczone .zaz") << Format::Zaznaczone << "Wybrane.zaz";
    QTest::newRow("schemat .shm") << Format::Schemat << "Codzienny.shm";
}

void TestPlikiWzorcowe::wzorzec()
{
    QFETCH(Format, format);
    QFETCH(QString, plik);
    const QString sciezka = QStringLiteral(MARKOLIN_DANE_TESTOWE "/") + plik;
    const QByteArray bajty = CzytajPlik(sciezka);
    QVERIFY2(!bajty.isEmpty(), qPrintable(sciezka));
    const QJsonObject oczekiwane = Oczekiwane(format, sciezka + QStringLiteral(".json"));
    QVERIFY2(!oczekiwane.isEmpty(), qPrintable(sciezka + QStringLiteral(".json")));

    const Odczyt odczyt = Przeczytaj(format, bajty, oczekiwane);
    const QString roznica = Roznica(odczyt.pola, oczekiwane, plik);
    QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
    const QString roznicaBajtow = PierwszaRoznaBajtow(odczyt.zapis, bajty);
    QVERIFY2(roznicaBajtow.isEmpty(), qPrintable(roznicaBajtow));
}

QTEST_GUILESS_MAIN(TestPlikiWzorcowe)
#include "tst_PlikiWzorcowe.moc"
