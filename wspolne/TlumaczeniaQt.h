#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Qt's own texts (the file chooser, the colour and font dialogs, the standard buttons) in Polish,
// from the toolkit's translations installed with the system (qtbase_pl.qm). The programs speak
// Polish whatever the environment's locale. Without the file they start all the same, with those
// texts in English; false then.
inline bool ZaladujTlumaczeniaQt(QCoreApplication& aplikacja,
                                 const QString& katalog = QLibraryInfo::path(QLibraryInfo::TranslationsPath))
{
    auto* tlumacz = new QTranslator(&aplikacja);
    if (tlumacz->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                      katalog)
        && QCoreApplication::installTranslator(tlumacz))
        return true;
    delete tlumacz;
    return false;
}
