// The drawn EAN symbols read back by a real barcode reader: many codes are drawn onto an A4
// PDF at the printer's 1200 dpi, the pages are rendered by pdftoppm, and every cell of the grid
// is decoded on its own by zbarimg. Exactly the drawn codes must come back.

#include "NarzedziaZewnetrzne.h"

#include "layouts/KodEAN.h"

#include <QImage>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Dpi = 1200;
// A4 at 1200 dpi is 9921 x 14031 pixels; three columns and fourteen rows of cells.
constexpr int SzerokoscKomorki = 2400;
constexpr int WysokoscKomorki = 900;
constexpr int Margines = 300;
constexpr int Kolumny = 3;
constexpr int Wiersze = 14;
// The bars of wysokoscKodu 65 (6.5 mm) at 1200 dpi.
constexpr int WysokoscKresek = 307;

struct Komorka {
    QString kod;
    int a = 0; // pixels per module, 0 = from W
    int W = 0;
    QColor kolor;
    int strona = 0;
    QRect obszar; // at 1200 dpi
};

QString ZCyfraKontrolna(const QString& poczatek)
{
    const int cyfra = poczatek.size() == 12 ? CyfraKontrolnaEAN13(poczatek) : CyfraKontrolnaEAN8(poczatek);
    return poczatek + QString::number(cyfra);
}

QString LosoweCyfry(QRandomGenerator& los, int ile)
{
    QString cyfry;
    for (int i = 0; i < ile; ++i)
        cyfry += QChar(u'0' + los.bounded(10));
    return cyfry;
}

// Module sizes per page, as a and W of the drawers: page 1 the modules derived from the 30 mm
// width most layouts give their barcode, and from 20 and 25 mm, and wide whole-pixel modules;
// page 2 narrow whole-pixel modules (skalaKodu 5 and 6); page 3 the smallest module of the
// built-in layouts, skalaKodu 4 of layout 5.
const QList<QList<std::pair<int, int>>> RozmiaryStron = {
    {{0, 1417}, {0, 945}, {0, 1180}, {8, 0}, {10, 0}},
    {{5, 0}, {6, 0}},
    {{4, 0}},
};

// Every first digit of EAN-13 (each picks another parity pattern), EAN-8 in every third cell,
// a few well-known codes, three colours.
QList<Komorka> Komorki()
{
    QRandomGenerator los(20240611);
    const QList<QColor> kolory = {Qt::black, QColor(0, 0, 128), QColor(0, 100, 0)};
    QStringList stale = {"4008118060110", "5901234123457", "0012345678905", "96385074", "55123457", "40170725"};

    QList<Komorka> komorki;
    const int naStronie = Kolumny * Wiersze;
    for (int i = 0; i < RozmiaryStron.size() * naStronie; ++i) {
        Komorka k;
        k.strona = i / naStronie + 1;
        const int miejsce = i % naStronie;
        k.obszar = QRect(Margines + miejsce % Kolumny * SzerokoscKomorki, Margines + miejsce / Kolumny * WysokoscKomorki,
                         SzerokoscKomorki, WysokoscKomorki);
        if (!stale.isEmpty())
            k.kod = stale.takeFirst();
        else if (i % 3 == 2)
            k.kod = ZCyfraKontrolna(LosoweCyfry(los, 7));
        else
            k.kod = ZCyfraKontrolna(QString::number(i % 10) + LosoweCyfry(los, 11));
        k.kolor = kolory[(i / 3) % kolory.size()];
        const auto& rozmiary = RozmiaryStron[k.strona - 1];
        std::tie(k.a, k.W) = rozmiary[miejsce % rozmiary.size()];
        komorki.append(k);
    }
    return komorki;
}

// The symbol's total width.
int RysujKomorke(QPainter& malarz, const Komorka& k)
{
    const int x = k.obszar.left() + 150;
    const int y = k.obszar.top() + 150;
    const KoloryKodu kolory{.kreski = k.kolor, .cyfry = k.kolor, .tlo = Qt::white};
    if (k.kod.size() == 13)
        return RysujKodEAN13(k.kod, malarz, x, k.a, WysokoscKresek, k.W, y, kolory).width();
    return RysujKodEAN8(k.kod, malarz, x, k.a, WysokoscKresek, k.W, y, kolory).width();
}

