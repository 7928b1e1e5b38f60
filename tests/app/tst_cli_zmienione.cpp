// markolin-cli print --changed as a process on a copy of the demo shop: the changed and new
// products are printed with barcodes that decode, a second run finds nothing to print, and after
// one price changes in the shop's database a third run prints exactly that product. Changed
// products whose groups are not printed are a quiet day: a note and exit 0. A shop that cannot be
// read ends with one line on standard error and a non-zero exit.
#include "DrukCliTestowy.h"
#include "NarzedziaZewnetrzne.h"
#include "OdczytPdf.h"
#include "SklepDemo.h"

#include "core/PlikiMagazynow.h"
#include "core/TBazaGrup.h"
#include "core/TBazaRejestru.h"
#include "layouts/TBazaKrojow.h"
#include "printing/cele/CeleWydruku.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

Uruchomienie Drukuj(const QString& katalog, const QStringList& wybor)
{
    return UruchomDruk(katalog, QStringList{QStringLiteral("--changed")} + wybor, 120000);
}

// The barcodes of every page of the PDFs, rendered as the shop's scanner would see them.
std::set<QString> Kody(const QStringList& pdfy, const QString& katalogObrazow)
{
    std::set<QString> kody;
    QStringList obrazy;
    for (int i = 0; i < pdfy.size(); ++i) {
        const QString przedrostek = katalogObrazow + QStringLiteral("/pdf%1").arg(i);
        if (!UruchomNarzedzie(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"),
                                                          QStringLiteral("300"), QStringLiteral("-png"), pdfy[i],
                                                          przedrostek})
                 .Udane())
            qFatal("pdftoppm failed on %s", qPrintable(pdfy[i]));
    }
    for (const QString& plik : QDir(katalogObrazow).entryList({QStringLiteral("*.png")}))
        obrazy << katalogObrazow + u'/' + plik;
    QString blad;
    const auto znalezione = CzytajKodyKreskowe(obrazy, &blad);
    if (!blad.isEmpty())
        qFatal("%s", qPrintable(blad));
    for (const QStringList& lista : znalezione)
        for (const QString& kod : lista)
            kody.insert(kod.section(u':', 1));
    return kody;
}

// The shop's own connection, which may write.
class BazaDemo {
public:
    explicit BazaDemo(const QString& plik)
    {
        baza_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demo-testu"));
        baza_.setDatabaseName(plik);
        if (!baza_.open())
            qFatal("cannot open the demo shop");
    }
    ~BazaDemo()
    {
        baza_.close();
        baza_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("demo-testu"));
    }
    [[nodiscard]] std::set<QString> Eany()
    {
        std::set<QString> eany;
        QSqlQuery q(QStringLiteral("SELECT ean FROM towary WHERE ean IS NOT NULL"), baza_);
        while (q.next())
            eany.insert(q.value(0).toString());
        return eany;
    }
    // An EAN-13 product that is not weighed in the shop: its barcode is printed whole.
    [[nodiscard]] std::pair<QString, QString> ZwyklyTowar()
    {
        QSqlQuery q(QStringLiteral("SELECT nazwa, ean FROM towary WHERE length(ean) = 13 AND ean NOT LIKE '2%' "
                                   "ORDER BY id LIMIT 1"),
                    baza_);
        if (!q.next())
            qFatal("no EAN-13 product in the demo shop");
        return {q.value(0).toString(), q.value(1).toString()};
    }
    bool Wykonaj(const QString& sql) { return QSqlQuery(baza_).exec(sql); }

private:
    QSqlDatabase baza_;
};

} // namespace

class TestDrukuZmienionych : public QObject {
    Q_OBJECT
private slots:
    void trzyUruchomienia();
    void bezKrojowDoWydruku();
    void bazaNieczytelna();
};

void TestDrukuZmienionych::trzyUruchomienia()
{
    QTemporaryDir katalog;
    const int plikPdf = int(CzytajListeDrukarek().size()) - 1;
    const WynikDemo demo = UtworzSklepDemo(katalog.path(), {.produkty = 60, .drukarka = plikPdf});
    QVERIFY2(demo.ok, qPrintable(demo.blad));
    QVERIFY(demo.zmienione + demo.nowe > 0);

    const Uruchomienie pierwsze = Drukuj(katalog.path(), {QStringLiteral("--auto")});
    QVERIFY2(pierwsze.kod == 0, qPrintable(pierwsze.bledy.join(u'\n')));
    QVERIFY(!pierwsze.pliki.isEmpty());
    QTemporaryDir obrazy1;
    const std::set<QString> kody = Kody(pierwsze.pliki, obrazy1.path());
    QVERIFY(!kody.empty());
    std::set<QString> eany;
    {
        BazaDemo baza(katalog.filePath(PlikBazyDemo));
        eany = baza.Eany();
    }
    for (const QString& kod : kody)
        QVERIFY2(eany.count(kod) == 1, qPrintable(kod));

    // The print taught the register: nothing is new or changed any more.
    const Uruchomienie drugie = Drukuj(katalog.path(), {QStringLiteral("--auto")});
    QCOMPARE(drugie.kod, 0);
    QVERIFY(drugie.pliki.isEmpty());

    QString nazwa;
    QString ean;
    {
        BazaDemo baza(katalog.filePath(PlikBazyDemo));
        std::tie(nazwa, ean) = baza.ZwyklyTowar();
        QVERIFY(baza.Wykonaj(QStringLiteral("UPDATE towary SET cena_detal = cena_detal + 1.11 WHERE ean = '%1'").arg(ean)));
    }
    const Uruchomienie trzecie = Drukuj(katalog.path(), {QStringLiteral("--layout"), QStringLiteral("1")});
    QVERIFY2(trzecie.kod == 0, qPrintable(trzecie.bledy.join(u'\n')));
    QCOMPARE(trzecie.pliki.size(), 1);
    QTemporaryDir obrazy3;
    QCOMPARE(Kody(trzecie.pliki, obrazy3.path()), std::set<QString>{ean});
    const QString tekst = QString::fromUtf8(
        UruchomNarzedzie(QStringLiteral("pdftotext"), {trzecie.pliki[0], QStringLiteral("-")}).wyjscie);
    QVERIFY2(tekst.contains(nazwa.section(u' ', 0, 0)), qPrintable(tekst));
}

