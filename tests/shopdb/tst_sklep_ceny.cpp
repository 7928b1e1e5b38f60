// The price log as the loads from a shop database feed it: every kind of load logs the price 1
// of every row it read under the register's key, on the day of the program's clock, once a
// change; a log that cannot be written is told once and never stops a load.
#include "SklepTestowy.h"
#include "core/Dziennik.h"
#include "core/TBazaPLU.h"
#include "shopdb/WczytywanieTowarow.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Wczytanie = std::function<bool(MagazynyImportu&)>;

const QDate Poczatek(2026, 11, 20);

// The changes logged under `klucz`, as "yyyy-MM-dd=grosze" for a readable comparison.
QStringList Zmiany(TProgram& p, const QString& klucz)
{
    QStringList zmiany;
    for (const ZmianaCeny& z : p.Ceny.Dziennik().Zmiany(klucz))
        zmiany << z.dzien.toString(Qt::ISODate) + u'=' + QString::number(z.grosze);
    return zmiany;
}

} // namespace

Q_DECLARE_METATYPE(Wczytanie)

class TestSklepCeny : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kazdeWczytanieZapisuje_data();
    void kazdeWczytanieZapisuje();
    void kluczRejestru_data();
    void kluczRejestru();
    void dniIZmiany();
    void bladZapisuRaz_data();
    void bladZapisuRaz();
    void uszkodzonyOdlozony();

private:
    // A SQLite shop with the default options and the clock at Poczatek; none when it cannot be made.
    std::unique_ptr<SklepTestowy> Sklep();
    QString blad_;
};

std::unique_ptr<SklepTestowy> TestSklepCeny::Sklep()
{
    auto s = std::make_unique<SklepTestowy>(RodzajSerwera::SQLite, nullptr);
    UstawOpcjeDomyslne(s->program().Opcje);
    s->program().Ceny.Dzisiaj = [] { return Poczatek; };
    if (!s->Gotowy()
        || !s->Wstaw({{.kod = "A1", .nazwa = "A jabłka", .ean = "5901234123457", .cena1 = 12.99},
                      {.kod = "B1", .nazwa = "B banany", .ean = "5907777777774", .cena1 = 0.125},
                      {.kod = "C1", .nazwa = "C cytryny", .ean = "2800273000432", .cena1 = 3}})
        || !s->WstawDokument(17, Poczatek.addDays(-1), QStringLiteral("Hurtownia"), {{"B1", 2}})) {
        blad_ = s->Blad();
        return nullptr;
    }
    return s;
}

void TestSklepCeny::kazdeWczytanieZapisuje_data()
{
    QTest::addColumn<Wczytanie>("wczytanie");
    QTest::addColumn<QStringList>("zapisane"); // the keys with a change, of A1, B1 and C1
    const QStringList wszystkie = {"A1", "B1", "C1"};
    QTest::newRow("the browser's list") << Wczytanie([](MagazynyImportu& m) {
        return OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa).ok;
    }) << wszystkie;
    // Nothing was printed yet: every product is new, and every row read is logged.
    QTest::newRow("changed products") << Wczytanie([](MagazynyImportu& m) { return CzytajTowary(m).ok; })
                                      << wszystkie;
    QTest::newRow("a code lookup") << Wczytanie([](MagazynyImportu& m) {
        return ZnajdzKod(m, QStringLiteral("A1")).ok;
    }) << QStringList{"A1"};
    QTest::newRow("a document's products") << Wczytanie([](MagazynyImportu& m) {
        return OtworzTowaryDokumentow(m, {17}).ok;
    }) << QStringList{"B1"};
}

void TestSklepCeny::kazdeWczytanieZapisuje()
{
    QFETCH(Wczytanie, wczytanie);
    QFETCH(QStringList, zapisane);
    auto s = Sklep();
    QVERIFY2(s, qPrintable(blad_));
    TProgram& p = s->program();
    QVERIFY(!QFile::exists(s->t.Sciezka(PlikDziennikaCen)));
    MagazynyImportu m = s->Import();
    QVERIFY(wczytanie(m));
    const std::map<QString, QString> ceny = {{"A1", "2026-11-20=1299"}, {"B1", "2026-11-20=12"},
                                             {"C1", "2026-11-20=300"}};
    for (const auto& [klucz, zmiana] : ceny)
        QCOMPARE(Zmiany(p, klucz), zapisane.contains(klucz) ? QStringList{zmiana} : QStringList{});
    QVERIFY(s->t.komunikaty.pokazane.isEmpty());
}

void TestSklepCeny::kluczRejestru_data()
{
    QTest::addColumn<int>("idZaznaczenia");
    QTest::addColumn<QStringList>("klucze");
    QTest::newRow("by code") << 1 << QStringList{"A1", "B1", "C1", "D1"};
    // The in-store barcode as the register keeps it, after the cut; no barcode, no key.
    QTest::newRow("by barcode") << 2 << QStringList{"5901234123457", "5907777777774", "27"};
}

void TestSklepCeny::kluczRejestru()
{
    QFETCH(int, idZaznaczenia);
    QFETCH(QStringList, klucze);
    auto s = Sklep();
    QVERIFY2(s, qPrintable(blad_));
    QVERIFY2(s->Wstaw({{.kod = "D1", .nazwa = "D bez kodu", .ean = QString(), .cena1 = 4}}), qPrintable(s->Blad()));
    TProgram& p = s->program();
    p.Opcje.IdZaznaczenia = std::uint8_t(idZaznaczenia);
    MagazynyImportu m = s->Import();
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa).ok);
    for (const QString& klucz : klucze)
        QCOMPARE(p.Ceny.Dziennik().Zmiany(klucz).size(), size_t(1));
    QVERIFY(p.Ceny.Dziennik().Zmiany(QString()).empty());
    QVERIFY(p.Ceny.Dziennik().Zmiany(idZaznaczenia == 1 ? QStringLiteral("27") : QStringLiteral("A1")).empty());
}

