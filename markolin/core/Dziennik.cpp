#include "core/Dziennik.h"

#include "core/Tekst.h"

#include <QFile>

bool TDziennik::Wyczysc()
{
    QFile plik(sciezka_);
    return plik.open(QIODevice::WriteOnly | QIODevice::Truncate);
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

bool TDziennik::Dopisz(const QByteArray& bajty)
{
    QFile plik(sciezka_);
    return plik.open(QIODevice::WriteOnly | QIODevice::Append) && plik.write(bajty) == bajty.size() && plik.flush();
}
