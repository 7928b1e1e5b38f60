#include "core/Tekst.h"

#include <QCollator>
#include <QLocale>
#include <QStringDecoder>
#include <QTextCodec>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Tekst {
namespace {

// The Windows-1250 code page in both directions, taken once from the system's codec: a
// conversion through the codec itself opens a converter every time, far too slow for the
// tens of thousands of texts a store holds.
struct Tablice1250 {
    std::array<char16_t, 256> doUnicode{};
    std::array<char, 0x10000> zUnicode{}; // 0 for characters the code page lacks (and U+0000)
};

Tablice1250 ZbudujTablice()
{
    const QTextCodec* kodek = QTextCodec::codecForName("windows-1250");
    Q_ASSERT(kodek);
    Tablice1250 t;
    for (int b = 0; b < 256; ++b) {
        const char bajt = char(b);
        const QString znak = kodek->toUnicode(&bajt, 1);
        t.doUnicode[size_t(b)] = znak.size() == 1 ? znak[0].unicode() : char16_t(0xFFFD);
        if (t.doUnicode[size_t(b)] != 0xFFFD)
            t.zUnicode[t.doUnicode[size_t(b)]] = bajt;
    }
    return t;
}

const Tablice1250& Tablice()
{
    static const Tablice1250 tablice = ZbudujTablice();
    return tablice;
}

const QCollator& PolskiCollator()
{
    static const QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    return collator;
}

bool CaleAscii(QStringView tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool CaleAscii(QByteArrayView bajty)
{
    return std::all_of(bajty.begin(), bajty.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// Codes and keys are nearly always plain ASCII: they skip the codec, which keeps lookups fast.
QByteArray Do1250(const QString& tekst)
{
    if (CaleAscii(QStringView(tekst)))
        return tekst.toLatin1();
    QByteArray bajty(tekst.size(), Qt::Uninitialized);
    Zapisz1250(tekst, bajty.data(), bajty.size());
    return bajty;
}

qsizetype Zapisz1250(QStringView tekst, char* cel, qsizetype pojemnosc)
{
    const Tablice1250& t = Tablice();
    const qsizetype ile = std::min(tekst.size(), pojemnosc);
    for (qsizetype i = 0; i < ile; ++i) {
        const char16_t znak = tekst[i].unicode();
        const char bajt = t.zUnicode[znak];
        // What the code page lacks becomes "?", as the system's codec writes it.
        cel[i] = bajt != 0 || znak == 0 ? bajt : '?';
    }
    return ile;
}

QString ZPlikuTekstowego(const QByteArray& bajty)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(bajty);
    if (utf8.hasError())
        return Z1250(bajty);
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    return tekst;
}

QString Z1250(QByteArrayView bajty)
{
    if (CaleAscii(bajty))
        return QString::fromLatin1(bajty);
    const Tablice1250& t = Tablice();
    QString tekst(bajty.size(), Qt::Uninitialized);
    QChar* znaki = tekst.data();
    for (qsizetype i = 0; i < bajty.size(); ++i)
        znaki[i] = QChar(t.doUnicode[static_cast<unsigned char>(bajty[i])]);
    return tekst;
}

int PorownajBajtowo(const QString& a, const QString& b)
{
    if (CaleAscii(QStringView(a)) && CaleAscii(QStringView(b)))
        return QString::compare(a, b, Qt::CaseSensitive);
    return Do1250(a).compare(Do1250(b));
}

int PorownajPolsku(const QString& a, const QString& b)
{
    return PolskiCollator().compare(a, b);
}

// Letter for letter, as the system does it on Windows-1250 texts: the full Unicode mapping
// would turn "ß" into "SS" (a longer key) and "µ" into a Greek letter the code page lacks.
QString Wielkie(const QString& tekst)
{
    if (CaleAscii(QStringView(tekst)))
        return tekst.toUpper();
    const Tablice1250& t = Tablice();
    QString wynik = tekst;
    for (QChar& znak : wynik) {
        const char16_t wielka = znak.toUpper().unicode();
        if (t.zUnicode[wielka] != 0)
            znak = QChar(wielka);
    }
    return wynik;
}

QString BezOgonkow(const QString& tekst)
{
    // Letters with diacritics decompose into the letter and its marks, which go; "ł" has no
    // decomposition of its own.
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar znak : tekst.normalized(QString::NormalizationForm_D)) {
        if (znak.category() == QChar::Mark_NonSpacing)
            continue;
        if (znak == u'ł' || znak == u'Ł')
            wynik += u'l';
        else
            wynik += znak;
    }
    return wynik.toCaseFolded();
}

const QString& Odmiana(qint64 n, const QString& jeden, const QString& kilka, const QString& wiele)
{
    if (n == 1)
        return jeden;
    const qint64 jednosci = std::abs(n % 10);
    const qint64 setki = std::abs(n % 100);
    return jednosci >= 2 && jednosci <= 4 && (setki < 12 || setki > 14) ? kilka : wiele;
}

} // namespace Tekst
