#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

// Where a setting's value came from; the information window colours the setting by it.
enum class ZrodloUstawienia { Domyslne = 0, Ini = 1, LiniaKomend = 2, IniZablokowane = 3 };

// One setting of the tool: its 8-character name as LOAD.INI spells it, its option letter and value.
struct ustawienie {
    QString nazwa;
    QChar litera;
    QString wartosc;
    ZrodloUstawienia zrodlo = ZrodloUstawienia::Domyslne;
};

// What the command line asked for besides the values.
enum class Wywolanie { Zwykle, Pomoc, Zle };

// Which arguments starting with "/" are options. On Windows every one is; where paths start
// with "/", only a short option such as "/b9600" is, so that an absolute path is the file to send.
enum class UkosnikOpcji { Zawsze, TylkoKrotkaOpcja };

#ifdef Q_OS_WIN
inline constexpr UkosnikOpcji UkosnikOpcjiSystemu = UkosnikOpcji::Zawsze;
#else
inline constexpr UkosnikOpcji UkosnikOpcjiSystemu = UkosnikOpcji::TylkoKrotkaOpcja;
#endif

// The seven settings in their fixed order: defaults, then LOAD.INI, then the command line.
class ustawienia {
public:
    enum Nr { PortCom, Szybkosc, ModulIr, PlikD, PlikU, Pauza, Inne, Ile };
    // A value never holds more characters than this; longer ones are cut.
    static constexpr int MaksDlugoscWartosci = 262;

    ustawienia();

    [[nodiscard]] const ustawienie& operator[](int nr) const { return lista_[nr]; }
    [[nodiscard]] const QString& Wartosc(Nr nr) const { return lista_[nr].wartosc; }

    // A missing or unreadable file changes nothing.
    void czytaj_ini(const QString& sciezka);
    // Only creates a new file; an existing LOAD.INI is never overwritten.
    [[nodiscard]] bool zapisz_ini(const QString& sciezka) const;
    // `argumenty` without the program's own name.
    [[nodiscard]] Wywolanie parametry_wywolania(const QStringList& argumenty,
                                                UkosnikOpcji ukosnik = UkosnikOpcjiSystemu);

private:
    void Ustaw(int nr, const QString& wartosc, ZrodloUstawienia zrodlo);
    void CzytajLinie(const QByteArray& linia);

    std::array<ustawienie, Ile> lista_;
};

// The colour of a source in the information window.
[[nodiscard]] QColor KolorZrodla(ZrodloUstawienia zrodlo);
