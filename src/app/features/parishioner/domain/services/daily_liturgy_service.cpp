/*
 * Works out the liturgical day from a date alone, without network or storage. A moment is first
 * turned into a local calendar day, then contextOfDay dates the movable feasts from computeEaster
 * and picks title, colour and season. getLiturgyForDate joins that context to one of seven fixed
 * reading sets chosen by weekday, so the title follows the calendar while the readings repeat
 * weekly. Nothing is shared between calls except constant tables, and the providers at the end
 * hand out the service and today's result.
 */
#include "features/parishioner/domain/services/daily_liturgy_service.h"

#include <array>

#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Monday comes first, in the order of QDate::dayOfWeek(), which runs from 1 to 7. The strings are
// built on the first call and then shared by reference.
const std::array<QString, 7> &weekdayNames() {
  static const std::array<QString, 7> names = {
      QStringLiteral("Poniedziałek"), QStringLiteral("Wtorek"), QStringLiteral("Środa"),
      QStringLiteral("Czwartek"),     QStringLiteral("Piątek"), QStringLiteral("Sobota"),
      QStringLiteral("Niedziela")};
  return names;
}

// Subtracting 1 turns Qt's 1 to 7 into an index of 0 to 6. The date must be valid, as Qt returns 0
// for an invalid one and that has no entry here.
QString weekdayName(const QDate &d) { return weekdayNames()[std::size_t(d.dayOfWeek() - 1)]; }

// Rounds towards minus infinity for a positive b, where the built-in division rounds towards zero:
// floorDiv(-7, 3) is -((7 + 2) / 3) = -3, not -2.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Stays within 0 to b - 1 even when a is negative: floorMod(-7, 3) is -7 + 9 = 2, where the %
// operator would give -1.
int floorMod(int a, int b) { return a - b * floorDiv(a, b); }

// One weekday's texts as UTF-8 literals, which live as long as the program, so plain pointers are
// enough. The rows are filled by position and the fields all have the same type, so the compiler
// will not notice two swapped strings. Change the field order here only together with every row of
// the table.
struct ReadingSet {
  const char *firstReadingReference;
  const char *firstReadingText;
  const char *psalmReference;
  const char *psalmRefrain;
  const char *psalmText;
  const char *gospelReference;
  const char *gospelText;
  const char *saintName;
  const char *saintDescription;
  const char *quoteAuthor;
  const char *quoteText;
};

