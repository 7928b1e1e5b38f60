// The dialogs' logic without windows: reading numbers the operator typed or the program showed,
// the net content with its unit, where the hint note goes, how long it stays, and the layout of
// the progress window.
#include "core/FormatLiczby.h"
#include "dialogs/DialogiSprawdzanie.h"
#include "dialogs/EdycjaPLU.h"
#include "dialogs/Podpowiedz.h"
#include "dialogs/UkladPostepu.h"
#include "layouts/TBazaKrojow.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<double>)

class TestDialogowLogika : public QObject {
    Q_OBJECT
private slots:
    void czytajLiczbe_data();
    void czytajLiczbe();
    void liczbaPokazanaWracaCala_data();
    void liczbaPokazanaWracaCala();
    void gramaturaZJednostka_data();
    void gramaturaZJednostka();
    void znakiPol();
    void polozeniePodpowiedzi_data();
    void polozeniePodpowiedzi();
    void czasPodpowiedzi_data();
    void czasPodpowiedzi();
    void ukladPostepu_data();
    void ukladPostepu();
    void pozycjeKrojow();
};

namespace {
const QLocale Polski(QLocale::Polish, QLocale::Poland);
const QLocale Angielski(QLocale::English, QLocale::UnitedStates);
const QLocale Niemiecki(QLocale::German, QLocale::Germany);
} // namespace

void TestDialogowLogika::czytajLiczbe_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<std::optional<double>>("liczba");
    QTest::newRow("zł i spacje") << "1 234,5 zł" << Polski << std::optional(1234.5);
    QTest::newRow("kropka") << "3.5" << Polski << std::optional(3.5);
    QTest::newRow("ujemna") << "-1,000" << Polski << std::optional(-1.0);
    QTest::newRow("dwa separatory") << "1.234,50" << Polski << std::optional<double>();
    QTest::newRow("same litery") << "abc" << Polski << std::optional<double>();
    QTest::newRow("pusty") << "" << Polski << std::optional<double>();
    QTest::newRow("sam minus") << "-" << Polski << std::optional<double>();
    QTest::newRow("angielski przecinek dziesiętny") << "1,5" << Angielski << std::optional(1.5);
    QTest::newRow("angielski z grupami") << "1,234.50 zł" << Angielski << std::optional(1234.5);
    QTest::newRow("niemiecki z grupami") << "1.234,50 zł" << Niemiecki << std::optional(1234.5);
    QTest::newRow("niemiecki trzy separatory") << "1.2,3,4" << Niemiecki << std::optional<double>();
}

void TestDialogowLogika::czytajLiczbe()
{
    QFETCH(QString, tekst);
    QFETCH(QLocale, locale);
    QTEST(CzytajLiczbe(tekst, locale), "liczba");
}

void TestDialogowLogika::liczbaPokazanaWracaCala_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("polski") << Polski;
    QTest::newRow("angielski") << Angielski;
    QTest::newRow("niemiecki") << Niemiecki;
    QTest::newRow("C") << QLocale::c();
}

// Whatever the locale, a price or a net content the edit window shows reads back as the same
// number: OK never refuses the program's own text.
void TestDialogowLogika::liczbaPokazanaWracaCala()
{
    QFETCH(QLocale, locale);
    for (const double v : {0.0, 3.5, 999.99, 1234.5, -1234.5, 1234567.89}) {
        QCOMPARE(CzytajCene(TekstCeny(v, locale), locale), std::optional(v));
        QCOMPARE(CzytajGramature(TekstGramatury(v, QStringLiteral("kg"), locale), QStringLiteral("kg"), locale),
                 std::optional(v));
    }
}

