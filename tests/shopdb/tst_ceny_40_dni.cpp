// Forty days of a shop, end to end: a SQLite shop whose prices change on chosen days, the
// program's clock stepped a day at a time (no waiting), every day the changed and new products
// loaded and printed to PDF with layout "Promocja", as a daily unattended run does, and on the
// last day every product. The printed labels, read back with pdftotext, carry the lowest price of
// the 30 days before a reduction and the reduction in percent exactly on reduced products.
#include "OdczytPdf.h"
#include "SklepDemo.h"
#include "SklepTestowy.h"
#include "core/TBazaPLU.h"
#include "printing/Drukowanie.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/RaportDrukarki.h"
#include "shopdb/WczytywanieTowarow.h"

#include <QTest>

#include <map>

namespace {

const QDate Dzien1(2026, 11, 10); // day 40 is 19 December: the windows run across a month's end

struct ZmianaWSklepie {
    int dzien;
    const char* nazwa;
    double cena;
    bool nowy = false; // the product comes into the shop that day
};

// The shop's prices, day by day (day 1 is Dzien1).
const ZmianaWSklepie Zmiany[] = {
    {1, "Mleko", 4.99, true},  {1, "Chleb", 6.00, true}, {1, "Ser", 10.00, true},
    {1, "Kawa", 20.00, true},  {1, "Masło", 7.00, true}, {5, "Masło", 5.60},
    {12, "Mleko", 5.49},       {20, "Chleb", 4.50},      {25, "Ser", 12.00},
    {28, "Jaja", 9.00, true},  {30, "Mleko", 3.99},      {33, "Jaja", 8.10},
    {35, "Chleb", 4.00},
    // The window's edges: a lower price that ended the day before it, and one of its first day only.
    {1, "Kakao", 20.00, true}, {2, "Kakao", 15.00},      {8, "Kakao", 20.00},
    {38, "Kakao", 18.00},      {1, "Cukier", 3.00, true}, {8, "Cukier", 2.50},
    {9, "Cukier", 3.50},       {38, "Cukier", 2.40},
};

QString Kod(const QString& nazwa)
{
    return QStringLiteral("K-") + nazwa;
}

} // namespace

class TestCeny40Dni : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wydrukiDni();
    void etykieta_data();
    void etykieta();

private:
    // Runs one day: the shop's changes, a load and a print. `wszystkie`: every product, not only
    // the changed and new ones.
    void Dzien(int dzien, bool wszystkie);
    // The text of every label of a job's PDF, by the product's name.
    void CzytajEtykiety(int dzien, const QString& pdf);

    std::unique_ptr<SklepTestowy> sklep_;
    QDate dzis_;
    std::map<int, std::map<QString, QString>> etykiety_; // day -> name -> the label's words
};

