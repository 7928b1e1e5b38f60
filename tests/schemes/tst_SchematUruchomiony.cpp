// "markolin RUN=<name>" as a process on a program directory with a SQLite shop: the scheme loads
// the changed and new products, prints them to "Plik PDF" without any window and ends the
// program by itself; a second run finds nothing changed; after a price change a third run prints
// exactly that product. And as a timer starts it on a shop's server: a bare environment, no
// session bus and so no secret store, the password in dir_baza.cfg, the shop on the private
// PostgreSQL server; markolin-cli print the same way.
#include "MalyDysk.h"
#include "NarzedziaZewnetrzne.h"
#include "OdczytPdf.h"
#include "SklepTestowy.h"
#include "TrzymanyKatalog.h"

#include "core/TBazaGrup.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "core/Tekst.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "program/BlokadaKatalogu.h"
#include "schemes/TSchemat.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

struct Przebieg {
    bool zakonczony = false; // ended by itself within the time limit
    int kod = -1;
    QStringList pdf;         // the new PDFs in Wydruki
    QStringList dziennik;
    QString bledy; // standard error
};

class SklepZeSchematem {
public:
    explicit SklepZeSchematem(RodzajSerwera rodzaj = RodzajSerwera::SQLite, PostgresTestowy* pg = nullptr)
        : sklep(rodzaj, pg)
    {
    }

    // `haslo`: the shop database's password, written into dir_baza.cfg by hand.
    bool Przygotuj(const QString& haslo = {})
    {
        ProgramTestowy& t = sklep.t;
        TBazaKrojow kroje;
        UstawKrojeDomyslne(kroje);
        kroje.krojDomyslny = 1;
        TOpcje opcje;
        UstawOpcjeDomyslne(opcje);
        opcje.Drukarka = int(CzytajListeDrukarek().indexOf(NazwaPlikuPdf));
        t.Zapisz(QStringLiteral("Opcje.cfg"), opcje.Bajty());
        t.Zapisz(QStringLiteral("Schematy.cfg"), kroje.Bajty());
        t.Zapisz(QStringLiteral("Grupy.cfg"), TBazaGrup().Bajty());
        t.Zapisz(QStringLiteral("Rejestr.plu"), TBazaRejestru().Bajty());
        TSchemat schemat;
        schemat.Krok1 = TKrok1::PobierzZmienione;
        schemat.Krok2 = TKrok2::Wydrukuj;
        schemat.Potwierdz = false; // a box would wait for an operator
        t.Zapisz(QStringLiteral("Dzienny sklep.shm"), schemat.Bajty());
        if (!sklep.Gotowy())
            return false;
        const QString linia = QString(sklep.program().CiagPolaczenia).replace(QStringLiteral("Password=;"),
                                                                           "Password=" + haslo + u';');
        t.Zapisz(QStringLiteral("dir_baza.cfg"), Tekst::Do1250(linia) + "\r\n");
        QList<TowarTestowy> towary(3);
        towary[0] = {.kod = "K1", .nazwa = "Mleko", .ean = "5900000000015", .cena1 = 3.49};
        towary[1] = {.kod = "K2", .nazwa = "Ser", .ean = "5900000000022", .cena1 = 21.9};
        towary[2] = {.kod = "K3", .nazwa = "Chleb", .ean = "5900000000039", .cena1 = 5.2};
        return sklep.Wstaw(towary);
    }

    // The scheme run in the test's environment.
    Przebieg Uruchom()
    {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return Uruchom(QStringLiteral(MARKOLIN_PROGRAM), {QStringLiteral("RUN=Dzienny sklep")}, srodowisko);
    }

