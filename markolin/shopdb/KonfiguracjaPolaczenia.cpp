/*
 * Fills the connection page of the configuration window. With a connection configured, the fields
 * come from the first line of dir_baza.cfg, stripped of its password, and the password comes from
 * HasloBazy. Otherwise only the user "sa" is set.
 */
#include "shopdb/KonfiguracjaPolaczenia.h"

#include "core/KatalogProgramu.h"
#include "core/Tekst.h"
#include "shopdb/DirBaza.h"
#include "shopdb/HasloBazy.h"

#include <QFile>
#include <QFileInfo>

namespace {

std::optional<QString> PierwszaLinia(const QString& sciezka)
{
    QFile plik(sciezka);
    // A directory or a file that cannot be opened gives none; an empty file gives an empty string.
    if (QFileInfo(sciezka).isDir() || !plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray linia = plik.readLine();
    while (linia.endsWith('\n') || linia.endsWith('\r'))
        linia.chop(1);
    return Tekst::Z1250(linia);
}

} // namespace

PolaOknaPolaczenia CzytajPolaOknaPolaczenia(const KatalogProgramu& katalog, const TCiagPolaczenia& ciagPolaczenia,
                                            HasloBazy& hasla)
{
    const QString sciezka = SciezkaDirBaza(katalog);
    PolaOknaPolaczenia wynik;
    if (ciagPolaczenia.isEmpty() || !QFileInfo::exists(sciezka)) {
        wynik.pola.uzytkownik = QStringLiteral("sa");
        return wynik;
    }
    const std::optional<QString> linia = PierwszaLinia(sciezka);
    wynik.brakPliku = !linia.has_value();
    // The file's line takes priority; CiagPolaczenia is used only when the file cannot be read.
    wynik.ciag = linia ? TCiagPolaczenia(*linia).BezHaslaZCiagu() : ciagPolaczenia.BezHaslaZCiagu();
    wynik.pola = CzytajPola(wynik.ciag);
    if (wynik.ciag.WymagaHasla())
        wynik.pola.haslo = hasla.Haslo(NazwaHasla(katalog.Sciezka(), wynik.ciag));
    return wynik;
}

bool MoznaCzytacListeBaz(const TCiagPolaczenia& ciagOkna, const QString& serwer)
{
    if (serwer.trimmed().isEmpty())
        return false;
    // A blank server name always refuses the list.
    return ciagOkna.Tekst().trimmed().isEmpty() || ciagOkna.Rodzaj() == RodzajBazy::SqlServer;
}
