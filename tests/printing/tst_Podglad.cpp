// The print preview: the page label and the page control, the zoom, printing from the preview
// and saving it as a PDF file; a preview changes neither the register nor the history, a print
// from it that the printer accepted changes both.
#include "NapisyWidoczne.h"
#include "OdczytPdf.h"
#include "ProgramTestowy.h"

#include "core/Historia.h"
#include "core/TOpcje.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/UstawieniaDrukarek.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "printing/okna/gwRap.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// A program whose printer is "Plik PDF", with `etykiet` labels of built-in layout 1 (2 x 7).
struct Stanowisko {
    ProgramTestowy t;

    explicit Stanowisko(int etykiet)
    {
        UstawKrojeDomyslne(t.program->BazaKrojow);
        UstawOpcjeDomyslne(t.program->Opcje);
        t.program->Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
        for (int i = 0; i < etykiet; ++i) {
            tPLU p;
            p.Nazwa = QStringLiteral("Towar %1").arg(i + 1);
            p.Kod = QString::number(1000 + i);
            p.Cena1 = 10 + i;
            p.IloscDoDruku = 1;
            p.Kroj = 1;
            t.program->BazaPLU.Dodaj(p);
        }
    }
    [[nodiscard]] QStringList Wydruki() const
    {
        return QDir(t.Sciezka(QStringLiteral("Wydruki"))).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
};

// Runs `wPodgladzie` while the preview of a preview request is open, then closes it with its button.
void PodgladAutomatyczny(Stanowisko& s, TfRaport& raport, const std::function<void()>& wPodgladzie)
{
    QTimer::singleShot(200, &raport, [&] {
        wPodgladzie();
        raport.findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
    });
    (void)DrukujCenowki(s.t.program->DoWydruku(), raport, {.podglad = true, .wgKrojow = true});
}

QImage ObrazPodgladu(TfRaport& raport)
{
    return raport.findChild<QWidget*>(QStringLiteral("Image"))->grab().toImage();
}

int CiemnePiksele(const QImage& obraz)
{
    int ile = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            ile += qGray(obraz.pixel(x, y)) < 128;
    return ile;
}

} // namespace

class TestPodgladu : public QObject {
    Q_OBJECT
private slots:
    void stronyIPowiekszenie();
    void calaStronaNaStarcie();
    void klawiszeStron_data();
    void klawiszeStron();
    void drukIZapisZPodgladu();
    void rejestrIHistoriaPoPodgladzie_data();
    void rejestrIHistoriaPoPodgladzie();
    void kalibracjaTylkoNaDrukarce();
};

// 30 labels on 2 x 7 make 3 pages; the page control pages through them; the zoom's step n shows
// the fitted page n times as large.
void TestPodgladu::stronyIPowiekszenie()
{
    Stanowisko s(30);
    TfRaport raport(s.t.srodowisko());
    QString tytul;
    QStringList etykiety;
    QStringList powiekszenia;
    QList<QSize> rozmiary;
    int ciemnychNaStronie3 = 0;
    QStringList bledyNapisow;
    PodgladAutomatyczny(s, raport, [&] {
        auto* Label1 = raport.findChild<QLabel*>(QStringLiteral("Label1"));
        auto* lPowiekszenie = raport.findChild<QLabel*>(QStringLiteral("lPowiekszenie"));
        auto* ScrollBar1 = raport.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
        auto* TrackBar1 = raport.findChild<QSlider*>(QStringLiteral("TrackBar1"));
        auto* PanelImage = raport.findChild<QWidget*>(QStringLiteral("PanelImage"));
        tytul = raport.windowTitle();
        etykiety << Label1->text();
        powiekszenia << lPowiekszenie->text();
        rozmiary << PanelImage->size();
        ScrollBar1->setValue(3);
        etykiety << Label1->text();
        for (int krok : {2, 10}) {
            TrackBar1->setValue(krok);
            rozmiary << PanelImage->size();
            powiekszenia << lPowiekszenie->text();
        }
        bledyNapisow = UcieteNapisy(raport);
        ciemnychNaStronie3 = CiemnePiksele(ObrazPodgladu(raport));
    });
    QCOMPARE(tytul, QStringLiteral("Zevaredude"));
    QCOMPARE(etykiety, QStringList({"Strona nr : 1/3", "Strona nr : 3/3"}));
    QCOMPARE(powiekszenia, QStringList({"Cała strona", "Powiększenie ×2", "Powiększenie ×10"}));
    // Each side rounded on its own: within a pixel of n times the fitted page.
    for (int i : {1, 2}) {
        const int krok = i == 1 ? 2 : 10;
        QVERIFY2(qAbs(rozmiary[i].width() - krok * rozmiary[0].width()) <= krok
                     && qAbs(rozmiary[i].height() - krok * rozmiary[0].height()) <= krok,
                 qPrintable(QStringLiteral("%1x%2").arg(rozmiary[i].width()).arg(rozmiary[i].height())));
    }
    QVERIFY2(ciemnychNaStronie3 > 200, qPrintable(QString::number(ciemnychNaStronie3)));
    QVERIFY2(bledyNapisow.isEmpty(), qPrintable(bledyNapisow.join(u'\n')));
    QCOMPARE(s.t.program->BazaRejestru.LiczbaPozycji, 0);
    QVERIFY(!QFile::exists(s.t.Sciezka(Historia::NazwaPliku(1))));
    QVERIFY(s.Wydruki().isEmpty());
}

