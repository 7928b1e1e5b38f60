#!/usr/bin/env python3
# Makes the golden store files of this folder and, beside each, <file>.json with the values it
# was made from. The bytes are put at the files' documented offsets by hand (struct, the cp1250
# codec), not by the program's writers, so that a reader or writer that moves a field fails the
# test instead of agreeing with itself. Run once: `python3 tests/data/utworz_wzorce.py`; running
# it again gives the same bytes. Standard library only.

import json
import pathlib
import struct

KATALOG = pathlib.Path(__file__).resolve().parent

# Exactly 20, 50 and 100 characters, every Polish letter among them: the longest texts the
# string fields hold, each letter one byte of Windows-1250.
TEKST20 = "ŻÓŁĆ-GĘŚLĄ-JAŹŃ-0001"
TEKST50 = "Zażółć gęślą jaźń – ŹDŹBŁO, ĄĘ! Łódź Śląsk Ńń 1234"
TEKST100 = "Masło EXTRA bez cholesterolu, z domieszką margaryny; ŻÓŁTY ser gęsty, ćma, źrebię, ŃŚĄĘ 0123456789 €"


def tekst(napis, n):
    """string[n]: a length byte, the Windows-1250 bytes, zeros up to n."""
    bajty = napis.encode("cp1250")
    assert len(bajty) <= n, (napis, n)
    return bytes([len(bajty)]) + bajty + bytes(n - len(bajty))


class Rekord:
    def __init__(self, rozmiar):
        self.bajty = bytearray(rozmiar)

    def i32(self, offset, v):
        struct.pack_into("<i", self.bajty, offset, v)

    def u32(self, offset, v):
        struct.pack_into("<I", self.bajty, offset, v)

    def u16(self, offset, v):
        struct.pack_into("<H", self.bajty, offset, v)

    def u8(self, offset, v):
        struct.pack_into("<B", self.bajty, offset, v)

    def i8(self, offset, v):
        struct.pack_into("<b", self.bajty, offset, v)

    def logiczna(self, offset, v):
        self.u8(offset, 1 if v else 0)

    def f64(self, offset, v):
        struct.pack_into("<d", self.bajty, offset, v)

    def tekst(self, offset, n, napis):
        self.bajty[offset:offset + n + 1] = tekst(napis, n)

    def wzor(self, od, do, ziarno):
        """Bytes no field covers, given a recognisable non-zero pattern: the store keeps them."""
        for i in range(od, do):
            self.bajty[i] = (ziarno + 7 * (i - od)) % 251 + 1


def zapisz(nazwa, bajty, wartosci):
    (KATALOG / nazwa).write_bytes(bytes(bajty))
    tekst_json = json.dumps(wartosci, ensure_ascii=False, indent=1) + "\n"
    (KATALOG / (nazwa + ".json")).write_text(tekst_json, encoding="utf-8")


