// The layout picker TformWyborKroju: the size and count texts, what each button hands back,
// layouts not in use, the preview bitmap fitted into its pane and the "..." that shows or hides
// it, and every text whole at both heights.
#include "OknaKrojow.h"

#include "layouts/PodgladyKrojow.h"
#include "layouts/okna/fWybKroju.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace OknaKrojow;

namespace {

// Holds what one run of the picker gives. That is the choice WybierzKroj returns (empty when
// nothing is handed back) and the two flags OknoModalne reports; the tests that check them expect
// wykonano set and zostawiono clear.
struct WynikWyboru {
    std::optional<WyborKroju> wybor;
    bool wykonano = false;
    bool zostawiono = false;
};

WynikWyboru Wybierz(TformWyborKroju& okno, int numer, const std::function<void(QDialog&)>& dzialaj,
                    const WyborPozycji& wyborPozycji = {})
{
    // OknoModalne is set up with the callback before WybierzKroj runs, so the callback gets the
    // modal dialog while WybierzKroj waits on it. Each callback here ends by closing the dialog
    // with a button or key.
    const OknoModalne przy(dzialaj);
    WynikWyboru wynik;
    // The caption passed here becomes the default button's text, which teksty checks. numer is the
    // layout shown first, and 0 means none.
    wynik.wybor = okno.WybierzKroj(QStringLiteral("Drukuj"), numer, wyborPozycji);
    wynik.wykonano = przy.Wykonano();
    wynik.zostawiono = przy.Zostawiono();
    return wynik;
}

QString Tekst(QDialog& o, const QString& nazwa)
{
    return Znajdz<QLabel>(o, nazwa)->text();
}

} // namespace

class TestWyboruKroju : public QObject {
    Q_OBJECT
private slots:
    void teksty_data();
    void teksty();
    void przyciski_data();
    void przyciski();
    void pozycjaStartowa_data();
    void pozycjaStartowa();
    void krojNieuzywany();
    void podglad();
    void napisyWidoczne();
};

void TestWyboruKroju::teksty_data()
{
    QTest::addColumn<int>("szer");
    QTest::addColumn<int>("wys");
    QTest::addColumn<int>("ileX");
    QTest::addColumn<int>("ileY");
    QTest::addColumn<QString>("wymiary");
    QTest::addColumn<QString>("ilosc");
    // Sizes are in tenths of a millimetre, so 800 x 400 shows as 80 x 40 mm. The count on a page
    // is 2 * 7 = 14.
    QTest::newRow("800 x 400, 2 x 7") << 800 << 400 << 2 << 7 << "80 x 40 mm" << "14";
    // 1005 is 100.5 mm and is expected as 100, while 78 is 7.8 and is expected as 8. The count is
    // 1 * 35.
    QTest::newRow("1005 x 78: 100,5 zaokrąglone do 100") << 1005 << 78 << 1 << 35 << "100 x 8 mm" << "35";
}

