/*
 * Supplies the fixed set of ready-made Polish campaign texts for parishes, from fundraising
 * appeals to bulletins and thank-you reports. The texts sit in a compile-time table of plain C
 * strings, and the first call converts them into Qt-based templates. Later calls return the same
 * list, so the conversion is paid for once. To add or change a template, edit only the table; the
 * loop below it picks up the new row without further changes.
 */
#include "features/marketing/data/curated_marketing_templates.h"

namespace sarvel {

// The reference points to a static list that lives until the program ends, so callers may keep it
// but must copy an entry before changing it. The order is that of the table rows. C++ guarantees
// that the list is built only once even if several threads make the first call together.
const std::vector<MarketingTemplate> &curatedMarketingTemplates() {
  using T = MarketingCampaignType;
  // UTF-8 texts in a table, made into templates by one loop; a goal below zero is none.
  struct Row {
    // Rows are filled by position, not by name. These six texts share one type, so swapping for
    // example title and category in a row still compiles and shows up only in the finished
    // template. A new field has to be added at the same position in the struct and in the rows.
    const char *id, *title, *category, *description, *subject, *content;
    // In the present rows the type and the goal go together: each fundraising row has a positive
    // goal, and the rows of the other types have none.
    MarketingCampaignType type;
    // A plain double keeps the rows simple, with a negative number marking "no goal". Zero is not
    // negative, so a row with 0 would get a real goal of 0.
    double goal;
    // Both are plain text like the fields above: the icon is given by its name, not as an image,
    // and nothing here checks that such an icon exists.
    const char *iconName, *badge;
  };
  // Static storage lets the lambda below use the table without capturing it, and constexpr
  // requires every row to consist of constants. The file must stay saved as UTF-8, because the
  // bytes of the Polish letters are decoded as such later. In the contents "\n\n" separates
  // paragraphs and "\n" separates list lines. Hours, percentages and amounts inside the texts are
  // literal: nothing is substituted, so a user has to adapt them before sending. The ids should
  // stay unique and unchanged if other code looks templates up by them.
  static constexpr Row rows[] = {
      {"heating_winter", "Zbiórka na Ogrzewanie Kościoła", "Zbiórki Celowe",
       "Zbieram na ogrzewanie kościoła na zimę, stwórz apel i newsletter",
       "Wspólna troska o ciepło w naszej świątyni – zbiórka na ogrzewanie",
       "Drodzy Parafianie,\n\nNadchodzące miesiące zimowe to czas, kiedy nasza świątynia wymaga znacznych nakładów na ogrzewanie. Abyśmy mogli w godnych i ciepłych warunkach uczestniczyć w Mszach Świętych i modlitwie, zwracamy się z gorącą prośbą o wsparcie funduszu grzewczego.\n\nKażda ofiara – zarówno złożona na tacę, jak i przekazana przez szybkie płatności online BLIK – jest wyrazem naszej wspólnej odpowiedzialności za dom Boży.\n\nZa wszelkie zrozumienie, życzliwość i ofiarność składamy serdeczne Bóg zapłać!",
       T::fundraising, 15000, "fireplace", "Pilna zima"},
      {"sunday_bulletin", "Niedzielny biuletyn i ogłoszenia", "Biuletyny",
       "Potrzebuję biuletynu na tę niedzielę ze słowem proboszcza i ogłoszeniami",
       "Słowo Proboszcza i Ogłoszenia Duszpasterskie na najbliższy tydzień",
       "Drodzy Siostry i Bracia w Chrystusie,\n\nPrzeżywając kolejną niedzielę w roku liturgicznym, dziękujemy za dar wspólnoty eucharystycznej. W tym tygodniu w naszej parafii:\n\n1. W środę o godz. 18:00 Nowenna do Matki Bożej Nieustającej Pomocy.\n2. W piątek nabożeństwo dla dzieci i młodzieży po wieczornej Mszy św.\n3. W przyszłą niedzielę taca przeznaczona będzie na cele inwestycyjne.\n\nŻyczymy wszystkim parafianom oraz gościom Bożego błogosławieństwa i opieki Matki Najświętszej na cały nadchodzący tydzień!",
       T::newsletter, -1, "menu_book", "Co tydzień"},
      {"roof_renovation", "Remont Dachu i Wieży Kościoła", "Inwestycje",
       "Zbiórka na pilny remont dachu naszej zabytkowej świątyni",
       "Ratujemy dach naszej świątyni – apel o wsparcie prac konserwatorskich",
       "Drodzy Parafianie i Przyjaciele naszej Parafii,\n\nNasza zabytkowa świątynia, która od pokoleń służy mieszkańcom, pilnie potrzebuje prac zabezpieczających i renowacji poszycia dachowego. Ekspertyzy budowlane jednoznacznie wskazują na konieczność wymiany newralgicznych elementów przed nadejściem opadów.\n\nPrace zostały podzielone na etapy, a postęp zbiórki możecie śledzić na bieżąco. Bóg zapłać za każdą cegiełkę złożoną na ten szlachetny cel!",
       T::fundraising, 45000, "home_repair_service", "Pilna inwestycja"},
      {"photovoltaics", "Instalacja Paneli Fotowoltaicznych", "Inwestycje",
       "Zielona energia dla kościoła i plebanii – zbiórka na fotowoltaikę",
       "Eko-Parafia: Zbiórka na instalację fotowoltaiczną",
       "Niech będzie pochwalony Jezus Chrystus!\n\nW trosce o środowisko i drastycznie rosnące rachunki za prąd, planujemy montaż paneli fotowoltaicznych na budynkach parafialnych. Inwestycja pozwoli obniżyć koszty energii o 75% na kolejne dekady.\n\nZapraszamy do wsparcia tego długofalowego projektu!",
       T::fundraising, 28000, "solar_power", "Eko parafia"},
      {"interior_painting", "Malowanie i Konserwacja Wnętrza", "Inwestycje",
       "Odnowienie polichromii i malowanie nawy głównej kościoła",
       "Odnowienie piękna Domu Bożego – zbiórka na malowanie wnętrza świątyni",
       "Drodzy Parafianie,\n\nPo kilkunastu latach od ostatniego remontu przygotowujemy się do odświeżenia wnętrza kościoła i konserwacji detali architektonicznych. Prace ruszą po okresie letnim.\n\nOfiary na ten cel można składać w kopertach lub przelewem internetowym. Bóg zapłać za dbałość o naszą wspólną świątynię!",
       T::fundraising, 32000, "format_paint", "Konserwacja"},
      {"organ_renovation", "Renowacja Organów Parafialnych", "Inwestycje",
       "Naprawa piszczałek i kontuaru organów piszczałkowych",
       "Wspólny śpiew i piękno liturgii – Zbiórka na renowację organów",
       "Drodzy Bracia i Siostry,\n\nNasze kościelne organy piszczałkowe wymagają kompleksowego strojenia, czyszczenia oraz wymiany zużytych elementów kontuaru. Chcemy, aby ich majestatyczny głos wciąż uświetniał sakramenty i niedzielne liturgii.\n\nProsimy o wsparcie tego dzieła muzyki sakralnej!",
       T::fundraising, 20000, "music_note", "Muzyka liturgiczna"},
      {"retreat_invitation", "Zaproszenie na Rekolekcje", "Duszpasterstwo",
       "Zaproszenie parafian na nadchodzące rekolekcje parafialne",
       "Czas odnowy i zatrzymania – Zaproszenie na Rekolekcje Parafialne",
       "Niech będzie pochwalony Jezus Chrystus!\n\nSerdecznie zapraszamy wszystkich parafian do wzięcia udziału w Rekolekcjach, które rozpoczną się w najbliższy czwartek. Nauki rekolekcyjne poprowadzi o. dr Vod z Zakonu Ojców Paulinów.\n\nPlan spotkań:\n• Czwartek-Sobota: Msze św. z nauką o godz. 9:00, 17:00 i 19:30.\n• Sobota: Dzień spowiedzi świętej od godz. 8:30 do 12:00 oraz 15:00 do 19:00.\n\nOtwórzmy nasze serca na działanie Bożej łaski!",
       T::pastoralEvent, -1, "church", "Wydarzenie"},
      {"communion_confirmation", "I Komunia Święta i bierzmowanie", "Duszpasterstwo",
       "Informacje organizacyjne dla rodziców dzieci i młodzieży",
       "Ważne informacje dla rodziców dzieci komunijnych i kandydatów do bierzmowania",
       "Szczęść Boże Rodzicom,\n\nPrzypominamy o harmonogramie prób oraz najbliższych katechezach przygotowawczych do sakramentów. Prosimy o dostarczenie metryk chrztu do kancelarii do końca miesiąca.\n\nSpotkanie organizacyjne odbędzie się po niedzielnej Mszy św. o godz. 11:30.",
       T::pastoralEvent, -1, "first_communion", "Sakramenty"},
      {"parish_fair", "Odpust parafialny i festyn", "Wydarzenia",
       "Zaproszenie na coroczny odpust oraz festyn rodzinny przy parafii",
       "Zapraszamy na Odpust Parafialny i Rodzinny Festyn Integracyjny!",
       "Drodzy Parafianie i Goście,\n\nZbliża się nasze coroczne Święto Odpustowe! Po uroczystej Sumie Odpustowej o godz. 12:00 zapraszamy wszystkich na plac przy kościele na Festyn Parafialny z poczęstunkiem, loterią fantową i atrakcjami dla dzieci.\n\nDo zobaczenia!",
       T::pastoralEvent, -1, "festival", "Święto parafii"},
      {"pastoral_visit", "Kolęda - Wizyta Duszpasterska", "Duszpasterstwo",
       "Plan i zapowiedź corocznej wizyty kolędowej w domach parafian",
       "Plan Wizyty Duszpasterskiej (Kolędy) na najbliższy tydzień",
       "Drodzy Parafianie,\n\nW nadchodzącym tygodniu kapłani odwiedzą Wasze domy z Bożym błogosławieństwem. Wizytę kolędową rozpoczynamy od godz. 16:00 w dni powszednie oraz od 14:00 w soboty.\n\nProsimy o przygotowanie stołu nakrytego białym obrusem, krzyża, świec i wody święconej.",
       T::pastoralEvent, -1, "home", "Wizyta"},
      {"caritas_christmas", "Paczka Świąteczna Caritas", "Caritas i Pomoc",
       "Zbiórka żywności i wsparcie świąteczne dla osób samotnych i potrzebujących",
       "Świąteczna Paczka Caritas – Otwórzmy serca przed Świętami",
       "Niech będzie pochwalony Jezus Chrystus!\n\nParafialny Zespół Caritas rozpoczyna coroczną zbiórkę artykułów spożywczych o długim terminie ważności oraz środków czystości dla najbardziej potrzebujących parafian i seniorów.\n\nDary można składać do kosza przy ołtarzu lub wspierać zbiórkę funduszu charytatywnego online.",
       T::fundraising, 8000, "card_giftcard", "Pomoc ubogim"},
      {"family_support", "Pomoc Rodzinom w Potrzebie", "Caritas i Pomoc",
       "Fundusz wsparcia losowego i charytatywnego dla rodzin z parafii",
       "Jałmużna i Wsparcie: Wspólnotowa solidarność z potrzebującymi rodzinami",
       "Drodzy Siostry i Bracia,\n\nW naszej wspólnocie są rodziny zmagające się z trudną sytuacją losową i zdrowotną. Poprzez fundusz Caritas niesiemy im bezpośrednią pomoc w zakupie leków, opału i wyprawek szkolnych.\n\nBóg zapłać za każdy gest braterskiej miłości!",
       T::fundraising, 5000, "handshake", "Solidarność"},
      {"recurring_support", "Comiesięczny Dar Serca", "Stałe Wsparcie",
       "Zachęta do regularnego wspierania utrzymania parafii",
       "Zostań stałym Mecenasem naszej Parafii – Comiesięczny Dar Serca",
       "Drodzy Parafianie,\n\nUtrzymanie bieżące kościoła, oświetlenie, sprzątanie oraz dzieła charytatywne Caritas opierają się na stałej ofiarności wiernych. Uruchomiliśmy program Comiesięcznego Daru Serca, który pozwala na wygodne, automatyczne wspieranie parafii kwotą np. 20, 50 lub 100 zł miesięcznie.\n\nSerdecznie dziękujemy wszystkim, którzy już dołączyli do grona stałych darczyńców!",
       T::recurringSupport, -1, "favorite", "Subskrypcja"},
      {"gratitude_report", "Podziękowanie za ofiary", "Transparentność",
       "Podsumowanie zbiórki i podziękowanie parafianom za ofiarność",
       "Dziękujemy! Owoce Waszej ofiarności i podsumowanie prac",
       "Drodzy Parafianie,\n\nZ ogromną radością i wdzięcznością pragniemy poinformować, że dzięki Waszemu zaangażowaniu i otwartym sercom udało się sfinalizować zaplanowane prace! Zebrana kwota pozwoliła w całości pokryć koszty faktur.\n\nSzczegółowe zestawienie wydatków oraz zdjęcia ukończonych prac są dostępne na tablicy ogłoszeń oraz na stronie www parafii. Niech Dobry Bóg wynagrodzi Waszą hojność swoim błogosławieństwem!",
       T::gratitudeReport, -1, "volunteer_activism", "Raport"},
  };
  // The lambda is called on the spot and its result initialises the static, which allows a loop in
  // the initialiser while the list itself stays const. If building it throws, for instance for
  // lack of memory, the static counts as not initialised and the next call tries again.
  static const std::vector<MarketingTemplate> templates = [] {
    std::vector<MarketingTemplate> out;
    // The size comes from the table, at present 14 rows, so the vector allocates once and needs no
    // separate count to be kept up to date.
    out.reserve(std::size(rows));
    // The braces fill MarketingTemplate by position too, so the order of these values must follow
    // its members. The goal is wrapped in std::optional explicitly because nullopt and a bare
    // double have no common type for the conditional: 15000 becomes an optional holding 15000, and
    // -1 becomes an empty one. fromUtf8 makes its own copy of each text, so the templates do not
    // point into the table.
    for (const Row &r : rows)
      out.push_back({QString::fromUtf8(r.id), QString::fromUtf8(r.title), QString::fromUtf8(r.category),
                     QString::fromUtf8(r.description), QString::fromUtf8(r.subject), QString::fromUtf8(r.content),
                     r.type, r.goal < 0 ? std::nullopt : std::optional<double>(r.goal), QString::fromUtf8(r.iconName),
                     QString::fromUtf8(r.badge)});
    return out;
  }();
  // Returned by reference, so repeated calls cost no copy of the long texts; storing the result in
  // a plain vector variable would copy the list.
  return templates;
}

}  // namespace sarvel
