// The groups window: opening (the layout list, name order, the current group's layout and
// count), choosing a layout, the compaction question and its effect, the two orders, "Zamknij"
// writing Grupy.cfg, the rows as drawn, and its texts whole.
#include "NapisyWidoczne.h"
#include "OknoTestowe.h"
#include "core/WierszeListy.h"
#include "core/okna/Grupy.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const QString PytanieOKompaktowanie = QStringLiteral(
    "Kompaktowanie jest nieodwracalną operacją usuwającą grupy, które nie posiadają przypisanych do siebie towarów "
    "(PLU).\r\nCzy napewno wykonać teraz kompaktowanie?");

struct Stanowisko {
    ProgramTestowy t;
    std::unique_ptr<TformGrupy> okno;

    // Groups as name, loads, layout, in table order.
    explicit Stanowisko(const QList<std::tuple<QString, int, int>>& grupy)
    {
        UstawKrojeDomyslne(t.program->BazaKrojow);
        TBazaGrup& g = t.program->BazaGrup;
        for (const auto& [nazwa, ilosc, kroj] : grupy) {
            ++g.LiczbaGrup;
            g[g.LiczbaGrup].NazwaGrupy = nazwa;
            g[g.LiczbaGrup].LiczbaPLUGrupy = ilosc;
            g[g.LiczbaGrup].KrojGrupy = kroj;
        }
        okno = std::make_unique<TformGrupy>(t.srodowisko(), t.program->BazaGrup, t.program->BazaKrojow);
        okno->show();
        okno->Przygotuj();
    }
    TBazaGrup& Grupy() const { return t.program->BazaGrup; }
    QStringList Nazwy() const
    {
        QStringList nazwy;
        for (int i = 1; i <= Grupy().LiczbaGrup; ++i)
            nazwy << Grupy()[i].NazwaGrupy;
        return nazwy;
    }
    template <typename T = QWidget>
    T* Znajdz(const char* nazwa) const
    {
        return okno->findChild<T*>(QString::fromLatin1(nazwa));
    }
    QComboBox* Kroje() const { return Znajdz<QComboBox>("cbKrojCenowki"); }
    QString Etykieta() const { return Znajdz<QLabel>("Label1")->text(); }
    void Idz(int pozycja) const { Znajdz<QScrollBar>("ScrollBar1")->setValue(pozycja); }
};

} // namespace

class TestOknaGrup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void otwarcie();
    void pustaTabela();
    void wyborKroju();
    void kompaktowanie_data();
    void kompaktowanie();
    void kolejnosci();
    void zamknijZapisuje();
    void wiersze();
    void napisyWidoczne();
};

// Opening sorts the groups by name in byte order, lists "Nie drukowana" and the 30 layouts
// ("-" for one not in use), and shows the current group's layout and count of loads.
void TestOknaGrup::otwarcie()
{
    Stanowisko s({{"ZBOŻA", 1234, 3}, {"ŚWIEŻE", 0, 0}, {"ALKOHOLE", 7, -1}});
    QCOMPARE(s.Nazwy(), QStringList({"ALKOHOLE", "ZBOŻA", "ŚWIEŻE"}));
    QCOMPARE(s.okno->windowTitle(), QStringLiteral("Grupy"));
    QComboBox* kroje = s.Kroje();
    QCOMPARE(kroje->count(), 31);
    QCOMPARE(kroje->itemText(0), QStringLiteral("Nie drukowana"));
    QCOMPARE(kroje->itemText(1), s.t.program->BazaKrojow.Nazwa(1));
    QCOMPARE(kroje->itemText(7), QStringLiteral("-"));
    QVERIFY(kroje->isEnabled());

    QCOMPARE(s.Etykieta(), QStringLiteral("PLU w Grupie: 7"));
    s.Idz(2);
    QCOMPARE(s.Etykieta(), Grupy(QStringLiteral("PLU w Grupie: 1_234")));
    QCOMPARE(kroje->currentIndex(), 3);
    s.Idz(3);
    QCOMPARE(kroje->currentIndex(), 0);
    // A group without a layout (-1) leaves the list as it was.
    s.Idz(1);
    QCOMPARE(kroje->currentIndex(), 0);
    const auto* pasek = s.Znajdz<QScrollBar>("ScrollBar1");
    QCOMPARE(pasek->minimum(), 1);
    QCOMPARE(pasek->maximum(), 3);
}