// Monday to Sunday.
const std::array<ReadingSet, 7> &readingSets() {
  // The row index is dayOfWeek() - 1, so the order of the rows carries meaning. Neighbouring
  // literals without a comma form one string: that is how long texts are split over lines, and a
  // lost comma would merge two fields and shift the rest of the row.
  static const std::array<ReadingSet, 7> sets = {{
      {"List świętego Pawła Apostoła do Kolosan (Kol 1, 24 — 2, 3)",
       "Bracia: Teraz raduję się w cierpieniach za was i ze swej strony w moim ciele dopełniam braków udręk "
       "Chrystusa dla dobra Jego Ciała, którym jest Kościół.\nJego sługą stałem się według zleconego mi przez Boga "
       "włodarstwa, aby wypełnić posłannictwo słowa Bożego.",
       "Psalm 62 (61), 6-7. 9", "W Bogu jest moje zbawienie i chwała",
       "Tylko w Bogu spokój znajduj, duszo moja,\nz Niego moja nadzieja.\nTylko On jest opoką i zbawieniem moim,\n"
       "twierdzą moją, więc się nie zachwieję.",
       "Ewangelia według świętego Łukasza (Łk 6, 6-11)",
       "W szabat Jezus wszedł do synagogi i nauczał. A był tam człowiek, który miał uschłą prawą rękę.\nJezus rzekł "
       "do niego: „Wyciągnij rękę”. Uczynił to i jego ręka stała się znów zdrowa.",
       "Błogosławiony Carlo Acutis (Patron młodzieży i internetu)",
       "Młody Włoch, który kochał Eucharystię i nazywał ją swoją autostradą do nieba. Wykorzystywał internet do "
       "głoszenia Ewangelii i opisywania cudów eucharystycznych.",
       "Błogosławiony Carlo Acutis", "Wszyscy rodzimy się jako oryginały, ale wielu umiera jako fotokopie."},
      {"List świętego Pawła Apostoła do Kolosan (Kol 2, 6-15)",
       "Bracia: Jak przejęliście naukę o Chrystusie Jezusie jako Panu, tak w Nim postępujcie: zakorzenieni w Nim i "
       "na Nim zbudowani, umocnieni wiarą, jak was nauczono.",
       "Psalm 145 (144), 1-2. 8-9. 10-11", "Pan jest łaskawy dla wszystkich swych dzieł",
       "Boże mój, Królu, pragnę Cię wywyższać\ni błogosławić imię Twoje na zawsze.\nPan jest łagodny i miłosierny,\n"
       "nieskory do gniewu i bardzo łaskawy.",
       "Ewangelia według świętego Łukasza (Łk 6, 12-19)",
       "W tym czasie Jezus wyszedł na górę, aby się modlić, i całą noc spędził na modlitwie do Boga.\nGdy nastał "
       "dzień, przywołał swoich uczniów i wybrał spośród nich dwunastu, których nazwał apostołami.",
       "Święty Stanisław Kostka (Patron Polski i młodzieży)",
       "Młody jezuita, który pieszo przeszedł z Wiednia do Rzymu, by pójść za powołaniem. Zmarł w wieku osiemnastu "
       "lat, otoczony opinią świętości.",
       "Święty Stanisław Kostka", "Do wyższych rzeczy jestem stworzony i dla nich pragnę żyć."},
      {"List świętego Pawła Apostoła do Kolosan (Kol 3, 1-11)",
       "Bracia: Jeśliście razem z Chrystusem powstali z martwych, szukajcie tego, co w górze, gdzie przebywa "
       "Chrystus zasiadając po prawicy Boga.",
       "Psalm 145 (144), 2-3. 10-11. 12-13ab", "Pan jest łaskawy i pełen dobroci",
       "Każdego dnia będę Cię błogosławił\ni na wieki wysławiał Twoje imię.\nWielki jest Pan i godzien wielkiej "
       "chwały,\na wielkość Jego niezgłębiona.",
       "Ewangelia według świętego Łukasza (Łk 6, 20-26)",
       "Jezus podniósł oczy na swoich uczniów i mówił: „Błogosławieni jesteście wy, ubodzy, albowiem do was należy "
       "królestwo Boże.\nBłogosławieni wy, którzy teraz głodujecie, albowiem będziecie nasyceni”.",
       "Święta Faustyna Kowalska (Apostołka Bożego Miłosierdzia)",
       "Zakonnica ze Zgromadzenia Matki Bożej Miłosierdzia, której Jezus powierzył orędzie o Bożym Miłosierdziu. "
       "Jej Dzienniczek czytają wierni na całym świecie.",
       "Święta Faustyna Kowalska (Dzienniczek)", "Jezu, ufam Tobie."},
      {"List świętego Pawła Apostoła do Kolosan (Kol 3, 12-17)",
       "Bracia: Jako wybrańcy Boży, święci i umiłowani, obleczcie się w serdeczne miłosierdzie, dobroć, pokorę, "
       "cichość, cierpliwość.",
       "Psalm 150, 1b-2. 3-4. 5-6", "Wszystko, co żyje, niechaj chwali Pana",
       "Chwalcie Boga w Jego świątyni,\nchwalcie Go na potężnym Jego firmamencie.\nChwalcie Go za potężne Jego "
       "czyny,\nchwalcie Go za Jego niezmierną wielkość.",
       "Ewangelia według świętego Łukasza (Łk 6, 27-38)",
       "Jezus powiedział do swoich uczniów: „Powiadam wam, którzy słuchacie: Miłujcie waszych nieprzyjaciół; "
       "dobrze czyńcie tym, którzy was nienawidzą”.",
       "Wspomnienie Jezusa Chrystusa Najwyższego i Wiecznego Kapłana",
       "W czwartek Kościół wspomina ustanowienie Eucharystii i kapłaństwa. To dzień modlitwy za kapłanów i o nowe "
       "powołania.",
       "Święty Jan Maria Vianney", "Kapłaństwo to miłość Serca Jezusowego."},
      {"Pierwszy List świętego Pawła Apostoła do Tymoteusza (1 Tm 1, 1-2. 12-14)",
       "Dzięki składam Temu, który mnie przyoblekł mocą, Chrystusowi Jezusowi, naszemu Panu, że uznał mnie za "
       "godnego wiary, skoro skierował do posługi mnie.",
       "Psalm 16 (15), 1b-2a i 5. 7-8. 11", "Pan moim dziedzictwem i moim przeznaczeniem",
       "Zachowaj mnie, Boże, bo chronię się u Ciebie,\nmówię do Pana: „Tyś jest Panem moim”.\nPan moim "
       "dziedzictwem i przeznaczeniem,\nto On mój los zabezpiecza.",
       "Ewangelia według świętego Łukasza (Łk 6, 39-42)",
       "Jezus opowiedział uczniom przypowieść: „Czy może niewidomy prowadzić niewidomego? Czy nie wpadną w dół "
       "obydwaj?”",
       "Dzień Pamiątki Męki Pańskiej",
       "W każdy piątek Kościół wspomina mękę i śmierć Chrystusa na krzyżu. To dzień pokuty, postu i modlitwy "
       "Drogi Krzyżowej.",
       "Święty Franciszek z Asyżu", "Zacznij robić to, co konieczne, potem to, co możliwe, a nagle zaczniesz "
       "robić rzeczy niemożliwe."},
      {"Pierwszy List świętego Pawła Apostoła do Tymoteusza (1 Tm 1, 15-17)",
       "Nauka to zasługująca na wiarę i godna całkowitego uznania, że Chrystus Jezus przyszedł na świat zbawić "
       "grzeszników, spośród których ja jestem pierwszy.",
       "Psalm 113 (112), 1b-2. 3-4. 5 i 6-7", "Niech imię Pana będzie pochwalone",
       "Chwalcie, słudzy Pańscy,\nchwalcie imię Pana.\nNiech imię Pana będzie błogosławione\nteraz i na wieki.",
       "Ewangelia według świętego Łukasza (Łk 6, 43-49)",
       "Jezus powiedział do swoich uczniów: „Nie jest dobrym drzewem to, które wydaje zły owoc, ani złym drzewem "
       "to, które wydaje dobry owoc”.",
       "Najświętsza Maryja Panna Matka Kościoła",
       "Sobota jest w tradycji Kościoła dniem poświęconym Matce Bożej. Maryja, Matka Chrystusa, jest Matką "
       "całego Kościoła.",
       "Święta Teresa z Kalkuty", "Nie wszyscy możemy robić wielkie rzeczy, ale możemy robić małe rzeczy z wielką "
       "miłością."},
      {"Księga Proroka Izajasza (Iz 35, 4-7a)",
       "Powiedzcie małodusznym: „Odwagi! Nie bójcie się! Oto wasz Bóg, oto pomsta; przychodzi Boża odpłata; On "
       "sam przychodzi, by was zbawić”.",
       "Psalm 146 (145), 6c-7. 8-9a. 9bc-10", "Chwal, duszo moja, Pana, Twego Boga",
       "Pan zachowuje wierność na wieki,\nuciśnionym wymierza sprawiedliwość,\ndaje chleb głodnym,\nwypuszcza "
       "na wolność uwięzionych.",
       "Ewangelia według świętego Marka (Mk 7, 31-37)",
       "Przyprowadzili Jezusowi głuchoniemego i prosili Go, żeby położył na niego rękę.\nJezus spojrzał w niebo, "
       "westchnął i rzekł: „Effatha”, to znaczy: Otwórz się.",
       "Dzień Pański — Pamiątka Zmartwychwstania Chrystusa",
       "Niedziela jest pierwszym dniem tygodnia, dniem Zmartwychwstania. Wspólnota gromadzi się na Eucharystii, "
       "by świętować zwycięstwo Chrystusa.",
       "Święty Jan Paweł II (List Apostolski Dies Domini)",
       "Nie lękajcie się! Otwórzcie drzwi Chrystusowi!"},
  }};
  return sets;
}

}  // namespace