void TestDialogowLogika::gramaturaZJednostka_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("jednostka");
    QTest::addColumn<std::optional<double>>("liczba");
    QTest::newRow("kg") << "0,500 kg" << "kg" << std::optional(0.5);
    QTest::newRow("jednostka z cyframi") << "0,250 100g" << "100g" << std::optional(0.25);
    QTest::newRow("jednostka z cyframi, liczba bez niej") << "0,25" << "100g" << std::optional(0.25);
    QTest::newRow("jednostka przyklejona") << "0,5kg" << "kg" << std::optional(0.5);
    QTest::newRow("cyfra jako jednostka") << "21" << "1" << std::optional(21.0);
    QTest::newRow("bez jednostki") << "1,000 " << "" << std::optional(1.0);
    QTest::newRow("inna jednostka") << "2,000 l" << "kg" << std::optional(2.0);
    QTest::newRow("nieczytelna") << "x kg" << "kg" << std::optional<double>();
}

void TestDialogowLogika::gramaturaZJednostka()
{
    QFETCH(QString, tekst);
    QFETCH(QString, jednostka);
    QTEST(CzytajGramature(tekst, jednostka, Polski), "liczba");
}

// The boxes take only what a number can hold; the separator the operator types is the locale's.
void TestDialogowLogika::znakiPol()
{
    QCOMPARE(ZnakLiczby(u'.', Polski), std::optional(QChar(u',')));
    QCOMPARE(ZnakLiczby(u',', Angielski), std::optional(QChar(u'.')));
    QCOMPARE(ZnakLiczby(u'7', Polski), std::optional(QChar(u'7')));
    QCOMPARE(ZnakLiczby(u'-', Polski), std::optional(QChar(u'-')));
    for (const QChar z : {QChar(u' '), QChar(u'e'), QChar(u'+'), QChar(0x0663)}) // Arabic-Indic 3 too
        QCOMPARE(ZnakLiczby(z, Polski), std::optional<QChar>());
    QCOMPARE(ZnakCalkowitej(u','), std::optional<QChar>());
    QCOMPARE(ZnakCalkowitej(u'0'), std::optional(QChar(u'0')));
}

void TestDialogowLogika::polozeniePodpowiedzi_data()
{
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<QSize>("okno");
    QTest::addColumn<QRect>("ekran");
    QTest::addColumn<bool>("srodek");
    QTest::addColumn<QPoint>("polozenie");
    const QRect ekran(0, 0, 1024, 768);
    QTest::newRow("obok punktu") << QPoint(100, 200) << QSize(300, 47) << ekran << false << QPoint(110, 220);
    QTest::newRow("przy prawej krawędzi") << QPoint(1024 - 50, 200) << QSize(300, 47) << ekran << false
                                          << QPoint(1024 - 300, 220);
    QTest::newRow("wystaje tylko przesunięcie") << QPoint(1024 - 305, 200) << QSize(300, 47) << ekran << false
                                                << QPoint(1024 - 300, 220);
    QTest::newRow("przy dolnej krawędzi") << QPoint(100, 740) << QSize(300, 47) << ekran << false
                                          << QPoint(110, 768 - 47);
    QTest::newRow("w rogu") << QPoint(1020, 765) << QSize(300, 47) << ekran << false << QPoint(724, 721);
    QTest::newRow("na lewo od ekranu") << QPoint(-200, -100) << QSize(300, 47) << ekran << false << QPoint(0, 0);
    QTest::newRow("szersza niż ekran") << QPoint(100, 100) << QSize(1100, 47) << ekran << false << QPoint(0, 120);
    QTest::newRow("drugi ekran") << QPoint(1024 + 1900, 100) << QSize(300, 47) << QRect(1024, 0, 1920, 1080) << false
                                 << QPoint(1024 + 1920 - 300, 120);
    QTest::newRow("środek") << QPoint(5, 5) << QSize(300, 47) << ekran << true << QPoint(362, 360);
    QTest::newRow("środek drugiego ekranu") << QPoint() << QSize(300, 48) << QRect(1024, 0, 1920, 1080) << true
                                            << QPoint(1024 + 810, 516);
}

void TestDialogowLogika::polozeniePodpowiedzi()
{
    QFETCH(QPoint, punkt);
    QFETCH(QSize, okno);
    QFETCH(QRect, ekran);
    QFETCH(bool, srodek);
    QTEST(PolozeniePodpowiedzi(punkt, okno, ekran, srodek), "polozenie");
}

