// The designer's arithmetic without its window: the mouse zones and drag steps at two scales,
// also for the numbers a layout file may hold, the number boxes' corrections, the scale list, the
// checks of the sheet and of the sheet against the printer's paper, and the picker's texts and
// fitting of a preview bitmap.
#include "layouts/MyszKroju.h"
#include "layouts/PodgladyKrojow.h"
#include "layouts/SprawdzanieKroju.h"
#include "layouts/StronyProjektanta.h"

#include <QTest>

#include <climits>

namespace {

// The paper check formats millimetres with this locale, giving the decimal comma in "210,1".
const QLocale Polski(QLocale::Polish, QLocale::Poland);

} // namespace

// Covers the designer's calculations with no widgets: mouse zones, drags, number correction,
// scales, sheet and paper checks, and picker texts.
class TestObliczenProjektanta : public QObject {
    Q_OBJECT
private slots:
    void strefyMyszy_data();
    void strefyMyszy();
    void strefyLiczbZPliku_data();
    void strefyLiczbZPliku();
    void krokiCiagniecia_data();
    void krokiCiagniecia();
    void poprawTekstLiczby_data();
    void poprawTekstLiczby();
    void skale();
    void sprawdzArkusz_data();
    void sprawdzArkusz();
    void sprawdzPapier_data();
    void sprawdzPapier();
    void dopasujDoPola_data();
    void dopasujDoPola();
    void tekstyWyboru_data();
    void tekstyWyboru();
    void jednostkiDlugosci_data();
    void jednostkiDlugosci();
};

// The zones for one element at 100, 50, 200 x 40, probed at scale 0.4 and scale 1.6.
void TestObliczenProjektanta::strefyMyszy_data()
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
    // 119 x 2.5 = 297.5 rounds to 298, within 5 of the right edge at 300; 118 gives 295, exactly x
    // + L - 5, which is still outside the band.
    QTest::newRow("0.4 2 przed prawą krawędzią") << 0.4 << QPoint(119, 28) << dlugosc;
    QTest::newRow("0.4 2 za prawą krawędzią") << 0.4 << QPoint(121, 28) << dlugosc;
    QTest::newRow("0.4 mx = x + L + 5 nic") << 0.4 << QPoint(122, 28) << brak;
    // 35 x 2.5 = 87.5 rounds to 88, 2 above the bottom edge at 90.
    QTest::newRow("0.4 dolna krawędź wewnątrz") << 0.4 << QPoint(80, 35) << wysokosc;
    QTest::newRow("0.4 pod dolną krawędzią") << 0.4 << QPoint(80, 37) << wysokosc;
    // At mx 298 and my 88 both the length and the height zone apply; height is chosen.
    QTest::newRow("0.4 róg: wysokość wygrywa") << 0.4 << QPoint(119, 35) << wysokosc;
    // 20 x 2.5 = 50 equals y, so the mouse sits on the top edge and nothing is picked.
    QTest::newRow("0.4 nad elementem") << 0.4 << QPoint(80, 20) << brak;
    // 1.6: mx = R(px / 1.6).
    QTest::newRow("1.6 lewa krawędź") << 1.6 << QPoint(160, 112) << brak;
    QTest::newRow("1.6 tuż za lewą krawędzią") << 1.6 << QPoint(161, 112) << przesun;
    QTest::newRow("1.6 mx = x + L - 5 nic") << 1.6 << QPoint(472, 112) << brak;
    // 475 / 1.6 = 296.875 rounds to 297, 3 before the right edge.
    QTest::newRow("1.6 3 przed prawą krawędzią") << 1.6 << QPoint(475, 112) << dlugosc;
    QTest::newRow("1.6 4 za prawą krawędzią") << 1.6 << QPoint(487, 112) << dlugosc;
    QTest::newRow("1.6 mx = x + L + 5 nic") << 1.6 << QPoint(488, 112) << brak;
    // 143 / 1.6 = 89.375 rounds to 89, inside the bottom band; 160 gives 100, 10 below the edge.
    QTest::newRow("1.6 dolna krawędź") << 1.6 << QPoint(300, 143) << wysokosc;
    QTest::newRow("1.6 daleko pod") << 1.6 << QPoint(300, 160) << brak;
    // Scale 0 gives Brak for any point.
    QTest::newRow("skala 0 nic") << 0.0 << QPoint(80, 28) << brak;
}

