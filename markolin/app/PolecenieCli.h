#pragma once

#include <QString>
#include <QStringList>

// markolin-cli: the label program's stores without windows.
//   defaults DIR   factory Schematy.cfg and Opcje.cfg, as the program makes them on empty stores
//   init DIR       a ready program directory: defaults, an empty group table, an empty register
//                  and the presets' template sets in sql/wzorce (those there already kept)
//   dump FILE      any store file as JSON with its field names
//   print (--history FILE | --changed) (--auto | --layout N)   a history, or the changed and new
//                  products of the shop database, printed on the options' printer
//   ceny KOD       a product's logged prices and its reduction, as JSON lines (CenyCli.h)
//   kalibracja "PRINTER" [--przesuniecie X,Y] [--skala SX,SY]   a printer's calibration, shown
//                  or set (KalibracjaCli.h)
//   --help         the commands, on standard output
// The writing commands (all but dump) wait while another process works in their program directory
// (BlokadaKatalogu), at most MARKOLIN_WAIT seconds (10 minutes without it), and end with exit 1
// when it is still there.
struct WynikCli {
    int kod = 0;      // exit code: 0 success
    QString wyjscie;  // standard output
    QString blad;     // one line for standard error
};

[[nodiscard]] WynikCli WykonajPolecenie(const QStringList& argumenty);
