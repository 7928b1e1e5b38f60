/*
 * Chooses the program's locale from its environment and filters Qt's own log output.
 * BezLokalizacji looks at the locale names for numbers and dates. UstawLokalizacjeProgramu falls
 * back to Polish/Poland when neither names a language, and installs the result as QLocale's
 * default. PomijajKomunikatyQt installs a handler that lets only critical and fatal messages
 * through, to the earlier handler or to stderr.
 */
#include "core/SrodowiskoProcesu.h"

#include <QProcessEnvironment>

#include <cstdio>

namespace {

QtMessageHandler obslugaQt = nullptr; // the handler Qt had before, for errors

// The locale an environment names for one category, with glibc's precedence.
QString NazwaLokalizacji(const QProcessEnvironment& s, const QString& kategoria)
{
    // The first non-empty variable wins. For example, with LC_ALL empty, LC_NUMERIC "pl_PL.UTF-8"
    // and LANG "C", the result is "pl_PL.UTF-8".
    for (const QString& zmienna : {QStringLiteral("LC_ALL"), kategoria, QStringLiteral("LANG")}) {
        const QString wartosc = s.value(zmienna);
        if (!wartosc.isEmpty())
            return wartosc;
    }
    return {};
}

// "C", "C.UTF-8", "POSIX" and nothing at all name no language.
bool Nazywa(const QString& lokalizacja)
{
    // Strips the codeset and the modifier. "de_DE.UTF-8@euro" becomes "de_DE", while "C.UTF-8"
    // becomes "C", which counts as no language.
    const QString jezyk = lokalizacja.section(u'.', 0, 0).section(u'@', 0, 0);
    return !jezyk.isEmpty() && jezyk != u"C" && jezyk != u"POSIX";
}

void ObsluzKomunikatQt(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (typ != QtCriticalMsg && typ != QtFatalMsg)
        return;
    if (obslugaQt)
        obslugaQt(typ, kontekst, tekst);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(tekst));
}

} // namespace

bool BezLokalizacji(const QProcessEnvironment& s)
{
    return !Nazywa(NazwaLokalizacji(s, QStringLiteral("LC_NUMERIC")))
           && !Nazywa(NazwaLokalizacji(s, QStringLiteral("LC_TIME")));
}

QLocale UstawLokalizacjeProgramu()
{
    const QLocale lokalizacja = BezLokalizacji(QProcessEnvironment::systemEnvironment())
                                    ? QLocale(QLocale::Polish, QLocale::Poland)
                                    : QLocale::system();
    QLocale::setDefault(lokalizacja);
    return lokalizacja;
}

void PomijajKomunikatyQt()
{
    // The previous handler is kept so that errors still go wherever Qt sent them before.
    obslugaQt = qInstallMessageHandler(ObsluzKomunikatQt);
}
