// The layout designer TformKonfCenowka driven through its controls: OK without changes gives
// back the same layout and a preview bitmap of the picker's size, also for values no box lets
// the operator type, "Anuluj" changes nothing, typed and chosen values reach the layout, the
// number boxes' corrections, what "Drukuj" enables, a sheet that holds no label, a sheet larger
// than the paper of "Plik PDF", and a bitmap that cannot be written.
#include "OknaKrojow.h"

#include "layouts/StronyProjektanta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <climits>

using namespace OknaKrojow;
using enum TRodzajElementu;

class TestProjektanta : public QObject {
    Q_OBJECT
private slots:
    void okBezZmian_data();
    void okBezZmian();
    void wartosciSpozaPol_data();
    void wartosciSpozaPol();
    void anulujNicNieZmienia();
    void zmianyTrafiajaDoKroju();
    void poprawkiLiczb_data();
    void poprawkiLiczb();
    void drukujWlacza_data();
    void drukujWlacza();
    void arkuszBezEtykiet_data();
    void arkuszBezEtykiet();
    void arkuszWiekszyNizPapier_data();
    void arkuszWiekszyNizPapier();
    void bladZapisuPodgladu();

private:
    ProgramZKrojami t_;
};

void TestProjektanta::okBezZmian_data()
{
    QTest::addColumn<int>("numer");
    QTest::addColumn<QSize>("bitmapa"); // R(w x 0.5) x R(h x 0.5)
    QTest::newRow("Domyślna 800x400") << 1 << QSize(400, 200);
    QTest::newRow("Domyślna 600x400") << 2 << QSize(300, 200);
    QTest::newRow("Lista duża") << 3 << QSize(1000, 200);
    QTest::newRow("Domyślna 1000x700") << 4 << QSize(500, 300);
    QTest::newRow("Książka kasjera") << 5 << QSize(1000, 39);
    QTest::newRow("Warzywa B5") << 6 << QSize(1000, 700);
}

// OK without changes gives back every byte of the layout and leaves Podgl_<n>.bmp of the
// picker's size (half a pixel per 0.1 mm), with the log lines of the save.
void TestProjektanta::okBezZmian()
{
    QFETCH(int, numer);
    QFETCH(QSize, bitmapa);
    ProgramZKrojami t;
    TformKonfCenowka okno(t.srodowisko(), t.program->Opcje);
    TKrojCenowki kroj = t.program->BazaKrojow.Kroj(numer);
    const QByteArray przed = kroj.Bajty();
    const WynikEdycji wynik = Edytuj(okno, kroj, numer, [](QDialog& o) { Kliknij(o, "bOk"); });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY(wynik.ok);
    QCOMPARE(kroj.Bajty(), przed);
    const QString plik = QStringLiteral("Podgl_%1.bmp").arg(numer);
    QVERIFY(t.Czytaj(plik).startsWith("BM"));
    QCOMPARE(QImage(t.Sciezka(plik)).size(), bitmapa);
    const QStringList dziennik = t.Dziennik();
    const qsizetype start = dziennik.indexOf(QStringLiteral("Start-Zapis kroju"));
    QVERIFY(start >= 0);
    QCOMPARE(dziennik.mid(start, 3),
             (QStringList{"Start-Zapis kroju", "Stop-Zapis podgladu", "Stop-Zapis kroju"}));
    QVERIFY(t.komunikaty.pokazane.isEmpty());
}