void TestObliczenProjektanta::strefyMyszy()
{
    QFETCH(double, skala);
    QFETCH(QPoint, mysz);
    QFETCH(int, tryb);
    QCOMPARE(int(StrefaMyszy({100, 50, 200, 40}, mysz, skala)), tryb);
}

// Numbers a layout file may hold, near the ends of int.
void TestObliczenProjektanta::strefyLiczbZPliku_data()
{
    QTest::addColumn<QList<int>>("element"); // x, y, length, height
    QTest::addColumn<int>("tryb");
    // The mouse at (80, 28) at scale 0.4: mx 200, my 70.
    QTest::newRow("długość do końca int") << QList<int>{10, 50, INT_MAX, 40} << int(TrybCiagniecia::Przesun);
    QTest::newRow("wysokość do końca int") << QList<int>{100, 10, 200, INT_MAX} << int(TrybCiagniecia::Przesun);
    // INT_MIN + INT_MAX is -1, so the right edge lies at -1 and mx 200 is beyond even the band of
    // 5 after it.
    QTest::newRow("od początku int, kończy się przed myszą")
        << QList<int>{INT_MIN, 50, INT_MAX, 40} << int(TrybCiagniecia::Brak);
}

// Edges past the end of int are still where the element is.
void TestObliczenProjektanta::strefyLiczbZPliku()
{
    QFETCH(QList<int>, element);
    QFETCH(int, tryb);
    QCOMPARE(int(StrefaMyszy({element[0], element[1], element[2], element[3]}, QPoint(80, 28), 0.4)), tryb);
}

// Sums of the steps Ciagnij returns for a run of mouse moves after one press.
void TestObliczenProjektanta::krokiCiagniecia_data()
{
    QTest::addColumn<double>("skala");
    QTest::addColumn<QPoint>("nacisniecie");
    QTest::addColumn<QList<QPoint>>("ruchy");
    QTest::addColumn<QList<int>>("suma"); // x, y, dlugosc, wysokosc added
    QTest::newRow("1.6 długość o piksel: R(0.625) = 1") << 1.6 << QPoint(475, 112) << QList<QPoint>{{476, 112}}
                                                     << QList<int>{0, 0, 1, 0};
    QTest::newRow("0.4 długość o piksel: R(2.5) = 2") << 0.4 << QPoint(119, 28) << QList<QPoint>{{120, 28}}
                                                    << QList<int>{0, 0, 2, 0};
    // Three 1-pixel steps give 2 each, 6 in all, while one 3-pixel step gives R(7.5) = 8: rounding
    // is applied per step, not to the total.
    QTest::newRow("0.4 trzy kroki po pikselu: 3 x 2") << 0.4 << QPoint(119, 28)
                                                     << QList<QPoint>{{120, 28}, {121, 28}, {122, 28}}
                                                     << QList<int>{0, 0, 6, 0};
    QTest::newRow("0.4 jeden krok 3 piksele: R(7.5) = 8") << 0.4 << QPoint(119, 28) << QList<QPoint>{{122, 28}}
                                                        << QList<int>{0, 0, 8, 0};
    // The step to 302, 109 gives R(1.25) = 1 and R(-1.875) = -2; repeating the same point adds
    // nothing, so each step is measured from the previous position, not from the press.
    QTest::newRow("1.6 przesunięcie") << 1.6 << QPoint(300, 112) << QList<QPoint>{{302, 109}, {302, 109}}
                                      << QList<int>{1, -2, 0, 0};
    // The press at my R(92.5) = 92 is in the height band, so only the 1-pixel y move counts:
    // R(2.5) = 2.
    QTest::newRow("0.4 wysokość bierze tylko y") << 0.4 << QPoint(80, 37) << QList<QPoint>{{90, 38}}
                                                 << QList<int>{0, 0, 0, 2};
    // 10, 10 at 0.4 is 25, 25, outside every zone, so Ciagnij never returns a step.
    QTest::newRow("poza elementem nic") << 0.4 << QPoint(10, 10) << QList<QPoint>{{20, 20}} << QList<int>{0, 0, 0, 0};
}

// Each mouse step is rounded on its own; a press outside every zone drags nothing.
void TestObliczenProjektanta::krokiCiagniecia()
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

