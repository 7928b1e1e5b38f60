/*
 * Keeps a spin box's text a plain whole number. Each edit of the line edit goes through
 * PoprawTekstLiczby, and a different result replaces the text. Values are written without group
 * separators.
 */
#include "layouts/okna/PoleLiczby.h"

#include "layouts/SprawdzanieKroju.h"

#include <QLineEdit>

PoleLiczby::PoleLiczby(QWidget* parent) : QSpinBox(parent)
{
    setKeyboardTracking(true);
    setAccelerated(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &PoleLiczby::TekstZmieniony);
}

void PoleLiczby::TekstZmieniony(const QString& tekst)
{
    const std::optional<QString> poprawiony = PoprawTekstLiczby(tekst);
    // An empty result or an unchanged text leaves the edit alone. Skipping the unchanged case also
    // ends the recursion through textChanged.
    if (!poprawiony || *poprawiony == tekst)
        return;
    // The spin box reads the new text as its value and reports the change.
    lineEdit()->setText(*poprawiony);
    lineEdit()->setCursorPosition(int(poprawiony->size()));
}

QString PoleLiczby::textFromValue(int wartosc) const
{
    QLocale bezOdstepow = locale();
    // OmitGroupSeparator is added to the box's own locale, so 12345 shows as "12345" and not
    // grouped.
    bezOdstepow.setNumberOptions(bezOdstepow.numberOptions() | QLocale::OmitGroupSeparator);
    return bezOdstepow.toString(wartosc);
}
