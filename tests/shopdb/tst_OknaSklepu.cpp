// The windows on the shop database, against a SQLite shop made by the test: the product browser
// (the typing delay, title clicks, "Dodaj", hidden columns, kept widths, a failing query), the
// document window with its tick grid, and the barcode search.
#include "NapisyWidoczne.h"
#include "SklepTestowy.h"

#include "dialogs/okna/fHint.h"
#include "dialogs/okna/fWybPask.h"
#include "shopdb/okna/CheckDBGrid.h"
#include "shopdb/okna/fWybKod.h"
#include "shopdb/okna/fWybTow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

void Zrzut(QWidget& okno, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("MARKOLIN_ZRZUTY");
    if (!katalog.isEmpty() && QDir().mkpath(katalog))
        okno.grab().save(katalog + u'/' + nazwa + QStringLiteral(".png"));
}

template <typename T>
T* Znajdz(const QWidget& okno, const char* nazwa)
{
    T* w = okno.findChild<T*>(QString::fromLatin1(nazwa));
    if (!w)
        qFatal("no %s", nazwa);
    return w;
}

const QString DostawcaDlugi = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Hurtownia Artykułów Spożywczych i "
                                             "Przemysłowych „Społem” Spółdzielnia Spożywców w Wąchocku");

// A shop of five products and three goods receipts; 17 listed before 230 (by date).
struct Sklep {
    SklepTestowy s{RodzajSerwera::SQLite, nullptr};

    Sklep()
    {
        const bool ok = s.Gotowy()
                        && s.Wstaw({{"1", "Mleko 2%", "5900000000017", "NABIAŁ", 2.99},
                                    {"2", "Mleczko", "5900000000024", "NABIAŁ", 1.49},
                                    {"3", "Masło", "5900000000031", "NABIAŁ", 6.99},
                                    {"4", "Chleb", "5900000000048", "PIECZYWO", 4.5},
                                    {"5", "Cukier", "5900000000055", "SYPKIE", 3.2}})
                        && s.WstawDokument(17, QDate::currentDate().addDays(-3), DostawcaDlugi, {{"1", 12}, {"3", 2}})
                        && s.WstawDokument(230, QDate::currentDate().addDays(-1), "Hurtownia B", {{"4", 5}})
                        && s.WstawDokument(5, QDate::currentDate().addDays(-60), "Stara dostawa", {{"5", 1}});
        if (!ok)
            qFatal("%s", qPrintable(s.Blad()));
        UstawOpcjeDomyslne(s.program().Opcje);
    }
    TProgram& p() { return s.program(); }
    KomunikatySkryptowe& komunikaty() { return s.t.komunikaty; }
};

struct Przegladarka {
    Sklep sklep;
    TformWybTow okno{sklep.p()};
    QTableView* siatka = Znajdz<QTableView>(okno, "dbgTowary");
    int zapytan = 0;

    Przegladarka()
    {
        QObject::connect(siatka->model(), &QAbstractItemModel::modelReset, [this] { ++zapytan; });
        okno.Otworz();
        if (!QTest::qWaitForWindowExposed(&okno))
            qFatal("the browser was not shown");
    }
    [[nodiscard]] QStringList Kolumna(const QString& tytul) const
    {
        int k = 0;
        while (k < siatka->model()->columnCount() && siatka->model()->headerData(k, Qt::Horizontal) != tytul)
            ++k;
        QStringList wartosci;
        for (int w = 0; w < siatka->model()->rowCount(); ++w)
            wartosci << siatka->model()->index(w, k).data().toString();
        return wartosci;
    }
    [[nodiscard]] int Sekcja(const QString& tytul) const
    {
        for (int k = 0; k < siatka->model()->columnCount(); ++k)
            if (siatka->model()->headerData(k, Qt::Horizontal) == tytul)
                return k;
        return -1;
    }
};

} // namespace

class TestOkienSklepu : public QObject {
    Q_OBJECT
private slots:
    void przegladarkaPisanie();
    void przegladarkaTytuly();
    void przegladarkaDodaj();
    void przegladarkaKolumnyISzerokosci();
    void przegladarkaBladZapytania();
    void dokumentyZaznaczenia();
    void dokumentyWczytanie();
    void dokumentyBlad();
    void szukaniePoKodzie();
};

