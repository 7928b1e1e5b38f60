// The main window's commands on the shop database, with the whole window set on a SQLite shop
// made by the test: "Wczytaj tylko zmienione", "Wybierz z listy", "Wybierz z dokumentu",
// "Znajdź po kodzie paskowym", "Kompaktowanie rejestru wydruków" and "Konfiguracja".
#include "OknoTestowe.h"
#include "SklepTestowy.h"

#include "core/TBazaRejestru.h"
#include "shopdb/KompaktowanieRejestru.h"
#include "shopdb/okna/CheckDBGrid.h"
#include "shopdb/okna/fWybTow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace {

struct OknoSklepu {
    SklepTestowy s{RodzajSerwera::SQLite, nullptr};
    std::unique_ptr<OknaProgramu> okna;

    OknoSklepu()
    {
        if (!s.Gotowy()
            || !s.Wstaw({{"1", "Mleko", "5900000000017", "NABIAŁ", 2.99},
                         {"2", "Chleb", "5900000000048", "PIECZYWO", 4.5},
                         {"3", "Cukier", "5900000000055", "SYPKIE", 3.2}})
            || !s.WstawDokument(17, QDate::currentDate().addDays(-2), "Hurtownia", {{"2", 4}}))
            qFatal("%s", qPrintable(s.Blad()));
        okna = OtworzOknaProgramu(s.program());
    }
    TformMain& Glowne() const { return *okna->formMain; }
    TBazaPLU& Produkty() { return s.program().BazaPLU; }
    KomunikatySkryptowe& Komunikaty() { return s.t.komunikaty; }
    template <typename T = QWidget>
    T* Znajdz(const QString& nazwa) const
    {
        T* w = Glowne().findChild<T*>(nazwa);
        if (!w)
            qFatal("no %s", qPrintable(nazwa));
        return w;
    }
};

} // namespace

class TestPolecenBazy : public QObject {
    Q_OBJECT
private slots:
    void wczytajZmienione();
    void wybierzZListy();
    void wybierzZDokumentu();
    void dokumentyBezTowarow_data();
    void dokumentyBezTowarow();
    void szukajPoKodzie();
    void kompaktowanieIKonfiguracja();
};

// Every product is new against an empty register; the list shows them; no box. Once they are
// printed, a load finds nothing and says so.
void TestPolecenBazy::wczytajZmienione()
{
    OknoSklepu o;
    o.Znajdz<QToolButton>(QStringLiteral("sbZaznaczZmienione"))->click();
    QVERIFY2(o.Komunikaty().pokazane.isEmpty(), qPrintable(o.Komunikaty().Teksty().join(u'\n')));
    QStringList nazwy;
    for (int i = 1; i <= o.Produkty().LiczbaPLU; ++i)
        nazwy << o.Produkty()[i].Nazwa;
    nazwy.sort();
    QCOMPARE(nazwy, QStringList({"Chleb", "Cukier", "Mleko"}));
    // The browser shows the last product result, whoever opened it.
    QCOMPARE(o.okna->formWybTow->windowTitle(), QStringLiteral("Lista towarów: 3"));

    ZapamWydrEx(o.s.t.srodowisko(), o.s.program().BazaRejestru, o.Produkty(), o.s.program().Opcje, 0);
    o.Znajdz<QToolButton>(QStringLiteral("sbZaznaczZmienione"))->click();
    QCOMPARE(o.Komunikaty().Teksty(), QStringList{QStringLiteral("Brak zmienionych i nowych towarów.")});
    QCOMPARE(o.Komunikaty().pokazane[0].wlasciciel.data(), &o.Glowne());
    QCOMPARE(o.Produkty().LiczbaPLU, 3);
    o.Komunikaty().pokazane.clear();

    // A query the database refuses: its message, and the table as it was.
    o.s.ZapiszSzablon(QStringLiteral("Tow_Naz.sql"), "SELECT * FROM nie_ma_towarow");
    o.s.ZapiszSzablon(QStringLiteral("Tow_Kod.sql"), "SELECT * FROM nie_ma_towarow");
    o.Znajdz<QToolButton>(QStringLiteral("sbZaznaczZmienione"))->click();
    QCOMPARE(o.Komunikaty().pokazane.size(), 1);
    QCOMPARE(o.Komunikaty().pokazane[0].ikona, Ikona::Blad);
    QVERIFY2(o.Komunikaty().pokazane[0].tekst.contains(QStringLiteral("nie_ma_towarow")),
             qPrintable(o.Komunikaty().pokazane[0].tekst));
    QCOMPARE(o.Produkty().LiczbaPLU, 3);
}

// The browser opens without blocking the main window; "Dodaj" reaches the main list.
void TestPolecenBazy::wybierzZListy()
{
    OknoSklepu o;
    o.Znajdz<QToolButton>(QStringLiteral("sbZnajdz"))->click();
    TformWybTow* przegladarka = o.okna->formWybTow.get();
    QVERIFY(przegladarka->isVisible());
    QVERIFY(!przegladarka->isModal());
    QCOMPARE(przegladarka->windowTitle(), QStringLiteral("Lista towarów: 3"));
    przegladarka->findChild<QPushButton*>(QStringLiteral("bDodajDoDruku"))->click();
    QCOMPARE(o.Produkty().LiczbaPLU, 1);
    QCOMPARE(o.Produkty()[1].Nazwa, QStringLiteral("Chleb"));
    SPRAWDZ_NAPISY(*przegladarka);
}

