#include "program/BlokadaKatalogu.h"

#include "core/Dziennik.h"
#include "core/PlikiMagazynow.h"

#include <QDir>

#include <algorithm>

namespace {

const QString NazwaPlikuBlokady = QStringLiteral("Markolin.lck");

QString Czas(int ms)
{
    if (ms % 60000 == 0)
        return QStringLiteral("%1 min").arg(ms / 60000);
    return QStringLiteral("%1 s").arg(QString::number(ms / 1000.0, 'g', 3));
}

} // namespace

BlokadaKatalogu::BlokadaKatalogu(const QString& katalog)
    : katalog_(katalog), plik_(QDir(katalog).filePath(NazwaPlikuBlokady))
{
    // By default Qt takes a lock older than 30 s for stale even when its holder still runs, where
    // no file lock of the system guards the holder (some network shares); the main window holds
    // this one all day. A dead holder is still recognised by its process id.
    plik_.setStaleLockTime(0);
}

BlokadaKatalogu::Wynik BlokadaKatalogu::Zajmij(int limitMs, const std::function<void()>& czekam)
{
    if (plik_.tryLock(0) || plik_.error() != QLockFile::LockFailedError)
        return Zajety();
    if (limitMs <= 0)
        return Wynik::InnyProces;
    if (czekam)
        czekam();
    return plik_.tryLock(limitMs) || plik_.error() != QLockFile::LockFailedError ? Zajety() : Wynik::InnyProces;
}

BlokadaKatalogu::Wynik BlokadaKatalogu::Zajety()
{
    // A minute: a write of another program's run that does not take the lock (an older version)
    // is long over by then.
    if (plik_.isLocked())
        (void)UsunPozostawionePliki(katalog_, QDateTime::currentDateTime().addSecs(-60));
    return Wynik::Zajety;
}

void BlokadaKatalogu::Zwolnij()
{
    plik_.unlock();
}

int LimitCzekaniaNaKatalog()
{
    bool ok = false;
    const double sekundy = qEnvironmentVariable("MARKOLIN_WAIT").toDouble(&ok);
    // At most a day: a longer wait would keep a timer's run from ever being told.
    return ok && sekundy >= 0 ? int(std::min(sekundy, 24 * 3600.0) * 1000) : 10 * 60 * 1000;
}

QString TekstZajetegoKatalogu(const QString& katalog)
{
    // The path on a line of its own, as in the file error boxes: a box would break it anywhere.
    return QStringLiteral("Program już pracuje w tym katalogu:\r\n%1").arg(QDir::toNativeSeparators(katalog));
}

QString TekstCzekania(const QString& katalog, int limitMs)
{
    return QStringLiteral("Program już pracuje w katalogu %1: czekam, aż skończy (najdłużej %2).")
        .arg(QDir::toNativeSeparators(katalog), Czas(limitMs));
}

QString TekstKoncaCzekania(const QString& katalog, int limitMs)
{
    return QStringLiteral("Program nadal pracuje w katalogu %1 po %2 czekania: nic nie zostało zrobione.")
        .arg(QDir::toNativeSeparators(katalog), Czas(limitMs));
}

bool ZajmijBezOperatora(BlokadaKatalogu& blokada, TDziennik& dziennik)
{
    const int limit = LimitCzekaniaNaKatalog();
    const auto czekam = [&] { PowiadomBezOperatora(dziennik, TekstCzekania(blokada.Katalog(), limit)); };
    if (blokada.Zajmij(limit, czekam) == BlokadaKatalogu::Wynik::Zajety)
        return true;
    PowiadomBezOperatora(dziennik, TekstKoncaCzekania(blokada.Katalog(), limit));
    return false;
}