// The preview opens at "Cała strona" over most of the screen's height, and the whole "Plik PDF"
// page (1200 dpi) is inside the page area with no scroll bar, its shape kept, filling the height.
void TestPodgladu::calaStronaNaStarcie()
{
    Stanowisko s(30);
    TfRaport raport(s.t.srodowisko());
    QSize okno;
    QSize strona;
    QSize obszar;
    bool paski = true;
    PodgladAutomatyczny(s, raport, [&] {
        auto* ScrollBox1 = raport.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        okno = raport.size();
        strona = raport.findChild<QWidget*>(QStringLiteral("PanelImage"))->size();
        obszar = ScrollBox1->viewport()->size();
        paski = ScrollBox1->horizontalScrollBar()->isVisible() || ScrollBox1->verticalScrollBar()->isVisible();
    });
    const QRect ekran = raport.screen()->availableGeometry();
    QVERIFY2(okno.height() >= ekran.height() * 8 / 10, qPrintable(QString::number(okno.height())));
    QVERIFY(!paski);
    QVERIFY2(strona.width() <= obszar.width() && strona.height() <= obszar.height(),
             qPrintable(QStringLiteral("%1x%2 w %3x%4").arg(strona.width()).arg(strona.height())
                            .arg(obszar.width()).arg(obszar.height())));
    QVERIFY2(strona.height() >= obszar.height() - 20, qPrintable(QString::number(strona.height())));
    const QSize drukarka = DokumentPdf::StronaPx();
    QVERIFY(qAbs(double(strona.width()) / strona.height() - double(drukarka.width()) / drukarka.height()) < 0.01);
}

void TestPodgladu::klawiszeStron_data()
{
    QTest::addColumn<int>("odStrony");
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<int>("strona");
    QTest::newRow("Page Down") << 1 << int(Qt::Key_PageDown) << 2;
    QTest::newRow("Page Down na ostatniej") << 3 << int(Qt::Key_PageDown) << 3;
    QTest::newRow("Page Up") << 3 << int(Qt::Key_PageUp) << 2;
    QTest::newRow("Page Up na pierwszej") << 1 << int(Qt::Key_PageUp) << 1;
    QTest::newRow("Home") << 3 << int(Qt::Key_Home) << 1;
    QTest::newRow("End") << 1 << int(Qt::Key_End) << 3;
}

// The keys turn the pages of a 3-page job wherever the focus is in the preview, also in the page
// area, which would otherwise scroll with them.
void TestPodgladu::klawiszeStron()
{
    QFETCH(int, odStrony);
    QFETCH(int, klawisz);
    QFETCH(int, strona);
    Stanowisko s(30);
    TfRaport raport(s.t.srodowisko());
    QList<int> strony;
    QStringList etykiety;
    PodgladAutomatyczny(s, raport, [&] {
        raport.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(odStrony);
        for (const char* nazwa : {"ScrollBox1", "TrackBar1"}) {
            auto* cel = raport.findChild<QWidget*>(QLatin1String(nazwa));
            cel->setFocus();
            QTest::keyClick(cel, Qt::Key(klawisz));
            strony << raport.Strona();
            raport.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(odStrony);
        }
        QTest::keyClick(raport.findChild<QWidget*>(QStringLiteral("ScrollBox1")), Qt::Key(klawisz));
        etykiety << raport.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    });
    QCOMPARE(strony, QList<int>({strona, strona}));
    QCOMPARE(etykiety, QStringList{QStringLiteral("Strona nr : %1/3").arg(strona)});
}