void TestProjektanta::wartosciSpozaPol_data()
{
    // Values a .kri file or an older store may hold, beyond what the boxes let the operator type.
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("wartosc");
    QTest::addColumn<QString>("pokazane"); // what the box shows
    QTest::newRow("lewy margines -30") << "spLewyMargin" << -30 << "-30";
    QTest::newRow("górny margines -15") << "spGornyMargin" << -15 << "-15";
    QTest::newRow("długość 120000") << "seNazwaDlugosc" << 120000 << "120000";
    QTest::newRow("wysokość -5") << "seCena1Wys" << -5 << "-5";
    QTest::newRow("X -150000 ukrytego") << "seKodX" << -150000 << "-150000";
    QTest::newRow("Y najmniejszy int widocznego") << "seNazwaY" << INT_MIN << "-2147483648";
    QTest::newRow("wysokość nazwy najwyższy int") << "seNazwaWys" << INT_MAX << "2147483647";
    QTest::newRow("kod graficzny najwyższy int") << "seKodPasGrafWys" << INT_MAX << "2147483647";
    QTest::newRow("wyrównanie 7") << "cbNazwaWyruwnanie" << 7 << "";
    QTest::newRow("format ceny za kg 9") << "cbCenaZaKiloFormat" << 9 << "";
}

// Built-in 1 with one such value: the box shows it as it is, and OK without changes gives back
// every byte, without a message. A list that has no item for the value shows none and keeps it.
void TestProjektanta::wartosciSpozaPol()
{
    QFETCH(QString, pole);
    QFETCH(int, wartosc);
    QFETCH(QString, pokazane);
    ProgramZKrojami t;
    TformKonfCenowka okno(t.srodowisko(), t.program->Opcje);
    TKrojCenowki kroj = t.program->BazaKrojow.Kroj(1);
    if (pole == QLatin1String("cbNazwaWyruwnanie"))
        kroj.Element(elNazwa).wyrownanie = wartosc;
    else if (pole == QLatin1String("cbCenaZaKiloFormat"))
        kroj.Element(elCenaZaKilo).nrFormatu = wartosc;
    else
        ZapiszWartosci({{pole, wartosc}}, kroj);
    const QByteArray przed = kroj.Bajty();
    QString widac;
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        widac = Tekst(o, pole);
        Kliknij(o, "bOk");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QCOMPARE(t.komunikaty.Teksty(), QStringList());
    QVERIFY(wynik.ok);
    QCOMPARE(widac, pokazane);
    QCOMPARE(kroj.Bajty(), przed);
    QVERIFY(t.Czytaj(QStringLiteral("Podgl_1.bmp")).startsWith("BM"));
}

// Changes followed by "Anuluj" or the close box: the copy stays as it was, no bitmap is written.
void TestProjektanta::anulujNicNieZmienia()
{
    TformKonfCenowka okno(t_.srodowisko(), t_.program->Opcje);
    for (const bool zamknij : {false, true}) {
        TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(2);
        const QByteArray przed = kroj.Bajty();
        // The close box asks first, as Esc does; "Tak" drops the changes.
        if (zamknij)
            t_.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
        const WynikEdycji wynik = Edytuj(okno, kroj, 2, [zamknij](QDialog& o) {
            Wpisz(o, "eNazwaCenowki", QStringLiteral("Zmieniony"));
            Znajdz<QComboBox>(o, "cbLiczWy")->setCurrentIndex(0);
            Strona(o, "tsKodPas");
            Kliknij(o, "chbKodPasGraf");
            Wpisz(o, "seKodPasX", QStringLiteral("55"));
            if (zamknij)
                o.close();
            else
                Kliknij(o, "bAnuluj");
        });
        QVERIFY(wynik.wykonano && !wynik.zostawiono);
        QVERIFY(!wynik.ok);
        QCOMPARE(kroj.Bajty(), przed);
        QVERIFY(!QFile::exists(t_.Sciezka(QStringLiteral("Podgl_2.bmp"))));
    }
}

