/*
 * Resolves file names against the program's folder one path component at a time. Each component is
 * matched to an existing entry in any letter case, so names stored with backslashes and in another
 * case still find their files.
 */
#include "core/KatalogProgramu.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The entry of `katalog` named `nazwa` in any letter case; an exact match wins.
QString Wpis(const QString& katalog, const QString& nazwa)
{
    // An exact spelling is tried first, so the folder is listed only when it fails; a name found
    // in no case comes back as given.
    if (QFileInfo::exists(katalog + u'/' + nazwa))
        return nazwa;
    const QStringList wpisy = QDir(katalog).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& wpis : wpisy)
        if (wpis.compare(nazwa, Qt::CaseInsensitive) == 0)
            return wpis;
    return nazwa;
}

} // namespace

KatalogProgramu::KatalogProgramu(QString sciezka) : sciezka_(QDir::cleanPath(std::move(sciezka))) {}

QString KatalogProgramu::Plik(const QString& nazwa) const
{
    QString czesci = nazwa;
    czesci.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(czesci))
        return czesci;
    QString sciezka = sciezka_;
    // Empty components from doubled or trailing slashes are skipped, and each resolved component
    // becomes the folder searched for the next.
    for (const QString& czesc : czesci.split(u'/', Qt::SkipEmptyParts))
        sciezka += u'/' + Wpis(sciezka, czesc);
    return sciezka;
}
