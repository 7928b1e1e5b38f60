// The designer's logic without its window: which field each control shows and how values go
// back (lists by position, texts cut to their fields, fields no control shows kept), the mouse
// zones and drag steps at two scales, the number boxes' corrections, the scale list, the check
// of the sheet, and the picker's texts and fitting of a preview bitmap.
#include "layouts/KrojeWbudowane.h"
#include "layouts/MyszKroju.h"
#include "layouts/PodgladyKrojow.h"
#include "layouts/SprawdzanieKroju.h"
#include "layouts/StronyProjektanta.h"

#include <QTest>

#include <functional>

using enum TRodzajElementu;

namespace {

const QLocale Polski(QLocale::Polish, QLocale::Poland);

// Every field of every element different from its neighbours' and from the defaults, all within
// the ranges the designer's lists keep.
TKrojCenowki KrojRozny()
{
    TKrojCenowki k;
    k.nazwaKroju = QStringLiteral("Próbny żółw");
    k.margLewy = 12;
    k.margGorny = 34;
    k.szerEtykiety = 567;
    k.wysEtykiety = 389;
    k.ilePoziomo = 3;
    k.ilePionowo = 9;
    k.drukujRamki = true;
    for (int i = 0; i < LiczbaElementow; ++i) {
        TElementKroju& e = k.elementy[std::size_t(i)];
        e.widoczny = i % 2 == 0;
        e.x = -7 * i;
        e.y = 11 * i;
        e.wysokosc = 10 + i;
        e.dlugosc = 100 + i;
        e.kolor = 0x010203u * std::uint32_t(i + 1);
        e.pogrubiona = i & 1;
        e.kursywa = i & 2;
        e.podkreslona = i & 4;
        e.przekreslona = i & 8;
        e.czcionka = QStringLiteral("Czcionka %1").arg(i);
        e.tekst = QStringLiteral("Tekst ąę %1").arg(i);
        e.nrFormatu = i % 5;
        e.maxDlugoscTekstu = 1 + 5 * i;
        e.wyrownanie = 1 + i % 3;
        e.zawijaj = i % 3 == 0;
        e.graficznie = i % 3 == 1;
        e.pytajPrzedWydrukiem = i % 3 == 2;
        e.skalaKodu = 99 - i;
        e.wysokoscKodu = 60 + i;
        e.skala1do1 = i % 4 == 1;
        e.jednoNaStronie = i % 4 == 2;
        e.przyklad = QStringLiteral("Przykład %1").arg(i);
    }
    return k;
}

using Porownanie = std::function<bool(const TElementKroju&, const TElementKroju&)>;

// The fields the designer shows for a kind, as the mapping tables name them.
QList<std::pair<const char*, Porownanie>> PolaRodzaju(TRodzajElementu r)
{
    QList<std::pair<const char*, Porownanie>> pola = {
        {"widoczny", [](auto& a, auto& b) { return a.widoczny == b.widoczny; }},
        {"x", [](auto& a, auto& b) { return a.x == b.x; }},
        {"y", [](auto& a, auto& b) { return a.y == b.y; }},
        {"wysokosc", [](auto& a, auto& b) { return a.wysokosc == b.wysokosc; }},
        {"dlugosc", [](auto& a, auto& b) { return a.dlugosc == b.dlugosc; }}};
    if (r != elLogo)
        pola << std::pair<const char*, Porownanie>{"wyrownanie", [](auto& a, auto& b) { return a.wyrownanie == b.wyrownanie; }}
             << std::pair<const char*, Porownanie>{"czcionka", [](auto& a, auto& b) {
                    return a.czcionka == b.czcionka && a.kolor == b.kolor && a.pogrubiona == b.pogrubiona
                           && a.kursywa == b.kursywa && a.podkreslona == b.podkreslona
                           && a.przekreslona == b.przekreslona;
                }};
    const auto tekst = std::pair<const char*, Porownanie>{"tekst", [](auto& a, auto& b) { return a.tekst == b.tekst; }};
    const auto przyklad =
        std::pair<const char*, Porownanie>{"przyklad", [](auto& a, auto& b) { return a.przyklad == b.przyklad; }};
    const auto pytaj = std::pair<const char*, Porownanie>{
        "pytajPrzedWydrukiem", [](auto& a, auto& b) { return a.pytajPrzedWydrukiem == b.pytajPrzedWydrukiem; }};
    switch (r) {
    case elNazwa:
        pola << tekst
             << std::pair<const char*, Porownanie>{"maxDlugoscTekstu",
                                                   [](auto& a, auto& b) { return a.maxDlugoscTekstu == b.maxDlugoscTekstu; }}
             << std::pair<const char*, Porownanie>{"zawijaj", [](auto& a, auto& b) { return a.zawijaj == b.zawijaj; }};
        break;
    case elCena1:
    case elCena2: pola << tekst << przyklad; break;
    case elCena3: pola << tekst << przyklad << pytaj; break;
    case elCenaZaKilo:
        pola << przyklad
             << std::pair<const char*, Porownanie>{"nrFormatu", [](auto& a, auto& b) { return a.nrFormatu == b.nrFormatu; }};
        break;
    case elKodPas:
        pola << tekst
             << std::pair<const char*, Porownanie>{"graficznie", [](auto& a, auto& b) { return a.graficznie == b.graficznie; }}
             << std::pair<const char*, Porownanie>{"skalaKodu", [](auto& a, auto& b) { return a.skalaKodu == b.skalaKodu; }}
             << std::pair<const char*, Porownanie>{"wysokoscKodu",
                                                   [](auto& a, auto& b) { return a.wysokoscKodu == b.wysokoscKodu; }};
        break;
    case elNapis4: pola << tekst << pytaj; break;
    case elJedn: pola << przyklad; break;
    case elLogo:
        pola << tekst
             << std::pair<const char*, Porownanie>{"skala1do1", [](auto& a, auto& b) { return a.skala1do1 == b.skala1do1; }}
             << std::pair<const char*, Porownanie>{"jednoNaStronie",
                                                   [](auto& a, auto& b) { return a.jednoNaStronie == b.jednoNaStronie; }};
        break;
    case elGramatura: pola << tekst << przyklad; break;
    case elGrCena1:
    case elGrCena2:
    case elGrCena3: break;
    default: pola << tekst; break; // codes, fixed texts, date, descriptions
    }
    return pola;
}

TKrojCenowki PoZapisie(const TKrojCenowki& kroj, const QString& nazwa, const WartoscKontrolki& wartosc)
{
    TKrojCenowki wynik = kroj;
    ZapiszWartosci({{nazwa, wartosc}}, wynik);
    return wynik;
}

} // namespace

