#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>

// An open file whose reading fails at byte `blad`, as on a damaged disk: the bytes before it
// read normally, every read that reaches it fails.
class UszkodzonyPlik final : public QIODevice {
public:
    UszkodzonyPlik(QByteArray dane, qint64 blad) : dane_(std::move(dane)), blad_(blad)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char* cel, qint64 ile) override
    {
        if (pozycja_ >= blad_)
            return -1;
        const qint64 ilePrzed = std::min({ile, blad_ - pozycja_, qint64(dane_.size()) - pozycja_});
        std::memcpy(cel, dane_.constData() + pozycja_, size_t(ilePrzed));
        pozycja_ += ilePrzed;
        return ilePrzed;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray dane_;
    qint64 blad_;
    qint64 pozycja_ = 0;
};
