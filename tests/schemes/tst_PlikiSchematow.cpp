// Scheme files: the record at its offsets both ways, short and missing files, the names a scheme
// may have, markolin-cli dump, and the desktop launcher started for real through gio.
#include "MalyDysk.h"
#include "Narzedzie.h"
#include "PolecenieCli.h"
#include "ProgramTestowy.h"
#include "core/Zaznaczone.h"
#include "schemes/PlikiSchematow.h"
#include "schemes/SkrotSchematu.h"
#include "schemes/TSchemat.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>

class TestPlikowSchematow : public QObject {
    Q_OBJECT
private slots:
    void zapisNaPozycjach();
    void odczytRecznegoPliku();
    void plikiKrotkieIBrakujace_data();
    void plikiKrotkieIBrakujace();
    void nieudanyZapisJakZaznaczonych_data();
    void nieudanyZapisJakZaznaczonych();
    void nazwy_data();
    void nazwy();
    void zrzutCli();
    void wierszExecSkrotu();
    void skrotUruchomionyPrzezGio_data();
    void skrotUruchomionyPrzezGio();
};

// Written by the program: every field at its offset, little-endian; the reserved bytes that a
// read brought in go back unchanged, so a file from another version keeps what it held there.
void TestPlikowSchematow::zapisNaPozycjach()
{
    ProgramTestowy t;
    QByteArray obcy(TSchemat::Rozmiar, '\x5A');
    TSchemat s = TSchemat::ZBajtow(obcy);
    s.Krok1 = TKrok1::ZDokumentow;
    s.Krok2 = TKrok2::OknoStandardowe;
    s.Potwierdz = false;
    s.PytajOKroj = true;
    QCOMPARE(ZapiszSchemat(t.srodowisko(), t.Sciezka("Dzienny.shm"), s), 0);
    const QByteArray b = t.Czytaj("Dzienny.shm");
    QCOMPARE(b.size(), 1184);
    QCOMPARE(Int32W(b, 0), 3);
    QCOMPARE(Int32W(b, 28), 2);
    QCOMPARE(b[32], '\0');
    QCOMPARE(b[160], '\1');
    QCOMPARE(b.mid(4, 24), QByteArray(24, '\x5A'));
    QCOMPARE(b.mid(33, 127), QByteArray(127, '\x5A'));
    QCOMPARE(b.mid(161), QByteArray(1023, '\x5A'));
    QCOMPARE(t.Dziennik(), QStringList({"ZapiszSchemat", "ZapiszSchematy-OK"}));

    // A new scheme: steps 1 and 1, the confirmation on, the first reserved byte cleared; the
    // layout question and the other reserved bytes as the record had them.
    s.UstawNowy();
    QCOMPARE(ZapiszSchemat(t.srodowisko(), t.Sciezka("Nowy.shm"), s), 0);
    const QByteArray n = t.Czytaj("Nowy.shm");
    QCOMPARE(Int32W(n, 0), 1);
    QCOMPARE(n[4], '\0');
    QCOMPARE(n.mid(5, 23), QByteArray(23, '\x5A'));
    QCOMPARE(Int32W(n, 28), 1);
    QCOMPARE(n[32], '\1');
    QCOMPARE(n[160], '\1');
}

void TestPlikowSchematow::odczytRecznegoPliku()
{
    ProgramTestowy t;
    QByteArray b(1184 + 16, '\0'); // bytes after the record are not read
    UstawInt32W(b, 0, 2);
    UstawInt32W(b, 28, 1);
    b[32] = '\0';
    b[160] = '\7'; // any non-zero byte is true
    b[100] = '\x33';
    t.Zapisz("Reczny.shm", b);
    TSchemat s;
    QCOMPARE(Czytajschemat(t.srodowisko(), t.Sciezka("Reczny.shm"), s), 0);
    QCOMPARE(s.Krok1, TKrok1::PobierzZmienione);
    QCOMPARE(s.Krok2, TKrok2::Wydrukuj);
    QCOMPARE(s.Potwierdz, false);
    QCOMPARE(s.PytajOKroj, true);
    QCOMPARE(s.Bajty()[100], '\x33');
    QVERIFY(t.komunikaty.pokazane.isEmpty());
    QCOMPARE(t.Dziennik(), QStringList({"Czytajschemat"}));
}