// Two prints from the preview are two PDF files of the whole job; the zoom stays; "PDF" saves
// the job where the operator chose.
void TestPodgladu::drukIZapisZPodgladu()
{
    Stanowisko s(15);
    TfRaport raport(s.t.srodowisko());
    const QString wybrany = s.t.Sciezka(QStringLiteral("moj wydruk"));
    s.t.komunikaty.pliki.enqueue(wybrany);
    double zoomPrzed = 0;
    double zoomPo = 0;
    PodgladAutomatyczny(s, raport, [&] {
        raport.findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(7);
        zoomPrzed = raport.Zoom();
        raport.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        raport.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        raport.findChild<QToolButton*>(QStringLiteral("sbZapiszPdf"))->click();
        zoomPo = raport.Zoom();
    });
    QVERIFY(zoomPrzed > 0);
    QCOMPARE(zoomPo, zoomPrzed);
    const QStringList pliki = s.Wydruki();
    QCOMPARE(pliki.size(), 2);
    for (const QString& plik : pliki)
        QCOMPARE(CzytajInfoPdf(s.t.Sciezka(QStringLiteral("Wydruki/") + plik)).strony, 2);
    QCOMPARE(s.t.komunikaty.wybory.size(), 1);
    QCOMPARE(QDir(s.t.komunikaty.wybory[0].katalog).canonicalPath(),
             QDir(s.t.Sciezka(QStringLiteral("Wydruki"))).canonicalPath());
    QCOMPARE(CzytajInfoPdf(wybrany + QStringLiteral(".pdf")).strony, 2);
}

void TestPodgladu::rejestrIHistoriaPoPodgladzie_data()
{
    QTest::addColumn<QStringList>("przyciski"); // pressed in the preview, in this order
    QTest::addColumn<bool>("drukarkaOdmawia");  // "Wydruki" is a file: "Plik PDF" cannot write
    QTest::addColumn<int>("zapamietane");
    // {wydruki}: the folder Wydruki, {katalog}: the program directory, {1}, {2}: the files in
    // Wydruki in the order written.
    QTest::addColumn<QStringList>("komunikaty");
    const QString zapisanoWWydrukach = QStringLiteral("Zapisano 1 plik PDF w katalogu {wydruki}:\r\n- ");
    QTest::newRow("tylko podgląd") << QStringList{} << false << 0 << QStringList{};
    QTest::newRow("Drukuj") << QStringList{"SpeedButton1"} << false << 15 << QStringList{zapisanoWWydrukach + "{1}"};
    QTest::newRow("Drukuj dwa razy") << QStringList{"SpeedButton1", "SpeedButton1"} << false << 15
                                     << QStringList{zapisanoWWydrukach + "{1}", zapisanoWWydrukach + "{2}"};
    // A PDF file saved where the operator chose is a copy of the job, not its print.
    QTest::newRow("tylko zapis PDF") << QStringList{"sbZapiszPdf"} << false << 0
                                     << QStringList{"Zapisano 1 plik PDF w katalogu {katalog}:\r\n- kopia.pdf"};
    QTest::newRow("drukarka nie przyjęła") << QStringList{"SpeedButton1"} << true << 0
                                           << QStringList{"Nie można zapisać pliku PDF:\r\n{wydruki}\r\nNie można "
                                                          "utworzyć folderu."};
}

