-- Subiekt 5 (ODBC): the structure of this program's database is not publicly documented, so
-- this set holds no query. Write the query here (the columns it must return are listed in
-- Opis.txt); until then the table named below does not exist and the connection test stops
-- with the driver's message naming it.
SELECT * FROM WZORZEC_SUBIEKT5_NIEUZUPELNIONY
