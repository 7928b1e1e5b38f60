#include "program/okna/Uruchomienie.h"

#include "core/Komunikaty.h"
#include "core/okna/splash.h"
#include "mainwindow/okna/fMain.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"

#include <QAction>
#include <QTimer>

Uruchomienie::Uruchomienie(TProgram& program, QStringList argumenty, UruchomSchemat uruchomSchemat)
    : program_(program), argumenty_(std::move(argumenty)), uruchomSchemat_(std::move(uruchomSchemat))
{
}

Uruchomienie::~Uruchomienie() = default;

bool Uruchomienie::Start()
{
    ZainstalujWzorceProgramu(program_);
    splash_ = std::make_unique<TformSplash>(program_.srodowisko.locale);
    splash_->show();
    splash_->repaint();
    okna_ = std::make_unique<OknaProgramu>(program_);
    OknaGlownego okna = okna_->formMain->Okna();
    okna.splash = splash_.get();
    okna_->formMain->UstawOkna(okna);
    // The import's product query takes CiagPolaczenia from the program context when it runs.
    program_.BazaPLU.LiczbaPLU = 0;
    StartOknaGlownego();
    if (program_.KoniecPoSchemacie)
        return false;
    okna_->formMain->show();
    // Without readable options (a first start) the operator sets the program up first: the
    // configuration opens over the main window, as from its menu, once the message loop runs.
    if (!program_.OpcjeWczytane)
        QTimer::singleShot(0, okna_->formMain->Menu().miKonfiguracja, &QAction::trigger);
    return true;
}

void Uruchomienie::StartOknaGlownego()
{
    program_.KoniecPoSchemacie = false;
    okna_->formMain->setWindowTitle(TytulProgramu);
    splash_->ZamknijPo(1);
    if (const std::optional<QString> nazwa = NazwaSchematu(argumenty_)) {
        const std::optional<QString> sciezka = ZglosSchemat(program_, argumenty_.first(), *nazwa);
        if (sciezka && uruchomSchemat_)
            uruchomSchemat_(program_, *splash_, *okna_, *sciezka);
    }
    okna_->formMain->UstawZnacznikiKolumn();
    if (program_.KoniecPoSchemacie)
        okna_->formMain->close();
}
