#include "printing/TZapisWydruku.h"

#include "printing/LinieWydruku.h"

#include <QFileInfo>
#include <QImageReader>

size_t qHash(const TMiaraTekstu& m, size_t ziarno)
{
    return qHashMulti(ziarno, m.czcionka, m.wysokosc, m.styl, m.dpi, m.tekst);
}

int TZapisWydruku::Szerokosc(const TMiaraTekstu& miara, const QFontMetrics& metryka)
{
    const auto znana = szerokosci_.constFind(miara);
    if (znana != szerokosci_.constEnd())
        return *znana;
    const int szerokosc = metryka.horizontalAdvance(miara.tekst);
    szerokosci_.insert(miara, szerokosc);
    return szerokosc;
}

void TZapisWydruku::Wyczysc()
{
    *this = TZapisWydruku();
}

void TZapisWydruku::DodajTekst(const TKomendaTekstu& komenda)
{
    Dodaj(TRodzajKomendy::Tekst, komenda.strona, ZapiszKomende(komenda));
}

void TZapisWydruku::DodajProstokat(int strona, int x1, int y1, int x2, int y2, std::uint32_t kolorPiora,
                                   int szerokoscPiora, TTrybPiora trybPiora, TStylPiora stylPiora,
                                   std::uint32_t kolorPedzla, TStylPedzla stylPedzla)
{
    const TKomendaProstokata komenda{.strona = strona,
                                     .x1 = x1,
                                     .y1 = y1,
                                     .x2 = x2,
                                     .y2 = y2,
                                     .kolorPiora = kolorPiora,
                                     .szerokoscPiora = szerokoscPiora,
                                     .trybPiora = trybPiora,
                                     .stylPiora = stylPiora,
                                     .kolorPedzla = kolorPedzla,
                                     .stylPedzla = stylPedzla};
    Dodaj(TRodzajKomendy::Prostokat, strona, ZapiszKomende(komenda));
}

void TZapisWydruku::DodajKodPaskowy(int strona, int x, int y, int wysokosc, int szerokosc, int modul,
                                    std::uint32_t kolor, const QString& kod)
{
    const TKomendaKodu komenda{.strona = strona,
                               .x = x,
                               .y = y,
                               .wysokosc = wysokosc,
                               .szerokosc = szerokosc,
                               .modul = modul,
                               .kolor = kolor,
                               .kod = kod};
    Dodaj(TRodzajKomendy::KodPaskowy, strona, ZapiszKomende(komenda));
}

void TZapisWydruku::DodajObraz(int strona, int x, int y, int wysokosc, int szerokosc, bool naturalny)
{
    const TKomendaObrazu komenda{
        .strona = strona, .x = x, .y = y, .wysokosc = wysokosc, .szerokosc = szerokosc, .naturalny = naturalny};
    Dodaj(TRodzajKomendy::Obraz, strona, ZapiszKomende(komenda));
}

void TZapisWydruku::UstawLiczbeStron(int liczba)
{
    liczbaStron_ = std::max(liczba, 1);
}

const QStringList& TZapisWydruku::Linie(TRodzajKomendy rodzaj) const
{
    return listy_[std::size_t(rodzaj)].linie;
}

QStringList TZapisWydruku::Linie(TRodzajKomendy rodzaj, int strona) const
{
    const Lista& lista = listy_[std::size_t(rodzaj)];
    QStringList linie;
    for (qsizetype i : lista.strony.value(strona))
        linie.append(lista.linie[i]);
    return linie;
}

void TZapisWydruku::WczytajObraz(const QString& plik)
{
    const QFileInfo info(plik);
    if (plik.isEmpty() || !info.isFile())
        return;
    if (info.absoluteFilePath() == plikObrazu_ && info.size() == rozmiarObrazu_ &&
        info.lastModified() == zmianaObrazu_)
        return;
    plikObrazu_ = info.absoluteFilePath();
    rozmiarObrazu_ = info.size();
    zmianaObrazu_ = info.lastModified();
    // A damaged or foreign file gives a null image: the pages go on without a picture.
    QImageReader czytnik(plik);
    czytnik.setDecideFormatFromContent(true);
    obraz_ = czytnik.read();
}

void TZapisWydruku::Dodaj(TRodzajKomendy rodzaj, int strona, const QString& linia)
{
    Lista& lista = listy_[std::size_t(rodzaj)];
    lista.strony[strona].append(lista.linie.size());
    lista.linie.append(linia);
}
