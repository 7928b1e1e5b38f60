// The product browser on a SQLite shop made by the test: the typing delay, title clicks, "Dodaj",
// hidden columns and kept widths, a failing query keeping the grid.
#include "NapisyWidoczne.h"
#include "SklepOkien.h"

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
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

struct Przegladarka {
    Sklep sklep;
    TformWybTow okno{sklep.p().DoImportu(), sklep.p().Opcje};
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

class TestOknaTowarow : public QObject {
    Q_OBJECT
private slots:
    void przegladarkaPisanie();
    void przegladarkaTytuly();
    void przegladarkaDodaj();
    void przegladarkaKolumnyISzerokosci();
    void przegladarkaKomorkiCale_data();
    void przegladarkaKomorkiCale();
    void przegladarkaTytulyCale();
    void przegladarkaBladZapytania();
};

// Typing "mle" quickly: one query about a second after the last key, for "mle%"; the
// hostile text stays inside the literal; Backspace on an empty text does not query.
void TestOknaTowarow::przegladarkaPisanie()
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
void TestOknaTowarow::przegladarkaTytuly()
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
void TestOknaTowarow::przegladarkaDodaj()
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
void TestOknaTowarow::przegladarkaKolumnyISzerokosci()
{
    Sklep sklep;
    TOpcje& o = sklep.p().Opcje;
    o.Kolumny[size_t(TKolumna::Kod)].Widoczna = false;
    o.Kolumny[size_t(TKolumna::Nazwa)].Szerokosc = 150;
    TformWybTow okno(sklep.p().DoImportu(), sklep.p().Opcje);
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
    // Widths are design pixels, scaled by the test font's dialog units (7 x 14 against 6 x 13).
    QCOMPARE(siatka->columnWidth(nazwa), 175);
    siatka->setColumnWidth(nazwa, 210);
    Znajdz<QPushButton>(okno, "bZamknij")->click();
    QVERIFY(!okno.isVisible());
    QCOMPARE(o.Kolumny[size_t(TKolumna::Nazwa)].Szerokosc, 180);
    // Read, shown and written back untouched: the same numbers, also where a title widened the
    // column ("Jm." of 30 design pixels).
    QCOMPARE(o.Kolumny[size_t(TKolumna::Cena1)].Szerokosc, 50);
    QCOMPARE(o.Kolumny[size_t(TKolumna::KodPaskowy)].Szerokosc, 100);
    QCOMPARE(o.Kolumny[size_t(TKolumna::Jednostka)].Szerokosc, 30);
    okno.Otworz();
    QCOMPARE(siatka->columnWidth(nazwa), 210);
    okno.close();
    QCOMPARE(o.Kolumny[size_t(TKolumna::Nazwa)].Szerokosc, 180);
}

namespace {

// The text of a cell is drawn whole: it fits between the item's text margins.
bool CalyTekst(const QTableView& siatka, const QModelIndex& indeks)
{
    QFont czcionka = siatka.font();
    if (const QVariant f = indeks.data(Qt::FontRole); f.isValid())
        czcionka = f.value<QFont>();
    const int margines = siatka.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &siatka) + 1;
    return QFontMetrics(czcionka).horizontalAdvance(indeks.data().toString()) + 2 * margines
           <= siatka.columnWidth(indeks.column());
}

} // namespace

// Prices and 13-digit codes at their stored widths show whole in the platform's font.
void TestOknaTowarow::przegladarkaKomorkiCale_data()
{
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("Cena 1") << "Cena 1" << "65,60 zł";
    QTest::newRow("Kod paskowy 13 cyfr") << "Kod paskowy" << "2800230000123";
    QTest::newRow("Ilość") << "Ilość" << QStringLiteral("1\u00A0234,500"); // the Polish group separator
}

void TestOknaTowarow::przegladarkaKomorkiCale()
{
    QFETCH(QString, tytul);
    QFETCH(QString, tekst);
    Sklep sklep;
    TowarTestowy kawa{"6", "Kawa mielona", "2800230000123", "SYPKIE", 65.6};
    kawa.stan = 1234.5;
    QVERIFY(sklep.s.Wstaw({kawa}));
    sklep.p().Opcje.Kolumny[size_t(TKolumna::StanMag)].Widoczna = true;
    TformWybTow okno(sklep.p().DoImportu(), sklep.p().Opcje);
    okno.Otworz();
    auto* siatka = Znajdz<QTableView>(okno, "dbgTowary");
    int kolumna = -1;
    for (int k = 0; k < siatka->model()->columnCount(); ++k)
        if (siatka->model()->headerData(k, Qt::Horizontal) == tytul)
            kolumna = k;
    QVERIFY(kolumna >= 0 && !siatka->isColumnHidden(kolumna));
    const QModelIndexList wiersze =
        siatka->model()->match(siatka->model()->index(0, kolumna), Qt::DisplayRole, tekst, 1, Qt::MatchExactly);
    QCOMPARE(wiersze.size(), 1);
    QVERIFY2(CalyTekst(*siatka, wiersze[0]),
             qPrintable(QStringLiteral("%1 w %2 px").arg(tekst).arg(siatka->columnWidth(kolumna))));
}

// No shown column is narrower than its title, bold or not, even one stored narrower.
void TestOknaTowarow::przegladarkaTytulyCale()
{
    Sklep sklep;
    for (TKolumnaListy& k : sklep.p().Opcje.Kolumny) {
        k.Widoczna = true;
        k.Szerokosc = 5;
    }
    TformWybTow okno(sklep.p().DoImportu(), sklep.p().Opcje);
    okno.Otworz();
    auto* siatka = Znajdz<QTableView>(okno, "dbgTowary");
    const QHeaderView* naglowek = siatka->horizontalHeader();
    int pokazane = 0;
    for (int k = 0; k < siatka->model()->columnCount(); ++k) {
        if (siatka->isColumnHidden(k))
            continue;
        ++pokazane;
        const QString tytul = siatka->model()->headerData(k, Qt::Horizontal).toString();
        QFont czcionka = naglowek->font();
        if (const QVariant f = siatka->model()->headerData(k, Qt::Horizontal, Qt::FontRole); f.isValid())
            czcionka = f.value<QFont>();
        QVERIFY2(QFontMetrics(czcionka).horizontalAdvance(tytul) < siatka->columnWidth(k), qPrintable(tytul));
    }
    QCOMPARE(pokazane, 10);
    SPRAWDZ_NAPISY(okno);
}

// A query the database refuses keeps the previous grid and shows the database's message.
void TestOknaTowarow::przegladarkaBladZapytania()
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


QTEST_MAIN(TestOknaTowarow)
#include "tst_OknoTowarow.moc"
