// The print preview: the page label and the page control, the zoom, printing from the preview
// and saving it as a PDF file; a preview changes neither the register nor the history, a print
// from it that the printer accepted changes both.
#include "NapisyWidoczne.h"
#include "OdczytPdf.h"
#include "ProgramTestowy.h"

#include "core/Historia.h"
#include "core/TOpcje.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "printing/okna/gwRap.h"

#include <QDir>
#include <QLabel>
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
    void drukIZapisZPodgladu();
    void rejestrIHistoriaPoPodgladzie_data();
    void rejestrIHistoriaPoPodgladzie();
};

// 30 labels on 2 x 7 make 3 pages; the page control pages through them; the page is the
// printer's page divided by the zoom.
void TestPodgladu::stronyIPowiekszenie()
{
    Stanowisko s(30);
    TfRaport raport(s.t.srodowisko());
    const QSize stronaDrukarki = DokumentPdf::StronaPx();
    QString tytul;
    QStringList etykiety;
    QList<QSize> rozmiary;
    int ciemnychNaStronie3 = 0;
    QStringList bledyNapisow;
    PodgladAutomatyczny(s, raport, [&] {
        auto* Label1 = raport.findChild<QLabel*>(QStringLiteral("Label1"));
        auto* ScrollBar1 = raport.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
        auto* TrackBar1 = raport.findChild<QSlider*>(QStringLiteral("TrackBar1"));
        auto* PanelImage = raport.findChild<QWidget*>(QStringLiteral("PanelImage"));
        tytul = raport.windowTitle();
        bledyNapisow = UcieteNapisy(raport);
        etykiety << Label1->text();
        rozmiary << PanelImage->size();
        ScrollBar1->setValue(3);
        etykiety << Label1->text();
        TrackBar1->setValue(1);
        rozmiary << PanelImage->size();
        TrackBar1->setValue(10);
        rozmiary << PanelImage->size();
        ciemnychNaStronie3 = CiemnePiksele(ObrazPodgladu(raport));
    });
    QCOMPARE(tytul, QStringLiteral("Zevaredude"));
    QCOMPARE(etykiety, QStringList({"Strona nr : 1/3", "Strona nr : 3/3"}));
    const auto podzielona = [&](double zoom) {
        return QSize(qRound(stronaDrukarki.width() / zoom), qRound(stronaDrukarki.height() / zoom));
    };
    QCOMPARE(rozmiary, QList<QSize>({podzielona(4), stronaDrukarki, podzielona(10)}));
    QVERIFY2(ciemnychNaStronie3 > 200, qPrintable(QString::number(ciemnychNaStronie3)));
    QVERIFY2(bledyNapisow.isEmpty(), qPrintable(bledyNapisow.join(u'\n')));
    QCOMPARE(s.t.program->BazaRejestru.LiczbaPozycji, 0);
    QVERIFY(!QFile::exists(s.t.Sciezka(Historia::NazwaPliku(1))));
    QVERIFY(s.Wydruki().isEmpty());
}

// Two prints from the preview are two PDF files of the whole job; the zoom stays; "PDF" saves
// the job where the operator chose.
void TestPodgladu::drukIZapisZPodgladu()
{
    Stanowisko s(15);
    TfRaport raport(s.t.srodowisko());
    const QString wybrany = s.t.Sciezka(QStringLiteral("moj wydruk"));
    s.t.komunikaty.pliki.enqueue(wybrany);
    double zoomPo = 0;
    PodgladAutomatyczny(s, raport, [&] {
        raport.findChild<QSlider*>(QStringLiteral("TrackBar1"))->setValue(7);
        raport.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        raport.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        raport.findChild<QToolButton*>(QStringLiteral("sbZapiszPdf"))->click();
        zoomPo = raport.Zoom();
    });
    QCOMPARE(zoomPo, 7.0);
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

QTEST_MAIN(TestPodgladu)
#include "tst_Podglad.moc"
