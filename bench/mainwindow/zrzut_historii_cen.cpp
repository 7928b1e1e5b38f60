// Screenshots of the "Historia cen" window and of the main window's details panel for a reduced
// product of the demo shop (made by markolin-demo), drawn offscreen into PNG files of a folder:
//     QT_QPA_PLATFORM=offscreen LANG=pl_PL.UTF-8 zrzut_historii_cen DEMO_DIR DIR
// The demo directory is copied first, so that its files stay as they are.
#include "Pomiar.h"
#include "Zrzut.h"
#include "mainwindow/okna/WidokListy.h"
#include "mainwindow/okna/fHistoriaCen.h"
#include "mainwindow/okna/fMain.h"
#include "printing/EtykietyWydruku.h"
#include "program/Start.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"
#include "shopdb/WczytywanieTowarow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool KopiujKatalog(const QString& zrodlo, const QString& cel)
{
    QDirIterator it(zrodlo, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        const QString kopia = cel + plik.mid(zrodlo.size());
        if (!QDir().mkpath(QFileInfo(kopia).path()) || !QFile::copy(plik, kopia))
            return false;
    }
    return true;
}

// The first product after a rise and a reduction (the fullest chart), else the first reduced one.
int ProduktZObnizka(TProgram& p)
{
    int wybrany = 0;
    for (int i = 1; i <= p.BazaPLU.LiczbaPLU; ++i) {
        const QString& klucz = EtykietyWydruku::KluczObnizki(p.BazaPLU[i], p.Opcje);
        const std::vector<ZmianaCeny> zmiany = p.Ceny.Dziennik().Zmiany(klucz);
        if (!ObliczObnizke(zmiany))
            continue;
        if (zmiany.size() > 2)
            return i;
        if (wybrany == 0)
            wybrany = i;
    }
    return wybrany;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "użycie: zrzut_historii_cen KATALOG_DEMO KATALOG\n");
        return 2;
    }
    const QDir cel(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir katalog;
    if (!KopiujKatalog(QDir(QString::fromLocal8Bit(argv[1])).absolutePath(), katalog.path()))
        return 1;
    BezKomunikatow komunikaty;
    TProgram program(katalog.path(), komunikaty, QLocale(QLocale::Polish, QLocale::Poland));
    WczytajMagazyny(program);
    if (!CzytajDirBaza(program))
        return 1;
    MagazynyImportu import = program.DoImportu();
    CzytajTowary(import);
    const int produkt = ProduktZObnizka(program);
    if (produkt == 0) {
        std::fprintf(stderr, "brak towaru z obniżką w sklepie demo\n");
        return 1;
    }

    OknaProgramu okna(program);
    TformMain& glowne = *okna.formMain;
    glowne.UstawZnacznikiKolumn();
    glowne.show();
    glowne.OdswiezListe();
    glowne.Lista().UstawPozycje(produkt);
    bool udane = ZapiszZrzut(glowne, cel.filePath(QStringLiteral("panel-najnizsza-cena.png")));

    okna.formHistoriaCen->Wypelnij(program.BazaPLU[produkt]);
    udane &= ZapiszZrzut(*okna.formHistoriaCen, cel.filePath(QStringLiteral("historia-cen.png")));
    return udane ? 0 : 1;
}
