#pragma once

#include <QThread>

#include <future>
#include <memory>

// Runs `zadanie` on a thread of Qt's own, as the tool's worker runs (the port's notifiers need one),
// while the test plays the collector. The thread belongs to the returned future: its result waits
// for the thread to end, and so does dropping it, which then deletes the thread (a deleteLater
// would need an event loop that a test may never run again).
template <typename F> auto WWatku(F zadanie) -> std::future<decltype(zadanie())>
{
    using Wynik = decltype(zadanie());
    auto obietnica = std::make_shared<std::promise<Wynik>>();
    std::shared_ptr<QThread> watek(QThread::create([obietnica, zadanie]() mutable { obietnica->set_value(zadanie()); }),
                                   [](QThread* w) {
                                       w->wait();
                                       delete w;
                                   });
    watek->start();
    return std::async(std::launch::deferred, [watek, wynik = obietnica->get_future()]() mutable {
        Wynik w = wynik.get();
        watek->wait();
        return w;
    });
}
