#include "layouts/KrojeJson.h"

#include <QJsonArray>

QJsonObject KrojNaJson(const TKrojCenowki& kroj)
{
    QJsonObject elementy;
    for (TRodzajElementu rodzaj : WszystkieRodzaje())
        elementy.insert(NazwaRodzaju(rodzaj), kroj.Element(rodzaj).NaJson());
    return {
        {"aktywny", kroj.aktywny},
        {"nazwaKroju", kroj.nazwaKroju},
        {"margLewy", kroj.margLewy},
        {"margGorny", kroj.margGorny},
        {"szerEtykiety", kroj.szerEtykiety},
        {"wysEtykiety", kroj.wysEtykiety},
        {"ilePoziomo", kroj.ilePoziomo},
        {"ilePionowo", kroj.ilePionowo},
        {"oknoDrukarki", kroj.oknoDrukarki},
        {"drukujRamki", kroj.drukujRamki},
        {"elementy", elementy},
    };
}

QJsonObject BazaKrojowNaJson(const TBazaKrojow& baza)
{
    QJsonArray kroje;
    for (int n = 1; n <= TBazaKrojow::LiczbaKrojow; ++n)
        kroje.append(KrojNaJson(baza.Kroj(n)));
    return {
        {"kroje", kroje},
        {"krojDomyslny", baza.krojDomyslny},
    };
}
