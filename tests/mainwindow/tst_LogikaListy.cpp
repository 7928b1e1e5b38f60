// The main window's logic without windows: which entry heads the list, where a column can be
// grabbed, what a row and the details panel say, the number of labels typed, and the text files
// of the service commands.
#include "BajtyTestowe.h"
#include "MalyDysk.h"
#include "core/KatalogProgramu.h"
#include "core/TBazaPLU.h"
#include "core/TOpcje.h"
#include "core/WierszeListy.h"
#include "layouts/KrojeWbudowane.h"
#include "mainwindow/IloscCenowek.h"
#include "mainwindow/KolumnyListy.h"
#include "mainwindow/OpisTowaru.h"
#include "mainwindow/PlikiTekstowe.h"
#include "mainwindow/RysowanieListy.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

const QLocale Polski(QLocale::Polish, QLocale::Poland);
// "_" stands for the Polish digit group separator, a no-break space.
QString Grupy(QString tekst)
{
    // The text is taken by value, so the replace edits a copy and the caller's literal is
    // untouched; "1_234,50 zł" comes back with a no-break space between 1 and 234.
    return tekst.replace(u'_', QChar(0x00A0));
}

// Each test starts from a fresh default options record and changes only the fields it checks, so
// no test sees another's changes.
TOpcje OpcjeDomyslne()
{
    TOpcje opcje;
    UstawOpcjeDomyslne(opcje);
    return opcje;
}

// A missing or unreadable file yields marker bytes, not empty data, so comparing it against an
// expected empty file fails instead of passing by accident.
QByteArray Czytaj(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("<brak pliku>");
}

// Setup writes must succeed in full: a failed open or a short write stops the whole run with
// qFatal, so a later comparison never fails for the wrong reason.
void Zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size())
        qFatal("cannot write %s", qPrintable(sciezka));
}

