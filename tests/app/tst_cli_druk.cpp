// markolin-cli print, run as a process on a program directory: a history of products of several
// layouts printed by the groups' layouts and by one layout, what the register learns, and the
// refusals.
#include "DrukCliTestowy.h"
#include "OdczytPdf.h"
#include "ProgramTestowy.h"
#include "TrzymanyKatalog.h"

#include "core/Historia.h"
#include "core/PlikiMagazynow.h"
#include "core/RekordBajtow.h"
#include "core/TOpcje.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/cele/CeleWydruku.h"
#include "program/BlokadaKatalogu.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// With layouts 1..6 by turn, each layout gets six of these products.
constexpr int Produktow = 36;

// Product i: layout 1..6 by turn, two labels for every seventh.
tPLU Produkt(int i)
{
    tPLU p;
    // Names are padded to two digits (Produkt02), which the warning text in bezCenyJednostkowej
    // depends on.
    p.Nazwa = QStringLiteral("Produkt%1").arg(i, 2, 10, QChar(u'0'));
    p.Kod = QStringLiteral("K%1").arg(i);
    p.Cena1 = 5 + i;
    p.IloscDoDruku = i % 7 == 3 ? 2 : 1;
    p.Kroj = qint8(i % 6 + 1);
    return p;
}

class KatalogDruku {
public:
    // `zmiana` changes the products of the history.
    explicit KatalogDruku(const std::function<void(tPLU&, int)>& zmiana = {})
    {
        TBazaKrojow kroje;
        UstawKrojeDomyslne(kroje);
        TOpcje opcje;
        UstawOpcjeDomyslne(opcje);
        // The last entry of the printer list; odmowy can replace it with an index past the list.
        opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
        t.Zapisz(QStringLiteral("Opcje.cfg"), opcje.Bajty());
        t.Zapisz(QStringLiteral("Schematy.cfg"), kroje.Bajty());
        t.Zapisz(QStringLiteral("Grupy.cfg"), TBazaGrup().Bajty());
        t.Zapisz(QStringLiteral("Rejestr.plu"), TBazaRejestru().Bajty());
        t.Zapisz(QStringLiteral("dir_baza.cfg"), QByteArray());
        QByteArray historia = Historia::Naglowek(false);
        for (int i = 0; i < Produktow; ++i) {
            tPLU p = Produkt(i);
            if (zmiana)
                zmiana(p, i);
            historia += Historia::RekordProduktu(p);
        }
        t.Zapisz(QStringLiteral("Store7.plu"), historia);
    }

    void UstawDrukarke(int indeks)
    {
        // The options are read back from the file, so this change keeps what the constructor
        // wrote.
        TOpcje opcje = TOpcje::ZBajtow(t.Czytaj(QStringLiteral("Opcje.cfg")));
        opcje.Drukarka = indeks;
        t.Zapisz(QStringLiteral("Opcje.cfg"), opcje.Bajty());
    }

    void ZmienKroj(int n, const std::function<void(TKrojCenowki&)>& zmiana)
    {
        // The layout is changed in the parsed store and the whole file is rewritten from its
        // bytes.
        TBazaKrojow kroje = TBazaKrojow::ZBajtow(t.Czytaj(QStringLiteral("Schematy.cfg")).left(TBazaKrojow::Rozmiar));
        zmiana(kroje.Kroj(n));
        t.Zapisz(QStringLiteral("Schematy.cfg"), kroje.Bajty());
    }

    Uruchomienie Drukuj(const QStringList& wybor)
    {
        // Every run prints the same history file with a 60-second limit; wybor holds the layout
        // and start position options.
        return UruchomDruk(t.katalog.path(),
                           QStringList{QStringLiteral("--history"), t.Sciezka(QStringLiteral("Store7.plu"))} + wybor, 60000);
    }

    // Read after a run to see which products the print added to the register.
    [[nodiscard]] TBazaRejestru Rejestr() const { return TBazaRejestru::ZBajtow(t.Czytaj(QStringLiteral("Rejestr.plu"))); }

    ProgramTestowy t;
};

