/*
 * Validates and formats values for the designer's dialog. Number boxes get their text normalised,
 * and scale items map to pixels per 0.1 mm through two lists kept in step. A layout is tested
 * first for a sheet that can hold any label and then against the printer's paper; both tests
 * return nothing when the layout passes, or the control to correct together with its message.
 * Lengths arrive in tenths of a millimetre and are shown in millimetres in the locale's format.
 */
#include "layouts/SprawdzanieKroju.h"

#include "layouts/KodEAN.h"

#include <QImageReader>
#include <QRegularExpression>

std::optional<QString> PoprawTekstLiczby(const QString& tekst)
{
    if (tekst.isEmpty())
        return QStringLiteral("0");
    // Example: "007" matches with the capture "7" and gives "7"; "0000" leaves its last zero to
    // \d+ and gives "0"; "12" and "0a" do not match, so their text stays as typed.
    static const QRegularExpression zZerami(QStringLiteral("^0+(\\d+)$"));
    const QRegularExpressionMatch m = zZerami.match(tekst);
    if (!m.hasMatch())
        return std::nullopt;
    return QString::number(m.captured(1).toLongLong());
}

const QStringList& PozycjeSkali()
{
    static const QStringList pozycje = {"4:1", "2:1", "1:1", "3:4", "1:2", "1:4"};
    return pozycje;
}

std::optional<double> SkalaZTekstu(const QString& tekst)
{
    // Indexed in step with PozycjeSkali: "4:1" is 1.6 pixels per 0.1 mm, four times the 0.4 of
    // "1:1". Both lists must keep the same length and order.
    static constexpr double skale[] = {1.6, 0.8, 0.4, 0.3, 0.2, 0.1};
    const qsizetype i = PozycjeSkali().indexOf(tekst);
    return i >= 0 ? std::optional<double>(skale[i]) : std::nullopt;
}

namespace {

QString Milimetry(qint64 dziesiate, const QLocale& locale)
{
    // One decimal place only when the tenths are not zero: 2100 gives "210", and 2105 gives
    // "210,5" in a locale that uses a decimal comma.
    return locale.toString(dziesiate / 10.0, 'f', dziesiate % 10 == 0 ? 0 : 1);
}

// "210 x 297 mm"
QString Wymiary(qint64 szerokosc, qint64 wysokosc, const QLocale& locale)
{
    return QStringLiteral("%1 x %2 mm").arg(Milimetry(szerokosc, locale), Milimetry(wysokosc, locale));
}

} // namespace

std::optional<BladKroju> SprawdzArkusz(const TKrojCenowki& k)
{
    // The order of the checks decides which control is named when several are wrong: the width
    // first, then the height, then the two counts.
    if (k.szerEtykiety <= 0)
        return BladKroju{QStringLiteral("seSzerEtyk"),
                         QStringLiteral("Szerokość etykiety musi być większa od zera: na kartce nie zmieści się "
                                        "żadna etykieta.")};
    if (k.wysEtykiety <= 0)
        return BladKroju{QStringLiteral("seWysEtyk"),
                         QStringLiteral("Wysokość etykiety musi być większa od zera: na kartce nie zmieści się "
                                        "żadna etykieta.")};
    if (k.ilePoziomo < 1 || k.ilePoziomo > 100)
        return BladKroju{QStringLiteral("cbLiczWx"), QStringLiteral("Wybierz ilość etykiet w poziomie (od 1 do 100).")};
    if (k.ilePionowo < 1 || k.ilePionowo > 100)
        return BladKroju{QStringLiteral("cbLiczWy"), QStringLiteral("Wybierz ilość etykiet w pionie (od 1 do 100).")};
    return std::nullopt;
}

std::optional<BladKroju> SprawdzPapier(const TKrojCenowki& k, const PapierDrukarki& papier, const QLocale& locale)
{
    // A layout from a file may hold any numbers: the sums are taken wide.
    const qint64 szerokosc = qint64(k.margLewy) + qint64(k.ilePoziomo) * k.szerEtykiety;
    const qint64 wysokosc = qint64(k.margGorny) + qint64(k.ilePionowo) * k.wysEtykiety;
    // The width is tested first, so a sheet that is both too wide and too tall names the width
    // box, while the message shows both sizes. Example: a margin of 50 plus 3 labels of 700 is
    // 2150, against 2100 for a portrait A4 sheet, which gives seSzerEtyk.
    const bool zaSzeroki = szerokosc > papier.rozmiar.width();
    if (!zaSzeroki && wysokosc <= papier.rozmiar.height())
        return std::nullopt;
    return BladKroju{zaSzeroki ? QStringLiteral("seSzerEtyk") : QStringLiteral("seWysEtyk"),
                     QStringLiteral("Arkusz etykiet razem z marginesami ma %1, a papier drukarki \"%2\" ma %3. "
                                    "Etykiety wychodzące poza papier nie zostaną wydrukowane w całości.\n\n"
                                    "Czy zachować krój przeznaczony na większy papier?")
                         .arg(Wymiary(szerokosc, wysokosc, locale), papier.drukarka,
                              Wymiary(papier.rozmiar.width(), papier.rozmiar.height(), locale))};
}

QString TekstNieObraz(const QString& plik)
{
    return QStringLiteral("Plik \"%1\" nie jest obrazem, który można odczytać.").arg(plik);
}

std::optional<QString> SprawdzPlikObrazu(const QString& plik)
{
    // The file is fully decoded, so a missing file and a file that is no picture both give this
    // message; the length of the path is checked only after that.
    if (QImageReader(plik).read().isNull())
        return TekstNieObraz(plik);
    // size() counts UTF-16 units, and the message reports the same count.
    if (plik.size() > 100)
        return QStringLiteral("Ścieżka pliku \"%1\" ma %2 znaków, a krój zapamiętuje najwyżej 100. Przenieś obraz do "
                              "folderu o krótszej ścieżce.")
            .arg(plik)
            .arg(plik.size());
    return std::nullopt;
}

OpisModuluKodu OpiszModulKodu(const TElementKroju& kod, const QLocale& locale)
{
    constexpr double NajmniejszyModulMm = 0.264;
    if (!kod.graficznie)
        return {};
    // The designer's sample is an EAN-13.
    const int kropki = KropkiModulu(kod.skalaKodu, kod.dlugosc, ModulyEAN13, DpiSkaliKodu);
    // A scale that gives no whole dot returns empty texts, just as a code not drawn as bars does.
    if (kropki <= 0)
        return {}; // a damaged scale: no bars are drawn
    // Dots are converted to millimetres at DpiSkaliKodu; at 300 dpi, 4 dots give 4 x 25.4 / 300 ≈
    // 0.339 mm, which is at least 0.264, so no warning.
    const double mm = kropki * 25.4 / DpiSkaliKodu;
    return {.modul = QStringLiteral("Moduł: %1 mm przy 300 dpi").arg(locale.toString(mm, 'f', 3)),
            .ostrzezenie = mm < NajmniejszyModulMm
                               ? QStringLiteral("Poniżej 0,264 mm: czytnik może nie odczytać.")
                               : QString()};
}
