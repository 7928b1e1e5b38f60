/*
 * Serves database passwords from a per-run cache in front of the secret store, and reports the
 * store's absence through the one-time notice.
 */
#include "shopdb/HasloBazy.h"

QString HasloBazy::TekstBrakuSejfu(const QString& powod)
{
    return QStringLiteral("Systemowy magazyn haseł jest niedostępny (%1).\r\nHasło do bazy danych zostanie "
                          "zapamiętane tylko do zakończenia pracy programu.")
        .arg(powod);
}

QString HasloBazy::Haslo(const QString& nazwa)
{
    // Cached entries include empty ones, so a name the store lacks is asked for only once per run.
    if (const auto znane = sesja_.constFind(nazwa); znane != sesja_.cend())
        return *znane;
    const WynikSejfu wynik = sejf_->Czytaj(nazwa);
    switch (wynik.stan) {
    case WynikSejfu::Stan::Ok:
        sesja_.insert(nazwa, wynik.haslo);
        return wynik.haslo;
    case WynikSejfu::Stan::BrakWpisu:
        sesja_.insert(nazwa, QString());
        return {};
    case WynikSejfu::Stan::Niedostepny:
        // Not remembered: the store may come back later in the run (a keyring unlocked).
        ZglosBrakSejfu(wynik.blad);
        return {};
    }
    // Reached only for a state outside the enum.
    return {};
}

bool HasloBazy::Zapamietaj(const QString& nazwa, const QString& haslo)
{
    const WynikSejfu wynik = ZapamietajBezZgloszenia(nazwa, haslo);
    if (wynik.stan == WynikSejfu::Stan::Niedostepny) {
        ZglosBrakSejfu(wynik.blad);
        return false;
    }
    return true;
}

WynikSejfu HasloBazy::ZapamietajBezZgloszenia(const QString& nazwa, const QString& haslo)
{
    // The cache is updated before the store, so the run keeps the password even when the store
    // fails.
    sesja_.insert(nazwa, haslo);
    return haslo.isEmpty() ? sejf_->Usun(nazwa) : sejf_->Zapisz(nazwa, haslo);
}
