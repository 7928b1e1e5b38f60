// The document window with its tick grid and the barcode search window, on a SQLite shop made
// by the test.
#include "NapisyWidoczne.h"
#include "SklepOkien.h"

#include "dialogs/okna/fHint.h"
#include "dialogs/okna/fWybPask.h"
#include "shopdb/okna/CheckDBGrid.h"
#include "shopdb/okna/fWybKod.h"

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

class TestOknaDokumentow : public QObject {
    Q_OBJECT
private slots:
    void dokumentyZaznaczenia();
    void dokumentyWczytanie();
    void dokumentyBlad();
    void szukaniePoKodzie();
};

// Ticks by space and by a click in the first column, OK refused without a tick, the keys in
// data-set order whatever the order of ticking, the range clearing the ticks.
void TestOknaDokumentow::dokumentyZaznaczenia()
{
    Sklep sklep;
    TformWybDok okno(sklep.p().DoImportu());
    std::optional<WyborDokumentow> wybor;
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
    QVERIFY(wybor);
    QCOMPARE(wybor->klucze, QList<qint64>({5, 230}));
    QVERIFY(!wybor->tylkoZmienione);
    QVERIFY(!wybor->zDokumentu);

    QTimer::singleShot(0, [&] { Znajdz<QPushButton>(okno, "bAnuluj")->click(); });
    QVERIFY(!okno.WybierzDokumenty());
}

// The products of the ticked document with the quantities on it as label counts.
void TestOknaDokumentow::dokumentyWczytanie()
{
    Sklep sklep;
    TformWybDok okno(sklep.p().DoImportu());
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
void TestOknaDokumentow::dokumentyBlad()
{
    Sklep sklep;
    sklep.s.ZapiszSzablon(QStringLiteral("Dok.sql"), "SELECT ID_DOK, DOSTAWCA FROM nie_ma_dokumentow");
    TformWybDok okno(sklep.p().DoImportu());
    bool pokazane = false;
    QTimer::singleShot(0, [&] {
        pokazane = okno.isVisible();
        okno.reject();
    });
    QVERIFY(!okno.WybierzDokumenty());
    QCoreApplication::processEvents();
    QVERIFY(!pokazane);
    QCOMPARE(sklep.komunikaty().pokazane.size(), 1);
    QCOMPARE(sklep.komunikaty().pokazane[0].ikona, Ikona::Blad);
    QVERIFY(sklep.komunikaty().pokazane[0].tekst.contains(QStringLiteral("nie_ma_dokumentow")));
}

// A code found adds its product and selects the text for the next scan; a code not found
// shows the hint for two seconds and adds nothing.
void TestOknaDokumentow::szukaniePoKodzie()
{
    Sklep sklep;
    TformHint podpowiedz;
    TformWybPaskowy okno(sklep.p().DoImportu());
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


QTEST_MAIN(TestOknaDokumentow)
#include "tst_OknoDokumentow.moc"
