#!/usr/bin/env python3
"""Seeds fuzz/korpus/<target>/ from the golden stores (tests/data), the factory stores of a demo
program directory (markolin-demo KATALOG) and the tests' own examples. Files already there (the
inputs that found faults) stay; seeds are named after where they came from.

    python3 fuzz/zasiej.py [DEMO_KATALOG]
"""
import pathlib
import struct
import sys

KORZEN = pathlib.Path(__file__).resolve().parent.parent
KORPUS = KORZEN / "fuzz" / "korpus"
DANE = KORZEN / "tests" / "data"
WZORCE = KORZEN / "markolin" / "shopdb" / "sql" / "wzorce"
DEMO = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else None


def zapisz(cel, nazwa, dane):
    katalog = KORPUS / cel
    katalog.mkdir(parents=True, exist_ok=True)
    (katalog / nazwa).write_bytes(dane)


def bez_zer_na_koncu(dane):
    return dane.rstrip(b"\0")


def rejestr(dane):
    """The register as the target takes it: its entries up to the last one used, then the count."""
    wpisy = bez_zer_na_koncu(dane[:2_600_000])
    wpisy += b"\0" * (-len(wpisy) % 40)
    return wpisy + dane[2_600_000:2_600_004]


def zrodla_magazynow():
    yield "wzorcowy", DANE
    if DEMO:
        yield "fabryczny", DEMO


for skad, katalog in zrodla_magazynow():
    if (katalog / "Opcje.cfg").exists():
        zapisz("opcje", skad + "-Opcje.cfg", (katalog / "Opcje.cfg").read_bytes())
    if (katalog / "Grupy.cfg").exists():
        zapisz("grupy", skad + "-Grupy.cfg", bez_zer_na_koncu((katalog / "Grupy.cfg").read_bytes()))
    if (katalog / "Rejestr.plu").exists():
        zapisz("rejestr", skad + "-Rejestr.plu", rejestr((katalog / "Rejestr.plu").read_bytes()))
    if (katalog / "Schematy.cfg").exists():
        # Odd first byte: the store; only its start (the layouts in use), the rest reads as zeros.
        zapisz("kroje", skad + "-Schematy.cfg", b"\1" + (katalog / "Schematy.cfg").read_bytes()[:13536 * 3])
    if (katalog / "dir_baza.cfg").exists():
        dane = (katalog / "dir_baza.cfg").read_bytes()
        zapisz("dir_baza", skad + "-magazyn", b"\1" + dane)
        zapisz("dir_baza", skad + "-bez-magazynu", b"\0" + dane)
    for plik in sorted((katalog / "sql").glob("*.sql")) if (katalog / "sql").exists() else []:
        zapisz("szablony", skad + "-" + plik.name, plik.read_bytes() + b"\0O'Brien 50%")

zapisz("historia", "wzorcowy-Store1.plu", (DANE / "Store1.plu").read_bytes())
zapisz("zaznaczone", "wzorcowy-kod.zaz", b"\0" + (DANE / "Wybrane.zaz").read_bytes())
zapisz("zaznaczone", "wzorcowy-paskowy.zaz", b"\1" + (DANE / "Wybrane.zaz").read_bytes())
zapisz("kroje", "wzorcowy-Kroj.kri", b"\0" + (DANE / "Kroj.kri").read_bytes())
zapisz("schemat", "wzorcowy-Codzienny.shm", (DANE / "Codzienny.shm").read_bytes())

for zestaw in sorted(WZORCE.iterdir()):
    for plik in sorted(zestaw.glob("*.sql")):
        zapisz("szablony", f"zestaw-{zestaw.name}-{plik.name}", plik.read_bytes() + b"\0Ab'; DROP TABLE x; --")

hasla = {
    "haslo-w-linii": b"Provider=SQLOLEDB.1;Password=tajne;Persist Security Info=True;User ID=sa;"
                     b"Initial Catalog=Sklep;Data Source=SERWER\\SQL2019\r\n",
    "odbc": b"Provider=MSDASQL.1;Persist Security Info=False;Data Source=Subiekt5;Mode=Read\r\n",
    "sqlite": b"Provider=SQLite;Data Source=SklepDemo.db\r\n",
    "sterownik": b"Provider=SQLOLEDB.1;Driver={ODBC Driver 18 for SQL Server};User ID=u\xbfytkownik;"
                 b"Password=a=b;Data Source=10.0.0.1,1433\r\ndruga linia\r\n",
}
for nazwa, linia in hasla.items():
    zapisz("dir_baza", nazwa + "-magazyn", b"\1" + linia)
    zapisz("dir_baza", nazwa + "-bez-magazynu", b"\0" + linia)


def linia_spisownika(kod, ilosc):
    return ("x" * 17 + kod.ljust(13) + " " + ilosc.rjust(5) + "y" * 6).encode("cp1250")


zapisz("spisownik", "odczyt", b"\r\n".join([
    linia_spisownika("5901234567890", "12.5"), linia_spisownika("2800273000432", "00003"),
    linia_spisownika("ABC", "99999"), linia_spisownika("5901234567890", "1")[:41],
    linia_spisownika("28000012", "abc"), b""]))

