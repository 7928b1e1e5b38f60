#include "okna/Sygnalizator.h"

#include <QApplication>
#include <QStyleHints>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(ZAZUDE_CANBERRA)
#include <canberra.h>
#endif

namespace {

class SygnalizatorPlatformy final : public Sygnalizator {
public:
    ~SygnalizatorPlatformy() override
    {
#ifdef ZAZUDE_CANBERRA
        if (kontekst_)
            ca_context_destroy(kontekst_);
#endif
    }

    // An alert lasting one blink of the cursor is one flash of the window.
    void MignijRaz(QWidget& okno) override
    {
        const int mrugniecie = QGuiApplication::styleHints()->cursorFlashTime() / 2;
        QApplication::alert(&okno, mrugniecie > 0 ? mrugniecie : 500);
    }

    void Zagraj(Dzwiek dzwiek) override
    {
        if (!ZagrajSystemowy(dzwiek))
            QApplication::beep();
    }

private:
    bool ZagrajSystemowy(Dzwiek dzwiek)
    {
#if defined(Q_OS_WIN)
        return MessageBeep(dzwiek == Dzwiek::Blad ? MB_ICONHAND : MB_ICONASTERISK);
#elif defined(ZAZUDE_CANBERRA)
        // The context stays open while the sound plays on after this call returns.
        if (!kontekst_ && ca_context_create(&kontekst_) != CA_SUCCESS)
            return false;
        const char* zdarzenie = dzwiek == Dzwiek::Blad ? "dialog-error" : "dialog-information";
        return ca_context_play(kontekst_, 0, CA_PROP_EVENT_ID, zdarzenie, nullptr) == CA_SUCCESS;
#else
        (void)dzwiek;
        return false;
#endif
    }

#ifdef ZAZUDE_CANBERRA
    ca_context* kontekst_ = nullptr;
#endif
};

} // namespace

std::unique_ptr<Sygnalizator> SygnalizatorSystemu()
{
    return std::make_unique<SygnalizatorPlatformy>();
}
