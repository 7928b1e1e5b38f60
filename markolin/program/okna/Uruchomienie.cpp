#include "program/okna/Uruchomienie.h"

#include "core/Komunikaty.h"
#include "core/okna/splash.h"
#include "mainwindow/okna/fMain.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"

#include <QAction>
#include <QTimer>

Uruchomienie::Uruchomienie(TProgram& program, QStringList argumenty, UruchomSchemat uruchomSchemat,
                           TworzenieSklepuDemo utworzSklep)
    : program_(program), argumenty_(std::move(argumenty)), uruchomSchemat_(std::move(uruchomSchemat)),
      utworzSklep_(std::move(utworzSklep))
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
    if (QAction* sklep = okna_->formMain->Menu().miSklepDemo; utworzSklep_) {
        sklep->setVisible(true);
        QObject::connect(sklep, &QAction::triggered, okna_->formMain.get(), [this] { PrzygotujSklepDemo(); });
    }
    // The import's product query takes CiagPolaczenia from the program context when it runs.
    program_.BazaPLU.LiczbaPLU = 0;
    StartOknaGlownego();
    if (program_.KoniecPoSchemacie)
        return false;
    okna_->formMain->show();
    QTimer::singleShot(0, okna_->formMain.get(), [this] { PrzywitajOperatora(); });
    return true;
}

// Once the message loop runs, one box after the other: what was held back while no operator
// could answer, then, without readable options (a first start), the configuration over the main
// window, as from its menu, so that the operator sets the program up first.
void Uruchomienie::PrzywitajOperatora()
{
    program_.HasloPolaczenia.MaOperatora();
    program_.Ceny.Zgloszenie().MaOperatora();
    if (!program_.OpcjeWczytane)
        okna_->formMain->Menu().miKonfiguracja->trigger();
}

// The demo shop replaces the directory's stores: asked with "Nie" the default, then the stores are
// read again, so that the end of the run does not write the old register over the new one.
void Uruchomienie::PrzygotujSklepDemo()
{
    Komunikaty& komunikaty = program_.srodowisko.komunikaty;
    const Odpowiedz odpowiedz = komunikaty.Pokaz({.tekst = PytanieZastapieniaSklepuDemo(),
                                                  .ikona = Ikona::Pytanie,
                                                  .przyciski = Przyciski::TakNie,
                                                  .domyslna = Odpowiedz::Nie,
                                                  .tytul = TytulSklepuDemo,
                                                  .dodatkowy = {},
                                                  .wlasciciel = okna_->formMain.get()});
    if (odpowiedz != Odpowiedz::Tak)
        return;
    program_.Ceny.Dziennik().Zamknij();
    const std::optional<QString> blad = utworzSklep_(program_.srodowisko.katalog.Sciezka());
    CzytajMagazyny(program_);
    program_.BazaPLU.Wyczysc();
    okna_->formMain->OdswiezListe();
    ZglosSklepDemo(komunikaty, blad, okna_->formMain.get());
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
