#pragma once

// The windows on the shop database against a SQLite shop made by the test: the shop, finding
// controls by name, and the screenshots taken when MARKOLIN_ZRZUTY names a folder.
#include "SklepTestowy.h"

#include <QDir>
#include <QWidget>

inline void Zrzut(QWidget& okno, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("MARKOLIN_ZRZUTY");
    if (!katalog.isEmpty() && QDir().mkpath(katalog))
        okno.grab().save(katalog + u'/' + nazwa + QStringLiteral(".png"));
}

template <typename T>
T* Znajdz(const QWidget& okno, const char* nazwa)
{
    T* w = okno.findChild<T*>(QString::fromLatin1(nazwa));
    if (!w)
        qFatal("no %s", nazwa);
    return w;
}

// The supplier of document 17: longer than the document window can show.
inline const QString DostawcaDlugi = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Hurtownia Artykułów "
                                                    "Spożywczych i Przemysłowych „Społem” Spółdzielnia Spożywców");

// A shop of five products and three goods receipts; 17 listed before 230 (by date).
struct Sklep {
    SklepTestowy s{RodzajSerwera::SQLite, nullptr};

    Sklep()
    {
        const bool ok = s.Gotowy()
                        && s.Wstaw({{"1", "Mleko 2%", "5900000000017", "NABIAŁ", 2.99},
                                    {"2", "Mleczko", "5900000000024", "NABIAŁ", 1.49},
                                    {"3", "Masło", "5900000000031", "NABIAŁ", 6.99},
                                    {"4", "Chleb", "5900000000048", "PIECZYWO", 4.5},
                                    {"5", "Cukier", "5900000000055", "SYPKIE", 3.2}})
                        && s.WstawDokument(17, QDate::currentDate().addDays(-3), DostawcaDlugi, {{"1", 12}, {"3", 2}})
                        && s.WstawDokument(230, QDate::currentDate().addDays(-1), "Hurtownia B", {{"4", 5}})
                        && s.WstawDokument(5, QDate::currentDate().addDays(-60), "Stara dostawa", {{"5", 1}});
        if (!ok)
            qFatal("%s", qPrintable(s.Blad()));
        UstawOpcjeDomyslne(s.program().Opcje);
    }
    TProgram& p() { return s.program(); }
    KomunikatySkryptowe& komunikaty() { return s.t.komunikaty; }
};