QString TekstPdf(const QString& pdf)
{
    // pdftotext with "-" writes the text to standard output, which is decoded here as UTF-8.
    return QString::fromUtf8(UruchomNarzedzie(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).wyjscie);
}

// Names of the products whose index passes the filter, in index order; wgKrojow uses the count to
// size the register.
QStringList Nazwy(std::function<bool(int)> ktore)
{
    QStringList nazwy;
    for (int i = 0; i < Produktow; ++i)
        if (ktore(i))
            nazwy << Produkt(i).Nazwa;
    return nazwy;
}

} // namespace

class TestDrukuCli : public QObject {
    Q_OBJECT
private slots:
    void wgKrojow();
    void jednymKrojem();
    void odNastepnejWolnej();
    void odmowy_data();
    void odmowy();
    void lokalizacja_data();
    void lokalizacja();
    void czekanieNaKatalog_data();
    void czekanieNaKatalog();
    void bezCenyJednostkowej();
};

// One PDF per layout in use, each with the products of its layout; the register learns the
// products printed with one label; no new history, since the table came from one.
void TestDrukuCli::wgKrojow()
{
    KatalogDruku k;
    const Uruchomienie u = k.Drukuj({QStringLiteral("--auto")});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy.join(u'\n')));
    QVERIFY2(u.bledy.isEmpty(), qPrintable(u.bledy.join(u'\n')));
    // Six PDFs in layout order: file n - 1 holds exactly the products with i % 6 + 1 == n and no
    // others.
    QCOMPARE(u.pliki.size(), 6);
    for (int n = 1; n <= 6; ++n) {
        const QString tekst = TekstPdf(u.pliki[n - 1]);
        for (int i = 0; i < Produktow; ++i)
            QCOMPARE(tekst.contains(Produkt(i).Nazwa), i % 6 + 1 == n);
    }
    const TBazaRejestru rejestr = k.Rejestr();
    // 36 products minus the five with two labels: the register must hold 31.
    QCOMPARE(rejestr.LiczbaPozycji, int(Nazwy([](int i) { return i % 7 != 3; }).size()));
    // K0 printed one label and is found at position 1 or later; K3 printed two and is not found.
    QVERIFY(rejestr.SzukajWRejestrze(QStringLiteral("K0")) >= 1);
    QVERIFY(rejestr.SzukajWRejestrze(QStringLiteral("K3")) < 1);
    // Printing from a history file writes no first history file of its own.
    QVERIFY(!QFile::exists(k.t.Sciezka(Historia::NazwaPliku(1))));
}

// "--layout 1": every product with layout 1, whatever its own; its labels run over 4 sheets of 14.
void TestDrukuCli::jednymKrojem()
{
    KatalogDruku k;
    const Uruchomienie u = k.Drukuj({QStringLiteral("--layout"), QStringLiteral("1")});
    QVERIFY2(u.kod == 0, qPrintable(u.bledy.join(u'\n')));
    QCOMPARE(u.pliki.size(), 1);
    // 41 labels on sheets of 14 cells: (41 + 13) / 14 = 3 pages.
    QCOMPARE(CzytajInfoPdf(u.pliki[0]).strony, 3); // 36 products, 5 of them twice: 41 labels
    const QString tekst = TekstPdf(u.pliki[0]);
    for (int i = 0; i < Produktow; ++i)
        QVERIFY2(tekst.contains(Produkt(i).Nazwa), qPrintable(Produkt(i).Nazwa));
}