void TestDialogowLogika::czasPodpowiedzi_data()
{
    QTest::addColumn<int>("czas");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("ms");
    QTest::newRow("2 sekundy") << 2000 << "Brak towaru o kodzie: 123." << 2000;
    QTest::newRow("według tekstu 25 znaków") << -1 << "Brak towaru o kodzie: 12." << 1000;
    QTest::newRow("według pustego tekstu") << -1 << "" << 1;
    QTest::newRow("bez czasu") << 0 << "Generowanie zapytania" << 0;
    QTest::newRow("modalnie") << -2 << "tekst" << 0;
    QTest::newRow("inny ujemny") << -3 << "tekst" << 0;
}

void TestDialogowLogika::czasPodpowiedzi()
{
    QFETCH(int, czas);
    QFETCH(QString, tekst);
    QTEST(CzasZamknieciaPodpowiedzi(czas, tekst), "ms");
}

void TestDialogowLogika::ukladPostepu_data()
{
    QTest::addColumn<int>("szerokoscTekstu");
    QTest::addColumn<int>("szerokoscKroku");
    QTest::addColumn<bool>("ikona");
    QTest::addColumn<int>("lewyNapisu");
    QTest::addColumn<int>("szerokoscNapisu");
    QTest::addColumn<int>("klient");
    QTest::newRow("krótki") << 120 << 30 << false << 15 << 120 << 340;
    QTest::newRow("290") << 290 << 30 << false << 15 << 290 << 340;
    QTest::newRow("291") << 291 << 30 << false << 15 << 291 << 351;
    QTest::newRow("z ikoną") << 290 << 30 << true << 50 << 290 << 340;
    QTest::newRow("700 zawija na 500") << 700 << 30 << false << 15 << 500 << 560;
    QTest::newRow("długi krok poszerza") << 120 << 400 << false << 15 << 120 << 430;
}

void TestDialogowLogika::ukladPostepu()
{
    QFETCH(int, szerokoscTekstu);
    QFETCH(int, szerokoscKroku);
    QFETCH(bool, ikona);
    const int szerokosc = SzerokoscNapisuPostepu(szerokoscTekstu);
    QTEST(szerokosc, "szerokoscNapisu");
    const int wysokosc = szerokosc < szerokoscTekstu ? 45 : 15;
    const UkladPostepu u = UlozPostep({szerokosc, wysokosc}, {szerokoscKroku, 15}, ikona);
    QTEST(u.napis.left(), "lewyNapisu");
    QCOMPARE(u.napis.top(), 23);
    QTEST(u.klient.width(), "klient");
    QCOMPARE(u.pasek, QRect(15, wysokosc + 40, u.klient.width() - 30, 15));
    QCOMPARE(u.krok.topLeft(), QPoint(15, wysokosc + 60));
    QVERIFY(u.krok.width() >= szerokoscKroku);
    QCOMPARE(u.klient.height(), wysokosc + 80);
    QVERIFY(QRect(QPoint(), u.klient).contains(u.napis));
}

// "Nie drukowana" at 0, then the name of every active layout at its number, "-" for the others.
void TestDialogowLogika::pozycjeKrojow()
{
    TBazaKrojow baza;
    baza.Kroj(1).aktywny = true;
    baza.Kroj(1).nazwaKroju = QStringLiteral("Domyślna 800x400");
    baza.Kroj(2).nazwaKroju = QStringLiteral("nieaktywny");
    baza.Kroj(30).aktywny = true;
    baza.Kroj(30).nazwaKroju = QStringLiteral("Warzywa B5");
    const QStringList pozycje = PozycjeKrojow(baza);
    QCOMPARE(pozycje.size(), 31);
    QCOMPARE(pozycje[0], QStringLiteral("Nie drukowana"));
    QCOMPARE(pozycje[1], QStringLiteral("Domyślna 800x400"));
    QCOMPARE(pozycje[2], QStringLiteral("-"));
    QCOMPARE(pozycje[29], QStringLiteral("-"));
    QCOMPARE(pozycje[30], QStringLiteral("Warzywa B5"));
}

QTEST_GUILESS_MAIN(TestDialogowLogika)
#include "tst_DialogiLogika.moc"