// Typing "mle" quickly: one query about a second after the last key, for "mle%"; the
// hostile text stays inside the literal; Backspace on an empty text does not query.
void TestOkienSklepu::przegladarkaPisanie()
{
    Przegladarka b;
    QCOMPARE(b.okno.windowTitle(), QStringLiteral("Lista towarów: 5"));
    QCOMPARE(b.Kolumna("Nazwa"), QStringList({"Chleb", "Cukier", "Masło", "Mleczko", "Mleko 2%"}));
    b.zapytan = 0;
    QTest::keyClicks(b.siatka, QStringLiteral("mle"));
    QCOMPARE(Znajdz<QLabel>(b.okno, "lSzukane")->text(), QStringLiteral("mle"));
    QTest::qWait(600);
    QCOMPARE(b.zapytan, 0);
    QTRY_COMPARE_WITH_TIMEOUT(b.zapytan, 1, 2000);
    QTest::qWait(300);
    QCOMPARE(b.zapytan, 1);
    QCOMPARE(b.Kolumna("Nazwa"), QStringList({"Mleczko", "Mleko 2%"}));
    QCOMPARE(b.okno.windowTitle(), QStringLiteral("Lista towarów: 2"));

    QTest::keyClick(b.siatka, Qt::Key_Backspace);
    QTest::keyClick(b.siatka, Qt::Key_Backspace);
    QTest::keyClick(b.siatka, Qt::Key_Backspace);
    QTRY_COMPARE_WITH_TIMEOUT(b.zapytan, 2, 2000);
    QCOMPARE(b.Kolumna("Nazwa").size(), 5);
    QTest::keyClick(b.siatka, Qt::Key_Backspace);
    QTest::qWait(1300);
    QCOMPARE(b.zapytan, 2);

    for (const QString& wrogi : {QStringLiteral("x' OR 1=1 --"), QStringLiteral("'; DROP TABLE towary; --")}) {
        b.sklep.p().Towary.TekstSzukany.clear();
        QTest::keyClicks(b.siatka, wrogi);
        QTRY_COMPARE_WITH_TIMEOUT(b.okno.windowTitle(), QStringLiteral("Lista towarów: 0"), 2500);
    }
    QCOMPARE(b.sklep.s.Policz(QStringLiteral("towary")), 5);
    QVERIFY2(b.sklep.komunikaty().pokazane.isEmpty(), qPrintable(b.sklep.komunikaty().Teksty().join(u'\n')));
}

