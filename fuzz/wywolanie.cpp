// zazude's command line: the arguments (the input split at zero bytes, UTF-8) over the defaults,
// with both rules for "/", and the run's values made from them.
#include "Wspolne.h"

#include "logika/Parametry.h"
#include "logika/Ustawienia.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    QStringList argumenty;
    for (const QByteArray& argument : Fuzz::Bajty(dane, rozmiar).split('\0'))
        argumenty.append(QString::fromUtf8(argument));
    for (const UkosnikOpcji ukosnik : {UkosnikOpcji::Zawsze, UkosnikOpcji::TylkoKrotkaOpcja}) {
        ustawienia u;
        (void)u.parametry_wywolania(argumenty, ukosnik);
        for (int nr = 0; nr < ustawienia::Ile; ++nr)
            Fuzz::Sprawdz(u[nr].wartosc.size() <= ustawienia::MaksDlugoscWartosci, "długość wartości");
        const Parametry parametry = Parametry::Z(u);
        if (parametry.Poprawne())
            Fuzz::Sprawdz(parametry.transmisja.pkl >= 1 && parametry.transmisja.pkl <= 255, "długość pakietu");
        Fuzz::Sprawdz(parametry.sekundyKonca >= 0 || parametry.koniec == SposobKonca::Natychmiast, "czas końca");
    }
    return 0;
}