    Przebieg Uruchom(const QString& program, const QStringList& argumenty, QProcessEnvironment srodowisko)
    {
        ProgramTestowy& t = sklep.t;
        const QDir wydruki(t.Sciezka(QStringLiteral("Wydruki")));
        const QStringList przed = wydruki.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QProcess proces;
        srodowisko.insert(QStringLiteral("MARKOLIN_DIR"), t.katalog.path());
        proces.setProcessEnvironment(srodowisko);
        proces.start(program, argumenty);
        Przebieg p;
        p.zakonczony = proces.waitForFinished(60000) && proces.exitStatus() == QProcess::NormalExit;
        if (!p.zakonczony) {
            proces.kill();
            proces.waitForFinished();
        }
        p.kod = proces.exitCode();
        p.bledy = QString::fromLocal8Bit(proces.readAllStandardError());
        for (const QString& plik : wydruki.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            if (!przed.contains(plik))
                p.pdf << wydruki.filePath(plik);
        p.dziennik = t.Dziennik();
        return p;
    }

    SklepTestowy sklep;
};

// What a timer or a service gives a program on a shop's server: the C locale with UTF-8, no
// display, no session bus (so no secret store), a home folder of its own; and the machine's ODBC
// configuration, which names the shop's data source.
QProcessEnvironment SrodowiskoUslugi(const QString& dom)
{
    QProcessEnvironment srodowisko;
    srodowisko.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    srodowisko.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    srodowisko.insert(QStringLiteral("HOME"), dom);
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* zmienna : {"ODBCSYSINI", "ODBCINI"})
        srodowisko.insert(QString::fromLatin1(zmienna), qEnvironmentVariable(zmienna));
    return srodowisko;
}

// The words of the PDF's text layer.
QSet<QString> Slowa(const QString& pdf)
{
    const WynikNarzedzia tekst = UruchomNarzedzie(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QStringList slowa =
        QString::fromUtf8(tekst.wyjscie).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return {slowa.begin(), slowa.end()};
}

// The barcodes of the PDF's first page, rendered at 300 dpi.
QSet<QString> Kody(const QString& pdf, const QString& katalog)
{
    const QString obraz = katalog + QStringLiteral("/strona.png");
    if (!RenderujStrone(pdf, 1, 300).save(obraz))
        return {};
    const QStringList kody = CzytajKodyKreskowe({obraz}).value(obraz);
    return {kody.begin(), kody.end()};
}

} // namespace

class TestSchematuUruchomionego : public QObject {
    Q_OBJECT
private slots:
    void trzyPrzebiegi();
    void bezMagazynuHasel_data();
    void bezMagazynuHasel();
    void rejestrNiezapisanyNaKoniec_data();
    void rejestrNiezapisanyNaKoniec();
    void katalogZajety_data();
    void katalogZajety();

private:
    PostgresTestowy pg_;
};

void TestSchematuUruchomionego::trzyPrzebiegi()
{
    SklepZeSchematem s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    const QSet<QString> nazwy = {"Mleko", "Ser", "Chleb"};

    const Przebieg pierwszy = s.Uruchom();
    QVERIFY2(pierwszy.zakonczony, qPrintable(pierwszy.dziennik.join(u'\n') + u'\n' + pierwszy.bledy));
    QCOMPARE(pierwszy.kod, 0);
    QVERIFY2(pierwszy.dziennik.contains(QStringLiteral("ProgramEND")), qPrintable(pierwszy.dziennik.join(u'\n')));
    QVERIFY(pierwszy.dziennik.contains(QStringLiteral("Krok-2...DrukujeAuto")));
    QCOMPARE(pierwszy.pdf.size(), 1);
    QCOMPARE(Slowa(pierwszy.pdf[0]) & nazwy, nazwy);
    QCOMPARE(Kody(pierwszy.pdf[0], s.sklep.t.katalog.path()),
             QSet<QString>({"EAN-13:5900000000015", "EAN-13:5900000000022", "EAN-13:5900000000039"}));

    const Przebieg drugi = s.Uruchom();
    QVERIFY(drugi.zakonczony);
    QCOMPARE(drugi.kod, 0);
    QVERIFY(drugi.dziennik.contains(QStringLiteral("ProgramEND")));
    QCOMPARE(drugi.pdf, QStringList());

    QVERIFY2(s.sklep.Zapytanie(QStringLiteral("UPDATE towary SET cena_detal = 23.5 WHERE kod = 'K2'")),
             qPrintable(s.sklep.Blad()));
    const Przebieg trzeci = s.Uruchom();
    QVERIFY(trzeci.zakonczony);
    QVERIFY(trzeci.dziennik.contains(QStringLiteral("ProgramEND")));
    QCOMPARE(trzeci.pdf.size(), 1);
    QCOMPARE(Slowa(trzeci.pdf[0]) & nazwy, QSet<QString>{"Ser"});
    QCOMPARE(Kody(trzeci.pdf[0], s.sklep.t.katalog.path()), QSet<QString>{"EAN-13:5900000000022"});
}