// "--od 5" puts the first label in the fifth cell; the following "--od dalej" starts right after
// the 41 labels of that job (45 cells: the fourth cell of a sheet of 14), and once more after it.
void TestDrukuCli::odNastepnejWolnej()
{
    KatalogDruku k;
    TBazaKrojow kroje;
    UstawKrojeDomyslne(kroje);
    const TKrojCenowki& kroj = kroje.Kroj(1);
    // The first run fills cells 5..45, and 45 = 3 * 14 + 3, so the next free cell is 4. The second
    // fills 4..44, and 44 = 3 * 14 + 2, leaving 3. The runs depend on each other and must stay in
    // this order.
    const QList<std::pair<QStringList, int>> zadania = {
        {{"--od", "5"}, 5}, {{"--od", "dalej"}, 4}, {{"--od", "dalej"}, 3}};
    for (const auto& [od, pozycja] : zadania) {
        const Uruchomienie u = k.Drukuj(QStringList{QStringLiteral("--layout"), QStringLiteral("1")} + od);
        QVERIFY2(u.kod == 0 && u.pliki.size() == 1, qPrintable(u.bledy.join(u'\n')));
        // Rounds the used cells up to sheets. Start 5 gives (4 + 41 + 13) / 14 = 58 / 14 = 4
        // pages; start 4 and start 3 also give 4.
        QCOMPARE(CzytajInfoPdf(u.pliki[0]).strony, (pozycja - 1 + 41 + 13) / 14);
        // Cells go two to a row, left then right. Cell 5 is column 0, row 2, so x = margLewy and y
        // = margGorny + 2 * wysEtykiety; cell 4 is column 1, row 1.
        const int x = kroj.margLewy + (pozycja - 1) % 2 * kroj.szerEtykiety;
        const int y = kroj.margGorny + (pozycja - 1) / 2 * kroj.wysEtykiety;
        const QRectF komorka(QPointF(NaPunkty(x), NaPunkty(y)),
                             QPointF(NaPunkty(x + kroj.szerEtykiety), NaPunkty(y + kroj.wysEtykiety)));
        // The box of product 0's name on page 1 must lie inside that cell; an empty box means the
        // name is not on the page.
        const QRectF nazwa = RamkaSlowa(u.pliki[0], 1, Produkt(0).Nazwa);
        QVERIFY2(!nazwa.isEmpty() && komorka.contains(nazwa), qPrintable(od.join(u' ')));
    }
}

void TestDrukuCli::odmowy_data()
{
    QTest::addColumn<QStringList>("wybor");
    QTest::addColumn<int>("drukarka"); // the option's printer index; -1: "Plik PDF"
    QTest::addColumn<QString>("blad");
    // odmowy itself gives layout 3 zero columns, hence 0 x 7 labels per sheet.
    QTest::newRow("krój bez kolumn") << QStringList{"--layout", "3"} << -1
                                     << "markolin-cli: Krój \"Lista duża\" nie może być wydrukowany: na kartce mieści "
                                        "się 0 x 7 etykiet.";
    QTest::newRow("krój nieużywany") << QStringList{"--layout", "17"} << -1 << "markolin-cli: krój nr 17 nie jest używany";
    QTest::newRow("bez wyboru kroju") << QStringList{} << -1
                                      << "markolin-cli: użycie: markolin-cli print (--history PLIK | --changed) "
                                         "(--auto | --layout N) [--od N | --od dalej]";
    QTest::newRow("numer nie liczbą") << QStringList{"--layout", "x"} << -1
                                      << "markolin-cli: użycie: markolin-cli print (--history PLIK | --changed) "
                                         "(--auto | --layout N) [--od N | --od dalej]";
    QTest::newRow("pozycja za kartką") << QStringList{"--layout", "1", "--od", "15"} << -1
                                       << "markolin-cli: Nie ma etykiety nr 15 na kartce kroju \"Domyślna 800x400\": "
                                          "pozycja startowa może wynosić od 1 do 14.";
    QTest::newRow("pozycja zero") << QStringList{"--layout", "1", "--od", "0"} << -1
                                  << "markolin-cli: Nie ma etykiety nr 0 na kartce kroju \"Domyślna 800x400\": "
                                     "pozycja startowa może wynosić od 1 do 14.";
    // With --auto the start position is refused against a layout in use whose sheet holds two
    // cells.
    QTest::newRow("pozycja za najmniejszą kartką") << QStringList{"--auto", "--od", "3"} << -1
                                                   << "markolin-cli: Nie ma etykiety nr 3 na kartce kroju \"Warzywa "
                                                      "B5\": pozycja startowa może wynosić od 1 do 2.";
    QTest::newRow("pozycja nie liczbą") << QStringList{"--layout", "1", "--od", "dalsza"} << -1
                                        << "markolin-cli: użycie: markolin-cli print (--history PLIK | --changed) "
                                           "(--auto | --layout N) [--od N | --od dalej]";
    QTest::newRow("pozycja bez wartości") << QStringList{"--layout", "1", "--od"} << -1
                                          << "markolin-cli: użycie: markolin-cli print (--history PLIK | --changed) "
                                             "(--auto | --layout N) [--od N | --od dalej]";
    // Index 99 is past the printer list; the message counts from 1, so it names printer 100.
    QTest::newRow("drukarki nie ma") << QStringList{"--layout", "1"} << 99
                                     << "markolin-cli: Wybrana drukarka (nr 100) nie jest dostępna. Wybierz drukarkę w "
                                        "konfiguracji.";
}

