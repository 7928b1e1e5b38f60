/*
 * Builds the details panel's texts for one product. Text fields are copied as they are, numbers go
 * through FormatujLiczbe with the locale and the shared patterns, and price 3 may be shown in
 * euro. The lowest 30-day price is added only when the given reduction applies to price 1.
 */
#include "mainwindow/OpisTowaru.h"

#include "core/FormatLiczby.h"
#include "core/TBazaPLU.h"
#include "core/TOpcje.h"
#include "layouts/TBazaKrojow.h"
#include "mainwindow/TekstyHistoriiCen.h"
#include "mainwindow/TekstyOknaGlownego.h"

#include <cmath>

namespace {

// Layout 0 means not printed and 1..LiczbaKrojow names a layout; any other number, such as -1,
// gives none.
std::optional<QString> NazwaCenowki(int kroj, const TBazaKrojow& kroje)
{
    if (kroj == 0)
        return TekstyOknaGlownego::NieDrukowana;
    if (kroj >= 1 && kroj <= TBazaKrojow::LiczbaKrojow)
        return kroje.Nazwa(kroj);
    return std::nullopt;
}

QString TekstCeny3(double cena, const TOpcje& opcje, const QLocale& locale)
{
    using namespace TekstyOknaGlownego;
    if (!opcje.Cena3WEuro)
        return FormatujLiczbe(WzorzecCeny, cena, locale);
    // The negated comparison also rejects a NaN rate; isfinite rejects infinity.
    if (!(opcje.KursEuro > 0.0) || !std::isfinite(opcje.KursEuro))
        return BrakCenyWEuro;
    return FormatujLiczbe(WzorzecCenyWEuro, cena / opcje.KursEuro, locale);
}

} // namespace

OpisTowaru OpiszTowar(const tPLU& p, const TBazaKrojow& kroje, const TOpcje& opcje, const QLocale& locale,
                      const std::optional<Obnizka>& obnizka)
{
    using namespace TekstyOknaGlownego;
    OpisTowaru o;
    o.grupa = p.Grupa;
    o.cenowka = NazwaCenowki(p.Kroj, kroje);
    o.jednostka = p.Jednostka;
    o.jednostkaCala = p.JednostkaCala;
    o.cena1 = FormatujLiczbe(WzorzecCeny, p.Cena1, locale);
    o.cena2 = FormatujLiczbe(WzorzecCeny, p.Cena2, locale);
    o.cena3 = TekstCeny3(p.Cena3, opcje, locale);
    o.cena4 = FormatujLiczbe(WzorzecCeny, p.Cena4, locale);
    o.gramatura = FormatujLiczbe(WzorzecGramatury, p.Gramatura, locale);
    o.iloscDoDruku = FormatujLiczbe(WzorzecIlosci, p.IloscDoDruku, locale);
    o.opis1 = p.Opis1;
    o.opis2 = p.Opis2;
    // najnizsza is held in hundredths: 1250 is divided to 12.5 and then formatted with the price
    // pattern.
    if (obnizka && ObnizkaCeny(*obnizka, p.Cena1))
        o.najnizsza30 = TekstyHistoriiCen::Najnizsza30Dni(
            FormatujLiczbe(WzorzecCeny, double(obnizka->najnizsza) / 100.0, locale));
    return o;
}