void TestSchematuUruchomionego::bezMagazynuHasel_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("logPrzebiegu"); // a line of Operacje.log that the run reached its print
    QTest::newRow("markolin RUN=") << QStringLiteral(MARKOLIN_PROGRAM) << QStringList{"RUN=Dzienny sklep"}
                                   << QStringLiteral("Krok-2...DrukujeAuto");
    QTest::newRow("markolin-cli print --changed") << QStringLiteral(MARKOLIN_CLI)
                                                  << QStringList{"print", "--changed", "--auto"}
                                                  << QStringLiteral("Stop-CzytajTowary");
}

// No secret store and a password in dir_baza.cfg: the run waits on no box, ends by itself and
// prints with that password; the missing store is told in the log and on standard error, and the
// password stays in the file for the next run.
void TestSchematuUruchomionego::bezMagazynuHasel()
{
    QFETCH(QString, program);
    QFETCH(QStringList, argumenty);
    QFETCH(QString, logPrzebiegu);
    if (!pg_.Dziala())
        QVERIFY2(pg_.Uruchom(), qPrintable(pg_.Blad()));
    SklepZeSchematem s(RodzajSerwera::PostgreSQL, &pg_);
    // A password a hand can write into the line (no ";"), for this test's run only.
    const QString haslo = QStringLiteral("Kasjer2024");
    const PrzywrocHaslo przywroc{pg_};
    QVERIFY(pg_.UstawHaslo(haslo));
    QVERIFY2(s.Przygotuj(haslo), qPrintable(s.sklep.Blad()));
    const QByteArray dirBaza = s.sklep.t.Czytaj(QStringLiteral("dir_baza.cfg"));
    QVERIFY(dirBaza.contains("Password=Kasjer2024;"));
    QTemporaryDir dom;

    const Przebieg p = s.Uruchom(program, argumenty, SrodowiskoUslugi(dom.path()));
    const QString opis = p.dziennik.join(u'\n') + QStringLiteral("\nstderr:\n") + p.bledy;
    QVERIFY2(p.zakonczony, qPrintable(opis));
    QCOMPARE(p.kod, 0);
    QVERIFY2(p.dziennik.contains(logPrzebiegu), qPrintable(opis));
    QCOMPARE(p.pdf.size(), 1);
    const QSet<QString> nazwy = {"Mleko", "Ser", "Chleb"};
    QCOMPARE(Slowa(p.pdf[0]) & nazwy, nazwy);
    const QString brakSejfu = QStringLiteral("Systemowy magazyn haseł jest niedostępny");
    QVERIFY2(p.bledy.contains(brakSejfu), qPrintable(opis));
    const auto brakSejfuWLinii = [&](const QString& linia) { return linia.startsWith(brakSejfu); };
    QVERIFY2(std::any_of(p.dziennik.begin(), p.dziennik.end(), brakSejfuWLinii), qPrintable(opis));
    QCOMPARE(s.sklep.t.Czytaj(QStringLiteral("dir_baza.cfg")), dirBaza);
}

void TestSchematuUruchomionego::rejestrNiezapisanyNaKoniec_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::newRow("markolin RUN=") << QStringLiteral(MARKOLIN_PROGRAM) << QStringList{"RUN=Dzienny sklep"} << 0;
    QTest::newRow("markolin-cli print --changed")
        << QStringLiteral(MARKOLIN_CLI) << QStringList{"print", "--changed", "--auto"} << 1;
}

