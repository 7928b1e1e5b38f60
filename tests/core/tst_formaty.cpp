/*
 * Data-driven Qt tests for FormatujLiczbe, FormatujDate and BezLokalizacji, checked against fixed
 * expected texts. Each slot ending in _data fills a table of rows, mostly through a local wiersz
 * lambda. The slot of the same name then QFETCHes one row at a time and compares the formatter's
 * output with QCOMPARE. Locales and moments are fixed constants, so the results do not depend on
 * the machine. zaokraglenieJakZapisane checks rounding by brute force over whole ranges instead of
 * a table.
 */
#include "core/FormatDaty.h"
#include "core/FormatLiczby.h"
#include "core/SrodowiskoProcesu.h"

#include <QProcessEnvironment>

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Both locales are built here and passed into every row. Polish gives ',' as the decimal point and
// a no-break space between groups; C gives '.' and ','.
const QLocale polski(QLocale::Polish, QLocale::Poland);
const QLocale c = QLocale::c();

// One second before a year ends, so every field is at its two-digit maximum and the month is the
// last one.
const QDateTime sylwester(QDate(2024, 12, 31), QTime(23, 59, 59));
const QDateTime polnoc(QDate(2025, 1, 1), QTime(0, 0, 0));
// Every field is below ten (day 5, month 3, 7:08:09), so single letters and doubled letters give
// different texts.
const QDateTime rano(QDate(2024, 3, 5), QTime(7, 8, 9));  // a Tuesday

} // namespace

class TestFormaty : public QObject {
    Q_OBJECT

private slots:
    void liczby_data();
    void liczby();
    void zaokraglenieJakZapisane_data();
    void zaokraglenieJakZapisane();
    void daty_data();
    void daty();
    void nazwyMiesiecy();
    void bezLokalizacji_data();
    void bezLokalizacji();
};

