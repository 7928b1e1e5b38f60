#include "logika/Ustawienia.h"

#include "logika/Tekst1250.h"

#include <QFile>

namespace {

// An argument is an option when it starts with "-", or with "/" under the platform's rule.
bool JestOpcja(const QString& argument, UkosnikOpcji ukosnik)
{
    if (argument.startsWith(u'-'))
        return true;
    if (!argument.startsWith(u'/'))
        return false;
    if (ukosnik == UkosnikOpcji::Zawsze)
        return true;
    if (argument.size() < 2 || argument.indexOf(u'/', 1) >= 0)
        return false;
    return QStringLiteral("pbidues?").contains(argument.at(1).toLower());
}

} // namespace

ustawienia::ustawienia()
    : lista_{{
          {QStringLiteral("port COM"), u'p', QStringLiteral("1")},
          {QStringLiteral("szybkość"), u'b', QStringLiteral("115200")},
          {QStringLiteral("moduł IR"), u'i', QStringLiteral("AUTODETEKCJA")},
          {QStringLiteral("plik (D)"), u'd', QStringLiteral("a")},
          {QStringLiteral("plik (U)"), u'u', QStringLiteral("a")},
          {QStringLiteral("   pauza"), u'e', QStringLiteral("KLAWISZ")},
          {QStringLiteral("    inne"), u's', QStringLiteral("CLS RES HPR TMO=60")},
      }}
{
}

void ustawienia::Ustaw(int nr, const QString& wartosc, ZrodloUstawienia zrodlo)
{
    lista_[nr].wartosc = wartosc.left(MaksDlugoscWartosci);
    lista_[nr].zrodlo = zrodlo;
}

void ustawienia::czytaj_ini(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return;
    const QByteArray dane = plik.readAll();
    QByteArray linia;
    for (char bajt : dane) {
        if (bajt == '\r')
            continue;
        if (bajt == '\n') {
            CzytajLinie(linia);
            linia.clear();
        } else {
            linia.append(bajt);
        }
    }
}

// The name's 8 characters and the 3 after it (" = " or " ~ ") are skipped whatever they hold;
// only the separator's place decides whether the line is locked.
void ustawienia::CzytajLinie(const QByteArray& linia)
{
    if (linia.size() < 12)
        return;
    for (int nr = 0; nr < Ile; ++nr) {
        if (linia.startsWith(Tekst1250::Do1250(lista_[nr].nazwa))) {
            Ustaw(nr, Tekst1250::Z1250(linia.mid(11)),
                  linia.at(9) == '=' ? ZrodloUstawienia::Ini : ZrodloUstawienia::IniZablokowane);
            return;
        }
    }
}

bool ustawienia::zapisz_ini(const QString& sciezka) const
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    QByteArray dane;
    for (const ustawienie& u : lista_)
        dane += Tekst1250::Do1250(u.nazwa) + " = " + Tekst1250::Do1250(u.wartosc) + "\r\n";
    if (plik.write(dane) == dane.size() && plik.flush())
        return true;
    // A half-written file would be read as the configuration by every later run.
    plik.remove();
    return false;
}

Wywolanie ustawienia::parametry_wywolania(const QStringList& argumenty, UkosnikOpcji ukosnik)
{
    Wywolanie wynik = Wywolanie::Zwykle;
    for (const QString& argument : argumenty) {
        if (!JestOpcja(argument, ukosnik)) {
            Ustaw(PlikU, argument, ZrodloUstawienia::LiniaKomend);
            continue;
        }
        const QChar litera = argument.size() > 1 ? argument.at(1).toLower() : QChar();
        if (litera == u'?') {
            wynik = Wywolanie::Pomoc;
            continue;
        }
        int nr = 0;
        while (nr < Ile && lista_[nr].litera != litera)
            ++nr;
        if (nr == Ile)
            wynik = Wywolanie::Zle;
        else if (lista_[nr].zrodlo != ZrodloUstawienia::IniZablokowane)
            Ustaw(nr, argument.mid(2), ZrodloUstawienia::LiniaKomend);
    }
    return wynik;
}

QColor KolorZrodla(ZrodloUstawienia zrodlo)
{
    switch (zrodlo) {
    case ZrodloUstawienia::Domyslne: return QColor(0, 0, 0);
    case ZrodloUstawienia::Ini: return QColor(128, 128, 128);
    case ZrodloUstawienia::LiniaKomend: return QColor(0, 192, 0);
    case ZrodloUstawienia::IniZablokowane: return QColor(255, 0, 0);
    }
    return QColor(0, 0, 0);
}