void TestPlikowSchematow::plikiKrotkieIBrakujace_data()
{
    QTest::addColumn<int>("bajtow"); // -1: no file
    QTest::addColumn<int>("kod");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::newRow("pusty") << 0 << 100 << QStringList();
    QTest::newRow("o bajt za krótki") << 1183 << 100 << QStringList();
    QTest::newRow("brak pliku") << -1 << 2
                                << QStringList{"W trakcie odczytu pliku schematu nastąpił błąd (#2). Wykonanie "
                                               "schematu jest niemożliwe."};
}

// A failed read leaves the record as it was.
void TestPlikowSchematow::plikiKrotkieIBrakujace()
{
    QFETCH(int, bajtow);
    QFETCH(int, kod);
    QFETCH(QStringList, komunikaty);
    ProgramTestowy t;
    if (bajtow >= 0)
        t.Zapisz("Zly.shm", QByteArray(bajtow, '\x02'));
    TSchemat s;
    s.Krok1 = TKrok1::ZDokumentow;
    QCOMPARE(Czytajschemat(t.srodowisko(), t.Sciezka("Zly.shm"), s), kod);
    QCOMPARE(s.Krok1, TKrok1::ZDokumentow);
    QCOMPARE(t.komunikaty.Teksty(), komunikaty);
    if (!komunikaty.isEmpty()) {
        QCOMPARE(t.komunikaty.pokazane[0].ikona, Ikona::Blad);
        QVERIFY(!t.komunikaty.pokazane[0].wlasciciel);
    }
}

void TestPlikowSchematow::nieudanyZapisJakZaznaczonych_data()
{
    QTest::addColumn<QString>("folder"); // where the files go, in the program directory
    QTest::addColumn<bool>("pelnyDysk");
    QTest::addColumn<int>("kod");
    QTest::newRow("pełny dysk") << "" << true << 39;
    QTest::newRow("brak folderu") << "brak/" << false << 3;
    QTest::newRow("folder w miejscu pliku") << "folder/" << false << 5;
}

// The same failure gives the scheme and the selection file the same code, the system's: a full
// disk is not "access denied" for one and "write error" for the other.
void TestPlikowSchematow::nieudanyZapisJakZaznaczonych()
{
    QFETCH(QString, folder);
    QFETCH(bool, pelnyDysk);
    QFETCH(int, kod);
    ProgramTestowy t;
    // "folder/Dzienny.shm" and "folder/a.zaz" are folders themselves.
    QVERIFY(QDir(t.katalog.path()).mkpath(QStringLiteral("folder/Dzienny.shm/x")));
    QVERIFY(QDir(t.katalog.path()).mkpath(QStringLiteral("folder/a.zaz/x")));
    TSchemat s;
    s.UstawNowy();
    TBazaPLU& tabela = t.program->BazaPLU;
    for (int i = 0; i < 3; ++i) {
        tPLU p;
        p.Kod = QString::number(i);
        p.IloscDoDruku = 1;
        tabela.Dodaj(p);
    }
    int kodSchematu = 0;
    {
        std::optional<MalyDysk> dysk;
        if (pelnyDysk)
            dysk.emplace(100);
        kodSchematu = ZapiszSchemat(t.srodowisko(), t.Sciezka(folder + QStringLiteral("Dzienny.shm")), s);
        QVERIFY(!ZapiszZaznaczone(t.srodowisko(), t.Sciezka(folder + QStringLiteral("a.zaz")), tabela, RodzajKlucza::Kod));
    }
    QCOMPARE(kodSchematu, kod);
    QCOMPARE(t.komunikaty.Teksty(), QStringList{QStringLiteral("Podczas zapisu wystąpił błąd: \"%1\".").arg(kod)});
}

