#include "dialogs/EdycjaPLU.h"

#include "core/FormatLiczby.h"
#include "dialogs/DialogiSprawdzanie.h"
#include "layouts/TBazaKrojow.h"

QString TekstCeny(double cena, const QLocale& locale)
{
    return FormatujLiczbe(TekstyEdycjiPLU::WzorzecCeny, cena, locale);
}

QString TekstGramatury(double gramatura, const QString& jednostka, const QLocale& locale)
{
    return FormatujLiczbe(TekstyEdycjiPLU::WzorzecGramatury, gramatura, locale) + u' ' + jednostka;
}

std::optional<double> CzytajCene(const QString& tekst, const QLocale& locale)
{
    return CzytajLiczbe(tekst, locale);
}

std::optional<double> CzytajGramature(const QString& tekst, const QString& jednostka, const QLocale& locale)
{
    QString liczba = tekst.trimmed();
    const QString jedn = jednostka.trimmed();
    if (!jedn.isEmpty() && liczba.endsWith(jedn)) {
        // "21" with the unit "1" is a number; "0,500 100g" and "0,5kg" end with their unit.
        const QStringView przed = QStringView(liczba).chopped(jedn.size());
        const bool odstep = przed.endsWith(u' ') || przed.endsWith(QChar(0x00A0));
        if (odstep || !(jedn.front().isDigit() || jedn.front() == u',' || jedn.front() == u'.'))
            liczba.chop(jedn.size());
    }
    return CzytajLiczbe(liczba, locale);
}

double CenaJednostkowa(double cena1, double gramatura)
{
    return gramatura > 0.0 ? cena1 / gramatura : 0.0;
}

QString BladCeny(const QString& tekst)
{
    return QStringLiteral("\"%1\" nie jest poprawną wartością waluty.").arg(tekst);
}

QString BladGramatury(const QString& tekst)
{
    return QStringLiteral("\"%1\" nie jest poprawną wartością gramatury.").arg(tekst);
}

QStringList PozycjeKrojow(const TBazaKrojow& baza)
{
    QStringList pozycje{TekstyEdycjiPLU::NieDrukowana};
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        pozycje << (baza.Aktywny(n) ? baza.Nazwa(n) : TekstyEdycjiPLU::KrojNieaktywny);
    return pozycje;
}
