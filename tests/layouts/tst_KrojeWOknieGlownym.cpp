// The main window's two layout commands: "Kroje cenówek" opens the layout manager and shows the
// list anew afterwards; "Drukuj" opens the picker on the default layout and prints, or previews,
// every marked product with the layout chosen, or does nothing when the picker is cancelled.
#include "OknoTestowe.h"

#include "core/TOpcje.h"
#include "printing/cele/CeleWydruku.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace {

void Kliknij(QDialog& okno, const char* nazwa)
{
    auto* przycisk = okno.findChild<QPushButton*>(QString::fromLatin1(nazwa));
    QVERIFY2(przycisk, nazwa);
    QTest::mouseClick(przycisk, Qt::LeftButton);
}

QStringList Wydruki(const OknoTestowe& o)
{
    return QDir(o.t.Sciezka(QStringLiteral("Wydruki"))).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// The confirmation of a job of 3 labels on "Plik PDF".
QString Potwierdzenie(const QString& kroj)
{
    return QStringLiteral("Zapisać do pliku PDF 3 etykiety na 1 stronie o kroju:\r\n\"%1\"?").arg(kroj);
}

// Three marked products of layout 1, printed on "Plik PDF".
void Przygotuj(OknoTestowe& o)
{
    o.Program().Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    o.Program().BazaKrojow.krojDomyslny = 2;
    o.Dodaj(3);
    for (int i = 1; i <= o.Produkty().LiczbaPLU; ++i)
        o.Produkty()[i].IloscDoDruku = 1;
    o.Glowne().PoliczCenowki();
}

} // namespace

class TestKrojowWOknieGlownym : public QObject {
    Q_OBJECT
private slots:
    void krojeCenowek();
    void drukujWybranymKrojem_data();
    void drukujWybranymKrojem();
};

void TestKrojowWOknieGlownym::krojeCenowek()
{
    OknoTestowe o;
    QString nazwa;
    QString tytul;
    const OknoModalne przy([&](QDialog& d) {
        nazwa = d.objectName();
        tytul = d.windowTitle();
        Kliknij(d, "bZamknij");
    });
    o.Akcja(QStringLiteral("miKrojeCenowek"))->trigger();
    QVERIFY(przy.Wykonano() && !przy.Zostawiono());
    QCOMPARE(nazwa, QStringLiteral("formKrojeCenowek"));
    QCOMPARE(tytul, QStringLiteral("Kroje"));
}

void TestKrojowWOknieGlownym::drukujWybranymKrojem_data()
{
    QTest::addColumn<int>("pozycja");       // chosen in the picker; -1 keeps the default
    QTest::addColumn<QString>("przycisk");  // bOk, bPodglad, bAnuluj
    QTest::addColumn<QString>("potwierdzenie");
    QTest::addColumn<int>("pdf");           // files written into Wydruki
    QTest::addColumn<bool>("podglad");      // the print preview opened
    QTest::newRow("krój domyślny, Drukuj") << -1 << "bOk" << Potwierdzenie("Domyślna 600x400") << 1 << false;
    QTest::newRow("Lista duża, Drukuj") << 2 << "bOk" << Potwierdzenie("Lista duża") << 1 << false;
    QTest::newRow("Lista duża, Podgląd") << 2 << "bPodglad" << QString() << 0 << true;
    QTest::newRow("Anuluj: nic") << 2 << "bAnuluj" << QString() << 0 << false;
}

// The picker shows "Drukuj" on its default button and the store's default layout; the job's
// confirmation names the layout chosen, and the PDF is written and named; a preview asks nothing.
void TestKrojowWOknieGlownym::drukujWybranymKrojem()
{
    QFETCH(int, pozycja);
    QFETCH(QString, przycisk);
    QFETCH(QString, potwierdzenie);
    QFETCH(int, pdf);
    QFETCH(bool, podglad);
    OknoTestowe o;
    Przygotuj(o);
    int naPoczatku = -1;
    QString napis;
    QString okienkoPodgladu;
    const OknoModalne przy([&](QDialog& d) {
        auto* lista = d.findChild<QComboBox*>(QStringLiteral("cbKrojCenowki"));
        naPoczatku = lista->currentIndex();
        napis = d.findChild<QPushButton*>(QStringLiteral("bOk"))->text();
        if (pozycja >= 0)
            lista->setCurrentIndex(pozycja);
        // The preview opens after the picker; its helper waits on its own timers.
        if (podglad) {
            const OknoModalne przyPodgladzie([&](QDialog& p) {
                okienkoPodgladu = p.objectName();
                p.reject();
            });
        }
        Kliknij(d, qPrintable(przycisk));
    });
    o.Akcja(QStringLiteral("miDrukuj"))->trigger();
    QVERIFY(przy.Wykonano() && !przy.Zostawiono());
    QCOMPARE(naPoczatku, 1);
    QCOMPARE(napis, QStringLiteral("Drukuj"));
    QCOMPARE(Wydruki(o).size(), pdf);
    QStringList komunikaty;
    if (!potwierdzenie.isEmpty())
        komunikaty << potwierdzenie;
    if (pdf == 1)
        komunikaty << QStringLiteral("Zapisano 1 plik PDF w katalogu %1:\r\n- %2")
                          .arg(QDir::toNativeSeparators(o.t.Sciezka(QStringLiteral("Wydruki"))), Wydruki(o)[0]);
    QCOMPARE(o.t.komunikaty.Teksty(), komunikaty);
    QCOMPARE(okienkoPodgladu, podglad ? QStringLiteral("fRaport") : QString());
}

QTEST_MAIN(TestKrojowWOknieGlownym)
#include "tst_KrojeWOknieGlownym.moc"
