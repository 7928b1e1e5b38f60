#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

// The edit box of the dialogs. It may take only some characters, either selects its whole text or
// puts the caret after it when it gets the focus, and tells when the operator moves to another
// control of its window (not when another window, such as a message box, takes the focus).
class PoleDialogu : public QLineEdit {
    Q_OBJECT
public:
    // The character a typed one becomes, or nothing to refuse it.
    using Filtr = std::function<std::optional<QChar>(QChar)>;

    explicit PoleDialogu(QWidget* rodzic = nullptr);

    void UstawFiltr(Filtr filtr) { filtr_ = std::move(filtr); }
    void UstawZaznaczanie(bool wszystko) { zaznaczWszystko_ = wszystko; }
    // Selects the text or puts the caret after it, as on getting the focus.
    void ZaznaczPoWejsciu();

signals:
    // The focus went from this box to `dokad`, a control of the same window, for `powod` (a
    // click on a button moves the focus before the button acts).
    void Opuszczone(QWidget* dokad, Qt::FocusReason powod);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    Filtr filtr_;
    bool zaznaczWszystko_ = false;
};

// Whether leaving a box for `dokad` goes without the box's message: the cancel button always
// works, and a click on OK is followed by OK's own check, which names the fault once.
[[nodiscard]] bool BezKomunikatuPrzyWyjsciu(const QWidget* dokad, Qt::FocusReason powod, const QWidget* ok,
                                            const QWidget* anuluj);
