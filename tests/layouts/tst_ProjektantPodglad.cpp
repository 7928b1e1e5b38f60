// The layout designer's preview: moving and resizing the open page's element with the mouse at two
// scales, the scale list, the picture and its messages, and every text of the window whole.
#include "OknaKrojow.h"

#include "layouts/okna/ObrazPodgladu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <climits>

using namespace OknaKrojow;
using enum TRodzajElementu;

namespace {

// The rightmost column with a dark pixel.
int PrawaCiemnaKolumna(const QImage& obraz)
{
    for (int x = obraz.width() - 1; x >= 0; --x)
        for (int y = 0; y < obraz.height(); ++y)
            if (qGray(obraz.pixel(x, y)) < 128)
                return x;
    return -1;
}

} // namespace

class TestPodgladuProjektanta : public QObject {
    Q_OBJECT
private slots:
    void mysz_data();
    void mysz();
    void skala();
    void duzaSkalaPrzewija_data();
    void duzaSkalaPrzewija();
    void escPoPrzeciagnieciu_data();
    void escPoPrzeciagnieciu();
    void brakObrazu_data();
    void brakObrazu();
    void wyborObrazu();
    void modulKodu_data();
    void modulKodu();
    void napisyWidoczne();

private:
    ProgramZKrojami t_;
};

void TestPodgladuProjektanta::mysz_data()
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
void TestPodgladuProjektanta::mysz()
{
    QFETCH(QString, skala);
    QFETCH(QPoint, nacisniecie);
    QFETCH(QPoint, ruch);
    QFETCH(QList<int>, element);
    TformKonfCenowka okno(t_.srodowisko(), t_.program->Opcje);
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
void TestPodgladuProjektanta::skala()
{
    TformKonfCenowka okno(t_.srodowisko(), t_.program->Opcje);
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

void TestPodgladuProjektanta::duzaSkalaPrzewija_data()
{
    QTest::addColumn<QString>("skala");
    QTest::addColumn<int>("krawedz"); // the label's right frame, 800 x 400 at the scale
    QTest::addColumn<bool>("przewija");
    QTest::newRow("4:1") << "4:1" << 1280 << true;
    QTest::newRow("2:1") << "2:1" << 640 << true;
    QTest::newRow("1:1") << "1:1" << 320 << false;
}

// At 2:1 and 4:1 the whole label is drawn and the preview scrolls to it; 1:1 fits the window.
void TestPodgladuProjektanta::duzaSkalaPrzewija()
{
    QFETCH(QString, skala);
    TformKonfCenowka okno(t_.srodowisko(), t_.program->Opcje);
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    int krawedzObrazu = 0;
    int przewijanie = -1;
    (void)Edytuj(okno, kroj, 1, [&](QDialog& o) {
        o.resize(500, 561);
        Strona(o, "tsCena1");
        Znajdz<QComboBox>(o, "cbScala")->setCurrentText(skala);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        krawedzObrazu = PrawaCiemnaKolumna(Znajdz<ObrazPodgladu>(o, "iPodglad")->Obraz());
        auto* obszar = o.findChild<QScrollArea*>(QStringLiteral("ScrollBoxPodglad"));
        przewijanie = obszar ? obszar->horizontalScrollBar()->maximum() : -1;
        if (obszar)
            obszar->horizontalScrollBar()->setValue(przewijanie);
        Zrzut(o, QStringLiteral("projektant-przewiniety-") + QString(skala).replace(u':', u'-'));
        Kliknij(o, "bAnuluj");
    });
    QTEST(krawedzObrazu, "krawedz");
    QFETCH(bool, przewija);
    QCOMPARE(przewijanie > 0, przewija);
}

void TestPodgladuProjektanta::escPoPrzeciagnieciu_data()
{
    QTest::addColumn<bool>("przeciagnij"); // "Cena 1" 25 units to the right on the preview
    QTest::addColumn<QList<Odpowiedz>>("odpowiedzi");
    QTest::addColumn<QStringList>("pytania");
    QTest::addColumn<bool>("zamkniete"); // by the Esc
    const QStringList pytanie{QStringLiteral("Odrzucić zmiany kroju?")};
    QTest::newRow("bez zmian: od razu") << false << QList<Odpowiedz>{} << QStringList{} << true;
    QTest::newRow("po przeciągnięciu: Nie zostaje") << true << QList<Odpowiedz>{Odpowiedz::Nie} << pytanie << false;
    QTest::newRow("po przeciągnięciu: Tak odrzuca") << true << QList<Odpowiedz>{Odpowiedz::Tak} << pytanie << true;
    QTest::newRow("po przeciągnięciu: domyślnie Nie") << true << QList<Odpowiedz>{} << pytanie << false;
}

// Esc after a drag asks before the changes are dropped; the copy stays as it was either way.
void TestPodgladuProjektanta::escPoPrzeciagnieciu()
{
    QFETCH(bool, przeciagnij);
    QFETCH(QList<Odpowiedz>, odpowiedzi);
    QFETCH(bool, zamkniete);
    TformKonfCenowka okno(t_.srodowisko(), t_.program->Opcje);
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    const QByteArray przed = kroj.Bajty();
    t_.komunikaty.pokazane.clear();
    t_.komunikaty.odpowiedzi.clear();
    for (Odpowiedz o : odpowiedzi)
        t_.komunikaty.odpowiedzi.enqueue(o);
    bool otwartePoEsc = true;
    int xPoEsc = 0;
    const WynikEdycji wynik = Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsCena1");
        if (przeciagnij) {
            auto* podglad = Znajdz<ObrazPodgladu>(o, "iPodglad");
            MyszPodgladu(podglad, QEvent::MouseButtonPress, {100, 80}, Qt::LeftButton);
            MyszPodgladu(podglad, QEvent::MouseMove, {110, 80}, Qt::LeftButton);
            MyszPodgladu(podglad, QEvent::MouseButtonRelease, {110, 80}, {});
        }
        QTest::keyClick(&o, Qt::Key_Escape);
        otwartePoEsc = o.isVisible();
        xPoEsc = okno.Kroj().Element(elCena1).x;
        if (otwartePoEsc)
            Kliknij(o, "bAnuluj");
    });
    QVERIFY(wynik.wykonano && !wynik.zostawiono && !wynik.ok);
    QCOMPARE(!otwartePoEsc, zamkniete);
    if (!zamkniete)
        QCOMPARE(xPoEsc, 42 + 25); // the drag is still there to go on with
    QTEST(t_.komunikaty.Teksty(), "pytania");
    QCOMPARE(kroj.Bajty(), przed);
}

