#include "core/PlikiMagazynow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

namespace {

// The system's code of the call that just failed: errno, or GetLastError() on Windows. Cleared
// before each step, so that a code left by an earlier call is not taken for the step's.
#ifdef Q_OS_WIN
void WyczyscBladSystemu()
{
    SetLastError(0);
}
int BladSystemu()
{
    return int(GetLastError());
}
#else
void WyczyscBladSystemu()
{
    errno = 0;
}
int BladSystemu()
{
    return errno;
}
#endif

// The I/O codes the operator sees are the codes of Windows, so there the system's code is the
// code; elsewhere the system's errors are put onto them. 0: no code of its own.
int KodIOSystemu(int blad)
{
#ifdef Q_OS_WIN
    return blad == ERROR_DISK_FULL ? KodIO::DyskPelny : blad;
#else
    switch (blad) {
    case ENOENT:
    case ENOTDIR:
        return KodIO::NieZnalezionoSciezki; // the file is being made: its folder is missing
    case EACCES:
    case EPERM:
    case EISDIR:
        return KodIO::ZabronionyDostep;
    case EMFILE:
    case ENFILE:
        return KodIO::ZbytWieleOtwartych;
    case EROFS:
        return KodIO::ZabezpieczonyPrzedZapisem;
    case EBUSY:
    case ETXTBSY:
        return KodIO::PlikOtwarty;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may grow no further: to the operator, a full disk
        return KodIO::DyskPelny;
    default:
        return 0;
    }
#endif
}

// The code of a step that failed without a system code of its own.
int KodKroku(const QString& sciezka, QFileDevice::FileError krok)
{
    if (krok == QFileDevice::RenameError)
        return KodIO::NiewykonalnaZmianaNazwy;
    if (krok != QFileDevice::OpenError && !QFileInfo(sciezka).isDir())
        return KodIO::BladZapisuNaDysk;
    return QFileInfo(sciezka).absoluteDir().exists() ? KodIO::ZabronionyDostep : KodIO::NieZnalezionoSciezki;
}

WynikZapisu Udany(const QString& sciezka)
{
    return {.sciezka = sciezka, .blad = QFileDevice::NoError, .kod = 0, .opis = {}};
}

// Called right after the failed step, before anything else can overwrite the system's code.
WynikZapisu Nieudany(const QString& sciezka, const QFileDevice& plik, QFileDevice::FileError krok)
{
    const int systemu = BladSystemu();
    const int kod = KodIOSystemu(systemu);
    // Qt's own text is "Unknown error" for a failed flush; the system's words say more.
    return {.sciezka = sciezka,
            .blad = krok,
            .kod = kod != 0 ? kod : KodKroku(sciezka, krok),
            .opis = systemu != 0 ? qt_error_string(systemu) : plik.errorString()};
}

} // namespace

OdczytRekordow CzytajPoczatekPliku(const QString& sciezka, qsizetype rozmiar)
{
    QFile plik(sciezka);
    if (QFileInfo(sciezka).isDir() || !plik.open(QIODevice::ReadOnly))
        return {.dane = {}, .etap = OdczytRekordow::Etap::Otwarcie, .kod = KodBleduOtwarcia(sciezka)};
    QByteArray dane = plik.read(rozmiar);
    if (dane.size() != rozmiar)
        return {.dane = {},
                .etap = OdczytRekordow::Etap::Odczyt,
                .kod = plik.error() == QFile::NoError ? KodIO::BladOdczytuZDysku : KodIO::BladOdczytu};
    return {.dane = std::move(dane), .etap = OdczytRekordow::Etap::Gotowe, .kod = 0};
}

std::optional<QByteArray> CzytajCalyPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!QFileInfo(sciezka).isFile() || !plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray dane = plik.readAll();
    if (plik.error() != QFileDevice::NoError)
        return std::nullopt;
    return dane;
}

std::optional<QByteArray> CzytajReszte(QIODevice& plik, qint64 najwiecej)
{
    QByteArray dane;
    char bufor[64 * 1024];
    while (dane.size() < najwiecej) {
        const qint64 przeczytano = plik.read(bufor, std::min<qint64>(sizeof bufor, najwiecej - dane.size()));
        if (przeczytano < 0)
            return std::nullopt;
        if (przeczytano == 0)
            break;
        dane.append(bufor, przeczytano);
    }
    return dane;
}