void TestOknaGrup::pustaTabela()
{
    Stanowisko s({});
    QVERIFY(!s.Kroje()->isEnabled());
    const auto* pasek = s.Znajdz<QScrollBar>("ScrollBar1");
    QCOMPARE(pasek->minimum(), 0);
    QCOMPARE(pasek->maximum(), 0);
    QCOMPARE(s.Etykieta(), QString());
    QTest::mouseClick(s.Znajdz("pbOknoListy"), Qt::LeftButton, {}, QPoint(40, 5));
    QCOMPARE(s.Grupy().LiczbaGrup, 0);
}

// Choosing in the list sets the current group's layout to the item's index.
void TestOknaGrup::wyborKroju()
{
    Stanowisko s({{"A", 1, 1}, {"B", 1, 1}});
    s.Idz(2);
    QComboBox* kroje = s.Kroje();
    kroje->setCurrentIndex(5);
    Q_EMIT kroje->activated(5);
    QCOMPARE(s.Grupy()[2].KrojGrupy, 5);
    QCOMPARE(s.Grupy()[1].KrojGrupy, 1);
    Q_EMIT kroje->activated(0);
    QCOMPARE(s.Grupy()[2].KrojGrupy, 0);
}

void TestOknaGrup::kompaktowanie_data()
{
    QTest::addColumn<Odpowiedz>("odpowiedz");
    QTest::addColumn<QStringList>("pozostale");
    QTest::newRow("Nie: nic") << Odpowiedz::Nie << QStringList{"BEZ1", "BEZ2", "JEST", "ZOSTAJE"};
    QTest::newRow("Tak: tylko z towarami") << Odpowiedz::Tak << QStringList{"JEST", "ZOSTAJE"};
}

// The question, and on Yes the groups no load has found go; the rest stays in name order.
void TestOknaGrup::kompaktowanie()
{
    QFETCH(Odpowiedz, odpowiedz);
    QFETCH(QStringList, pozostale);
    Stanowisko s({{"ZOSTAJE", 5, 2}, {"BEZ1", 0, 1}, {"JEST", 1, 4}, {"BEZ2", 0, 0}});
    s.t.komunikaty.odpowiedzi.enqueue(odpowiedz);
    s.Znajdz<QAction>("Oczygrupy1")->trigger();
    QCOMPARE(s.t.komunikaty.pokazane.size(), 1);
    const Komunikat& k = s.t.komunikaty.pokazane.first();
    QCOMPARE(k.tekst, PytanieOKompaktowanie);
    QCOMPARE(k.ikona, Ikona::Pytanie);
    QCOMPARE(k.przyciski, Przyciski::TakNie);
    QCOMPARE(k.domyslna, Odpowiedz::Nie);
    QCOMPARE(k.wlasciciel.data(), s.okno.get());
    QCOMPARE(s.Nazwy(), pozostale);
    QCOMPARE(s.Znajdz<QScrollBar>("ScrollBar1")->maximum(), pozostale.size());
    QCOMPARE(s.Grupy().SzukajGrupy(QStringLiteral("JEST")), pozostale.indexOf(QStringLiteral("JEST")) + 1);
    QCOMPARE(s.Grupy()[s.Grupy().SzukajGrupy(QStringLiteral("ZOSTAJE"))].KrojGrupy, 2);
}

// "Kolejność ILOŚĆ PLU" shows the groups with the most loads first; whatever the window showed,
// the table is left in name order, which the loading of products searches.
void TestOknaGrup::kolejnosci()
{
    Stanowisko s({{"A", 1, 1}, {"B", 30, 1}, {"C", 20, 1}});
    s.Znajdz<QAction>("KolejnoILOPLU1")->trigger();
    QCOMPARE(s.Nazwy(), QStringList({"B", "C", "A"}));
    QCOMPARE(s.Etykieta(), QStringLiteral("PLU w Grupie: 30"));
    s.Znajdz<QAction>("KolejnoNAZWA1")->trigger();
    QCOMPARE(s.Nazwy(), QStringList({"A", "B", "C"}));
    s.Znajdz<QAction>("KolejnoILOPLU1")->trigger();
    s.okno->reject();
    QCOMPARE(s.Nazwy(), QStringList({"A", "B", "C"}));
    QCOMPARE(s.Grupy().SzukajGrupy(QStringLiteral("C")), 3);
}