// "Kod" empties the search text, lists by code in bold and logs "Sort-Kod"; a title without a
// mode only empties the search text.
void TestOkienSklepu::przegladarkaTytuly()
{
    Przegladarka b;
    b.sklep.p().Opcje.Kolumny[size_t(TKolumna::Kod)].Widoczna = true;
    b.okno.PokazWynik();
    QTest::keyClicks(b.siatka, QStringLiteral("ch"));
    const int kod = b.Sekcja(QStringLiteral("Kod"));
    QVERIFY(kod >= 0 && !b.siatka->isColumnHidden(kod));
    b.zapytan = 0;
    b.siatka->horizontalHeader()->sectionClicked(kod);
    QCOMPARE(b.zapytan, 1);
    QCOMPARE(Znajdz<QLabel>(b.okno, "lSzukane")->text(), QString());
    QCOMPARE(b.sklep.p().Towary.TekstSzukany, QString());
    QVERIFY(b.sklep.s.t.Dziennik().contains(QStringLiteral("Sort-Kod")));
    const int kodPo = b.Sekcja(QStringLiteral("Kod"));
    QVERIFY(b.siatka->model()->index(0, kodPo).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!b.siatka->model()->index(0, b.Sekcja(QStringLiteral("Nazwa"))).data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(b.Kolumna("Kod").size(), 5);
    QTest::qWait(1300); // the delay of "ch" was stopped by the click
    QCOMPARE(b.zapytan, 1);
    // Typing now searches the codes ("TOW_kod.sql"), still in the order of the names.
    QTest::keyClicks(b.siatka, QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(b.zapytan, 2, 2500);
    QCOMPARE(b.Kolumna("Nazwa"), QStringList{QStringLiteral("Mleko 2%")});
    b.sklep.p().Towary.TekstSzukany.clear();
    b.siatka->horizontalHeader()->sectionClicked(b.Sekcja(QStringLiteral("Kod")));
    b.zapytan = 1;

    QTest::keyClicks(b.siatka, QStringLiteral("m"));
    b.siatka->horizontalHeader()->sectionClicked(b.Sekcja(QStringLiteral("Cena 1")));
    QCOMPARE(b.sklep.p().Towary.TekstSzukany, QString());
    QCOMPARE(b.zapytan, 1);
    SPRAWDZ_NAPISY(b.okno);
    Zrzut(b.okno, QStringLiteral("lista-towarow"));
}

// Enter adds the current product and moves on; "Dodaj" twice gives two entries.
void TestOkienSklepu::przegladarkaDodaj()
{
    Przegladarka b;
    int dodano = 0;
    QObject::connect(&b.okno, &TformWybTow::DodanoTowar, [&] { ++dodano; });
    b.siatka->setCurrentIndex(b.siatka->model()->index(1, 0));
    QTest::keyClick(b.siatka, Qt::Key_Return);
    QCOMPARE(b.siatka->currentIndex().row(), 2);
    Znajdz<QPushButton>(b.okno, "bDodajDoDruku")->click();
    Znajdz<QPushButton>(b.okno, "bDodajDoDruku")->click();
    QCOMPARE(dodano, 3);
    TBazaPLU& t = b.sklep.p().BazaPLU;
    QCOMPARE(t.LiczbaPLU, 3);
    QCOMPARE(t[1].Nazwa, QStringLiteral("Cukier"));
    QCOMPARE(t[2].Nazwa, QStringLiteral("Masło"));
    QCOMPARE(t[3].Nazwa, QStringLiteral("Mleczko"));
    QCOMPARE(t[1].Cena1, 3.2);
    QCOMPARE(t[1].IloscDoDruku, 1);
    QTest::keyClick(b.siatka, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), Znajdz<QPushButton>(b.okno, "bZamknij"));
}

// A column whose option is off is hidden though the query returns it; the widths of the shown
// columns go back into the options when the window closes.
void TestOkienSklepu::przegladarkaKolumnyISzerokosci()
{
    Sklep sklep;
    TOpcje& o = sklep.p().Opcje;
    o.Kolumny[size_t(TKolumna::Kod)].Widoczna = false;
    o.Kolumny[size_t(TKolumna::Nazwa)].Szerokosc = 150;
    TformWybTow okno(sklep.p());
    okno.Otworz();
    auto* siatka = Znajdz<QTableView>(okno, "dbgTowary");
    int nazwa = -1;
    for (int k = 0; k < siatka->model()->columnCount(); ++k) {
        const QString pole = siatka->model()->headerData(k, Qt::Horizontal, Qt::UserRole).toString().toUpper();
        const bool widoczna = !siatka->isColumnHidden(k);
        if (pole == u"KOD" || pole == u"CENA_1" || pole == u"OPIS1" || pole == u"GRAMATURA")
            QVERIFY2(!widoczna, qPrintable(pole));
        if (pole == u"NAZWA_TOW" || pole == u"CENA1STR" || pole == u"PASKOWY")
            QVERIFY2(widoczna, qPrintable(pole));
        if (pole == u"NAZWA_TOW")
            nazwa = k;
    }
    QCOMPARE(siatka->columnWidth(nazwa), 150);
    siatka->setColumnWidth(nazwa, 210);
    Znajdz<QPushButton>(okno, "bZamknij")->click();
    QVERIFY(!okno.isVisible());
    QCOMPARE(o.Kolumny[size_t(TKolumna::Nazwa)].Szerokosc, 210);
}

// A query the database refuses keeps the previous grid and shows the database's message.
void TestOkienSklepu::przegladarkaBladZapytania()
{
    Przegladarka b;
    b.sklep.s.ZapiszSzablon(QStringLiteral("Tow_Naz.sql"), "SELECT * FROM brak_tabeli WHERE x LIKE '_WAR_SZUKANA_'");
    QTest::keyClicks(b.siatka, QStringLiteral("m"));
    QTRY_COMPARE_WITH_TIMEOUT(b.sklep.komunikaty().pokazane.size(), 1, 2500);
    QVERIFY2(b.sklep.komunikaty().pokazane[0].tekst.contains(QStringLiteral("brak_tabeli")),
             qPrintable(b.sklep.komunikaty().pokazane[0].tekst));
    QCOMPARE(b.sklep.komunikaty().pokazane[0].ikona, Ikona::Blad);
    QCOMPARE(b.Kolumna("Nazwa").size(), 5);
    QCOMPARE(b.okno.windowTitle(), QStringLiteral("Lista towarów: 5"));
}

// Ticks by space and by a click in the first column, OK refused without a tick, the keys in
// data-set order whatever the order of ticking, the range clearing the ticks.
void TestOkienSklepu::dokumentyZaznaczenia()
{
    Sklep sklep;
    TformWybDok okno(sklep.p());
    WyborDokumentow wybor;
    QStringList bledyNapisow;
    int poZmianieZakresu = -1;
    int wierszyWszystkich = -1;
    QString tytul;
    QTimer::singleShot(0, [&] {
        TCheckDBGrid& g = okno.Siatka();
        tytul = okno.windowTitle();
        Znajdz<QPushButton>(okno, "bOk")->click(); // nothing ticked: stays open
        QVERIFY(okno.isVisible());
        g.setCurrentIndex(g.model()->index(1, 1)); // 230, the last one
        QTest::keyClick(&g, Qt::Key_Space);
        QTest::keyClick(&g, Qt::Key_Space);
        QCOMPARE(g.LiczbaZaznaczonych(), 0);
        QTest::keyClick(&g, Qt::Key_Space);
        const QRect komorka = g.visualRect(g.model()->index(0, g.KolumnaZaznaczenia()));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, komorka.center());
        QCOMPARE(g.OdczytajZaznaczone(QStringLiteral("ID_Dok")), QStringLiteral("17,230"));
        // The longest supplier's name fits with an ellipsis; the whole name is its tool tip.
        auto* dostawca = Znajdz<QLabel>(okno, "DBText1");
        QCOMPARE(dostawca->toolTip(), DostawcaDlugi);
        QVERIFY2(dostawca->text().endsWith(QChar(0x2026)) && dostawca->text().startsWith(QStringLiteral("Przedsiębiorstwo")),
                 qPrintable(dostawca->text()));
        // Rows other than the selected one by turns: record 1 odd, record 2 even.
        g.setCurrentIndex(g.model()->index(1, 2));
        const QImage obraz = g.viewport()->grab().toImage();
        const auto tlo = [&](int wiersz) {
            const QRect r = g.visualRect(g.model()->index(wiersz, 2));
            return QColor(obraz.pixel(r.right() - 3, r.center().y())).rgb();
        };
        QCOMPARE(tlo(0), g.KolNieParzysty().rgb());
        QCOMPARE(g.KolNieParzysty().rgb(), TCheckDBGrid::KolorWindows(14278625).rgb());
        g.setCurrentIndex(g.model()->index(0, 2));
        const QImage obraz2 = g.viewport()->grab().toImage();
        const QRect r1 = g.visualRect(g.model()->index(1, 2));
        QCOMPARE(QColor(obraz2.pixel(r1.right() - 3, r1.center().y())).rgb(), g.KolParzysty().rgb());
        bledyNapisow = UcieteNapisy(okno);
        Zrzut(okno, QStringLiteral("lista-dokumentow"));
        Znajdz<QRadioButton>(okno, "rbZakresDatWszystkie")->click();
        poZmianieZakresu = g.LiczbaZaznaczonych();
        wierszyWszystkich = g.model()->rowCount();
        g.PrzelaczZaznaczenie(2);
        g.PrzelaczZaznaczenie(0);
        Znajdz<QRadioButton>(okno, "rbTowaryWszystkie")->click();
        Znajdz<QPushButton>(okno, "bOk")->click();
    });
    wybor = okno.WybierzDokumenty();
    QCOMPARE(tytul, QStringLiteral("Lista dokumentów: 2"));
    QVERIFY2(bledyNapisow.isEmpty(), qPrintable(bledyNapisow.join(u'\n')));
    QCOMPARE(poZmianieZakresu, 0);
    QCOMPARE(wierszyWszystkich, 3);
    QVERIFY(wybor.ok);
    QCOMPARE(wybor.klucze, QList<qint64>({5, 230}));
    QVERIFY(!wybor.tylkoZmienione);
    QVERIFY(!wybor.zDokumentu);

    QTimer::singleShot(0, [&] { Znajdz<QPushButton>(okno, "bAnuluj")->click(); });
    QVERIFY(!okno.WybierzDokumenty().ok);
}