// Refused with one clear line and a non-zero exit; nothing printed, nothing remembered.
void TestDrukuCli::odmowy()
{
    QFETCH(QStringList, wybor);
    QFETCH(int, drukarka);
    QFETCH(QString, blad);
    KatalogDruku k;
    // -1 keeps the printer the constructor set.
    if (drukarka >= 0)
        k.UstawDrukarke(drukarka);
    // Layout 3 gets zero columns in every row; only the row krój bez kolumn selects it.
    k.ZmienKroj(3, [](TKrojCenowki& kroj) { kroj.ilePoziomo = 0; });
    // The register's bytes are kept so the end can prove a refusal leaves them unchanged.
    const QByteArray rejestr = k.t.Czytaj(QStringLiteral("Rejestr.plu"));
    const Uruchomienie u = k.Drukuj(wybor);
    QCOMPARE(u.kod, 1);
    QCOMPARE(u.bledy, QStringList{blad});
    QVERIFY(u.pliki.isEmpty());
    // Wydruki may be created, but it must stay empty.
    QVERIFY(!QDir(k.t.Sciezka(QStringLiteral("Wydruki"))).exists()
            || QDir(k.t.Sciezka(QStringLiteral("Wydruki"))).isEmpty());
    QCOMPARE(k.t.Czytaj(QStringLiteral("Rejestr.plu")), rejestr);
}

void TestDrukuCli::lokalizacja_data()
{
    QTest::addColumn<QStringList>("zmienne"); // over a timer's environment; "NAZWA=" removes one
    QTest::addColumn<QString>("cenaZaKg");
    QTest::addColumn<QString>("data");
    // Polish form with day, month, four-digit year and time, e.g. 3.11.2026 14:05; the English row
    // expects a short form such as 11/3/26.
    const QString polska = QStringLiteral(R"(\d{1,2}\.\d{2}\.\d{4} \d{2}:\d{2})");
    QTest::newRow("timer: LANG=C.UTF-8") << QStringList{} << "8,52 zł/kg" << polska;
    // LANG= removes the only locale variable. Unset, C and POSIX all print the Polish form; only a
    // named locale such as en_US changes the separators.
    QTest::newRow("żadnej lokalizacji") << QStringList{"LANG="} << "8,52 zł/kg" << polska;
    QTest::newRow("LC_ALL=POSIX") << QStringList{"LC_ALL=POSIX"} << "8,52 zł/kg" << polska;
    QTest::newRow("pulpit polski") << QStringList{"LANG=pl_PL.UTF-8"} << "8,52 zł/kg" << polska;
    QTest::newRow("nazwana angielska zostaje")
        << QStringList{"LANG=en_US.UTF-8"} << "8.52 zł/kg" << QStringLiteral(R"(\d{1,2}/\d{1,2}/\d{2})");
}