// Loads on days the clock steps through: a day without a change adds nothing, a new price a
// change of its day, and the reduction comes out of what the loads logged.
void TestSklepCeny::dniIZmiany()
{
    auto s = Sklep();
    QVERIFY2(s, qPrintable(blad_));
    TProgram& p = s->program();
    QDate dzis = Poczatek;
    p.Ceny.Dzisiaj = [&dzis] { return dzis; };
    MagazynyImportu m = s->Import();
    const auto wczytaj = [&] { return OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa).ok; };
    QVERIFY(wczytaj());
    dzis = Poczatek.addDays(3);
    QVERIFY(wczytaj());
    QVERIFY(s->Zapytanie(QStringLiteral("UPDATE towary SET cena_detal = 9.74 WHERE kod = 'A1'")));
    dzis = Poczatek.addDays(12);
    QVERIFY(wczytaj());
    QVERIFY(wczytaj()); // the same day again
    QCOMPARE(Zmiany(p, QStringLiteral("A1")), (QStringList{"2026-11-20=1299", "2026-12-02=974"}));
    QCOMPARE(Zmiany(p, QStringLiteral("C1")), QStringList{"2026-11-20=300"});
    const std::vector<QString> klucze = {"A1", "B1", "C1"};
    const QHash<QString, Obnizka> obnizki = p.Ceny.Dziennik().Obnizki(klucze);
    QCOMPARE(obnizki.size(), 1);
    QCOMPARE(obnizki.value(QStringLiteral("A1")), (Obnizka{QDate(2026, 12, 2), 974, 1299}));
    QCOMPARE(TekstObnizki(obnizki.value(QStringLiteral("A1"))), QStringLiteral("-25%"));
}

void TestSklepCeny::bladZapisuRaz_data()
{
    QTest::addColumn<bool>("zOperatorem");
    QTest::newRow("with an operator") << true;
    QTest::newRow("without an operator") << false;
}

// Ceny.db a folder: no load fails, the operator hears of it once (held back until an operator
// is there), and every failure is in the log.
void TestSklepCeny::bladZapisuRaz()
{
    QFETCH(bool, zOperatorem);
    auto s = Sklep();
    QVERIFY2(s, qPrintable(blad_));
    TProgram& p = s->program();
    QVERIFY(QDir().mkpath(s->t.Sciezka(PlikDziennikaCen)));
    if (zOperatorem)
        p.Ceny.Zgloszenie().MaOperatora();
    MagazynyImportu m = s->Import();
    QVERIFY(CzytajTowary(m).ok);
    QCOMPARE(p.BazaPLU.LiczbaPLU, 3);
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa).ok);
    QCOMPARE(p.Towary.LiczbaWierszy(), 3);
    const QStringList dziennik = s->t.Dziennik();
    QCOMPARE(dziennik.filter(QStringLiteral("Ceny.db: ")).size(), 2);
    QCOMPARE(s->t.komunikaty.pokazane.size(), zOperatorem ? 1 : 0);
    p.Ceny.Zgloszenie().MaOperatora();
    QCOMPARE(s->t.komunikaty.pokazane.size(), 1);
    const Komunikat& k = s->t.komunikaty.pokazane.first();
    QVERIFY2(k.tekst.startsWith(QStringLiteral("Nie można zapisać cen w dzienniku cen Ceny.db (")), qPrintable(k.tekst));
    QCOMPARE(k.ikona, Ikona::Ostrzezenie);
    QCOMPARE(dziennik.filter(QStringLiteral("Nie można zapisać cen")).size(), zOperatorem ? 0 : 1);
}

// A damaged Ceny.db: the first load sets it aside and logs its prices in a new one; the operator
// hears of it once, and the loads go on.
void TestSklepCeny::uszkodzonyOdlozony()
{
    auto s = Sklep();
    QVERIFY2(s, qPrintable(blad_));
    TProgram& p = s->program();
    p.Ceny.Zgloszenie().MaOperatora();
    QFile zly(s->t.Sciezka(PlikDziennikaCen));
    QVERIFY(zly.open(QIODevice::WriteOnly) && zly.write(QByteArray(3000, 'x')) == 3000);
    zly.close();
    MagazynyImportu m = s->Import();
    QVERIFY(CzytajTowary(m).ok);
    QVERIFY(OtworzListeTowarow(m, QStringLiteral("%"), Sortowanie::Nazwa).ok);
    QCOMPARE(p.Towary.LiczbaWierszy(), 3);
    QCOMPARE(Zmiany(p, QStringLiteral("A1")), QStringList{"2026-11-20=1299"});
    QCOMPARE(QFile(s->t.Sciezka(QStringLiteral("Ceny.db.uszkodzony"))).size(), 3000);
    QCOMPARE(s->t.komunikaty.pokazane.size(), 1);
    const Komunikat& k = s->t.komunikaty.pokazane.first();
    QVERIFY2(k.tekst.startsWith(QStringLiteral("Dziennik cen Ceny.db był uszkodzony (")), qPrintable(k.tekst));
    QVERIFY2(k.tekst.contains(QStringLiteral("Odłożono go jako Ceny.db.uszkodzony i zaczęto nowy.")), qPrintable(k.tekst));
    QCOMPARE(k.ikona, Ikona::Ostrzezenie);
    QCOMPARE(s->t.Dziennik().filter(QStringLiteral("-> Ceny.db.uszkodzony")).size(), 1);
}

QTEST_GUILESS_MAIN(TestSklepCeny)
#include "tst_sklep_ceny.moc"
