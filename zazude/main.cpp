#include "wspolne/TlumaczeniaQt.h"
#include "logika/KodyWyniku.h"
#include "logika/Przebieg.h"
#include "okna/EkranOkna.h"
#include "okna/fLoad.h"

#include <QApplication>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The arguments as given.
QStringList Argumenty(int argc, char** argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.append(QString::fromLocal8Bit(argv[i]));
    return argumenty;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList argumenty = Argumenty(argc, argv);
    // The toolkit gets the program's name only: "-platform", "-style" and the like are the
    // tool's own options here ("-p" and "-s"), never the toolkit's.
    int argcQt = 1;
    char* argvQt[] = {argv[0], nullptr};
    QApplication aplikacja(argcQt, argvQt);
    aplikacja.setQuitOnLastWindowClosed(false);
    ZaladujTlumaczeniaQt(aplikacja);

    std::atomic<bool> przerwano = false;
    TformLoad okno(przerwano);
    int kod = KodWyniku::Sukces;
    QObject::connect(&okno, &TformLoad::koniec, &aplikacja, [&](int k) {
        kod = k;
        aplikacja.exit(k);
    });
    // The worker may be waiting on the port: it is not waited for, and nothing more is sent.
    QObject::connect(&okno, &TformLoad::anulowano, &aplikacja, [] {
        std::fflush(nullptr);
        std::_Exit(KodWyniku::Przerwano);
    });
    okno.show();

    EkranOkna ekran(&okno);
    const QString katalog = QCoreApplication::applicationDirPath();
    std::unique_ptr<QThread> pracownik(QThread::create([&] {
        Przebieg(katalog, argumenty, ekran, przerwano).Wykonaj();
    }));
    pracownik->start();
    aplikacja.exec();
    pracownik->wait();
    return kod;
}
