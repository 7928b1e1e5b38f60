/*
 * Turns the settings' texts into the Parametry of one run. Numbers are read as leading digits,
 * following the C library's sign rule, and the port value becomes a device name. The free-form
 * "inne" text is searched anywhere within for the words TMO=, T2=, PKL=, MIN, RES, TOP, HPR and
 * DIA.
 */
#include "logika/Parametry.h"

#include <limits>

namespace {

// The digits at the start of `tekst` as a number, up to the first non-digit; 0 when none.
int Cyfry(QStringView tekst, qsizetype i = 0)
{
    qint64 wartosc = 0;
    for (; i < tekst.size() && tekst.at(i) >= u'0' && tekst.at(i) <= u'9'; ++i)
        wartosc = std::min<qint64>(wartosc * 10 + (tekst.at(i).unicode() - u'0'), std::numeric_limits<int>::max());
    return int(wartosc);
}

// The number right after `slowo` anywhere in `inne`, or `domyslna` when the word is absent.
int LiczbaPoSlowie(const QString& inne, QStringView slowo, int domyslna)
{
    const qsizetype gdzie = inne.indexOf(slowo);
    // Only the first occurrence counts. A word followed by no digit gives 0, not the default:
    // "TMO=x" sets tmo to 0, which Poprawne then refuses.
    return gdzie < 0 ? domyslna : Cyfry(QStringView(inne).mid(gdzie + slowo.size()));
}

TrybIr Tryb(const QString& wartosc)
{
    // Only the first character decides; any other value, the empty one included, means no IR.
    if (wartosc.startsWith(u'T'))
        return TrybIr::Wymuszony;
    if (wartosc.startsWith(u'A'))
        return TrybIr::Automatyczny;
    return TrybIr::Brak;
}

} // namespace

int LiczbaNaPoczatku(QStringView tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i).isSpace())
        ++i;
    bool ujemna = false;
    if (i < tekst.size() && (tekst.at(i) == u'-' || tekst.at(i) == u'+'))
        ujemna = tekst.at(i++) == u'-';
    const int wartosc = Cyfry(tekst, i);
    return ujemna ? -wartosc : wartosc;
}

QString NazwaPortu(const QString& wartosc)
{
    if (wartosc.startsWith(u'/'))
        return wartosc;
    const int numer = LiczbaNaPoczatku(wartosc);
    // Values below 1, and texts with no number, give an empty name, which otworz_port refuses.
    if (numer < 1)
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(numer);
#else
    // Devices here are numbered from zero, so port 1 becomes /dev/ttyS0.
    return QStringLiteral("/dev/ttyS%1").arg(numer - 1);
#endif
}

Parametry Parametry::Z(const ustawienia& u)
{
    Parametry p;
    p.nazwaPortu = NazwaPortu(u.Wartosc(ustawienia::PortCom));
    p.szybkosc = LiczbaNaPoczatku(u.Wartosc(ustawienia::Szybkosc));
    p.ir = Tryb(u.Wartosc(ustawienia::ModulIr));

    const QString& pauza = u.Wartosc(ustawienia::Pauza);
    // A value starting with K waits for a key. Otherwise a positive number counts down that many
    // seconds, and 0 or a negative number ends at once.
    p.sekundyKonca = pauza.startsWith(u'K') ? 0 : LiczbaNaPoczatku(pauza);
    p.koniec = pauza.startsWith(u'K') ? SposobKonca::Klawisz
             : p.sekundyKonca > 0     ? SposobKonca::Odliczanie
                                      : SposobKonca::Natychmiast;

    const QString& inne = u.Wartosc(ustawienia::Inne);
    p.transmisja.tmo = LiczbaPoSlowie(inne, u"TMO=", p.transmisja.tmo);
    p.transmisja.t2 = LiczbaPoSlowie(inne, u"T2=", p.transmisja.t2);
    p.transmisja.pkl = LiczbaPoSlowie(inne, u"PKL=", p.transmisja.pkl);
    // The search is case-sensitive, and MIN wins when both MIN and RES appear.
    p.pokazanie = inne.contains(u"MIN")   ? SposobPokazania::Zminimalizowany
                : inne.contains(u"RES") ? SposobPokazania::Przywrocony
                                        : SposobPokazania::Domyslny;
    p.naWierzchu = inne.contains(u"TOP");
    p.wysokiPriorytet = inne.contains(u"HPR");
    p.diagnostyka = inne.contains(u"DIA");
    return p;
}

bool Parametry::Poprawne() const
{
    return transmisja.pkl >= 1 && transmisja.pkl <= 255 && transmisja.tmo > 0;
}