void TestPlikowSchematow::nazwy_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("powod"); // empty: the name is allowed
    QTest::newRow("zwykła") << "Dzienny" << "";
    QTest::newRow("ze spacjami i polskimi literami") << "Żółte ceny rano" << "";
    QTest::newRow("znaki powłoki") << "Cena 100% $HOME `id`; &" << "";
    QTest::newRow("kropka w środku") << "con.tra" << "jest nazwą urządzenia systemu (CON, PRN, AUX, NUL, COM1-COM9, "
                                                     "LPT1-LPT9).";
    QTest::newRow("wyjście z katalogu") << "../Dzienny" << "nie może zawierać znaków \\ / : * ? \" < > | ani znaków "
                                                           "sterujących.";
    QTest::newRow("ukośnik wsteczny") << "a\\b" << "nie może zawierać znaków \\ / : * ? \" < > | ani znaków sterujących.";
    QTest::newRow("dwukropek") << "C:x" << "nie może zawierać znaków \\ / : * ? \" < > | ani znaków sterujących.";
    QTest::newRow("znak nowej linii") << "a\nb" << "nie może zawierać znaków \\ / : * ? \" < > | ani znaków sterujących.";
    QTest::newRow("kropka na końcu") << "Dzienny." << "nie może kończyć się kropką ani spacją.";
    QTest::newRow("dwie kropki") << ".." << "nie może kończyć się kropką ani spacją.";
    QTest::newRow("spacja na końcu") << "Dzienny " << "nie może kończyć się kropką ani spacją.";
    QTest::newRow("urządzenie małymi literami") << "lpt1" << "jest nazwą urządzenia systemu (CON, PRN, AUX, NUL, "
                                                             "COM1-COM9, LPT1-LPT9).";
    QTest::newRow("COM10 nie jest urządzeniem") << "COM10" << "";
    QTest::newRow("120 znaków") << QString(120, u'a') << "";
    QTest::newRow("121 znaków") << QString(121, u'a') << "może mieć najwyżej 120 znaków.";
}

void TestPlikowSchematow::nazwy()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, powod);
    const std::optional<QString> blad = BladNazwySchematu(nazwa);
    QCOMPARE(blad.has_value(), !powod.isEmpty());
    if (blad)
        QVERIFY2(blad->endsWith(QStringLiteral(" jest niedozwolona: ") + powod), qPrintable(*blad));
}

void TestPlikowSchematow::zrzutCli()
{
    ProgramTestowy t;
    TSchemat s;
    s.Krok1 = TKrok1::PobierzZmienione;
    s.Krok2 = TKrok2::OknoStandardowe;
    s.Potwierdz = false;
    s.PytajOKroj = true;
    QCOMPARE(ZapiszSchemat(t.srodowisko(), t.Sciezka("Dzienny.shm"), s), 0);
    const WynikCli wynik = WykonajPolecenie({"dump", t.Sciezka("Dzienny.shm")});
    QCOMPARE(wynik.kod, 0);
    QCOMPARE(QJsonDocument::fromJson(wynik.wyjscie.toUtf8()).object(),
             QJsonObject({{"Krok1", 2}, {"Krok2", 2}, {"Potwierdz", false}, {"PytajOKroj", true}}));

    t.Zapisz("Krotki.shm", QByteArray(1183, '\0'));
    const WynikCli krotki = WykonajPolecenie({"dump", t.Sciezka("Krotki.shm")});
    QCOMPARE(krotki.kod, 1);
    QVERIFY2(krotki.blad.contains(QStringLiteral("za krótki: 1183 bajtów, potrzeba 1184")), qPrintable(krotki.blad));
}