// Typed and chosen values on several pages, and the font dialog's colour and style, reach the
// layout on OK; the font sample shows its page's sample text.
void TestProjektanta::zmianyTrafiajaDoKroju()
{
    TformKonfCenowka okno(t_.srodowisko(), t_.program->Opcje);
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    QString probka;
    bool czcionkaWybrana = false;
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsOgolne");
        Wpisz(o, "eNazwaCenowki", QStringLiteral("Półka z nabiałem i więcej"));
        Znajdz<QComboBox>(o, "cbLiczWx")->setCurrentIndex(0); // A4 takes two labels across, not more
        Kliknij(o, "chbDrukRamki");
        Strona(o, "tsKodPas");
        Wpisz(o, "seKodPasGrafWys", QStringLiteral("80"));
        Znajdz<QComboBox>(o, "cbKodPasScala")->setCurrentIndex(3);
        Strona(o, "tsCena1");
        Wpisz(o, "cbCena1Format", QStringLiteral("0.00 zł"));
        Wpisz(o, "eCena1Przyklad", QStringLiteral("12,99"));
        probka = Znajdz<QLabel>(o, "lCena1Demo")->text();
        const OknoModalne czcionka([&](QDialog& d) {
            auto* kolor = Znajdz<QComboBox>(d, "cbKolor");
            kolor->setCurrentIndex(kolor->findText(QStringLiteral("Czerwony")));
            Kliknij(d, "chbPogrubiona");
            Kliknij(d, "bOk");
            czcionkaWybrana = true;
        });
        Kliknij(o, "sbCena1Font");
        Strona(o, "tsCenaZaKilo");
        Znajdz<QComboBox>(o, "cbCenaZaKiloFormat")->setCurrentIndex(3);
        Strona(o, "tsDataCzas");
        Znajdz<QComboBox>(o, "cbDataCzasFormat")->setCurrentIndex(5);
        Kliknij(o, "bOk");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY(wynik.ok);
    QVERIFY(czcionkaWybrana);
    QCOMPARE(probka, QStringLiteral("12,99"));
    QCOMPARE(kroj.nazwaKroju, QStringLiteral("Półka z nabiałem i w"));
    QCOMPARE(kroj.ilePoziomo, 1);
    QCOMPARE(kroj.drukujRamki, false);
    QCOMPARE(kroj.Element(elKodPas).wysokoscKodu, 80);
    QCOMPARE(kroj.Element(elKodPas).skalaKodu, 3);
    QCOMPARE(kroj.Element(elCena1).tekst, QStringLiteral("0.00 zł"));
    QCOMPARE(kroj.Element(elCena1).przyklad, QStringLiteral("12,99"));
    QCOMPARE(kroj.Element(elCena1).kolor, 0x0000FFu);
    QVERIFY(kroj.Element(elCena1).pogrubiona);
    QVERIFY(kroj.Element(elCena1).kursywa); // kept from the built-in
    QCOMPARE(kroj.Element(elCena1).czcionka, QStringLiteral("Arial"));
    QCOMPARE(kroj.Element(elCenaZaKilo).nrFormatu, 3);
    QCOMPARE(kroj.Element(elCenaZaKilo).tekst, QStringLiteral("#,##0.00 zł za 1 (kg/L)"));
    QCOMPARE(kroj.Element(elDataCzas).tekst, QStringLiteral("yyyy-mm-dd hh:nn"));
    QCOMPARE(t_.program->BazaKrojow.Kroj(1).nazwaKroju, QStringLiteral("Domyślna 800x400")); // only the copy
}

void TestProjektanta::poprawkiLiczb_data()
{
    QTest::addColumn<QString>("strona");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("wpisane");
    QTest::addColumn<QString>("pokazane");
    QTest::newRow("007 -> 7") << "tsNazwa" << "seNazwaX" << "007" << "7";
    QTest::newRow("puste -> 0") << "tsKodPas" << "seKodPasGrafWys" << "" << "0";
    QTest::newRow("-007 zostaje, -7") << "tsCena1" << "seCena1Y" << "-007" << "-007";
    QTest::newRow("litera nie wchodzi") << "tsOgolne" << "seSzerEtyk" << "1a2" << "12";
    QTest::newRow("długość nie jest ujemna") << "tsCena1" << "seCena1Dlugosc" << "-5" << "5";
    QTest::newRow("po wyczyszczeniu 5") << "tsNazwa" << "seNazwaWys" << "\b5" << "5";
}

