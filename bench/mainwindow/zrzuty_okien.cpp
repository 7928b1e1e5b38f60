// Screenshots of the main window with 30000 generated products, the groups window, the history
// picker and the information window, drawn offscreen into PNG files of the given folder:
//     QT_QPA_PLATFORM=offscreen LANG=pl_PL.UTF-8 zrzuty_okien DIR
#include "Pomiar.h"
#include "Zrzut.h"
#include "TowaryPrzykladowe.h"
#include "core/Historia.h"
#include "core/okna/Grupy.h"
#include "core/okna/fLoadHis.h"
#include "layouts/KrojeWbudowane.h"
#include "mainwindow/okna/fInfo.h"
#include "mainwindow/okna/WidokListy.h"
#include "mainwindow/okna/fMain.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Each product, numbered from 1 to LiczbaPLU, gets the layout PrzydzielKroj picks for its group
// among BazaKrojow, narrowed to int8_t, with nullptr as the last argument.
void RejestrujGrupy(TProgram& p)
{
    for (int i = 1; i <= p.BazaPLU.LiczbaPLU; ++i)
        p.BazaPLU[i].Kroj = std::int8_t(PrzydzielKroj(p.BazaGrup, p.BazaPLU[i].Grupa, p.BazaKrojow,
                                                      p.srodowisko.komunikaty, nullptr));
}

} // namespace

// Returns 2 when KatalogZrzutow yields no folder, 1 when either history write fails or any of the
// four pictures is not saved, and 0 otherwise.
int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    const std::optional<QDir> katalogZrzutow = KatalogZrzutow(argc, argv, "zrzuty_okien");
    if (!katalogZrzutow)
        return 2;
    const QDir& cel = *katalogZrzutow;
    QTemporaryDir katalog;
    BezKomunikatow komunikaty;
    TProgram program(katalog.path(), komunikaty, QLocale(QLocale::Polish, QLocale::Poland));
    UstawKrojeDomyslne(program.BazaKrojow);
    program.BazaKrojow.krojDomyslny = 1;
    UstawOpcjeDomyslne(program.Opcje);
    // The columns as a shop would drag them: the code first, room for whole names.
    const auto kolumna = [&](TKolumna k, int pozycja) {
        program.Opcje.Kolumny[size_t(k)].Widoczna = true;
        program.Opcje.Kolumny[size_t(k)].Pozycja = pozycja;
    };
    // Kod at 4 and Nazwa at 60 leave the name 258 units before the barcode at 318; Jednostka at
    // 718 sits 8 units past StanMag at 710.
    kolumna(TKolumna::Kod, 4);
    kolumna(TKolumna::Nazwa, 60);
    kolumna(TKolumna::KodPaskowy, 318);
    kolumna(TKolumna::Grupa, 420);
    kolumna(TKolumna::Cena1, 620);
    kolumna(TKolumna::StanMag, 710);
    kolumna(TKolumna::Jednostka, 718);
    // The base is filled up to TBazaPLU::Pojemnosc, so the list holds as many products as it can.
    TowaryPrzykladowe::Wypelnij(program.BazaPLU, TBazaPLU::Pojemnosc);
    RejestrujGrupy(program);
    // Group 2's own layout is set to 0 only after RejestrujGrupy has run, so the layouts already
    // given to its products stay as they are.
    program.BazaGrup[2].KrojGrupy = 0;
    // The history is saved twice; if either save fails, main returns 1 before any window is built.
    if (!ZapiszHistorie(program.srodowisko, program.BazaPLU) || !ZapiszHistorie(program.srodowisko, program.BazaPLU))
        return 1;

    OknaProgramu okna(program);
    TformMain& glowne = *okna.formMain;
    glowne.UstawZnacznikiKolumn();
    glowne.show();
    glowne.OdswiezListe();
    glowne.SortujWedlug(Kolejnosc::Kod);
    // With the list sorted by code, position 4321 puts the picture deep inside the generated
    // products rather than at the top.
    glowne.Lista().UstawPozycje(4321);
    bool udane = ZapiszZrzut(glowne, cel.filePath(QStringLiteral("okno-glowne.png")));

    okna.formGrupy->Przygotuj();
    udane &= ZapiszZrzut(*okna.formGrupy, cel.filePath(QStringLiteral("okno-grup.png")));
    // Each window is hidden after its picture, before the next one is prepared and shown.
    okna.formGrupy->hide();

    okna.formWyborHistori->Przygotuj();
    // Index 1 picks the second entry of the combo box named cbListahistori, not its first.
    okna.formWyborHistori->findChild<QComboBox*>(QStringLiteral("cbListahistori"))->setCurrentIndex(1);
    udane &= ZapiszZrzut(*okna.formWyborHistori, cel.filePath(QStringLiteral("okno-historii.png")));
    okna.formWyborHistori->hide();

    okna.formInfo->Wypelnij();
    udane &= ZapiszZrzut(*okna.formInfo, cel.filePath(QStringLiteral("okno-informacji.png")));
    return udane ? 0 : 1;
}