// A run that prints and then cannot write the register (a disk that takes 1 MB of any file, the
// register being 2.6 MB) ends by itself and says so in the log and on standard error, since no
// operator would answer a box; markolin-cli ends with 1. The old register stays whole.
void TestSchematuUruchomionego::rejestrNiezapisanyNaKoniec()
{
    QFETCH(QString, program);
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    SklepZeSchematem s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    const QByteArray rejestr = s.sklep.t.Czytaj(QStringLiteral("Rejestr.plu"));
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Przebieg p;
    {
        const MalyDysk dysk(1'000'000); // the run inherits the limit
        p = s.Uruchom(program, argumenty, srodowisko);
    }
    const QString opis = p.dziennik.join(u'\n') + QStringLiteral("\nstderr:\n") + p.bledy;
    QVERIFY2(p.zakonczony, qPrintable(opis));
    QCOMPARE(p.kod, kod);
    QCOMPARE(p.pdf.size(), 1);
    const QString tekst = QStringLiteral("Podczas zapisu do pliku: %1 wystąpił następujący błąd: 39-Dysk jest pełny "
                                         "Rejestr wydruków nie został zapisany: ceny wydrukowane w tym uruchomieniu "
                                         "programu nie zostały zapamiętane.")
                              .arg(QDir::toNativeSeparators(s.sklep.t.Sciezka(QStringLiteral("Rejestr.plu"))));
    QVERIFY2(p.bledy.contains(tekst), qPrintable(opis));
    QVERIFY2(p.dziennik.contains(QStringLiteral("ZapiszRejestrPlu-") + tekst), qPrintable(opis));
    QCOMPARE(s.sklep.t.Czytaj(QStringLiteral("Rejestr.plu")), rejestr);
}

void TestSchematuUruchomionego::katalogZajety_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("argumenty");
    QTest::newRow("markolin RUN=") << QStringLiteral(MARKOLIN_PROGRAM) << QStringList{"RUN=Dzienny sklep"};
    QTest::newRow("markolin-cli print --changed")
        << QStringLiteral(MARKOLIN_CLI) << QStringList{"print", "--changed", "--auto"};
}

// The main window works in the directory past the run's limit: the run waits, then ends with 1,
// having printed and written nothing, and the log of the other process keeps what it wrote.
void TestSchematuUruchomionego::katalogZajety()
{
    QFETCH(QString, program);
    QFETCH(QStringList, argumenty);
    SklepZeSchematem s;
    QVERIFY2(s.Przygotuj(), qPrintable(s.sklep.Blad()));
    ProgramTestowy& t = s.sklep.t;
    t.Zapisz(QStringLiteral("Operacje.log"), "okno\r\n");
    const QByteArray rejestr = t.Czytaj(QStringLiteral("Rejestr.plu"));
    const TrzymanyKatalog okno(t.katalog.path());
    QVERIFY(okno.Trzyma());
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    srodowisko.insert(QStringLiteral("MARKOLIN_WAIT"), QStringLiteral("1"));

    const Przebieg p = s.Uruchom(program, argumenty, srodowisko);
    const QString opis = p.dziennik.join(u'\n') + QStringLiteral("\nstderr:\n") + p.bledy;
    QVERIFY2(p.zakonczony, qPrintable(opis));
    QCOMPARE(p.kod, 1);
    QVERIFY(p.pdf.isEmpty());
    const QString nazwa = QFileInfo(program).fileName();
    const QStringList linie{TekstCzekania(t.katalog.path(), 1000), TekstKoncaCzekania(t.katalog.path(), 1000)};
    QCOMPARE(p.bledy.split(u'\n', Qt::SkipEmptyParts), QStringList({nazwa + ": " + linie[0], nazwa + ": " + linie[1]}));
    QCOMPARE(p.dziennik, QStringList({"okno", linie[0], linie[1]}));
    QCOMPARE(t.Czytaj(QStringLiteral("Rejestr.plu")), rejestr);
}

QTEST_GUILESS_MAIN(TestSchematuUruchomionego)
#include "tst_SchematUruchomiony.moc"
