/*
 * Runs a scheme inside the window program. ObslugaProgramu answers the scheme runner's callbacks
 * with the splash label, the splash progress bar, the euro-rate dialog, the layout and document
 * pickers, and the main list. WykonajSchematProgramu gathers the stores the runner needs and hands
 * them over together with the handler. The handler exists for one run and holds references, so the
 * program, splash and windows must outlive the call.
 */
#include "program/okna/SchematProgramu.h"

#include "core/okna/splash.h"
#include "dialogs/okna/Dialogi.h"
#include "layouts/okna/fWybKroju.h"
#include "mainwindow/TekstyOknaGlownego.h"
#include "mainwindow/okna/fMain.h"
#include "printing/okna/gwRap.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"
#include "schemes/WykonanieSchematu.h"
#include "shopdb/okna/PostepSplasha.h"
#include "shopdb/okna/fWybKod.h"

#include <QLabel>

namespace {

class ObslugaProgramu final : public ObslugaSchematu {
public:
    // The progress adapter is told to stay on the splash after loading (PoWczytaniu::Zostaw); the
    // same adapter serves Postep and the document choice.
    ObslugaProgramu(TProgram& program, TformSplash& splash, OknaProgramu& okna)
        : program_(program), splash_(splash), okna_(okna), postep_(splash, PostepSplasha::PoWczytaniu::Zostaw)
    {
    }

    void Status(const QString& tekst) override
    {
        splash_.lStatus->setText(tekst);
        // A repaint only when the splash is visible, so the new status shows at once; a hidden
        // splash just keeps the text.
        if (splash_.isVisible())
            splash_.repaint();
    }

    PostepOperacji* Postep() override { return &postep_; }

    // The document window, its connection steps shown on the splash.
    std::optional<WyborDokumentow> WybierzDokumenty() override
    {
        return okna_.formWybDok->WybierzDokumenty(&postep_);
    }

    std::optional<double> PodajKursEuro(double kurs) override
    {
        using namespace TekstyOknaGlownego;
        // Any dialog result other than OK gives nullopt; otherwise kurs is returned as it stands
        // after the call.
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
        // Only the layout number goes back to the runner; the rest of the choice is dropped.
        return wybor->numer;
    }

    void OdswiezListe() override { okna_.formMain->OdswiezListe(); }

private:
    TProgram& program_;
    TformSplash& splash_;
    OknaProgramu& okna_;
    PostepSplasha postep_;
};

} // namespace

void WykonajSchematProgramu(TProgram& p, TformSplash& splash, OknaProgramu& okna, const QString& sciezka)
{
    ObslugaProgramu obsluga(p, splash, okna);
    // Import and print bundles are made fresh for this run, while the report window, Schemat and
    // KoniecPoSchemacie are the program's own, so a scheme can ask the program to end.
    MagazynySchematu m{.import = p.DoImportu(),
                       .wydruk = p.DoWydruku(),
                       .opcje = p.Opcje,
                       .raport = *okna.fRaport,
                       .schemat = p.Schemat,
                       .koniecPoSchemacie = p.KoniecPoSchemacie};
    WykonajSchemat(m, obsluga, sciezka);
}
