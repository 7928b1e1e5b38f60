// What the main window shows during a transfer: the time-left texts and the throttled updates.
#include "logika/WidokOkna.h"

#include <QTest>

class TestWidoku : public QObject {
    Q_OBJECT

private slots:
    void tekstStatusu_data();
    void tekstStatusu();
    void tekstWyslano_data();
    void tekstWyslano();
    void pelnaAktualizacjaCo500ms();
    void oczekiwanieMiga();
    void diagnostyka_data();
    void diagnostyka();
    void instrukcje();
};

void TestWidoku::tekstStatusu_data()
{
    // Each row gives bytes sent, total, speed in bytes per second, whether DIA is on, and the
    // expected text. An empty text stands for no value.
    QTest::addColumn<qint64>("wyslano");
    QTest::addColumn<qint64>("razem");
    QTest::addColumn<qint64>("szybkosc");
    QTest::addColumn<bool>("dia");
    QTest::addColumn<QString>("tekst");
    // Seconds left are the whole quotient of remaining bytes by speed, plus one: 50 000 B at 10
    // 000 B/s gives 5 + 1 = 6.
    QTest::newRow("50 000 B zostalo: 6 sek") << qint64(30000) << qint64(80000) << qint64(10000) << false
                                             << "Trwa transmisja (do końca pozostało ok. 6 sek)...";
    QTest::newRow("150 000 B zostalo: 16 sek") << qint64(30000) << qint64(180000) << qint64(10000) << false
                                               << "Trwa transmisja (do końca pozostało ok. 16 sek)...";
    // From 60 seconds up the time splits into minutes and seconds: 700 000 B gives 70 + 1 = 71,
    // shown as "1 min 11 sek".
    QTest::newRow("700 000 B zostalo: 1 min 11 sek") << qint64(30000) << qint64(730000) << qint64(10000) << false
                                                     << "Trwa transmisja (do końca pozostało ok. 1 min 11 sek)...";
    // Seconds after minutes are zero-padded to two digits: 610 000 B gives 62, so "1 min 02 sek".
    QTest::newRow("minuty i sekundy jednocyfrowe") << qint64(30000) << qint64(640000) << qint64(10000) << false
                                                   << "Trwa transmisja (do końca pozostało ok. 1 min 02 sek)...";
    // With DIA on, the speed is appended in brackets.
    QTest::newRow("z DIA") << qint64(30000) << qint64(80000) << qint64(10000) << true
                           << "Trwa transmisja (do końca pozostało ok. 6 sek)...   [10000 B/s]";
    // Below 20480 bytes sent no estimate is shown, and the DIA speed suffix is left out too.
    QTest::newRow("ponizej 20480 B") << qint64(20479) << qint64(80000) << qint64(10000) << true
                                     << "Trwa transmisja...";
    // With nothing left to send, one second is still shown because of the added one.
    QTest::newRow("od 20480 B") << qint64(20480) << qint64(20480) << qint64(10000) << false
                                << "Trwa transmisja (do końca pozostało ok. 1 sek)...";
    // A speed of 0 yields no value at all.
    QTest::newRow("niepoprawna: szybkosc nieznana") << qint64(30000) << qint64(80000) << qint64(0) << false
                                                    << QString();
}

void TestWidoku::tekstStatusu()
{
    QFETCH(qint64, wyslano);
    QFETCH(qint64, razem);
    QFETCH(qint64, szybkosc);
    QFETCH(bool, dia);
    QFETCH(QString, tekst);
    const std::optional<QString> status = TekstStatusu(wyslano, razem, szybkosc, dia);
    QCOMPARE(status.value_or(QString()), tekst);
    QCOMPARE(status.has_value(), !tekst.isEmpty());
}

