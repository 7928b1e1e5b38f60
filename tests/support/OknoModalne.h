#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

// Runs `dzialaj` on the modal dialog that the next call opens, once it is shown and active. A
// dialog the actions leave open is cancelled and Zostawiono() says so: a faulty dialog fails its
// test instead of hanging it.
class OknoModalne {
public:
    explicit OknoModalne(std::function<void(QDialog&)> dzialaj) : stan_(std::make_shared<Stan>())
    {
        stan_->dzialaj = std::move(dzialaj);
        Sprobuj(stan_);
    }

    [[nodiscard]] bool Wykonano() const { return stan_->wykonano; }
    [[nodiscard]] bool Zostawiono() const { return stan_->zostawiono; }

private:
    struct Stan {
        std::function<void(QDialog&)> dzialaj;
        int proby = 0;
        bool wykonano = false;
        bool zostawiono = false;
    };

    // The timers hold the state, so a call that never opens a dialog leaves nothing dangling.
    static void Sprobuj(const std::shared_ptr<Stan>& stan)
    {
        QTimer::singleShot(stan->proby == 0 ? 0 : 10, [stan] {
            auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!okno || QApplication::activeWindow() != okno) {
                if (++stan->proby < 500)
                    Sprobuj(stan);
                return;
            }
            stan->wykonano = true;
            stan->dzialaj(*okno);
            if (okno->isVisible()) {
                stan->zostawiono = true;
                okno->done(QDialog::Rejected);
            }
        });
    }

    std::shared_ptr<Stan> stan_;
};
