#pragma once

#include <QLocale>
#include <QString>

class TBazaGrup;
class TBazaKrojow;
class TBazaPLU;
class TBazaRejestru;

// The figures of the information window, computed afresh every time it opens.
struct InformacjeProgramu {
    QString nazwaDysku; // "C:" on Windows; elsewhere the root of the volume holding the program directory
    QString dyskMax;    // TekstRozmiaruDysku; "-1" when the volume cannot be asked
    QString dyskWolne;

    // Limits of the stores and their sizes as whole records, fixed.
    QString maxKroi, maxPlu, maxGrup, maxRejestr;
    QString maxKroiRam, maxPluRam, maxGrupRam, maxRejestrRam;

    // How much of each store is in use.
    QString iloscKroi, iloscPlu, iloscGrup, iloscRejestr;
};

struct MagazynyInformacji {
    const TBazaKrojow& kroje;
    const TBazaPLU& produkty;
    const TBazaGrup& grupy;
    const TBazaRejestru& rejestr;
};

// A disk size as an operator reads it: "512 MB" below 1000 MB, else "12,3 GB" (1 MB = 1024 x 1024
// bytes, as the system's own disk windows count); a negative size, an unknown one, as "-1".
[[nodiscard]] QString TekstRozmiaruDysku(qint64 bajty, const QLocale& locale);

[[nodiscard]] InformacjeProgramu ZbierzInformacje(const QString& katalogProgramu, const MagazynyInformacji& m,
                                                  const QLocale& locale);