void TestWidoku::tekstWyslano_data()
{
    QTest::addColumn<qint64>("wyslano");
    QTest::addColumn<qint64>("razem");
    QTest::addColumn<QString>("tekst");
    // The percent is rounded down: 454 of 1000 is 45.4, shown as 45.
    QTest::newRow("czesc") << qint64(454) << qint64(1000) << " Wysłano 454 z 1000 bajtów (45%)";
    QTest::newRow("calosc") << qint64(1000) << qint64(1000) << " Wysłano 1000 z 1000 bajtów (100%)";
    // An empty file counts as fully sent, at 100%.
    QTest::newRow("pusty plik") << qint64(0) << qint64(0) << " Wysłano 0 z 0 bajtów (100%)";
    // Counts beyond the 32-bit range are shown whole and the percent stays right, with 3e9 of 4e9
    // giving 75.
    QTest::newRow("duzy plik") << qint64(3000000000) << qint64(4000000000) << " Wysłano 3000000000 z 4000000000 bajtów (75%)";
}

void TestWidoku::tekstWyslano()
{
    QFETCH(qint64, wyslano);
    QFETCH(qint64, razem);
    QFETCH(QString, tekst);
    QCOMPARE(TekstWyslano(wyslano, razem), tekst);
}

// Only the animation moves on every packet; the lines and the caption change at most every
// 500 ms (the first time a second after the connection), and always at 100 %.
void TestWidoku::pelnaAktualizacjaCo500ms()
{
    WidokOkna widok;
    widok.pokaz_instrukcje(false);
    // The argument is the connection time in milliseconds, the reference for the first full update
    // one second later.
    widok.widok_transmisji(10000);
    QCOMPARE(widok.Stan().status, QStringLiteral("Nawiązano połączenie z kolektorem..."));
    QCOMPARE(widok.Stan().przycisk, QStringLiteral("Przerwij"));
    const QString animacja = widok.Stan().animacja;

    // At 999 ms after connecting, only the animation moves, with its last character rotated to the
    // front. The byte line, status and caption keep their start values.
    QVERIFY(widok.pokaz_postep(100, 1000, false, 5000, 10999));
    QCOMPARE(widok.Stan().animacja, animacja.right(1) + animacja.chopped(1));
    QCOMPARE(widok.Stan().wyslano, QString());
    QCOMPARE(widok.Stan().status, QStringLiteral("Nawiązano połączenie z kolektorem..."));
    QCOMPARE(widok.Stan().tytul, QStringLiteral("ZAZUDE"));

    // At exactly 1000 ms the full update happens. The status has no estimate because 200 bytes is
    // below the 20480 threshold, and the caption gets a percent prefix.
    QVERIFY(widok.pokaz_postep(200, 1000, false, 5000, 11000));
    QCOMPARE(widok.Stan().wyslano, QStringLiteral(" Wysłano 200 z 1000 bajtów (20%)"));
    QCOMPARE(widok.Stan().procent, 20);
    QCOMPARE(widok.Stan().status, QStringLiteral("Trwa transmisja..."));
    QCOMPARE(widok.Stan().tytul, QStringLiteral("(20%) ZAZUDE"));

    // At 499 ms after that update the call still returns true for the animation, but the percent
    // stays 20 although 300 bytes were sent.
    QVERIFY(widok.pokaz_postep(300, 1000, false, 5000, 11499));
    QCOMPARE(widok.Stan().procent, 20);
    QVERIFY(widok.pokaz_postep(1000, 1000, false, 5000, 11500));
    QCOMPARE(widok.Stan().procent, 100);
    QCOMPARE(widok.Stan().tytul, QStringLiteral("(100%) ZAZUDE"));
}