// Renders page `strona` with pdftoppm at `dpi`, grey levels only.
QImage Renderuj(const QString& pdf, int strona, int dpi, const QString& katalog)
{
    const QString prefiks = katalog + QStringLiteral("/strona%1").arg(strona);
    const WynikNarzedzia wynik =
        UruchomNarzedzie(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                                      QStringLiteral("-f"), QString::number(strona), QStringLiteral("-l"),
                                                      QString::number(strona), QStringLiteral("-singlefile"), pdf, prefiks});
    if (!wynik.Udane())
        qWarning("pdftoppm: %d %s", wynik.kod, wynik.bledy.constData());
    QImageReader czytnik(prefiks + QStringLiteral(".pgm"));
    czytnik.setAllocationLimit(512); // MB; a page at 600 dpi is over Qt's usual 128
    return czytnik.read();
}

} // namespace

class TestKodEANPdf : public QObject {
    Q_OBJECT

private slots:
    void kodyCzytaneZPdf();
};

void TestKodEANPdf::kodyCzytaneZPdf()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString pdf = katalog.filePath(QStringLiteral("kody.pdf"));
    const QList<Komorka> komorki = Komorki();
    {
        QPdfWriter pisarz(pdf);
        pisarz.setResolution(Dpi);
        pisarz.setPageSize(QPageSize(QPageSize::A4));
        pisarz.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter malarz(&pisarz);
        int strona = 1;
        for (const Komorka& k : komorki) {
            if (k.strona != strona) {
                pisarz.newPage();
                strona = k.strona;
            }
            QVERIFY2(RysujKomorke(malarz, k) + 300 <= SzerokoscKomorki, qPrintable(k.kod));
        }
    }

    // 300 dpi is the resolution the reader is given. There the 4- to 6-pixel modules of pages 2
    // and 3 are 1 to 1.5 pixels wide, too narrow for zbar to read them reliably; those pages are
    // rendered at 600 dpi, where a module is 2 to 3 pixels.
    const QMap<int, int> dpiStrony = {{1, 300}, {2, 600}, {3, 600}};
    QStringList pliki;
    QMap<QString, QString> oczekiwane;
    for (auto [strona, dpi] : dpiStrony.asKeyValueRange()) {
        const QImage obraz = Renderuj(pdf, strona, dpi, katalog.path());
        QVERIFY2(!obraz.isNull(), "pdftoppm gave no page");
        const double skala = double(dpi) / Dpi;
        for (qsizetype i = 0; i < komorki.size(); ++i) {
            const Komorka& k = komorki[i];
            if (k.strona != strona)
                continue;
            const QRect obszar(QPoint(qRound(k.obszar.left() * skala), qRound(k.obszar.top() * skala)),
                               QSize(qRound(k.obszar.width() * skala), qRound(k.obszar.height() * skala)));
            const QString plik = katalog.filePath(QStringLiteral("komorka%1.png").arg(i));
            QVERIFY(obraz.copy(obszar).save(plik));
            pliki.append(plik);
            oczekiwane.insert(plik, (k.kod.size() == 13 ? QStringLiteral("EAN-13:") : QStringLiteral("EAN-8:")) + k.kod);
        }
    }
    QCOMPARE(pliki.size(), RozmiaryStron.size() * Kolumny * Wiersze);

    QString blad;
    const QMap<QString, QStringList> przeczytane = CzytajKodyKreskowe(pliki, &blad);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
    QStringList rozne;
    for (const QString& plik : pliki) {
        const QStringList kody = przeczytane.value(plik);
        if (kody != QStringList{oczekiwane[plik]})
            rozne.append(QStringLiteral("%1: drawn %2, read %3").arg(plik.section(u'/', -1), oczekiwane[plik],
                                                                     kody.join(u' ')));
    }
    QVERIFY2(rozne.isEmpty(), qPrintable(rozne.join(u'\n')));
}

QTEST_MAIN(TestKodEANPdf)
#include "tst_KodEANPdf.moc"
