// The designer's controls without its window: which field each control shows and how values go
// back (lists by position, texts cut to their fields, fields no control shows kept).
#include "layouts/KrojeWbudowane.h"
#include "layouts/StronyProjektanta.h"

#include <QTest>

#include <functional>

using enum TRodzajElementu;

namespace {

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

// The fields the designer shows for a kind, written out here apart from the program's tables.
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

QTEST_GUILESS_MAIN(TestLogikiProjektanta)
#include "tst_ProjektantLogika.moc"
