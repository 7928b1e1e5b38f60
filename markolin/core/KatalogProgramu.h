#pragma once

#include <QString>

// The directory that holds all files of the program. Names inside it are matched without
// regard to letter case, and a backslash separates folders, as the stored names are written:
// "sql\TOW_naz.sql" finds "SQL/Tow_Naz.sql".
class KatalogProgramu {
public:
    explicit KatalogProgramu(QString sciezka);

    [[nodiscard]] const QString& Sciezka() const { return sciezka_; }
    // The path of an existing entry, or, for a name not found, the path as it is spelled.
    // Absolute paths are left as they are.
    [[nodiscard]] QString Plik(const QString& nazwa) const;

private:
    QString sciezka_;
};
