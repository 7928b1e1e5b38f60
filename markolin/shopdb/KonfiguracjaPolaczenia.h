#pragma once

#include "shopdb/CiagPolaczenia.h"

#include <QString>

class HasloBazy;
class KatalogProgramu;

// The connection page of the configuration window, without the window: what its fields show
// when it opens, and when the database list may be asked for.

struct PolaOknaPolaczenia {
    TCiagPolaczenia ciag{}; // eConnectionString, never with a password
    PolaPolaczenia pola{}; // cbBaza, eServer, ePassword, eUser
    bool brakPliku = false; // dir_baza.cfg exists but cannot be read: "Brak pliku :" is due
};

// With a connection configured (CiagPolaczenia not empty and dir_baza.cfg present) the fields
// come from the file's first line, the password from the secret store; otherwise they are empty
// and the user is "sa". A file that cannot be read leaves the fields of CiagPolaczenia.
[[nodiscard]] PolaOknaPolaczenia CzytajPolaOknaPolaczenia(const KatalogProgramu& katalog,
                                                          const TCiagPolaczenia& ciagPolaczenia, HasloBazy& hasla);

// The database list ("sp_databases") exists only on Microsoft SQL Server: it is asked for when
// the window's string is for SQL Server, or empty (a connection being set up), and a server is
// named. Other providers leave the list as it is.
[[nodiscard]] bool MoznaCzytacListeBaz(const TCiagPolaczenia& ciagOkna, const QString& serwer);