void TestPodgladuProjektanta::brakObrazu_data()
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
void TestPodgladuProjektanta::brakObrazu()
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
    TformKonfCenowka okno(t.srodowisko(), t.program->Opcje);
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
void TestPodgladuProjektanta::wyborObrazu()
{
    ProgramZKrojami t;
    QImage czerwony(20, 10, QImage::Format_RGB32);
    czerwony.fill(Qt::red);
    const QString obraz = t.Sciezka(QStringLiteral("Logo sklepu.bmp"));
    QVERIFY(czerwony.save(obraz));
    t.Zapisz(QStringLiteral("tekst.bmp"), "abc");
    t.komunikaty.pliki << t.Sciezka(QStringLiteral("tekst.bmp")) << obraz;
    TKrojCenowki kroj = t.program->BazaKrojow.Kroj(1);
    TformKonfCenowka okno(t.srodowisko(), t.program->Opcje);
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

// The longest texts the window shows, at its opening size and at its smallest: every caption,
// tab and box title whole, on every page, also beside number boxes that show the longest numbers
// a layout file may hold.
void TestPodgladuProjektanta::modulKodu_data()
{
    QTest::addColumn<bool>("graficznie");
    QTest::addColumn<QString>("dlugosc");
    QTest::addColumn<int>("skala"); // cbKodPasScala's position, the layout's skalaKodu
    QTest::addColumn<QString>("modul");
    QTest::addColumn<QString>("ostrzezenie");
    const QString maly = QStringLiteral("Poniżej 0,264 mm: czytnik może nie odczytać.");
    // 30 mm holds 117 modules of 3 dots of 300 dpi, 40 mm of 4.
    QTest::newRow("30 mm z długości: ostrzega") << true << "300" << 0 << "Moduł: 0,254 mm przy 300 dpi" << maly;
    QTest::newRow("40 mm z długości") << true << "400" << 0 << "Moduł: 0,339 mm przy 300 dpi" << "";
    QTest::newRow("skala 4, długość bez znaczenia") << true << "300" << 4 << "Moduł: 0,339 mm przy 300 dpi" << "";
    QTest::newRow("skala 3: ostrzega") << true << "900" << 3 << "Moduł: 0,254 mm przy 300 dpi" << maly;
    QTest::newRow("bez grafiki: nic") << false << "300" << 0 << "" << "";
}

// The "Kod paskowy" page tells the module the bars print with as the length and the scale are
// changed, and warns beside it, without a message box, when a scanner may not read it.
void TestPodgladuProjektanta::modulKodu()
{
    QFETCH(bool, graficznie);
    QFETCH(QString, dlugosc);
    QFETCH(int, skala);
    QFETCH(QString, modul);
    QFETCH(QString, ostrzezenie);
    ProgramZKrojami t;
    TKrojCenowki kroj = t.program->BazaKrojow.Kroj(1);
    TElementKroju& e = kroj.Element(elKodPas);
    e.widoczny = true;
    e.graficznie = true;
    e.skalaKodu = 4;
    e.dlugosc = 1000;
    TformKonfCenowka okno(t.srodowisko(), t.program->Opcje);
    QStringList przed;
    QStringList po;
    QStringList bledy;
    (void)Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsKodPas");
        przed = {Tekst(o, "lKodPasModul"), Tekst(o, "lKodPasOstrzezenie")};
        if (!graficznie)
            Kliknij(o, "chbKodPasGraf");
        Znajdz<QComboBox>(o, "cbKodPasScala")->setCurrentIndex(skala);
        Wpisz(o, "seKodPasDlugosc", dlugosc);
        po = {Tekst(o, "lKodPasModul"), Tekst(o, "lKodPasOstrzezenie")};
        o.layout()->activate(); // the new texts' sizes, as the event loop would lay them out
        bledy = UcieteNapisy(o);
        o.layout()->activate();
        Zrzut(o, QStringLiteral("projektant-modul-") + QString::fromUtf8(QTest::currentDataTag()));
        Kliknij(o, "bAnuluj");
    });
    QCOMPARE(przed, (QStringList{"Moduł: 0,339 mm przy 300 dpi", ""}));
    QCOMPARE(po, (QStringList{modul, ostrzezenie}));
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
    QVERIFY(t.komunikaty.pokazane.isEmpty());
}

