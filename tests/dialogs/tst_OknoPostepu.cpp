// The progress window: its layout around the text of the work (wrapped at 500 pixels), the bar
// and the step text as the work moves on, the picture, and that only the work closes it.
#include "NapisyWidoczne.h"

#include "dialogs/okna/OknoPostepu.h"
#include "dialogs/okna/TDialogForm.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

namespace {

const QString Tytul = QStringLiteral("Markolin SQL 1.04.04");

// Words of the program's own kind until the text is `piksele` wide on one line.
QString TekstSzeroki(int piksele)
{
    const QFontMetrics miary(QApplication::font());
    QString tekst = QStringLiteral("Analiza danych z spisownika");
    while (miary.horizontalAdvance(tekst) < piksele)
        tekst += QStringLiteral(" żółć zapisów");
    return tekst;
}

} // namespace

class TestOknaPostepu : public QObject {
    Q_OBJECT
private slots:
    void uklad_data();
    void uklad();
    void postepKrokow();
    void zamykaTylkoPraca();
    void ikonaMruga();
};

void TestOknaPostepu::uklad_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("ikona");
    QTest::addColumn<int>("lewy");
    QTest::addColumn<int>("szerokoscNapisu");
    QTest::addColumn<int>("szerokoscOkna");
    QTest::addColumn<bool>("zawija");
    QTest::newRow("odczyt spisownika") << "Analiza danych z spisownika" << 0 << 15 << -1 << 340 << false;
    QTest::newRow("z ikoną") << "Analiza danych z spisownika" << 1 << 50 << -1 << 340 << false;
    QTest::newRow("400 pikseli") << TekstSzeroki(400) << 0 << 15 << -1 << -1 << false;
    QTest::newRow("700 pikseli") << TekstSzeroki(700) << 0 << 15 << 500 << 560 << true;
}

// The text at (15, 23), or (50, 23) beside the picture; the window 340 wide, or 60 more than a
// text over 290 pixels; a text over 500 pixels wraps there. Bar and step line below it.
void TestOknaPostepu::uklad()
{
    QFETCH(QString, tekst);
    QFETCH(int, ikona);
    QFETCH(int, szerokoscNapisu);
    QFETCH(int, szerokoscOkna);
    OknoPostepu postep;
    postep.PokazPostep(1, 250, tekst, Tytul, QStringLiteral("5901234567890"), ikona);
    TDialogForm* okno = postep.Okno();
    QVERIFY(okno && okno->isVisible());
    QCOMPARE(okno->windowTitle(), Tytul);
    QVERIFY(!okno->isModal());
    auto* lTekst = okno->findChild<QLabel*>(QStringLiteral("lTekst"));
    auto* pasek = okno->findChild<QProgressBar*>(QStringLiteral("pbPostep"));
    auto* lKrok = okno->findChild<QLabel*>(QStringLiteral("lKrok"));
    QVERIFY(lTekst && pasek && lKrok);
    QTEST(lTekst->x(), "lewy");
    QCOMPARE(lTekst->y(), 23);
    QTEST(lTekst->wordWrap(), "zawija");
    if (szerokoscNapisu < 0)
        szerokoscNapisu = lTekst->sizeHint().width();
    QCOMPARE(lTekst->width(), szerokoscNapisu);
    if (szerokoscOkna < 0)
        szerokoscOkna = szerokoscNapisu + 60;
    QCOMPARE(okno->width(), szerokoscOkna);
    const int h = lTekst->height();
    QCOMPARE(pasek->geometry(), QRect(15, h + 40, szerokoscOkna - 30, 15));
    QCOMPARE(lKrok->pos(), QPoint(15, h + 60));
    QCOMPARE(okno->height(), h + 80);
    QCOMPARE(pasek->minimum(), 1);
    QCOMPARE(pasek->maximum(), 250);
    SPRAWDZ_NAPISY(*okno);
    okno->grab().save(QStringLiteral("%1/postep-%2.png").arg(QDir::tempPath(), QTest::currentDataTag()));
}

// Each step moves the bar and shows its text; a step text longer than the line widens the window.
void TestOknaPostepu::postepKrokow()
{
    OknoPostepu postep;
    postep.PokazPostep(1, 3, QStringLiteral("Analiza danych z spisownika"), Tytul, QStringLiteral("1"), 0);
    TDialogForm* okno = postep.Okno();
    auto* pasek = okno->findChild<QProgressBar*>(QStringLiteral("pbPostep"));
    auto* lKrok = okno->findChild<QLabel*>(QStringLiteral("lKrok"));
    postep.UstawPostep(2, QStringLiteral("5901234567890"));
    QCOMPARE(pasek->value(), 2);
    QCOMPARE(lKrok->text(), QStringLiteral("5901234567890"));
    SPRAWDZ_NAPISY(*okno);
    const QString dlugi = QStringLiteral("Kompresja rejestru wydrukowanych cenówek: pozycja 29999 z 30000");
    postep.UstawPostep(3, dlugi);
    QCOMPARE(pasek->value(), 3);
    QCOMPARE(lKrok->text(), dlugi);
    QVERIFY(okno->width() > 340);
    SPRAWDZ_NAPISY(*okno);
    okno->grab().save(QDir::tempPath() + QStringLiteral("/postep-dlugi-krok.png"));
}

// Neither the close box nor Esc ends the window; ZamknijPostep does, and so does the end of the
// object, for work that failed half-way. Calls after the end change nothing.
void TestOknaPostepu::zamykaTylkoPraca()
{
    QPointer<TDialogForm> okno;
    {
        OknoPostepu postep;
        postep.PokazPostep(0, 10, QStringLiteral("Test połączenia"), Tytul, QString(), 0);
        okno = postep.Okno();
        okno->close();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(okno, &esc);
        QVERIFY(okno && okno->isVisible());
        postep.ZamknijPostep();
        QVERIFY(!okno);
        postep.UstawPostep(5, QStringLiteral("po końcu"));
        postep.ZamknijPostep();

        postep.PokazPostep(0, 10, QStringLiteral("Test połączenia"), Tytul, QString(), 0);
        okno = postep.Okno();
        QVERIFY(okno && okno->isVisible());
    }
    QVERIFY(!okno);
}

// A picture above 0 alternates every 500 ms with the one before it (0: none).
void TestOknaPostepu::ikonaMruga()
{
    OknoPostepu postep;
    postep.PokazPostep(0, 10, QStringLiteral("Analiza danych z spisownika"), Tytul, QString(), 1);
    auto* obrazek = postep.Okno()->findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(obrazek);
    QCOMPARE(obrazek->geometry(), QRect(7, 15, 31, 31));
    QVERIFY(!obrazek->pixmap().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(obrazek->pixmap().isNull(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!obrazek->pixmap().isNull(), 2000);
}

QTEST_MAIN(TestOknaPostepu)
#include "tst_OknoPostepu.moc"
