#include "core/Dziennik.h"

#include "core/PlikiMagazynow.h"
#include "core/Tekst.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

bool TDziennik::Wyczysc()
{
    return static_cast<bool>(ZapiszPlikAtomowo(sciezka_, {}));
}

bool TDziennik::DopiszLog(const QString& tekst)
{
    return Dopisz(Tekst::Do1250(tekst) + "\r\n");
}

bool TDziennik::DopiszLogBezKonca(const QString& tekst)
{
    return Dopisz(Tekst::Do1250(tekst));
}

bool TDziennik::DopiszLogLiczbe(int liczba)
{
    return Dopisz(QByteArray::number(liczba) + "\r\n");
}

// Appended, not written through ZapiszPlikAtomowo: a trace line goes in as it happens, and
// writing the whole log anew for every line would cost its length each time. A torn last line
// loses no data of the shop.
bool TDziennik::Dopisz(const QByteArray& bajty)
{
    QFile plik(sciezka_);
    return plik.open(QIODevice::WriteOnly | QIODevice::Append) && plik.write(bajty) == bajty.size() && plik.flush();
}

void PowiadomBezOperatora(TDziennik& dziennik, const QString& tekst)
{
    const QString linia = tekst.simplified();
    dziennik.DopiszLog(linia);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(linia));
    std::fflush(stderr);
}