// The same labels whether a desktop or a timer started the run; a locale the environment names
// is the one used. Nothing of Qt's own messages on stderr.
void TestDrukuCli::lokalizacja()
{
    QFETCH(QStringList, zmienne);
    QFETCH(QString, cenaZaKg);
    QFETCH(QString, data);
    KatalogDruku k;
    tPLU p = Produkt(0);
    p.Cena4 = 8.52;
    p.JednostkaCala = QStringLiteral("kg");
    // The history is replaced by one product whose Cena4 is 8.52 with kg as unit; its label shows
    // that price with the row's decimal separator.
    k.t.Zapisz(QStringLiteral("Store7.plu"), Historia::Naglowek(false) + Historia::RekordProduktu(p));
    const QTemporaryDir dom;
    QProcessEnvironment srodowisko = SrodowiskoTimera(dom.path());
    for (const QString& z : zmienne) {
        // section(u'=', 1) keeps every further '=' in the value; an empty value removes the name
        // instead of setting it.
        const QString nazwa = z.section(u'=', 0, 0);
        const QString wartosc = z.section(u'=', 1);
        if (wartosc.isEmpty())
            srodowisko.remove(nazwa);
        else
            srodowisko.insert(nazwa, wartosc);
    }
    // UruchomDruk only adds MARKOLIN_DIR, so the run sees nothing beyond the timer environment and
    // the row's changes.
    const Uruchomienie u = UruchomDruk(k.t.katalog.path(), {QStringLiteral("--history"), k.t.Sciezka(QStringLiteral("Store7.plu")),
                                                            QStringLiteral("--layout"), QStringLiteral("1")},
                                       60000, srodowisko);
    QVERIFY2(u.kod == 0, qPrintable(u.bledy.join(u'\n')));
    QCOMPARE(u.pliki.size(), 1);
    const QString tekst = TekstPdf(u.pliki[0]);
    QVERIFY2(tekst.contains(cenaZaKg), qPrintable(tekst));
    QVERIFY2(tekst.contains(QRegularExpression(data)), qPrintable(tekst));
    QCOMPARE(u.bledy, QStringList());
}

// What the process holding the directory does: it ends while the print waits, outlives the wait,
// or dies and leaves its lock behind.
enum class Inny { KonczyWTrakcie, PracujeDluzej, Zabity };

void TestDrukuCli::czekanieNaKatalog_data()
{
    QTest::addColumn<Inny>("inny");
    QTest::addColumn<int>("limitMs");
    QTest::newRow("inny kończy, gdy druk czeka") << Inny::KonczyWTrakcie << 60000;
    QTest::newRow("inny pracuje dłużej niż limit") << Inny::PracujeDluzej << 1000;
    QTest::newRow("inny zginął, jego blokada została") << Inny::Zabity << 60000;
}