class TestLogikiProjektanta : public QObject {
    Q_OBJECT
private slots:
    void kontrolkiPokazujaPolaKroju_data();
    void kontrolkiPokazujaPolaKroju();
    void poleBezKontrolkiZostaje();
    void zapisWartosci();
    void strefyMyszy_data();
    void strefyMyszy();
    void krokiCiagniecia_data();
    void krokiCiagniecia();
    void poprawTekstLiczby_data();
    void poprawTekstLiczby();
    void skale();
    void sprawdzArkusz_data();
    void sprawdzArkusz();
    void dopasujDoPola_data();
    void dopasujDoPola();
    void tekstyWyboru_data();
    void tekstyWyboru();
};

void TestLogikiProjektanta::kontrolkiPokazujaPolaKroju_data()
{
    QTest::addColumn<int>("rodzaj");
    for (const TRodzajElementu r : WszystkieRodzaje())
        QTest::newRow(qPrintable(NazwaRodzaju(r))) << int(r);
}

// The values of one layout written into an empty record give it every field the designer shows:
// nothing shown is lost on the way, nothing is mixed up between elements.
void TestLogikiProjektanta::kontrolkiPokazujaPolaKroju()
{
    QFETCH(int, rodzaj);
    const auto r = TRodzajElementu(rodzaj);
    const TKrojCenowki zrodlo = KrojRozny();
    TKrojCenowki cel;
    ZapiszWartosci(WartosciZKroju(zrodlo), cel);
    for (const auto& [pole, rowne] : PolaRodzaju(r))
        QVERIFY2(rowne(cel.Element(r), zrodlo.Element(r)), pole);
    // The unit price's text follows its list position, as the item reads.
    if (r == elCenaZaKilo)
        QCOMPARE(cel.Element(r).tekst, QStringLiteral("#,##0.00 zł/(kg/L)"));
    QCOMPARE(cel.nazwaKroju, zrodlo.nazwaKroju);
    QCOMPARE(cel.margLewy, 12);
    QCOMPARE(cel.margGorny, 34);
    QCOMPARE(cel.szerEtykiety, 567);
    QCOMPARE(cel.wysEtykiety, 389);
    QCOMPARE(cel.ilePoziomo, 3);
    QCOMPARE(cel.ilePionowo, 9);
    QCOMPARE(cel.drukujRamki, true);
}

