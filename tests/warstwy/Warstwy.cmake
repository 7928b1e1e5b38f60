# Two layers for the test of the layers' check: "gora" uses "dol", so dol/Dolny.h, which includes
# gora/Gorny.h, goes upwards and must be refused.
set(WARSTWY "dol;gora")
set(UZYWA_dol "")
set(PLIKI_dol "dol/Dolny.cpp")
set(UZYWA_gora "dol")
set(PLIKI_gora "gora/Gorny.cpp")