// Expected Polish texts write the group separator as \u00A0, the one Qt's Polish locale gives.
void TestFormaty::liczby_data()
{
    // These names and types must match the QFETCH calls in liczby, and their order must match the
    // << order in wiersz.
    QTest::addColumn<QString>("wzorzec");
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("oczekiwany");

    // nazwa labels the row in failure output. The pattern is read as UTF-8 so that literal text
    // such as "zł" reaches the formatter intact.
    const auto wiersz = [](const char* nazwa, const char* wzorzec, double wartosc, const QLocale& locale,
                           const QString& oczekiwany) {
        QTest::newRow(nazwa) << QString::fromUtf8(wzorzec) << wartosc << locale << oczekiwany;
    };

    // Patterns the program itself uses.
    wiersz("cena", "#,##0.00 zł", 1234.5, polski, u"1\u00A0234,50 zł"_qs);
    // This is the pattern of the row above, run under C. The ',' and '.' in a pattern stand for
    // the locale's separators, so the output swaps them.
    wiersz("cena-c", "#,##0.00 zł", 1234.5, c, u"1,234.50 zł"_qs);
    wiersz("cena-mala", "#,##0.00 zł", 0.5, polski, u"0,50 zł"_qs);
    wiersz("grosze-5", "#00", 5, polski, u"05"_qs);
    wiersz("grosze-34", "#00", 34, polski, u"34"_qs);
    wiersz("grosze-7", "#00", 7, polski, u"07"_qs);
    wiersz("licznik-30000", "#,##0", 30000, polski, u"30\u00A0000"_qs);
    wiersz("licznik-zero", "#,##0", 0, polski, u"0"_qs);
    wiersz("rozmiar-w-nawiasie", "(#,##0 B)", 3120016, polski, u"(3\u00A0120\u00A0016 B)"_qs);
    // A single ',' among the integer places turns on grouping by threes wherever it stands. The
    // three 0s after '.' fix three decimals: 4.1234 is cut to 4,123 and 12345.6 is padded to 12
    // 345,600.
    wiersz("ilosc-3-miejsca", "#,###0.000", 4.1234, polski, u"4,123"_qs);
    wiersz("ilosc-tysiace", "#,###0.000", 12345.6, polski, u"12\u00A0345,600"_qs);
    wiersz("cena-za-kg", "Cana za 1 kg:  #,##0.00 zł", 7.7, polski, u"Cana za 1 kg:  7,70 zł"_qs);
    // With no decimal places, 9999.99 rounds to 10000, which then needs a group separator.
    wiersz("cena-calkowita-w-gore", "#,##0", 9999.99, polski, u"10\u00A0000"_qs);

    // Digit places.
    wiersz("cyfry-ponad-miejsca", "#0", 1234, polski, u"1234"_qs);
    wiersz("zero-wymusza-dalsze", "0##", 5, polski, u"005"_qs);
    // With only # before the point, no integer digit is written and unfilled # decimals are
    // dropped. So 0.5 gives ",5", and 5 gives "5" with no separator.
    wiersz("hash-bez-zera", "#.##", 0.5, polski, u",5"_qs);
    wiersz("hash-calkowita", "#.##", 5, polski, u"5"_qs);
    wiersz("hash-ulamek", "#.##", 5.1, polski, u"5,1"_qs);
    wiersz("ulamek-0#", "0.0#", 1.5, polski, u"1,5"_qs);
    wiersz("ulamek-0#-pelny", "0.0#", 1.25, polski, u"1,25"_qs);
    // A 0 written after a # in the decimals forces both places, so 1.5 becomes 1,50.
    wiersz("ulamek-#0", "0.#0", 1.5, polski, u"1,50"_qs);
    wiersz("tylko-ulamek", ".00", 1.5, polski, u"1,50"_qs);
    // Digits fill the places from the right, across literal text. Extra integer digits go to the
    // leftmost group, so 123456 gives "1234-56".
    wiersz("tekst-miedzy-cyframi", "00-00", 1234, polski, u"12-34"_qs);
    wiersz("tekst-miedzy-cyframi-zera", "00-00", 5, polski, u"00-05"_qs);
    wiersz("tekst-miedzy-cyframi-nadmiar", "00-00", 123456, polski, u"1234-56"_qs);

    // Grouping.
    wiersz("grupy-miliony", "#,##0.00", 1234567.891, polski, u"1\u00A0234\u00A0567,89"_qs);
    wiersz("grupy-miliony-c", "#,##0.00", 1234567.891, c, u"1,234,567.89"_qs);
    wiersz("grupy-przecinek-gdziekolwiek", "#,0", 1234567, polski, u"1\u00A0234\u00A0567"_qs);
    // Forced zeros are grouped like real digits: 5 under "0,000" gives "0 005".
    wiersz("grupy-wymuszone-zera", "0,000", 5, polski, u"0\u00A0005"_qs);
    wiersz("przecinek-przed-cyframi", "Cena, 0.00", 1234, polski, u"Cena, 1234,00"_qs);
    wiersz("przecinek-po-cyfrach", "0 zł, netto", 1234, polski, u"1234 zł, netto"_qs);
    // Only the first '.' among the placeholders is the decimal point; the later dots in "m.in."
    // stay text.
    wiersz("druga-kropka-to-tekst", "0.00 m.in.", 5, polski, u"5,00 m.in."_qs);

    // Rounding: halves away from zero, on the value as written.
    wiersz("pol-w-gore", "0", 0.5, polski, u"1"_qs);
    wiersz("minus-pol", "0", -0.5, polski, u"-1"_qs);
    wiersz("dwa-i-pol-nie-do-parzystej", "0", 2.5, polski, u"3"_qs);
    wiersz("1.005", "0.00", 1.005, polski, u"1,01"_qs);
    wiersz("2.675", "0.00", 2.675, polski, u"2,68"_qs);
    // A value just under the half stays down, so only written decimals that reach 5 in the third
    // place round up.
    wiersz("1.004999", "0.00", 1.004999, polski, u"1,00"_qs);
    // Rounding carries into a new digit: 999.995 becomes 1000.00, and the new thousands digit gets
    // its separator.
    wiersz("999.995-przeniesienie", "#,##0.00", 999.995, polski, u"1\u00A0000,00"_qs);
    wiersz("minus-999.995", "0.00", -999.995, polski, u"-1000,00"_qs);
    wiersz("0.995-do-calosci", "#.##", 0.995, polski, u"1"_qs);

    // Signs and sections.
    wiersz("ujemna-jedna-sekcja", "#,##0.00 zł", -1234.5, polski, u"-1\u00A0234,50 zł"_qs);
    wiersz("ujemna-za-tekstem", "Cena: 0.00", -5, polski, u"Cena: -5,00"_qs);
    wiersz("ujemna-bez-calkowitych", "#.##", -0.5, polski, u"-,5"_qs);
    wiersz("dwie-sekcje-dodatnia", "0.00;(0.00)", 5, polski, u"5,00"_qs);
    // The second section serves negatives, and its literal text replaces the minus sign.
    wiersz("dwie-sekcje-ujemna", "0.00;(0.00)", -5, polski, u"(5,00)"_qs);
    wiersz("dwie-sekcje-ujemna-c", "0.00;(0.00)", -1.005, c, u"(1.01)"_qs);
    // The negative section rounds with its own places, so -2.5 under "0" becomes 3. The '-' shown
    // is that section's literal text.
    wiersz("dwie-sekcje-wlasne-miejsca", "0.00;-0", -2.5, polski, u"-3"_qs);
    // The zero section is chosen after rounding with the first section. 0.004 and -0.004 become
    // 0,00 and so print "zero", while 0.005 rounds to 0,01 and stays positive.
    wiersz("trzy-sekcje-zero", "0.00;(0.00);\"zero\"", 0, polski, u"zero"_qs);
    wiersz("trzy-sekcje-zaokraglona-do-zera", "0.00;(0.00);\"zero\"", 0.004, polski, u"zero"_qs);
    wiersz("trzy-sekcje-ujemna-do-zera", "0.00;(0.00);\"zero\"", -0.004, polski, u"zero"_qs);
    wiersz("trzy-sekcje-dodatnia", "0.00;(0.00);\"zero\"", 0.005, polski, u"0,01"_qs);
    wiersz("sekcja-zera-z-cyframi", "0;-0;0.000", 0, polski, u"0,000"_qs);
    // A negative value that rounds to zero loses its sign. With two sections, it takes the
    // positive one and not the parentheses.
    wiersz("ujemna-do-zera-bez-znaku", "0.00", -0.004, polski, u"0,00"_qs);
    wiersz("ujemna-do-zera-dwie-sekcje", "0.00;(0.00)", -0.004, polski, u"0,00"_qs);
    wiersz("ujemne-zero", "0.00", -0.0, polski, u"0,00"_qs);
    // An empty section falls back to the first section: negatives then get a '-', and zero gets
    // the first section's form.
    wiersz("pusta-sekcja-ujemnych", "0.00;;\"zero\"", -5, polski, u"-5,00"_qs);
    wiersz("pusta-sekcja-zera", "0.00;(0.00);", 0, polski, u"0,00"_qs);

    // Quoted text is copied whole, whatever it holds.
    wiersz("cudzyslow-znaki-wzorca", "\"0#.,;\" 0.00", 1.5, polski, u"0#.,; 1,50"_qs);
    wiersz("apostrof-znaki-wzorca", "'0#.,;' 0.00", 1.5, polski, u"0#.,; 1,50"_qs);
    wiersz("cudzyslow-znaki-wzorca-c", "\"., \"#,##0.0", 1234.56, c, u"., 1,234.6"_qs);
    // A ';' inside quotes does not end a section, so -3 still selects "(0)".
    wiersz("srednik-w-cudzyslowie", "0 \"a;b\";(0)", -3, polski, u"(3)"_qs);
    wiersz("cudzyslow-w-apostrofach", "'it\"s' 0", 5, polski, u"it\"s 5"_qs);

    // Large and tiny values.
    wiersz("bilard", "#,##0", 1e15, polski, u"1\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000"_qs);
    wiersz("duza-z-groszami", "#,##0.00", 123456789012.34, polski, u"123\u00A0456\u00A0789\u00A0012,34"_qs);
    // Large values keep every digit and no exponent: 1e20 under "0" prints 21 digits.
    wiersz("1e20", "0", 1e20, polski, u"100000000000000000000"_qs);
    wiersz("bardzo-mala", "0.00", 1e-300, polski, u"0,00"_qs);

    // An empty pattern: the locale's general form.
    wiersz("pusty", "", 1234.5, polski, u"1234,5"_qs);
    wiersz("pusty-c", "", 1234.5, c, u"1234.5"_qs);
    // 0.1 + 0.2 is not exactly 0.3 as a double; rounding to 15 significant digits hides the
    // difference.
    wiersz("pusty-15-cyfr", "", 0.1 + 0.2, polski, u"0,3"_qs);
    wiersz("pusty-ujemna", "", -2.5, polski, u"-2,5"_qs);
    wiersz("pusty-wykladnik", "", 1e20, polski, u"1E+20"_qs);
    wiersz("puste-sekcje-ujemna", ";", -2.5, polski, u"-2,5"_qs);

    // Patterns and values that make no sense still give a text.
    wiersz("niezamkniety-cudzyslow", "0 \"zł;", 5, polski, u"5 zł;"_qs);
    // Sections after the third are ignored. The unquoted "zero" is copied as text, because its
    // letters are not placeholders.
    wiersz("czwarta-sekcja-pomijana", "0;(0);zero;inne", 0, polski, u"zero"_qs);
    wiersz("bez-cyfr", "Brak", 5, polski, u"Brak"_qs);
    wiersz("bez-cyfr-ujemna", "Brak", -5, polski, u"-Brak"_qs);
    // NaN and infinities bypass the pattern and print as "nan" and "-inf".
    wiersz("nie-liczba", "0.00", std::numeric_limits<double>::quiet_NaN(), polski, u"nan"_qs);
    wiersz("nieskonczonosc", "#,##0", -std::numeric_limits<double>::infinity(), polski, u"-inf"_qs);
}