def opcje():
    r = Rekord(1440)
    kolumny = [
        {"Widoczna": True, "Pozycja": 2, "MaxZnakow": 40, "Tytul": "Żółć gęślą jaźń", "Szerokosc": 200},
        {"Widoczna": False, "Pozycja": -2147483648, "MaxZnakow": 0, "Tytul": "", "Szerokosc": 2147483647},
        {"Widoczna": True, "Pozycja": 2147483647, "MaxZnakow": -1, "Tytul": "Cena 2", "Szerokosc": 0},
    ]
    for i in range(3, 11):
        kolumny.append({"Widoczna": i % 2 == 0, "Pozycja": 100 * i, "MaxZnakow": i, "Tytul": "Kol. %d ą" % i,
                        "Szerokosc": 10 + i})
    for i, k in enumerate(kolumny):
        o = 32 * i
        r.logiczna(o, k["Widoczna"])
        r.wzor(o + 1, o + 4, i)  # the gap after Widoczna
        r.i32(o + 4, k["Pozycja"])
        r.i32(o + 8, k["MaxZnakow"])
        r.tekst(o + 12, 15, k["Tytul"])
        r.i32(o + 28, k["Szerokosc"])
    r.wzor(352, 448, 11)  # three column records never used
    w = {
        "Kolumny": kolumny,
        "IdZaznaczenia": 2,
        "IdCenyWer": 3,
        "RezerwaTekst": (TEKST100 + TEKST50)[:150],
        "TrybPorownania": True,
        "PrefKoduZakl": "29ŻÓŁĆ00001",
        "PodgladEtykiety": True,
        "WycinajPLU": False,
        "WycinajOd": 2147483647,
        "WycinajIlosc": -2147483648,
        "BrakJednosNormatywnej": True,
        "SpisownikIloscRowna1": True,
        "SpisownikAwaryjny": False,
        "Drukarka": -1,
        "SpisownikModel": 1,
        "SpisownikPort": 19,
        "SpisownikSzybkosc": 4,
        "SpisownikCzasZakoncz": 100,
        "Cena3WEuro": True,
        "KursEuro": 4.3125,
        "DataKursuEuro": 45678.75,
    }
    r.i32(448, w["IdZaznaczenia"])
    r.i32(452, w["IdCenyWer"])
    r.tekst(456, 150, w["RezerwaTekst"])
    r.logiczna(607, w["TrybPorownania"])
    r.tekst(608, 11, w["PrefKoduZakl"])
    r.wzor(620, 961, 23)
    r.logiczna(961, w["PodgladEtykiety"])
    r.logiczna(962, w["WycinajPLU"])
    r.wzor(963, 968, 29)
    r.i32(968, w["WycinajOd"])
    r.i32(972, w["WycinajIlosc"])
    r.wzor(976, 987, 31)
    r.logiczna(987, w["BrakJednosNormatywnej"])
    r.logiczna(988, w["SpisownikIloscRowna1"])
    r.logiczna(989, w["SpisownikAwaryjny"])
    r.i32(996, w["Drukarka"])
    r.i32(1000, w["SpisownikModel"])
    r.i32(1004, w["SpisownikPort"])
    r.i32(1008, w["SpisownikSzybkosc"])
    r.i32(1012, w["SpisownikCzasZakoncz"])
    r.wzor(1016, 1423, 37)
    r.logiczna(1423, w["Cena3WEuro"])
    r.f64(1424, w["KursEuro"])
    r.f64(1432, w["DataKursuEuro"])
    zapisz("Opcje.cfg", r.bajty, w)


def grupy():
    r = Rekord(36004)
    # In byte order of their Windows-1250 names, as the table keeps them: A < N < Ł (0xA3) < Ż (0xAF).
    uzywane = [
        {"NazwaGrupy": "A", "KrojGrupy": 0, "LiczbaPLUGrupy": 0, "KolorGrupy": 0},
        {"NazwaGrupy": "NABIAŁ", "KrojGrupy": 1, "LiczbaPLUGrupy": 12345, "KolorGrupy": 0x000000FF},
        {"NazwaGrupy": "ŁAKOCIE I SŁODYCZE", "KrojGrupy": 30, "LiczbaPLUGrupy": 2147483647,
         "KolorGrupy": 0x00FFFFFF},
        {"NazwaGrupy": "ŻÓŁTE SERY DOJRZEWAJ", "KrojGrupy": -1, "LiczbaPLUGrupy": -2147483648, "KolorGrupy": -1},
    ]
    for i in range(1000):
        g = uzywane[i] if i < len(uzywane) else {"NazwaGrupy": "", "KrojGrupy": -1, "LiczbaPLUGrupy": 0,
                                                  "KolorGrupy": 0}
        o = 36 * i
        r.tekst(o, 20, g["NazwaGrupy"])
        r.i32(o + 24, g["KrojGrupy"])
        r.i32(o + 28, g["LiczbaPLUGrupy"])
        r.i32(o + 32, g["KolorGrupy"])
    r.i32(36000, len(uzywane))
    zapisz("Grupy.cfg", r.bajty, {"LiczbaGrup": len(uzywane), "Grupy": uzywane})


