#include "shopdb/WzorceWspolpracy.h"

#include "core/PlikiMagazynow.h"
#include "core/Srodowisko.h"
#include "core/Tekst.h"
#include "shopdb/SzablonySql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::optional<QByteArray> CzytajCaly(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!QFileInfo(sciezka).isFile() || !plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray dane = plik.readAll();
    if (plik.error() != QFileDevice::NoError)
        return std::nullopt;
    return dane;
}

// The copy gets the set's spelling of the name; a file of the same name in another letter case
// would otherwise be found first by the readers and keep the old text.
bool Kopiuj(const QString& zrodlo, const QString& katalogCelu, const QString& nazwa)
{
    const std::optional<QByteArray> dane = CzytajCaly(zrodlo);
    if (!dane)
        return false;
    const QString cel = katalogCelu + u'/' + nazwa;
    if (!ZapiszPlikAtomowo(cel, *dane))
        return false;
    const QDir katalog(katalogCelu);
    for (const QString& wpis : katalog.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (wpis != nazwa && wpis.compare(nazwa, Qt::CaseInsensitive) == 0)
            QFile::remove(katalog.filePath(wpis));
    return true;
}

} // namespace

QString KatalogWzorca(Wzorzec wzorzec)
{
    switch (wzorzec) {
    case Wzorzec::SubiektGT: return QStringLiteral("SQL\\wzorce\\SubiektGT\\");
    case Wzorzec::PCMarket7: return QStringLiteral("SQL\\wzorce\\PCM7\\");
    case Wzorzec::Subiekt5: return QStringLiteral("SQL\\wzorce\\Subiekt5\\");
    case Wzorzec::MagresNet: return QStringLiteral("SQL\\wzorce\\MagresNet\\");
    }
    return {};
}

const QStringList& PlikiWzorca()
{
    static const QStringList pliki = {
        QStringLiteral("Opis.txt"),     QStringLiteral("Dok.sql"),     QStringLiteral("Dok_Tow.sql"),
        QStringLiteral("Tow_Grup.sql"), QStringLiteral("Tow_Kod.sql"), QStringLiteral("Tow_Naz.sql"),
        QStringLiteral("Tow_Pas.sql"),
    };
    return pliki;
}

UstawieniaWzorca PolaWzorca(Wzorzec wzorzec)
{
    if (wzorzec == Wzorzec::Subiekt5)
        return {.uzytkownik = {}, .ciag = CiagPresetuOdbc};
    return {.uzytkownik = QStringLiteral("sa"), .ciag = std::nullopt};
}

QString PytanieWzorcaOdbc()
{
    return QStringLiteral("Czy ustawić domyślny ciąg inicjujący połączenie z bazą Subiekta 5 przez sterownik ODBC?");
}

int KopiujWzorzec(Srodowisko& s, Wzorzec wzorzec)
{
    s.dziennik.DopiszLog(QStringLiteral("Kopiuje pliki wzorca do katalogu z zapytaniami."));
    const QString cel = s.katalog.Plik(QStringLiteral("SQL"));
    QDir().mkpath(cel);
    int skopiowane = 0;
    for (const QString& nazwa : PlikiWzorca()) {
        const bool udane = Kopiuj(s.katalog.Plik(KatalogWzorca(wzorzec) + nazwa), cel, nazwa);
        skopiowane += udane;
        s.dziennik.DopiszLog(udane ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return skopiowane;
}

QString CzytajOpisWspolpracy(const KatalogProgramu& katalog)
{
    const std::optional<QByteArray> bajty = CzytajCaly(katalog.Plik(QStringLiteral("sql\\Opis.txt")));
    return bajty ? Tekst::ZPlikuTekstowego(*bajty) : QString();
}
