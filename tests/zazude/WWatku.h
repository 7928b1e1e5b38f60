#pragma once

#include <QThread>

#include <future>
#include <memory>

// Runs `zadanie` on a thread of Qt's own, as the tool's worker runs (the port's notifiers need one),
// while the test plays the collector.
template <typename F> auto WWatku(F zadanie) -> std::future<decltype(zadanie())>
{
    using Wynik = decltype(zadanie());
    auto obietnica = std::make_shared<std::promise<Wynik>>();
    std::future<Wynik> wynik = obietnica->get_future();
    QThread* watek = QThread::create([obietnica, zadanie]() mutable { obietnica->set_value(zadanie()); });
    QObject::connect(watek, &QThread::finished, watek, &QObject::deleteLater);
    watek->start();
    return wynik;
}
