#include "printing/cele/WynikWydruku.h"

#include <QDir>

WynikWydruku WynikWydruku::Sukces(QString sciezka)
{
    return {StanWydruku::Sukces, {}, std::move(sciezka)};
}

WynikWydruku WynikWydruku::BrakDrukarki(int indeks)
{
    // The operator counts the entries of the list from 1.
    return {StanWydruku::BrakDrukarki,
            QStringLiteral("Wybrana drukarka (nr %1) nie jest dostępna. Wybierz drukarkę w konfiguracji.")
                .arg(qint64(indeks) + 1),
            {}};
}

WynikWydruku WynikWydruku::BladPliku(const QString& sciezka, const QString& przyczyna)
{
    return {StanWydruku::BladPliku,
            QStringLiteral("Nie można zapisać pliku PDF:\r\n%1\r\n%2").arg(QDir::toNativeSeparators(sciezka), przyczyna),
            sciezka};
}

WynikWydruku WynikWydruku::BladRozpoczecia(const QString& drukarka)
{
    return {StanWydruku::BladDrukarki,
            QStringLiteral("Nie można rozpocząć wydruku na drukarce \"%1\".").arg(drukarka), {}};
}

WynikWydruku WynikWydruku::BladZakonczenia(const QString& drukarka, const QString& przyczyna)
{
    QString opis = QStringLiteral("Drukarka \"%1\" nie przyjęła wydruku.").arg(drukarka);
    if (!przyczyna.isEmpty())
        opis += QStringLiteral("\r\n") + przyczyna;
    return {StanWydruku::BladDrukarki, opis, {}};
}