// Integer-only Gregorian computus; the result is a Sunday in March or April. For 2024: a = 10, b =
// 20, c = 24, d = 5, e = 0, f = 1, g = 6, h = 214 mod 30 = 4, i = 6, k = 0, l = 40 mod 7 = 5, m =
// 0, n = 123, which gives 31 March.
QDate DailyLiturgyService::computeEaster(int year) {
  // The year's place in the 19-year lunar cycle, 0 to 18.
  const int a = floorMod(year, 19);
  const int b = floorDiv(year, 100), c = floorMod(year, 100);
  // The leap-year and lunar corrections of the century; they change only when b does.
  const int d = floorDiv(b, 4), e = floorMod(b, 4);
  const int f = floorDiv(b + 8, 25), g = floorDiv(b - f + 1, 3);
  // Places the spring full moon, as 0 to 29 days; the sum must be reduced by 30 before the weekday
  // step uses it.
  const int h = floorMod(19 * a + b - d - g + 15, 30);
  const int i = floorDiv(c, 4), k = floorMod(c, 4);
  // The days, 0 to 6, needed to reach a Sunday. The constant 32 keeps the sum from going negative,
  // since h is at most 29 and k at most 3.
  const int l = floorMod(32 + 2 * e + 2 * i - h - k, 7);
  // Is 0 or 1, and 1 moves a date that falls too late one week back. In 1954, a = 16, h = 28 and l
  // = 6 give 456 / 451 = 1, so Easter is 18 April and not 25 April.
  const int m = floorDiv(a + 11 * h + 22 * l, 451);
  // Packs month and day into one number. With h, l and m all 0 it is 114, which unpacks to month 3
  // and day 21 + 1, so h + l counts the days after 22 March. At 124 the month turns to 4 and the
  // day to 1.
  const int n = h + l - 7 * m + 114;
  return QDate(year, n / 31, n % 31 + 1);
}

