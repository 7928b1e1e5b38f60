// The layout designer TformKonfCenowka driven through its controls: OK without changes gives
// back the same layout and a preview bitmap of its size, "Anuluj" changes nothing, typed and
// chosen values reach the layout, the number boxes' corrections, what "Drukuj" enables, the
// mouse on the preview at two scales, the scale list, the picture and its messages, a sheet that
// holds no label, and every text whole.
#include "OknaKrojow.h"

#include "layouts/PodgladyKrojow.h"
#include "layouts/StronyProjektanta.h"
#include "layouts/okna/ObrazPodgladu.h"
#include "layouts/okna/kCenowka.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>

using namespace OknaKrojow;
using enum TRodzajElementu;

namespace {

struct WynikEdycji {
    bool ok = false;
    bool wykonano = false;
    bool zostawiono = false;
};

WynikEdycji Edytuj(TformKonfCenowka& okno, TKrojCenowki& kroj, int numer, const std::function<void(QDialog&)>& dzialaj)
{
    const OknoModalne przy(dzialaj);
    WynikEdycji wynik;
    wynik.ok = okno.EdytujKroj(kroj, numer);
    wynik.wykonano = przy.Wykonano();
    wynik.zostawiono = przy.Zostawiono();
    return wynik;
}

void Strona(QDialog& okno, const QString& nazwa)
{
    auto* strony = Znajdz<QTabWidget>(okno, QStringLiteral("PageControl"));
    strony->setCurrentWidget(Znajdz(okno, nazwa));
}

// Types `tekst` over the whole content of a box.
void Wpisz(QDialog& okno, const QString& nazwa, const QString& tekst)
{
    QWidget* pole = Znajdz(okno, nazwa);
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    if (tekst.isEmpty())
        QTest::keyClick(pole, Qt::Key_Backspace);
    else
        Pisz(pole, tekst);
}

void MyszPodgladu(QWidget* podglad, QEvent::Type rodzaj, QPoint p, Qt::MouseButtons przyciski,
                  Qt::KeyboardModifiers klawisze = {})
{
    const Qt::MouseButton przycisk = rodzaj == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent zdarzenie(rodzaj, QPointF(p), QPointF(podglad->mapToGlobal(p)), przycisk, przyciski, klawisze);
    QCoreApplication::sendEvent(podglad, &zdarzenie);
}

// The rightmost column with a dark pixel.
int PrawaCiemnaKolumna(const QImage& obraz)
{
    for (int x = obraz.width() - 1; x >= 0; --x)
        for (int y = 0; y < obraz.height(); ++y)
            if (qGray(obraz.pixel(x, y)) < 128)
                return x;
    return -1;
}

QString Tekst(const QDialog& okno, const QString& nazwa)
{
    if (auto* pole = okno.findChild<QLineEdit*>(nazwa))
        return pole->text();
    if (auto* liczba = okno.findChild<QSpinBox*>(nazwa))
        return liczba->text();
    if (auto* lista = okno.findChild<QComboBox*>(nazwa))
        return lista->currentText();
    return okno.findChild<QLabel*>(nazwa)->text();
}

} // namespace

