// Screenshots of a print to "Plik PDF" as the operator meets it, Qt's Polish translations loaded
// as at the program's start: the main window with the message that names the files written
// (po-wydruku-pdf.png), and the toolkit's own file chooser of the preview's "PDF"
// (wybor-pliku-pl.png), drawn offscreen into PNG files of the given folder:
//     QT_QPA_PLATFORM=offscreen LANG=pl_PL.UTF-8 zrzuty_wydruku_pdf DIR
#include "wspolne/TlumaczeniaQt.h"
#include "TowaryPrzykladowe.h"
#include "Zrzut.h"
#include "dialogs/okna/KomunikatyOkien.h"
#include "layouts/KrojeWbudowane.h"
#include "mainwindow/okna/fMain.h"
#include "printing/cele/CeleWydruku.h"
#include "program/TProgram.h"
#include "program/okna/OknaProgramu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// The main window with the box drawn over its middle, where the box owned by it opens.
bool ZapiszZKomunikatem(QWidget& glowne, QWidget& komunikat, const QString& plik)
{
    QImage obraz = glowne.grab().toImage();
    const QPixmap pudelko = komunikat.grab();
    QPainter malarz(&obraz);
    malarz.drawPixmap((obraz.width() - pudelko.width()) / 2, (obraz.height() - pudelko.height()) / 2, pudelko);
    malarz.setPen(Qt::darkGray);
    malarz.drawRect(QRect((obraz.width() - pudelko.width()) / 2, (obraz.height() - pudelko.height()) / 2,
                          pudelko.width() - 1, pudelko.height() - 1));
    malarz.end();
    const bool udany = obraz.save(plik);
    std::printf("%s %s\n", udany ? "zapisano" : "NIE ZAPISANO", qPrintable(plik));
    return udany;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    ZaladujTlumaczeniaQt(aplikacja);
    const std::optional<QDir> katalogZrzutow = KatalogZrzutow(argc, argv, "zrzuty_wydruku_pdf");
    if (!katalogZrzutow)
        return 2;
    const QDir& cel = *katalogZrzutow;
    QTemporaryDir katalog;
    KomunikatyOkien komunikaty;
    TProgram program(katalog.path(), komunikaty, QLocale(QLocale::Polish, QLocale::Poland));
    UstawKrojeDomyslne(program.BazaKrojow);
    program.BazaKrojow.krojDomyslny = 1;
    UstawOpcjeDomyslne(program.Opcje);
    program.Opcje.Drukarka = int(CzytajListeDrukarek().size()) - 1;
    TowaryPrzykladowe::Wypelnij(program.BazaPLU, 40);
    for (int i = 1; i <= program.BazaPLU.LiczbaPLU; ++i) {
        program.BazaPLU[i].Kroj = std::int8_t(1 + i % 2);
        program.BazaPLU[i].IloscDoDruku = i % 3 == 0 ? 1 : 0;
    }

    OknaProgramu okna(program);
    TformMain& glowne = *okna.formMain;
    glowne.UstawZnacznikiKolumn();
    glowne.resize(1000, 640);
    glowne.show();
    glowne.OdswiezListe();
    QCoreApplication::processEvents();

    // The confirmations are answered with OK; the box that names the files is drawn, then closed.
    bool udane = false;
    QTimer odpowiedzi;
    QObject::connect(&odpowiedzi, &QTimer::timeout, [&] {
        auto* pudelko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pudelko)
            return;
        if (pudelko->text().startsWith(QStringLiteral("Zapisano")))
            udane = ZapiszZKomunikatem(glowne, *pudelko, cel.filePath(QStringLiteral("po-wydruku-pdf.png")));
        pudelko->defaultButton()->click();
    });
    odpowiedzi.start(100);
    glowne.findChild<QAction*>(QStringLiteral("miDrukujAuto"))->trigger();
    odpowiedzi.stop();

    QFileDialog wybor(nullptr, QStringLiteral("Zapisz wydruk jako PDF"), katalog.filePath(QStringLiteral("Wydruki")),
                      QStringLiteral("Pliki PDF (*.pdf)"));
    wybor.setOption(QFileDialog::DontUseNativeDialog);
    wybor.setAcceptMode(QFileDialog::AcceptSave);
    wybor.resize(720, 440);
    udane &= ZapiszZrzut(wybor, cel.filePath(QStringLiteral("wybor-pliku-pl.png")));
    return udane ? 0 : 1;
}