// Fields that no control shows keep the record's values, byte for byte; and a layout read into
// the controls and written back is the same record, for every built-in and a varied one.
void TestLogikiProjektanta::poleBezKontrolkiZostaje()
{
    TKrojCenowki cel = KrojRozny();
    cel.oknoDrukarki = true;
    cel.Element(elCena1).nrFormatu = 3;
    cel.Element(elCena1).maxDlugoscTekstu = 77;
    cel.Element(elOpis1).graficznie = true;
    cel.surowe[13000] = '\x5A';
    const TKrojCenowki przed = cel;
    ZapiszWartosci(WartosciZKroju(KrojRozny()), cel);
    QCOMPARE(cel.oknoDrukarki, true);
    QCOMPARE(cel.Element(elCena1).nrFormatu, 3);
    QCOMPARE(cel.Element(elCena1).maxDlugoscTekstu, 77);
    QCOMPARE(cel.Element(elOpis1).graficznie, true);
    QCOMPARE(cel.Bajty().at(13000), '\x5A');

    QList<TKrojCenowki> kroje = {KrojRozny()};
    for (int k = 1; k <= LiczbaKrojowWbudowanych; ++k) {
        TKrojCenowki wbudowany;
        WstawKrojWbudowany(wbudowany, k);
        kroje << wbudowany;
    }
    for (const TKrojCenowki& kroj : std::as_const(kroje)) {
        TKrojCenowki kopia = kroj;
        ZapiszWartosci(WartosciZKroju(kroj), kopia);
        QVERIFY2(kopia.Bajty() == kroj.Bajty(), qPrintable(kroj.nazwaKroju));
    }
}