class TestProjektanta : public QObject {
    Q_OBJECT
private slots:
    void okBezZmian_data();
    void okBezZmian();
    void anulujNicNieZmienia();
    void zmianyTrafiajaDoKroju();
    void poprawkiLiczb_data();
    void poprawkiLiczb();
    void drukujWlacza_data();
    void drukujWlacza();
    void mysz_data();
    void mysz();
    void skala();
    void brakObrazu_data();
    void brakObrazu();
    void wyborObrazu();
    void arkuszBezEtykiet_data();
    void arkuszBezEtykiet();
    void bladZapisuPodgladu();
    void napisyWidoczne();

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
// design's size, with the log lines of the save.
void TestProjektanta::okBezZmian()
{
    QFETCH(int, numer);
    QFETCH(QSize, bitmapa);
    ProgramZKrojami t;
    TformKonfCenowka okno(*t.program);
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

// Changes followed by "Anuluj" or the close box: the copy stays as it was, no bitmap is written.
void TestProjektanta::anulujNicNieZmienia()
{
    TformKonfCenowka okno(*t_.program);
    for (const bool zamknij : {false, true}) {
        TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(2);
        const QByteArray przed = kroj.Bajty();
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
    TformKonfCenowka okno(*t_.program);
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    QString probka;
    bool czcionkaWybrana = false;
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsOgolne");
        Wpisz(o, "eNazwaCenowki", QStringLiteral("Półka z nabiałem i więcej"));
        Znajdz<QComboBox>(o, "cbLiczWx")->setCurrentIndex(4);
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
    QCOMPARE(kroj.ilePoziomo, 5);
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
    TformKonfCenowka okno(*t_.program);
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
    TformKonfCenowka okno(*t_.program);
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

void TestProjektanta::mysz_data()
{
    // "Cena 1" set to x 50, y 60, 200 long, 50 high.
    QTest::addColumn<QString>("skala");
    QTest::addColumn<QPoint>("nacisniecie");
    QTest::addColumn<QPoint>("ruch");
    QTest::addColumn<QList<int>>("element"); // x, y, length, height afterwards
    QTest::newRow("1:1 długość o piksel: +2") << "1:1" << QPoint(99, 40) << QPoint(100, 40) << QList<int>{50, 60, 202, 50};
    QTest::newRow("1:1 przesunięcie: +2, +2") << "1:1" << QPoint(60, 40) << QPoint(61, 41) << QList<int>{52, 62, 200, 50};
    QTest::newRow("1:1 wysokość: +2") << "1:1" << QPoint(60, 44) << QPoint(61, 45) << QList<int>{50, 60, 200, 52};
    QTest::newRow("4:1 długość o piksel: +1") << "4:1" << QPoint(398, 150) << QPoint(399, 150)
                                            << QList<int>{50, 60, 201, 50};
    QTest::newRow("4:1 przesunięcie: +1, +1") << "4:1" << QPoint(200, 130) << QPoint(201, 131)
                                            << QList<int>{51, 61, 200, 50};
    QTest::newRow("4:1 lewa krawędź: nic") << "4:1" << QPoint(80, 130) << QPoint(90, 140) << QList<int>{50, 60, 200, 50};
}

// Drags through the spin edits of the open page; a drag with Shift held and any drag on
// "Ogólne" change nothing; the cursor tells the zone.
void TestProjektanta::mysz()
{
    QFETCH(QString, skala);
    QFETCH(QPoint, nacisniecie);
    QFETCH(QPoint, ruch);
    QFETCH(QList<int>, element);
    TformKonfCenowka okno(*t_.program);
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    QList<int> poRuchu;
    QList<int> poShift;
    QByteArray naOgolnej;
    Qt::CursorShape kursor = Qt::BlankCursor;
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Znajdz<QComboBox>(o, "cbScala")->setCurrentText(skala);
        auto* podglad = Znajdz<ObrazPodgladu>(o, "iPodglad");
        Strona(o, "tsOgolne");
        MyszPodgladu(podglad, QEvent::MouseButtonPress, nacisniecie, Qt::LeftButton);
        MyszPodgladu(podglad, QEvent::MouseMove, ruch, Qt::LeftButton);
        MyszPodgladu(podglad, QEvent::MouseButtonRelease, ruch, {});
        naOgolnej = okno.Kroj().Bajty();
        Strona(o, "tsCena1");
        Wpisz(o, "seCena1X", "50");
        Wpisz(o, "seCena1Y", "60");
        Wpisz(o, "seCena1Dlugosc", "200");
        Wpisz(o, "seCena1Wys", "50");
        const QByteArray przed = okno.Kroj().Bajty();
        MyszPodgladu(podglad, QEvent::MouseButtonPress, nacisniecie, Qt::LeftButton);
        MyszPodgladu(podglad, QEvent::MouseMove, ruch, Qt::LeftButton, Qt::ShiftModifier);
        poShift << int(okno.Kroj().Bajty() == przed);
        MyszPodgladu(podglad, QEvent::MouseMove, ruch, Qt::LeftButton);
        MyszPodgladu(podglad, QEvent::MouseButtonRelease, ruch, {});
        const TElementKroju e = okno.Kroj().Element(elCena1);
        poRuchu = {e.x, e.y, e.dlugosc, e.wysokosc};
        MyszPodgladu(podglad, QEvent::MouseMove, nacisniecie, {});
        kursor = podglad->cursor().shape();
        Kliknij(o, "bAnuluj");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QCOMPARE(naOgolnej, t_.program->BazaKrojow.Kroj(1).Bajty());
    QCOMPARE(poShift, QList<int>{1});
    QCOMPARE(poRuchu, element);
    const bool ruszyl = element != QList<int>{50, 60, 200, 50};
    QCOMPARE(kursor != Qt::ArrowCursor, ruszyl);
    QVERIFY(!wynik.ok);
}

// The label's frame (drawn, as the printed frames, just outside the label) ends at R(800 x s) at
// each scale of the list; each opening starts at 1:1.
void TestProjektanta::skala()
{
    TformKonfCenowka okno(*t_.program);
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    QList<int> krawedzie;
    (void)Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsOgolne");
        for (const char* s : {"1:1", "3:4", "1:2", "1:4"}) {
            Znajdz<QComboBox>(o, "cbScala")->setCurrentText(QString::fromLatin1(s));
            krawedzie << PrawaCiemnaKolumna(Znajdz<ObrazPodgladu>(o, "iPodglad")->Obraz());
        }
        Kliknij(o, "bAnuluj");
    });
    QCOMPARE(krawedzie, (QList<int>{320, 240, 160, 80}));
    QString naPoczatku;
    int krawedz = 0;
    (void)Edytuj(okno, kroj, 1, [&](QDialog& o) {
        naPoczatku = Tekst(o, "cbScala");
        krawedz = PrawaCiemnaKolumna(Znajdz<ObrazPodgladu>(o, "iPodglad")->Obraz());
        Kliknij(o, "bAnuluj");
    });
    QCOMPARE(naPoczatku, QStringLiteral("1:1"));
    QCOMPARE(krawedz, 320);
}

void TestProjektanta::brakObrazu_data()
{
    QTest::addColumn<QByteArray>("plik"); // empty: no file
    QTest::addColumn<bool>("widoczne");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("brak pliku, drukowane") << QByteArray() << true << "Brak pliku LOGO";
    QTest::newRow("brak pliku, niedrukowane") << QByteArray() << false << "";
    QTest::newRow("plik nie jest obrazem") << QByteArray("to nie obraz") << true
                                           << "Plik \"%1\" nie jest obrazem, który można odczytać.";
}

// At opening a printed logo without its picture is reported once; the window opens anyway.
void TestProjektanta::brakObrazu()
{
    QFETCH(QByteArray, plik);
    QFETCH(bool, widoczne);
    QFETCH(QString, komunikat);
    ProgramZKrojami t;
    const QString sciezka = t.Sciezka(QStringLiteral("logo.bmp"));
    if (!plik.isEmpty())
        t.Zapisz(QStringLiteral("logo.bmp"), plik);
    TKrojCenowki kroj = t.program->BazaKrojow.Kroj(1);
    kroj.Element(elLogo).widoczny = widoczne;
    kroj.Element(elLogo).tekst = sciezka;
    TformKonfCenowka okno(*t.program);
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [](QDialog& o) { Kliknij(o, "bAnuluj"); });
    QVERIFY(wynik.wykonano);
    if (komunikat.contains(QLatin1String("%1")))
        komunikat = komunikat.arg(sciezka);
    QCOMPARE(t.komunikaty.Teksty(), komunikat.isEmpty() ? QStringList() : QStringList{komunikat});
    if (!komunikat.isEmpty()) {
        QCOMPARE(t.komunikaty.pokazane.first().ikona, Ikona::Ostrzezenie);
        QCOMPARE(t.komunikaty.pokazane.first().tytul, TytulProgramu);
    }
}

// The browse button works with "Drukuj" cleared; a file that is no picture is refused with its
// message and the path stays; a picture is shown in iLogo, then in the preview at its box.
void TestProjektanta::wyborObrazu()
{
    ProgramZKrojami t;
    QImage czerwony(20, 10, QImage::Format_RGB32);
    czerwony.fill(Qt::red);
    const QString obraz = t.Sciezka(QStringLiteral("Logo sklepu.bmp"));
    QVERIFY(czerwony.save(obraz));
    t.Zapisz(QStringLiteral("tekst.bmp"), "abc");
    t.komunikaty.pliki << t.Sciezka(QStringLiteral("tekst.bmp")) << obraz;
    TKrojCenowki kroj = t.program->BazaKrojow.Kroj(1);
    TformKonfCenowka okno(*t.program);
    QString przed;
    QString poBledzie;
    bool pokazano = false;
    bool wPodgladzie = false;
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsLogo");
        QVERIFY(!Znajdz<QCheckBox>(o, "chbLogoWidoczny")->isChecked());
        przed = Tekst(o, "eLogoText");
        Kliknij(o, "sbLogoPlik");
        poBledzie = Tekst(o, "eLogoText");
        Kliknij(o, "sbLogoPlik");
        pokazano = !Znajdz<QLabel>(o, "iLogo")->pixmap().isNull();
        Kliknij(o, "chbLogoWidoczny");
        Wpisz(o, "seLogoX", "1000");
        Wpisz(o, "seLogoY", "20");
        Wpisz(o, "seLogoDlugosc", "100");
        Wpisz(o, "seLogoWys", "50");
        // At 1:1 the box runs over pixels 400..439 x 8..27, right of the label.
        wPodgladzie = Znajdz<ObrazPodgladu>(o, "iPodglad")->Obraz().pixelColor(420, 18) == QColor(Qt::red);
        Kliknij(o, "bOk");
    });
    QVERIFY(wynik.ok);
    QCOMPARE(poBledzie, przed);
    QCOMPARE(t.komunikaty.Teksty(),
             QStringList{QStringLiteral("Plik \"%1\" nie jest obrazem, który można odczytać.")
                             .arg(t.Sciezka(QStringLiteral("tekst.bmp")))});
    QCOMPARE(t.komunikaty.wybory.size(), 2);
    QCOMPARE(t.komunikaty.wybory.first().filtr, QStringLiteral("Bitmaps (*.bmp)"));
    QVERIFY(pokazano);
    QVERIFY(wPodgladzie);
    QCOMPARE(kroj.Element(elLogo).tekst, obraz);
    QVERIFY(kroj.Element(elLogo).widoczny);
}

