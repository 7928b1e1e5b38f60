// The demo shop: the generated products and documents, and the program directory that
// markolin-demo makes: it starts without a box, passes the connection test, and "Wczytaj tylko
// zmienione" finds exactly the products its register says changed or new.
#include "GeneratorSklepu.h"
#include "KomunikatySkryptowe.h"
#include "Narzedzie.h"
#include "PostepTestowy.h"
#include "SklepDemo.h"
#include "core/TBazaPLU.h"
#include "layouts/KodEAN.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "shopdb/SejfWPamieci.h"
#include "shopdb/TestPolaczenia.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/ZapytanieDokumentow.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

// Four independent tests: the generator's data alone, a demo program directory opened and loaded
// as the program does, and the printer option written into an existing directory by function and
// by the markolin-demo tool.
class TestDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void towary();
    void dokumenty();
    void katalogProgramu();
    void drukarka();
};

void TestDemo::towary()
{
    const QDate dzis(2024, 11, 20);
    // A fixed day and seed 7 make the data repeatable; the same call is repeated below to check
    // that.
    const DaneSklepu dane = GenerujSklep(3000, dzis, 7);
    QCOMPARE(dane.towary.size(), size_t(3000));
    // Sets drop duplicates, so their sizes of 3000 after the loop show that no code and no barcode
    // repeats.
    std::set<QString> kody;
    std::set<QString> paskowe;
    int ean8 = 0;
    int wewnetrzne = 0;
    int polskie = 0;
    const QRegularExpression polskieLitery(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    for (const TowarSklepu& t : dane.towary) {
        kody.insert(t.kod);
        paskowe.insert(t.ean);
        const RodzajEAN rodzaj = RodzajKoduEAN(t.ean);
        QVERIFY2(rodzaj == RodzajEAN::Ean13 || rodzaj == RodzajEAN::Ean8, qPrintable(t.ean));
        ean8 += rodzaj == RodzajEAN::Ean8;
        if (t.ean.startsWith(QStringLiteral("28"))) {
            ++wewnetrzne;
            QCOMPARE(t.jednostka, QStringLiteral("kg")); // weighed goods
        }
        polskie += t.nazwa.contains(polskieLitery);
        QVERIFY(t.gramatura > 0);
        QVERIFY(!t.jednostka.isEmpty() && !t.jednostkaCalosci.isEmpty());
        // The retail price must be positive, and both the wholesale and the promotional price must
        // lie strictly below it.
        QVERIFY2(t.cenaDetal > 0 && t.cenaHurt < t.cenaDetal && t.cenaPromo < t.cenaDetal, qPrintable(t.nazwa));
        // Group ids are 1-based, running up to the number of generated groups.
        QVERIFY(t.idGrupy >= 1 && t.idGrupy <= dane.grupy.size());
    }
    QCOMPARE(kody.size(), size_t(3000));
    QCOMPARE(paskowe.size(), size_t(3000));
    // The lower bounds only show that each kind occurs in bulk among 3000 products: EAN-8 codes,
    // in-store "28" codes and names with Polish letters.
    QVERIFY(ean8 > 10);
    QVERIFY(wewnetrzne > 100);
    QVERIFY(polskie > 1000);
    // The same seed makes the same shop.
    const DaneSklepu znowu = GenerujSklep(3000, dzis, 7);
    // Every 97th product is compared, indexes 0, 97, … 2910, which is 31 names.
    for (size_t i = 0; i < dane.towary.size(); i += 97)
        QCOMPARE(znowu.towary[i].nazwa, dane.towary[i].nazwa);
}

void TestDemo::dokumenty()
{
    const QDate dzis(2024, 11, 20);
    const DaneSklepu dane = GenerujSklep(500, dzis, 7);
    QVERIFY(dane.dokumenty.size() >= 14);
    int ostatnie30 = 0;
    for (const DokumentSklepu& d : dane.dokumenty) {
        // Each document lies within the 42 days up to and including dzis.
        QVERIFY(d.data <= dzis && d.data >= dzis.addDays(-42));
        ostatnie30 += d.data >= dzis.addDays(-30);
        QVERIFY(!d.pozycje.empty());
        for (const PozycjaDokumentu& p : d.pozycje)
            QVERIFY(p.ilosc > 0 && p.idTowaru >= 1 && p.idTowaru <= 500);
    }
    // Some documents fall in the last 30 days and some before them, so a 30-day filter over this
    // data has both kinds to tell apart.
    QVERIFY(ostatnie30 > 5 && ostatnie30 < int(dane.dokumenty.size()));
}

void TestDemo::katalogProgramu()
{
    QTemporaryDir katalog;
    UstawieniaDemo u;
    u.produkty = 2000;
    // The printer number chosen here is read back from the program's options below.
    u.drukarka = 3;
    const WynikDemo demo = UtworzSklepDemo(katalog.path(), u);
    QVERIFY2(demo.ok, qPrintable(demo.blad));
    QCOMPARE(demo.towary, 2000);
    // 40 changed and 40 new, and the reduced products, printed before at their old prices.
    QCOMPARE(demo.zmienione + demo.nowe, 80 + demo.obnizki);

    KomunikatySkryptowe komunikaty;
    TProgram p(katalog.path(), komunikaty, QLocale(QLocale::Polish));
    // The in-memory store for the connection password is set before WczytajMagazyny reads the
    // directory.
    p.HasloPolaczenia.UstawSejf(std::make_unique<SejfWPamieci>());
    WczytajMagazyny(p);
    // No message shown while loading means the program starts without a box; on failure every
    // message's text is printed.
    QVERIFY2(komunikaty.pokazane.isEmpty(), qPrintable(komunikaty.Teksty().join(u'\n')));
    QCOMPARE(p.CiagPolaczenia, QStringLiteral("Provider=SQLite;Data Source=SklepDemo.db"));
    QCOMPARE(p.Opcje.Drukarka, 3);
    QVERIFY(p.BazaKrojow.Aktywny(6));

    // The connection is tested with an empty password and no window.
    QVERIFY(SprawdzPolaczenie(p.srodowisko.katalog, p.CiagPolaczenia, QString(), nullptr).poprawny);
    MagazynyImportu m = p.DoImportu();
    PostepTestowy postep;
    const WynikImportu wynik = CzytajTowary(m, &postep);
    QVERIFY2(wynik.ok, qPrintable(wynik.blad));
    // The load adds exactly as many products as the demo reports changed plus new.
    QCOMPARE(wynik.dodane, demo.zmienione + demo.nowe);
    QVERIFY(komunikaty.pokazane.isEmpty());
    // The price log agrees with the shop: the load found no change, and the reductions of the
    // last weeks are there, each below its lowest price, for layout "Promocja" to print.
    std::vector<QString> klucze;
    for (const WierszTowaru& w : p.Towary.Wiersze())
        klucze.push_back(w.KOD);
    // Reductions are looked up by each loaded product's KOD; their number must match what the demo
    // reported.
    const QHash<QString, Obnizka> obnizki = p.Ceny.Dziennik().Obnizki(klucze);
    QCOMPARE(obnizki.size(), demo.obnizki);
    QVERIFY(demo.obnizki > 20);
    for (const Obnizka& o : obnizki) {
        QVERIFY(o.cena < o.najnizsza);
        // Each reduction is below its lowest earlier price and dated within the 20 days before
        // today, today itself excluded.
        QVERIFY(o.dzien >= QDate::currentDate().addDays(-20) && o.dzien < QDate::currentDate());
    }
    for (const QString& klucz : klucze) {
        const std::vector<ZmianaCeny> zmiany = p.Ceny.Dziennik().Zmiany(klucz);
        // Every product has at least one logged change, the last one before today.
        QVERIFY(!zmiany.empty() && zmiany.back().dzien < QDate::currentDate());
    }
    const TKrojCenowki& promocja = p.BazaKrojow.Kroj(NumerKrojuPromocji);
    QVERIFY(p.BazaKrojow.Aktywny(NumerKrojuPromocji));
    QCOMPARE(promocja.nazwaKroju, QStringLiteral("Promocja"));
    // The Promocja layout's second and third text elements hold the placeholders for the 30-day
    // lowest price and the reduction in percent.
    QVERIFY(promocja.Element(TRodzajElementu::elNapis2).tekst.contains(QStringLiteral("{NAJNIZSZA30}")));
    QVERIFY(promocja.Element(TRodzajElementu::elNapis3).tekst.contains(QStringLiteral("{OBNIZKA%}")));
    // Every product got its group's layout: weighed goods the large labels, fruit "Warzywa B5".
    for (int i = 1; i <= p.BazaPLU.LiczbaPLU; ++i) {
        const tPLU& t = p.BazaPLU[i];
        if (t.Grupa == u"OWOCE I WARZYWA")
            QCOMPARE(t.Kroj, std::int8_t(6));
        else if (t.Grupa == u"WĘDLINY" || t.Grupa == u"MIĘSO")
            QCOMPARE(t.Kroj, std::int8_t(4));
        else
            QVERIFY(t.Kroj == 1 || t.Kroj == 2);
    }

    // The goods received in the last 30 days, with their quantities as label counts.
    ZapytanieDokumentow dokumenty;
    // Documents are opened up to today's date, and the products of the first one are loaded.
    QVERIFY(OtworzDokumenty(m, dokumenty, true, QDate::currentDate()).ok);
    QVERIFY(!dokumenty.Dokumenty().empty());
    QVERIFY(OtworzTowaryDokumentow(m, {dokumenty.Dokumenty().front().ID_DOK}).ok);
    // The PLU base is emptied first, so the count check covers only the document's products.
    p.BazaPLU.Wyczysc();
    QVERIFY(WczytajWynik(m, KtoreTowary::Wszystkie, LiczbaCenowek::JakNaDokumencie, nullptr).dodane > 0);
    for (int i = 1; i <= p.BazaPLU.LiczbaPLU; ++i)
        QVERIFY(p.BazaPLU[i].IloscDoDruku >= 2);
}

void TestDemo::drukarka()
{
    QTemporaryDir katalog;
    // A demo made with no printer given, so the options file starts with printer 0.
    QVERIFY(UtworzSklepDemo(katalog.path(), {.produkty = 10}).ok);
    const QString opcje = katalog.filePath(QStringLiteral("Opcje.cfg"));
    QFile plik(opcje);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    const QByteArray przed = plik.readAll();
    plik.close();
    QString blad;
    QVERIFY(UstawDrukarke(katalog.path(), 5, blad));
    QVERIFY(plik.open(QIODevice::ReadOnly));
    TOpcje po = TOpcje::ZBajtow(plik.readAll());
    plik.close();
    QCOMPARE(po.Drukarka, 5);
    po.Drukarka = 0;
    // Setting printer 0 back must restore the original bytes exactly, which shows that
    // UstawDrukarke changed the printer field alone.
    QCOMPARE(po.Bajty(), przed);

    // The program: a whole shop, and the printer option alone on an existing one.
    const WynikNarzedzia nowy = UruchomNarzedzie(QStringLiteral(MARKOLIN_DEMO), {katalog.filePath(QStringLiteral("d")),
                                                                                   QStringLiteral("--produkty"),
                                                                                   QStringLiteral("50")});
    // The tool builds a new shop of 50 products in subdirectory "d", and its database file must
    // exist afterwards.
    QVERIFY2(nowy.Udane(), qPrintable(nowy.Opis()));
    QVERIFY(QFile::exists(katalog.filePath(QStringLiteral("d/SklepDemo.db"))));
    // "--drukarka" with no number, run on an existing shop, still succeeds.
    QVERIFY(UruchomNarzedzie(QStringLiteral(MARKOLIN_DEMO), {katalog.filePath(QStringLiteral("d")),
                                                             QStringLiteral("--drukarka")})
                .Udane());
    // A count flag without a directory, and a count that is not a number, both end with exit code
    // 2.
    QCOMPARE(UruchomNarzedzie(QStringLiteral(MARKOLIN_DEMO), {QStringLiteral("--produkty")}).kod, 2);
    QCOMPARE(UruchomNarzedzie(QStringLiteral(MARKOLIN_DEMO), {katalog.path(), QStringLiteral("--produkty"),
                                                              QStringLiteral("zero")})
                 .kod,
             2);
}

QTEST_GUILESS_MAIN(TestDemo)
#include "tst_demo.moc"