// How single values reach the record: list positions, cuts to the field sizes, lists without an
// item, values of the wrong kind.
void TestLogikiProjektanta::zapisWartosci()
{
    TKrojCenowki k;
    WstawKrojWbudowany(k, 1);
    const QString dlugi = QString(120, u'Ż');
    QCOMPARE(PoZapisie(k, "cbLiczWx", 0).ilePoziomo, 1);
    QCOMPARE(PoZapisie(k, "cbLiczWy", 99).ilePionowo, 100);
    QCOMPARE(PoZapisie(k, "cbLiczWx", -1).ilePoziomo, 2);
    QCOMPARE(PoZapisie(k, "cbNazwaMaxDlTextu", 99).Element(elNazwa).maxDlugoscTekstu, 100);
    QCOMPARE(PoZapisie(k, "cbKodPasScala", 0).Element(elKodPas).skalaKodu, 0);
    QCOMPARE(PoZapisie(k, "cbKodPasScala", 99).Element(elKodPas).skalaKodu, 99);
    QCOMPARE(PoZapisie(k, "cbKodPasScala", 100).Element(elKodPas).skalaKodu, 0);
    QCOMPARE(PoZapisie(k, "cbOpis2Wyruwnanie", 1).Element(elOpis2).wyrownanie, 2);
    QCOMPARE(PoZapisie(k, "eNazwaCenowki", dlugi).nazwaKroju, QString(20, u'Ż'));
    QCOMPARE(PoZapisie(k, "eCena1Przyklad", dlugi).Element(elCena1).przyklad, QString(50, u'Ż'));
    QCOMPARE(PoZapisie(k, "eNapis2Text", dlugi).Element(elNapis2).tekst, QString(100, u'Ż'));
    QCOMPARE(PoZapisie(k, "cbCena2Format", QString("0.00 €")).Element(elCena2).tekst, QStringLiteral("0.00 €"));
    QCOMPARE(PoZapisie(k, "seKodPasGrafWys", 80).Element(elKodPas).wysokoscKodu, 80);
    // Another presentation of the unit price brings its text; the same one leaves the text.
    const TElementKroju zaKilo = PoZapisie(k, "cbCenaZaKiloFormat", 4).Element(elCenaZaKilo);
    QCOMPARE(zaKilo.nrFormatu, 4);
    QCOMPARE(zaKilo.tekst, QStringLiteral("Cena z 1 (kg/L): #,##0.00 zł"));
    QCOMPARE(PoZapisie(k, "cbCenaZaKiloFormat", 2).Element(elCenaZaKilo).tekst, QStringLiteral("1234"));
    const CzcionkaElementu czcionka{QStringLiteral("Courier New"), 0x0000FF, true, false, true, false};
    const TElementKroju gr = PoZapisie(k, "lGrCena2Demo", czcionka).Element(elGrCena2);
    QCOMPARE(gr.czcionka, QStringLiteral("Courier New"));
    QCOMPARE(gr.kolor, 0x0000FFu);
    QVERIFY(gr.pogrubiona && !gr.kursywa && gr.podkreslona && !gr.przekreslona);
    // A value of another kind, or a name no control has, changes nothing.
    QCOMPARE(PoZapisie(k, "seNazwaX", QString("12")).Bajty(), k.Bajty());
    QCOMPARE(PoZapisie(k, "chbKodPasGraf", 1).Bajty(), k.Bajty());
    QCOMPARE(PoZapisie(k, "seNieMaTakiej", 5).Bajty(), k.Bajty());
}