// The first matching rule wins, so the order of the tests is part of the result: Advent, then the
// days between the Christmas seasons, then Christmas time for what is left. All feasts are
// computed for the calendar year of d, so late December and early January are each measured
// against their own year. The date must be valid.
LiturgicalContext DailyLiturgyService::contextOfDay(const QDate &d) {
  const int y = d.year();
  const QDate easter = computeEaster(y);
  // The movable days are fixed distances from Easter. For Easter on 31 March 2024, Ash Wednesday
  // is 14 February and Pentecost is 19 May.
  const QDate ashWednesday = easter.addDays(-46), palmSunday = easter.addDays(-7), holyThursday = easter.addDays(-3),
              goodFriday = easter.addDays(-2), holySaturday = easter.addDays(-1), easterMonday = easter.addDays(1),
              pentecost = easter.addDays(49);
  const QDate christmas(y, 12, 25);
  const int christmasWeekday = christmas.dayOfWeek();
  // The fourth Sunday before Christmas. The step back runs from 22 days for a Monday to 28 for a
  // Sunday, so the start lies between 27 November and 3 December. In 2024 Christmas is a
  // Wednesday: 3 + 21 = 24 days back is 1 December.
  const QDate adventStart = christmas.addDays(christmasWeekday == 7 ? -28 : -(christmasWeekday + 21));
  const QDate epiphany(y, 1, 6);
  // Moves forward to the Sunday that closes the week of 6 January. In 2024 that day is a Saturday
  // (6), so one day is added and the result is 7 January.
  const QDate baptismSunday = epiphany.addDays(7 - epiphany.dayOfWeek());
  const bool sunday = d.dayOfWeek() == 7;
  const QString weekday = weekdayName(d);

  // Christmas Day itself is excluded and falls through to the last block.
  if (d >= adventStart && d < christmas)
    return {QStringLiteral("Fiolet"),
            sunday ? QStringLiteral("Niedziela Adwentu") : weekday + QStringLiteral(" w okresie Adwentu"),
            QStringLiteral("Okres Adwentu")};
  // Advent has already returned, so this covers the days after the Sunday of the Baptism up to the
  // day before Advent. Both comparisons are strict: that Sunday and Christmas Day belong to the
  // Christmas block below.
  if (d < christmas && d > baptismSunday) {
    if (d >= ashWednesday && d < easter) {
      const QString lent = QStringLiteral("Wielki Post"), triduum = QStringLiteral("Triduum Paschalne");
      // The named days have to come before the general Sunday and weekday answers. Palm Sunday is
      // also a Sunday and would otherwise get the violet of an ordinary Lent Sunday.
      if (d == ashWednesday)
        return {QStringLiteral("Fiolet"), QStringLiteral("Środa Popielcowa — Rozpoczęcie Wielkiego Postu"), lent};
      if (d == palmSunday)
        return {QStringLiteral("Czerwień"), QStringLiteral("Niedziela Palmowa (Męki Pańskiej)"),
                QStringLiteral("Wielki Tydzień")};
      if (d == holyThursday)
        return {QStringLiteral("Biel"),
                QStringLiteral("Wielki Czwartek — Pamiątka Ustanowienia Eucharystii i Kapłaństwa"), triduum};
      if (d == goodFriday)
        return {QStringLiteral("Czerwień"), QStringLiteral("Wielki Piątek — Pamiątka Męki i Śmierci Pańskiej"),
                triduum};
      if (d == holySaturday) return {QStringLiteral("Biel"), QStringLiteral("Wielka Sobota — Wigilia Paschalna"), triduum};
      if (sunday) return {QStringLiteral("Fiolet"), QStringLiteral("Niedziela Wielkiego Postu"), lent};
      return {QStringLiteral("Fiolet"), weekday + QStringLiteral(" w Wielkim Poście"), lent};
    }
    // Both ends count, so the season has 50 days, from Easter Sunday to Pentecost.
    if (d >= easter && d <= pentecost) {
      const QString season = QStringLiteral("Okres Wielkanocny");
      // Easter and Pentecost are Sundays too and Easter Monday is a weekday, so these three are
      // tested before the general cases.
      if (d == easter) return {QStringLiteral("Biel"), QStringLiteral("Niedziela Zmartwychwstania Pańskiego"), season};
      if (d == easterMonday) return {QStringLiteral("Biel"), QStringLiteral("Poniedziałek Wielkanocny"), season};
      if (d == pentecost)
        return {QStringLiteral("Czerwień"), QStringLiteral("Uroczystość Zesłania Ducha Świętego (Zielone Świątki)"),
                season};
      if (sunday) return {QStringLiteral("Biel"), QStringLiteral("Niedziela Wielkanocna"), season};
      return {QStringLiteral("Biel"), weekday + QStringLiteral(" w okresie wielkanocnym"), season};
    }
    const QString ordinary = QStringLiteral("Okres Zwykły");
    if (sunday) return {QStringLiteral("Zieleń"), QStringLiteral("Niedziela w okresie zwykłym"), ordinary};
    // Outside the special seasons, Friday and Saturday have a title and colour of their own;
    // Monday to Thursday share the green answer at the end of the block.
    if (d.dayOfWeek() == 5)
      return {QStringLiteral("Czerwień lub fiolet"), QStringLiteral("Piątek — Dzień Pamiątki Męki Pańskiej"), ordinary};
    if (d.dayOfWeek() == 6)
      return {QStringLiteral("Biel"), QStringLiteral("Sobota — Wspomnienie Najświętszej Maryi Panny"), ordinary};
    return {QStringLiteral("Zieleń"), weekday + QStringLiteral(" w okresie zwykłym"), ordinary};
  }
  const QString christmasSeason = QStringLiteral("Okres Narodzenia Pańskiego");
  // What remains is 25 to 31 December and 1 January up to the Sunday of the Baptism. Fixed feasts
  // are tested before Sundays, so that 25 December 2022, a Sunday, is still titled as Christmas.
  if (d.month() == 12 && d.day() == 25)
    return {QStringLiteral("Biel"), QStringLiteral("Uroczystość Narodzenia Pańskiego"), christmasSeason};
  if (d.month() == 12 && d.day() == 26)
    return {QStringLiteral("Czerwień"), QStringLiteral("Święto św. Szczepana, pierwszego męczennika"), christmasSeason};
  if (d.month() == 1 && d.day() == 1)
    return {QStringLiteral("Biel"), QStringLiteral("Uroczystość Świętej Bożej Rodzicielki Maryi"), christmasSeason};
  if (d.month() == 1 && d.day() == 6)
    return {QStringLiteral("Biel"), QStringLiteral("Uroczystość Objawienia Pańskiego (Trzech Króli)"), christmasSeason};
  if (d == baptismSunday) return {QStringLiteral("Biel"), QStringLiteral("Niedziela Chrztu Pańskiego"), christmasSeason};
  if (sunday) return {QStringLiteral("Biel"), QStringLiteral("Niedziela w okresie Narodzenia Pańskiego"), christmasSeason};
  return {QStringLiteral("Biel"), weekday + QStringLiteral(" w okresie Narodzenia Pańskiego"), christmasSeason};
}