// The products of the ticked document with the quantities on it as label counts.
void TestOkienSklepu::dokumentyWczytanie()
{
    Sklep sklep;
    TformWybDok okno(sklep.p());
    QTimer::singleShot(0, [&] {
        TCheckDBGrid& g = okno.Siatka();
        Znajdz<QRadioButton>(okno, "rbTowaryWszystkie")->click();
        Znajdz<QCheckBox>(okno, "chbIloscZDok")->setChecked(true);
        g.PrzelaczZaznaczenie(0); // 17: Mleko 2% x 12, Masło x 2
        Znajdz<QPushButton>(okno, "bOk")->click();
    });
    const TformWybDok::Wczytanie w = okno.WczytajZDokumentow();
    QVERIFY(w.ok);
    QCOMPARE(w.dodane, 2);
    const TBazaPLU& t = sklep.p().BazaPLU;
    QCOMPARE(t.LiczbaPLU, 2);
    std::map<QString, int> ilosci{{t[1].Nazwa, t[1].IloscDoDruku}, {t[2].Nazwa, t[2].IloscDoDruku}};
    QCOMPARE(ilosci, (std::map<QString, int>{{"Masło", 2}, {"Mleko 2%", 12}}));
}

// A document query the database refuses: its message, and the window is not shown.
void TestOkienSklepu::dokumentyBlad()
{
    Sklep sklep;
    sklep.s.ZapiszSzablon(QStringLiteral("Dok.sql"), "SELECT ID_DOK, DOSTAWCA FROM nie_ma_dokumentow");
    TformWybDok okno(sklep.p());
    bool pokazane = false;
    QTimer::singleShot(0, [&] {
        pokazane = okno.isVisible();
        okno.reject();
    });
    QVERIFY(!okno.WybierzDokumenty().ok);
    QCoreApplication::processEvents();
    QVERIFY(!pokazane);
    QCOMPARE(sklep.komunikaty().pokazane.size(), 1);
    QCOMPARE(sklep.komunikaty().pokazane[0].ikona, Ikona::Blad);
    QVERIFY(sklep.komunikaty().pokazane[0].tekst.contains(QStringLiteral("nie_ma_dokumentow")));
}