WynikZapisu ZapiszPlikAtomowo(const QString& sciezka, const QByteArray& dane,
                              const std::function<WynikZapisu()>& przedZamiana)
{
    QSaveFile plik(sciezka);
    WyczyscBladSystemu();
    if (!plik.open(QIODevice::WriteOnly))
        return Nieudany(sciezka, plik, QFileDevice::OpenError);
    // A write that meets a full disk may report the bytes that fitted, without an error; and
    // commit() does not notice a failed flush of the last buffered bytes, so it would rename the
    // short file over the old one. Both are checked here; the unfinished file is dropped.
    WyczyscBladSystemu();
    if (plik.write(dane) != dane.size() || !plik.flush())
        return Nieudany(sciezka, plik, QFileDevice::WriteError);
    if (przedZamiana) {
        if (WynikZapisu krok = przedZamiana(); !krok)
            return krok; // the unfinished file is dropped with `plik`
    }
    WyczyscBladSystemu();
    if (!plik.commit())
        return Nieudany(sciezka, plik,
                        plik.error() == QFileDevice::RenameError ? QFileDevice::RenameError : QFileDevice::WriteError);
    return Udany(sciezka);
}

WynikZapisu DopiszDoPliku(const QString& sciezka, const QByteArray& dane)
{
    // Unbuffered: a write that fails leaves nothing in a buffer for close() to try again.
    QFile plik(sciezka);
    const bool nowy = !plik.exists();
    WyczyscBladSystemu();
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return Nieudany(sciezka, plik, QFileDevice::OpenError);
    const qint64 poczatek = plik.size();
    WyczyscBladSystemu();
    if (plik.write(dane) == dane.size())
        return Udany(sciezka);
    WynikZapisu wynik = Nieudany(sciezka, plik, QFileDevice::WriteError);
    // What went in is taken back: the file ends with a whole entry, as before.
    if (nowy)
        plik.remove();
    else
        plik.resize(poczatek);
    return wynik;
}

WynikZapisu ZmienNazwePliku(const QString& sciezka, const QString& nowa)
{
    QFile plik(sciezka);
    WyczyscBladSystemu();
    if (plik.exists() && !plik.rename(nowa))
        return Nieudany(sciezka, plik, QFileDevice::RenameError);
    return Udany(sciezka);
}

WynikZapisu UsunPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    WyczyscBladSystemu();
    if (QFileInfo::exists(sciezka) && !plik.remove())
        return Nieudany(sciezka, plik, QFileDevice::RemoveError);
    return Udany(sciezka);
}

QStringList UsunPozostawionePliki(const QString& katalog, const QDateTime& starszeNiz)
{
    // QSaveFile names its new file after the store with six letters or digits appended.
    static const QRegularExpression Pozostawiony(
        QStringLiteral("^(opcje\\.cfg|grupy\\.cfg|rejestr\\.plu|schematy\\.cfg|dir_baza\\.cfg|drukarki\\.ini|"
                       "store\\d+\\.plu|[^.]+\\.zaz|[^.]+\\.shm)\\.[A-Za-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList usuniete;
    const QDir dir(katalog);
    for (const QFileInfo& plik : dir.entryInfoList(QDir::Files | QDir::Hidden))
        if (Pozostawiony.match(plik.fileName()).hasMatch() && plik.lastModified() < starszeNiz
            && QFile::remove(plik.filePath()))
            usuniete << plik.fileName();
    return usuniete;
}

void OdkladanieUszkodzonych::Zapamietaj(const QString& sciezka)
{
    if (QFileInfo::exists(sciezka))
        nieczytelne_.insert(sciezka);
}

WynikZapisu OdlozUszkodzony(const QString& sciezka, const QStringList& przyrostki)
{
    QString cel = sciezka + QStringLiteral(".uszkodzony");
    for (int n = 2; QFileInfo::exists(cel); ++n)
        cel = sciezka + QStringLiteral(".uszkodzony-%1").arg(n);
    for (const QString& przyrostek : przyrostki)
        if (WynikZapisu krok = ZmienNazwePliku(sciezka + przyrostek, cel + przyrostek); !krok)
            return krok;
    if (WynikZapisu krok = ZmienNazwePliku(sciezka, cel); !krok)
        return krok;
    return Udany(cel);
}

WynikZapisu OdkladanieUszkodzonych::OdlozPrzedZapisem(const QString& sciezka)
{
    if (!nieczytelne_.contains(sciezka))
        return Udany(sciezka);
    WynikZapisu odlozony = OdlozUszkodzony(sciezka);
    if (odlozony)
        nieczytelne_.remove(sciezka);
    return odlozony;
}