// The day is taken after the change to local time, because the UTC date can lag behind. In a zone
// one hour ahead, 30 March 2024 at 23:30 UTC is already 31 March, and so Easter Sunday instead of
// Holy Saturday.
LiturgicalContext DailyLiturgyService::resolveLiturgicalContext(const QDateTime &date) const {
  return contextOfDay(date.toLocalTime().date());
}

// Title and colour depend on the full date, the readings only on the weekday: a Monday in Lent and
// a Monday in Advent differ in title but share their texts. Both are taken from the same local
// day, so they cannot disagree around midnight.
DailyLiturgyContent DailyLiturgyService::getLiturgyForDate(const QDateTime &date) const {
  const QDate day = date.toLocalTime().date();
  const LiturgicalContext context = contextOfDay(day);
  // Same index rule as in weekdayName: Monday is row 0 and Sunday row 6.
  const ReadingSet &set = readingSets()[std::size_t(day.dayOfWeek() - 1)];
  DailyLiturgyContent c;
  c.dayTitle = context.dayTitle;
  c.colorName = context.colorName;
  // The table holds UTF-8 bytes, so the Polish letters have to be decoded as such; each call makes
  // its own strings.
  c.firstReadingReference = QString::fromUtf8(set.firstReadingReference);
  c.firstReadingText = QString::fromUtf8(set.firstReadingText);
  c.psalmReference = QString::fromUtf8(set.psalmReference);
  c.psalmRefrain = QString::fromUtf8(set.psalmRefrain);
  c.psalmText = QString::fromUtf8(set.psalmText);
  // Only a Sunday gets a second reading, the same one each time. On other days both optionals stay
  // empty, also on a feast such as Christmas on a weekday, so readers must test them before use.
  if (day.dayOfWeek() == 7) {
    c.secondReadingReference = QStringLiteral("List świętego Jakuba Apostoła (Jk 2, 1-5)");
    c.secondReadingText = QStringLiteral(
        "Bracia moi, niech wiara wasza w Pana naszego Jezusa Chrystusa uwielbionego nie ma względu na osoby.\n"
        "Czyż Bóg nie wybrał ubogich tego świata na bogatych w wierze oraz na dziedziców królestwa?");
  }
  c.gospelReference = QString::fromUtf8(set.gospelReference);
  c.gospelText = QString::fromUtf8(set.gospelText);
  c.saintName = QString::fromUtf8(set.saintName);
  c.saintDescription = QString::fromUtf8(set.saintDescription);
  c.quoteAuthor = QString::fromUtf8(set.quoteAuthor);
  c.quoteText = QString::fromUtf8(set.quoteText);
  return c;
}

// The service holds no data, so a new one costs nothing and any instance gives the same answers.
const platform::state::Provider<DailyLiturgyService> dailyLiturgyServiceProvider(
    "dailyLiturgyServiceProvider", [](const platform::state::Ref &) { return DailyLiturgyService(); });

// The service is watched through ref, but the clock is read by a plain call, so the passing of
// time does not by itself cause a new computation.
const platform::state::Provider<DailyLiturgyContent> todayLiturgyProvider(
    "todayLiturgyProvider", [](const platform::state::Ref &ref) {
      return ref.watch(dailyLiturgyServiceProvider).getLiturgyForDate(platform::system::nowUtc().toLocalTime());
    });

}  // namespace sarvel
