#include "printing/UstawieniaDrukarek.h"

#include "core/KatalogProgramu.h"

#include <QSettings>

namespace {

QString KluczNastepnejWolnej(const QString& drukarka, int numerKroju)
{
    return drukarka + QStringLiteral("/NastepnaWolnaKroju%1").arg(numerKroju);
}

} // namespace

UstawieniaDrukarek::UstawieniaDrukarek(const KatalogProgramu& katalog)
    : plik_(katalog.Plik(NazwaPliku))
{
}

int UstawieniaDrukarek::NastepnaWolna(const QString& drukarka, int numerKroju, int naKartce) const
{
    const QSettings ini(plik_, QSettings::IniFormat);
    bool ok = false;
    const int pozycja = ini.value(KluczNastepnejWolnej(drukarka, numerKroju)).toInt(&ok);
    return ok && pozycja >= 1 && pozycja <= naKartce ? pozycja : 1;
}

bool UstawieniaDrukarek::ZapiszNastepnaWolna(const QString& drukarka, int numerKroju, int pozycja)
{
    QSettings ini(plik_, QSettings::IniFormat);
    ini.setValue(KluczNastepnejWolnej(drukarka, numerKroju), pozycja);
    ini.sync();
    return ini.status() == QSettings::NoError;
}
