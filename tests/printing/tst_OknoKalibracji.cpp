// Window "Kalibracja drukarki": the printer's values shown and saved, the calibration computed
// from the measured marks, the calibration page printed raw or calibrated.
#include "NapisyWidoczne.h"
#include "OdczytPdf.h"
#include "ProgramTestowy.h"

#include "printing/UstawieniaDrukarek.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "printing/okna/fKalibracjaDrukarki.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Tests the printer-calibration window: each test opens fKalibracjaDrukarki on the last printer in
// the list, types into or sets its named controls, presses its buttons, then checks the four
// values it shows, the messages the operator got, the saved printer settings or the PDF of the
// calibration page. Controls are found by object name through Kontrolka, and the shown values are
// compared as text through Wartosci, so the units and the decimal comma are checked along with the
// numbers.
const QString Pdf = QStringLiteral("Plik PDF");

// The last index of CzytajListeDrukarek, which zapiszIZamknij checks the window shows as "Plik
// PDF".
int IndeksPdf()
{
    return int(CzytajListeDrukarek().size()) - 1;
}

template <typename T>
T* Kontrolka(QWidget& okno, const QString& nazwa)
{
    auto* k = okno.findChild<T*>(nazwa);
    // qFatal ends the whole test run, not just this case: with a control renamed, no later step
    // could use it.
    if (!k)
        qFatal("no control %s", qPrintable(nazwa));
    return k;
}

QStringList Wartosci(QWidget& okno)
{
    QStringList w;
    // Same order as the expected lists in the data rows: offset X, offset Y, scale X, scale Y.
    for (const char* nazwa : {"sePrzesuniecieX", "sePrzesuniecieY", "seSkalaX", "seSkalaY"})
        w << Kontrolka<QDoubleSpinBox>(okno, QLatin1String(nazwa))->text();
    return w;
}

} // namespace

class TestOknaKalibracji : public QObject {
    Q_OBJECT
private slots:
    void obliczanie_data();
    void obliczanie();
    void zapiszIZamknij();
    void stronaKalibracyjna_data();
    void stronaKalibracyjna();
    void napisyWidoczne();
};

void TestOknaKalibracji::obliczanie_data()
{
    // Ten fields: mark n's X at index 2(n-1) and its Y right after it. An empty string leaves that
    // field untyped, and both "," and "." are typed as decimal marks.
    QTest::addColumn<QStringList>("pomiary"); // X1, Y1, .. X5, Y5 as typed
    QTest::addColumn<QStringList>("wartosci");
    QTest::addColumn<QString>("komunikat");
    // What a fresh window shows; every row whose computation is refused expects these unchanged.
    const QStringList przed{"0,0 mm", "0,0 mm", "100,00 %", "100,00 %"};
    // A printer that feeds 1.5 mm low and stretches 1 % down the page: y = 1.5 + 1.01 * n.
    QTest::newRow("wszystkie znaki")
        << QStringList{"10", "11,6", "200", "11.6", "10", "291,37", "200", "291,37", "105", "151,485"}
        << QStringList{"0,0 mm", "-1,5 mm", "100,00 %", "99,01 %"} << QString();
    // Marks 10;10 and 200;287 measured at 11;9 and 201;286 keep their spacing of 190 and 277 mm.
    // The scales therefore stay 100 %, and the offsets undo a print 1 mm right and 1 mm up.
    QTest::newRow("dwa narożniki") << QStringList{"11", "9", "", "", "", "", "201", "286", "", ""}
                                   << QStringList{"-1,0 mm", "1,0 mm", "100,00 %", "100,00 %"} << QString();
    QTest::newRow("jeden znak") << QStringList{"11", "9", "", "", "", "", "", "", "", ""} << przed
                                << "Podaj zmierzone położenie co najmniej dwóch znaków leżących w różnych wierszach i "
                                   "kolumnach, np. dwóch przeciwległych narożników.";
    // Mark 2 (200;10) has only its X, so it counts as not measured rather than as half a pair.
    QTest::newRow("brak drugiej odległości") << QStringList{"11", "9", "201", "", "", "", "", "", "", ""} << przed
                                             << "Podaj obie odległości znaku 200; 10 w milimetrach.";
    // A field that is not a number gets the same message as an empty one.
    QTest::newRow("nie liczba") << QStringList{"11", "9", "abc", "9", "", "", "201", "286", "", ""} << przed
                                << "Podaj obie odległości znaku 200; 10 w milimetrach.";
    // 40 - 10 gives an offset of -30 mm, beyond the -20 mm limit, so nothing is applied.
    QTest::newRow("poza zakresem") << QStringList{"40", "10", "", "", "", "", "230", "287", "", ""} << przed
                                   << "Z pomiarów wychodzi przesunięcie -30,0; 0,0 mm i skala 100,00; 100,00 %, poza "
                                      "zakresem (przesunięcie -20 .. 20 mm, skala 95 .. 105 %). Sprawdź pomiary.";
}

