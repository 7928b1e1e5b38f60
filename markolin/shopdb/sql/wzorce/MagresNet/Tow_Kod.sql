-- MagresNet: the structure of this program's database is not publicly documented, so this
-- set holds no query. Write the query here (the columns it must return are listed in
-- Opis.txt); until then the connection test stops here with the message below.
RAISERROR('Wzorzec MagresNet nie zawiera zapytania: struktura bazy tego programu nie jest publicznie opisana. Uzupelnij plik Tow_Kod.sql (zob. Opis.txt).', 16, 1)
