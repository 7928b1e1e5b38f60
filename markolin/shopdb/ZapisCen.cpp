#include "shopdb/ZapisCen.h"

#include "core/Dziennik.h"
#include "core/Pomocnicze.h"
#include "core/RodzajKlucza.h"
#include "shopdb/WczytywanieTowarow.h"
#include "shopdb/WierszTowaru.h"

#include <cmath>

ZapisCen::ZapisCen(const QString& plik, Komunikaty& komunikaty, TDziennik& dziennik)
    : dziennik_(plik), log_(dziennik), zgloszenie_(komunikaty)
{
    // Until the window program has an operator in front of its main window, a warning goes to
    // the log: a scheme run or markolin-cli has nobody to answer a box.
    zgloszenie_.BezOperatora(dziennik);
    dziennik_.PoOdlozeniu = [this](const QString& blad, const QString& odlozony) {
        log_.DopiszLog(QStringLiteral("Ceny.db: ") + blad + QStringLiteral(" -> ") + odlozony);
        zgloszenie_.Zglos(TekstOdlozenia(blad, odlozony));
    };
}

QString ZapisCen::TekstBleduZapisu(const QString& blad)
{
    return QStringLiteral("Nie można zapisać cen w dzienniku cen Ceny.db (%1).\r\nNajniższa cena z 30 dni przed "
                          "obniżką może być na cenówkach nieaktualna.")
        .arg(blad);
}

QString ZapisCen::TekstOdlozenia(const QString& blad, const QString& odlozony)
{
    return QStringLiteral("Dziennik cen Ceny.db był uszkodzony (%1). Odłożono go jako %2 i zaczęto nowy.\r\n"
                          "Najniższa cena z 30 dni przed obniżką będzie na cenówkach dopiero z nowych wczytań.")
        .arg(blad, odlozony);
}

void ZapisCen::Zapisz(const std::vector<WierszTowaru>& wiersze, const TOpcje& opcje)
{
    const RodzajKlucza rodzaj = RodzajKluczaZOpcji(opcje);
    std::vector<CenaTowaru> ceny;
    ceny.reserve(wiersze.size());
    for (const WierszTowaru& w : wiersze) {
        // A product without a barcode, where the register keys by barcode, has no key to log under.
        QString klucz = KluczWedlug(rodzaj, w.KOD, KodPaskowyPoWycieciu(w.PASKOWY, opcje));
        if (klucz.isEmpty() || !std::isfinite(w.CENA_1))
            continue;
        ceny.push_back({std::move(klucz), std::llround(ZaokraglijDoGroszy(w.CENA_1) * 100.0)});
    }
    if (ceny.empty())
        return;
    if (const std::optional<QString> blad = dziennik_.Zapisz(ceny, Dzisiaj())) {
        log_.DopiszLog(QStringLiteral("Ceny.db: ") + *blad);
        zgloszenie_.Zglos(TekstBleduZapisu(*blad));
    }
}