// One row of the list, or the header strip, drawn on a white image 700 pixels wide.
QImage RysujRzad(const TOpcje& opcje, const tPLU& p, bool naglowek)
{
    const QFont czcionka = CzcionkaListy();
    // The image is one list row high plus 6 pixels, and 700 pixels wide, enough for every default
    // column position.
    QImage obraz(700, WysokoscWiersza(czcionka) + 6, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter m(&obraz);
    m.setFont(czcionka);
    // Only white and black are used, so any pixel darker than mid-grey is something drawn, which
    // is what Ciemny looks for.
    const KoloryListy kolory{Qt::white, Qt::white, Qt::black};
    if (naglowek) {
        // The header strip is drawn from the options alone; the product passed in is not used on
        // this path.
        RysujNaglowek(m, opcje, Kolejnosc::Brak, obraz.size(), kolory);
    } else {
        // The single product becomes entry 1 of a one-entry table; the layout is built from the
        // list font's row height and the image width.
        TBazaPLU produkty;
        produkty.Dodaj(p);
        const UkladWierszy uklad{1, 2, 1, WysokoscWiersza(czcionka), obraz.width()};
        RysujWiersze(m, produkty, opcje, Polski, uklad, kolory);
    }
    return obraz;
}

// Whether anything is drawn in the pixel columns from x0 up to x1.
bool Ciemny(const QImage& obraz, int x0, int x1)
{
    // Scans pixel column by pixel column and stops at the first pixel whose grey is below 128. x1
    // is exclusive, so Ciemny(obraz, 5, 5) is always false.
    for (int x = x0; x < x1; ++x)
        for (int y = 0; y < obraz.height(); ++y)
            if (qGray(obraz.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

// Each slot ending in _data feeds rows to the slot of the same name without it, which reads them
// with QFETCH.
class TestLogikiListy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pierwszyWiersz_data();
    void pierwszyWiersz();
    void wiersze();
    void strefyChwytu_data();
    void strefyChwytu();
    void tekstyKolumn();
    void kolumnySasiednie_data();
    void kolumnySasiednie();
    void opisTowaru();
    void cenaWEuro_data();
    void cenaWEuro();
    void iloscCenowek_data();
    void iloscCenowek();
    void kodyDoTxt();
    void kodyDoTxtBladZapisu();
    void kodyDoTxtPelnyDysk();
    void nazwyZTxt_data();
    void nazwyZTxt();
    void nazwyPonadPojemnosc();
    void nazwyBezPliku();
};

void TestLogikiListy::pierwszyWiersz_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<int>("widoczne");
    QTest::addColumn<int>("maksimum");
    QTest::addColumn<int>("pierwszy");
    // Traced: position 50 with 20 rows of 100 starts at 50 - 10 = 40. Position 95 would run past
    // 100, so the window is pinned to 100 - 20 + 1 = 81. Position 90 gives 80, whose rows 80 to 99
    // still fit.
    QTest::newRow("pierwsza pozycja na górze") << 1 << 20 << 100 << 1;
    QTest::newRow("do połowy listy: od 1") << 10 << 20 << 100 << 1;
    QTest::newRow("pozycja - połowa = 1") << 11 << 20 << 100 << 1;
    QTest::newRow("w środku listy") << 50 << 20 << 100 << 40;
    // With 21 rows the half is still 10 under integer division, so the first row stays 40.
    QTest::newRow("nieparzysta liczba wierszy") << 50 << 21 << 100 << 40;
    QTest::newRow("przy końcu: ostatni na dole") << 95 << 20 << 100 << 81;
    QTest::newRow("ostatnia pozycja") << 100 << 20 << 100 << 81;
    QTest::newRow("maksimum = pozycja + połowa") << 90 << 20 << 100 << 80;
    // No visible rows on an empty table still gives row 1, never 0.
    QTest::newRow("pusta tabela") << 1 << 0 << 1 << 1;
    QTest::newRow("mniej wierszy niż miejsca") << 5 << 5 << 5 << 1;
    // With one visible row the half is 0, so the first row is the position itself, 7.
    QTest::newRow("jeden wiersz") << 7 << 1 << 30000 << 7;
    // Before the list is refreshed more rows may fit than there are entries: never above 1.
    QTest::newRow("więcej miejsca niż wpisów") << 4 << 20 << 5 << 1;
}

void TestLogikiListy::pierwszyWiersz()
{
    QFETCH(int, pozycja);
    QFETCH(int, widoczne);
    QFETCH(int, maksimum);
    QFETCH(int, pierwszy);
    QCOMPARE(PierwszyWiersz(pozycja, widoczne, maksimum), pierwszy);
}

// A row is the list font's line plus 2 pixels; the rows that fit never outnumber the entries.
void TestLogikiListy::wiersze()
{
    const QFont czcionka = CzcionkaListy();
    // The list font is 11 pixels in Liberation Mono. If the system substitutes another family,
    // every width measured below changes, so the family is checked first.
    QCOMPARE(czcionka.pixelSize(), 11);
    QCOMPARE(QFontInfo(czcionka).family(), QStringLiteral("Liberation Mono"));
    const int h = WysokoscWiersza(czcionka);
    QCOMPARE(h, QFontMetrics(czcionka).height() + 2);
    // A height one pixel short of 21 rows fits 20, so a partial row is not counted. Only 5 rows
    // fit for 5 entries and none for 0. A negative height gives 0, not a negative count.
    QCOMPARE(WidoczneWiersze(20 * h + h - 1, h, 1000), 20);
    QCOMPARE(WidoczneWiersze(20 * h, h, 5), 5);
    QCOMPARE(WidoczneWiersze(20 * h, h, 0), 0);
    QCOMPARE(WidoczneWiersze(-5, h, 100), 0);
}

void TestLogikiListy::strefyChwytu_data()
{
    // From the rows below: a text column grabs from one pixel right of its Pozycja to 19 pixels
    // after it (2 no, 3 and 21 yes, 22 no). A numeric column grabs from 19 pixels before its
    // Pozycja up to one pixel before it.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("kolumna"); // -1: none
    // Defaults: Nazwa 2, KodPaskowy 230, Grupa 330, Jednostka 552 (text); Cena1 490, StanMag 550
    // (number). Kod 220 is hidden.
    QTest::newRow("na pozycji tekstowej: jeszcze nie") << 2 << -1;
    QTest::newRow("tuż za pozycją tekstowej") << 3 << int(TKolumna::Nazwa);
    QTest::newRow("19 pikseli za pozycją") << 21 << int(TKolumna::Nazwa);
    QTest::newRow("20 pikseli za pozycją: już nie") << 22 << -1;
    QTest::newRow("ukryta kolumna Kod nie chwyta") << 225 << -1;
    QTest::newRow("kod paskowy") << 240 << int(TKolumna::KodPaskowy);
    QTest::newRow("liczbowa: 19 pikseli przed") << 471 << int(TKolumna::Cena1);
    QTest::newRow("liczbowa: tuż przed") << 489 << int(TKolumna::Cena1);
    QTest::newRow("liczbowa: na pozycji nie") << 490 << -1;
    QTest::newRow("liczbowa: za pozycją nie") << 495 << -1;
    // 540 is 10 pixels before StanMag's 550, and 560 is 8 pixels after Jednostka's 552, so these
    // two nearby zones are told apart.
    QTest::newRow("stan magazynowy") << 540 << int(TKolumna::StanMag);
    QTest::newRow("jednostka") << 560 << int(TKolumna::Jednostka);
    QTest::newRow("daleko za kolumnami") << 900 << -1;
}

void TestLogikiListy::strefyChwytu()
{
    QFETCH(int, x);
    QFETCH(int, kolumna);
    // An empty optional means no zone holds x; it is mapped to -1 to match the data column.
    const std::optional<TKolumna> chwycona = KolumnaDoPrzeciagniecia(OpcjeDomyslne(), x);
    QCOMPARE(chwycona ? int(*chwycona) : -1, kolumna);

    // Where two zones meet, the column later in record order is the one dragged.
    TOpcje opcje = OpcjeDomyslne();
    // With Grupa moved to 2, its zone and Nazwa's both cover x = 10.
    opcje.Kolumny[size_t(TKolumna::Grupa)].Pozycja = 2;
    QCOMPARE(KolumnaDoPrzeciagniecia(opcje, 10), TKolumna::Grupa);
    // Positions from a damaged file do not overflow.
    opcje.Kolumny[size_t(TKolumna::Nazwa)].Pozycja = std::numeric_limits<std::int32_t>::max();
    opcje.Kolumny[size_t(TKolumna::Cena1)].Pozycja = std::numeric_limits<std::int32_t>::min();
    QCOMPARE(KolumnaDoPrzeciagniecia(opcje, 10), TKolumna::Grupa);
}

void TestLogikiListy::tekstyKolumn()
{
    TOpcje opcje = OpcjeDomyslne();
    tPLU p;
    p.Nazwa = QStringLiteral("Żółty ser gouda w plastrach");
    p.Cena1 = 1234.5;
    p.Cena3 = 10.0;
    p.StanMag = 12345.6789;
    p.Grupa = QStringLiteral("NABIAŁ");
    opcje.Cena3WEuro = true;
    opcje.KursEuro = 4.0;
    // A limit of 9 characters cuts the name to exactly "Żółty ser", counted in characters, not
    // bytes.
    opcje.Kolumny[size_t(TKolumna::Nazwa)].MaxZnakow = 9;
    QCOMPARE(TekstKolumny(p, TKolumna::Nazwa, opcje.Kolumna(TKolumna::Nazwa), Polski), QStringLiteral("Żółty ser"));
    // 1234.5 is shown with two decimals, thousands grouped, and " zł" appended.
    QCOMPARE(TekstKolumny(p, TKolumna::Cena1, opcje.Kolumna(TKolumna::Cena1), Polski),
             Grupy(QStringLiteral("1_234,50 zł")));
    // The list never shows price 3 in euro.
    QCOMPARE(TekstKolumny(p, TKolumna::Cena3, opcje.Kolumna(TKolumna::Cena3), Polski), QStringLiteral("10,00 zł"));
    // 12345.6789 is shown with three decimals, rounded up to ,679.
    QCOMPARE(TekstKolumny(p, TKolumna::StanMag, opcje.Kolumna(TKolumna::StanMag), Polski),
             Grupy(QStringLiteral("12_345,679")));
    // A limit of 0 characters gives an empty text, not the whole one.
    opcje.Kolumny[size_t(TKolumna::Grupa)].MaxZnakow = 0;
    QCOMPARE(TekstKolumny(p, TKolumna::Grupa, opcje.Kolumna(TKolumna::Grupa), Polski), QString());
    // Numeric columns align right and text columns left; kolumnySasiednie uses this to choose
    // which side of the neighbour to check.
    QCOMPARE(WyrownanieKolumny(TKolumna::StanMag), Wyrownanie::DoPrawej);
    QCOMPARE(WyrownanieKolumny(TKolumna::JednostkaCala), Wyrownanie::DoLewej);
}

void TestLogikiListy::kolumnySasiednie_data()
{
    QTest::addColumn<bool>("naglowek");
    QTest::addColumn<int>("ustepujaca"); // the column whose text is too long for its place
    QTest::addColumn<int>("pozycja");    // ... moved here
    QTest::addColumn<int>("odX");        // pixels of the neighbour's place, from
    QTest::addColumn<int>("doX");        // ... up to but not including
    // Cena1 is right-aligned at 490, so "12,50 zł" starts at 490 minus this width. That is where
    // Grupa's neighbouring place begins.
    const int cena = QFontMetrics(CzcionkaListy()).horizontalAdvance(QStringLiteral("12,50 zł"));
    // The defaults: Nazwa 2, KodPaskowy 230, Grupa 330, Cena1 490, StanMag 550, Jednostka 552.
    QTest::newRow("długa nazwa przed kodem paskowym")
        << false << int(TKolumna::Nazwa) << 2 << 230 - OdstepKolumn << 330;
    QTest::newRow("długa grupa przed ceną")
        << false << int(TKolumna::Grupa) << 330 << 490 - cena - OdstepKolumn << 491;
    // StanMag is right-aligned at 520, and its long number runs left across Cena1; the neighbour's
    // place ends OdstepKolumn pixels after 490.
    QTest::newRow("długi stan tuż za ceną")
        << false << int(TKolumna::StanMag) << 520 << 300 << 490 + OdstepKolumn;
    QTest::newRow("tytuły cen jeden przy drugim")
        << true << int(TKolumna::StanMag) << 510 << 300 << 490 + OdstepKolumn;
    QTest::newRow("tytuł nazwy przed tytułem kodu")
        << true << int(TKolumna::Nazwa) << 200 << 230 - OdstepKolumn << 330;
}

// A text too long for its place never draws into its neighbour's: the neighbour's place looks the
// same as with the long column hidden, and the long text is still shown up to its end of place.
void TestLogikiListy::kolumnySasiednie()
{
    QFETCH(bool, naglowek);
    QFETCH(int, ustepujaca);
    QFETCH(int, pozycja);
    QFETCH(int, odX);
    QFETCH(int, doX);
    TOpcje opcje = OpcjeDomyslne();
    // Moving the long column leaves too little room for its text before the next column.
    opcje.Kolumny[size_t(ustepujaca)].Pozycja = pozycja;
    tPLU p;
    p.Nazwa = QStringLiteral("Boczek wędzony parzony Wędliniarnia Kowal");
    p.KodPaskowy = QStringLiteral("442");
    p.Grupa = QStringLiteral("WĘDLINY I MIĘSA PAKOWANE PRÓŻNIOWO");
    p.Cena1 = 12.5;
    p.StanMag = 1234567;
    p.Jednostka = QStringLiteral("kg");
    // The row is drawn twice, with and without the long column. The neighbour's strip must be
    // pixel-for-pixel the same in both.
    const QImage razem = RysujRzad(opcje, p, naglowek);
    opcje.Kolumny[size_t(ustepujaca)].Widoczna = false;
    const QImage bez = RysujRzad(opcje, p, naglowek);
    QVERIFY(Ciemny(bez, odX, doX)); // the neighbour is there
    QCOMPARE(razem.copy(odX, 0, doX - odX, razem.height()), bez.copy(odX, 0, doX - odX, bez.height()));
    // The long text is cut, not hidden: it reaches close to the neighbour's place.
    if (WyrownanieKolumny(TKolumna(ustepujaca)) == Wyrownanie::DoLewej)
        QVERIFY(Ciemny(razem, odX - 12, odX));
    else
        QVERIFY(Ciemny(razem, doX, doX + 12));
}

void TestLogikiListy::opisTowaru()
{
    auto kroje = std::make_unique<TBazaKrojow>();
    // The default layouts give the table whose name for layout 2 is the expected cenowka text.
    UstawKrojeDomyslne(*kroje);
    const TOpcje opcje = OpcjeDomyslne();
    tPLU p;
    p.Grupa = QStringLiteral("WĘDLINY");
    p.Jednostka = QStringLiteral("szt");
    p.JednostkaCala = QStringLiteral("kg");
    p.Cena1 = 12.5;
    p.Cena2 = 1000;
    p.Cena4 = 25;
    p.Gramatura = 0.5;
    p.IloscDoDruku = 1600;
    p.Opis1 = QStringLiteral("Opis pierwszy");
    p.Kroj = 2;
    OpisTowaru o = OpiszTowar(p, *kroje, opcje, Polski);
    QCOMPARE(o.cenowka, std::optional<QString>(kroje->Nazwa(2)));
    QCOMPARE(o.grupa, QStringLiteral("WĘDLINY"));
    QCOMPARE(o.cena1, QStringLiteral("12,50 zł"));
    QCOMPARE(o.cena2, Grupy(QStringLiteral("1_000,00 zł")));
    QCOMPARE(o.cena4, QStringLiteral("25,00 zł"));
    // Weight 0.5 is shown with three decimals. The count 1600 is grouped and has no decimals.
    QCOMPARE(o.gramatura, QStringLiteral("0,500"));
    QCOMPARE(o.iloscDoDruku, Grupy(QStringLiteral("1_600")));
    QCOMPARE(o.opis1, QStringLiteral("Opis pierwszy"));
    p.Kroj = 0;
    // Layout 0 gives a fixed text, not a name looked up in the table.
    QCOMPARE(OpiszTowar(p, *kroje, opcje, Polski).cenowka, std::optional<QString>(QStringLiteral("Nie drukowana")));
    // No layout: the panel keeps what it showed.
    p.Kroj = -1;
    // An empty optional, not an empty string, tells the panel to keep its text.
    QCOMPARE(OpiszTowar(p, *kroje, opcje, Polski).cenowka, std::nullopt);
}

void TestLogikiListy::cenaWEuro_data()
{
    QTest::addColumn<bool>("wEuro");
    QTest::addColumn<double>("kurs");
    QTest::addColumn<QString>("cena3");
    QTest::newRow("bez euro") << false << 4.0 << "10,00 zł";
    // 10 / 4 = 2,50 EUR. In the next row, 10 / 4.3 = 2.3255…, shown rounded to 2,33.
    QTest::newRow("kurs 4") << true << 4.0 << "2,50 EUR";
    QTest::newRow("kurs 4,3") << true << 4.3 << "2,33 EUR";
    // Zero, negative, NaN and infinite rates all show "- EUR" instead of a quotient.
    QTest::newRow("kurs 0: nie dzieli") << true << 0.0 << "- EUR";
    QTest::newRow("kurs ujemny z uszkodzonego pliku") << true << -4.0 << "- EUR";
    QTest::newRow("kurs nieliczba") << true << std::numeric_limits<double>::quiet_NaN() << "- EUR";
    QTest::newRow("kurs nieskończony") << true << std::numeric_limits<double>::infinity() << "- EUR";
}

void TestLogikiListy::cenaWEuro()
{
    QFETCH(bool, wEuro);
    QFETCH(double, kurs);
    QFETCH(QString, cena3);
    auto kroje = std::make_unique<TBazaKrojow>();
    TOpcje opcje = OpcjeDomyslne();
    opcje.Cena3WEuro = wEuro;
    opcje.KursEuro = kurs;
    tPLU p;
    // The price is fixed at 10.0, so the rate and the euro switch are the only inputs that vary.
    p.Cena3 = 10.0;
    QCOMPARE(OpiszTowar(p, *kroje, opcje, Polski).cena3, cena3);
}

void TestLogikiListy::iloscCenowek_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<ZmianaIlosci>("wynik");
    QTest::addColumn<int>("ilosc");
    // Accepted values run from 0 to 65535, leading zeros allowed. Every rejected row expects the
    // count to stay at its starting 5.
    QTest::newRow("liczba") << "300" << ZmianaIlosci::Zmieniona << 300;
    QTest::newRow("zero odznacza") << "0" << ZmianaIlosci::Zmieniona << 0;
    QTest::newRow("największa") << "65535" << ZmianaIlosci::Zmieniona << 65535;
    QTest::newRow("zera z przodu") << "007" << ZmianaIlosci::Zmieniona << 7;
    QTest::newRow("o jedną za dużo") << "65536" << ZmianaIlosci::PozaZakresem << 5;
    // "-5" is reported as out of range, while "-" alone, an empty text and "1 2" are reported as
    // not a number.
    QTest::newRow("ujemna") << "-5" << ZmianaIlosci::PozaZakresem << 5;
    QTest::newRow("ponad zakres liczb całkowitych") << "99999999999999999999" << ZmianaIlosci::PozaZakresem << 5;
    QTest::newRow("pusta") << "" << ZmianaIlosci::NieLiczba << 5;
    QTest::newRow("litery") << "12a" << ZmianaIlosci::NieLiczba << 5;
    QTest::newRow("sam minus") << "-" << ZmianaIlosci::NieLiczba << 5;
    QTest::newRow("spacja") << "1 2" << ZmianaIlosci::NieLiczba << 5;
}

void TestLogikiListy::iloscCenowek()
{
    QFETCH(QString, tekst);
    QFETCH(ZmianaIlosci, wynik);
    QFETCH(int, ilosc);
    tPLU p;
    // The starting value 5 differs from every accepted input, so a failed change shows as no
    // change.
    p.IloscDoDruku = 5;
    QCOMPARE(ZmienIloscCenowek(p, tekst), wynik);
    QCOMPARE(int(p.IloscDoDruku), ilosc);
}

// Marked products only, in table order, each barcode with the suffix and CR LF, in Windows-1250.
void TestLogikiListy::kodyDoTxt()
{
    QTemporaryDir katalog;
    const KatalogProgramu program(katalog.path());
    // On Windows the path is fixed; elsewhere the file goes into the program directory.
    const QString sciezka = SciezkaKodowTxt(program);
#ifdef Q_OS_WIN
    QCOMPARE(sciezka, QStringLiteral("c:\\sen_pas.txt"));
#else
    QCOMPARE(sciezka, katalog.filePath(QStringLiteral("sen_pas.txt")));
#endif
    auto tabela = std::make_unique<TBazaPLU>();
    const QList<std::pair<QString, int>> produkty = {
        {"5900000000017", 1}, {"111", 0}, {"5900000000024", 300}, {"ŁĄ", 2}};
    for (const auto& [kod, ilosc] : produkty) {
        tPLU p;
        p.KodPaskowy = kod;
        p.IloscDoDruku = std::uint16_t(ilosc);
        tabela->Dodaj(p);
    }
    // The suffix follows each code, before the line break.
    QVERIFY(ZapiszKodyDoTxt(sciezka, *tabela, QStringLiteral(";ż")).udany);
    QCOMPARE(Czytaj(sciezka), QByteArray("5900000000017;\xBF\r\n5900000000024;\xBF\r\n\xA3\xA5;\xBF\r\n"));

    // Nothing marked: an empty file over the old one.
    for (int i = 1; i <= tabela->LiczbaPLU; ++i)
        (*tabela)[i].IloscDoDruku = 0;
    // After clearing every count, an export with an empty suffix must replace the earlier file
    // with an empty one.
    QVERIFY(ZapiszKodyDoTxt(sciezka, *tabela, QString()).udany);
    QCOMPARE(Czytaj(sciezka), QByteArray());
}

void TestLogikiListy::kodyDoTxtBladZapisu()
{
    QTemporaryDir katalog;
    auto tabela = std::make_unique<TBazaPLU>();
    const WynikPlikuTekstowego wynik =
        ZapiszKodyDoTxt(katalog.filePath(QStringLiteral("brak/sen_pas.txt")), *tabela, QString());
    // The target directory does not exist, so the export fails and gives a non-empty reason.
    QVERIFY(!wynik.udany);
    QVERIFY(!wynik.opis.isEmpty());
}

// A disk that takes only 100 of the file's 1005 bytes: the export fails, says why, and the
// earlier export stays whole, with nothing half-written beside it.
void TestLogikiListy::kodyDoTxtPelnyDysk()
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("sen_pas.txt"));
    // The earlier export, 15 bytes, must survive the failed one unchanged.
    const QByteArray stary("5900000000017\r\n");
    Zapisz(sciezka, stary);
    auto tabela = std::make_unique<TBazaPLU>();
    // 67 codes of 13 digits plus CR LF make 67 × 15 = 1005 bytes.
    for (int i = 0; i < 67; ++i) {
        tPLU p;
        p.KodPaskowy = QString::number(5900000000000LL + i);
        p.IloscDoDruku = 1;
        tabela->Dodaj(p);
    }
    WynikPlikuTekstowego wynik;
    {
        // dysk exists only while the export runs; the checks after the braces run without it.
        const MalyDysk dysk(100);
        wynik = ZapiszKodyDoTxt(sciezka, *tabela, QString());
    }
    QVERIFY(!wynik.udany);
    QVERIFY(!wynik.opis.isEmpty());
    QCOMPARE(Czytaj(sciezka), stary);
    // Only sen_pas.txt is in the directory, so no partial or temporary file is left beside it.
    QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("sen_pas.txt")});
}

