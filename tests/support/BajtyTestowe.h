#pragma once

#include <QByteArray>
#include <QString>
#include <QTextCodec>
#include <QtEndian>

// Independent readers of little-endian fields, for checking what the program wrote.
inline qint32 Int32W(const QByteArray& b, qsizetype o) { return qFromLittleEndian<qint32>(b.constData() + o); }
inline quint16 Uint16W(const QByteArray& b, qsizetype o) { return qFromLittleEndian<quint16>(b.constData() + o); }
inline double DoubleW(const QByteArray& b, qsizetype o) { return qFromLittleEndian<double>(b.constData() + o); }
// string[N] written by hand or read by hand: the length byte and the bytes after it.
inline QByteArray TekstW(const QByteArray& b, qsizetype o) { return b.mid(o + 1, quint8(b[o])); }
// The same as text, decoded by the system's codec rather than the program's tables.
inline QString TekstW1250(const QByteArray& b, qsizetype o)
{
    return QTextCodec::codecForName("windows-1250")->toUnicode(TekstW(b, o));
}
inline void UstawTekstW(QByteArray& b, qsizetype o, const QByteArray& tekst)
{
    b[o] = char(tekst.size());
    b.replace(o + 1, tekst.size(), tekst);
}
inline void UstawInt32W(QByteArray& b, qsizetype o, qint32 v) { qToLittleEndian(v, b.data() + o); }
inline void UstawDoubleW(QByteArray& b, qsizetype o, double v) { qToLittleEndian(v, b.data() + o); }
