#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QJsonObject;

// One element of a label layout, 520 bytes in the record. Positions and sizes are in 0.1 mm,
// relative to the label's top-left corner.
struct TElementKroju {
    static constexpr qsizetype Rozmiar = 520;

    bool widoczny = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t wysokosc = 0; // character height; the picture's height for the logo
    std::int32_t dlugosc = 0;  // width of the box, the picture or the whole barcode
    std::uint32_t kolor = 0;   // 0x00BBGGRR
    bool pogrubiona = false;
    bool kursywa = false;
    bool podkreslona = false;
    bool przekreslona = false;
    QString czcionka;
    QString tekst;
    std::int32_t nrFormatu = 0;
    std::int32_t maxDlugoscTekstu = 0;
    std::int32_t wyrownanie = 0; // 1 left, 2 centre, 3 right
    bool zawijaj = false;
    bool graficznie = false;
    bool pytajPrzedWydrukiem = false;
    std::int32_t skalaKodu = 0;
    std::int32_t wysokoscKodu = 0;
    bool skala1do1 = false;
    bool jednoNaStronie = false;
    QString przyklad;

    // The element's bytes as they were read. The fields are written over them, so gaps and
    // reserved areas (the byte at 244 among them) keep what they held.
    QByteArray surowe = QByteArray(Rozmiar, '\0');

    // `bajty` must hold exactly Rozmiar bytes.
    [[nodiscard]] static TElementKroju ZBajtow(const QByteArray& bajty);
    [[nodiscard]] QByteArray Bajty() const;
    // Every field under its own name, for markolin-cli dump; gaps and reserved bytes are left out.
    [[nodiscard]] QJsonObject NaJson() const;

    // The byte at 244 has no field and is always 0; only a reset to defaults writes it.
    void ZerujBajtZastrzezony();
};
