#include "printing/ZapisanePdf.h"

#include "core/Komunikaty.h"
#include "core/Tekst.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// More names would make the box taller than a small screen; the folder shows them all.
constexpr int NajwiecejNazw = 10;

QString Katalog(const QString& plik)
{
    return QFileInfo(plik).absolutePath();
}

} // namespace

QString TekstZapisanychPdf(const QStringList& pliki)
{
    const QString katalog = Katalog(pliki.first());
    QString tekst = QStringLiteral("Zapisano %1 %2 PDF w katalogu %3:")
                        .arg(QString::number(pliki.size()),
                             Tekst::Odmiana(pliki.size(), QStringLiteral("plik"), QStringLiteral("pliki"),
                                            QStringLiteral("plików")),
                             QDir::toNativeSeparators(katalog));
    for (const QString& plik : pliki.first(std::min<qsizetype>(pliki.size(), NajwiecejNazw)))
        tekst += QStringLiteral("\r\n- ")
            + (Katalog(plik) == katalog ? QFileInfo(plik).fileName() : QDir::toNativeSeparators(plik));
    if (pliki.size() > NajwiecejNazw)
        tekst += QStringLiteral("\r\n- ...");
    return tekst;
}

void ZglosZapisanePdf(Komunikaty& komunikaty, const QStringList& pliki, QObject* okno)
{
    if (pliki.isEmpty())
        return;
    Komunikat k;
    k.tekst = TekstZapisanychPdf(pliki);
    k.dodatkowy = TekstOtworzKatalog;
    k.wlasciciel = okno;
    if (komunikaty.Pokaz(k) == Odpowiedz::Dodatkowa)
        komunikaty.OtworzKatalog(Katalog(pliki.first()));
}