void TestCeny40Dni::initTestCase()
{
    sklep_ = std::make_unique<SklepTestowy>(RodzajSerwera::SQLite, nullptr);
    QVERIFY2(sklep_->Gotowy(), qPrintable(sklep_->Blad()));
    TProgram& p = sklep_->program();
    UstawOpcjeDomyslne(p.Opcje);
    p.Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1; // "Plik PDF"
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        p.BazaKrojow.Kroj(n).aktywny = false;
    p.BazaKrojow.Kroj(1) = KrojPromocji();
    p.Ceny.Dzisiaj = [this] { return dzis_; };
    for (int dzien = 1; dzien <= 40; ++dzien) {
        Dzien(dzien, dzien == 40);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCeny40Dni::Dzien(int dzien, bool wszystkie)
{
    dzis_ = Dzien1.addDays(dzien - 1);
    for (const ZmianaWSklepie& z : Zmiany) {
        if (z.dzien != dzien)
            continue;
        const QString nazwa = QString::fromUtf8(z.nazwa);
        if (z.nowy)
            QVERIFY2(sklep_->Wstaw({{.kod = Kod(nazwa), .nazwa = nazwa + QStringLiteral(" towar"),
                                     .ean = QString(), .cena1 = z.cena}}),
                     qPrintable(sklep_->Blad()));
        else
            QVERIFY(sklep_->Zapytanie(QStringLiteral("UPDATE towary SET cena_detal = %1 WHERE kod = '%2'")
                                          .arg(z.cena, 0, 'f', 2)
                                          .arg(Kod(nazwa))));
    }
    TProgram& p = sklep_->program();
    p.BazaPLU.Wyczysc();
    MagazynyImportu m = sklep_->Import();
    if (wszystkie) {
        QVERIFY(OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa).ok);
        (void)WczytajWynik(m, KtoreTowary::Wszystkie, LiczbaCenowek::Jedna, nullptr);
    } else {
        QVERIFY(CzytajTowary(m).ok);
    }
    if (p.BazaPLU.LiczbaPLU == 0)
        return;
    RaportDrukarki raport(p.srodowisko);
    const WynikDrukowania druk = DrukujCenowki(
        p.DoWydruku(), raport, {.podglad = false, .wgKrojow = false, .numerKroju = 1, .pytania = false, .okno = nullptr});
    QCOMPARE(druk.wydrukowane, 1);
    QCOMPARE(raport.PlikiPdf().size(), 1);
    CzytajEtykiety(dzien, raport.PlikiPdf().first());
}

void TestCeny40Dni::CzytajEtykiety(int dzien, const QString& pdf)
{
    const TKrojCenowki& k = sklep_->program().BazaKrojow.Kroj(1);
    std::map<std::pair<int, int>, QStringList> komorki;
    for (int strona = 1; strona <= CzytajInfoPdf(pdf).strony; ++strona)
        for (const auto& [slowo, ramka] : SlowaStrony(pdf, strona)) {
            // Points to 0.1 mm, then the label's column and row.
            const int x = int((ramka.center().x() * 254.0 / 72.0 - k.margLewy) / k.szerEtykiety);
            const int y = int((ramka.center().y() * 254.0 / 72.0 - k.margGorny) / k.wysEtykiety);
            komorki[{strona * 100 + y, x}] << slowo;
        }
    for (const auto& [komorka, slowa] : komorki)
        for (const ZmianaWSklepie& z : Zmiany)
            if (z.nowy && slowa.contains(QString::fromUtf8(z.nazwa)))
                etykiety_[dzien][QString::fromUtf8(z.nazwa)] = slowa.join(u' ');
}

// Each day prints exactly the products that are new or whose price changed; the last day all.
void TestCeny40Dni::wydrukiDni()
{
    std::map<int, QStringList> wydrukowane;
    for (const auto& [dzien, etykiety] : etykiety_)
        for (const auto& [nazwa, tekst] : etykiety)
            wydrukowane[dzien] << nazwa;
    const std::map<int, QStringList> oczekiwane = {
        {1, {"Chleb", "Cukier", "Kakao", "Kawa", "Masło", "Mleko", "Ser"}},
        {2, {"Kakao"}},
        {5, {"Masło"}},
        {8, {"Cukier", "Kakao"}},
        {9, {"Cukier"}},
        {12, {"Mleko"}},
        {20, {"Chleb"}},
        {25, {"Ser"}},
        {28, {"Jaja"}},
        {30, {"Mleko"}},
        {33, {"Jaja"}},
        {35, {"Chleb"}},
        {38, {"Cukier", "Kakao"}},
        {40, {"Chleb", "Cukier", "Jaja", "Kakao", "Kawa", "Masło", "Mleko", "Ser"}},
    };
    QCOMPARE(wydrukowane, oczekiwane);
}

void TestCeny40Dni::etykieta_data()
{
    QTest::addColumn<int>("dzien");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("najnizsza"); // empty: a label without a reduction
    QTest::addColumn<QString>("procent");
    QTest::newRow("day 1: new") << 1 << "Mleko" << "" << "";
    QTest::newRow("day 5: first reduction") << 5 << "Masło" << "7,00 zł" << "-20%";
    QTest::newRow("day 12: a rise") << 12 << "Mleko" << "" << "";
    QTest::newRow("day 20: new 19 days, reduced") << 20 << "Chleb" << "6,00 zł" << "-25%";
    QTest::newRow("day 25: a rise") << 25 << "Ser" << "" << "";
    QTest::newRow("day 28: first seen") << 28 << "Jaja" << "" << "";
    // The rise of day 12 is in the window; the lowest is the price before it.
    QTest::newRow("day 30: reduced after a rise") << 30 << "Mleko" << "4,99 zł" << "-20%";
    QTest::newRow("day 33: new 5 days, reduced") << 33 << "Jaja" << "9,00 zł" << "-10%";
    QTest::newRow("day 35: second reduction") << 35 << "Chleb" << "4,50 zł" << "-11%";
    // Day 38's window runs from day 8: Kakao's 15,00 zł ended on day 7, Cukier's 2,50 zł was in
    // effect on day 8 only.
    QTest::newRow("day 38: a lower price before the window") << 38 << "Kakao" << "20,00 zł" << "-10%";
    QTest::newRow("day 38: a lower price on the window's first day") << 38 << "Cukier" << "2,50 zł" << "-4%";
    QTest::newRow("day 2: reduced the day after its first") << 2 << "Kakao" << "20,00 zł" << "-25%";
    QTest::newRow("day 8: back up") << 8 << "Kakao" << "" << "";
    QTest::newRow("day 40: after a rise") << 40 << "Mleko" << "4,99 zł" << "-20%";
    QTest::newRow("day 40: two reductions") << 40 << "Chleb" << "4,50 zł" << "-11%";
    QTest::newRow("day 40: new product") << 40 << "Jaja" << "9,00 zł" << "-10%";
    QTest::newRow("day 40: reduced 35 days ago") << 40 << "Masło" << "7,00 zł" << "-20%";
    QTest::newRow("day 40: raised") << 40 << "Ser" << "" << "";
    QTest::newRow("day 40: never changed") << 40 << "Kawa" << "" << "";
}

void TestCeny40Dni::etykieta()
{
    QFETCH(int, dzien);
    QFETCH(QString, nazwa);
    QFETCH(QString, najnizsza);
    QFETCH(QString, procent);
    QVERIFY2(etykiety_.count(dzien) && etykiety_[dzien].count(nazwa), "the label was not printed");
    const QString tekst = etykiety_[dzien][nazwa];
    if (najnizsza.isEmpty()) {
        QVERIFY2(!tekst.contains(QStringLiteral("Najniższa")) && !tekst.contains(u'%'), qPrintable(tekst));
        return;
    }
    QVERIFY2(tekst.contains(QStringLiteral("Najniższa cena z 30 dni: ") + najnizsza), qPrintable(tekst));
    QVERIFY2(tekst.split(u' ').contains(procent), qPrintable(tekst));
    QCOMPARE(tekst.count(u'%'), 1);
}

QTEST_MAIN(TestCeny40Dni)
#include "tst_ceny_40_dni.moc"