def rejestr():
    r = Rekord(2_600_008)
    # In byte order of the keys: "" < "0..." < "5..." < "K..." < "Ż..." (0xAF).
    pozycje = [
        {"Klucz": "", "Cena": 0.0, "NumerSprawdzarki": 0, "Uzyty": False},
        {"Klucz": "0000000000001", "Cena": 5e-324, "NumerSprawdzarki": 1, "Uzyty": True},
        {"Klucz": "5901234123457", "Cena": 1.7976931348623157e308, "NumerSprawdzarki": 65535, "Uzyty": False},
        {"Klucz": "KOD-ŁÓDŹ", "Cena": -12.5, "NumerSprawdzarki": 7, "Uzyty": True},
        {"Klucz": TEKST20, "Cena": 4.1, "NumerSprawdzarki": 0, "Uzyty": False},
    ]
    for i, p in enumerate(pozycje):
        o = 40 * i
        r.tekst(o, 20, p["Klucz"])
        r.f64(o + 24, p["Cena"])
        r.u16(o + 32, p["NumerSprawdzarki"])
        r.logiczna(o + 34, p["Uzyty"])
    r.i32(2_600_000, len(pozycje))
    zapisz("Rejestr.plu", r.bajty, {"LiczbaPozycji": len(pozycje), "Pozycje": pozycje})


RODZAJE = ["elNazwa", "elCena1", "elCena2", "elCena3", "elGrCena1", "elGrCena2", "elGrCena3", "elCenaZaKilo",
           "elKod", "elKodPas", "elNapis1", "elNapis2", "elNapis3", "elNapis4", "elJedn", "elLogo", "elDataCzas",
           "elGramatura", "elOpis1", "elOpis2"]


def element(i, ziarno):
    """Element i of a layout: every field set, different in every element, the extremes in a few."""
    e = {
        "widoczny": i % 3 != 1,
        "x": 10 * i + ziarno,
        "y": 400 - 7 * i,
        "wysokosc": 20 + i,
        "dlugosc": 100 + 13 * i,
        "kolor": (0x00102030 * (i + 1) + ziarno) & 0x00FFFFFF,
        "pogrubiona": i % 2 == 0,
        "kursywa": i % 3 == 0,
        "podkreslona": i % 4 == 0,
        "przekreslona": i % 5 == 0,
        "czcionka": "Arial" if i % 2 else "Courier New",
        "tekst": "#,##0.00 zł" if i in (1, 2, 3, 17) else "Napis %d: żółć" % i,
        "nrFormatu": i % 5,
        "maxDlugoscTekstu": 1 + i * 5,
        "wyrownanie": 1 + i % 3,
        "zawijaj": i % 2 == 1,
        "graficznie": i == 9,
        "pytajPrzedWydrukiem": i in (3, 13),
        "skalaKodu": i * 5,
        "wysokoscKodu": 65 + i,
        "skala1do1": i == 15,
        "jednoNaStronie": i % 4 == 3,
        "przyklad": "%d,99" % i,
    }
    if i == 0:
        e["tekst"] = TEKST100
        e["czcionka"] = ("Czcionka " + TEKST100)[:100]
        e["przyklad"] = TEKST50
    if i == 19:
        e.update({"x": -2147483648, "y": 2147483647, "wysokosc": -1, "dlugosc": 0, "kolor": 0xFFFFFFFF,
                  "nrFormatu": -2147483648, "maxDlugoscTekstu": 2147483647, "wyrownanie": 0,
                  "skalaKodu": 2147483647, "wysokoscKodu": -2147483648, "czcionka": "", "tekst": "",
                  "przyklad": ""})
    return e


def zapisz_element(r, o, e, ziarno):
    r.logiczna(o, e["widoczny"])
    r.wzor(o + 1, o + 4, ziarno)
    r.i32(o + 4, e["x"])
    r.i32(o + 8, e["y"])
    r.i32(o + 12, e["wysokosc"])
    r.i32(o + 16, e["dlugosc"])
    r.u32(o + 20, e["kolor"])
    r.logiczna(o + 24, e["pogrubiona"])
    r.logiczna(o + 25, e["kursywa"])
    r.logiczna(o + 26, e["podkreslona"])
    r.logiczna(o + 27, e["przekreslona"])
    r.tekst(o + 28, 100, e["czcionka"])
    r.tekst(o + 129, 100, e["tekst"])
    r.wzor(o + 230, o + 232, ziarno + 1)
    r.i32(o + 232, e["nrFormatu"])
    r.i32(o + 236, e["maxDlugoscTekstu"])
    r.i32(o + 240, e["wyrownanie"])
    r.wzor(o + 244, o + 245, ziarno + 2)  # reserved, kept as read
    r.logiczna(o + 245, e["zawijaj"])
    r.logiczna(o + 246, e["graficznie"])
    r.logiczna(o + 247, e["pytajPrzedWydrukiem"])
    r.i32(o + 248, e["skalaKodu"])
    r.i32(o + 252, e["wysokoscKodu"])
    r.logiczna(o + 256, e["skala1do1"])
    r.logiczna(o + 257, e["jednoNaStronie"])
    r.wzor(o + 258, o + 411, ziarno + 3)
    r.tekst(o + 411, 50, e["przyklad"])
    r.wzor(o + 462, o + 520, ziarno + 4)


