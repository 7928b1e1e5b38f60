#include "dialogs/okna/Dialogi.h"

#include "core/FormatLiczby.h"
#include "core/Srodowisko.h"
#include "dialogs/okna/PoleDialogu.h"
#include "dialogs/okna/TDialogForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace {

// Where a question puts its input and its buttons, once its label is placed.
struct MiejscaPytania {
    int szerokosc = 0;
    QPoint wejscie;
    int kolumnaPrzyciskow = 0;
};

struct PrzyciskiPytania {
    QPushButton* bOk = nullptr;
    QPushButton* bAnuluj = nullptr;
};

// The label at (10, 10); the input below it at (10, 30); the buttons at szerokosc + 20, or right
// of a label too long for that (it would run under "OK").
MiejscaPytania DodajNapisPytania(TDialogForm& okno, const QString& napis, int szerokosc)
{
    QLabel* lNapis = okno.DodajNapis(10, 10, napis);
    lNapis->setObjectName(QStringLiteral("lNapis"));
    const QRect r = lNapis->geometry();
    return {szerokosc, QPoint(10, std::max(30, r.bottom() + 1 + 4)), std::max(szerokosc + 20, r.right() + 1 + 10)};
}

// "OK" (default) and "Anuluj" (cancel), then the client area: (szerokosc + 100) x 80, or what the
// controls need.
PrzyciskiPytania DodajPrzyciskiPytania(TDialogForm& okno, const MiejscaPytania& m, const QWidget& wejscie)
{
    PrzyciskiPytania p;
    p.bOk = okno.DodajPrzycisk(m.kolumnaPrzyciskow, 10, TekstyDialogow::Ok, false, true);
    p.bOk->setObjectName(QStringLiteral("bOk"));
    const int gornyAnuluj = std::max(45, p.bOk->geometry().bottom() + 1 + 10);
    p.bAnuluj = okno.DodajPrzycisk(m.kolumnaPrzyciskow, gornyAnuluj, TekstyDialogow::Anuluj, true, false);
    p.bAnuluj->setObjectName(QStringLiteral("bAnuluj"));
    const int prawa = std::max(p.bOk->geometry().right(), p.bAnuluj->geometry().right()) + 1;
    const int dol = std::max(p.bAnuluj->geometry().bottom(), wejscie.geometry().bottom()) + 1;
    okno.UstawKlienta({std::max(m.szerokosc + 100, prawa + 5), std::max(80, dol + 10)});
    return p;
}

PoleDialogu* DodajPolePytania(TDialogForm& okno, const MiejscaPytania& m, bool zaznaczWszystko, bool haslo,
                              const QString& tekst)
{
    PoleDialogu* pole = okno.DodajPole(m.wejscie.x(), m.wejscie.y(), m.szerokosc, haslo, tekst);
    pole->setObjectName(QStringLiteral("ePole"));
    pole->UstawZaznaczanie(zaznaczWszystko);
    pole->setFocus();
    return pole;
}

void PokazBlad(Srodowisko& srodowisko, TDialogForm& okno, const QString& tekst)
{
    srodowisko.komunikaty.Pokaz(
        {.tekst = tekst, .ikona = Ikona::Blad, .tytul = TekstyDialogow::TytulBledu, .wlasciciel = &okno});
}

using Sprawdzenie = std::function<std::optional<QString>(const QString&)>;

// A text question whose OK runs `sprawdz`; `filtr` limits the keys when set.
WynikDialogu WprowadzSprawdzany(Srodowisko& srodowisko, QWidget* wlasciciel, const QString& tytul,
                                const QString& napis, QString& tekst, int szerokosc, bool zaznaczWszystko, bool haslo,
                                const Sprawdzenie& sprawdz, PoleDialogu::Filtr filtr)
{
    TDialogForm okno(wlasciciel, tytul, true);
    const MiejscaPytania m = DodajNapisPytania(okno, napis, szerokosc);
    PoleDialogu* pole = DodajPolePytania(okno, m, zaznaczWszystko, haslo, tekst);
    pole->UstawFiltr(std::move(filtr));
    const PrzyciskiPytania p = DodajPrzyciskiPytania(okno, m, *pole);
    QObject::connect(p.bOk, &QPushButton::clicked, &okno, [&] {
        if (const std::optional<QString> blad = sprawdz(pole->text())) {
            PokazBlad(srodowisko, okno, *blad);
            pole->setFocus();
            return;
        }
        okno.Zakoncz(WynikDialogu::OK);
    });
    const WynikDialogu wynik = okno.Wykonaj();
    tekst = pole->text();
    return wynik;
}