// Leading zeros are dropped and an empty box becomes "0"; anything that needs no correction yields
// no value.
void TestObliczenProjektanta::poprawTekstLiczby_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("poprawiony"); // empty: stays as typed
    QTest::newRow("007") << "007" << "7";
    QTest::newRow("pusty") << "" << "0";
    QTest::newRow("00") << "00" << "0";
    QTest::newRow("0070") << "0070" << "70";
    // A minus sign stops the correction: "-007" and a lone "-" are left as typed.
    QTest::newRow("-007 zostaje") << "-007" << "";
    QTest::newRow("0 zostaje") << "0" << "";
    QTest::newRow("70 zostaje") << "70" << "";
    QTest::newRow("sam minus") << "-" << "";
}

void TestObliczenProjektanta::poprawTekstLiczby()
{
    QFETCH(QString, tekst);
    QFETCH(QString, poprawiony);
    // value_or turns "no correction" into an empty string, which the "pusty" row's "0" keeps apart
    // from an empty box.
    QCOMPARE(PoprawTekstLiczby(tekst).value_or(QString()), poprawiony);
}

// The list's order pairs each text with a factor; 1:1 is 0.4, and every other factor is that many
// times 0.4.
void TestObliczenProjektanta::skale()
{
    const QList<double> oczekiwane = {1.6, 0.8, 0.4, 0.3, 0.2, 0.1};
    QCOMPARE(PozycjeSkali(), (QStringList{"4:1", "2:1", "1:1", "3:4", "1:2", "1:4"}));
    for (qsizetype i = 0; i < oczekiwane.size(); ++i)
        QCOMPARE(SkalaZTekstu(PozycjeSkali()[i]), std::optional<double>(oczekiwane[i]));
    // A text outside the list, or an empty one, has no scale.
    QCOMPARE(SkalaZTekstu(QStringLiteral("5:1")), std::nullopt);
    QCOMPARE(SkalaZTekstu(QString()), std::nullopt);
    QCOMPARE(SkalaZTekstu(SkalaPoczatkowa), std::optional<double>(0.4));
}

// Each faulty row returns the name of the control to blame; an empty name means the sheet holds a
// label.
void TestObliczenProjektanta::sprawdzArkusz_data()
{
    QTest::addColumn<int>("margLewy");
    QTest::addColumn<int>("margGorny");
    QTest::addColumn<int>("szer");
    QTest::addColumn<int>("wys");
    QTest::addColumn<int>("ileX");
    QTest::addColumn<int>("ileY");
    QTest::addColumn<QString>("kontrolka"); // empty: the sheet holds a label
    QTest::newRow("wbudowany 1") << 50 << 100 << 800 << 400 << 2 << 7 << "";
    QTest::newRow("szerokość 0") << 50 << 100 << 0 << 400 << 2 << 7 << "seSzerEtyk";
    QTest::newRow("wysokość ujemna") << 50 << 100 << 800 << -5 << 2 << 7 << "seWysEtyk";
    QTest::newRow("0 w poziomie") << 50 << 100 << 800 << 400 << 0 << 7 << "cbLiczWx";
    QTest::newRow("101 w pionie") << 50 << 100 << 800 << 400 << 2 << 101 << "cbLiczWy";
    // A label bigger than A4 passes here: this check knows nothing of paper, which is left to
    // SprawdzPapier.
    QTest::newRow("etykieta większa niż A4") << 0 << 0 << 2800 << 4000 << 1 << 1 << "";
}

void TestObliczenProjektanta::sprawdzArkusz()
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
    // Only the control's name is compared; the message text is checked in the paper test.
    const std::optional<BladKroju> blad = SprawdzArkusz(k);
    QCOMPARE(blad ? blad->kontrolka : QString(), kontrolka);
}

