/*
 * Appends trace lines to the log file, turning text into Windows-1250 with CR LF. Every write goes
 * through the store-file helpers and reports only success or failure.
 */
#include "core/Dziennik.h"

#include "core/PlikiMagazynow.h"
#include "core/Tekst.h"

#include <QCoreApplication>

#include <cstdio>

bool TDziennik::Wyczysc()
{
    // Clearing writes an empty file rather than removing it.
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

bool TDziennik::Dopisz(const QByteArray& bajty)
{
    return static_cast<bool>(DopiszDoPliku(sciezka_, bajty));
}

void PowiadomBezOperatora(TDziennik& dziennik, const QString& tekst)
{
    // The text is simplified first, so a message with line breaks stays one line in the log and on
    // standard error.
    const QString linia = tekst.simplified();
    dziennik.DopiszLog(linia);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(linia));
    std::fflush(stderr);
}
