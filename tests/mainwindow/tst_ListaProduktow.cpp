// The main window's product list: rows drawn by hand and only as many as fit, the current row,
// hidden columns, dragging a column, the column pop-up, the four orders, the search box's keys,
// the mouse, the details panel and resizing; every text of the window whole.
#include "OknoTestowe.h"
#include "core/WierszeListy.h"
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

QImage Obraz(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour of row r of the list image, at its right end where no column draws.
QColor TloWiersza(const QImage& obraz, int r, int h)
{
    return obraz.pixelColor(obraz.width() - 3, r * h + h / 2);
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
    void znacznikiKolumnPrzyStarcie();
    void kolejnosc_data();
    void kolejnosc();
    void klawiszeSzukania_data();
    void klawiszeSzukania();
    void klikWWiersz();
    void panelOpisu();
    void zmianaRozmiaru();
    void napisyWidoczne();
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
    QCOMPARE(h, WysokoscWiersza(CzcionkaListy()));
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
    QTest::newRow("tekstowa w prawo") << int(TKolumna::Grupa) << 335 << QList<int>{340, 360, 375} << lewy << bez << 40;
    QTest::newRow("tekstowa w lewo poza 0") << int(TKolumna::Nazwa) << 10 << QList<int>{0, -30} << lewy << bez << -40;
    QTest::newRow("liczbowa: chwyt przed pozycją") << int(TKolumna::Cena1) << 480 << QList<int>{500, 470} << lewy << bez
                                                  << -10;
    QTest::newRow("poza strefą nic") << int(TKolumna::Grupa) << 360 << QList<int>{400} << lewy << bez << 0;
    QTest::newRow("z Shift nic") << int(TKolumna::Grupa) << 335 << QList<int>{380} << lewy
                                << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("dwa przyciski nic") << int(TKolumna::Grupa) << 335 << QList<int>{380}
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
    Mysz(naglowek, QEvent::MouseButtonPress, chwyt, Qt::LeftButton, Qt::LeftButton);
    for (int x : ruchy)
        Mysz(naglowek, QEvent::MouseMove, x, Qt::NoButton, wcisniete, klawisze);
    Mysz(naglowek, QEvent::MouseButtonRelease, ruchy.last(), Qt::LeftButton, Qt::NoButton);
    for (int i = 0; i < LiczbaKolumn; ++i)
        QCOMPARE(o.Program().Opcje.Kolumny[size_t(i)].Pozycja,
                 przed.Kolumny[size_t(i)].Pozycja + (i == kolumna ? przesuniecie : 0));
}

void TestListyProduktow::kursorNadStrefa()
{
    OknoTestowe o;
    QWidget* naglowek = Naglowek(o);
    Mysz(naglowek, QEvent::MouseMove, 240, Qt::NoButton, Qt::NoButton);
    QCOMPARE(naglowek->cursor().shape(), Qt::SizeAllCursor);
    Mysz(naglowek, QEvent::MouseMove, 300, Qt::NoButton, Qt::NoButton);
    QCOMPARE(naglowek->cursor().shape(), Qt::ArrowCursor);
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

void TestListyProduktow::kolejnosc_data()
{
    QTest::addColumn<QString>("pozycja");
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<QStringList>("pierwsze"); // the names of the first three products afterwards
    QTest::newRow("nazwa") << "miSortNazwa" << int(Qt::Key_F1) << "Szybie szukanie po NAZWIE"
                           << QStringList{"ąb", "Bc", "cd"};
    QTest::newRow("kod") << "miSortKod" << int(Qt::Key_F2) << "Szybie szukanie po KODZIE" << QStringList{"cd", "ąb", "Bc"};
    QTest::newRow("kod paskowy") << "miSortKodPaskowy" << int(Qt::Key_F3) << "Szybie szukanie po KODZIE PASK."
                                 << QStringList{"Bc", "cd", "ąb"};
    QTest::newRow("grupa") << "miSortGrupa" << int(Qt::Key_F4) << "Szybie szukanie po GRUPIE"
                           << QStringList{"cd", "Bc", "ąb"};
}

// Each "Kolejność" item (and its Ctrl+F key) checks itself, sorts, goes to the first product and
// names the search in the label.
void TestListyProduktow::kolejnosc()
{
    QFETCH(QString, pozycja);
    QFETCH(int, klawisz);
    QFETCH(QString, etykieta);
    QFETCH(QStringList, pierwsze);
    OknoTestowe o;
    const QList<QStringList> produkty = {
        {"Bc", "30", "1", "B"}, {"cd", "10", "2", "A"}, {"ąb", "20", "3", "Ś"}};
    for (const QStringList& d : produkty) {
        tPLU p;
        p.Nazwa = d[0];
        p.Kod = d[1];
        p.KodPaskowy = d[2];
        p.Grupa = d[3];
        o.Produkty().Dodaj(p);
    }
    o.Glowne().OdswiezListe();
    o.Glowne().Lista().UstawPozycje(3);
    QCOMPARE(o.Tekst(QStringLiteral("lSzybkieSzuk")), QStringLiteral("Proste szukanie"));
    for (const char* a : {"miSortNazwa", "miSortKod", "miSortKodPaskowy", "miSortGrupa"})
        QVERIFY(!o.Akcja(QString::fromLatin1(a))->isChecked());

    QApplication::setActiveWindow(&o.Glowne());
    QVERIFY(QTest::qWaitForWindowActive(&o.Glowne()));
    QTest::keyClick(&o.Glowne(), Qt::Key(klawisz), Qt::ControlModifier);
    QVERIFY(o.Akcja(pozycja)->isChecked());
    QCOMPARE(o.Tekst(QStringLiteral("lSzybkieSzuk")), etykieta);
    QCOMPARE(o.Pasek()->value(), 1);
    QCOMPARE(o.Tekst(QStringLiteral("lAktualnyElement")), QStringLiteral("1 / 3"));
    QStringList nazwy;
    for (int i = 1; i <= 3; ++i)
        nazwy << o.Produkty()[i].Nazwa;
    QCOMPARE(nazwy, pierwsze);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The radio items: one checked at a time.
    int zaznaczone = 0;
    for (const char* a : {"miSortNazwa", "miSortKod", "miSortKodPaskowy", "miSortGrupa"})
        zaznaczone += o.Akcja(QString::fromLatin1(a))->isChecked();
    QCOMPARE(zaznaczone, 1);
}

void TestListyProduktow::klawiszeSzukania_data()
{
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<Qt::KeyboardModifiers>("klawisze");
    QTest::addColumn<int>("przesuniecie"); // -1000 / 1000: to the first / last product; "v" = rows
    QTest::addColumn<QString>("tekstPola"); // the box's text afterwards, from "abc" with the caret at 1
    const auto bez = Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("w dół") << int(Qt::Key_Down) << bez << 1 << "abc";
    QTest::newRow("w górę") << int(Qt::Key_Up) << bez << -1 << "abc";
    QTest::newRow("strona w dół") << int(Qt::Key_PageDown) << bez << 100 << "abc";
    QTest::newRow("strona w górę") << int(Qt::Key_PageUp) << bez << -100 << "abc";
    QTest::newRow("na początek") << int(Qt::Key_Home) << bez << -1000 << "abc";
    QTest::newRow("na koniec") << int(Qt::Key_End) << bez << 1000 << "abc";
    QTest::newRow("Enter połknięty") << int(Qt::Key_Return) << bez << 0 << "abc";
    QTest::newRow("z Shift tylko pole") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0
                                        << "abc";
    QTest::newRow("z Ctrl tylko pole") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << "abc";
    QTest::newRow("litera tylko w polu") << int(Qt::Key_X) << bez << 0 << "axbc";
}

// The search box holds the list's keyboard: Enter, the arrows, the page keys, Home and End move
// the current product as a scroll bar does; other keys and any key with Shift, Ctrl or Alt stay
// in the box.
void TestListyProduktow::klawiszeSzukania()
{
    QFETCH(int, klawisz);
    QFETCH(Qt::KeyboardModifiers, klawisze);
    QFETCH(int, przesuniecie);
    QFETCH(QString, tekstPola);
    OknoTestowe o;
    o.Dodaj(500);
    const int v = o.Glowne().Lista().Widoczne();
    const int start = 250;
    o.Glowne().Lista().UstawPozycje(start);
    auto* pole = o.Znajdz<QLineEdit>(QStringLiteral("eSzybkieSzuk"));
    pole->setText(QStringLiteral("abc"));
    pole->setCursorPosition(1);
    QTest::keyClick(pole, Qt::Key(klawisz), klawisze);
    QCoreApplication::sendPostedEvents();
    const int oczekiwana = przesuniecie == 1000    ? 500
                           : przesuniecie == -1000 ? 1
                           : std::abs(przesuniecie) == 100 ? start + (przesuniecie > 0 ? v : -v)
                                                           : start + przesuniecie;
    QCOMPARE(o.Glowne().Pozycja(), oczekiwana);
    QCOMPARE(pole->text(), tekstPola);
}

// A press in a row makes that row's product current and gives the keyboard to the search box.
void TestListyProduktow::klikWWiersz()
{
    OknoTestowe o;
    o.Dodaj(300);
    QApplication::setActiveWindow(&o.Glowne());
    QVERIFY(QTest::qWaitForWindowActive(&o.Glowne()));
    o.Glowne().Lista().UstawPozycje(150);
    const int v = o.Glowne().Lista().Widoczne();
    const int h = o.Glowne().Lista().WysokoscWiersza();
    const int pierwszy = PierwszyWiersz(150, v, 300);
    QTest::mouseClick(Wiersze(o), Qt::LeftButton, {}, QPoint(100, 4 * h + h / 2));
    QCOMPARE(o.Glowne().Pozycja(), pierwszy + 4);
    QCOMPARE(QApplication::focusWidget(), o.Znajdz(QStringLiteral("eSzybkieSzuk")));
    // Below the last row: the scroll bar keeps the position within the table.
    o.Produkty().LiczbaPLU = 3;
    o.Glowne().OdswiezListe();
    QTest::mouseClick(Wiersze(o), Qt::LeftButton, {}, QPoint(100, 10 * h));
    QCOMPARE(o.Glowne().Pozycja(), 3);
}

// The details of the current product; price 3 in euro only in the panel; a product without a
// layout leaves the layout's name as it was; an empty table keeps the last product shown.
void TestListyProduktow::panelOpisu()
{
    OknoTestowe o;
    TProgram& p = o.Program();
    tPLU a;
    a.Nazwa = QStringLiteral("Szynka");
    a.Grupa = QStringLiteral("WĘDLINY");
    a.Jednostka = QStringLiteral("szt");
    a.JednostkaCala = QStringLiteral("kg");
    a.Cena1 = 12.5;
    a.Cena3 = 10.0;
    a.Cena4 = 25.0;
    a.Gramatura = 0.5;
    a.IloscDoDruku = 1234;
    a.Kroj = 2;
    a.Opis1 = QStringLiteral("Opis jeden");
    tPLU b = a;
    b.Kroj = -1;
    b.Grupa = QStringLiteral("INNA");
    o.Produkty().Dodaj(a);
    o.Produkty().Dodaj(b);
    p.Opcje.Cena3WEuro = true;
    p.Opcje.KursEuro = 4.0;
    o.Glowne().OdswiezListe();
    const QString nbsp(QChar(0x00A0));
    const QList<std::pair<const char*, QString>> oczekiwane = {
        {"lOpisGrupa", "WĘDLINY"},     {"lOpisCenowka", p.BazaKrojow.Nazwa(2)}, {"lOpisJednostka", "szt"},
        {"lOpisJednCala", "kg"},       {"lOpisCena1", "12,50 zł"},              {"lOpisCena3", "2,50 EUR"},
        {"lOpisCena4", "25,00 zł"},    {"lOpisGramatura", "0,500"},             {"lOpisIloscDoDruku", "1" + nbsp + "234"},
        {"lOpisOpis1", "Opis jeden"},  {"lOpisOpis2", ""},
    };
    for (const auto& [nazwa, tekst] : oczekiwane)
        QCOMPARE(o.Tekst(QString::fromLatin1(nazwa)), tekst);
    o.Glowne().Lista().UstawPozycje(2);
    QCOMPARE(o.Tekst(QStringLiteral("lOpisGrupa")), QStringLiteral("INNA"));
    QCOMPARE(o.Tekst(QStringLiteral("lOpisCenowka")), p.BazaKrojow.Nazwa(2));
    // A rate of 0 is never divided by.
    p.Opcje.KursEuro = 0.0;
    o.Glowne().PokazBiezacy();
    QCOMPARE(o.Tekst(QStringLiteral("lOpisCena3")), QStringLiteral("- EUR"));
    o.Produkty().Wyczysc();
    o.Glowne().OdswiezListe();
    QCOMPARE(o.Tekst(QStringLiteral("lOpisGrupa")), QStringLiteral("INNA"));
    QCOMPARE(o.Tekst(QStringLiteral("lAktualnyElement")), QStringLiteral("1 / 0"));
}

// A taller window shows more rows at once; a scheme that asked to end stops the refresh.
void TestListyProduktow::zmianaRozmiaru()
{
    OknoTestowe o;
    o.Dodaj(1000);
    const int przed = o.Glowne().Lista().Widoczne();
    const int h = o.Glowne().Lista().WysokoscWiersza();
    o.Glowne().resize(o.Glowne().width(), o.Glowne().height() + 10 * h);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTRY_COMPARE(o.Glowne().Lista().Widoczne(), przed + 10);
    QCOMPARE(o.Pasek()->pageStep(), przed + 10);
    QCOMPARE(Wiersze(o)->height() / h, przed + 10);

    o.Program().KoniecPoSchemacie = true;
    o.Glowne().resize(o.Glowne().width(), o.Glowne().height() - 10 * h);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QCOMPARE(o.Glowne().Lista().Widoczne(), przed + 10);
}

// The longest texts the window shows: a full table, the most labels, long descriptions and
// group names, large prices, the longest search label. A text too long for its place ends in
// "…" and is whole in the label's tip.
void TestListyProduktow::napisyWidoczne()
{
    OknoTestowe o;
    TProgram& p = o.Program();
    p.BazaKrojow.Kroj(1).nazwaKroju = QStringLiteral("ŻÓŁTE ŚWIĄTECZNE ĘĄ");
    tPLU w;
    w.Nazwa = QStringLiteral("Żółć gęślą jaźń");
    w.Grupa = QStringLiteral("ŻYWNOŚĆ MROŻONA, ŚWIEŻA I PÓŁPRODUKTY GĘSTE");
    w.Jednostka = QStringLiteral("opak.");
    w.JednostkaCala = QStringLiteral("kg");
    w.Cena1 = w.Cena2 = w.Cena3 = w.Cena4 = 99999999.99;
    w.Gramatura = 99999.999;
    w.IloscDoDruku = 65535;
    w.Kroj = 1;
    w.Opis1 = QString(100, u'Ż');
    w.Opis2 = QStringLiteral("Przechowywać w suchym i chłodnym miejscu, chronić przed światłem słonecznym. Spożyć przed");
    for (int i = 0; i < TBazaPLU::Pojemnosc; ++i)
        o.Produkty().Dodaj(w);
    o.Glowne().OdswiezListe();
    o.Glowne().SortujWedlug(Kolejnosc::KodPaskowy);
    o.Glowne().Lista().UstawPozycje(TBazaPLU::Pojemnosc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(o.Tekst(QStringLiteral("lAktualnyElement")), QStringLiteral("30000 / 30000"));
    QCOMPARE(o.Tekst(QStringLiteral("lCenDoDruku")), QStringLiteral("1_966_050_000").replace(u'_', QChar(0x00A0)));
    SPRAWDZ_NAPISY(o.Glowne());
    // The details panel's labels lie side by side, none over another.
    const QList<QLabel*> etykiety = o.Znajdz(QStringLiteral("gbPozostaleInformacje"))->findChildren<QLabel*>();
    for (const QLabel* a : etykiety)
        for (const QLabel* b : etykiety)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + u'/' + a->text() + QStringLiteral(" na ") + b->objectName()));
    // What did not fit is shortened visibly and kept whole in the tip.
    const auto* opis = o.Znajdz<QLabel>(QStringLiteral("lOpisOpis1"));
    if (opis->text() != w.Opis1) {
        QVERIFY(opis->text().endsWith(QChar(0x2026)));
        QCOMPARE(opis->toolTip(), w.Opis1);
    }
    QCOMPARE(o.Tekst(QStringLiteral("lOpisOpis2")), w.Opis2);
}

QTEST_MAIN(TestListyProduktow)
#include "tst_ListaProduktow.moc"
