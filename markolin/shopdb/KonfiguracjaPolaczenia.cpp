#include "shopdb/KonfiguracjaPolaczenia.h"

#include "core/KatalogProgramu.h"
#include "core/Tekst.h"
#include "shopdb/DirBaza.h"
#include "shopdb/HasloBazy.h"
#include "shopdb/SterownikBazy.h"

#include <QFile>
#include <QFileInfo>

namespace {

std::optional<QString> PierwszaLinia(const QString& sciezka)
{
    QFile plik(sciezka);
    if (QFileInfo(sciezka).isDir() || !plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray linia = plik.readLine();
    while (linia.endsWith('\n') || linia.endsWith('\r'))
        linia.chop(1);
    return Tekst::Z1250(linia);
}

std::optional<RodzajBazy> RodzajCiagu(const QString& ciag, const KatalogProgramu& katalog)
{
    const PrzelozenieCiagu p = PrzelozCiag(ciag, katalog);
    return p.ustawienia ? std::optional(p.ustawienia->rodzaj) : std::nullopt;
}

} // namespace

bool CiagWymagaHasla(const QString& ciag, const KatalogProgramu& katalog)
{
    return RodzajCiagu(ciag, katalog) != RodzajBazy::SQLite;
}

PolaOknaPolaczenia CzytajPolaOknaPolaczenia(const KatalogProgramu& katalog, const QString& ciagPolaczenia,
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
    wynik.ciag = BezHasla(linia.value_or(ciagPolaczenia));
    wynik.pola = CzytajPola(wynik.ciag);
    if (CiagWymagaHasla(wynik.ciag, katalog))
        wynik.pola.haslo = hasla.Haslo(NazwaHasla(katalog.Sciezka(), wynik.ciag));
    return wynik;
}

bool MoznaCzytacListeBaz(const QString& ciagOkna, const QString& serwer, const KatalogProgramu& katalog)
{
    if (serwer.trimmed().isEmpty())
        return false;
    return ciagOkna.trimmed().isEmpty() || RodzajCiagu(ciagOkna, katalog) == RodzajBazy::SqlServer;
}