// Another process holds the program directory: the print waits, telling standard error, and goes
// on once the other one ends or died; after its limit it ends with exit 1, nothing printed or
// written, the other process's log kept.
void TestDrukuCli::czekanieNaKatalog()
{
    QFETCH(Inny, inny);
    QFETCH(int, limitMs);
    KatalogDruku k;
    const QString katalog = k.t.katalog.path();
    // A prior log line, so the test can see that the waiting run appends to the log rather than
    // replacing it.
    k.t.Zapisz(QStringLiteral("Operacje.log"), "poprzedni\r\n");
    const QByteArray rejestr = k.t.Czytaj(QStringLiteral("Rejestr.plu"));
    // The hold must be in place before the print starts; Zabij leaves a lock whose owner is gone.
    TrzymanyKatalog trzymajacy(katalog);
    QVERIFY(trzymajacy.Trzyma());
    if (inny == Inny::Zabity)
        trzymajacy.Zabij();

    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("MARKOLIN_DIR"), katalog);
    // The wait limit is given in whole seconds: 1000 ms gives 1, 60000 ms gives 60.
    srodowisko.insert(QStringLiteral("MARKOLIN_WAIT"), QString::number(limitMs / 1000));
    proces.setProcessEnvironment(srodowisko);
    proces.start(QStringLiteral(MARKOLIN_CLI), {QStringLiteral("print"), QStringLiteral("--history"),
                                                k.t.Sciezka(QStringLiteral("Store7.plu")), QStringLiteral("--layout"),
                                                QStringLiteral("1")});
    QByteArray bledy;
    if (inny == Inny::KonczyWTrakcie) {
        // Standard error is collected into bledy until it mentions czekam, for at most 20 s; the
        // collected text is kept for the final comparison.
        QTRY_VERIFY_WITH_TIMEOUT((bledy += proces.readAllStandardError()).contains("czekam"), 20000);
        QTest::qWait(300);
        // 300 ms later the print must still be running, really waiting, and the log must hold the
        // prior line and then the waiting text.
        QCOMPARE(proces.state(), QProcess::Running);
        QCOMPARE(k.t.Dziennik(), QStringList({"poprzedni", TekstCzekania(katalog, limitMs)}));
        trzymajacy.Zwolnij();
    }
    QVERIFY(proces.waitForFinished(60000));
    bledy += proces.readAllStandardError();
    const QStringList pliki = QString::fromUtf8(proces.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

    QStringList oczekiwane;
    // A dead holder's lock is not waited on, so there is no waiting line. A live holder gives the
    // waiting line, and outliving the limit adds the end-of-wait line.
    if (inny != Inny::Zabity)
        oczekiwane << QStringLiteral("markolin-cli: ") + TekstCzekania(katalog, limitMs);
    if (inny == Inny::PracujeDluzej)
        oczekiwane << QStringLiteral("markolin-cli: ") + TekstKoncaCzekania(katalog, limitMs);
    QCOMPARE(QString::fromUtf8(bledy).split(u'\n', Qt::SkipEmptyParts), oczekiwane);
    const bool wydrukowal = inny != Inny::PracujeDluzej;
    QCOMPARE(proces.exitCode(), wydrukowal ? 0 : 1);
    QCOMPARE(pliki.size(), wydrukowal ? 1 : 0);
    // The register's bytes change exactly when a print happened.
    QCOMPARE(k.t.Czytaj(QStringLiteral("Rejestr.plu")) != rejestr, wydrukowal);
    if (!wydrukowal)
        QCOMPARE(k.t.Dziennik().first(), QStringLiteral("poprzedni"));
}

// Products sold by the kilogram without a net content, on a layout that prints the unit price:
// nobody is there to ask, so standard error and the log say it, and every label prints.
void TestDrukuCli::bezCenyJednostkowej()
{
    // Products 2 and 8 both use layout 3 (2 % 6 + 1 and 8 % 6 + 1), the layout whose per-kilo
    // price element is made visible below.
    KatalogDruku k([](tPLU& p, int i) {
        if (i == 2 || i == 8)
            p.JednostkaCala = QStringLiteral("kg");
    });
    k.ZmienKroj(3, [](TKrojCenowki& kroj) { kroj.Element(TRodzajElementu::elCenaZaKilo).widoczny = true; });
    // The layout name is read back from the file, so the expected text follows whatever the
    // default layout 3 is called.
    const QString nazwaKroju = TBazaKrojow::ZBajtow(k.t.Czytaj(QStringLiteral("Schematy.cfg")).left(TBazaKrojow::Rozmiar))
                                   .Kroj(3)
                                   .nazwaKroju;
    const QString tekst = QStringLiteral("Liczba etykiet bez ceny za jednostkę miary (krój \"%1\"): 2. Te towary mają "
                                         "jednostkę miary, ale gramaturę 0, więc ich ceny za jednostkę nie można "
                                         "obliczyć: - Produkt02 - Produkt08")
                              .arg(nazwaKroju);
    const Uruchomienie u = k.Drukuj({QStringLiteral("--auto")});
    QCOMPARE(u.kod, 0);
    // The warning is the only line on standard error, and it does not stop the run: exit 0 and all
    // six PDFs.
    QCOMPARE(u.bledy, QStringList{QStringLiteral("markolin-cli: ") + tekst});
    QCOMPARE(u.pliki.size(), 6);
    // Index 2 is layout 3's PDF; both products without a unit price still print there.
    const QString pdf = TekstPdf(u.pliki[2]);
    QVERIFY(pdf.contains(QStringLiteral("Produkt02")) && pdf.contains(QStringLiteral("Produkt08")));
    // The directory's log must contain the same warning text.
    QVERIFY(k.t.Dziennik().contains(tekst));
}

QTEST_MAIN(TestDrukuCli)
#include "tst_cli_druk.moc"
