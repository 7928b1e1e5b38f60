#include "core/Tekst.h"

#include <QCollator>
#include <QLocale>
#include <QTextCodec>

#include <algorithm>

namespace Tekst {
namespace {

const QTextCodec& Kodek1250()
{
    static const QTextCodec* const kodek = QTextCodec::codecForName("windows-1250");
    Q_ASSERT(kodek);
    return *kodek;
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
    return Kodek1250().fromUnicode(tekst);
}

QString Z1250(QByteArrayView bajty)
{
    if (CaleAscii(bajty))
        return QString::fromLatin1(bajty);
    return Kodek1250().toUnicode(bajty.data(), int(bajty.size()));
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

QCollatorSortKey KluczPolski(const QString& tekst)
{
    return PolskiCollator().sortKey(tekst);
}

QString Wielkie(const QString& tekst)
{
    return tekst.toUpper();
}

} // namespace Tekst