// The groups as a fresh program directory makes them: no default layout, so every group is "Nie
// drukowana". The changed products print nothing, every day: that is said on standard error and
// the run ends with 0, so that a timer does not report a failure; the register stays as it was.
void TestDrukuZmienionych::bezKrojowDoWydruku()
{
    QTemporaryDir katalog;
    const int plikPdf = int(CzytajListeDrukarek().size()) - 1;
    const WynikDemo demo = UtworzSklepDemo(katalog.path(), {.produkty = 60, .drukarka = plikPdf});
    QVERIFY2(demo.ok, qPrintable(demo.blad));
    QVERIFY(demo.zmienione + demo.nowe > 0);
    QFile schematy(katalog.filePath(QStringLiteral("Schematy.cfg")));
    QVERIFY(schematy.open(QIODevice::ReadOnly));
    TBazaKrojow kroje = TBazaKrojow::ZBajtow(schematy.readAll().left(TBazaKrojow::Rozmiar));
    schematy.close();
    kroje.krojDomyslny = 0;
    QVERIFY(ZapiszPlikAtomowo(katalog.filePath(QStringLiteral("Schematy.cfg")), kroje.Bajty()));
    QVERIFY(ZapiszPlikAtomowo(katalog.filePath(QStringLiteral("Grupy.cfg")), TBazaGrup().Bajty()));
    const auto czytajRejestr = [&] {
        QFile plik(katalog.filePath(QStringLiteral("Rejestr.plu")));
        return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    };
    const QByteArray bajtyPrzed = czytajRejestr();
    QCOMPARE(bajtyPrzed.size(), TBazaRejestru::Rozmiar);
    const TBazaRejestru przed = TBazaRejestru::ZBajtow(bajtyPrzed);

    for (int dzien = 1; dzien <= 2; ++dzien) {
        const Uruchomienie u = Drukuj(katalog.path(), {QStringLiteral("--auto")});
        QCOMPARE(u.kod, 0);
        QVERIFY(u.pliki.isEmpty());
        QCOMPARE(u.bledy, QStringList{QStringLiteral("markolin-cli: nic nie wydrukowano: żaden produkt nie ma kroju "
                                                     "do wydruku")});
    }
    // Nothing printed, nothing learnt: the same keys at the same prices.
    const QByteArray bajtyPo = czytajRejestr();
    QCOMPARE(bajtyPo.size(), TBazaRejestru::Rozmiar);
    const TBazaRejestru po = TBazaRejestru::ZBajtow(bajtyPo);
    QCOMPARE(po.LiczbaPozycji, przed.LiczbaPozycji);
    for (int i = 1; i <= po.LiczbaPozycji; ++i)
        QVERIFY(po[i].Klucz == przed[i].Klucz && po[i].Cena == przed[i].Cena);
}

// A template that the shop's database refuses: the reason on standard error, exit 1, no PDF.
void TestDrukuZmienionych::bazaNieczytelna()
{
    QTemporaryDir katalog;
    const int plikPdf = int(CzytajListeDrukarek().size()) - 1;
    QVERIFY(UtworzSklepDemo(katalog.path(), {.produkty = 10, .drukarka = plikPdf}).ok);
    QVERIFY(QFile::remove(katalog.filePath(PlikBazyDemo)));
    QVERIFY(QDir(katalog.path()).mkdir(PlikBazyDemo)); // a folder where the file was: SQLite cannot open it
    const Uruchomienie u = Drukuj(katalog.path(), {QStringLiteral("--auto")});
    QCOMPARE(u.kod, 1);
    QVERIFY(u.pliki.isEmpty());
    QCOMPARE(u.bledy.size(), 1);
    QVERIFY2(u.bledy[0].startsWith(QStringLiteral("markolin-cli: ")), qPrintable(u.bledy[0]));
}

QTEST_GUILESS_MAIN(TestDrukuZmienionych)
#include "tst_cli_zmienione.moc"