def kroj(r, o, w, ziarno):
    """A layout of 13536 bytes at offset o; `w` holds the fields but the elements."""
    r.logiczna(o, w["aktywny"])
    r.tekst(o + 1, 20, w["nazwaKroju"])
    r.wzor(o + 22, o + 24, ziarno)
    for pole, offset in (("margLewy", 24), ("margGorny", 28), ("szerEtykiety", 32), ("wysEtykiety", 36),
                         ("ilePoziomo", 40), ("ilePionowo", 44)):
        r.i32(o + offset, w[pole])
    r.logiczna(o + 48, w["oknoDrukarki"])
    r.logiczna(o + 49, w["drukujRamki"])
    r.wzor(o + 50, o + 56, ziarno + 1)
    elementy = {}
    for i, rodzaj in enumerate(RODZAJE):
        e = element(i, ziarno)
        zapisz_element(r, o + 56 + 520 * i, e, ziarno + i)
        elementy[rodzaj] = e
    r.wzor(o + 10456, o + 13536, ziarno + 2)
    return dict(w, elementy=elementy)


KROJ_KRI = {"aktywny": True, "nazwaKroju": "Półka Łódź 60×40 – Ż", "margLewy": 50, "margGorny": -100,
            "szerEtykiety": 800, "wysEtykiety": 400, "ilePoziomo": 100, "ilePionowo": 1, "oknoDrukarki": True,
            "drukujRamki": False}
KROJ_30 = {"aktywny": False, "nazwaKroju": TEKST20, "margLewy": -2147483648, "margGorny": 2147483647,
           "szerEtykiety": 0, "wysEtykiety": -1, "ilePoziomo": 0, "ilePionowo": 101, "oknoDrukarki": False,
           "drukujRamki": True}


def kroj_kri():
    r = Rekord(13536)
    zapisz("Kroj.kri", r.bajty, kroj(r, 0, KROJ_KRI, 3))


def pusty_kroj():
    elementy = {}
    for rodzaj in RODZAJE:
        elementy[rodzaj] = {pole: (False if isinstance(v, bool) else "" if isinstance(v, str) else 0)
                            for pole, v in element(1, 0).items()}
    return {"aktywny": False, "nazwaKroju": "", "margLewy": 0, "margGorny": 0, "szerEtykiety": 0,
            "wysEtykiety": 0, "ilePoziomo": 0, "ilePionowo": 0, "oknoDrukarki": False, "drukujRamki": False,
            "elementy": elementy}


def schematy_cfg():
    # Slot 0 is never used but kept as read, as is the tail after the default layout's number.
    # Slots 1 and 30 hold layouts; 2..29 are zero, as in a store that never had them. The JSON
    # gives slots 1 and 30 and, under "pozostale", what every other slot reads as.
    r = Rekord(420768)
    r.wzor(0, 13536, 41)
    kroje = {"1": kroj(r, 13536, KROJ_KRI, 3), "30": kroj(r, 13536 * 30, KROJ_30, 97)}
    r.i32(419616, 30)
    r.wzor(419620, 420768, 43)
    zapisz("Schematy.cfg", r.bajty, {"krojDomyslny": 30, "kroje": kroje, "pozostale": pusty_kroj()})


def produkt_historii(r, o, p):
    r.tekst(o, 50, p["Nazwa"])
    for pole, offset in (("Cena1", 56), ("Cena2", 64), ("Cena3", 72), ("Cena4", 80), ("StanMag", 160),
                         ("Gramatura", 168)):
        r.f64(o + offset, p[pole])
    r.tekst(o + 88, 20, p["Kod"])
    r.tekst(o + 109, 20, p["KodPaskowy"])
    r.tekst(o + 130, 5, p["Jednostka"])
    r.tekst(o + 136, 5, p["JednostkaCala"])
    r.tekst(o + 142, 15, p["Grupa"])
    r.u8(o + 158, p["RezerwaA"])
    r.i8(o + 159, p["Kroj"])
    r.u16(o + 176, p["IloscDoDruku"])
    r.tekst(o + 178, 25, p["Napis4"])
    r.i32(o + 204, p["RezerwaB"])
    r.u8(o + 208, p["RezerwaC"])
    r.u16(o + 210, p["NumerDodatkowy"])
    r.tekst(o + 212, 100, p["Opis1"])
    r.tekst(o + 313, 100, p["Opis2"])


