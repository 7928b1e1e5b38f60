#include "DrukCli.h"

#include "core/Historia.h"
#include "printing/Drukowanie.h"
#include "printing/cele/RaportDrukarki.h"
#include "program/Start.h"
#include "program/TProgram.h"

#include <optional>

namespace {

const QString UzycieDruku = QStringLiteral("użycie: markolin-cli print --history PLIK (--auto | --layout N)");

// What the program would show in message boxes becomes lines for standard error; a question
// takes its default answer (there are none when printing without questions).
class KomunikatyKonsoli final : public Komunikaty {
public:
    Odpowiedz Pokaz(const Komunikat& k) override
    {
        linie << k.tekst.simplified();
        return k.domyslna;
    }
    QStringList linie;
};

struct ZlecenieDruku {
    QString historia;
    bool wgKrojow = false;
    int numerKroju = 0;
};

std::optional<ZlecenieDruku> CzytajZlecenie(const QStringList& argumenty)
{
    ZlecenieDruku z;
    bool wybrano = false;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        const bool maWartosc = i + 1 < argumenty.size();
        if (a == u"--history" && maWartosc)
            z.historia = argumenty[++i];
        else if (a == u"--auto" && !wybrano)
            wybrano = z.wgKrojow = true;
        else if (a == u"--layout" && maWartosc && !wybrano) {
            bool ok = false;
            z.numerKroju = argumenty[++i].toInt(&ok);
            if (!ok)
                return std::nullopt;
            wybrano = true;
        } else
            return std::nullopt;
    }
    if (z.historia.isEmpty() || !wybrano)
        return std::nullopt;
    return z;
}

WynikCli Wynik(int kod, const QStringList& pliki, const QStringList& bledy)
{
    QString wyjscie;
    for (const QString& plik : pliki)
        wyjscie += plik + u'\n';
    return {.kod = kod, .wyjscie = wyjscie, .blad = bledy.join(u'\n')};
}

} // namespace

WynikCli DrukujZHistorii(const QStringList& argumenty)
{
    const std::optional<ZlecenieDruku> zlecenie = CzytajZlecenie(argumenty);
    if (!zlecenie)
        return {.kod = 1, .wyjscie = {}, .blad = UzycieDruku};
    KomunikatyKonsoli komunikaty;
    TProgram program(KatalogPlikowProgramu(), komunikaty);
    WczytajMagazyny(program);
    const int n = zlecenie->numerKroju;
    if (!zlecenie->wgKrojow && !program.BazaKrojow.Aktywny(n))
        return Wynik(1, {}, komunikaty.linie << QStringLiteral("krój nr %1 nie jest używany").arg(n));
    if (!CzytajHistorie(program.srodowisko, zlecenie->historia, program.BazaPLU))
        return Wynik(1, {}, komunikaty.linie);

    RaportDrukarki raport(program.srodowisko);
    const WynikDrukowania druk = DrukujCenowki(
        program.DoWydruku(), raport,
        {.podglad = false, .wgKrojow = zlecenie->wgKrojow, .numerKroju = n, .pytania = false, .okno = nullptr});
    ZakonczProgram(program);
    const bool udany = druk.wydrukowane > 0 && druk.nieudane == 0;
    if (druk.wydrukowane == 0 && druk.nieudane == 0)
        komunikaty.linie << QStringLiteral("nic nie wydrukowano: żaden produkt nie ma kroju do wydruku");
    return Wynik(udany ? 0 : 1, raport.PlikiPdf(), komunikaty.linie);
}