void TestWidoku::oczekiwanieMiga()
{
    WidokOkna widok;
    widok.widok_transmisji(0);
    // While waiting, the first call shows the status and the icon. After that the icon flips only
    // once 500 ms have passed since the last flip, and a call with nothing to change returns
    // false.
    QVERIFY(widok.pokaz_postep(100, 1000, true, 0, 5000));
    QCOMPARE(widok.Stan().status, QStringLiteral("Oczekiwanie na połączenie..."));
    QVERIFY(widok.Stan().ikonaOczekiwania);
    QVERIFY(!widok.pokaz_postep(100, 1000, true, 0, 5499));
    QVERIFY(widok.Stan().ikonaOczekiwania);
    QVERIFY(widok.pokaz_postep(100, 1000, true, 0, 5500));
    QVERIFY(!widok.Stan().ikonaOczekiwania);
    QVERIFY(widok.pokaz_postep(100, 1000, true, 0, 6000));
    QVERIFY(widok.Stan().ikonaOczekiwania);
    // The next accepted packet leaves the waiting state.
    QVERIFY(widok.pokaz_postep(200, 1000, false, 0, 6001));
    QVERIFY(!widok.Stan().ikonaOczekiwania);
}

void TestWidoku::diagnostyka_data()
{
    QTest::addColumn<int>("bajtow");
    QTest::addColumn<QString>("tekst");
    // Counters are right-aligned in three columns, the EXT one in four. The two answer bytes
    // appear in two-digit upper-case hex, with "--" for each byte not received, and the line ends
    // in CR only.
    QTest::newRow("dwa bajty") << 2 << "nak:   3  unkn:   1  ANS: 06 0C  ACK timeout:  12  EXT timeout:    2\r";
    QTest::newRow("jeden bajt") << 1 << "nak:   3  unkn:   1  ANS: 06 --  ACK timeout:  12  EXT timeout:    2\r";
    QTest::newRow("brak odpowiedzi") << 0 << "nak:   3  unkn:   1  ANS: -- --  ACK timeout:  12  EXT timeout:    2\r";
}

void TestWidoku::diagnostyka()
{
    QFETCH(int, bajtow);
    QFETCH(QString, tekst);
    Diagnostyka d;
    d.licznik_nak = 3;
    d.licznik_nieznanych = 1;
    // licznik_brak_odpowiedzi feeds the ACK timeout column and licznik_bledow_zapisu the EXT
    // timeout one.
    d.licznik_brak_odpowiedzi = 12;
    d.licznik_bledow_zapisu = 2;
    d.bajtowOdpowiedzi = bajtow;
    d.pierwszyBajt = 0x06;
    d.drugiBajt = 0x0C;
    // A view built without DIA returns false and keeps the panel hidden, while one built with true
    // shows the line.
    WidokOkna bezDia;
    QVERIFY(!bezDia.pokaz_diagnostyke(d));
    QVERIFY(!bezDia.Stan().diagnostykaWidoczna);
    WidokOkna zDia(true);
    QVERIFY(zDia.pokaz_diagnostyke(d));
    QVERIFY(zDia.Stan().diagnostykaWidoczna);
    QCOMPARE(zDia.Stan().diagnostyka, tekst);
}

void TestWidoku::instrukcje()
{
    WidokOkna ir;
    // In IR mode the current caption is cut to its first 18 characters before " - IR" is appended,
    // and the start icon gives way to the instruction icon.
    ir.Stan().tytul = QStringLiteral("123456789012345678901234");
    ir.pokaz_instrukcje(true);
    QCOMPARE(ir.Stan().tytul, QStringLiteral("123456789012345678 - IR"));
    QVERIFY(ir.Stan().tekst.endsWith(QStringLiteral("  adaptera IR...")));
    QVERIFY(!ir.Stan().ikonaStartu);
    QVERIFY(ir.Stan().ikonaInstrukcji);
    // In cable mode the caption is the plain name with no suffix, and the text ends with a
    // different instruction.
    WidokOkna kabel;
    kabel.pokaz_instrukcje(false);
    QCOMPARE(kabel.Stan().tytul, QStringLiteral("ZAZUDE"));
    QVERIFY(kabel.Stan().tekst.endsWith(QStringLiteral("   w zasięgu Bluetooth, IrDA...")));
}

QTEST_GUILESS_MAIN(TestWidoku)
#include "tst_Widok.moc"