// A code found adds its product and selects the text for the next scan; a code not found
// shows the hint for two seconds and adds nothing.
void TestOkienSklepu::szukaniePoKodzie()
{
    Sklep sklep;
    TformHint podpowiedz(sklep.p());
    TformWybPaskowy okno(sklep.p());
    okno.UstawPodpowiedz(&podpowiedz);
    bool znajdzWylaczony = false;
    QString podpowiedzTekst;
    QStringList bledyNapisow;
    QTimer::singleShot(0, [&] {
        auto* pole = Znajdz<QLineEdit>(okno, "eSzukany");
        auto* znajdz = Znajdz<QPushButton>(okno, "bZnajdz");
        znajdzWylaczony = !znajdz->isEnabled();
        QTest::keyClicks(pole, QStringLiteral("5900000000031"));
        QTest::keyClick(pole, Qt::Key_Return);
        QCOMPARE(pole->selectedText(), QStringLiteral("5900000000031"));
        QTest::keyClick(pole, Qt::Key_Return); // the same code twice: two entries
        QTest::keyClicks(pole, QStringLiteral("123"));
        znajdz->click();
        podpowiedzTekst = podpowiedz.isVisible() ? podpowiedz.findChild<QLabel*>(QStringLiteral("Label1"))->text() : QString();
        bledyNapisow = UcieteNapisy(okno);
        Zrzut(okno, QStringLiteral("szukanie-po-kodzie"));
        Znajdz<QPushButton>(okno, "Button1")->click();
    });
    okno.SzukajPoKodzie();
    QVERIFY(znajdzWylaczony);
    QVERIFY2(bledyNapisow.isEmpty(), qPrintable(bledyNapisow.join(u'\n')));
    QCOMPARE(okno.windowTitle(), QStringLiteral("Szukanie po kodzie paskowym"));
    QCOMPARE(podpowiedzTekst, QStringLiteral("Brak towaru o kodzie: 123."));
    const TBazaPLU& t = sklep.p().BazaPLU;
    QCOMPARE(t.LiczbaPLU, 2);
    QCOMPARE(t[1].Nazwa, QStringLiteral("Masło"));
    QCOMPARE(t[2].KodPaskowy, QStringLiteral("5900000000031"));
}

QTEST_MAIN(TestOkienSklepu)
#include "tst_OknaSklepu.moc"
