// The main window's product list as drawn: rows drawn by hand and only as many as fit, the current
// row, hidden columns, dragging a column, the column pop-up and its checks at start.
#include "OknoTestowe.h"
#include "core/WierszeListy.h"
#include "mainwindow/KolumnyListy.h"
#include "program/Start.h"
#include "program/okna/Uruchomienie.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <cmath>

namespace {

QWidget* Wiersze(const OknoTestowe& o)
{
    return o.Znajdz(QStringLiteral("pbOknoListy"));
}

QWidget* Naglowek(const OknoTestowe& o)
{
    return o.Znajdz(QStringLiteral("pbNaglListy"));
}

// The colour of row r of the list image, at its right end where no column draws.
QColor TloWiersza(const QImage& obraz, int r, int h)
{
    return obraz.pixelColor(obraz.width() - 3, r * h + h / 2);
}

// Where column `k` hangs on the screen.
int NaEkranie(const OknoTestowe& o, TKolumna k)
{
    return o.Glowne().Lista().KolumnyEkranu().Kolumna(k).Pozycja;
}

void Mysz(QWidget* w, QEvent::Type typ, int x, Qt::MouseButton przycisk, Qt::MouseButtons wcisniete,
          Qt::KeyboardModifiers klawisze = Qt::NoModifier)
{
    const QPointF miejsce(x, 8);
    QMouseEvent zdarzenie(typ, miejsce, w->mapToGlobal(miejsce), przycisk, wcisniete, klawisze);
    QCoreApplication::sendEvent(w, &zdarzenie);
}

} // namespace

class TestListyProduktow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pustaTabela();
    void wierszeIBiezacy();
    void ostatniNaDole();
    void ukrytaKolumna();
    void przeciaganie_data();
    void przeciaganie();
    void kursorNadStrefa();
    void szerokaLista_data();
    void szerokaLista();
    void znacznikiKolumnPrzyStarcie();
};

void TestListyProduktow::pustaTabela()
{
    OknoTestowe o;
    QCOMPARE(o.Pasek()->minimum(), 1);
    QCOMPARE(o.Pasek()->maximum(), 1);
    QCOMPARE(o.Tekst(QStringLiteral("lAktualnyElement")), QStringLiteral("1 / 0"));
    QCOMPARE(o.Tekst(QStringLiteral("lCenDoDruku")), QStringLiteral("0"));
    QCOMPARE(o.Glowne().Lista().Widoczne(), 0);
    const QImage obraz = Obraz(Wiersze(o));
    QCOMPARE(CiemnePiksele(obraz, obraz.rect()), 0);
}

// 5 products where 20 rows would fit: 5 rows, the current one on the button face from a pixel
// above it, the rest and everything below them on the window colour.
void TestListyProduktow::wierszeIBiezacy()
{
    OknoTestowe o;
    o.Dodaj(5);
    const int h = o.Glowne().Lista().WysokoscWiersza();
    // Courier New of 11 design pixels is 12 pixels in the test font (dialog units 7 x 14).
    QCOMPARE(h, 16);
    QVERIFY(Wiersze(o)->height() >= 20 * h);
    QCOMPARE(o.Glowne().Lista().Widoczne(), 5);
    QCOMPARE(o.Pasek()->maximum(), 5);
    QCOMPARE(o.Pasek()->pageStep(), 5);
    o.Glowne().Lista().UstawPozycje(3);
    QCOMPARE(o.Tekst(QStringLiteral("lAktualnyElement")), QStringLiteral("3 / 5"));

    const QImage obraz = Obraz(Wiersze(o));
    const QPalette paleta = Wiersze(o)->palette();
    const QColor przycisk = paleta.color(QPalette::Button);
    const QColor okno = paleta.color(QPalette::Base);
    QVERIFY(przycisk != okno);
    for (int r = 0; r < 8; ++r)
        QCOMPARE(TloWiersza(obraz, r, h), r == 2 ? przycisk : okno);
    QCOMPARE(obraz.pixelColor(obraz.width() - 3, 2 * h - 1), przycisk); // the band's pixel above the row
    QCOMPARE(obraz.pixelColor(obraz.width() - 3, 3 * h), okno);
    QVERIFY(CiemnePiksele(obraz, QRect(0, 0, obraz.width(), 5 * h)) > 0);
    QCOMPARE(CiemnePiksele(obraz, QRect(0, 5 * h, obraz.width(), obraz.height())), 0);
}

// At the last position the last row is the last product, highlighted; at the first, the first.
void TestListyProduktow::ostatniNaDole()
{
    OknoTestowe o;
    o.Dodaj(200);
    const int v = o.Glowne().Lista().Widoczne();
    const int h = o.Glowne().Lista().WysokoscWiersza();
    QVERIFY(v > 5 && v < 200);
    const QColor przycisk = Wiersze(o)->palette().color(QPalette::Button);
    o.Glowne().Lista().UstawPozycje(200);
    QCOMPARE(TloWiersza(Obraz(Wiersze(o)), v - 1, h), przycisk);
    o.Glowne().Lista().UstawPozycje(1);
    QCOMPARE(TloWiersza(Obraz(Wiersze(o)), 0, h), przycisk);
    // In the middle the current product is in the middle row.
    o.Glowne().Lista().UstawPozycje(100);
    QCOMPARE(TloWiersza(Obraz(Wiersze(o)), 100 - PierwszyWiersz(100, v, 200), h), przycisk);
}

