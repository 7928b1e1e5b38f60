// The hint note: its size around the text, where it goes at the screen's edges, how long it
// stays, what closes it, its colours, and that it leaves the keyboard to the operator's window.
#include "NapisyWidoczne.h"
#include "OknoModalne.h"
#include "ProgramTestowy.h"

#include "dialogs/okna/fHint.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

const QString BrakTowaru = QStringLiteral("Brak towaru o kodzie: 5901234567890123.");

QRect Ekran()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

class TestPodpowiedzi : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { okno.reset(); }

    void wyglad_data();
    void wyglad();
    void polozenie_data();
    void polozenie();
    void czasy_data();
    void czasy();
    void samaZamykaSieWedlugTekstu();
    void zamykanie_data();
    void zamykanie();
    void modalnie();
    void kolory();
    void nieZabieraKlawiatury();

private:
    std::unique_ptr<ProgramTestowy> t;
    std::unique_ptr<TformHint> okno;
};

void TestPodpowiedzi::init()
{
    okno.reset();
    t = std::make_unique<ProgramTestowy>();
    okno = std::make_unique<TformHint>();
}

void TestPodpowiedzi::wyglad_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::newRow("brak towaru") << BrakTowaru;
    QTest::newRow("zapytanie") << QStringLiteral("Generowanie zapytania");
}

// The text at (48, 16) with as much room around it; "X" on the right; nothing cut.
void TestPodpowiedzi::wyglad()
{
    QFETCH(QString, tekst);
    okno->PokazPodpowiedz(0, 0, 0, tekst, true, RodzajPodpowiedzi::Informacja);
    auto* napis = okno->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(okno->isVisible());
    QCOMPARE(napis->text(), tekst);
    QCOMPARE(napis->pos(), QPoint(48, 16));
    QCOMPARE(okno->size(), napis->size() + QSize(96, 32));
    QCOMPARE(okno->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("X"));
    SPRAWDZ_NAPISY(*okno);
    okno->grab().save(QStringLiteral("%1/podpowiedz-%2.png").arg(QDir::tempPath(), QTest::currentDataTag()));
}

void TestPodpowiedzi::polozenie_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("srodek");
    QTest::addColumn<QString>("gdzie");
    const QRect e = Ekran();
    QTest::newRow("obok punktu") << 100 << 100 << false << "punkt";
    QTest::newRow("przy prawej krawędzi") << e.right() + 1 - 50 << 100 << false << "prawa";
    QTest::newRow("przy dolnej krawędzi") << 100 << e.bottom() + 1 - 10 << false << "dol";
    QTest::newRow("środek") << 0 << 0 << true << "srodek";
}

// Beside the point, or flush with the edge it would cross, or in the middle of the screen.
void TestPodpowiedzi::polozenie()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, srodek);
    QFETCH(QString, gdzie);
    okno->PokazPodpowiedz(x, y, 0, BrakTowaru, srodek, RodzajPodpowiedzi::Informacja);
    const QRect e = Ekran();
    const QRect g = okno->frameGeometry();
    QVERIFY(e.contains(g));
    if (gdzie == "punkt")
        QCOMPARE(g.topLeft(), QPoint(x + 10, y + 20));
    else if (gdzie == "prawa")
        QCOMPARE(QPoint(g.right(), g.top()), QPoint(e.right(), y + 20));
    else if (gdzie == "dol")
        QCOMPARE(QPoint(g.left(), g.bottom()), QPoint(x + 10, e.bottom()));
    else
        QVERIFY(std::abs(g.center().x() - e.center().x()) <= 1 && std::abs(g.center().y() - e.center().y()) <= 1);
}

void TestPodpowiedzi::czasy_data()
{
    QTest::addColumn<int>("czas");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("ms");
    QTest::newRow("2000 ms") << 2000 << BrakTowaru << 2000;
    QTest::newRow("40 ms na znak") << -1 << QStringLiteral("Brak towaru o kodzie: 12.") << 1000;
    QTest::newRow("bez czasu") << 0 << QStringLiteral("Generowanie zapytania") << 0;
}