void TestLogikiListy::nazwyZTxt_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<QStringList>("nazwy");
    QTest::newRow("CR LF") << QByteArray("Pierwsza\r\nDruga\r\nTrzecia\r\n") << QStringList{"Pierwsza", "Druga", "Trzecia"};
    // A last line without a line break is still read, and bare LF ends lines the same as CR LF.
    QTest::newRow("ostatnia bez końca wiersza") << QByteArray("A\r\nB") << QStringList{"A", "B"};
    QTest::newRow("same LF") << QByteArray("A\nB\n") << QStringList{"A", "B"};
    // An empty line gives an empty name rather than being skipped, so the later names keep their
    // places.
    QTest::newRow("pusty wiersz to pusta nazwa") << QByteArray("A\r\n\r\nC\r\n") << QStringList{"A", "", "C"};
    // The single-byte row and the UTF-8 row with a byte-order mark must both give the same name.
    QTest::newRow("Windows-1250") << QByteArray("\xAF\xF3\xB3w\r\n") << QStringList{"Żółw"};
    QTest::newRow("UTF-8 ze znacznikiem") << QByteArray("\xEF\xBB\xBF\xC5\xBB\xC3\xB3\xC5\x82w\n") << QStringList{"Żółw"};
}

// A name file of 3 lines after a load of 100 products: 3 products whose other fields are those
// of the first 3 loaded.
void TestLogikiListy::nazwyZTxt()
{
    QFETCH(QByteArray, plik);
    QFETCH(QStringList, nazwy);
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("nazwy.txt"));
    Zapisz(sciezka, plik);
    auto tabela = std::make_unique<TBazaPLU>();
    // Each field is derived from i, so after the load every entry can be checked against its
    // index.
    for (int i = 1; i <= 100; ++i) {
        tPLU p;
        p.Nazwa = QStringLiteral("Stara %1").arg(i);
        p.Kod = QString::number(i);
        p.Cena1 = i;
        p.IloscDoDruku = std::uint16_t(i);
        tabela->Dodaj(p);
    }
    // Names replace Nazwa of entries 1 to n only. As the loop checks, the table is then cut to n
    // entries.
    const WynikPlikuTekstowego wynik = WczytajNazwyZTxt(sciezka, *tabela);
    QVERIFY(wynik.udany);
    QCOMPARE(wynik.wczytane, nazwy.size());
    QCOMPARE(tabela->LiczbaPLU, nazwy.size());
    for (int i = 1; i <= tabela->LiczbaPLU; ++i) {
        QCOMPARE((*tabela)[i].Nazwa, nazwy[i - 1]);
        QCOMPARE((*tabela)[i].Kod, QString::number(i));
        QCOMPARE((*tabela)[i].Cena1, double(i));
        QCOMPARE(int((*tabela)[i].IloscDoDruku), i);
    }

    // An empty file leaves the table as it is.
    Zapisz(sciezka, QByteArray());
    QVERIFY(WczytajNazwyZTxt(sciezka, *tabela).udany);
    QCOMPARE(tabela->LiczbaPLU, nazwy.size());
}

