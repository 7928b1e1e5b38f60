// The number questions: what their boxes take, the checks of OK with their exact messages, the
// number shown again with its pattern, and what comes back after "OK" and "Anuluj".
#include "OknoModalne.h"
#include "PytanieTestowe.h"

#include "dialogs/okna/Dialogi.h"

using namespace PytanieTestowe;

class TestDialogowLiczb : public QObject {
    Q_OBJECT
private slots:
    void init() { t = std::make_unique<ProgramTestowy>(); }

    void liczba_data();
    void liczba();
    void liczbaOpuszczonaTabem_data();
    void liczbaOpuszczonaTabem();
    void calkowita_data();
    void calkowita();

private:
    std::unique_ptr<ProgramTestowy> t;
};

void TestDialogowLiczb::liczba_data()
{
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<bool>("wklej");
    QTest::addColumn<int>("jak");
    QTest::addColumn<double>("gorna");
    QTest::addColumn<double>("dolna");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<QString>("tekstPoOk");
    QTest::addColumn<int>("wynik");
    QTest::addColumn<double>("wartosc");
    const int klik = int(Zatwierdz::Klik);
    const int enter = int(Zatwierdz::Enter);
    const int ok = int(WynikDialogu::OK);
    const int anuluj = int(WynikDialogu::Anuluj);
    // "Kurs EURO": limits 999 and 0, starting at 4.5.
    QTest::newRow("trzy miejsca po przecinku") << "4,1234" << false << klik << 999.0 << 0.0 << QStringList{}
                                               << "4,123" << ok << 4.123;
    QTest::newRow("Enter też pokazuje wzorcem") << "4,1236" << false << enter << 999.0 << 0.0 << QStringList{}
                                                << "4,124" << ok << 4.124;
    QTest::newRow("kropka jako przecinek") << "12.5" << false << klik << 999.0 << 0.0 << QStringList{} << "12,500"
                                           << ok << 12.5;
    QTest::newRow("litery i spacje nie wchodzą") << "1 2a,5zl" << false << klik << 999.0 << 0.0 << QStringList{}
                                                  << "12,500" << ok << 12.5;
    QTest::newRow("górna granica") << "999" << false << klik << 999.0 << 0.0 << QStringList{} << "999,000" << ok
                                   << 999.0;
    QTest::newRow("dolna granica") << "0" << false << klik << 999.0 << 0.0 << QStringList{} << "0,000" << ok << 0.0;
    QTest::newRow("za duża") << "1000" << false << klik << 999.0 << 0.0 << QStringList{"Za duża kwota"}
                             << u"1\u00A0000,000"_qs << anuluj << 1000.0;
    QTest::newRow("za mała") << "-1" << false << enter << 999.0 << 0.0 << QStringList{"Za mała kwota"} << "-1,000"
                             << anuluj << -1.0;
    QTest::newRow("pusto") << "" << false << klik << 999.0 << 0.0 << QStringList{"Brak wartości !"} << "" << anuluj
                           << 4.5;
    QTest::newRow("wklejone nieczytelne") << "1,2,3" << true << klik << 999.0 << 0.0
                                          << QStringList{"Błędne dane !"} << "1,2,3" << anuluj << 4.5;
    QTest::newRow("wklejone z groszami i zł") << "1 234,5 zł" << true << klik << 9999.0 << 0.0 << QStringList{}
                                              << u"1\u00A0234,500"_qs << ok << 1234.5;
    // Without limits nothing is checked, filtered or shown again.
    QTest::newRow("bez granic: z zł") << "1 234,5 zł" << true << klik << 0.0 << 0.0 << QStringList{} << "1 234,5 zł"
                                      << ok << 1234.5;
    QTest::newRow("bez granic: nieczytelne") << "abc" << false << klik << 0.0 << 0.0 << QStringList{} << "abc" << ok
                                             << 4.5;
}

void TestDialogowLiczb::liczba()
{
    QFETCH(QString, wpis);
    QFETCH(bool, wklej);
    QFETCH(int, jak);
    QFETCH(double, gorna);
    QFETCH(double, dolna);
    Przebieg p;
    const OknoModalne przy([&](QDialog& okno) { Wprowadz(okno, *t, wpis, wklej, Zatwierdz(jak), p); });
    double wartosc = 4.5;
    const WynikDialogu wynik = WprowadzLiczbe(t->srodowisko(), nullptr, QStringLiteral("Kurs EURO"), NapisKursu,
                                              wartosc, 200, true, false, FormatKursu, gorna, dolna);
    QVERIFY(przy.Wykonano());
    QVERIFY(!przy.Zostawiono());
    QTEST(p.komunikaty, "komunikaty");
    for (const QString& tytul : std::as_const(p.tytulyKomunikatow))
        QCOMPARE(tytul, QStringLiteral("Błąd !!!"));
    QTEST(p.tekstPoOk, "tekstPoOk");
    QCOMPARE(p.otwartePoOk, !p.komunikaty.isEmpty());
    if (p.otwartePoOk)
        QCOMPARE(p.fokusPoOk, p.pole);
    QTEST(int(wynik), "wynik");
    QTEST(wartosc, "wartosc");
}

void TestDialogowLiczb::liczbaOpuszczonaTabem_data()
{
    QTest::addColumn<QString>("wklejone");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("fokusWraca");
    QTest::newRow("czytelna") << "7,25" << QStringList{} << "7,250" << false;
    QTest::newRow("nieczytelna") << "7,2,5" << QStringList{"Błędne dane !"} << "7,2,5" << true;
    QTest::newRow("pusta dostaje zero") << "" << QStringList{"Błędne dane !"} << "0,000" << true;
}