// "Zamknij" writes Grupy.cfg; closing the window any other way keeps the changes unwritten.
void TestOknaGrup::zamknijZapisuje()
{
    Stanowisko s({{"PIECZYWO", 3, 2}, {"NABIAŁ", 1, 1}});
    s.okno->reject();
    QVERIFY(!QFileInfo::exists(s.t.Sciezka(QStringLiteral("Grupy.cfg"))));

    s.okno->show();
    s.okno->Przygotuj();
    s.Znajdz<QAction>("KolejnoILOPLU1")->trigger();
    QVERIFY(!s.Znajdz<QPushButton>("bZamknij")->toolTip().isEmpty());
    QCOMPARE(s.Znajdz<QPushButton>("bZamknij")->toolTip(), QStringLiteral("Zapisuje ustawienia grup i zamyka okienko"));
    QTest::mouseClick(s.Znajdz<QPushButton>("bZamknij"), Qt::LeftButton);
    QVERIFY(!s.okno->isVisible());
    const QByteArray plik = s.t.Czytaj(QStringLiteral("Grupy.cfg"));
    QCOMPARE(plik.size(), 36004);
    QCOMPARE(Int32W(plik, 36000), 2);
    QCOMPARE(TekstW1250(plik, 0), QStringLiteral("NABIAŁ"));
    QCOMPARE(TekstW1250(plik, 36), QStringLiteral("PIECZYWO"));
    QCOMPARE(Int32W(plik, 36 + 24), 2);
    QVERIFY(s.t.Dziennik().contains(QStringLiteral("      ZapiszSchematy-OK")));
}

// The rows as drawn: the current one on the button face, each in its group's colour, a layout's
// name after x 180 only when the group has one.
void TestOknaGrup::wiersze()
{
    Stanowisko s({{"CZERWONA", 1, 1}, {"BEZ KROJU", 1, -1}, {"NIE DRUKOWANA", 1, 0}});
    s.Grupy()[s.Grupy().SzukajGrupy(QStringLiteral("CZERWONA"))].KolorGrupy = 0x0000FF; // 0x00BBGGRR
    s.Idz(2);
    QWidget* wiersze = s.Znajdz("pbOknoListy");
    const QImage obraz = wiersze->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int h = WysokoscWiersza(CzcionkaListy());
    // In name order: BEZ KROJU, CZERWONA, NIE DRUKOWANA.
    QCOMPARE(obraz.pixelColor(obraz.width() - 3, h + h / 2), wiersze->palette().color(QPalette::Button));
    QCOMPARE(obraz.pixelColor(obraz.width() - 3, h / 2), wiersze->palette().color(QPalette::Base));
    int czerwone = 0;
    for (int y = h; y < 2 * h; ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            czerwone += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    QVERIFY(czerwone > 20);
    QCOMPARE(CiemnePiksele(obraz, QRect(180, 0, obraz.width() - 180, h)), 0);
    QVERIFY(CiemnePiksele(obraz, QRect(180, 2 * h, obraz.width() - 180, h)) > 20);
    QVERIFY(CiemnePiksele(obraz, QRect(30, 0, 150, h)) > 20);
    // Below the last group nothing.
    QCOMPARE(CiemnePiksele(obraz, QRect(0, 3 * h + 1, obraz.width(), obraz.height())), 0);
}

// The longest texts: a name of 20 characters, a layout name of 20, a thousand groups with a
// count in the millions; the layout's name fits in the rows.
void TestOknaGrup::napisyWidoczne()
{
    ProgramTestowy t;
    UstawKrojeDomyslne(t.program->BazaKrojow);
    t.program->BazaKrojow.Kroj(1).nazwaKroju = QStringLiteral("ŻÓŁTE ŚWIĄTECZNE WWW");
    TBazaGrup& g = t.program->BazaGrup;
    for (int i = 1; i <= TBazaGrup::Pojemnosc; ++i)
        g[i] = {QStringLiteral("ŻÓŁĆ GĘŚLĄ JAŹŃ %1").arg(i, 4, 10, QLatin1Char('0')), 1, 2147483647, 0};
    g.LiczbaGrup = TBazaGrup::Pojemnosc;
    TformGrupy okno(t.srodowisko(), t.program->BazaGrup, t.program->BazaKrojow);
    okno.show();
    okno.Przygotuj();
    okno.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(1000);
    QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             Grupy(QStringLiteral("PLU w Grupie: 2_147_483_647")));
    SPRAWDZ_NAPISY(okno);
    const QWidget* wiersze = okno.findChild<QWidget*>(QStringLiteral("pbOknoListy"));
    QVERIFY(180 + QFontMetrics(CzcionkaListy()).horizontalAdvance(t.program->BazaKrojow.Nazwa(1)) <= wiersze->width());
    QVERIFY(30 + QFontMetrics(CzcionkaListy()).horizontalAdvance(g[1].NazwaGrupy) < 180);
}

QTEST_MAIN(TestOknaGrup)
#include "tst_OknoGrup.moc"
