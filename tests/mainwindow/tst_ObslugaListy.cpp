// Working with the main window's product list: the four orders, the search box's keys, the mouse,
// the details panel, resizing, and every text of the window whole.
#include "OknoTestowe.h"
#include "core/WierszeListy.h"
#include "mainwindow/KolumnyListy.h"

#include <QMouseEvent>

#include <QLineEdit>

namespace {

QWidget* Wiersze(const OknoTestowe& o)
{
    return o.Znajdz(QStringLiteral("pbOknoListy"));
}

// Products given as name, code, barcode and group.
void DodajProdukty(OknoTestowe& o, const QList<QStringList>& produkty)
{
    for (const QStringList& d : produkty) {
        tPLU p;
        p.Nazwa = d[0];
        p.Kod = d[1];
        p.KodPaskowy = d[2];
        p.Grupa = d[3];
        o.Produkty().Dodaj(p);
    }
}

} // namespace

class TestObslugiListy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kolejnosc_data();
    void kolejnosc();
    void klawiszeSzukania_data();
    void klawiszeSzukania();
    void szybkieSzukanie_data();
    void szybkieSzukanie();
    void klikWTytul_data();
    void klikWTytul();
    void klikWWiersz();
    void panelOpisu();
    void zmianaRozmiaru();
    void napisyWidoczne();
};

void TestObslugiListy::kolejnosc_data()
{
    QTest::addColumn<QString>("pozycja");
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<QStringList>("pierwsze"); // the names of the first three products afterwards
    QTest::newRow("nazwa") << "miSortNazwa" << int(Qt::Key_F1) << "Szybkie szukanie po NAZWIE"
                           << QStringList{"ąb", "Bc", "cd"};
    QTest::newRow("kod") << "miSortKod" << int(Qt::Key_F2) << "Szybkie szukanie po KODZIE" << QStringList{"cd", "ąb", "Bc"};
    QTest::newRow("kod paskowy") << "miSortKodPaskowy" << int(Qt::Key_F3) << "Szybkie szukanie po KODZIE PASK."
                                 << QStringList{"Bc", "cd", "ąb"};
    QTest::newRow("grupa") << "miSortGrupa" << int(Qt::Key_F4) << "Szybkie szukanie po GRUPIE"
                           << QStringList{"cd", "Bc", "ąb"};
}

