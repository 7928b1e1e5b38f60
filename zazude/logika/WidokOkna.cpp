#include "logika/WidokOkna.h"

namespace {

constexpr qint64 OdstepAktualizacji = 500;
constexpr qint64 PierwszaPoPolaczeniu = 1000;
constexpr qint64 BezOszacowania = 0x5000; // bytes sent before the time left is told

QString Dwucyfrowo(qint64 liczba)
{
    return QStringLiteral("%1").arg(liczba, 2, 10, QChar(u'0'));
}

QString BajtOdpowiedzi(const Diagnostyka& d, int nr)
{
    if (d.bajtowOdpowiedzi < nr)
        return QStringLiteral("--");
    return QStringLiteral("%1").arg(nr == 1 ? d.pierwszyBajt : d.drugiBajt, 2, 16, QChar(u'0')).toUpper();
}

} // namespace

qint64 Procent(qint64 wyslano, qint64 razem)
{
    return razem == 0 ? 100 : wyslano * 100 / razem;
}

std::optional<QString> TekstStatusu(qint64 wyslano, qint64 razem, qint64 szybkosc, bool diagnostyka)
{
    if (szybkosc <= 0)
        return std::nullopt;
    if (wyslano < BezOszacowania)
        return QStringLiteral("Trwa transmisja...");
    const qint64 t = (razem - wyslano) / szybkosc + 1;
    const qint64 m = t / 60;
    const qint64 s = t % 60;
    const QString dopisek = diagnostyka ? QStringLiteral("   [%1 B/s]").arg(szybkosc) : QString();
    if (m > 0)
        return QStringLiteral("Trwa transmisja (do końca pozostało ok. %1 min %2 sek)...%3").arg(m).arg(Dwucyfrowo(s), dopisek);
    if (s > 9)
        return QStringLiteral("Trwa transmisja (do końca pozostało ok. %1 sek)...%2").arg(Dwucyfrowo(s), dopisek);
    return QStringLiteral("Trwa transmisja (do końca pozostało ok. %1 sek)...%2").arg(s).arg(dopisek);
}

QString TekstWyslano(qint64 wyslano, qint64 razem)
{
    return QStringLiteral(" Wysłano %1 z %2 bajtów (%3%)").arg(wyslano).arg(razem).arg(Procent(wyslano, razem));
}

QString TekstDiagnostyki(const Diagnostyka& d)
{
    return QStringLiteral("nak: %1  unkn: %2  ANS: %3 %4  ACK timeout: %5  EXT timeout: %6\r")
        .arg(d.licznik_nak, 3)
        .arg(d.licznik_nieznanych, 3)
        .arg(BajtOdpowiedzi(d, 1), BajtOdpowiedzi(d, 2))
        .arg(d.licznik_brak_odpowiedzi, 3)
        .arg(d.licznik_bledow_zapisu, 4);
}

void WidokOkna::pokaz_instrukcje(bool ir)
{
    stan_.ikonaStartu = false;
    stan_.ikonaInstrukcji = true;
    if (ir) {
        stan_.tytul = stan_.tytul.left(18) + QStringLiteral(" - IR");
        stan_.tekst = QStringLiteral("Teraz uruchom transmisję na kolektorze:\n\n"
                                     "- w menu głównym wybierz funkcję TRANSMISJA\n"
                                     "   (lub KOMUNIKACJA), następnie ODBIERANIE\n"
                                     "- odłóż kolektor na dok lub umieść go w zasięgu\n"
                                     "  adaptera IR...");
    } else {
        stan_.tekst = QStringLiteral("Teraz uruchom transmisję na kolektorze:\n\n"
                                     "- w menu głównym wybierz funkcję TRANSMISJA\n"
                                     "   (lub KOMUNIKACJA), następnie ODBIERANIE\n"
                                     "- odłóż kolektor na dok, podłącz przewód\n"
                                     "   transmisyjny do kolektora lub umieść kolektor\n"
                                     "   w zasięgu Bluetooth, IrDA...");
    }
    tytulBazowy_ = stan_.tytul;
}

void WidokOkna::widok_transmisji(qint64 teraz)
{
    stan_.ikonaInstrukcji = false;
    stan_.tekstWidoczny = false;
    stan_.animacjaWidoczna = true;
    stan_.ikonyTransmisji = true;
    stan_.postepWidoczny = true;
    stan_.wyslanoWidoczne = true;
    stan_.statusWidoczny = true;
    stan_.status = QStringLiteral("Nawiązano połączenie z kolektorem...");
    stan_.przycisk = QStringLiteral("Przerwij");
    // The next full update comes a whole second later, so the operator can read this line.
    ostatniaPelna_ = teraz + PierwszaPoPolaczeniu - OdstepAktualizacji;
}

bool WidokOkna::pokaz_postep(qint64 wyslano, qint64 razem, bool oczekiwanie, qint64 szybkosc, qint64 teraz)
{
    if (oczekiwanie)
        return PokazOczekiwanie(teraz);
    stan_.ikonaOczekiwania = false;
    stan_.animacja = stan_.animacja.right(1) + stan_.animacja.chopped(1);
    stan_.animacjaWidoczna = true;
    const qint64 procent = Procent(wyslano, razem);
    if (teraz - ostatniaPelna_ < OdstepAktualizacji && procent != 100)
        return true;
    PelnaAktualizacja(wyslano, razem, procent, szybkosc, teraz);
    return true;
}

bool WidokOkna::PokazOczekiwanie(qint64 teraz)
{
    if (teraz - ostatnieOczekiwanie_ < OdstepAktualizacji)
        return false;
    ostatnieOczekiwanie_ = teraz;
    stan_.status = QStringLiteral("Oczekiwanie na połączenie...");
    stan_.ikonaOczekiwania = !stan_.ikonaOczekiwania;
    return true;
}

void WidokOkna::PelnaAktualizacja(qint64 wyslano, qint64 razem, qint64 procent, qint64 szybkosc, qint64 teraz)
{
    ostatniaPelna_ = teraz;
    if (const std::optional<QString> status = TekstStatusu(wyslano, razem, szybkosc, diagnostyka_))
        stan_.status = *status;
    stan_.wyslano = TekstWyslano(wyslano, razem);
    stan_.procent = int(procent);
    if (procent != pokazanyProcent_) {
        pokazanyProcent_ = procent;
        stan_.tytul = QStringLiteral("(%1%) %2").arg(procent).arg(tytulBazowy_);
    }
}

bool WidokOkna::pokaz_diagnostyke(const Diagnostyka& d)
{
    if (!diagnostyka_)
        return false;
    stan_.diagnostyka = TekstDiagnostyki(d);
    stan_.diagnostykaWidoczna = true;
    return true;
}
