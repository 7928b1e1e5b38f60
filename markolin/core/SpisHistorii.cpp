/*
 * Lists the history files that exist and reads the names they hold. Files are checked in number
 * order; each one found has its header read, telling whether it came from compressing the
 * register, and gets an entry of its path and a line with path, "*", day and time.
 */
#include "core/SpisHistorii.h"

#include "core/FormatDaty.h"
#include "core/Historia.h"
#include "core/RekordBajtow.h"
#include "core/Srodowisko.h"

#include <QFile>
#include <QFileInfo>

QString TekstPozycjiHistorii(const QString& sciezka, const QDateTime& zmieniony, bool daneZKompresji,
                             const QLocale& locale)
{
    return sciezka + u'*' + FormatujDzien(zmieniony.date(), locale) + QStringLiteral("  (")
        + FormatujCzas(zmieniony.time(), locale)
        + (daneZKompresji ? QStringLiteral(") - Dane z kompresji rejestru") : QStringLiteral(")"));
}

QList<PozycjaHistorii> CzytajSpisHistorii(Srodowisko& s)
{
    QList<PozycjaHistorii> spis;
    for (int n = 1; n <= Historia::LiczbaPlikow; ++n) {
        const QString sciezka = s.katalog.Plik(Historia::NazwaPliku(n));
        const QFileInfo plik(sciezka);
        if (!plik.exists())
            continue;
        const std::optional<bool> kompresja = CzytajNaglowekHistorii(s, sciezka);
        // An unreadable header ends the list: later files are left out, earlier ones stay.
        if (!kompresja)
            break;
        spis.append({sciezka, TekstPozycjiHistorii(sciezka, plik.lastModified(), *kompresja, s.locale)});
    }
    return spis;
}

QStringList CzytajNazwyHistorii(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dane = plik.readAll();
    QStringList nazwy;
    // The first record is skipped; only whole records after it are read, and a trailing partial
    // one is ignored.
    for (qsizetype od = Historia::RozmiarRekordu; od + Historia::RozmiarRekordu <= dane.size();
         od += Historia::RozmiarRekordu)
        nazwy << OdczytRekordu(dane.constData() + od, Historia::RozmiarRekordu).Tekst(0, 50);
    return nazwy;
}