void TestFormaty::liczby()
{
    QFETCH(QString, wzorzec);
    QFETCH(double, wartosc);
    QFETCH(QLocale, locale);
    QFETCH(QString, oczekiwany);

    QCOMPARE(FormatujLiczbe(wzorzec, wartosc, locale), oczekiwany);
}

// Every value with three decimals in a range, against integer arithmetic on the decimal
// the operator wrote: many of them lie just below a half as doubles (1.005, 2.675, ...).
void TestFormaty::zaokraglenieJakZapisane_data()
{
    // Each row starts a block of 400000 consecutive thousandths. The first block runs from
    // -200.000 to 199.999 across zero; the second starts at 1234567.000, where a double has fewer
    // bits left for the fraction.
    QTest::addColumn<qint64>("tysiaczneOd");
    QTest::newRow("wokol-zera") << qint64(-200000);
    QTest::newRow("miliony") << qint64(1234567000);
}

void TestFormaty::zaokraglenieJakZapisane()
{
    QFETCH(qint64, tysiaczneOd);
    for (qint64 k = tysiaczneOd; k < tysiaczneOd + 400000; ++k) {
        // This is exact half-up rounding of |k| thousandths to hundredths in integers: k = 1005
        // gives (1005 + 5) / 10 = 101, and k = -2675 gives 268.
        const qint64 setne = (std::llabs(k) + 5) / 10;
        // No sign is shown when the rounded value is zero: k = -4 gives setne 0 and the text
        // "0.00".
        const QString znak = k < 0 && setne > 0 ? u"-"_qs : QString();
        // 101 splits into "1" and the padded remainder "01", giving "1.01".
        const QString oczekiwany =
            znak + QString::number(setne / 100) + u'.' + QString::number(setne % 100).rightJustified(2, u'0');
        // The C locale makes the decimal point '.', as in the expected text.
        const QString wynik = FormatujLiczbe(u"0.00"_qs, double(k) / 1000, c);
        // A plain comparison avoids 400000 QCOMPARE calls. QFAIL stops at the first mismatch,
        // naming k, the result and the expected text.
        if (wynik != oczekiwany)
            QFAIL(qPrintable(u"%1/1000: %2, expected %3"_qs.arg(k).arg(wynik, oczekiwany)));
    }
}