void TestPodgladuProjektanta::napisyWidoczne()
{
    TKrojCenowki kroj = t_.program->BazaKrojow.Kroj(1);
    kroj.nazwaKroju = QString(20, u'W');
    for (std::int32_t* v : {&kroj.margLewy, &kroj.margGorny, &kroj.szerEtykiety, &kroj.wysEtykiety})
        *v = INT_MIN;
    for (TElementKroju& e : kroj.elementy) {
        for (std::int32_t* v : {&e.x, &e.y, &e.dlugosc, &e.wysokosc, &e.wysokoscKodu})
            *v = INT_MIN;
        e.tekst = QString(100, u'Ś');
        e.przyklad = QString(50, u'W');
        e.czcionka = QString(100, u'M');
        e.pogrubiona = true;
        e.kursywa = true;
        e.widoczny = true;
    }
    // The module's text with the warning beside it (the smallest module, 1 dot).
    kroj.Element(elKodPas).graficznie = true;
    TformKonfCenowka okno(t_.srodowisko(), t_.program->Opcje);
    QStringList bledy;
    (void)Edytuj(okno, kroj, 1, [&](QDialog& o) {
        Strona(o, "tsCena1");
        Kliknij(o, "chbPokObwied");
        for (const QSize rozmiar : {o.size(), o.minimumSize()}) {
            o.resize(rozmiar);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            bledy << UcieteNapisy(o);
        }
        Strona(o, "tsKodPas"); // the module's text and its warning, beside OK
        o.layout()->activate();
        bledy << UcieteNapisy(o);
        for (const char* strona : {"tsOgolne", "tsKodPas"}) {
            Strona(o, QString::fromLatin1(strona));
            Zrzut(o, QStringLiteral("projektant-najdluzsze-") + QString::fromLatin1(strona));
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
    QVERIFY2(okno.minimumSize().height() <= 434, qPrintable(QString::number(okno.minimumSize().height())));
}

QTEST_MAIN(TestPodgladuProjektanta)
#include "tst_ProjektantPodglad.moc"
