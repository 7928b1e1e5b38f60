#include "shopdb/SejfQtKeychain.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace {

using namespace QKeychain;

// Runs the job to its end and turns its error into the program's three answers.
WynikSejfu Wykonaj(Job& zadanie)
{
    zadanie.setAutoDelete(false);
    zadanie.setInsecureFallback(false);
    QEventLoop petla;
    QObject::connect(&zadanie, &Job::finished, &petla, &QEventLoop::quit);
    zadanie.start();
    petla.exec();
    switch (zadanie.error()) {
    case NoError:
        return {};
    case EntryNotFound:
        return {.stan = WynikSejfu::Stan::BrakWpisu, .haslo = {}, .blad = {}};
    default:
        return {.stan = WynikSejfu::Stan::Niedostepny, .haslo = {}, .blad = zadanie.errorString()};
    }
}

} // namespace

WynikSejfu SejfQtKeychain::Czytaj(const QString& nazwa)
{
    ReadPasswordJob zadanie(usluga_);
    zadanie.setKey(nazwa);
    WynikSejfu wynik = Wykonaj(zadanie);
    if (wynik.stan == WynikSejfu::Stan::Ok)
        wynik.haslo = zadanie.textData();
    return wynik;
}

WynikSejfu SejfQtKeychain::Zapisz(const QString& nazwa, const QString& haslo)
{
    WritePasswordJob zadanie(usluga_);
    zadanie.setKey(nazwa);
    zadanie.setTextData(haslo);
    return Wykonaj(zadanie);
}

WynikSejfu SejfQtKeychain::Usun(const QString& nazwa)
{
    DeletePasswordJob zadanie(usluga_);
    zadanie.setKey(nazwa);
    WynikSejfu wynik = Wykonaj(zadanie);
    // Nothing to remove is what removing wanted.
    if (wynik.stan == WynikSejfu::Stan::BrakWpisu)
        wynik.stan = WynikSejfu::Stan::Ok;
    return wynik;
}

std::unique_ptr<SejfHasel> UtworzSejfSystemowy()
{
    return std::make_unique<SejfQtKeychain>();
}
