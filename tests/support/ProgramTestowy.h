#pragma once

#include "KomunikatySkryptowe.h"
#include "core/TProgram.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

// A program context on a fresh temporary program directory, with scripted message boxes.
struct ProgramTestowy {
    QTemporaryDir katalog;
    KomunikatySkryptowe komunikaty;
    std::unique_ptr<TProgram> program =
        std::make_unique<TProgram>(katalog.path(), komunikaty, QLocale(QLocale::Polish, QLocale::Poland));

    Srodowisko& srodowisko() { return program->srodowisko; }
    [[nodiscard]] QString Sciezka(const QString& nazwa) const { return katalog.path() + u'/' + nazwa; }

    void Zapisz(const QString& nazwa, const QByteArray& dane) const
    {
        QFile plik(Sciezka(nazwa));
        if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size())
            qFatal("cannot write the fixture %s", qPrintable(nazwa));
    }
    [[nodiscard]] QByteArray Czytaj(const QString& nazwa) const
    {
        QFile plik(Sciezka(nazwa));
        return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    }
    // The log as text: lines without their CR LF.
    [[nodiscard]] QStringList Dziennik() const
    {
        QStringList linie = QString::fromLatin1(Czytaj(QStringLiteral("Operacje.log"))).split(QStringLiteral("\r\n"));
        if (!linie.isEmpty() && linie.last().isEmpty())
            linie.removeLast();
        return linie;
    }
};

// Independent readers of little-endian fields, for checking what the program wrote.
inline qint32 Int32W(const QByteArray& b, qsizetype o) { return qFromLittleEndian<qint32>(b.constData() + o); }
inline quint16 Uint16W(const QByteArray& b, qsizetype o) { return qFromLittleEndian<quint16>(b.constData() + o); }
inline double DoubleW(const QByteArray& b, qsizetype o) { return qFromLittleEndian<double>(b.constData() + o); }
// string[N] written by hand or read by hand: the length byte and the bytes after it.
inline QByteArray TekstW(const QByteArray& b, qsizetype o) { return b.mid(o + 1, quint8(b[o])); }
inline void UstawTekstW(QByteArray& b, qsizetype o, const QByteArray& tekst)
{
    b[o] = char(tekst.size());
    b.replace(o + 1, tekst.size(), tekst);
}
inline void UstawInt32W(QByteArray& b, qsizetype o, qint32 v) { qToLittleEndian(v, b.data() + o); }
inline void UstawDoubleW(QByteArray& b, qsizetype o, double v) { qToLittleEndian(v, b.data() + o); }