// The checks of a number question with limits: the keys the box takes, leaving the box, and OK.
void SprawdzajLiczbe(Srodowisko& srodowisko, TDialogForm& okno, PoleDialogu* pole, const PrzyciskiPytania& p,
                     const QString& format, double dolna, double gorna)
{
    const QLocale locale = srodowisko.locale;
    pole->UstawFiltr([locale](QChar znak) { return ZnakLiczby(znak, locale); });
    // A readable number is shown again with the pattern, so the operator sees what counts.
    const auto przeformatuj = [pole, format, locale] {
        const std::optional<double> liczba = CzytajLiczbe(pole->text(), locale);
        if (liczba)
            pole->setText(FormatujLiczbe(format, *liczba, locale));
        return liczba.has_value();
    };
    const auto wyjscie = [&srodowisko, &okno, pole, p, format, locale, przeformatuj](QWidget* dokad,
                                                                                      Qt::FocusReason powod) {
        if (przeformatuj() || BezKomunikatuPrzyWyjsciu(dokad, powod, p.bOk, p.bAnuluj))
            return;
        PokazBlad(srodowisko, okno, TekstyDialogow::BledneDane);
        if (pole->text().isEmpty())
            pole->setText(FormatujLiczbe(format, 0.0, locale));
        pole->setFocus();
    };
    QObject::connect(pole, &PoleDialogu::Opuszczone, &okno, wyjscie);
    // Enter answers OK without leaving the box: OK shows the number again itself.
    const auto ok = [&srodowisko, &okno, pole, locale, dolna, gorna, przeformatuj] {
        przeformatuj();
        if (const std::optional<QString> blad = SprawdzLiczbe(pole->text(), dolna, gorna, locale)) {
            PokazBlad(srodowisko, okno, *blad);
            pole->setFocus();
            return;
        }
        okno.Zakoncz(WynikDialogu::OK);
    };
    QObject::connect(p.bOk, &QPushButton::clicked, &okno, ok);
}

} // namespace

WynikDialogu WprowadzTekst(Srodowisko& srodowisko, QWidget* wlasciciel, const QString& tytul, const QString& napis,
                           QString& tekst, int szerokosc, bool zaznaczWszystko, bool haslo, int sprawdz1,
                           int sprawdz2)
{
    const auto sprawdz = [=](const QString& t) { return SprawdzTekst(t, sprawdz1, sprawdz2); };
    return WprowadzSprawdzany(srodowisko, wlasciciel, tytul, napis, tekst, szerokosc, zaznaczWszystko, haslo, sprawdz,
                              {});
}

WynikDialogu WprowadzCalkowita(Srodowisko& srodowisko, QWidget* wlasciciel, const QString& tytul,
                               const QString& napis, QString& tekst, int szerokosc, bool zaznaczWszystko, bool haslo,
                               int sprawdz1, int sprawdz2)
{
    const auto sprawdz = [=](const QString& t) { return SprawdzCalkowita(t, sprawdz1, sprawdz2); };
    PoleDialogu::Filtr filtr;
    if (sprawdz1 != 0 || sprawdz2 != 0)
        filtr = ZnakCalkowitej;
    return WprowadzSprawdzany(srodowisko, wlasciciel, tytul, napis, tekst, szerokosc, zaznaczWszystko, haslo, sprawdz,
                              std::move(filtr));
}

WynikDialogu WprowadzLiczbe(Srodowisko& srodowisko, QWidget* wlasciciel, const QString& tytul, const QString& napis,
                            double& wartosc, int szerokosc, bool zaznaczWszystko, bool haslo, const QString& format,
                            double gorna, double dolna)
{
    const QLocale& locale = srodowisko.locale;
    TDialogForm okno(wlasciciel, tytul);
    const MiejscaPytania m = DodajNapisPytania(okno, napis, szerokosc);
    PoleDialogu* pole = DodajPolePytania(okno, m, zaznaczWszystko, haslo, FormatujLiczbe(format, wartosc, locale));
    const PrzyciskiPytania p = DodajPrzyciskiPytania(okno, m, *pole);
    if (dolna != 0.0 || gorna != 0.0)
        SprawdzajLiczbe(srodowisko, okno, pole, p, format, dolna, gorna);
    else
        QObject::connect(p.bOk, &QPushButton::clicked, &okno, [&] { okno.Zakoncz(WynikDialogu::OK); });
    const WynikDialogu wynik = okno.Wykonaj();
    if (const std::optional<double> liczba = CzytajLiczbe(pole->text(), locale))
        wartosc = *liczba;
    return wynik;
}

WynikDialogu WybierzZListy(QWidget* wlasciciel, const QString& tytul, const QString& napis, const QStringList& pozycje,
                           int szerokosc, int& indeks)
{
    TDialogForm okno(wlasciciel, tytul, true);
    const MiejscaPytania m = DodajNapisPytania(okno, napis, szerokosc);
    QComboBox* lista = okno.DodajListe(m.wejscie.x(), m.wejscie.y(), szerokosc, pozycje);
    lista->setObjectName(QStringLiteral("cbLista"));
    lista->setFocus();
    const PrzyciskiPytania p = DodajPrzyciskiPytania(okno, m, *lista);
    QObject::connect(p.bOk, &QPushButton::clicked, &okno, [&] { okno.Zakoncz(WynikDialogu::OK); });
    const WynikDialogu wynik = okno.Wykonaj();
    indeks = lista->currentIndex();
    return wynik;
}
