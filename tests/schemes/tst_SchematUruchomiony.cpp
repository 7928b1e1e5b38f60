// "markolin RUN=<name>" as a process on a program directory with a SQLite shop: the scheme loads
// the changed and new products, prints them to "Plik PDF" without any window and ends the
// program by itself; a second run finds nothing changed; after a price change a third run prints
// exactly that product.
#include "NarzedziaZewnetrzne.h"
#include "OdczytPdf.h"
#include "SklepTestowy.h"

#include "core/TBazaGrup.h"
#include "core/TBazaRejestru.h"
#include "core/TOpcje.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "schemes/TSchemat.h"
#include "shopdb/DirBaza.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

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
    bool Przygotuj()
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
        if (!sklep.Gotowy() || !ZapiszDirBaza(t.program->srodowisko.katalog, sklep.program().CiagPolaczenia))
            return false;
        QList<TowarTestowy> towary(3);
        towary[0] = {.kod = "K1", .nazwa = "Mleko", .ean = "5900000000015", .cena1 = 3.49};
        towary[1] = {.kod = "K2", .nazwa = "Ser", .ean = "5900000000022", .cena1 = 21.9};
        towary[2] = {.kod = "K3", .nazwa = "Chleb", .ean = "5900000000039", .cena1 = 5.2};
        return sklep.Wstaw(towary);
    }

    Przebieg Uruchom()
    {
        ProgramTestowy& t = sklep.t;
        const QDir wydruki(t.Sciezka(QStringLiteral("Wydruki")));
        const QStringList przed = wydruki.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QProcess proces;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("MARKOLIN_DIR"), t.katalog.path());
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        proces.setProcessEnvironment(srodowisko);
        proces.start(QStringLiteral(MARKOLIN_PROGRAM), {QStringLiteral("RUN=Dzienny sklep")});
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

    SklepTestowy sklep{RodzajSerwera::SQLite, nullptr};
};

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

QTEST_GUILESS_MAIN(TestSchematuUruchomionego)
#include "tst_SchematUruchomiony.moc"
