// A whole job printed to "Plik PDF" and read back as a reader of the sheet would: every label's
// name, whole złote, grosze and unit price inside its own cell, and every barcode decoding to
// exactly the product's code.
#include "ZadanieTestowe.h"

#include "printing/Drukowanie.h"
#include "printing/UstawieniaDrukarek.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "printing/cele/RaportDrukarki.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace ZadanieTestowe;

class TestZadaniaPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tekstyWKomorkach();
    void kodyKreskowe();
    void pozycjaStartowa_data();
    void pozycjaStartowa();
    void kalibracjaDrukarki();
    void brakiKrojuNiePrzerywajaWydruku_data();
    void brakiKrojuNiePrzerywajaWydruku();

private:
    ProgramTestowy t_;
    QString pdf_;
};

void TestZadaniaPdf::initTestCase()
{
    Przygotuj(*t_.program, int(CzytajListeDrukarek().size()) - 1);
    RaportDrukarki raport(t_.srodowisko());
    const WynikDrukowania wynik =
        DrukujCenowki(t_.program->DoWydruku(), raport, {.wgKrojow = true, .pytania = false});
    QCOMPARE(wynik.wydrukowane, 1);
    QCOMPARE(raport.PlikiPdf().size(), 1);
    pdf_ = raport.PlikiPdf().first();
    QCOMPARE(CzytajInfoPdf(pdf_).strony, 2);
}

void TestZadaniaPdf::tekstyWKomorkach()
{
    const TKrojCenowki& kroj = t_.program->BazaKrojow.Kroj(1);
    QList<QList<std::pair<QString, QRectF>>> strony{SlowaStrony(pdf_, 1), SlowaStrony(pdf_, 2)};
    for (int i = 0; i < Produktow; ++i) {
        const QRect komorka = Komorka(kroj, i);
        const QRectF wPunktach(QPointF(NaPunkty(komorka.left()), NaPunkty(komorka.top())),
                               QPointF(NaPunkty(komorka.left() + komorka.width()),
                                       NaPunkty(komorka.top() + komorka.height())));
        const QStringList slowa = {QStringLiteral("Towar%1").arg(i, 2, 10, QChar(u'0')), QString::number(100 + i),
                                   QString::number(10 + i),
                                   QStringLiteral("%1,%2").arg(2 * (100 + i) + (2 * (10 + i)) / 100)
                                       .arg((2 * (10 + i)) % 100, 2, 10, QChar(u'0')),
                                   QStringLiteral("zł/kg")};
        for (const QString& slowo : slowa) {
            bool wKomorce = false;
            for (const auto& [tekst, ramka] : std::as_const(strony[Strona(kroj, i) - 1]))
                wKomorce = wKomorce || (tekst == slowo && wPunktach.contains(ramka));
            QVERIFY2(wKomorce, qPrintable(QStringLiteral("etykieta %1: %2").arg(i).arg(slowo)));
        }
    }
    // A code with a wrong check digit is printed as text, in its cell.
    const QRect komorka7 = Komorka(kroj, 7);
    const QRectF kod7 = RamkaSlowa(pdf_, 1, KodProduktu(7));
    QVERIFY(!kod7.isEmpty());
    QVERIFY(kod7.left() >= NaPunkty(komorka7.left()) && kod7.top() >= NaPunkty(komorka7.top()));
}

void TestZadaniaPdf::kodyKreskowe()
{
    QString blad;
    const QList<QStringList> kody = OdczytajKody(pdf_, t_.program->BazaKrojow.Kroj(1), 300, &blad);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    for (int i = 0; i < Produktow; ++i)
        QVERIFY2(kody[i] == OczekiwaneKody(i),
                 qPrintable(QStringLiteral("etykieta %1: %2").arg(i).arg(kody[i].join(u' '))));
}

void TestZadaniaPdf::pozycjaStartowa_data()
{
    QTest::addColumn<int>("etykiet");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<int>("strony");
    QTest::newRow("3 od 5: komórki 5, 6, 7") << 3 << 5 << 1;
    QTest::newRow("20 od 13: trzy kartki") << 20 << 13 << 3;
}

// A job started at a position of a partly used sheet, read back from the PDF: each name in the
// cell counted from that position, the following sheets from their first cell.
void TestZadaniaPdf::pozycjaStartowa()
{
    QFETCH(int, etykiet);
    QFETCH(int, pozycja);
    QFETCH(int, strony);
    ProgramTestowy t;
    Przygotuj(*t.program, int(CzytajListeDrukarek().size()) - 1);
    for (int i = etykiet; i < Produktow; ++i)
        t.program->BazaPLU[i + 1].IloscDoDruku = 0;
    RaportDrukarki raport(t.srodowisko());
    QCOMPARE(DrukujCenowki(t.program->DoWydruku(), raport, {.wgKrojow = true, .pytania = false, .pozycja = pozycja})
                 .wydrukowane,
             1);
    const QString pdf = raport.PlikiPdf().first();
    QCOMPARE(CzytajInfoPdf(pdf).strony, strony);
    const TKrojCenowki& kroj = t.program->BazaKrojow.Kroj(1);
    for (int i = 0; i < etykiet; ++i) {
        const int miejsce = pozycja - 1 + i;
        const QRect komorka = Komorka(kroj, miejsce);
        const QRectF wPunktach(QPointF(NaPunkty(komorka.left()), NaPunkty(komorka.top())),
                               QPointF(NaPunkty(komorka.right()), NaPunkty(komorka.bottom())));
        const QRectF nazwa = RamkaSlowa(pdf, Strona(kroj, miejsce), QStringLiteral("Towar%1").arg(i, 2, 10, QChar(u'0')));
        QVERIFY2(!nazwa.isEmpty() && wPunktach.contains(nazwa), qPrintable(QStringLiteral("etykieta %1").arg(i)));
    }
}

