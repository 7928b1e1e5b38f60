#pragma once

// A scheme run on a SQLite shop made by the test, printing to "Plik PDF" through the program's
// own recorder, with the windows' side of the run answered from a script.

#include "Narzedzie.h"
#include "PostepTestowy.h"
#include "SklepTestowy.h"
#include "core/TBazaGrup.h"
#include "layouts/KrojeWbudowane.h"
#include "printing/cele/CeleWydruku.h"
#include "printing/cele/DokumentPdf.h"
#include "printing/cele/RaportDrukarki.h"
#include "schemes/PlikiSchematow.h"
#include "schemes/WykonanieSchematu.h"

#include <QRegularExpression>
#include <QSet>

// The splash, the document window, the rate dialog, the picker and the main list as a script.
class OknaSchematuTestowe final : public ObslugaSchematu {
public:
    void Status(const QString& tekst) override { statusy << tekst; }
    PostepOperacji* Postep() override { return &postep; }
    std::optional<WyborDokumentow> WybierzDokumenty() override
    {
        ++pytanODokumenty;
        return dokumenty;
    }
    std::optional<double> PodajKursEuro(double biezacy) override
    {
        pytaniaOKurs << biezacy;
        return kurs;
    }
    std::optional<int> WybierzKroj(int domyslny) override
    {
        pytaniaOKroj << domyslny;
        return kroj;
    }
    void OdswiezListe() override { ++odswiezen; }

    QStringList statusy;
    PostepTestowy postep;
    std::optional<WyborDokumentow> dokumenty;
    int pytanODokumenty = 0;
    std::optional<double> kurs;
    QList<double> pytaniaOKurs;
    std::optional<int> kroj;
    QList<int> pytaniaOKroj;
    int odswiezen = 0;
};

// Four products in two groups, each with its net content (so that its labels have their unit
// price): NABIAŁ prints with layout 1, PIECZYWO with layout 2. Kajzerka was printed at its present
// price; the others are new. Receipt 7 brought 12 Ser and 5 Kajzerka.
struct SklepSchematu {
    SklepTestowy sklep{RodzajSerwera::SQLite, nullptr};
    std::unique_ptr<RaportDrukarki> raport;

    bool Przygotuj()
    {
        TProgram& p = program();
        UstawKrojeDomyslne(p.BazaKrojow);
        p.BazaKrojow.krojDomyslny = 1;
        UstawOpcjeDomyslne(p.Opcje);
        p.Opcje.Drukarka = int(CzytajListeDrukarek().indexOf(NazwaPlikuPdf));
        p.BazaGrup[1] = {QStringLiteral("NABIAŁ"), 1, 0, 0};
        p.BazaGrup[2] = {QStringLiteral("PIECZYWO"), 2, 0, 0};
        p.BazaGrup.LiczbaGrup = 2;
        p.BazaRejestru.DodajDoRejestru(QStringLiteral("K4"), 0.89);
        raport = std::make_unique<RaportDrukarki>(p.srodowisko);
        return sklep.Gotowy()
               && sklep.Wstaw({{.kod = "K1", .nazwa = "Mleko", .ean = "5900000000015", .grupa = "Nabiał", .cena1 = 3.49,
                                .gramatura = 1},
                               {.kod = "K2", .nazwa = "Ser", .ean = "5900000000022", .grupa = "Nabiał", .cena1 = 21.9,
                                .gramatura = 0.2},
                               {.kod = "K3", .nazwa = "Chleb", .ean = "5900000000039", .grupa = "Pieczywo", .cena1 = 5.2,
                                .gramatura = 0.5},
                               {.kod = "K4", .nazwa = "Kajzerka", .ean = "5900000000046", .grupa = "Pieczywo",
                                .cena1 = 0.89, .gramatura = 0.06}})
               && sklep.WstawDokument(7, QDate::currentDate(), QStringLiteral("Piekarnia"), {{"K2", 12}, {"K4", 5}});
    }

    TProgram& program() { return sklep.program(); }
    ProgramTestowy& t() { return sklep.t; }

    void ZapiszSchemat(const QString& nazwa, const TSchemat& schemat)
    {
        // Written as a file of the scheme's bytes, so the run's log starts empty.
        t().Zapisz(nazwa + RozszerzenieSchematu, schemat.Bajty());
    }

    void Wykonaj(const QString& nazwa, OknaSchematuTestowe& okna, QDate dzis = QDate::currentDate())
    {
        TProgram& p = program();
        MagazynySchematu m{.import = p.DoImportu(),
                           .wydruk = p.DoWydruku(),
                           .opcje = p.Opcje,
                           .raport = *raport,
                           .schemat = p.Schemat,
                           .koniecPoSchemacie = p.KoniecPoSchemacie};
        WykonajSchemat(m, okna, t().Sciezka(nazwa + RozszerzenieSchematu), dzis);
    }

    // The words of every PDF printed, one set per job in the order printed.
    QList<QSet<QString>> SlowaWydrukow() const
    {
        QList<QSet<QString>> wynik;
        for (const QString& pdf : raport->PlikiPdf()) {
            const WynikNarzedzia tekst = UruchomNarzedzie(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            const QStringList slowa = QString::fromUtf8(tekst.wyjscie).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                            Qt::SkipEmptyParts);
            wynik << QSet<QString>(slowa.begin(), slowa.end());
        }
        return wynik;
    }
};
