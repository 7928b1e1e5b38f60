/*
 * Sets a column's width from design pixels scaled to the grid's font, widened when the header
 * title needs more room.
 */
#include "core/okna/KolumnySiatki.h"

#include "wspolne/JednostkiDialogu.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

int UstawSzerokoscKolumny(QTableView& siatka, int kolumna, int pikseleProjektu)
{
    const int szerokosc = std::max(JednostkiDialogu(siatka.font()).ZProjektuX(pikseleProjektu),
                                   siatka.horizontalHeader()->sectionSizeHint(kolumna));
    siatka.setColumnWidth(kolumna, szerokosc);
    return szerokosc;
}