void TestFormaty::daty_data()
{
    QTest::addColumn<QString>("wzorzec");
    QTest::addColumn<QDateTime>("kiedy");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("oczekiwany");

    const auto wiersz = [](const char* nazwa, const char* wzorzec, const QDateTime& kiedy, const QLocale& locale,
                           const char* oczekiwany) {
        // The expected text is read as UTF-8 too, so month names with Polish letters compare
        // equal.
        QTest::newRow(nazwa) << QString::fromUtf8(wzorzec) << kiedy << locale << QString::fromUtf8(oczekiwany);
    };

    // The print-date element's own patterns.
    wiersz("wydrukowano-nazwa", "\"Wydrukowano: \"yyyy-mmmm-dd hh:nn", sylwester, polski,
           "Wydrukowano: 2024-grudzień-31 23:59");
    wiersz("wydruk-nazwa-polnoc", "\"Wydruk.: \"yyyy-mmmm-dd hh:nn", polnoc, polski, "Wydruk.: 2025-styczeń-01 00:00");
    wiersz("numery", "yyyy-mm-dd hh:nn", rano, polski, "2024-03-05 07:08");
    wiersz("numery-przed-polnoca", "yyyy-mm-dd hh:nn", sylwester, polski, "2024-12-31 23:59");
    wiersz("sama-data", "\"Wydruk.: \"yyyy-mm-dd", polnoc, polski, "Wydruk.: 2025-01-01");

    // Short and long forms.
    wiersz("bez-zer", "d.m.yy h:n:s", rano, polski, "5.3.24 7:8:9");
    wiersz("z-zerami", "dd.mm.yyyy hh:nn:ss", rano, polski, "05.03.2024 07:08:09");
    wiersz("polnoc-godzina", "h:nn", polnoc, polski, "0:00");
    wiersz("rok-dwucyfrowy", "yy", QDateTime(QDate(2005, 6, 1), QTime(12, 0)), polski, "05");
    wiersz("nazwa-krotka", "mmm", sylwester, polski, "gru");
    wiersz("nazwy-c", "mmm/mmmm", sylwester, c, "Dec/December");
    wiersz("dni-tygodnia", "ddd dddd", rano, polski, "wt. wtorek");
    // Longer runs clamp to the longest form: five y print the four-digit year, three h, n or s
    // print two digits, and five m or d print the full names. A lone y prints two digits.
    wiersz("dlugie-serie", "yyyyy-y hhh nnn sss mmmmm ddddd", rano, polski, "2024-24 07 08 09 marzec wtorek");
    wiersz("wielkie-litery", "YYYY-MM-DD HH:NN:SS", sylwester, polski, "2024-12-31 23:59:59");
    wiersz("mieszane-litery", "Yyyy-mM", sylwester, polski, "2024-12");

    // "m" after an hour is the minute.
    wiersz("minuty-po-godzinie", "hh:mm", rano, polski, "07:08");
    wiersz("minuty-tuz-po-godzinie", "hmm", rano, polski, "708");
    wiersz("minuty-po-cytacie", "hh\" h \"mm", rano, polski, "07 h 08");
    wiersz("miesiac-przed-godzina", "mm hh", rano, polski, "03 07");
    // Only the first m run after the hour means minutes, so the second "mm" prints the month.
    wiersz("miesiac-po-minutach", "hh:mm:mm", rano, polski, "07:08:03");
    // An unquoted letter between the hour and "mm" breaks the link.
    wiersz("litera-rozdziela", "hh x mm", rano, polski, "07 x 03");
    wiersz("nazwa-po-godzinie", "hh mmm", rano, polski, "07 mar");

    // Copied text.
    wiersz("apostrofy", "'d' d", rano, polski, "d 5");
    // Characters that are not pattern letters, such as brackets, '/', t and z, are copied as they
    // are.
    wiersz("inne-znaki", "[d/m] t.z", rano, polski, "[5/3] t.z");

    // An empty pattern: the locale's short date and long time, without the time zone.
    wiersz("pusty", "", sylwester, polski, "31.12.2024 23:59:59");
    wiersz("pusty-polnoc", "", polnoc, polski, "1.01.2025 00:00:00");
    wiersz("pusty-c", "", sylwester, c, "31 Dec 2024 23:59:59");
    wiersz("pusty-usa", "", sylwester, QLocale(QLocale::English, QLocale::UnitedStates), "12/31/24 11:59:59 PM");

    // Broken input.
    wiersz("niezamkniety-cudzyslow", "yyyy \"abc", rano, polski, "2024 abc");
    // An invalid QDateTime gives an empty text whatever the pattern.
    wiersz("nieprawidlowa-chwila", "yyyy-mm-dd", QDateTime(), polski, "");
    wiersz("nieprawidlowa-chwila-pusty", "", QDateTime(), polski, "");
}