// The same job on "Plik PDF" calibrated by 1.0 mm right, 0.5 mm up and 100.5 % across: every
// word of both pages lands where the calibration sends the word of the uncalibrated job.
void TestZadaniaPdf::kalibracjaDrukarki()
{
    // Each job in a program directory of its own, the print's time hidden: it would move on
    // between the two jobs, and pdftotext may split it differently.
    const TKalibracja kalibracja{.przesuniecieX = 1.0, .przesuniecieY = -0.5, .skalaX = 100.5, .skalaY = 100};
    const QTemporaryDir pliki;
    const auto drukuj = [&](bool skalibrowana) {
        ProgramTestowy t;
        Przygotuj(*t.program, int(CzytajListeDrukarek().size()) - 1);
        t.program->BazaKrojow.Kroj(1).Element(TRodzajElementu::elDataCzas).widoczny = false;
        if (skalibrowana && !UstawieniaDrukarek(t.srodowisko().katalog).ZapiszKalibracje(NazwaPlikuPdf, kalibracja))
            return QString();
        RaportDrukarki raport(t.srodowisko());
        if (DrukujCenowki(t.program->DoWydruku(), raport, {.wgKrojow = true, .pytania = false}).wydrukowane != 1)
            return QString();
        // The file outlives the program directory: it is read after this returns.
        const QString kopia = pliki.filePath(skalibrowana ? QStringLiteral("z.pdf") : QStringLiteral("bez.pdf"));
        return QFile::copy(raport.PlikiPdf().first(), kopia) ? kopia : QString();
    };
    const QString bezKalibracji = drukuj(false);
    const QString pdf = drukuj(true);
    QVERIFY(!bezKalibracji.isEmpty() && !pdf.isEmpty());
    const double naPunkty = 72 / 25.4;
    const auto przeniesiony = [&](QPointF p) {
        return QPointF(kalibracja.przesuniecieX * naPunkty + p.x() * kalibracja.skalaX / 100,
                       kalibracja.przesuniecieY * naPunkty + p.y() * kalibracja.skalaY / 100);
    };
    const double dopuszczalny = 0.05 * naPunkty;
    for (int strona = 1; strona <= 2; ++strona) {
        const auto wzor = SlowaStrony(bezKalibracji, strona);
        const auto slowa = SlowaStrony(pdf, strona);
        QCOMPARE(slowa.size(), wzor.size());
        QVERIFY(!slowa.isEmpty());
        // pdftotext's reading order may change with the shift: each word is looked for by its text.
        for (const auto& [tekst, ramka] : wzor) {
            const QRectF cel(przeniesiony(ramka.topLeft()), przeniesiony(ramka.bottomRight()));
            const bool znaleziony = std::any_of(slowa.begin(), slowa.end(), [&](const auto& slowo) {
                const QPointF lg = slowo.second.topLeft() - cel.topLeft();
                const QPointF pd = slowo.second.bottomRight() - cel.bottomRight();
                return slowo.first == tekst && qAbs(lg.x()) <= dopuszczalny && qAbs(lg.y()) <= dopuszczalny
                    && qAbs(pd.x()) <= dopuszczalny && qAbs(pd.y()) <= dopuszczalny;
            });
            QVERIFY2(znaleziony, qPrintable(QStringLiteral("strona %1: %2 nie tam, gdzie kalibracja go przenosi")
                                                .arg(strona).arg(tekst)));
        }
    }
}

void TestZadaniaPdf::brakiKrojuNiePrzerywajaWydruku_data()
{
    QTest::addColumn<QByteArray>("obraz"); // the picture file's bytes; empty: no such file
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("brak pliku obrazu") << QByteArray() << "Nie znaleziono pliku obrazu \"%1\": wydrukowano etykiety bez niego.";
    QTest::newRow("plik nie jest obrazem")
        << QByteArray("to nie jest obraz") << "Plik \"%1\" nie jest obrazem, który można odczytać: wydrukowano etykiety bez niego.";
}

// A picture that cannot be read and a font that is not installed: the job is printed all the
// same, with its texts, and the operator learns why the picture is missing.
void TestZadaniaPdf::brakiKrojuNiePrzerywajaWydruku()
{
    QFETCH(QByteArray, obraz);
    QFETCH(QString, komunikat);
    ProgramTestowy t;
    Przygotuj(*t.program, int(CzytajListeDrukarek().size()) - 1);
    TKrojCenowki& kroj = t.program->BazaKrojow.Kroj(1);
    const QString plikObrazu = t.Sciezka(QStringLiteral("logo.bmp"));
    if (!obraz.isEmpty())
        t.Zapisz(QStringLiteral("logo.bmp"), obraz);
    TElementKroju& logo = kroj.Element(TRodzajElementu::elLogo);
    logo.widoczny = true;
    logo.tekst = plikObrazu;
    logo.dlugosc = 100;
    logo.wysokosc = 100;
    kroj.Element(TRodzajElementu::elNazwa).czcionka = QStringLiteral("Czcionka Której Nie Ma");
    RaportDrukarki raport(t.srodowisko());
    QCOMPARE(DrukujCenowki(t.program->DoWydruku(), raport, {.wgKrojow = true, .pytania = false}).wydrukowane, 1);
    QCOMPARE(t.komunikaty.Teksty(), QStringList{komunikat.arg(plikObrazu)});
    QVERIFY(!RamkaSlowa(raport.PlikiPdf().first(), 1, QStringLiteral("Towar00")).isEmpty());
}

QTEST_MAIN(TestZadaniaPdf)
#include "tst_ZadaniePdf.moc"