// Each "Kolejność" item (and its Ctrl+F key) checks itself, sorts, goes to the first product and
// names the search in the label.
void TestObslugiListy::kolejnosc()
{
    QFETCH(QString, pozycja);
    QFETCH(int, klawisz);
    QFETCH(QString, etykieta);
    QFETCH(QStringList, pierwsze);
    OknoTestowe o;
    const QList<QStringList> produkty = {
        {"Bc", "30", "1", "B"}, {"cd", "10", "2", "A"}, {"ąb", "20", "3", "Ś"}};
    DodajProdukty(o, produkty);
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

void TestObslugiListy::klawiszeSzukania_data()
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
void TestObslugiListy::klawiszeSzukania()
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

void TestObslugiListy::szybkieSzukanie_data()
{
    QTest::addColumn<int>("kolejnosc");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("biezacy"); // the current product's name afterwards
    const int nazwa = int(Kolejnosc::Nazwa);
    QTest::newRow("nazwa: początek") << nazwa << "kaw" << "Kawa mielona";
    QTest::newRow("nazwa: wielkość liter") << nazwa << "KAWA Z" << "Kawa ziarnista";
    QTest::newRow("nazwa: bez ogonków") << nazwa << "zolw" << "Żółw czekoladowy";
    QTest::newRow("nazwa: ogonki wpisane") << nazwa << "Żółw" << "Żółw czekoladowy";
    QTest::newRow("nazwa: ł jak l") << nazwa << "lodz" << "Łódź ozdobna";
    QTest::newRow("nazwa: tylko od początku") << nazwa << "mielona" << "Chleb";
    QTest::newRow("nazwa: brak zostaje") << nazwa << "xyz" << "Chleb";
    // Each key searches again: a text that stops matching leaves the last found product.
    QTest::newRow("nazwa: dalej brak zostaje") << nazwa << "kawior" << "Kawa mielona";
    QTest::newRow("bez kolejności: po nazwie") << int(Kolejnosc::Brak) << "żó" << "Żółw czekoladowy";
    QTest::newRow("kod") << int(Kolejnosc::Kod) << "20" << "Kawa ziarnista";
    QTest::newRow("kod: nie nazwa") << int(Kolejnosc::Kod) << "kaw" << "Chleb";
    QTest::newRow("kod paskowy") << int(Kolejnosc::KodPaskowy) << "5907" << "Żółw czekoladowy";
    QTest::newRow("grupa: bez ogonków") << int(Kolejnosc::Grupa) << "slod" << "Żółw czekoladowy";
}

// Typing in the search box makes the first product whose key for the list's order starts with
// the text the current one; where none does, the current product stays.
void TestObslugiListy::szybkieSzukanie()
{
    QFETCH(int, kolejnosc);
    QFETCH(QString, tekst);
    QFETCH(QString, biezacy);
    OknoTestowe o;
    const QList<QStringList> produkty = {{"Chleb", "10", "5901", "PIECZYWO"},
                                         {"Kawa mielona", "21", "5902", "KAWY"},
                                         {"Kawa ziarnista", "20", "5903", "KAWY"},
                                         {"Łódź ozdobna", "30", "5904", "ZABAWKI"},
                                         {"Żółw czekoladowy", "40", "5907", "SŁODYCZE"}};
    DodajProdukty(o, produkty);
    o.Glowne().OdswiezListe();
    if (Kolejnosc(kolejnosc) != Kolejnosc::Brak)
        o.Glowne().SortujWedlug(Kolejnosc(kolejnosc));
    // Chleb is current before the search, whatever the order.
    for (int e = 1; e <= o.Produkty().LiczbaPLU; ++e)
        if (o.Produkty()[e].Nazwa == u"Chleb")
            o.Glowne().Lista().UstawPozycje(e);
    auto* pole = o.Znajdz<QLineEdit>(QStringLiteral("eSzybkieSzuk"));
    for (const QChar znak : tekst) // Polish letters too, which QTest::keyClicks cannot type
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    QCOMPARE(o.Glowne().BiezacyProdukt()->Nazwa, biezacy);
    QCOMPARE(pole->text(), tekst);
}

void TestObslugiListy::klikWTytul_data()
{
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<int>("odTytulu"); // pixels from the title's start
    QTest::addColumn<int>("ruch");     // pixels the mouse moves before the release
    QTest::addColumn<QString>("etykieta");
    QTest::newRow("Nazwa") << int(TKolumna::Nazwa) << 10 << 0 << "Szybkie szukanie po NAZWIE";
    QTest::newRow("Kod paskowy") << int(TKolumna::KodPaskowy) << 30 << 0 << "Szybkie szukanie po KODZIE PASK.";
    QTest::newRow("Grupa") << int(TKolumna::Grupa) << 2 << 0 << "Szybkie szukanie po GRUPIE";
    QTest::newRow("Cena 1 bez kolejności") << int(TKolumna::Cena1) << -10 << 0 << "Proste szukanie";
    QTest::newRow("przeciągnięcie nie sortuje") << int(TKolumna::Grupa) << 5 << 12 << "Proste szukanie";
}

// A click on the title of a column that has an order sorts by it; the title then is bold.
void TestObslugiListy::klikWTytul()
{
    QFETCH(int, kolumna);
    QFETCH(int, odTytulu);
    QFETCH(int, ruch);
    QFETCH(QString, etykieta);
    OknoTestowe o;
    o.Dodaj(5);
    o.Produkty()[1].Nazwa = QStringLiteral("Zzz");
    QWidget* naglowek = o.Znajdz(QStringLiteral("pbNaglListy"));
    const QPoint miejsce(o.Glowne().Lista().KolumnyEkranu().Kolumna(TKolumna(kolumna)).Pozycja + odTytulu, 8);
    QTest::mousePress(naglowek, Qt::LeftButton, Qt::NoModifier, miejsce);
    if (ruch) {
        QMouseEvent ruszenie(QEvent::MouseMove, miejsce + QPoint(ruch, 0), naglowek->mapToGlobal(miejsce + QPoint(ruch, 0)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(naglowek, &ruszenie);
    }
    QTest::mouseRelease(naglowek, Qt::LeftButton, Qt::NoModifier, miejsce + QPoint(ruch, 0));
    QCOMPARE(o.Tekst(QStringLiteral("lSzybkieSzuk")), etykieta);
    const bool posortowana = etykieta != u"Proste szukanie";
    QCOMPARE(o.Glowne().Lista().KolejnoscListy() != Kolejnosc::Brak, posortowana);
    if (posortowana) {
        QCOMPARE(TytulPogrubiony(TKolumna(kolumna), o.Glowne().Lista().KolejnoscListy()), true);
        QCOMPARE(o.Glowne().Pozycja(), 1);
    }
}

// A press in a row makes that row's product current and gives the keyboard to the search box.
void TestObslugiListy::klikWWiersz()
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
void TestObslugiListy::panelOpisu()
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
void TestObslugiListy::zmianaRozmiaru()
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
void TestObslugiListy::napisyWidoczne()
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

QTEST_MAIN(TestObslugiListy)
#include "tst_ObslugaListy.moc"
