/*
 * Computes the texts of the information window: the size and free space of one volume, the fixed
 * limits and whole-record sizes of the stores, and how much of each store is in use. Every number
 * goes through FormatujLiczbe with the given locale.
 */
#include "mainwindow/InformacjeProgramu.h"

#include "core/FormatLiczby.h"
#include "core/TBazaGrup.h"
#include "core/TBazaPLU.h"
#include "core/TBazaRejestru.h"
#include "layouts/TBazaKrojow.h"

#include <QStorageInfo>

#include <cmath>

namespace {

const QString Ilosc = QStringLiteral("#,##0");
const QString Rozmiar = QStringLiteral("(#,##0 B)");

// The sizes of the stores as whole records in the program's files and memory.
constexpr double RozmiarKrojow = 420768;
constexpr double RozmiarPlu = 3120016;
constexpr double RozmiarGrup = 36004;
constexpr double RozmiarRejestru = 2600008;

// Counts the active layouts among numbers 1..LiczbaKrojow; each true adds one.
int KrojeWUzyciu(const TBazaKrojow& kroje)
{
    int ile = 0;
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        ile += kroje.Aktywny(n);
    return ile;
}

} // namespace

QString TekstRozmiaruDysku(qint64 bajty, const QLocale& locale)
{
    if (bajty < 0)
        return QStringLiteral("-1");
    const double mb = bajty / (1024.0 * 1024.0);
    // The rounded megabytes decide the unit, so a size that would read 1000 MB is given in GB
    // instead.
    if (std::round(mb) < 1000)
        return FormatujLiczbe(QStringLiteral("#,##0 MB"), mb, locale);
    return FormatujLiczbe(QStringLiteral("#,##0.0 GB"), mb / 1024.0, locale);
}

InformacjeProgramu ZbierzInformacje(const QString& katalogProgramu, const MagazynyInformacji& m, const QLocale& locale)
{
    const auto liczba = [&](double wartosc) { return FormatujLiczbe(Ilosc, wartosc, locale); };
    const auto rozmiar = [&](double wartosc) { return FormatujLiczbe(Rozmiar, wartosc, locale); };
    InformacjeProgramu i;

    // On Windows drive C:, as the window says; elsewhere the volume that holds the program.
#ifdef Q_OS_WIN
    Q_UNUSED(katalogProgramu);
    const QStorageInfo dysk(QStringLiteral("C:/"));
    i.nazwaDysku = QStringLiteral("C:");
#else
    const QStorageInfo dysk(katalogProgramu);
    i.nazwaDysku = dysk.rootPath();
#endif
    // An invalid or unready volume reports both of its sizes as -1.
    const bool znany = dysk.isValid() && dysk.isReady();
    i.dyskMax = TekstRozmiaruDysku(znany ? dysk.bytesTotal() : -1, locale);
    i.dyskWolne = TekstRozmiaruDysku(znany ? dysk.bytesAvailable() : -1, locale);

    i.maxKroi = liczba(TBazaKrojow::LiczbaKrojow);
    i.maxPlu = liczba(TBazaPLU::Pojemnosc);
    i.maxGrup = liczba(TBazaGrup::Pojemnosc);
    i.maxRejestr = liczba(TBazaRejestru::Pojemnosc);
    i.maxKroiRam = rozmiar(RozmiarKrojow);
    i.maxPluRam = rozmiar(RozmiarPlu);
    i.maxGrupRam = rozmiar(RozmiarGrup);
    i.maxRejestrRam = rozmiar(RozmiarRejestru);

    i.iloscKroi = liczba(KrojeWUzyciu(m.kroje));
    i.iloscPlu = liczba(m.produkty.LiczbaPLU);
    i.iloscGrup = liczba(m.grupy.LiczbaGrup);
    i.iloscRejestr = liczba(m.rejestr.LiczbaPozycji);
    return i;
}