// Hiding "Nazwa" with the pop-up takes its title from the header and its text from every row.
void TestListyProduktow::ukrytaKolumna()
{
    OknoTestowe o;
    o.Dodaj(30, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    const TKolumnaListy& nazwa = o.Program().Opcje.Kolumna(TKolumna::Nazwa);
    const int koniec = o.Program().Opcje.Kolumna(TKolumna::KodPaskowy).Pozycja;
    const QRect pole(nazwa.Pozycja, 0, koniec - nazwa.Pozycja, Wiersze(o)->height());
    const QRect tytul(nazwa.Pozycja, 0, koniec - nazwa.Pozycja, Naglowek(o)->height());
    QVERIFY(CiemnePiksele(Obraz(Wiersze(o)), pole) > 1000);
    QVERIFY(CiemnePiksele(Obraz(Naglowek(o)), tytul) > 10);

    QAction* pmiNazwa = o.Akcja(QStringLiteral("pmiNazwa"));
    QVERIFY(pmiNazwa->isChecked());
    pmiNazwa->trigger();
    QVERIFY(!nazwa.Widoczna);
    QCOMPARE(CiemnePiksele(Obraz(Wiersze(o)), pole), 0);
    QCOMPARE(CiemnePiksele(Obraz(Naglowek(o)), tytul), 0);
    // The other checks are copied as they are.
    for (int i = 1; i < LiczbaKolumn; ++i) {
        TOpcje domyslne;
        UstawOpcjeDomyslne(domyslne);
        QCOMPARE(o.Program().Opcje.Kolumny[size_t(i)].Widoczna, domyslne.Kolumny[size_t(i)].Widoczna);
    }
    pmiNazwa->trigger();
    QVERIFY(nazwa.Widoczna);
    QVERIFY(CiemnePiksele(Obraz(Wiersze(o)), pole) > 1000);
    SPRAWDZ_NAPISY(o.Glowne());
}

void TestListyProduktow::przeciaganie_data()
{
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<int>("chwyt");
    QTest::addColumn<QList<int>>("ruchy");
    QTest::addColumn<Qt::MouseButtons>("wcisniete");
    QTest::addColumn<Qt::KeyboardModifiers>("klawisze");
    QTest::addColumn<int>("przesuniecie");
    const auto lewy = Qt::MouseButtons(Qt::LeftButton);
    const auto bez = Qt::KeyboardModifiers(Qt::NoModifier);
    // The grab is from the column's Pozycja on the screen; the moves are screen pixels, and the
    // options move by 6 design pixels for every 7 of them (the test font's dialog units).
    QTest::newRow("tekstowa w prawo") << int(TKolumna::Grupa) << 5 << QList<int>{10, 30, 47} << lewy << bez << 36;
    QTest::newRow("tekstowa w lewo poza 0") << int(TKolumna::Nazwa) << 8 << QList<int>{0, -34} << lewy << bez << -36;
    QTest::newRow("liczbowa: chwyt przed pozycją") << int(TKolumna::Cena1) << -10 << QList<int>{10, -24} << lewy << bez
                                                  << -12;
    QTest::newRow("poza strefą nic") << int(TKolumna::Grupa) << 30 << QList<int>{70} << lewy << bez << 0;
    QTest::newRow("z Shift nic") << int(TKolumna::Grupa) << 5 << QList<int>{50} << lewy
                                << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("dwa przyciski nic") << int(TKolumna::Grupa) << 5 << QList<int>{50}
                                       << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << bez << 0;
}

// The grabbed column's Pozycja follows the mouse by the distance it moved, in the options.
void TestListyProduktow::przeciaganie()
{
    QFETCH(int, kolumna);
    QFETCH(int, chwyt);
    QFETCH(QList<int>, ruchy);
    QFETCH(Qt::MouseButtons, wcisniete);
    QFETCH(Qt::KeyboardModifiers, klawisze);
    QFETCH(int, przesuniecie);
    OknoTestowe o;
    o.Dodaj(10);
    const TOpcje przed = o.Program().Opcje;
    QWidget* naglowek = Naglowek(o);
    const int x0 = NaEkranie(o, TKolumna(kolumna));
    Mysz(naglowek, QEvent::MouseButtonPress, x0 + chwyt, Qt::LeftButton, Qt::LeftButton);
    for (int x : ruchy)
        Mysz(naglowek, QEvent::MouseMove, x0 + x, Qt::NoButton, wcisniete, klawisze);
    Mysz(naglowek, QEvent::MouseButtonRelease, x0 + ruchy.last(), Qt::LeftButton, Qt::NoButton);
    for (int i = 0; i < LiczbaKolumn; ++i)
        QCOMPARE(o.Program().Opcje.Kolumny[size_t(i)].Pozycja,
                 przed.Kolumny[size_t(i)].Pozycja + (i == kolumna ? przesuniecie : 0));
}

void TestListyProduktow::kursorNadStrefa()
{
    OknoTestowe o;
    QWidget* naglowek = Naglowek(o);
    const int kodPaskowy = NaEkranie(o, TKolumna::KodPaskowy);
    Mysz(naglowek, QEvent::MouseMove, kodPaskowy + 10, Qt::NoButton, Qt::NoButton);
    QCOMPARE(naglowek->cursor().shape(), Qt::SizeAllCursor);
    Mysz(naglowek, QEvent::MouseMove, kodPaskowy + 70, Qt::NoButton, Qt::NoButton);
    QCOMPARE(naglowek->cursor().shape(), Qt::ArrowCursor);
}

void TestListyProduktow::szerokaLista_data()
{
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<bool>("calaNazwa");
    QTest::newRow("zmaksymalizowane 1366") << 1366 << true;
    QTest::newRow("wąskie 600") << 600 << false;
}

// Positions are design pixels scaled by the test font's dialog units (230 -> 268); a list wider
// than its columns widens Nazwa until its 40 characters fit, the columns right of it moving
// right together; a narrow one keeps the scaled positions.
void TestListyProduktow::szerokaLista()
{
    QFETCH(int, szerokosc);
    QFETCH(bool, calaNazwa);
    OknoTestowe o;
    const QString nazwa = QStringLiteral("Żółw czekoladowy z orzechami laskowymi 1");
    QCOMPARE(nazwa.size(), 40);
    o.Dodaj(1, nazwa.chopped(2));
    o.Glowne().resize(szerokosc, 768);
    QTRY_COMPARE(o.Glowne().width(), szerokosc);
    const TOpcje& ekran = o.Glowne().Lista().KolumnyEkranu();
    const int przesuniecie = NaEkranie(o, TKolumna::KodPaskowy) - 268;
    const TKolumna naPrawo[] = {TKolumna::Cena1, TKolumna::Grupa, TKolumna::Jednostka, TKolumna::StanMag};
    const int zaprojektowane[] = {572, 385, 644, 642};
    for (size_t i = 0; i < std::size(naPrawo); ++i)
        QCOMPARE(ekran.Kolumna(naPrawo[i]).Pozycja, zaprojektowane[i] + przesuniecie);
    QCOMPARE(ekran.Kolumna(TKolumna::Nazwa).Pozycja, 2);
    const int miejsce = NaEkranie(o, TKolumna::KodPaskowy) - 2 - OdstepKolumn;
    QCOMPARE(QFontMetrics(Wiersze(o)->font()).horizontalAdvance(o.Produkty()[1].Nazwa) <= miejsce, calaNazwa);
    QCOMPARE(przesuniecie > 0, calaNazwa);
    // Widened, the last title stays inside the list.
    if (calaNazwa)
        QVERIFY(ekran.Kolumna(TKolumna::Jednostka).Pozycja + 30 < Wiersze(o)->width());
    SPRAWDZ_NAPISY(o.Glowne());
}

// The start-up sets the pop-up's checks from the options as they were read.
void TestListyProduktow::znacznikiKolumnPrzyStarcie()
{
    ProgramTestowy t;
    TOpcje opcje;
    UstawOpcjeDomyslne(opcje);
    opcje.Kolumny[size_t(TKolumna::Nazwa)].Widoczna = false;
    opcje.Kolumny[size_t(TKolumna::Kod)].Widoczna = true;
    opcje.Kolumny[size_t(TKolumna::Cena4)].Widoczna = true;
    t.Zapisz(QStringLiteral("Opcje.cfg"), opcje.Bajty());
    WczytajMagazyny(*t.program);
    Uruchomienie start(*t.program, {});
    QVERIFY(start.Start());
    const QStringList nazwy = {"pmiNazwa",    "pmiCena1", "pmiCena2",     "pmiCena3",         "pmiCena4", "pmiKod",
                               "pmiKodPaskowy", "pmiJednostka", "pmiJednostkaCala", "pmiGrupa", "pmiStanMag"};
    for (int i = 0; i < LiczbaKolumn; ++i) {
        const auto* pozycja = start.Okna().formMain->findChild<QAction*>(nazwy[i]);
        QVERIFY2(pozycja, qPrintable(nazwy[i]));
        QCOMPARE(pozycja->isChecked(), opcje.Kolumny[size_t(i)].Widoczna);
    }
    const QMenu* menu = start.Okna().formMain->findChild<QMenu*>(QStringLiteral("pmNaglowkaListy"));
    QStringList teksty;
    for (const QAction* a : menu->actions())
        teksty << a->text();
    QCOMPARE(teksty, QStringList({"Nazwa", "Kod", "Kod paskowy", "Cena 1", "Cena 2", "Cena 3", "Cena 4", "Grupa",
                                  "Jednostka", "Jednostka całkowita", "Stan magazynowy"}));
}

QTEST_MAIN(TestListyProduktow)
#include "tst_ListaProduktow.moc"