void TestOknaKalibracji::obliczanie()
{
    QFETCH(QStringList, pomiary);
    QFETCH(QStringList, wartosci);
    QFETCH(QString, komunikat);
    ProgramTestowy t;
    fKalibracjaDrukarki okno(t.srodowisko(), IndeksPdf());
    for (int i = 0; i < 5; ++i) {
        QTest::keyClicks(Kontrolka<QLineEdit>(okno, QStringLiteral("eZnakX%1").arg(i + 1)), pomiary[2 * i]);
        QTest::keyClicks(Kontrolka<QLineEdit>(okno, QStringLiteral("eZnakY%1").arg(i + 1)), pomiary[2 * i + 1]);
    }
    QTest::mouseClick(Kontrolka<QPushButton>(okno, QStringLiteral("bOblicz")), Qt::LeftButton);
    QCOMPARE(Wartosci(okno), wartosci);
    // An empty expected message means the operator must have been told nothing at all.
    QCOMPARE(t.komunikaty.Teksty(), komunikat.isEmpty() ? QStringList() : QStringList{komunikat});
}

// The options' printer comes first with its values from Drukarki.ini; "Zapisz" keeps the values
// of the printer chosen, "Zamknij" nothing.
void TestOknaKalibracji::zapiszIZamknij()
{
    ProgramTestowy t;
    UstawieniaDrukarek ustawienia(t.srodowisko().katalog);
    // Written before the window opens, so the values shown must come from Drukarki.ini.
    QVERIFY(ustawienia.ZapiszKalibracje(Pdf, {1.5, -0.5, 100.25, 99.75}));
    const QByteArray przed = t.Czytaj(UstawieniaDrukarek::NazwaPliku);
    {
        fKalibracjaDrukarki okno(t.srodowisko(), IndeksPdf());
        QCOMPARE(Kontrolka<QComboBox>(okno, QStringLiteral("cbDrukarka"))->itemText(0), Pdf);
        QCOMPARE(Wartosci(okno), QStringList({"1,5 mm", "-0,5 mm", "100,25 %", "99,75 %"}));
        // 104 % is within range: a valid change that "Zamknij" must discard.
        Kontrolka<QDoubleSpinBox>(okno, QStringLiteral("seSkalaX"))->setValue(104);
        QTest::mouseClick(Kontrolka<QPushButton>(okno, QStringLiteral("bZamknij")), Qt::LeftButton);
        QCOMPARE(okno.result(), int(QDialog::Rejected));
    }
    QCOMPARE(t.Czytaj(UstawieniaDrukarek::NazwaPliku), przed);
    fKalibracjaDrukarki okno(t.srodowisko(), IndeksPdf());
    auto* seSkalaY = Kontrolka<QDoubleSpinBox>(okno, QStringLiteral("seSkalaY"));
    // Cleared and typed as an operator would, so the comma in "101,37" goes through the spin box's
    // own parsing.
    seSkalaY->clear();
    QTest::keyClicks(seSkalaY, QStringLiteral("101,37"));
    Kontrolka<QDoubleSpinBox>(okno, QStringLiteral("sePrzesuniecieX"))->setValue(-25); // held at its range
    QTest::mouseClick(Kontrolka<QPushButton>(okno, QStringLiteral("bZapisz")), Qt::LeftButton);
    QCOMPARE(okno.result(), int(QDialog::Accepted));
    const TKalibracja k = ustawienia.Kalibracja(Pdf, t.srodowisko().dziennik);
    QCOMPARE(k.przesuniecieX, -20.0);
    // The untouched values come from the file, not from the first window's discarded 104 %.
    QCOMPARE(k.przesuniecieY, -0.5);
    QCOMPARE(k.skalaX, 100.25);
    QCOMPARE(k.skalaY, 101.37);
    QVERIFY(t.komunikaty.Teksty().isEmpty());
}