zapisz("sprawdzarki", "konfig", b"\r\n".join([
    b"$3\tCOM2:19200:N\t1\t2\t3\t4\t5\t6\t750", b"$3\tCOM2:19200:\t1\t2\t3\t4\t5\t6\t640\t9\t9",
    b"$x\tCOM1:9600:", b"$4\tCOM1:szybko:\t\t\t\t\t\t\t\t12", b""]))
zapisz("sprawdzarki", "raport", b"#Raport\r\n#0\tTransmisja zako\xf1czona\r\n")
zapisz("sprawdzarki", "towout", b"#1\r\n$1\tMleko\t1\t5901234123457\t199\r\n$\r\n")

ini = (b"port COM = 1\r\nszybko\x9c\xe6 = 115200\r\nmodu\xb3 IR = AUTODETEKCJA\r\nplik (D) = a\r\n"
       b"plik (U) = a\r\n   pauza = KLAWISZ\r\n    inne = CLS RES HPR TMO=60\r\n")
zapisz("load_ini", "domyslny", ini)
zapisz("load_ini", "zablokowane", b"port COM ~ 3\r\nport COM = 4\r\nplik (U) = \xbf\xf3\xb3w.txt\r\n"
                                  b"    inne = DIA TMO=5 T2=99999999999 PKL=0\n")
zapisz("wywolanie", "opcje", b"\0".join([b"/p3", b"/b9600", b"/iT", b"/pK", b"/oMIN TOP PKL=255", b"plik.txt"]))
zapisz("wywolanie", "pomoc", b"/?")
zapisz("wywolanie", "sciezki", b"\0".join([b"-p/dev/ttyUSB0", b"/tmp/dane.txt", b"/x", b"-o TMO=2147483648"]))

for nazwa, rodzaj, linia in [
        ("tekst", 0, "1,100,200,40,779,16744448,1000101,3`Arial`Mleko, 3,2%`"),
        ("tekst-pusta-czcionka", 0, "2,-5,0,22,200,0,0000000,1`Courier New```"),
        ("tekst-podwojny-apostrof", 0, "1,0,0,40,100,0,0000000,1``Arial`tekst`"),
        ("prostokat", 1, "2,10,20,811,421,0,1,5,1,16777215,3"),
        ("prostokat-style", 1, "1,0,0,1,1,0,0,16,7,0,8"),
        ("kod", 2, "1,9,330,65,300,0,255`5901234123457"),
        ("obraz", 3, "3,0,0,200,150,1"),
        ("obraz-rozciagniety", 3, "3,15,25,200,150,0")]:
    zapisz("linie_wydruku", nazwa, bytes([rodzaj]) + linia.encode())

for nazwa, rodzaj, wartosc, wzorzec in [
        ("cena", 1, 1234.5, "#,##0.00 zł"), ("sekcje", 1, -0.005, "0.00;(0.00);\"zero\""),
        ("grosze", 3, 1.005, "0.00"), ("ogromna", 1, 1e308, "#,##0.##############"),
        ("data", 0, 0, "\"Wydrukowano: \"yyyy-mm-dd hh:nn"), ("nazwy", 2, 0, "dddd, d mmmm yyyy"),
        ("pusty", 0, 0, "")]:
    bity = struct.pack("<d", wartosc) if rodzaj & 1 else struct.pack("<Q", (1 << 49) + 1734000000000)
    zapisz("wzorce", nazwa, bytes([rodzaj]) + bity + wzorzec.encode())


def dziennik_cen():
    """A small price log as the program keeps it (the table, a write-ahead log): the keys the
    target logs under, a reduction, a rise, a change ahead of the target's day; then the same log
    damaged, as a disk or a copy leaves it."""
    import os
    import sqlite3
    import tempfile
    with tempfile.TemporaryDirectory() as katalog:
        sciezka = os.path.join(katalog, "Ceny.db")
        baza = sqlite3.connect(sciezka)
        baza.execute("PRAGMA journal_mode = WAL")
        baza.execute("CREATE TABLE IF NOT EXISTS zmiany (klucz TEXT NOT NULL, dzien TEXT NOT NULL, "
                     "grosze INTEGER NOT NULL, PRIMARY KEY (klucz, dzien)) WITHOUT ROWID")
        baza.executemany("INSERT INTO zmiany VALUES (?, ?, ?)", [
            ("K0001", "2026-04-01", 1500), ("K0001", "2026-05-20", 1399), ("K0001", "2026-06-10", 1299),
            ("K0002", "2026-06-15", 80), ("5901234123457", "2026-05-01", 400),
            ("5901234123457", "2027-01-01", 500), ("Żółw \"1\"", "2026-06-01", 999)])
        baza.commit()
        baza.close()
        with open(sciezka, "rb") as f:
            dane = f.read()
    strona = 4096
    zapisz("ceny", "dziennik", dane)
    zapisz("ceny", "dziennik-pusty", b"")
    zapisz("ceny", "dziennik-obciety", dane[:strona])
    zapisz("ceny", "dziennik-bez-naglowka", b"\0" * 16 + dane[16:])
    zapisz("ceny", "dziennik-zla-strona", dane[:strona] + b"\xff" * 200 + dane[strona + 200:])
    zapisz("ceny", "dziennik-tekst", b"klucz;dzien;grosze\r\nK0001;2026-06-10;1299\r\n")


dziennik_cen()