void TestFormaty::daty()
{
    QFETCH(QString, wzorzec);
    QFETCH(QDateTime, kiedy);
    QFETCH(QLocale, locale);
    QFETCH(QString, oczekiwany);

    QCOMPARE(FormatujDate(wzorzec, kiedy, locale), oczekiwany);
}

// The nominative, as a month stands alone on a label ("grudzień", not "grudnia").
void TestFormaty::nazwyMiesiecy()
{
    const char* const nazwy[] = {"styczeń", "luty",     "marzec",   "kwiecień", "maj",         "czerwiec",
                                 "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
        const QDateTime kiedy(QDate(2024, miesiac, 15), QTime(12, 0));
        QCOMPARE(FormatujDate(u"mmmm"_qs, kiedy, polski), QString::fromUtf8(nazwy[miesiac - 1]));
    }
}

// Whether the environment names a locale for numbers or dates, with the C library's precedence:
// LC_ALL over the category over LANG. (Whole runs under such environments: tst_cli_druk.)
void TestFormaty::bezLokalizacji_data()
{
    QTest::addColumn<QStringList>("zmienne");
    QTest::addColumn<bool>("bez");
    QTest::newRow("nic") << QStringList{} << true;
    QTest::newRow("puste LANG") << QStringList{"LANG="} << true;
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << true;
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << true;
    // LC_ALL wins over LANG in both directions. Only LC_NUMERIC and LC_TIME are consulted besides
    // these two, so a named LC_MESSAGES changes nothing.
    QTest::newRow("LC_ALL=C nad polskim LANG") << QStringList{"LANG=pl_PL.UTF-8", "LC_ALL=C"} << true;
    QTest::newRow("polski") << QStringList{"LANG=pl_PL.UTF-8"} << false;
    QTest::newRow("LC_ALL nad C") << QStringList{"LANG=C", "LC_ALL=de_DE.UTF-8"} << false;
    QTest::newRow("tylko daty nazwane") << QStringList{"LANG=C.UTF-8", "LC_TIME=en_GB.UTF-8"} << false;
    QTest::newRow("tylko liczby nazwane") << QStringList{"LC_NUMERIC=en_US"} << false;
    QTest::newRow("inne kategorie się nie liczą") << QStringList{"LANG=C", "LC_MESSAGES=pl_PL.UTF-8"} << true;
    QTest::newRow("z modyfikatorem") << QStringList{"LANG=sr_RS@latin"} << false;
}

void TestFormaty::bezLokalizacji()
{
    QFETCH(QStringList, zmienne);
    QFETCH(bool, bez);
    // This is an empty environment, not the process's own, so the variables of the machine running
    // the tests cannot change the result.
    QProcessEnvironment s;
    for (const QString& z : zmienne)
        s.insert(z.section(u'=', 0, 0), z.section(u'=', 1));
    QCOMPARE(BezLokalizacji(s), bez);
}

QTEST_GUILESS_MAIN(TestFormaty)
#include "tst_formaty.moc"