// Leaving the box with Tab shows the number again, or names the fault and brings the focus
// back; leaving it for "Anuluj" never stops the operator.
void TestDialogowLiczb::liczbaOpuszczonaTabem()
{
    QFETCH(QString, wklejone);
    QString tekst;
    QStringList komunikaty;
    bool fokusWrocil = false;
    bool anulujBezKomunikatu = false;
    const OknoModalne przy([&](QDialog& okno) {
        auto* pole = okno.findChild<PoleDialogu*>(QStringLiteral("ePole"));
        auto* bAnuluj = okno.findChild<QPushButton*>(QStringLiteral("bAnuluj"));
        pole->setFocus();
        pole->setText(wklejone);
        QTest::keyClick(pole, Qt::Key_Tab);
        tekst = pole->text();
        fokusWrocil = QApplication::focusWidget() == pole;
        komunikaty = t->komunikaty.Teksty();
        pole->setText(QStringLiteral("x"));
        QTest::mouseClick(bAnuluj, Qt::LeftButton);
        anulujBezKomunikatu = !okno.isVisible() && t->komunikaty.Teksty() == komunikaty;
    });
    double wartosc = 1;
    const WynikDialogu wynik = WprowadzLiczbe(t->srodowisko(), nullptr, QStringLiteral("Kurs EURO"), NapisKursu,
                                              wartosc, 200, true, false, FormatKursu, 999, 0);
    QVERIFY(przy.Wykonano());
    QTEST(komunikaty, "komunikaty");
    QTEST(tekst, "tekst");
    QTEST(fokusWrocil, "fokusWraca");
    QVERIFY(anulujBezKomunikatu);
    QCOMPARE(wynik, WynikDialogu::Anuluj);
}

void TestDialogowLiczb::calkowita_data()
{
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<bool>("wklej");
    QTest::addColumn<int>("sprawdz1");
    QTest::addColumn<int>("sprawdz2");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<int>("wynik");
    QTest::addColumn<QString>("tekst");
    const int ok = int(WynikDialogu::OK);
    const int anuluj = int(WynikDialogu::Anuluj);
    // The number of labels: check values 300 and 1.
    QTest::newRow("liczba") << "25" << false << 300 << 1 << QStringList{} << ok << "25";
    QTest::newRow("litery nie wchodzą") << "1a2" << false << 300 << 1 << QStringList{} << ok << "12";
    QTest::newRow("granice") << "300" << false << 300 << 1 << QStringList{} << ok << "300";
    QTest::newRow("12a wklejone") << "12a" << true << 300 << 1 << QStringList{"Błędne dane !"} << anuluj << "12a";
    QTest::newRow("spacja przed") << " 5" << true << 300 << 1 << QStringList{"Błędne dane !"} << anuluj << " 5";
    QTest::newRow("sam minus") << "-" << false << 300 << 1 << QStringList{"Błędne dane !"} << anuluj << "-";
    QTest::newRow("minus w środku") << "5-3" << false << 300 << 1 << QStringList{"Błędne dane !"} << anuluj << "5-3";
    QTest::newRow("pusto") << "" << false << 300 << 1 << QStringList{"Brak wartości !"} << anuluj << "";
    QTest::newRow("zero etykiet") << "0" << false << 300 << 1 << QStringList{"Za mała kwota"} << anuluj << "0";
    QTest::newRow("ujemna ilość") << "-5" << false << 300 << 1 << QStringList{"Za mała kwota"} << anuluj << "-5";
    QTest::newRow("ponad granicę") << "301" << false << 300 << 1 << QStringList{"Za duża kwota"} << anuluj << "301";
    QTest::newRow("ponad int") << "99999999999" << false << 300 << 1 << QStringList{"Za duża kwota"} << anuluj
                               << "99999999999";
    QTest::newRow("ujemna w granicach") << "-5" << false << -10 << 10 << QStringList{} << ok << "-5";
    QTest::newRow("bez sprawdzania") << "abc" << false << 0 << 0 << QStringList{} << ok << "abc";
}

// Whatever OK accepts converts to a number within the check values; a refused text comes back
// as typed after "Anuluj".
void TestDialogowLiczb::calkowita()
{
    QFETCH(QString, wpis);
    QFETCH(bool, wklej);
    QFETCH(int, sprawdz1);
    QFETCH(int, sprawdz2);
    Przebieg p;
    const OknoModalne przy([&](QDialog& okno) { Wprowadz(okno, *t, wpis, wklej, Zatwierdz::Klik, p); });
    QString tekst = QStringLiteral("1");
    const WynikDialogu wynik =
        WprowadzCalkowita(t->srodowisko(), nullptr, Tytul, NapisIlosci, tekst, 300, true, false, sprawdz1, sprawdz2);
    QVERIFY(przy.Wykonano());
    QVERIFY(!przy.Zostawiono());
    QTEST(p.komunikaty, "komunikaty");
    QTEST(int(wynik), "wynik");
    QTEST(tekst, "tekst");
    if (wynik == WynikDialogu::OK && sprawdz1 != 0) {
        const int liczba = tekst.toInt();
        QVERIFY(liczba >= std::min(sprawdz1, sprawdz2) && liczba <= std::max(sprawdz1, sprawdz2));
    }
}
QTEST_MAIN(TestDialogowLiczb)
#include "tst_DialogiLiczb.moc"
