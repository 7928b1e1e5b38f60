#include "printing/TekstWydruku.h"

#include "layouts/TekstyElementow.h"

namespace {

// How far back a break is looked for, in characters.
constexpr qsizetype ZasiegPodzialu = 15;

bool Przerwa(QChar znak)
{
    return znak == u' ' || znak == u'-';
}

bool Samogloska(QChar znak)
{
    return QStringView(u"aAeEiIoOuUyYąĄęĘ").contains(znak);
}

TPodzialTekstu Po(const QString& tekst, qsizetype ile)
{
    return {tekst.left(ile), tekst.mid(ile), true};
}

} // namespace

QString DopasujDoSzerokosci(const QString& tekst, int szerokosc, bool wielokropek, const QFontMetrics& metryka)
{
    return TekstyElementow::Obetnij(tekst, szerokosc, wielokropek, metryka, false);
}

QString DopasujDoSzerokosci(const QString& tekst, int szerokoscTekstu, int szerokosc, bool wielokropek,
                            const QFontMetrics& metryka)
{
    return TekstyElementow::Obetnij(tekst, szerokoscTekstu, szerokosc, wielokropek, metryka, false);
}

TPodzialTekstu PodzielTekst(const QString& tekst, int n)
{
    // 0-based below: character i (1-based) is tekst[i - 1].
    const qsizetype dlugosc = std::max(n, 0);
    if (dlugosc >= tekst.size())
        return {tekst, QString(), false};
    if (tekst[dlugosc] == u' ')
        return Po(tekst, dlugosc);
    for (qsizetype i = dlugosc; i >= 1 && dlugosc - i < ZasiegPodzialu; --i)
        if (Przerwa(tekst[i - 1]))
            return Po(tekst, i);
    for (qsizetype i = dlugosc; i >= 2 && dlugosc - i < ZasiegPodzialu; --i)
        if (Samogloska(tekst[i - 1]))
            return Po(tekst, Przerwa(tekst[i - 2]) ? i - 1 : i);
    return Po(tekst, dlugosc);
}