// The table holds 30000 entries; the lines after them are not read, and the caller learns it.
void TestLogikiListy::nazwyPonadPojemnosc()
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("nazwy.txt"));
    QByteArray dane;
    // Two lines more than the table holds, named N1, N2, and so on.
    for (int i = 1; i <= TBazaPLU::Pojemnosc + 2; ++i)
        dane += "N" + QByteArray::number(i) + "\r\n";
    Zapisz(sciezka, dane);
    auto tabela = std::make_unique<TBazaPLU>();
    const WynikPlikuTekstowego wynik = WczytajNazwyZTxt(sciezka, *tabela);
    QVERIFY(wynik.udany);
    QCOMPARE(wynik.wczytane, TBazaPLU::Pojemnosc);
    // wPliku counts every line in the file; wczytane counts only the lines stored.
    QCOMPARE(wynik.wPliku, qsizetype(TBazaPLU::Pojemnosc + 2));
    QCOMPARE(tabela->LiczbaPLU, TBazaPLU::Pojemnosc);
    QCOMPARE((*tabela)[TBazaPLU::Pojemnosc].Nazwa, QStringLiteral("N30000"));
}

void TestLogikiListy::nazwyBezPliku()
{
    QTemporaryDir katalog;
    auto tabela = std::make_unique<TBazaPLU>();
    tPLU zostaje;
    zostaje.Nazwa = QStringLiteral("Zostaje");
    tabela->Dodaj(zostaje);
    // Both a missing file and a directory path must fail with a reason, leaving the one entry and
    // its name in place.
    for (const QString& sciezka : {katalog.filePath(QStringLiteral("brak.txt")), katalog.path()}) {
        const WynikPlikuTekstowego wynik = WczytajNazwyZTxt(sciezka, *tabela);
        QVERIFY2(!wynik.udany, qPrintable(sciezka));
        QVERIFY(!wynik.opis.isEmpty());
        QCOMPARE(tabela->LiczbaPLU, 1);
        QCOMPARE((*tabela)[1].Nazwa, QStringLiteral("Zostaje"));
    }
}

QTEST_MAIN(TestLogikiListy)
#include "tst_LogikaListy.moc"