void TestOknaKalibracji::stronaKalibracyjna_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("opis"); // the page's second line
    QTest::addColumn<double>("przesuniecie"); // mm the page moves right
    QTest::newRow("bez kalibracji") << "bDrukujStrone" << "Wydrukowano bez kalibracji." << 0.0;
    // The page moves by the window's 3 mm, not by the 7 mm saved at the start of the test.
    QTest::newRow("z kalibracją") << "bDrukujZKalibracja"
                                  << "Wydrukowano z kalibracją: przesunięcie 3,0; 0,0 mm, skala 100,00; 100,00 %." << 3.0;
}

// The page goes to the chosen printer ("Plik PDF": a file in Wydruki, whose name the operator is
// told), raw or through the values in the window, saved or not.
void TestOknaKalibracji::stronaKalibracyjna()
{
    QFETCH(QString, przycisk);
    QFETCH(QString, opis);
    QFETCH(double, przesuniecie);
    ProgramTestowy t;
    QVERIFY(UstawieniaDrukarek(t.srodowisko().katalog).ZapiszKalibracje(Pdf, {7, 7, 100, 100}));
    fKalibracjaDrukarki okno(t.srodowisko(), IndeksPdf());
    Kontrolka<QDoubleSpinBox>(okno, QStringLiteral("sePrzesuniecieX"))->setValue(3);
    Kontrolka<QDoubleSpinBox>(okno, QStringLiteral("sePrzesuniecieY"))->setValue(0);
    QTest::mouseClick(Kontrolka<QPushButton>(okno, przycisk), Qt::LeftButton);
    // The file's name is not known in advance, so the test takes the only PDF in Wydruki.
    const QStringList pliki = QDir(t.Sciezka(QStringLiteral("Wydruki"))).entryList({QStringLiteral("*.pdf")});
    QCOMPARE(pliki.size(), 1);
    const QString pdf = t.Sciezka(QStringLiteral("Wydruki/") + pliki[0]);
    QCOMPARE(t.komunikaty.Teksty(), QStringList{QStringLiteral("Stronę kalibracyjną zapisano w pliku %1.").arg(pdf)});
    QString tekst;
    // Words joined by spaces, so phrases that span line breaks on the page can still be found.
    for (const auto& [slowo, ramka] : SlowaStrony(pdf, 1))
        tekst += slowo + u' ';
    QVERIFY2(tekst.contains(QStringLiteral("Strona kalibracyjna drukarki: Plik PDF, ")
                            + QLocale(QLocale::Polish).toString(QDate::currentDate(), QLocale::ShortFormat)),
             qPrintable(tekst));
    QVERIFY2(tekst.contains(opis), qPrintable(tekst));
    // The first corner mark's label "10; 10", 1.5 mm right of and below the mark.
    const QRectF etykieta = RamkaSlowa(pdf, 1, QStringLiteral("10;"));
    // mm to PDF points is 72/25.4: calibrated, (10 + 1.5 + 3) × 2.835 ≈ 41.1 pt, with a tolerance
    // of 0.5 pt (about 0.18 mm).
    QVERIFY(qAbs(etykieta.left() - (10 + 1.5 + przesuniecie) * 72 / 25.4) < 0.5);
}

void TestOknaKalibracji::napisyWidoczne()
{
    ProgramTestowy t;
    fKalibracjaDrukarki okno(t.srodowisko(), IndeksPdf());
    // Shown and exposed first, so SPRAWDZ_NAPISY sees the window laid out on screen.
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    SPRAWDZ_NAPISY(okno);
}

// QTEST_MAIN runs the private slots in declaration order, each _data slot feeding rows to the test
// of the same name.
QTEST_MAIN(TestOknaKalibracji)
#include "tst_OknoKalibracji.moc"
