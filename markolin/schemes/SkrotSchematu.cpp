/*
 * Creates a desktop shortcut that starts the program with a single "RUN=<name>" argument.
 * UtworzSkrot makes sure the desktop folder exists and then takes the platform's path. On Windows
 * the shell link object writes a .lnk file; elsewhere TrescSkrotuDesktop builds an XDG entry,
 * which UtworzDesktop writes atomically and marks executable. The Exec line is quoted in two
 * layers: each argument by ArgumentExec, then the whole line by WartoscWpisu.
 */
#include "schemes/SkrotSchematu.h"

#include "core/PlikiMagazynow.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_WIN
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#endif

namespace {

// A value of type string: backslash and the control characters escaped, a leading blank kept.
QString WartoscWpisu(const QString& tekst)
{
    // Example: " C:\p" becomes "\sC:\\p". The backslash is doubled in the loop, then the leading
    // blank is replaced; the doubling never changes a first character that is a blank.
    QString wynik;
    for (const QChar znak : tekst) {
        switch (znak.unicode()) {
        case u'\\': wynik += QStringLiteral("\\\\"); break;
        case u'\n': wynik += QStringLiteral("\\n"); break;
        case u'\t': wynik += QStringLiteral("\\t"); break;
        case u'\r': wynik += QStringLiteral("\\r"); break;
        default: wynik += znak;
        }
    }
    if (wynik.startsWith(u' '))
        wynik.replace(0, 1, QStringLiteral("\\s"));
    return wynik;
}

// One argument of Exec, quoted; the string escapes are applied to the whole line afterwards.
QString ArgumentExec(const QString& argument)
{
    // Example: the argument RUN=50% "x" gives "RUN=50%% \"x\"". WartoscWpisu then doubles each
    // backslash again, so the file holds \\", which a reader undoes in the reverse order.
    QString wynik = QStringLiteral("\"");
    for (const QChar znak : argument) {
        if (znak == u'"' || znak == u'`' || znak == u'$' || znak == u'\\')
            wynik += u'\\';
        if (znak == u'%')
            wynik += u'%';
        wynik += znak;
    }
    return wynik + u'"';
}

WynikSkrotu Nieudany(const QString& sciezka, const QString& blad)
{
    return {.ok = false, .sciezka = sciezka, .blad = blad};
}

#ifdef Q_OS_WIN
// The .lnk through the shell's link object: target, arguments, working directory and the
// program's first icon. The link object writes the file itself, not through ZapiszPlikAtomowo.
WynikSkrotu UtworzLnk(const SkrotSchematu& skrot, const QString& sciezka)
{
    // S_FALSE, returned when the thread is already initialised, also counts as success, so the
    // CoUninitialize below matches each successful call.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* lacze = nullptr;
    // hr ends up as the result of the first failed step or of Save, and it alone decides the
    // outcome; the results of the setters are not checked.
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&lacze));
    if (SUCCEEDED(hr)) {
        const QString program = QDir::toNativeSeparators(skrot.program);
        // The quotes keep "RUN=<name>" as one argument when the name contains blanks.
        const QString argumenty = u'"' + ArgumentSkrotu(skrot.nazwa) + u'"';
        lacze->SetPath(reinterpret_cast<const wchar_t*>(program.utf16()));
        lacze->SetArguments(reinterpret_cast<const wchar_t*>(argumenty.utf16()));
        lacze->SetWorkingDirectory(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(skrot.katalogRoboczy).utf16()));
        lacze->SetIconLocation(reinterpret_cast<const wchar_t*>(program.utf16()), 0);
        IPersistFile* plik = nullptr;
        hr = lacze->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&plik));
        if (SUCCEEDED(hr)) {
            // TRUE makes the saved file the link's current file; an existing shortcut with the
            // same name is overwritten.
            hr = plik->Save(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(sciezka).utf16()), TRUE);
            plik->Release();
        }
        lacze->Release();
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    if (FAILED(hr))
        return Nieudany(sciezka, QStringLiteral("HRESULT 0x%1").arg(quint32(hr), 8, 16, QChar(u'0')));
    return {.ok = true, .sciezka = sciezka, .blad = {}};
}
#else
WynikSkrotu UtworzDesktop(const SkrotSchematu& skrot, const QString& sciezka)
{
    if (const WynikZapisu zapis = ZapiszPlikAtomowo(sciezka, TrescSkrotuDesktop(skrot).toUtf8()); !zapis)
        return Nieudany(sciezka, zapis.opis);
    // Desktops start only launchers that may be executed.
    QFile::setPermissions(sciezka, QFile::permissions(sciezka) | QFile::ExeOwner | QFile::ExeUser);
    return {.ok = true, .sciezka = sciezka, .blad = {}};
}
#endif

} // namespace

QString ArgumentSkrotu(const QString& nazwa)
{
    return QStringLiteral("RUN=") + nazwa;
}

QString KatalogPulpitu()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString TrescSkrotuDesktop(const SkrotSchematu& skrot)
{
    // Example: program /opt/m/markolin and name Dzienny give "/opt/m/markolin" "RUN=Dzienny". With
    // przekazKatalog set, env comes first and sets MARKOLIN_DIR for the program.
    QString exec = ArgumentExec(skrot.program) + u' ' + ArgumentExec(ArgumentSkrotu(skrot.nazwa));
    if (skrot.przekazKatalog)
        exec = QStringLiteral("env ") + ArgumentExec(QStringLiteral("MARKOLIN_DIR=") + skrot.katalogRoboczy) + u' ' + exec;
    const QStringList linie = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.0"),
        QStringLiteral("Name=") + WartoscWpisu(skrot.nazwa),
        QStringLiteral("Comment=") + WartoscWpisu(QStringLiteral("Markolin SQL: schemat ") + skrot.nazwa),
        QStringLiteral("Exec=") + WartoscWpisu(exec),
        QStringLiteral("Path=") + WartoscWpisu(skrot.katalogRoboczy),
        // The program's icon, which the package installs in the hicolor theme.
        QStringLiteral("Icon=markolin"),
        QStringLiteral("Terminal=false"),
    };
    return linie.join(u'\n') + u'\n';
}

WynikSkrotu UtworzSkrot(const SkrotSchematu& skrot, const QString& katalogPulpitu)
{
    // An empty desktop location, or one that cannot be created, fails before any file is written,
    // and the folder is reported as the path.
    if (katalogPulpitu.isEmpty() || !QDir().mkpath(katalogPulpitu))
        return Nieudany(katalogPulpitu, QStringLiteral("nie ma folderu pulpitu"));
#ifdef Q_OS_WIN
    // The shortcut is named after the scheme, so creating it again for the same scheme replaces
    // the old one.
    return UtworzLnk(skrot, QDir(katalogPulpitu).filePath(skrot.nazwa + QStringLiteral(".lnk")));
#else
    return UtworzDesktop(skrot, QDir(katalogPulpitu).filePath(skrot.nazwa + QStringLiteral(".desktop")));
#endif
}

QString TekstBleduSkrotu(const WynikSkrotu& wynik)
{
    // Native separators make the path read the way the operator's system writes it.
    return QStringLiteral("Nie udało się utworzyć skrótu na pulpicie:\r\n%1\r\n%2")
        .arg(QDir::toNativeSeparators(wynik.sciezka), wynik.blad);
}
