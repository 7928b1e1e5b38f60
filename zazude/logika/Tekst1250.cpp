#include "logika/Tekst1250.h"

#include <QTextCodec>

namespace Tekst1250 {
namespace {

QTextCodec& Kodek()
{
    QTextCodec* kodek = QTextCodec::codecForName("windows-1250");
    Q_ASSERT(kodek);
    return *kodek;
}

} // namespace

QByteArray Do1250(const QString& tekst)
{
    return Kodek().fromUnicode(tekst);
}

QString Z1250(const QByteArray& bajty)
{
    return Kodek().toUnicode(bajty);
}

} // namespace Tekst1250
