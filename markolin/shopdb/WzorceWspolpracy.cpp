#include "shopdb/WzorceWspolpracy.h"

#include "core/PlikiMagazynow.h"
#include "core/Srodowisko.h"
#include "core/Tekst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The copy gets the set's spelling of the name; a file of the same name in another letter case
// would otherwise be found first by the readers and keep the old text.
bool Zapisz(const QByteArray& dane, const QString& katalogCelu, const QString& nazwa)
{
    const QString cel = katalogCelu + u'/' + nazwa;
    if (!ZapiszPlikAtomowo(cel, dane))
        return false;
    const QDir katalog(katalogCelu);
    for (const QString& wpis : katalog.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (wpis != nazwa && wpis.compare(nazwa, Qt::CaseInsensitive) == 0)
            QFile::remove(katalog.filePath(wpis));
    return true;
}

// The set's folder under "wzorce", as the program carries it (":/wzorce/SubiektGT/...").
QString FolderWzorca(Wzorzec wzorzec)
{
    switch (wzorzec) {
    case Wzorzec::SubiektGT: return QStringLiteral("SubiektGT");
    case Wzorzec::PCMarket7: return QStringLiteral("PCM7");
    case Wzorzec::Subiekt5: return QStringLiteral("Subiekt5");
    case Wzorzec::MagresNet: return QStringLiteral("MagresNet");
    }
    return {};
}

} // namespace

const std::array<Wzorzec, 4>& WszystkieWzorce()
{
    static const std::array<Wzorzec, 4> wzorce = {Wzorzec::SubiektGT, Wzorzec::PCMarket7, Wzorzec::Subiekt5,
                                                  Wzorzec::MagresNet};
    return wzorce;
}

QString NazwaWzorca(Wzorzec wzorzec)
{
    switch (wzorzec) {
    case Wzorzec::SubiektGT: return QStringLiteral("Subiekt GT");
    case Wzorzec::PCMarket7: return QStringLiteral("PC-Market 7");
    case Wzorzec::Subiekt5: return QStringLiteral("Subiekt 5 (ODBC)");
    case Wzorzec::MagresNet: return QStringLiteral("MagresNet");
    }
    return {};
}

QString KatalogWzorca(Wzorzec wzorzec)
{
    return QStringLiteral("SQL\\wzorce\\") + FolderWzorca(wzorzec) + u'\\';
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

KopiaWzorca KopiujWzorzec(Srodowisko& s, Wzorzec wzorzec)
{
    s.dziennik.DopiszLog(QStringLiteral("Kopiuje pliki wzorca do katalogu z zapytaniami."));
    KopiaWzorca kopia{.skopiowane = 0,
                      .zrodlo = s.katalog.Plik(KatalogWzorca(wzorzec)),
                      .cel = s.katalog.Plik(QStringLiteral("SQL")),
                      .brakujace = {},
                      .niezapisane = {}};
    QDir().mkpath(kopia.cel);
    for (const QString& nazwa : PlikiWzorca()) {
        const std::optional<QByteArray> dane = CzytajCalyPlik(s.katalog.Plik(KatalogWzorca(wzorzec) + nazwa));
        const bool udane = dane && Zapisz(*dane, kopia.cel, nazwa);
        if (!dane)
            kopia.brakujace.append(nazwa);
        else if (!udane)
            kopia.niezapisane.append(nazwa);
        kopia.skopiowane += udane;
        s.dziennik.DopiszLog(udane ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return kopia;
}

QString TekstKopiiWzorca(Wzorzec wzorzec, const KopiaWzorca& kopia)
{
    if (kopia.brakujace.isEmpty() && kopia.niezapisane.isEmpty())
        return {};
    QString tekst = kopia.skopiowane == 0
                        ? QStringLiteral("Nie skopiowano zestawu zapytań \"%1\": zapytania w katalogu SQL nie zostały "
                                         "zmienione.")
                              .arg(NazwaWzorca(wzorzec))
                        : QStringLiteral("Skopiowano tylko %1 z %2 plików zestawu zapytań \"%3\".")
                              .arg(kopia.skopiowane)
                              .arg(PlikiWzorca().size())
                              .arg(NazwaWzorca(wzorzec));
    const QString lista = QStringLiteral("\r\n%1:\r\n%2\r\n%3");
    if (kopia.brakujace.size() == PlikiWzorca().size())
        tekst += QStringLiteral("\r\nBrak zestawu w katalogu:\r\n%1").arg(QDir::toNativeSeparators(kopia.zrodlo));
    else if (!kopia.brakujace.isEmpty())
        tekst += lista.arg(QStringLiteral("Brak plików w katalogu"), QDir::toNativeSeparators(kopia.zrodlo),
                           kopia.brakujace.join(QStringLiteral(", ")));
    if (!kopia.niezapisane.isEmpty())
        tekst += lista.arg(QStringLiteral("Nie można zapisać plików w katalogu"), QDir::toNativeSeparators(kopia.cel),
                           kopia.niezapisane.join(QStringLiteral(", ")));
    return tekst;
}

QStringList ZainstalujWzorce(const KatalogProgramu& katalog)
{
    QStringList niezapisane;
    for (const Wzorzec wzorzec : WszystkieWzorce()) {
        for (const QString& nazwa : PlikiWzorca()) {
            const QString cel = katalog.Plik(QStringLiteral("sql\\wzorce\\") + FolderWzorca(wzorzec) + u'\\' + nazwa);
            if (QFileInfo::exists(cel))
                continue;
            const std::optional<QByteArray> dane =
                CzytajCalyPlik(QStringLiteral(":/wzorce/%1/%2").arg(FolderWzorca(wzorzec), nazwa));
            if (!dane || !QDir().mkpath(QFileInfo(cel).path()) || !ZapiszPlikAtomowo(cel, *dane))
                niezapisane.append(QDir::toNativeSeparators(cel));
        }
    }
    return niezapisane;
}

QString CzytajOpisWspolpracy(const KatalogProgramu& katalog)
{
    const std::optional<QByteArray> bajty = CzytajCalyPlik(katalog.Plik(QStringLiteral("sql\\Opis.txt")));
    return bajty ? Tekst::ZPlikuTekstowego(*bajty) : QString();
}