void TestWyboruKroju::teksty()
{
    QFETCH(int, szer);
    QFETCH(int, wys);
    QFETCH(int, ileX);
    QFETCH(int, ileY);
    ProgramZKrojami t;
    // Layout 5 is the one the picker opens on below, so its texts are the ones read.
    TKrojCenowki& kroj = t.program->BazaKrojow.Kroj(5);
    kroj.szerEtykiety = szer;
    kroj.wysEtykiety = wys;
    kroj.ilePoziomo = ileX;
    kroj.ilePionowo = ileY;
    TformWyborKroju okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    QString wymiary;
    QString ilosc;
    QString przycisk;
    const WynikWyboru wynik = Wybierz(okno, 5, [&](QDialog& o) {
        wymiary = Tekst(o, "lWymiary");
        ilosc = Tekst(o, "lIlNaStronie");
        przycisk = Znajdz<QPushButton>(o, "bOk")->text();
        // The dialog is closed once the texts are read; they are compared outside the callback.
        Kliknij(o, "bAnuluj");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QTEST(wymiary, "wymiary");
    QTEST(ilosc, "ilosc");
    QCOMPARE(przycisk, QStringLiteral("Drukuj"));
}

void TestWyboruKroju::przyciski_data()
{
    QTest::addColumn<int>("zmiana"); // list position chosen before the button; -1: none
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("numer"); // 0: nothing chosen
    QTest::addColumn<bool>("podglad");
    QTest::newRow("Drukuj") << -1 << "bOk" << 5 << false;
    QTest::newRow("Podgląd") << -1 << "bPodglad" << 5 << true;
    // Cancel and Escape hand back nothing, written in the table as numer 0.
    QTest::newRow("Anuluj") << -1 << "bAnuluj" << 0 << false;
    QTest::newRow("Esc") << -1 << "Esc" << 0 << false;
    // List positions start at 0 for layout 1, so position 1 hands back layout 2, and position 5
    // with Enter hands back layout 6.
    QTest::newRow("inny krój, Drukuj") << 1 << "bOk" << 2 << false;
    QTest::newRow("Enter: przycisk domyślny") << 5 << "Enter" << 6 << false;
}

// The default button and "Podgląd" hand back the chosen layout; the store's default layout is
// not changed by the choice.
void TestWyboruKroju::przyciski()
{
    QFETCH(int, zmiana);
    QFETCH(QString, przycisk);
    QFETCH(int, numer);
    QFETCH(bool, podglad);
    ProgramZKrojami t;
    t.program->BazaKrojow.krojDomyslny = 5;
    TformWyborKroju okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    const WynikWyboru wynik = Wybierz(okno, 5, [&](QDialog& o) {
        auto* lista = Znajdz<QComboBox>(o, "cbKrojCenowki");
        if (zmiana >= 0)
            lista->setCurrentIndex(zmiana);
        // Escape goes to the list widget and Enter to the dialog itself, where it reaches the
        // default button.
        if (przycisk == QLatin1String("Esc"))
            QTest::keyClick(lista, Qt::Key_Escape);
        else if (przycisk == QLatin1String("Enter"))
            QTest::keyClick(&o, Qt::Key_Return);
        else
            Kliknij(o, przycisk);
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QCOMPARE(wynik.wybor.has_value(), numer > 0);
    if (wynik.wybor) {
        QCOMPARE(wynik.wybor->numer, numer);
        QCOMPARE(wynik.wybor->podglad, podglad);
    }
    // Whatever button closed the picker, the store's default stays 5.
    QCOMPARE(t.program->BazaKrojow.krojDomyslny, 5);
}

void TestWyboruKroju::pozycjaStartowa_data()
{
    QTest::addColumn<std::optional<int>>("wybrana"); // what the start position window gives
    QTest::addColumn<bool>("zmianaKroju");            // another layout chosen after it
    QTest::addColumn<int>("pozycja");
    QTest::newRow("wybrana 5") << std::optional<int>(5) << false << 5;
    QTest::newRow("okno anulowane") << std::optional<int>() << false << 1;
    QTest::newRow("inny krój po wyborze") << std::optional<int>(5) << true << 1;
}

// "Pozycja startowa..." asks for the chosen layout's start position and shows it; the job is
// handed that position, or 1 again once another layout is chosen.
void TestWyboruKroju::pozycjaStartowa()
{
    QFETCH(std::optional<int>, wybrana);
    QFETCH(bool, zmianaKroju);
    QFETCH(int, pozycja);
    ProgramZKrojami t;
    TformWyborKroju okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    QList<std::pair<int, int>> pytania;
    // This stands in for the start position window. It records the layout and the current start it
    // was asked about, then answers with the row's value.
    const WyborPozycji wyborPozycji = [&](int numer, int od) {
        pytania.append({numer, od});
        return wybrana;
    };
    QString pokazana;
    const WynikWyboru wynik = Wybierz(
        okno, 2,
        [&](QDialog& o) {
            Kliknij(o, "bPozycjaStartowa");
            pokazana = Tekst(o, "lPozycja");
            if (zmianaKroju)
                Znajdz<QComboBox>(o, "cbKrojCenowki")->setCurrentIndex(0);
            Kliknij(o, "bOk");
        },
        wyborPozycji);
    QVERIFY(wynik.wykonano && wynik.wybor);
    // Exactly one question is asked: for layout 2, with the start of 1 it has before any choice.
    QCOMPARE(pytania, (QList<std::pair<int, int>>{{2, 1}}));
    // A cancelled window leaves 1 shown.
    QCOMPARE(pokazana, QString::number(wybrana.value_or(1)));
    QCOMPARE(wynik.wybor->pozycja, pozycja);
}

// A layout not in use shows "-": the default button waits, "Podgląd" still works; with no
// layout chosen neither button hands back anything.
void TestWyboruKroju::krojNieuzywany()
{
    ProgramZKrojami t;
    // Layout 3 sits at list position 2, which shows "-" instead of its name.
    t.program->BazaKrojow.Kroj(3).aktywny = false;
    TformWyborKroju okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    QString pozycja;
    bool drukuj = true;
    bool podglad = false;
    const WynikWyboru wynik = Wybierz(okno, 3, [&](QDialog& o) {
        pozycja = Znajdz<QComboBox>(o, "cbKrojCenowki")->itemText(2);
        drukuj = Znajdz(o, "bOk")->isEnabled();
        podglad = Znajdz(o, "bPodglad")->isEnabled();
        Kliknij(o, "bPodglad");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QCOMPARE(pozycja, QStringLiteral("-"));
    QVERIFY(!drukuj);
    QVERIFY(podglad);
    QVERIFY(wynik.wybor.has_value());
    QCOMPARE(wynik.wybor->numer, 3);
    QVERIFY(wynik.wybor->podglad);

    QList<bool> wlaczone;
    QString wymiary = QStringLiteral("?");
    // The same window opens again with 0, so no layout is chosen. Both buttons are disabled and
    // the size text is empty, so the click on Podgląd does nothing and Anuluj closes the dialog
    // with nothing handed back.
    const WynikWyboru bezWyboru = Wybierz(okno, 0, [&](QDialog& o) {
        wlaczone = {Znajdz(o, "bOk")->isEnabled(), Znajdz(o, "bPodglad")->isEnabled()};
        wymiary = Tekst(o, "lWymiary");
        Kliknij(o, "bPodglad");
        Kliknij(o, "bAnuluj");
    });
    QVERIFY(bezWyboru.wykonano && !bezWyboru.zostawiono);
    QCOMPARE(wlaczone, (QList<bool>{false, false}));
    QCOMPARE(wymiary, QString());
    QVERIFY(!bezWyboru.wybor.has_value());
}

// The bitmap fitted into the pane on the face colour; a layout without one leaves the face
// colour; "..." flips the option and the window's height, and draws the preview when it opens.
void TestWyboruKroju::podglad()
{
    ProgramZKrojami t;
    t.program->Opcje.PodgladEtykiety = true;
    QImage czerwony(400, 200, QImage::Format_RGB32);
    czerwony.fill(Qt::red);
    // The red 400 x 200 bitmap is saved in the test program's directory under the name the picker
    // reads for layout 2.
    QVERIFY(czerwony.save(t.Sciezka(QStringLiteral("Podgl_2.bmp")), "BMP"));
    TformWyborKroju okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    QImage zBitmapa;
    QImage bezBitmapy;
    QImage poPonownymOtwarciu;
    QColor tlo;
    QList<int> wysokosci;
    QList<bool> opcja;
    const WynikWyboru wynik = Wybierz(okno, 2, [&](QDialog& o) {
        auto* pole = Znajdz<QLabel>(o, "iPodgladKroju");
        tlo = o.palette().color(QPalette::Window);
        zBitmapa = pole->pixmap().toImage();
        wysokosci << o.height();
        // Position 2 is layout 3, which has no bitmap, so the pane is left in the face colour.
        Znajdz<QComboBox>(o, "cbKrojCenowki")->setCurrentIndex(2);
        bezBitmapy = pole->pixmap().toImage();
        // The first click hides the pane. The option turns false, the group box is hidden and the
        // window shrinks.
        Kliknij(o, "SpeedButton1");
        wysokosci << o.height();
        opcja << t.program->Opcje.PodgladEtykiety << Znajdz<QGroupBox>(o, "gbPodglad")->isVisible();
        // Layout 2 is chosen while the pane is hidden, so the second click, which shows the pane
        // and sets the option again, must draw its bitmap then.
        Znajdz<QComboBox>(o, "cbKrojCenowki")->setCurrentIndex(1);
        Kliknij(o, "SpeedButton1");
        wysokosci << o.height();
        opcja << t.program->Opcje.PodgladEtykiety;
        poPonownymOtwarciu = pole->pixmap().toImage();
        Kliknij(o, "bAnuluj");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono);
    QVERIFY(!zBitmapa.isNull());
    // DopasujDoPola places a 400 x 200 picture within the pane's size. A top above 0 means bands
    // of face colour lie above and below, checked 2 pixels outside; the centre and one pixel
    // inside each corner must be red.
    const QRect miejsce = DopasujDoPola({400, 200}, zBitmapa.size());
    QVERIFY(miejsce.top() > 0);
    QCOMPARE(zBitmapa.pixelColor(miejsce.center()), QColor(Qt::red));
    QCOMPARE(zBitmapa.pixelColor(miejsce.left() + 1, miejsce.top() + 1), QColor(Qt::red));
    QCOMPARE(zBitmapa.pixelColor(miejsce.right() - 1, miejsce.bottom() - 1), QColor(Qt::red));
    QCOMPARE(zBitmapa.pixelColor(miejsce.center().x(), miejsce.top() - 2), tlo);
    QCOMPARE(zBitmapa.pixelColor(miejsce.center().x(), miejsce.bottom() + 2), tlo);
    QCOMPARE(bezBitmapy.pixelColor(bezBitmapy.rect().center()), tlo);
    // Without the pane the window keeps what its list, texts and buttons need (at least 102).
    QCOMPARE(wysokosci.size(), 3);
    // With the pane, both before hiding and after reopening, the window is 406 high. Without it,
    // the height falls between 102 and 140.
    QCOMPARE(wysokosci[0], 406);
    QVERIFY(wysokosci[1] >= 102 && wysokosci[1] < 140);
    QCOMPARE(wysokosci[2], 406);
    // The option reads false after the first click, with the group box hidden, then true after the
    // second.
    QCOMPARE(opcja, (QList<bool>{false, false, true}));
    QCOMPARE(poPonownymOtwarciu.pixelColor(poPonownymOtwarciu.rect().center()), QColor(Qt::red));
}

// Names of 20 wide letters, with and without the preview.
void TestWyboruKroju::napisyWidoczne()
{
    ProgramZKrojami t;
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        t.program->BazaKrojow.Kroj(n).nazwaKroju = QString(20, u'W');
    TKrojCenowki& kroj = t.program->BazaKrojow.Kroj(1);
    // Layout 1, shown first, gets five-digit sizes and 100 x 100 labels per page, so the size and
    // count texts are as long as the test makes them.
    kroj.szerEtykiety = 99999;
    kroj.wysEtykiety = 99999;
    kroj.ilePoziomo = 100;
    kroj.ilePionowo = 100;
    TformWyborKroju okno(t.srodowisko(), t.program->BazaKrojow, t.program->Opcje);
    QStringList bledy;
    for (const bool zPodgladem : {false, true}) {
        // The option is set before each opening of the same window, so each text is checked both
        // with and without the pane.
        t.program->Opcje.PodgladEtykiety = zPodgladem;
        (void)Wybierz(
            okno, 1,
            [&](QDialog& o) {
                // Pressing the start position button first makes lPozycja show 10000, the answer
                // the callback below gives.
                Kliknij(o, "bPozycjaStartowa");
                bledy << UcieteNapisy(o);
                auto* lista = Znajdz<QComboBox>(o, "cbKrojCenowki");
                // A list whose size hint is wider than the list itself would cut the name.
                if (lista->sizeHint().width() > lista->width())
                    bledy << QStringLiteral("cbKrojCenowki: nazwa szersza niż lista");
                Zrzut(o, zPodgladem ? QStringLiteral("wybor-kroju-dlugie") : QStringLiteral("wybor-kroju-bez-podgladu"));
                Kliknij(o, "bAnuluj");
            },
            [](int, int) { return std::optional<int>(10000); });
    }
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));

    // A picture to look at: the factory layout 1 with the bitmap the designer leaves.
    ProgramZKrojami zwykly;
    zwykly.program->Opcje.PodgladEtykiety = true;
    // ZapiszPodgladKroju writes layout 1's preview into the program directory, with elCena1 as the
    // active element and the current time, so the picker has a bitmap to show in the screenshot.
    QVERIFY(ZapiszPodgladKroju(zwykly.program->srodowisko.katalog, 1, zwykly.program->BazaKrojow.Kroj(1),
                               {.aktywny = TRodzajElementu::elCena1, .teraz = QDateTime::currentDateTime()},
                               zwykly.program->srodowisko.locale));
    TformWyborKroju oknoZwykle(zwykly.srodowisko(), zwykly.program->BazaKrojow, zwykly.program->Opcje);
    (void)Wybierz(oknoZwykle, 1, [&](QDialog& o) {
        Zrzut(o, QStringLiteral("wybor-kroju"));
        Kliknij(o, "bAnuluj");
    });
}

QTEST_MAIN(TestWyboruKroju)
#include "tst_WyborKroju.moc"