// Margin plus every column or row, in tenths of a millimetre, against the paper's size.
void TestObliczenProjektanta::sprawdzPapier_data()
{
    QTest::addColumn<QList<int>>("arkusz"); // margLewy, margGorny, szer, wys, ileX, ileY
    QTest::addColumn<QSize>("papier");      // 0.1 mm
    QTest::addColumn<QString>("kontrolka"); // empty: the sheet fits
    const QSize a4(2100, 2970);
    const QSize letter(2160, 2790); // as a job on a printer gets it: whole millimetres
    QTest::newRow("wbudowany 1 na A4") << QList<int>{50, 100, 800, 400, 2, 7} << a4 << "";
    // 100 + 2000 = 2100 and 970 + 2000 = 2970 equal A4 exactly, and an exact fit passes.
    QTest::newRow("dokładnie cała kartka") << QList<int>{100, 970, 2000, 2000, 1, 1} << a4 << "";
    // 51 + 2050 = 2101, a tenth over 2100; the row with 971 + 2000 is a tenth over 2970.
    QTest::newRow("o 0,1 mm za szeroki") << QList<int>{51, 100, 2050, 400, 1, 1} << a4 << "seSzerEtyk";
    QTest::newRow("o 0,1 mm za wysoki") << QList<int>{0, 971, 800, 2000, 1, 1} << a4 << "seWysEtyk";
    // 50 + 3 x 800 = 2450 > 2100; on Letter, 100 + 7 x 400 = 2900 > 2790 while 50 + 2 x 800 = 1650
    // fits.
    QTest::newRow("trzecia kolumna poza A4") << QList<int>{50, 100, 800, 400, 3, 7} << a4 << "seSzerEtyk";
    QTest::newRow("ostatni rząd poza Letter") << QList<int>{50, 100, 800, 400, 2, 7} << letter << "seWysEtyk";
    // When both directions fail, width is reported.
    QTest::newRow("za szeroki i za wysoki") << QList<int>{0, 0, 3000, 3000, 1, 1} << a4 << "seSzerEtyk";
    // Negative margins count too: -30 + 2 x 1065 = 2100 and -15 + 2985 = 2970, an exact fit.
    QTest::newRow("ujemne marginesy") << QList<int>{-30, -15, 1065, 2985, 2, 1} << a4 << "";
    QTest::newRow("A3 bierze plakat") << QList<int>{50, 100, 2800, 4000, 1, 1} << QSize(2970, 4200) << "";
    // INT_MAX + 100 x INT_MAX would overflow int; the message expects 101 x INT_MAX tenths
    // computed in 64 bits.
    QTest::newRow("największe liczby z pliku") << QList<int>{INT_MAX, 0, INT_MAX, 400, 100, 1} << a4 << "seSzerEtyk";
}

// The whole grid counts, margins and all; the question names both sizes in millimetres.
void TestObliczenProjektanta::sprawdzPapier()
{
    QFETCH(QList<int>, arkusz);
    QFETCH(QSize, papier);
    QFETCH(QString, kontrolka);
    TKrojCenowki k;
    k.margLewy = arkusz[0];
    k.margGorny = arkusz[1];
    k.szerEtykiety = arkusz[2];
    k.wysEtykiety = arkusz[3];
    k.ilePoziomo = arkusz[4];
    k.ilePionowo = arkusz[5];
    const std::optional<BladKroju> blad = SprawdzPapier(k, {QStringLiteral("Plik PDF"), papier}, Polski);
    QCOMPARE(blad ? blad->kontrolka : QString(), kontrolka);
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    // Width 2101 becomes "210,1", height 100 + 400 = 500 becomes "50", and the paper 2100 x 2970
    // becomes "210 x 297".
    if (tag == QStringLiteral("o 0,1 mm za szeroki"))
        QCOMPARE(blad->tekst, QStringLiteral("Arkusz etykiet razem z marginesami ma 210,1 x 50 mm, a papier drukarki "
                                             "\"Plik PDF\" ma 210 x 297 mm. Etykiety wychodzące poza papier nie "
                                             "zostaną wydrukowane w całości.\n\n"
                                             "Czy zachować krój przeznaczony na większy papier?"));
    if (tag == QStringLiteral("największe liczby z pliku"))
        QVERIFY2(blad->tekst.startsWith(QStringLiteral("Arkusz etykiet razem z marginesami ma %1 x 40 mm,")
                                            .arg(Polski.toString(qint64(101) * INT_MAX / 10.0, 'f', 1))),
                 qPrintable(blad->tekst));
}

// A preview bitmap is scaled to fill as much of the box as it can while keeping its proportions,
// then centred on the other axis.
void TestObliczenProjektanta::dopasujDoPola_data()
{
    QTest::addColumn<QSize>("obraz");
    QTest::addColumn<QSize>("pole");
    QTest::addColumn<QRect>("miejsce");
    // 400 x 200 scaled to width 290 is 145 high, and (270 - 145) / 2 = 62.5 becomes 62.
    QTest::newRow("szeroki: do szerokości, na środku w pionie") << QSize(400, 200) << QSize(290, 270)
                                                               << QRect(0, 62, 290, 145);
    // 39 x 100 scaled to height 270 is 105 wide, and (290 - 105) / 2 = 92.5 becomes 92.
    QTest::newRow("wąski mały: powiększony do wysokości") << QSize(39, 100) << QSize(290, 270) << QRect(92, 0, 105, 270);
    QTest::newRow("te same proporcje") << QSize(580, 540) << QSize(290, 270) << QRect(0, 0, 290, 270);
    // A 0 x 0 image gives a null rectangle.
    QTest::newRow("pusty obraz") << QSize(0, 0) << QSize(290, 270) << QRect();
}

