#pragma once

#include <QLabel>

// A value label of the details panel. It takes the width its panel gives it, whatever its text;
// a text longer than that ends in "…" and shows whole in the label's tip, so no text is ever cut
// off without a sign.
class EtykietaOpisu : public QLabel {
    Q_OBJECT
public:
    explicit EtykietaOpisu(const QString& nazwa, QWidget* rodzic = nullptr);

    void UstawTekst(const QString& tekst);
    [[nodiscard]] const QString& PelnyTekst() const { return pelny_; }

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    void Dopasuj();

    QString pelny_;
};
