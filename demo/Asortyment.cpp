#include "Asortyment.h"

#include <array>

namespace {

using Napisy = const char* const[];

constexpr Wyrob nabial[] = {
    {"Mleko UHT", "1,5%|2%|3,2%", "1 l|500 ml"},
    {"Mleko świeże", "2%|3,2%", "1 l"},
    {"Jogurt naturalny", "|grecki|kremowy", "400 g|150 g"},
    {"Jogurt owocowy", "truskawkowy|brzoskwiniowy|wiśniowy|jagodowy", "150 g|400 g"},
    {"Kefir", "|naturalny", "400 g|1 kg"},
    {"Maślanka", "|naturalna|truskawkowa", "1 l|500 ml"},
    {"Śmietana", "12%|18%|30%", "200 g|400 g"},
    {"Serek wiejski", "|lekki|ze szczypiorkiem", "200 g"},
    {"Ser żółty Gouda", "|w plastrach", "150 g|250 g"},
    {"Twaróg półtłusty", "|kostka", "250 g|500 g"},
    {"Masło ekstra", "82%", "200 g"},
    {"Serek homogenizowany", "waniliowy|truskawkowy|naturalny", "150 g"},
};
constexpr Napisy nabialMarki = {"Łąkowa Dolina", "Mleczna Zagroda", "Pod Bocianem", "Mazurskie Smaki",
                                "Mleczarnia Nadbużańska", "Kurpiowska Krówka"};

constexpr Wyrob pieczywo[] = {
    {"Chleb żytni", "|na zakwasie", "500 g|800 g"},
    {"Chleb pszenny", "|krojony", "500 g"},
    {"Bułka kajzerka", "", "60 g"},
    {"Bagietka francuska", "|czosnkowa", "250 g"},
    {"Chleb razowy", "ze słonecznikiem|z dynią", "500 g"},
    {"Rogal maślany", "|z makiem", "80 g"},
    {"Chałka", "z kruszonką|z rodzynkami", "300 g"},
    {"Bułka grahamka", "", "70 g"},
};
constexpr Napisy pieczywoMarki = {"Piekarnia Kłos", "Złoty Łan", "Piekarnia u Józefa", "Młyn Wiślany"};

constexpr Wyrob napoje[] = {
    {"Woda mineralna", "niegazowana|gazowana|lekko gazowana", "0,5 l|1,5 l"},
    {"Sok pomarańczowy 100%", "|z miąższem", "1 l|0,33 l"},
    {"Sok jabłkowy tłoczony", "|mętny", "1 l|3 l"},
    {"Nektar", "wiśniowy|czarna porzeczka|brzoskwiniowy", "1 l"},
    {"Napój", "cytrynowy|pomarańczowy|z miętą", "0,5 l|1,5 l"},
    {"Kompot", "truskawkowy|wiśniowy", "1 l"},
    {"Napój izotoniczny", "cytrusowy|bez cukru", "0,5 l"},
};
constexpr Napisy napojeMarki = {"Zdrój Beskidzki", "Sadownik", "Owocowy Gaj", "Źródło Górskie", "Tłocznia Grójecka"};

constexpr Wyrob slodycze[] = {
    {"Czekolada mleczna", "|z orzechami laskowymi|z rodzynkami", "100 g|200 g"},
    {"Czekolada gorzka", "70%|90%", "100 g"},
    {"Baton", "orzechowy|kokosowy|karmelowy", "45 g"},
    {"Herbatniki maślane", "|pełnoziarniste", "200 g"},
    {"Wafle", "kakaowe|orzechowe|cytrynowe", "180 g"},
    {"Cukierki krówki", "|kakaowe", "250 g|1 kg"},
    {"Żelki owocowe", "|kwaśne", "100 g|200 g"},
    {"Pierniki w czekoladzie", "|z nadzieniem wiśniowym", "150 g"},
};
constexpr Napisy slodyczeMarki = {"Słodka Chwila", "Cukiernia Pod Różą", "Piernikarnia Nadwiślańska",
                                  "Fabryka Cukierków Sasanka"};

constexpr Wyrob wedliny[] = {
    {"Szynka wiejska", "|wędzona", ""},        {"Kiełbasa zwyczajna", "", ""},
    {"Polędwica sopocka", "", ""},             {"Boczek wędzony", "|parzony", ""},
    {"Kabanosy wieprzowe", "|z chili", ""},    {"Salami węgierskie", "", ""},
    {"Pasztet pieczony", "|z żurawiną", ""},   {"Kiełbasa krakowska sucha", "", ""},
    {"Schab pieczony", "z czosnkiem|ze śliwką", ""},
};
constexpr Napisy wedlinyMarki = {"Zakłady Mięsne Łuków", "Masarnia Kowalscy", "Wędliniarnia Podhale"};

constexpr Wyrob mieso[] = {
    {"Filet z kurczaka", "", ""},         {"Karkówka wieprzowa", "|bez kości", ""},
    {"Łopatka wieprzowa", "", ""},        {"Mięso mielone", "wieprzowo-wołowe|z indyka", ""},
    {"Udko z kurczaka", "", ""},          {"Schab bez kości", "", ""},
    {"Żeberka wieprzowe", "", ""},        {"Wołowina gulaszowa", "", ""},
};
constexpr Napisy miesoMarki = {"Drobiarnia Mazurska", "Rzeźnia Zagórze", "Gospodarstwo Ślęża"};

constexpr Wyrob warzywa[] = {
    {"Jabłka", "Szampion|Ligol|Gala", ""}, {"Banany", "", ""},
    {"Pomidory", "malinowe|gałązka", ""}, {"Ogórki", "gruntowe|szklarniowe", ""},
    {"Ziemniaki", "młode|jadalne", ""},   {"Marchew", "", ""},
    {"Cebula żółta", "", ""},             {"Cytryny", "", ""},
    {"Pieczarki", "", ""},                {"Gruszki Konferencja", "", ""},
    {"Kapusta biała", "", ""},            {"Śliwki węgierki", "", ""},
};
constexpr Napisy warzywaMarki = {"Sad Grójecki", "Gospodarstwo Ogrodnicze Nowak", "Zielony Rynek"};

constexpr Wyrob chemia[] = {
    {"Płyn do naczyń", "cytrynowy|miętowy|balsam", "500 ml|1 l"},
    {"Proszek do prania", "kolor|do bieli", "1,5 kg|3 kg"},
    {"Płyn do płukania tkanin", "lawendowy|kwiatowy", "1 l|2 l"},
    {"Mydło w płynie", "|antybakteryjne|mleko i miód", "500 ml"},
    {"Papier toaletowy", "biały|trzywarstwowy", "8 szt.|4 szt."},
    {"Ręczniki papierowe", "", "2 szt."},
    {"Płyn do mycia podłóg", "|o zapachu świeżości", "1 l"},
    {"Żel pod prysznic", "|dla mężczyzn|z aloesem", "400 ml"},
};
constexpr Napisy chemiaMarki = {"Czyścioch", "Biała Łabędzica", "Chemia Wiślana", "Domowa Świeżość"};

constexpr Wyrob kawa[] = {
    {"Kawa mielona", "klasyczna|intensywna", "250 g|500 g"},
    {"Kawa ziarnista", "|espresso", "500 g|1 kg"},
    {"Kawa rozpuszczalna", "|bezkofeinowa", "100 g|200 g"},
    {"Herbata czarna ekspresowa", "|z cytryną", "100 szt.|50 szt."},
    {"Herbata zielona liściasta", "", "100 g"},
    {"Herbata owocowa", "malinowa|z dziką różą", "20 szt."},
};
constexpr Napisy kawaMarki = {"Palarnia Małopolska", "Herbaciarnia Kresowa", "Poranek"};

constexpr Wyrob sypkie[] = {
    {"Mąka pszenna", "typ 450|typ 650", "1 kg|2 kg"},
    {"Cukier biały", "", "1 kg"},
    {"Ryż", "długoziarnisty|paraboliczny|basmati", "400 g|1 kg"},
    {"Kasza gryczana", "|prażona", "400 g|1 kg"},
    {"Makaron", "świderki|spaghetti|nitki", "500 g|250 g"},
    {"Płatki owsiane", "górskie|błyskawiczne", "500 g"},
    {"Sól kuchenna", "jodowana", "1 kg"},
    {"Kasza jęczmienna", "pęczak|perłowa", "400 g"},
    {"Groch łuskany", "połówki", "500 g"},
};
constexpr Napisy sypkieMarki = {"Młyn Szczepański", "Kujawska Spiżarnia", "Złote Kłosy"};

constexpr Wyrob przyprawy[] = {
    {"Pieprz czarny", "mielony|ziarnisty", "20 g"}, {"Papryka", "słodka|ostra|wędzona", "20 g"},
    {"Majeranek", "suszony", "8 g"},                {"Ziele angielskie", "", "15 g"},
    {"Liść laurowy", "", "6 g"},                    {"Cynamon", "mielony", "15 g"},
    {"Kminek", "|mielony", "20 g"},                 {"Czosnek", "granulowany", "20 g"},
};
constexpr Napisy przyprawyMarki = {"Przyprawy Pani Zosi", "Zielnik Podkarpacki"};

constexpr Wyrob mrozonki[] = {
    {"Pierogi", "ruskie|z mięsem|z kapustą i grzybami", "450 g|1 kg"},
    {"Mieszanka warzywna", "chińska|meksykańska", "450 g"},
    {"Frytki", "karbowane|proste", "750 g|1,5 kg"},
    {"Lody", "śmietankowe|czekoladowe|waniliowe", "1 l|500 ml"},
    {"Pyzy", "z mięsem", "450 g"},
    {"Szpinak", "rozdrobniony|liście", "450 g"},
    {"Truskawki mrożone", "", "450 g"},
};
constexpr Napisy mrozonkiMarki = {"Mroźna Kraina", "Mroźny Sad", "Zamrażalnia Świecie"};

const std::array kategorie = {
    Kategoria{"NABIAŁ", nabial, nabialMarki, 1.49, 12.99, "Przechowywać w temperaturze od 2°C do 6°C"},
    Kategoria{"PIECZYWO", pieczywo, pieczywoMarki, 0.59, 8.99, "Pieczywo wypiekane codziennie"},
    Kategoria{"NAPOJE", napoje, napojeMarki, 0.99, 9.99, "Po otwarciu spożyć w ciągu 3 dni"},
    Kategoria{"SŁODYCZE", slodycze, slodyczeMarki, 1.29, 19.99, "Może zawierać orzechy"},
    Kategoria{"WĘDLINY", wedliny, wedlinyMarki, 19.99, 69.99, "Sprzedawane na wagę"},
    Kategoria{"MIĘSO", mieso, miesoMarki, 12.99, 54.99, "Mięso świeże, nie mrożone"},
    Kategoria{"OWOCE I WARZYWA", warzywa, warzywaMarki, 1.99, 14.99, "Klasa I"},
    Kategoria{"CHEMIA", chemia, chemiaMarki, 3.49, 39.99, "Chronić przed dziećmi"},
    Kategoria{"KAWA I HERBATA", kawa, kawaMarki, 4.99, 59.99, "Przechowywać w suchym miejscu"},
    Kategoria{"ARTYKUŁY SYPKIE", sypkie, sypkieMarki, 1.79, 11.99, "Przechowywać w suchym miejscu"},
    Kategoria{"PRZYPRAWY", przyprawy, przyprawyMarki, 0.99, 4.99, "Przechowywać w suchym miejscu", true},
    Kategoria{"MROŻONKI", mrozonki, mrozonkiMarki, 3.99, 17.99, "Przechowywać w temperaturze -18°C"},
};

constexpr Napisy dostawcy = {
    "Hurtownia Spożywcza Mazowsze Sp. z o.o.", "Okręgowa Spółdzielnia Mleczarska Łąkowa Dolina",
    "Piekarnia Kłos s.c.",                      "Zakłady Mięsne Łuków S.A.",
    "Giełda Owocowo-Warzywna Zielony Rynek",    "Hurtownia Chemii Gospodarczej Czyścioch",
    "Dystrybucja Napojów Zdrój Sp. j.",
};

} // namespace

std::span<const Kategoria> Kategorie()
{
    return kategorie;
}

std::span<const char* const> Dostawcy()
{
    return dostawcy;
}