// The ticked document's products come into the table; the browser shows the documents' rows.
void TestPolecenBazy::wybierzZDokumentu()
{
    OknoSklepu o;
    OknoModalne przy([](QDialog& okno) {
        okno.findChild<TCheckDBGrid*>(QStringLiteral("cdbgDokumenty"))->PrzelaczZaznaczenie(0);
        okno.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
    });
    o.Znajdz<QToolButton>(QStringLiteral("sbZazGrupe"))->click();
    QVERIFY(przy.Wykonano());
    QVERIFY(!przy.Zostawiono());
    QCOMPARE(o.Produkty().LiczbaPLU, 1);
    QCOMPARE(o.Produkty()[1].Nazwa, QStringLiteral("Chleb"));
    QCOMPARE(o.okna->formWybTow->windowTitle(), QStringLiteral("Lista towarów: 1"));
}

void TestPolecenBazy::dokumentyBezTowarow_data()
{
    QTest::addColumn<bool>("zaznacz");     // the document of Chleb, already printed at its price
    QTest::addColumn<bool>("wszystkie");   // "wszystkie" instead of "zmienione i nowe"
    QTest::addColumn<QString>("komunikat"); // empty: none
    QTest::addColumn<int>("dodane");
    QTest::newRow("nic nie zaznaczono") << false << false
                                        << "Nie zaznaczono żadnego dokumentu. Zaznacz dokumenty, których towary mają "
                                           "być wczytane."
                                        << 0;
    QTest::newRow("bez zmienionych") << true << false
                                     << "Wybrane dokumenty nie zawierają zmienionych ani nowych towarów." << 0;
    QTest::newRow("wszystkie") << true << true << "" << 1;
}

// The document window's OK with nothing ticked, and documents that add no product, say so.
void TestPolecenBazy::dokumentyBezTowarow()
{
    QFETCH(bool, zaznacz);
    QFETCH(bool, wszystkie);
    QFETCH(QString, komunikat);
    QFETCH(int, dodane);
    OknoSklepu o;
    o.s.program().BazaRejestru.SprawdzZmiane(RodzajKlucza::Kod, QStringLiteral("2"), QString(), true, 4.5);
    OknoModalne przy([&](QDialog& okno) {
        if (zaznacz)
            okno.findChild<TCheckDBGrid*>(QStringLiteral("cdbgDokumenty"))->PrzelaczZaznaczenie(0);
        okno.findChild<QRadioButton*>(wszystkie ? QStringLiteral("rbTowaryWszystkie")
                                                : QStringLiteral("rbTowaryZmienione"))
            ->setChecked(true);
        okno.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        if (okno.isVisible()) // OK refused: the window stays for another choice
            okno.findChild<QPushButton*>(QStringLiteral("bAnuluj"))->click();
    });
    o.Znajdz<QToolButton>(QStringLiteral("sbZazGrupe"))->click();
    QVERIFY(przy.Wykonano());
    QCOMPARE(o.Produkty().LiczbaPLU, dodane);
    QCOMPARE(o.Komunikaty().Teksty(), komunikat.isEmpty() ? QStringList() : QStringList{komunikat});
}

void TestPolecenBazy::szukajPoKodzie()
{
    OknoSklepu o;
    QString nazwa;
    OknoModalne przy([&](QDialog& okno) {
        nazwa = okno.objectName();
        auto* pole = okno.findChild<QLineEdit*>(QStringLiteral("eSzukany"));
        QTest::keyClicks(pole, QStringLiteral("5900000000055"));
        QTest::keyClick(pole, Qt::Key_Return);
        okno.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    });
    o.Znajdz<QAction>(QStringLiteral("miZnajdzKodPask"))->trigger();
    QVERIFY(przy.Wykonano());
    QCOMPARE(nazwa, QStringLiteral("formWybPaskowy"));
    QCOMPARE(o.Produkty().LiczbaPLU, 1);
    QCOMPARE(o.Produkty()[1].Nazwa, QStringLiteral("Cukier"));
}

// Compaction asks first (No by default: nothing happens); "Konfiguracja" opens its window.
void TestPolecenBazy::kompaktowanieIKonfiguracja()
{
    OknoSklepu o;
    o.Znajdz<QAction>(QStringLiteral("miKompaktowanieRejestru"))->trigger();
    QCOMPARE(o.Komunikaty().Teksty(), QStringList{PytanieKompaktowania()});
    QCOMPARE(o.Komunikaty().pokazane[0].domyslna, Odpowiedz::Nie);

    QString nazwa;
    OknoModalne przy([&](QDialog& okno) {
        nazwa = okno.objectName();
        okno.findChild<QPushButton*>(QStringLiteral("bAnuluj"))->click();
    });
    o.Znajdz<QAction>(QStringLiteral("miKonfiguracja"))->trigger();
    QVERIFY(przy.Wykonano());
    QCOMPARE(nazwa, QStringLiteral("formKonfig"));
}

QTEST_MAIN(TestPolecenBazy)
#include "tst_PoleceniaBazy.moc"