void TestLogikiProjektanta::strefyMyszy_data()
{
    // An element at x 100, y 50, 200 long and 40 high; the mouse in preview pixels.
    QTest::addColumn<double>("skala");
    QTest::addColumn<QPoint>("mysz");
    QTest::addColumn<int>("tryb");
    const int brak = int(TrybCiagniecia::Brak);
    const int przesun = int(TrybCiagniecia::Przesun);
    const int dlugosc = int(TrybCiagniecia::Dlugosc);
    const int wysokosc = int(TrybCiagniecia::Wysokosc);
    // 0.4: mx = R(px x 2.5), halves to even.
    QTest::newRow("0.4 lewa krawędź mx = x") << 0.4 << QPoint(40, 28) << brak;
    QTest::newRow("0.4 tuż za lewą krawędzią") << 0.4 << QPoint(41, 28) << przesun;
    QTest::newRow("0.4 środek") << 0.4 << QPoint(80, 28) << przesun;
    QTest::newRow("0.4 mx = x + L - 5 nic") << 0.4 << QPoint(118, 28) << brak;
    QTest::newRow("0.4 2 przed prawą krawędzią") << 0.4 << QPoint(119, 28) << dlugosc;
    QTest::newRow("0.4 2 za prawą krawędzią") << 0.4 << QPoint(121, 28) << dlugosc;
    QTest::newRow("0.4 mx = x + L + 5 nic") << 0.4 << QPoint(122, 28) << brak;
    QTest::newRow("0.4 dolna krawędź wewnątrz") << 0.4 << QPoint(80, 35) << wysokosc;
    QTest::newRow("0.4 pod dolną krawędzią") << 0.4 << QPoint(80, 37) << wysokosc;
    QTest::newRow("0.4 róg: wysokość wygrywa") << 0.4 << QPoint(119, 35) << wysokosc;
    QTest::newRow("0.4 nad elementem") << 0.4 << QPoint(80, 20) << brak;
    // 1.6: mx = R(px / 1.6).
    QTest::newRow("1.6 lewa krawędź") << 1.6 << QPoint(160, 112) << brak;
    QTest::newRow("1.6 tuż za lewą krawędzią") << 1.6 << QPoint(161, 112) << przesun;
    QTest::newRow("1.6 mx = x + L - 5 nic") << 1.6 << QPoint(472, 112) << brak;
    QTest::newRow("1.6 3 przed prawą krawędzią") << 1.6 << QPoint(475, 112) << dlugosc;
    QTest::newRow("1.6 4 za prawą krawędzią") << 1.6 << QPoint(487, 112) << dlugosc;
    QTest::newRow("1.6 mx = x + L + 5 nic") << 1.6 << QPoint(488, 112) << brak;
    QTest::newRow("1.6 dolna krawędź") << 1.6 << QPoint(300, 143) << wysokosc;
    QTest::newRow("1.6 daleko pod") << 1.6 << QPoint(300, 160) << brak;
    QTest::newRow("skala 0 nic") << 0.0 << QPoint(80, 28) << brak;
}

void TestLogikiProjektanta::strefyMyszy()
{
    QFETCH(double, skala);
    QFETCH(QPoint, mysz);
    QFETCH(int, tryb);
    QCOMPARE(int(StrefaMyszy({100, 50, 200, 40}, mysz, skala)), tryb);
}

void TestLogikiProjektanta::krokiCiagniecia_data()
{
    QTest::addColumn<double>("skala");
    QTest::addColumn<QPoint>("nacisniecie");
    QTest::addColumn<QList<QPoint>>("ruchy");
    QTest::addColumn<QList<int>>("suma"); // x, y, dlugosc, wysokosc added
    QTest::newRow("1.6 długość o piksel: R(0.625) = 1") << 1.6 << QPoint(475, 112) << QList<QPoint>{{476, 112}}
                                                     << QList<int>{0, 0, 1, 0};
    QTest::newRow("0.4 długość o piksel: R(2.5) = 2") << 0.4 << QPoint(119, 28) << QList<QPoint>{{120, 28}}
                                                    << QList<int>{0, 0, 2, 0};
    QTest::newRow("0.4 trzy kroki po pikselu: 3 x 2") << 0.4 << QPoint(119, 28)
                                                     << QList<QPoint>{{120, 28}, {121, 28}, {122, 28}}
                                                     << QList<int>{0, 0, 6, 0};
    QTest::newRow("0.4 jeden krok 3 piksele: R(7.5) = 8") << 0.4 << QPoint(119, 28) << QList<QPoint>{{122, 28}}
                                                        << QList<int>{0, 0, 8, 0};
    QTest::newRow("1.6 przesunięcie") << 1.6 << QPoint(300, 112) << QList<QPoint>{{302, 109}, {302, 109}}
                                      << QList<int>{1, -2, 0, 0};
    QTest::newRow("0.4 wysokość bierze tylko y") << 0.4 << QPoint(80, 37) << QList<QPoint>{{90, 38}}
                                                 << QList<int>{0, 0, 0, 2};
    QTest::newRow("poza elementem nic") << 0.4 << QPoint(10, 10) << QList<QPoint>{{20, 20}} << QList<int>{0, 0, 0, 0};
}

