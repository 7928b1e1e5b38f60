#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

// Another process holding a program directory's lock (trzymaj_katalog), for the tests of two
// processes on one directory. The test names the helper with MARKOLIN_TRZYMAJ_KATALOG.
class TrzymanyKatalog {
public:
    explicit TrzymanyKatalog(const QString& katalog)
    {
        proces_.start(QStringLiteral(MARKOLIN_TRZYMAJ_KATALOG), {katalog});
        trzyma_ = proces_.waitForReadyRead(10000) && proces_.readLine().trimmed() == "zajety";
    }
    ~TrzymanyKatalog() { Zwolnij(); }
    TrzymanyKatalog(const TrzymanyKatalog&) = delete;
    TrzymanyKatalog& operator=(const TrzymanyKatalog&) = delete;

    [[nodiscard]] bool Trzyma() const { return trzyma_; }
    // The holder ends normally and removes its lock.
    void Zwolnij()
    {
        if (proces_.state() == QProcess::NotRunning)
            return;
        proces_.closeWriteChannel();
        proces_.waitForFinished(10000);
    }
    // The holder dies (SIGKILL): its lock file stays behind.
    void Zabij()
    {
        proces_.kill();
        proces_.waitForFinished(10000);
    }

private:
    QProcess proces_;
    bool trzyma_ = false;
};
