#pragma once

#include "BajtyTestowe.h"
#include "KomunikatySkryptowe.h"
#include "program/TProgram.h"

#include <QFile>
#include <QLocale>
#include <QTextCodec>
#include <QTemporaryDir>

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
    // The log as text (Windows-1250): lines without their CR LF.
    [[nodiscard]] QStringList Dziennik() const
    {
        const QTextCodec* kodek = QTextCodec::codecForName("windows-1250");
        QStringList linie = kodek->toUnicode(Czytaj(QStringLiteral("Operacje.log"))).split(QStringLiteral("\r\n"));
        if (!linie.isEmpty() && linie.last().isEmpty())
            linie.removeLast();
        return linie;
    }
};