// A new note replaces the one before and its timer.
void TestPodpowiedzi::czasy()
{
    QFETCH(int, czas);
    QFETCH(QString, tekst);
    QFETCH(int, ms);
    okno->PokazPodpowiedz(0, 0, 60'000, QStringLiteral("poprzednia"), true, RodzajPodpowiedzi::Informacja);
    okno->PokazPodpowiedz(0, 0, czas, tekst, true, RodzajPodpowiedzi::Informacja);
    auto* timer = okno->findChild<QTimer*>(QStringLiteral("Timer1"));
    QCOMPARE(timer->isActive(), ms > 0);
    if (ms > 0)
        QCOMPARE(timer->interval(), ms);
    QVERIFY(okno->isVisible());
}

// 25 characters at 40 ms: still there at 900 ms, gone soon after a second.
void TestPodpowiedzi::samaZamykaSieWedlugTekstu()
{
    okno->PokazPodpowiedz(0, 0, -1, QStringLiteral("Brak towaru o kodzie: 12."), true, RodzajPodpowiedzi::Informacja);
    QTest::qWait(900);
    QVERIFY(okno->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!okno->isVisible(), 2000);
}

void TestPodpowiedzi::zamykanie_data()
{
    QTest::addColumn<int>("klawisz");
    QTest::newRow("X") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestPodpowiedzi::zamykanie()
{
    QFETCH(int, klawisz);
    okno->PokazPodpowiedz(0, 0, 2000, BrakTowaru, true, RodzajPodpowiedzi::Informacja);
    okno->activateWindow();
    if (klawisz == 0)
        QTest::mouseClick(okno->findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    else
        QTest::keyClick(okno.get(), Qt::Key(klawisz));
    QVERIFY(!okno->isVisible());
    QVERIFY(!okno->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
}

// A modal note waits for the operator, with no timer, and is closed first when it was showing.
void TestPodpowiedzi::modalnie()
{
    okno->PokazPodpowiedz(0, 0, 2000, QStringLiteral("poprzednia"), true, RodzajPodpowiedzi::Informacja);
    QString tekst;
    bool timer = true;
    const OknoModalne przy([&](QDialog& modalne) {
        tekst = modalne.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        timer = modalne.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive();
        QTest::keyClick(&modalne, Qt::Key_Escape);
    });
    okno->PokazPodpowiedz(0, 0, CzasPodpowiedzi::Modalnie, BrakTowaru, true, RodzajPodpowiedzi::Informacja);
    QVERIFY(przy.Wykonano());
    QVERIFY(!przy.Zostawiono());
    QCOMPARE(tekst, BrakTowaru);
    QVERIFY(!timer);
    QVERIFY(!okno->isVisible());
}

// Kind 1: the system's information colour; 2: light red; any other keeps the colour it had.
void TestPodpowiedzi::kolory()
{
    const auto kolor = [this] {
        return okno->findChild<QWidget*>(QStringLiteral("Panel1"))->palette().color(QPalette::Window);
    };
    const QColor informacja = QApplication::palette().color(QPalette::ToolTipBase);
    okno->PokazPodpowiedz(0, 0, 0, BrakTowaru, true, RodzajPodpowiedzi::Ostrzezenie);
    QCOMPARE(kolor(), QColor(255, 164, 164));
    QCOMPARE(okno->grab().toImage().pixelColor(20, okno->height() / 2), QColor(255, 164, 164));
    okno->PokazPodpowiedz(0, 0, 0, BrakTowaru, true, RodzajPodpowiedzi::BezZmiany);
    QCOMPARE(kolor(), QColor(255, 164, 164));
    okno->PokazPodpowiedz(0, 0, 0, BrakTowaru, true, RodzajPodpowiedzi::Informacja);
    QCOMPARE(kolor(), informacja);
}

// A scanner typing into the search box goes on typing there while a note shows.
void TestPodpowiedzi::nieZabieraKlawiatury()
{
    QWidget oknoPracy;
    auto* pole = new QLineEdit(&oknoPracy);
    oknoPracy.show();
    QApplication::setActiveWindow(&oknoPracy);
    pole->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&oknoPracy));
    okno->PokazPodpowiedz(0, 0, 2000, BrakTowaru, true, RodzajPodpowiedzi::Informacja);
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &oknoPracy);
    QCOMPARE(QApplication::focusWidget(), pole);
}

QTEST_MAIN(TestPodpowiedzi)
#include "tst_fHint.moc"