// Each mouse step is rounded on its own; a press outside every zone drags nothing.
void TestLogikiProjektanta::krokiCiagniecia()
{
    QFETCH(double, skala);
    QFETCH(QPoint, nacisniecie);
    QFETCH(QList<QPoint>, ruchy);
    QFETCH(QList<int>, suma);
    MyszKroju mysz;
    mysz.Nacisnij({100, 50, 200, 40}, nacisniecie, skala);
    KrokCiagniecia razem;
    for (const QPoint& p : std::as_const(ruchy))
        if (const std::optional<KrokCiagniecia> krok = mysz.Ciagnij(p, skala)) {
            razem.x += krok->x;
            razem.y += krok->y;
            razem.dlugosc += krok->dlugosc;
            razem.wysokosc += krok->wysokosc;
        }
    QCOMPARE((QList<int>{razem.x, razem.y, razem.dlugosc, razem.wysokosc}), suma);
}

void TestLogikiProjektanta::poprawTekstLiczby_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("poprawiony"); // empty: stays as typed
    QTest::newRow("007") << "007" << "7";
    QTest::newRow("pusty") << "" << "0";
    QTest::newRow("00") << "00" << "0";
    QTest::newRow("0070") << "0070" << "70";
    QTest::newRow("-007 zostaje") << "-007" << "";
    QTest::newRow("0 zostaje") << "0" << "";
    QTest::newRow("70 zostaje") << "70" << "";
    QTest::newRow("sam minus") << "-" << "";
}

void TestLogikiProjektanta::poprawTekstLiczby()
{
    QFETCH(QString, tekst);
    QFETCH(QString, poprawiony);
    QCOMPARE(PoprawTekstLiczby(tekst).value_or(QString()), poprawiony);
}

void TestLogikiProjektanta::skale()
{
    const QList<double> oczekiwane = {1.6, 0.8, 0.4, 0.3, 0.2, 0.1};
    QCOMPARE(PozycjeSkali(), (QStringList{"4:1", "2:1", "1:1", "3:4", "1:2", "1:4"}));
    for (qsizetype i = 0; i < oczekiwane.size(); ++i)
        QCOMPARE(SkalaZTekstu(PozycjeSkali()[i]), std::optional<double>(oczekiwane[i]));
    QCOMPARE(SkalaZTekstu(QStringLiteral("5:1")), std::nullopt);
    QCOMPARE(SkalaZTekstu(QString()), std::nullopt);
    QCOMPARE(SkalaZTekstu(SkalaPoczatkowa), std::optional<double>(0.4));
}

void TestLogikiProjektanta::sprawdzArkusz_data()
{
    QTest::addColumn<int>("margLewy");
    QTest::addColumn<int>("margGorny");
    QTest::addColumn<int>("szer");
    QTest::addColumn<int>("wys");
    QTest::addColumn<int>("ileX");
    QTest::addColumn<int>("ileY");
    QTest::addColumn<QString>("kontrolka"); // empty: the sheet holds a label
    QTest::newRow("wbudowany 1") << 50 << 100 << 800 << 400 << 2 << 7 << "";
    QTest::newRow("dokładnie cała kartka") << 100 << 970 << 2000 << 2000 << 1 << 1 << "";
    QTest::newRow("szerokość 0") << 50 << 100 << 0 << 400 << 2 << 7 << "seSzerEtyk";
    QTest::newRow("wysokość ujemna") << 50 << 100 << 800 << -5 << 2 << 7 << "seWysEtyk";
    QTest::newRow("0 w poziomie") << 50 << 100 << 800 << 400 << 0 << 7 << "cbLiczWx";
    QTest::newRow("101 w pionie") << 50 << 100 << 800 << 400 << 2 << 101 << "cbLiczWy";
    QTest::newRow("o 0,1 mm za szeroka") << 51 << 100 << 2050 << 400 << 1 << 1 << "seSzerEtyk";
    QTest::newRow("o 0,1 mm za wysoka") << 0 << 971 << 800 << 2000 << 1 << 1 << "seWysEtyk";
}

