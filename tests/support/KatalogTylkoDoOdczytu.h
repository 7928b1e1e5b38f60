#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

// A directory where no file may be made, renamed or removed while this lives: its mode without
// write permission, and for root, whom the mode does not stop, the immutable attribute. Files
// already there can still be written in place, as on a share that refuses new files.
// Zablokowany() is false where neither could be set.
class KatalogTylkoDoOdczytu {
public:
    explicit KatalogTylkoDoOdczytu(QString katalog) : katalog_(std::move(katalog))
    {
        if (geteuid() == 0)
            zablokowany_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), katalog_}) == 0;
        else
            zablokowany_ = QFile::setPermissions(katalog_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~KatalogTylkoDoOdczytu()
    {
        if (!zablokowany_)
            return;
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), katalog_});
        else
            QFile::setPermissions(katalog_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    KatalogTylkoDoOdczytu(const KatalogTylkoDoOdczytu&) = delete;
    KatalogTylkoDoOdczytu& operator=(const KatalogTylkoDoOdczytu&) = delete;

    [[nodiscard]] bool Zablokowany() const { return zablokowany_; }

private:
    QString katalog_;
    bool zablokowany_ = false;
};
