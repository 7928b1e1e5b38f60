/*
 * Checks scheme names and reads and writes the fixed-size scheme record. BladNazwySchematu guards
 * the names that SciezkaSchematu turns into paths, and SciezkaSchematu asserts this in debug
 * builds. Czytajschemat and ZapiszSchemat log to the environment's journal and return the file
 * layer's result as an int code, with 0 for success. The record's bytes pass through
 * TSchemat::ZBajtow and Bajty.
 */
#include "schemes/PlikiSchematow.h"

#include "core/PlikiMagazynow.h"
#include "core/Srodowisko.h"
#include "schemes/TSchemat.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr qsizetype NajdluzszaNazwa = 120;
const QString ZnakiZabronione = QStringLiteral("\\/:*?\"<>|");

// Values below 0x20 and 0x7F (DEL) are the control characters; the other refused characters are
// those in ZnakiZabronione.
bool MaZnakZabroniony(const QString& nazwa)
{
    for (const QChar znak : nazwa)
        if (znak.unicode() < 0x20 || znak.unicode() == 0x7F || ZnakiZabronione.contains(znak))
            return true;
    return false;
}

// Windows opens the device, not a file, for these names with any extension.
bool NazwaUrzadzenia(const QString& nazwa)
{
    // Only the part before the first dot is tested, after trimming: "con.txt" and "Nul .x" match,
    // while "COM10" and "CONSOLE" do not.
    static const QRegularExpression urzadzenia(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                               QRegularExpression::CaseInsensitiveOption);
    return urzadzenia.match(nazwa.section(u'.', 0, 0).trimmed()).hasMatch();
}

QString Niedozwolona(const QString& nazwa, const QString& powod)
{
    return QStringLiteral("Nazwa schematu \"%1\" jest niedozwolona: %2").arg(nazwa, powod);
}

} // namespace

std::optional<QString> BladNazwySchematu(const QString& nazwa)
{
    if (nazwa.isEmpty())
        return std::nullopt;
    // The checks run in this order, so a name with several faults gets only the first message; the
    // length check comes last.
    if (MaZnakZabroniony(nazwa))
        return Niedozwolona(nazwa, QStringLiteral("nie może zawierać znaków \\ / : * ? \" < > | ani znaków sterujących."));
    if (nazwa.endsWith(u'.') || nazwa.endsWith(u' '))
        return Niedozwolona(nazwa, QStringLiteral("nie może kończyć się kropką ani spacją."));
    if (NazwaUrzadzenia(nazwa))
        return Niedozwolona(nazwa, QStringLiteral("jest nazwą urządzenia systemu (CON, PRN, AUX, NUL, COM1-COM9, "
                                                  "LPT1-LPT9)."));
    // The message shows only the first 20 characters followed by "...", so a very long name does
    // not flood the dialog.
    if (nazwa.size() > NajdluzszaNazwa)
        return Niedozwolona(nazwa.left(20) + QStringLiteral("..."),
                            QStringLiteral("może mieć najwyżej %1 znaków.").arg(NajdluzszaNazwa));
    return std::nullopt;
}

QString SciezkaSchematu(const KatalogProgramu& katalog, const QString& nazwa)
{
    // This check runs only in debug builds; a release build forms the path from any name.
    Q_ASSERT(!BladNazwySchematu(nazwa));
    return katalog.Plik(nazwa + RozszerzenieSchematu);
}

QString NazwaSchematuZPliku(const QString& sciezka)
{
    const QString plik = QFileInfo(sciezka).fileName();
    // Removes four characters whatever the extension is: "a.shm" gives "a", and ".shm" alone gives
    // an empty name.
    return plik.size() > 4 ? plik.chopped(4) : QString();
}

QString TekstBleduOdczytuSchematu(int kod)
{
    return QStringLiteral("W trakcie odczytu pliku schematu nastąpił błąd (#%1). Wykonanie schematu jest niemożliwe.")
        .arg(kod);
}

int Czytajschemat(Srodowisko& s, const QString& sciezka, TSchemat& schemat)
{
    s.dziennik.DopiszLog(QStringLiteral("Czytajschemat"));
    const OdczytRekordow odczyt = CzytajPoczatekPliku(sciezka, TSchemat::Rozmiar);
    // Only a failure to open reaches the operator here; a short read returns its code silently,
    // and schemat is assigned only in the Gotowe case.
    switch (odczyt.etap) {
    case OdczytRekordow::Etap::Otwarcie:
        s.komunikaty.Blad(TekstBleduOdczytuSchematu(odczyt.kod));
        return odczyt.kod;
    case OdczytRekordow::Etap::Odczyt:
        return odczyt.kod;
    case OdczytRekordow::Etap::Gotowe:
        break;
    }
    schemat = TSchemat::ZBajtow(odczyt.dane);
    return 0;
}

int ZapiszSchemat(Srodowisko& s, const QString& sciezka, const TSchemat& schemat)
{
    s.dziennik.DopiszLog(QStringLiteral("ZapiszSchemat"));
    if (const WynikZapisu zapis = ZapiszPlikAtomowo(sciezka, schemat.Bajty()); !zapis)
        return zapis.kod;
    // Logged only after the new file has taken the old one's place.
    s.dziennik.DopiszLog(QStringLiteral("ZapiszSchematy-OK"));
    return 0;
}