void TestObliczenProjektanta::dopasujDoPola()
{
    QFETCH(QSize, obraz);
    QFETCH(QSize, pole);
    QFETCH(QRect, miejsce);
    QCOMPARE(DopasujDoPola(obraz, pole), miejsce);
}

// Sizes are given in tenths of a millimetre, the count is across times down, and the bitmap is
// half the label size in each direction.
void TestObliczenProjektanta::tekstyWyboru_data()
{
    QTest::addColumn<int>("szer");
    QTest::addColumn<int>("wys");
    QTest::addColumn<int>("ileX");
    QTest::addColumn<int>("ileY");
    QTest::addColumn<QString>("wymiary");
    QTest::addColumn<QString>("ilosc");
    QTest::addColumn<QSize>("bitmapa");
    QTest::newRow("800 x 400, 2 x 7") << 800 << 400 << 2 << 7 << "80 x 40 mm" << "14" << QSize(400, 200);
    // 100.5 mm rounds to 100 and 7.8 to 8; the bitmap's 502.5 becomes 502.
    QTest::newRow("1005 x 78: 100,5 do parzystej") << 1005 << 78 << 1 << 35 << "100 x 8 mm" << "35" << QSize(502, 39);
    // 101.5 rounds to 102, 2.5 to 2, and the bitmap's 507.5 and 12.5 to 508 and 12; 100 x 100
    // gives 10000.
    QTest::newRow("1015 x 25") << 1015 << 25 << 100 << 100 << "102 x 2 mm" << "10000" << QSize(508, 12);
    // 0.1 mm shows as 0, but the bitmap keeps at least 1 x 1 pixel.
    QTest::newRow("1 x 1: bitmapa co najmniej piksel") << 1 << 1 << 1 << 1 << "0 x 0 mm" << "1" << QSize(1, 1);
}

void TestObliczenProjektanta::tekstyWyboru()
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
    // QTEST compares each text with the column of the same name, so these rows need no QFETCH.
    QTEST(TekstWymiarow(k), "wymiary");
    QTEST(TekstIlosciNaStronie(k), "ilosc");
    QTEST(RozmiarObrazuPodgladu(k), "bitmapa");
}

// Captions of length controls end in the unit; counts such as labels across or text length in
// characters do not.
void TestObliczenProjektanta::jednostkiDlugosci_data()
{
    QTest::addColumn<QString>("kontrolka");
    QTest::addColumn<QString>("napis");
    QTest::newRow("margines") << "spLewyMargin" << "Lewy margines\n[0,1 mm]";
    QTest::newRow("wysokość etykiety") << "seWysEtyk" << "Wys. etykiety\n[0,1 mm]";
    QTest::newRow("położenie") << "seCena1X" << "Położenie X\n[0,1 mm]";
    QTest::newRow("długość") << "seNazwaDlugosc" << "Długość\n[0,1 mm]";
    QTest::newRow("wysokość logo") << "seLogoWys" << "Wysokość\n[0,1 mm]";
    QTest::newRow("wysokość kresek") << "seKodPasGrafWys" << "Graficznego\n[0,1 mm]";
    QTest::newRow("lista bez jednostki") << "cbLiczWx" << "Ilość w poziomie";
    QTest::newRow("długość tekstu w znakach") << "cbNazwaMaxDlTextu" << "Długość tekstu";
}

// The designer's lengths are tenths of a millimetre, and their captions say so; counts do not.
void TestObliczenProjektanta::jednostkiDlugosci()
{
    QFETCH(QString, kontrolka);
    // The placeholder stays if no page has the control, so a renamed control fails showing
    // "<brak>"; if several share the name, the last one found wins.
    QString napis = QStringLiteral("<brak>");
    for (const OpisStrony& s : StronyProjektanta())
        for (const OpisKontrolki& k : s.kontrolki)
            if (k.nazwa == kontrolka)
                napis = k.napis;
    QTEST(napis, "napis");
}

// Runs without a window, since only the calculations are checked.
QTEST_GUILESS_MAIN(TestObliczenProjektanta)
#include "tst_ObliczeniaProjektanta.moc"
