#pragma once

class QTableView;

// A grid column of a width given in design pixels: scaled to the grid's font (JednostkiDialogu),
// and never narrower than its title. Returns the width set, in pixels.
int UstawSzerokoscKolumny(QTableView& siatka, int kolumna, int pikseleProjektu);