// The launcher's command line as the entry format writes it: quoted arguments, the name whole;
// the program's icon.
void TestPlikowSchematow::wierszExecSkrotu()
{
    const QString tresc = TrescSkrotuDesktop(
        {.nazwa = QStringLiteral("Dzienny sklep"), .program = QStringLiteral("/opt/markolin/markolin"),
         .katalogRoboczy = QStringLiteral("/opt/markolin"), .przekazKatalog = false});
    const QStringList linie = tresc.split(u'\n');
    QCOMPARE(linie.first(), QStringLiteral("[Desktop Entry]"));
    QVERIFY(linie.contains(QStringLiteral("Exec=\"/opt/markolin/markolin\" \"RUN=Dzienny sklep\"")));
    QVERIFY(linie.contains(QStringLiteral("Path=/opt/markolin")));
    QVERIFY(linie.contains(QStringLiteral("Name=Dzienny sklep")));
    QVERIFY(linie.contains(QStringLiteral("Type=Application")));
    // The icon the package installs in the hicolor theme.
    QVERIFY(linie.contains(QStringLiteral("Icon=markolin")));
}

void TestPlikowSchematow::skrotUruchomionyPrzezGio_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("folderProgramu"); // inside the temporary directory
    QTest::addColumn<bool>("przekazKatalog");
    QTest::newRow("nazwa ze spacjami") << "Dzienny sklep" << "Markolin" << false;
    QTest::newRow("znaki powłoki w nazwie") << "Cena 100% $HOME `id`; & 'x'" << "Markolin" << false;
    QTest::newRow("folder programu ze spacją i ukośnikiem") << "Rano" << "Mój program\\1" << false;
    QTest::newRow("katalog z MARKOLIN_DIR") << "Wieczór 2" << "Markolin" << true;
}

// gio reads the launcher as a desktop does and starts its target: the stand-in program writes
// down the directory it runs in, its arguments one per line and MARKOLIN_DIR.
void TestPlikowSchematow::skrotUruchomionyPrzezGio()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, folderProgramu);
    QFETCH(bool, przekazKatalog);
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath(folderProgramu);
    QVERIFY(QDir().mkpath(katalog));
    const QString program = katalog + QStringLiteral("/markolin");
    const QString wynik = tmp.filePath(QStringLiteral("wynik.txt"));
    QFile skrypt(program);
    QVERIFY(skrypt.open(QIODevice::WriteOnly));
    skrypt.write("#!/bin/sh\n{ pwd; echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                 "echo \"dir=${MARKOLIN_DIR:-}\"; } > '" + wynik.toUtf8() + "'\n");
    skrypt.close();
    QVERIFY(skrypt.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString pulpit = tmp.filePath(QStringLiteral("Pulpit"));
    const WynikSkrotu skrot = UtworzSkrot(
        {.nazwa = nazwa, .program = program, .katalogRoboczy = katalog, .przekazKatalog = przekazKatalog}, pulpit);
    QVERIFY2(skrot.ok, qPrintable(skrot.blad));
    QCOMPARE(skrot.sciezka, pulpit + u'/' + nazwa + QStringLiteral(".desktop"));
    QVERIFY(QFileInfo(skrot.sciezka).isExecutable());

    const WynikNarzedzia gio = UruchomNarzedzie(QStringLiteral("gio"), {QStringLiteral("launch"), skrot.sciezka});
    QVERIFY2(gio.Udane(), qPrintable(gio.Opis()));
    // The stand-in writes its last line (MARKOLIN_DIR) last: wait for it.
    const auto tresc = [&] {
        QFile plik(wynik);
        return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(tresc().contains(QStringLiteral("dir=")) && tresc().endsWith(u'\n'), 10000);
    const QStringList linie = tresc().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(linie, QStringList({katalog, "1", "RUN=" + nazwa, "dir=" + (przekazKatalog ? katalog : QString())}));
}

QTEST_GUILESS_MAIN(TestPlikowSchematow)
#include "tst_PlikiSchematow.moc"