def historia():
    produkty = [
        {"Nazwa": TEKST50, "Cena1": 1.7976931348623157e308, "Cena2": 5e-324, "Cena3": -0.01, "Cena4": 123456.78,
         "Kod": TEKST20, "KodPaskowy": "59012341234571234567", "Jednostka": "żółw", "JednostkaCala": "ŁÓDŹ1",
         "Grupa": "ŚLĄSKIE ŹRÓDEŁA", "RezerwaA": 255, "Kroj": -128, "StanMag": -1.5, "Gramatura": 0.125,
         "IloscDoDruku": 65535, "Napis4": "Promocja – Ąę ŻÓŁĆ 25 zn.", "RezerwaB": -2147483648, "RezerwaC": 255,
         "NumerDodatkowy": 65535, "Opis1": TEKST100, "Opis2": TEKST100[::-1]},
        {"Nazwa": "", "Cena1": 0.0, "Cena2": 0.0, "Cena3": 0.0, "Cena4": 0.0, "Kod": "", "KodPaskowy": "",
         "Jednostka": "", "JednostkaCala": "", "Grupa": "", "RezerwaA": 0, "Kroj": 0, "StanMag": 0.0,
         "Gramatura": 0.0, "IloscDoDruku": 0, "Napis4": "", "RezerwaB": 0, "RezerwaC": 0, "NumerDodatkowy": 0,
         "Opis1": "", "Opis2": ""},
        {"Nazwa": "Mleko UHT 3,2% 1L", "Cena1": 2.99, "Cena2": 2.79, "Cena3": 0.69, "Cena4": 2.99, "Kod": "1234",
         "KodPaskowy": "5900512300108", "Jednostka": "szt", "JednostkaCala": "l", "Grupa": "NABIAŁ",
         "RezerwaA": 1, "Kroj": 127, "StanMag": 48.0, "Gramatura": 1.0, "IloscDoDruku": 1, "Napis4": "",
         "RezerwaB": 2147483647, "RezerwaC": 0, "NumerDodatkowy": 1, "Opis1": "Opis pierwszy",
         "Opis2": "Opis drugi"},
    ]
    r = Rekord(416 * (len(produkty) + 1))
    r.tekst(0, 50, "Historia")
    r.u8(158, 1)  # DaneZKompresji: written by a register compaction
    for i, p in enumerate(produkty):
        produkt_historii(r, 416 * (i + 1), p)
    zapisz("Store1.plu", r.bajty, {"DaneZKompresji": True, "Produkty": produkty})


def zaznaczone():
    # In byte order of the keys, the order the product table has after reading them by code.
    rekordy = [
        {"Klucz": "0001", "IloscDoDruku": 1},
        {"Klucz": "5901234123457", "IloscDoDruku": 65535},
        {"Klucz": TEKST50, "IloscDoDruku": 7},
    ]
    r = Rekord(56 * len(rekordy))
    for i, z in enumerate(rekordy):
        r.tekst(56 * i, 50, z["Klucz"])
        r.i32(56 * i + 52, z["IloscDoDruku"])
    zapisz("Wybrane.zaz", r.bajty, {"Zaznaczone": rekordy})


def schemat():
    r = Rekord(1184)
    w = {"Krok1": 3, "Krok2": 2, "Potwierdz": False, "PytajOKroj": True}
    r.i32(0, w["Krok1"])
    r.wzor(5, 28, 51)  # the byte at 4 is 0 in every scheme the editor made
    r.i32(28, w["Krok2"])
    r.logiczna(32, w["Potwierdz"])
    r.wzor(33, 160, 53)
    r.logiczna(160, w["PytajOKroj"])
    r.wzor(161, 1184, 59)
    zapisz("Codzienny.shm", r.bajty, w)


if __name__ == "__main__":
    opcje()
    grupy()
    rejestr()
    kroj_kri()
    schematy_cfg()
    historia()
    zaznaczone()
    schemat()