void TestProjektanta::arkuszBezEtykiet_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("szerokość 0") << "seSzerEtyk" << ""
                                 << "Szerokość etykiety musi być większa od zera: na kartce nie zmieści się żadna "
                                    "etykieta.";
    QTest::newRow("za wysoka na A4") << "seWysEtyk" << "2900"
                                     << "Na kartce A4 nie zmieści się żadna etykieta: górny margines i wysokość "
                                        "etykiety dają razem 300 mm, a kartka ma 297 mm wysokości.";
}

// OK on a sheet that would hold no label names the box and keeps the window open; nothing is
// saved, and "Anuluj" still leaves the copy as it was.
void TestProjektanta::arkuszBezEtykiet()
{
    QFETCH(QString, pole);
    QFETCH(QString, wartosc);
    QFETCH(QString, komunikat);
    ProgramZKrojami t;
    TformKonfCenowka okno(*t.program);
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

// A bitmap that cannot be written is reported; the layout is changed all the same.
void TestProjektanta::bladZapisuPodgladu()
{
    ProgramZKrojami t;
    QVERIFY(QDir(t.katalog.path()).mkdir(QStringLiteral("Podgl_3.bmp")));
    TformKonfCenowka okno(*t.program);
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

// The longest texts the window shows, at its opening size and at its smallest: every caption,
// tab and box title whole, on every page.
void TestProjektanta::napisyWidoczne()
{
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    kroj.nazwaKroju = QString(20, u'W');
    for (TElementKroju& e : kroj.elementy) {
        e.tekst = QString(100, u'Ś');
        e.przyklad = QString(50, u'W');
        e.czcionka = QString(100, u'M');
        e.pogrubiona = true;
        e.kursywa = true;
        e.widoczny = true;
    }
    TformKonfCenowka okno(*t_.program);
    QStringList bledy;
    (void)Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsCena1");
        Kliknij(o, "chbPokObwied");
        for (const QSize rozmiar : {o.size(), o.minimumSize()}) {
            o.resize(rozmiar);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            bledy << UcieteNapisy(o);
        }
        Kliknij(o, "chbPokObwied");
        Kliknij(o, "bAnuluj");
    });
    // Pictures to look at: built-in 1 at two scales with outlines, on the price's page.
    kroj = t_.program->BazaKrojow.Kroj(1);
    (void)Edytuj(okno, kroj, 1, [&](QDialog& o) {
        o.resize(500, 561);
        Strona(o, "tsCena1");
        Kliknij(o, "chbPokObwied");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        Zrzut(o, QStringLiteral("projektant-1-1"));
        Znajdz<QComboBox>(o, "cbScala")->setCurrentText("3:4");
        Strona(o, "tsKodPas");
        Zrzut(o, QStringLiteral("projektant-3-4"));
        for (const char* strona : {"tsOgolne", "tsNazwa", "tsLogo", "tsDataCzas", "tsCena3"}) {
            Strona(o, QString::fromLatin1(strona));
            Zrzut(o, QStringLiteral("projektant-") + QString::fromLatin1(strona));
        }
        Kliknij(o, "chbPokObwied");
        Kliknij(o, "bAnuluj");
    });
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
    QCOMPARE(okno.minimumSize().width(), 500);
    QVERIFY(okno.minimumSize().height() <= 434);
}

QTEST_MAIN(TestProjektanta)
#include "tst_Projektant.moc"
