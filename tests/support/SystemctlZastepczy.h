#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A stand-in systemctl, alone on PATH while it lives: appends its arguments to wywolania.txt, a line a call; fails (exit 1, a
// line on stderr) for the command named in the file "zawodzi".
class SystemctlZastepczy {
public:
    SystemctlZastepczy()
        : sciezka_(qgetenv("PATH"))
    {
        QFile skrypt(katalog_.filePath(QStringLiteral("systemctl")));
        if (skrypt.open(QIODevice::WriteOnly))
            // Shell built-ins only: PATH holds nothing else.
            skrypt.write("#!/bin/sh\n"
                         "d=${0%/*}\n"
                         "printf '%s\\n' \"$*\" >> \"$d/wywolania.txt\"\n"
                         "z=; [ -f \"$d/zawodzi\" ] && read -r z < \"$d/zawodzi\"\n"
                         "if [ \"$2\" = \"$z\" ]; then echo \"brak dostępu: $2\" >&2; exit 1; fi\n");
        skrypt.close();
        skrypt.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", katalog_.path().toUtf8());
    }
    ~SystemctlZastepczy() { qputenv("PATH", sciezka_); }
    SystemctlZastepczy(const SystemctlZastepczy&) = delete;
    SystemctlZastepczy& operator=(const SystemctlZastepczy&) = delete;

    void Zawodzi(const QString& polecenie)
    {
        QFile plik(katalog_.filePath(QStringLiteral("zawodzi")));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(polecenie.toUtf8() + '\n');
    }
    void Usun() { QFile::remove(katalog_.filePath(QStringLiteral("systemctl"))); }
    [[nodiscard]] QStringList Wywolania() const
    {
        QFile plik(katalog_.filePath(QStringLiteral("wywolania.txt")));
        return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }

private:
    QTemporaryDir katalog_;
    QByteArray sciezka_;
};
