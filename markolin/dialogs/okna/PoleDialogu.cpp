#include "dialogs/okna/PoleDialogu.h"

#include <QApplication>
#include <QKeyEvent>

PoleDialogu::PoleDialogu(QWidget* rodzic) : QLineEdit(rodzic) {}

void PoleDialogu::ZaznaczPoWejsciu()
{
    if (zaznaczWszystko_) {
        selectAll();
    } else {
        deselect();
        end(false);
    }
}

void PoleDialogu::keyPressEvent(QKeyEvent* zdarzenie)
{
    // Only typed characters are filtered: editing keys and shortcuts (Ctrl+V gives a control
    // character) work as in any box.
    const QString tekst = zdarzenie->text();
    const bool znak = tekst.size() == 1 && tekst.front().isPrint()
                      && !(zdarzenie->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!filtr_ || !znak) {
        QLineEdit::keyPressEvent(zdarzenie);
        return;
    }
    if (const std::optional<QChar> wpisany = filtr_(tekst.front()))
        insert(QString(*wpisany));
    zdarzenie->accept();
}

void PoleDialogu::focusInEvent(QFocusEvent* zdarzenie)
{
    QLineEdit::focusInEvent(zdarzenie);
    // A click places the caret where it was made.
    if (zdarzenie->reason() != Qt::MouseFocusReason)
        ZaznaczPoWejsciu();
}

void PoleDialogu::focusOutEvent(QFocusEvent* zdarzenie)
{
    QLineEdit::focusOutEvent(zdarzenie);
    const Qt::FocusReason powod = zdarzenie->reason();
    if (powod == Qt::ActiveWindowFocusReason || powod == Qt::PopupFocusReason)
        return;
    // The application already names the control that takes the focus.
    QWidget* dokad = QApplication::focusWidget();
    if (dokad && dokad != this && dokad->window() == window())
        emit Opuszczone(dokad, powod);
}

bool BezKomunikatuPrzyWyjsciu(const QWidget* dokad, Qt::FocusReason powod, const QWidget* ok, const QWidget* anuluj)
{
    return dokad == anuluj || (dokad == ok && powod == Qt::MouseFocusReason);
}