// What the box shows is what the layout gets.
void TestProjektanta::poprawkiLiczb()
{
    QFETCH(QString, strona);
    QFETCH(QString, pole);
    QFETCH(QString, wpisane);
    QFETCH(QString, pokazane);
    TformKonfCenowka okno(t_.srodowisko(), t_.program->Opcje);
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    QString widac;
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, strona);
        if (wpisane.startsWith(u'\b')) {
            Wpisz(o, pole, QString());
            Pisz(Znajdz(o, pole), wpisane.mid(1));
        } else {
            Wpisz(o, pole, wpisane);
        }
        widac = Tekst(o, pole);
        Kliknij(o, "bOk");
    });
    QVERIFY(wynik.ok);
    QCOMPARE(widac, pokazane);
    QCOMPARE(std::get<int>(WartosciZKroju(kroj).value(pole)), pokazane.toInt());
}

void TestProjektanta::drukujWlacza_data()
{
    QTest::addColumn<QString>("strona");
    QTest::addColumn<QStringList>("zaDrukuj");  // enabled only while "Drukuj" is ticked
    QTest::addColumn<QStringList>("zawsze");    // enabled either way
    QTest::newRow("Nazwa") << "tsNazwa"
                           << QStringList{"seNazwaX", "lNazwaX", "seNazwaY", "seNazwaDlugosc", "seNazwaWys",
                                          "cbNazwaWyruwnanie", "cbNazwaMaxDlTextu", "eNazwaFormat", "lNazwaFormat",
                                          "sbNazwaCzcionka", "lNazwaDemo", "chbNazwaZawijaj"}
                           << QStringList{"chbNazwaWidoczny"};
    QTest::newRow("Cena 3") << "tsCena3" << QStringList{"seCena3X", "cbCena3Format", "sbCena3Font", "lCena3Demo"}
                            << QStringList{"eCena3Przyklad", "chbCena3PytajPrzedWydr"};
    QTest::newRow("Grosze Ceny 2") << "tsGrCena2" << QStringList{"seGrCena2Wys", "cbGrCena2Wyruwnanie", "sbGrCena2Font"}
                                   << QStringList{};
    QTest::newRow("Kod paskowy") << "tsKodPas"
                                 << QStringList{"chbKodPasGraf", "cbKodPasScala", "seKodPasGrafWys", "eKodPasFormat"}
                                 << QStringList{};
    QTest::newRow("Jednostka") << "tsJedn" << QStringList{"seJednX", "sbJednFont"} << QStringList{"eJednPrzyklad"};
    QTest::newRow("Logo") << "tsLogo" << QStringList{"seLogoX", "seLogoY", "seLogoDlugosc", "seLogoWys"}
                          << QStringList{"eLogoText", "sbLogoPlik", "chbLogoSkala1Do1", "chbLogoJednoNaStrone"};
    QTest::newRow("Cena za (kg/L) za swoim polem") << "tsCenaZaKilo"
                                                   << QStringList{"cbCenaZaKiloFormat", "seCenaZaKiloX"}
                                                   << QStringList{"eCenaZaKiloPrzyklad"};
    QTest::newRow("Napis 4") << "tsNapis4" << QStringList{"eNapis4Text", "sbNapis4Font"}
                             << QStringList{"chbNapis4PytajPrzedWydr"};
    QTest::newRow("Gramatura") << "tsGramatura" << QStringList{"cbGramaturaFormat"}
                               << QStringList{"eGramaturaPrzyklad"};
    QTest::newRow("Opis 2") << "tsOpis2" << QStringList{"eOpis2Text", "sbOpis2Czcionka"} << QStringList{};
}

