#include "dialogs/DialogiSprawdzanie.h"

#include "core/Pomocnicze.h"

#include <algorithm>

namespace {

bool Cyfra(QChar znak)
{
    return znak >= u'0' && znak <= u'9';
}

bool SprawdzanieWlaczone(double a, double b)
{
    return a != 0.0 || b != 0.0;
}

} // namespace

std::optional<double> CzytajLiczbe(const QString& tekst, const QLocale& locale)
{
    if (const std::optional<double> liczba = TekstNaLiczbe(tekst))
        return liczba;
    const QString grupa = locale.groupSeparator();
    if (grupa != QStringLiteral(",") && grupa != QStringLiteral("."))
        return std::nullopt;
    QString bezGrup = tekst;
    return TekstNaLiczbe(bezGrup.remove(grupa));
}

std::optional<QString> SprawdzTekst(const QString& tekst, int sprawdz1, int sprawdz2)
{
    if (SprawdzanieWlaczone(sprawdz1, sprawdz2) && tekst.isEmpty())
        return TekstyDialogow::BrakWartosci;
    return std::nullopt;
}

std::optional<QString> SprawdzCalkowita(const QString& tekst, int sprawdz1, int sprawdz2)
{
    if (!SprawdzanieWlaczone(sprawdz1, sprawdz2))
        return std::nullopt;
    if (tekst.isEmpty())
        return TekstyDialogow::BrakWartosci;
    const QStringView cyfry = tekst.startsWith(u'-') ? QStringView(tekst).sliced(1) : QStringView(tekst);
    if (cyfry.isEmpty() || !std::all_of(cyfry.begin(), cyfry.end(), Cyfra))
        return TekstyDialogow::BledneDane;
    // A number beyond the range of int is beyond any limit: the sign tells which.
    bool ok = false;
    const int liczba = tekst.toInt(&ok);
    if (!ok)
        return tekst.startsWith(u'-') ? TekstyDialogow::ZaMalaKwota : TekstyDialogow::ZaDuzaKwota;
    if (liczba < std::min(sprawdz1, sprawdz2))
        return TekstyDialogow::ZaMalaKwota;
    if (liczba > std::max(sprawdz1, sprawdz2))
        return TekstyDialogow::ZaDuzaKwota;
    return std::nullopt;
}

std::optional<QString> SprawdzLiczbe(const QString& tekst, double dolna, double gorna, const QLocale& locale)
{
    if (!SprawdzanieWlaczone(dolna, gorna))
        return std::nullopt;
    if (tekst.isEmpty())
        return TekstyDialogow::BrakWartosci;
    const std::optional<double> liczba = CzytajLiczbe(tekst, locale);
    if (!liczba)
        return TekstyDialogow::BledneDane;
    if (*liczba < dolna)
        return TekstyDialogow::ZaMalaKwota;
    if (*liczba > gorna)
        return TekstyDialogow::ZaDuzaKwota;
    return std::nullopt;
}

std::optional<QChar> ZnakCalkowitej(QChar znak)
{
    if (Cyfra(znak) || znak == u'-')
        return znak;
    return std::nullopt;
}

std::optional<QChar> ZnakLiczby(QChar znak, const QLocale& locale)
{
    if (znak == u',' || znak == u'.')
        return locale.decimalPoint().front();
    return ZnakCalkowitej(znak);
}