void TestLogikiProjektanta::sprawdzArkusz()
{
    QFETCH(int, margLewy);
    QFETCH(int, margGorny);
    QFETCH(int, szer);
    QFETCH(int, wys);
    QFETCH(int, ileX);
    QFETCH(int, ileY);
    QFETCH(QString, kontrolka);
    TKrojCenowki k;
    k.margLewy = margLewy;
    k.margGorny = margGorny;
    k.szerEtykiety = szer;
    k.wysEtykiety = wys;
    k.ilePoziomo = ileX;
    k.ilePionowo = ileY;
    const std::optional<BladKroju> blad = SprawdzArkusz(k, Polski);
    QCOMPARE(blad ? blad->kontrolka : QString(), kontrolka);
    if (QTest::currentDataTag() == QLatin1String("o 0,1 mm za szeroka"))
        QCOMPARE(blad->tekst, QStringLiteral("Na kartce A4 nie zmieści się żadna etykieta: lewy margines i szerokość "
                                             "etykiety dają razem 210,1 mm, a kartka ma 210 mm szerokości."));
}

void TestLogikiProjektanta::dopasujDoPola_data()
{
    QTest::addColumn<QSize>("obraz");
    QTest::addColumn<QSize>("pole");
    QTest::addColumn<QRect>("miejsce");
    QTest::newRow("szeroki: do szerokości, na środku w pionie") << QSize(400, 200) << QSize(290, 270)
                                                               << QRect(0, 62, 290, 145);
    QTest::newRow("wąski mały: powiększony do wysokości") << QSize(39, 100) << QSize(290, 270) << QRect(92, 0, 105, 270);
    QTest::newRow("te same proporcje") << QSize(580, 540) << QSize(290, 270) << QRect(0, 0, 290, 270);
    QTest::newRow("pusty obraz") << QSize(0, 0) << QSize(290, 270) << QRect();
}

void TestLogikiProjektanta::dopasujDoPola()
{
    QFETCH(QSize, obraz);
    QFETCH(QSize, pole);
    QFETCH(QRect, miejsce);
    QCOMPARE(DopasujDoPola(obraz, pole), miejsce);
}

void TestLogikiProjektanta::tekstyWyboru_data()
{
    QTest::addColumn<int>("szer");
    QTest::addColumn<int>("wys");
    QTest::addColumn<int>("ileX");
    QTest::addColumn<int>("ileY");
    QTest::addColumn<QString>("wymiary");
    QTest::addColumn<QString>("ilosc");
    QTest::addColumn<QSize>("bitmapa");
    QTest::newRow("800 x 400, 2 x 7") << 800 << 400 << 2 << 7 << "80 x 40" << "14" << QSize(400, 200);
    QTest::newRow("1005 x 78: 100,5 do parzystej") << 1005 << 78 << 1 << 35 << "100 x 8" << "35" << QSize(502, 39);
    QTest::newRow("1015 x 25") << 1015 << 25 << 100 << 100 << "102 x 2" << "10000" << QSize(508, 12);
    QTest::newRow("1 x 1: bitmapa co najmniej piksel") << 1 << 1 << 1 << 1 << "0 x 0" << "1" << QSize(1, 1);
}

void TestLogikiProjektanta::tekstyWyboru()
{
    QFETCH(int, szer);
    QFETCH(int, wys);
    QFETCH(int, ileX);
    QFETCH(int, ileY);
    TKrojCenowki k;
    k.szerEtykiety = szer;
    k.wysEtykiety = wys;
    k.ilePoziomo = ileX;
    k.ilePionowo = ileY;
    QTEST(TekstWymiarow(k), "wymiary");
    QTEST(TekstIlosciNaStronie(k), "ilosc");
    QTEST(RozmiarObrazuPodgladu(k), "bitmapa");
}

QTEST_GUILESS_MAIN(TestLogikiProjektanta)
#include "tst_ProjektantLogika.moc"