// The rule runs at opening (built-in 1 hides Cena 2, Grosze 2, Napis 4, Gramatura, Opis 2, Logo)
// and whenever the box is clicked.
void TestProjektanta::drukujWlacza()
{
    QFETCH(QString, strona);
    QFETCH(QStringList, zaDrukuj);
    QFETCH(QStringList, zawsze);
    TformKonfCenowka okno(t_.srodowisko(), t_.program->Opcje);
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    const QString drukuj = QStringLiteral("chb") + strona.mid(2) + QStringLiteral("Widoczny");
    QStringList bledy;
    const auto sprawdz = [&](QDialog& o, const QString& kiedy) {
        const bool zaznaczone = Znajdz<QCheckBox>(o, drukuj)->isChecked();
        for (const QString& nazwa : std::as_const(zaDrukuj))
            if (Znajdz(o, nazwa)->isEnabled() != zaznaczone)
                bledy << kiedy + u' ' + nazwa;
        for (const QString& nazwa : std::as_const(zawsze))
            if (!Znajdz(o, nazwa)->isEnabled())
                bledy << kiedy + u' ' + nazwa;
    };
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, strona);
        sprawdz(o, QStringLiteral("otwarcie"));
        Kliknij(o, drukuj);
        sprawdz(o, QStringLiteral("raz"));
        Kliknij(o, drukuj);
        sprawdz(o, QStringLiteral("dwa razy"));
        Kliknij(o, "bAnuluj");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
}

void TestProjektanta::arkuszBezEtykiet_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("szerokość 0") << "seSzerEtyk" << ""
                                 << "Szerokość etykiety musi być większa od zera: na kartce nie zmieści się żadna "
                                    "etykieta.";
    QTest::newRow("wysokość 0") << "seWysEtyk" << "0"
                                << "Wysokość etykiety musi być większa od zera: na kartce nie zmieści się żadna "
                                   "etykieta.";
}

// OK on a sheet that would hold no label names the box and keeps the window open; nothing is
// saved, and "Anuluj" still leaves the copy as it was.
void TestProjektanta::arkuszBezEtykiet()
{
    QFETCH(QString, pole);
    QFETCH(QString, wartosc);
    QFETCH(QString, komunikat);
    ProgramZKrojami t;
    TformKonfCenowka okno(t.srodowisko(), t.program->Opcje);
    TKrojCenowki kroj = t.program->BazaKrojow.Kroj(1);
    const QByteArray przed = kroj.Bajty();
    bool otwarte = false;
    bool naPolu = false;
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsOgolne");
        Wpisz(o, pole, wartosc);
        Strona(o, "tsCena1");
        Kliknij(o, "bOk");
        otwarte = o.isVisible();
        naPolu = Znajdz(o, pole)->hasFocus() && Znajdz<QTabWidget>(o, "PageControl")->currentIndex() == 0;
        Kliknij(o, "bAnuluj");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY(otwarte);
    QVERIFY(naPolu);
    QVERIFY(!wynik.ok);
    QCOMPARE(t.komunikaty.Teksty(), QStringList{komunikat});
    QCOMPARE(t.komunikaty.pokazane.first().ikona, Ikona::Blad);
    QCOMPARE(kroj.Bajty(), przed);
    QVERIFY(!QFile::exists(t.Sciezka(QStringLiteral("Podgl_1.bmp"))));
}

