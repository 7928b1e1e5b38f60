#include "program/okna/SchematProgramu.h"

#include "core/okna/splash.h"
#include "dialogs/okna/Dialogi.h"
#include "layouts/okna/fWybKroju.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "mainwindow/okna/fMain.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"
#include "schemes/WykonanieSchematu.h"
#include "schemes/okna/PostepNaSplashu.h"
#include "shopdb/ZapytanieDokumentow.h"

#include <QLabel>

namespace {

class ObslugaProgramu final : public ObslugaSchematu {
public:
    ObslugaProgramu(TProgram& program, TformSplash& splash, OknaProgramu& okna)
        : program_(program), splash_(splash), okna_(okna), postep_(splash)
    {
    }

    void Status(const QString& tekst) override
    {
        splash_.lStatus->setText(tekst);
        if (splash_.isVisible())
            splash_.repaint();
    }

    PostepOperacji* Postep() override { return &postep_; }

    // One document of the last 30 days, its changed and new products with one label each: the
    // document window's first choices, until that window takes over this choice.
    std::optional<WyborDokumentow> WybierzDokumenty() override
    {
        MagazynyImportu m = program_.DoImportu();
        ZapytanieDokumentow zapytanie;
        if (!OtworzDokumenty(m, zapytanie, true, QDate::currentDate()).ok)
            return std::nullopt;
        QStringList pozycje;
        for (const TDokument& d : zapytanie.Dokumenty())
            pozycje << QStringLiteral("%1  %2  %3").arg(d.DATA.toString(), d.NR_DOK.toString(), d.DOSTAWCA);
        int indeks = -1;
        if (WybierzZListy(nullptr, TytulListyDokumentow(int(pozycje.size()), program_.srodowisko.locale),
                          QStringLiteral("Dokumenty magazynowe przyjęć"), pozycje, 400, indeks)
                != WynikDialogu::OK
            || indeks < 0)
            return std::nullopt;
        return WyborDokumentow{.klucze = {zapytanie.Dokumenty()[size_t(indeks)].ID_DOK},
                               .tylkoZmienione = true,
                               .zDokumentu = false};
    }

    std::optional<double> PodajKursEuro(double kurs) override
    {
        using namespace TekstyOknaGlownego;
        if (WprowadzLiczbe(program_.srodowisko, nullptr, KursEuro, ZlotychZa1Euro, kurs, 200, true, false,
                           WzorzecKursu, NajwiekszyKursEuro, 0)
            != WynikDialogu::OK)
            return std::nullopt;
        return kurs;
    }

    // The layout picker with "Drukuj"; either of its buttons prints.
    std::optional<int> WybierzKroj(int domyslny) override
    {
        const std::optional<WyborKroju> wybor = okna_.formWyborKroju->WybierzKroj(QStringLiteral("Drukuj"), domyslny);
        if (!wybor)
            return std::nullopt;
        return wybor->numer;
    }

    void OdswiezListe() override { okna_.formMain->OdswiezListe(); }

private:
    TProgram& program_;
    TformSplash& splash_;
    OknaProgramu& okna_;
    PostepNaSplashu postep_;
};

} // namespace

void WykonajSchematProgramu(TProgram& p, TformSplash& splash, OknaProgramu& okna, const QString& sciezka)
{
    if (!p.Raport)
        return;
    ObslugaProgramu obsluga(p, splash, okna);
    MagazynySchematu m{.import = p.DoImportu(),
                       .wydruk = p.DoWydruku(),
                       .opcje = p.Opcje,
                       .raport = *p.Raport,
                       .schemat = p.Schemat,
                       .koniecPoSchemacie = p.KoniecPoSchemacie};
    WykonajSchemat(m, obsluga, sciezka);
}