// What the register and the history hold after a preview request, by what the operator did in
// it, and what the operator was told: a preview asks nothing before it opens, and every PDF file
// written from it is named at once.
void TestPodgladu::rejestrIHistoriaPoPodgladzie()
{
    QFETCH(QStringList, przyciski);
    QFETCH(bool, drukarkaOdmawia);
    QFETCH(int, zapamietane);
    QFETCH(QStringList, komunikaty);
    Stanowisko s(15);
    TfRaport raport(s.t.srodowisko());
    const QString wydruki = s.t.Sciezka(QStringLiteral("Wydruki"));
    if (drukarkaOdmawia)
        s.t.Zapisz(QStringLiteral("Wydruki"), "to nie folder");
    s.t.komunikaty.pliki.enqueue(s.t.Sciezka(QStringLiteral("kopia")));
    PodgladAutomatyczny(s, raport, [&] {
        for (const QString& przycisk : przyciski)
            raport.findChild<QToolButton*>(przycisk)->click();
    });
    QCOMPARE(s.t.program->BazaRejestru.LiczbaPozycji, zapamietane);
    QCOMPARE(QFile::exists(s.t.Sciezka(Historia::NazwaPliku(1))), zapamietane > 0);
    QVERIFY(!QFile::exists(s.t.Sciezka(Historia::NazwaPliku(2))));
    const QStringList pliki = drukarkaOdmawia ? QStringList() : s.Wydruki();
    QStringList oczekiwane;
    for (QString k : komunikaty) {
        k.replace(QStringLiteral("{wydruki}"), QDir::toNativeSeparators(wydruki));
        k.replace(QStringLiteral("{katalog}"), QDir::toNativeSeparators(s.t.katalog.path()));
        for (qsizetype i = 0; i < pliki.size(); ++i)
            k.replace(QStringLiteral("{%1}").arg(i + 1), pliki[i]);
        oczekiwane << k;
    }
    QCOMPARE(s.t.komunikaty.Teksty(), oczekiwane);
}

// The preview shows the page as designed whatever the printer's calibration; a print from the
// preview goes to the printer and is calibrated, a PDF file saved from it is not.
void TestPodgladu::kalibracjaTylkoNaDrukarce()
{
    Stanowisko s(3);
    // The two previews are compared pixel by pixel: no clock on the labels.
    s.t.program->BazaKrojow.Kroj(1).Element(TRodzajElementu::elDataCzas).widoczny = false;
    const QString wybrany = s.t.Sciezka(QStringLiteral("zapisany"));
    QImage bezKalibracji;
    {
        TfRaport raport(s.t.srodowisko());
        PodgladAutomatyczny(s, raport, [&] { bezKalibracji = ObrazPodgladu(raport); });
    }
    QVERIFY(UstawieniaDrukarek(s.t.srodowisko().katalog)
                .ZapiszKalibracje(NazwaPlikuPdf, {.przesuniecieX = 2, .przesuniecieY = 3, .skalaX = 101, .skalaY = 99}));
    s.t.komunikaty.pliki.enqueue(wybrany);
    QImage zKalibracja;
    TfRaport raport(s.t.srodowisko());
    PodgladAutomatyczny(s, raport, [&] {
        zKalibracja = ObrazPodgladu(raport);
        raport.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        raport.findChild<QToolButton*>(QStringLiteral("sbZapiszPdf"))->click();
    });
    QVERIFY(!bezKalibracji.isNull());
    QVERIFY(zKalibracja == bezKalibracji);
    const QRectF zaprojektowana = RamkaSlowa(wybrany + QStringLiteral(".pdf"), 1, QStringLiteral("Towar"));
    const QRectF wydrukowana =
        RamkaSlowa(s.t.Sciezka(QStringLiteral("Wydruki/") + s.Wydruki().value(0)), 1, QStringLiteral("Towar"));
    QVERIFY(!zaprojektowana.isEmpty() && !wydrukowana.isEmpty());
    const double naPunkty = 72 / 25.4;
    QVERIFY2(qAbs(wydrukowana.left() - (2 * naPunkty + zaprojektowana.left() * 1.01)) < 0.15
                 && qAbs(wydrukowana.top() - (3 * naPunkty + zaprojektowana.top() * 0.99)) < 0.15,
             qPrintable(QStringLiteral("%1,%2 / %3,%4").arg(wydrukowana.left()).arg(wydrukowana.top())
                            .arg(zaprojektowana.left()).arg(zaprojektowana.top())));
}

QTEST_MAIN(TestPodgladu)
#include "tst_Podglad.moc"
