/*
 * Reads and writes the one-line connection-string file in the program directory. CzytajDirBaza
 * parses the file's first line, moves any password found in it into the secret store, and, once
 * the store holds it, rewrites the file through ZapiszDirBaza without the password. ZapiszDirBaza
 * encodes the line as Windows-1250 with CR LF and replaces the file in one step.
 */
#include "shopdb/DirBaza.h"

#include "core/PlikiMagazynow.h"
#include "core/Srodowisko.h"
#include "core/Tekst.h"
#include "shopdb/CiagPolaczenia.h"
#include "shopdb/HasloBazy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString SciezkaDirBaza(const KatalogProgramu& katalog)
{
    return katalog.Plik(QStringLiteral("dir_baza.cfg"));
}

QString TekstBrakuDirBaza(const KatalogProgramu& katalog)
{
    return QStringLiteral("Brak pliku :") + QDir::toNativeSeparators(SciezkaDirBaza(katalog));
}

bool CzytajDirBaza(Srodowisko& s, HasloBazy& hasla, TCiagPolaczenia& ciag)
{
    const QString sciezka = SciezkaDirBaza(s.katalog);
    QFile plik(sciezka);
    // A directory at that path is rejected before opening, so it fails the same way as an
    // unreadable file.
    if (QFileInfo(sciezka).isDir() || !plik.open(QIODevice::ReadOnly)) {
        ciag.clear();
        s.komunikaty.Blad(QStringLiteral("Nie można odczytać danych z pliku \"%1\".\n\rOkreslenie konfiguracji bazy "
                                         "danych jest niemożliwe.")
                              .arg(QDir::toNativeSeparators(sciezka)));
        return false;
    }
    // Only the first line is read, and readLine keeps its terminator.
    QByteArray linia = plik.readLine();
    plik.close();
    // The line ends at its first CR or LF: the writer drops both, so a CR inside the value would
    // otherwise make the string written back differ from the one read.
    const qsizetype koniec = linia.indexOf('\r');
    if (koniec >= 0)
        linia.truncate(koniec);
    // Trims trailing LFs, e.g. "abc\n" becomes "abc"; "abc\r\n" was already cut to "abc" at the
    // CR.
    while (linia.endsWith('\n'))
        linia.chop(1);
    const TCiagPolaczenia zapisany(Tekst::Z1250(linia));
    ciag = zapisany.BezHaslaZCiagu();
    const QString& haslo = zapisany.HasloZCiagu();
    if (haslo.isEmpty())
        return true;
    // The store entry is named from the program directory and the password-less string. When the
    // store refuses the password, the file keeps it.
    if (hasla.Zapamietaj(NazwaHasla(s.katalog.Sciezka(), ciag), haslo)) {
        // Without a password argument the rewritten line holds only the password-less string.
        const bool przepisany = ZapiszDirBaza(s.katalog, ciag);
        s.dziennik.DopiszLog(przepisany ? QStringLiteral("dir_baza.cfg: hasło przeniesione do magazynu haseł")
                                        : QStringLiteral("dir_baza.cfg: nie można usunąć hasła z pliku"));
    }
    // Returns true even when the rewrite fails, because `ciag` is still usable for this run.
    return true;
}

bool ZapiszDirBaza(const KatalogProgramu& katalog, const TCiagPolaczenia& ciag, const QString& haslo)
{
    // A password that cannot fit in the string means nothing is written.
    if (!HasloMiesciSieWCiagu(haslo))
        return false;
    QString linia = haslo.isEmpty() ? ciag.Tekst() : ZHaslem(ciag.Tekst(), haslo);
    linia.remove(u'\r');
    linia.remove(u'\n');
    // The callers tell a failure as a missing file (TekstBrakuDirBaza).
    return static_cast<bool>(ZapiszPlikAtomowo(SciezkaDirBaza(katalog), Tekst::Do1250(linia) + "\r\n"));
}