void TestProjektanta::arkuszWiekszyNizPapier_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("pytanie");
    QTest::addColumn<bool>("zachowac");
    const QString wyzszy = QStringLiteral(
        "Arkusz etykiet razem z marginesami ma 165 x 297,7 mm, a papier drukarki \"Plik PDF\" ma 210 x 297 mm. "
        "Etykiety wychodzące poza papier nie zostaną wydrukowane w całości.\n\n"
        "Czy zachować krój przeznaczony na większy papier?");
    const QString szerszy = QStringLiteral(
        "Arkusz etykiet razem z marginesami ma 422 x 290 mm, a papier drukarki \"Plik PDF\" ma 210 x 297 mm. "
        "Etykiety wychodzące poza papier nie zostaną wydrukowane w całości.\n\n"
        "Czy zachować krój przeznaczony na większy papier?");
    QTest::newRow("o 0,7 mm za wysoki, zostaje") << "seWysEtyk" << "411" << wyzszy << true;
    QTest::newRow("o 0,7 mm za wysoki, poprawka") << "seWysEtyk" << "411" << wyzszy << false;
    QTest::newRow("etykieta szersza niż A4, zostaje") << "seSzerEtyk" << "2085" << szerszy << true;
    QTest::newRow("etykieta szersza niż A4, poprawka") << "seSzerEtyk" << "2085" << szerszy << false;
}

// The printer of the options is "Plik PDF", which prints on A4. A sheet beyond it is kept only
// when the operator says so; "Nie", the default, goes back to the box that makes it too large.
void TestProjektanta::arkuszWiekszyNizPapier()
{
    QFETCH(QString, pole);
    QFETCH(QString, wartosc);
    QFETCH(QString, pytanie);
    QFETCH(bool, zachowac);
    ProgramZKrojami t;
    if (zachowac)
        t.komunikaty.odpowiedzi.enqueue(Odpowiedz::Tak);
    TformKonfCenowka okno(t.srodowisko(), t.program->Opcje);
    TKrojCenowki kroj = t.program->BazaKrojow.Kroj(1);
    const QByteArray przed = kroj.Bajty();
    bool otwarte = false;
    bool naPolu = false;
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsOgolne");
        Wpisz(o, pole, wartosc);
        Strona(o, "tsCena1");
        Kliknij(o, "bOk");
        otwarte = o.isVisible();
        naPolu = Znajdz(o, pole)->hasFocus() && Znajdz<QTabWidget>(o, "PageControl")->currentIndex() == 0;
        if (otwarte)
            Kliknij(o, "bAnuluj");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QCOMPARE(t.komunikaty.Teksty(), QStringList{pytanie});
    const Komunikat& k = t.komunikaty.pokazane.first();
    QCOMPARE(k.ikona, Ikona::Pytanie);
    QCOMPARE(k.przyciski, Przyciski::TakNie);
    QCOMPARE(k.domyslna, Odpowiedz::Nie);
    QCOMPARE(wynik.ok, zachowac);
    QCOMPARE(otwarte, !zachowac);
    if (zachowac) {
        QCOMPARE(std::get<int>(WartosciZKroju(kroj).value(pole)), wartosc.toInt());
    } else {
        QVERIFY(naPolu);
        QCOMPARE(kroj.Bajty(), przed);
    }
}

// A bitmap that cannot be written is reported; the layout is changed all the same.
void TestProjektanta::bladZapisuPodgladu()
{
    ProgramZKrojami t;
    QVERIFY(QDir(t.katalog.path()).mkdir(QStringLiteral("Podgl_3.bmp")));
    TformKonfCenowka okno(t.srodowisko(), t.program->Opcje);
    TKrojCenowki kroj = t.program->BazaKrojow.Kroj(3);
    const WynikEdycji wynik = Edytuj(okno, kroj, 3, [](QDialog& o) {
        Wpisz(o, "eNazwaCenowki", "Lista mała");
        Kliknij(o, "bOk");
    });
    QVERIFY(wynik.ok);
    QCOMPARE(kroj.nazwaKroju, QStringLiteral("Lista mała"));
    QCOMPARE(t.komunikaty.Teksty(),
             QStringList{QStringLiteral("Nie można zapisać podglądu kroju do pliku \"%1\".")
                             .arg(t.Sciezka(QStringLiteral("Podgl_3.bmp")))});
}

QTEST_MAIN(TestProjektanta)
#include "tst_Projektant.moc"
