#include "DrukCli.h"

#include "core/Historia.h"
#include "printing/Drukowanie.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/RaportDrukarki.h"
#include "program/BlokadaKatalogu.h"
#include "program/NowyKatalog.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "shopdb/WczytywanieTowarow.h"

#include <optional>

namespace {

const QString UzycieDruku =
    QStringLiteral("użycie: markolin-cli print (--history PLIK | --changed) (--auto | --layout N) [--od N | --od dalej]");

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
    bool zmienione = false; // "zmienione i nowe" from the shop database instead of a history
    bool wgKrojow = false;
    int numerKroju = 0;
    std::optional<int> pozycja = 1; // PozycjaNastepnaWolna: "dalej"
};

std::optional<ZlecenieDruku> CzytajZlecenie(const QStringList& argumenty)
{
    ZlecenieDruku z;
    bool wybrano = false;
    bool odPodane = false;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        const bool maWartosc = i + 1 < argumenty.size();
        if (a == u"--history" && maWartosc && z.historia.isEmpty())
            z.historia = argumenty[++i];
        else if (a == u"--changed" && !z.zmienione)
            z.zmienione = true;
        else if (a == u"--auto" && !wybrano)
            wybrano = z.wgKrojow = true;
        else if (a == u"--layout" && maWartosc && !wybrano) {
            bool ok = false;
            z.numerKroju = argumenty[++i].toInt(&ok);
            if (!ok)
                return std::nullopt;
            wybrano = true;
        } else if (a == u"--od" && maWartosc && !odPodane) {
            // "dalej" or a whole number; the sheets decide later whether the number is on them.
            const QString& od = argumenty[++i];
            bool ok = od == u"dalej";
            z.pozycja = ok ? PozycjaNastepnaWolna : std::optional(od.toInt(&ok));
            if (!ok)
                return std::nullopt;
            odPodane = true;
        } else
            return std::nullopt;
    }
    if (z.historia.isEmpty() == !z.zmienione || !wybrano)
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

// Why the job cannot start at the position asked for: the first layout to print whose sheet does
// not have it. Empty when every one has it.
QString PozycjaPozaKartkami(const TProgram& program, const ZlecenieDruku& zlecenie)
{
    if (!zlecenie.pozycja)
        return {};
    if (!zlecenie.wgKrojow)
        return PozycjaPozaKartka(program.BazaKrojow.Kroj(zlecenie.numerKroju), *zlecenie.pozycja);
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n) {
        if (!program.BazaKrojow.Aktywny(n) || LiczbaEtykiet(program.BazaPLU, n) == 0)
            continue;
        if (QString poza = PozycjaPozaKartka(program.BazaKrojow.Kroj(n), *zlecenie.pozycja); !poza.isEmpty())
            return poza;
    }
    return {};
}

} // namespace

// The table to print: the history file, or the changed and new products of the shop database as
// "Wczytaj tylko zmienione" loads them. False with the reason in `komunikaty`.
bool WczytajTowary(TProgram& program, const ZlecenieDruku& zlecenie)
{
    if (!zlecenie.zmienione)
        return CzytajHistorie(program.srodowisko, zlecenie.historia, program.BazaPLU);
    MagazynyImportu m = program.DoImportu();
    return CzytajTowary(m, nullptr).ok;
}

WynikCli DrukujCenowkiCli(const QStringList& argumenty)
{
    const std::optional<ZlecenieDruku> zlecenie = CzytajZlecenie(argumenty);
    if (!zlecenie)
        return {.kod = 1, .wyjscie = {}, .blad = UzycieDruku};
    KomunikatyKonsoli komunikaty;
    const KatalogPlikow katalog = KatalogPlikowProgramu();
    TProgram program(katalog.sciezka, komunikaty);
    BlokadaKatalogu blokada(program.srodowisko.katalog.Sciezka());
    if (!ZajmijKatalog(program, blokada, false))
        return Wynik(1, {}, {});
    if (const std::optional<QString> blad = PrzygotujKatalogUzytkownika(katalog, IndeksPlikuPdf()))
        return Wynik(1, {}, {*blad});
    WczytajMagazyny(program);
    const int n = zlecenie->numerKroju;
    if (!zlecenie->wgKrojow && !program.BazaKrojow.Aktywny(n))
        return Wynik(1, {}, komunikaty.linie << QStringLiteral("krój nr %1 nie jest używany").arg(n));
    if (!WczytajTowary(program, *zlecenie))
        return Wynik(1, {}, komunikaty.linie);
    // Nothing changed since the last print is a normal outcome of a regular run, not a failure.
    if (zlecenie->zmienione && program.BazaPLU.LiczbaPLU == 0)
        return Wynik(0, {}, komunikaty.linie << QStringLiteral("nic do wydruku: brak towarów zmienionych i nowych"));

    if (const QString poza = PozycjaPozaKartkami(program, *zlecenie); !poza.isEmpty())
        return Wynik(1, {}, komunikaty.linie << poza);

    RaportDrukarki raport(program.srodowisko);
    const WynikDrukowania druk = DrukujCenowki(
        program.DoWydruku(), raport,
        {.podglad = false, .wgKrojow = zlecenie->wgKrojow, .numerKroju = n, .pytania = false,
         .pozycja = zlecenie->pozycja, .okno = nullptr});
    // A register that is not written would give the same products again as changed next time.
    const WynikZapisu rejestr = ZakonczProgram(program);
    if (!rejestr)
        ZglosNiezapisanyRejestr(program, rejestr, false);
    // Products that all belong to groups that are not printed are a quiet day, not a failure: a
    // timer must not report one every such day.
    if (druk.BezEtykiet())
        komunikaty.linie << QStringLiteral("nic nie wydrukowano: żaden produkt nie ma kroju do wydruku");
    return Wynik(druk.nieudane > 0 || !rejestr ? 1 : 0, raport.PlikiPdf(), komunikaty.linie);
}
