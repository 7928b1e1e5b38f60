#pragma once

// A program directory with two price checkers in SYS600 (the first of 500 slots), stand-in
// tools that leave the report a real tool would, and a view that keeps what the window shows.
#include "ProgramTestowy.h"

#include "devices/TransmisjaSprawdzarek.h"

#include <QDir>

#include <optional>

namespace SprawdzarkiTestowe {

// Keeps what the window would show.
class WidokTestowy final : public WidokTransmisji {
public:
    void Pokaz(const StanTransmisji& stan) override { stany << stan; }
    void DodajKrok(const QString& linia) override { kroki << linia; }
    void ZakonczKrok(const QString& linia) override { kroki.last() = linia; }

    QList<StanTransmisji> stany;
    QStringList kroki;
};

inline tPLU Produkt(const QString& nazwa, double cena, quint16 ilosc, quint16 numer)
{
    tPLU p;
    p.Nazwa = nazwa;
    p.Kod = nazwa;
    p.KodPaskowy = QStringLiteral("590%1").arg(numer, 10, 10, QChar(u'0'));
    p.Cena1 = cena;
    p.IloscDoDruku = ilosc;
    p.NumerDodatkowy = numer;
    return p;
}

struct Stanowisko {
    ProgramTestowy t;
    WidokTestowy widok;

    Stanowisko()
    {
        QDir(t.katalog.path()).mkdir(QStringLiteral("sys600")); // found whatever its case
        t.Zapisz(QStringLiteral("sys600/Konfig.txt"), "$1\tCOM1:9600:N\ta\tb\tc\td\te\tf\t500\r\n$2\tCOM2:19200:\r\n");
    }
    [[nodiscard]] QString Plik(const QString& nazwa) const { return t.Sciezka(QStringLiteral("sys600/") + nazwa); }
    [[nodiscard]] QByteArray Czytaj(const QString& nazwa) const { return t.Czytaj(QStringLiteral("sys600/") + nazwa); }

    // A stand-in tool: records its argument and working directory, leaves Raport.txt with
    // `kodRaportu` (none: no report) and ends with `kodWyjscia` (Zabity: killed by a signal).
    static constexpr int Zabity = -1;
    void Narzedzie(const QString& nazwa, std::optional<int> kodRaportu, const QString& opis, int kodWyjscia = 0)
    {
        QByteArray skrypt = "#!/bin/sh\n"
                            "echo \"$PWD $1\" >> wywolania.txt\n";
        if (kodRaportu)
            skrypt += "printf '#Raport\\r\\n#" + QByteArray::number(*kodRaportu) + "\\t" + opis.toUtf8()
                      + "\\r\\n' > Raport.txt\n";
        skrypt += kodWyjscia == Zabity ? QByteArray("kill -KILL $$\n") : "exit " + QByteArray::number(kodWyjscia) + "\n";
        t.Zapisz(QStringLiteral("sys600/") + nazwa, skrypt);
        QFile(Plik(nazwa)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    TransmisjaSprawdzarek Transmisja()
    {
        return TransmisjaSprawdzarek(t.srodowisko(), t.program->BazaPLU, t.program->BazaRejestru, widok);
    }
};

} // namespace SprawdzarkiTestowe

using namespace SprawdzarkiTestowe;
