/*
 * Turns names as they are dictated into the form a register needs: nominative case, capitalised,
 * with saints and clergy titles in a fixed wording. The leading-name and couple extractors match
 * capitalised words at the start of the text, reject reserved words and pass the rest to
 * _toNominative, which looks in a table first and falls back on ending rules. Priest names and
 * full names have titles stripped before the same conversion. The tables are built on first use
 * and only read afterwards. Declension applies to language "pl" alone; other languages only get
 * title case.
 */
#include <QHash>
#include <QSet>
#include <vector>

#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/domain/dictation_regex.h"

namespace sarvel {

using dictation::Case;

namespace {

// The strings are UTF-8 and the forms are lower case, because the lookup lower-cases the word
// first. An initializer_list does not own its elements, so a group needs storage that outlives its
// use, as the static array below has.
struct NominativeGroup {
  const char *nominative;
  std::initializer_list<const char *> forms;
};

// Inflected forms of given names and towns to their nominative.
const QHash<QString, QString> &nominativeTable() {
  // Flattens the groups into one lookup from form to nominative. Most rows list the nominative
  // itself, so that a word already in that form is found and never reaches the ending rules.
  static const QHash<QString, QString> table = [] {
    static const NominativeGroup groups[] = {
    {"Jan", {"jana", "janem", "janowi", "jan"}},
    {"Piotr", {"piotra", "piotrem", "piotrowi", "piotr"}},
    {"Paweł", {"pawła", "pawłem", "pawłowi", "paweł"}},
    {"Franciszek", {"franciszka", "franciszkiem", "franciszkowi", "franciszek"}},
    {"Michał", {"michała", "michałem", "michałowi", "michał"}},
    {"Tomasz", {"tomasza", "tomaszem", "tomaszowi", "tomasz"}},
    {"Wojciech", {"wojciecha", "wojciechem", "wojciechowi", "wojciech"}},
    {"Karol", {"karola", "karolem", "karolowi", "karol"}},
    {"Stanisław", {"stanisława", "stanisławem", "stanisławowi", "stanisław"}},
    {"Krzysztof", {"krzysztofa", "krzysztofem", "krzysztofowi", "krzysztof"}},
    {"Adam", {"adama", "adamem", "adamowi", "adam"}},
    {"Marek", {"marka", "markiem", "markowi", "marek"}},
    {"Grzegorz", {"grzegorza", "grzegorzem", "grzegorzowi", "grzegorz"}},
    {"Jakub", {"jakuba", "jakubem", "jakubowi", "jakub"}},
    {"Łukasz", {"łukasza", "łukaszem", "łukaszowi", "łukasz"}},
    {"Mateusz", {"mateusza", "mateuszem", "mateuszowi", "mateusz"}},
    {"Andrzej", {"andrzeja", "andrzejem", "andrzejowi", "andrzej"}},
    {"Mikołaj", {"mikołaja", "mikołajem", "mikołajowi", "mikołaj"}},
    {"Antoni", {"antoniejo", "antoniego", "antonim", "antoniemu", "antoni"}},
    {"Ignacy", {"ignacego", "ignacym", "ignacemu", "ignacy"}},
    {"Maciej", {"macieja", "maciejem", "maciejowi", "maciej"}},
    {"Bartłomiej", {"bartłomieja", "bartłomiejem", "bartłomiejowi", "bartłomiej"}},
    {"Kazimierz", {"kazimierza", "kazimierzem", "kazimierz"}},
    {"Tadeusz", {"tadeusza", "tadeuszem", "tadeusz"}},
    {"Szymon", {"szymona", "szymonem", "szymon"}},
    {"Filip", {"filipa", "filipem", "filip"}},
    {"Kacper", {"kacpra", "kacprem", "kacper"}},
    {"Kamil", {"kamila", "kamilem", "kamil"}},
    {"Hubert", {"huberta", "hubertem", "hubert"}},
    {"Patryk", {"patryka", "patrykiem", "patryk"}},
    {"Dominik", {"dominika", "dominikiem", "dominik"}},
    {"Sebastian", {"sebastiana", "sebastianem", "sebastian"}},
    {"Damian", {"damiana", "damianem", "damian"}},
    {"Konrad", {"konrada", "konradem", "konrad"}},
    {"Krystian", {"krystiana", "krystianem", "krystian"}},
    {"Marcin", {"marcina", "marcinem", "marcin"}},
    {"Robert", {"roberta", "robertem", "robert"}},
    {"Artur", {"artura", "arturem", "artur"}},
    {"Przemysław", {"przemysława", "przemysławem", "przemysław"}},
    {"Bartosz", {"bartosza", "bartoszem", "bartosz"}},
    {"Maksymilian", {"maksymiliana", "maksymilianem", "maksymilian"}},
    {"Tymoteusz", {"tymoteusza", "tymoteuszem", "tymoteusz"}},
    {"Rafał", {"rafała", "rafałem", "rafał"}},
    {"Błażej", {"błażeja", "błażejem", "błażej"}},
    {"Gabriel", {"gabriela", "gabrielem", "gabriel"}},
    {"Oskar", {"oskara", "oskarem", "oskar"}},
    {"Nikodem", {"nikodema", "nikodemem", "nikodem"}},
    {"Jerzy", {"jerzego", "jerzym", "jerzemu", "jerzy"}},
    {"Dariusz", {"dariusza", "dariuszem", "dariusz"}},
    {"Mariusz", {"mariusza", "mariuszem", "mariusz"}},
    {"Arkadiusz", {"arkadiusza", "arkadiuszem", "arkadiusz"}},
    {"Jarosław", {"jarosława", "jarosławem", "jarosław"}},
    {"Wiesław", {"wiesława", "wiesławem", "wiesław"}},
    {"Józef", {"józefa", "józefem", "józefowi", "józef"}},
    {"Henryk", {"henryka", "henrykiem", "henrykowi", "henryk"}},
    {"Edward", {"edwarda", "edwardem", "edwardowi", "edward"}},
    {"Zbigniew", {"zbigniewa", "zbigniewem", "zbigniewowi", "zbigniew"}},
    {"Ryszard", {"ryszarda", "ryszardem", "ryszardowi", "ryszard"}},
    {"Bogdan", {"bogdana", "bogdanem", "bogdanowi", "bogdan"}},
    {"Bogusław", {"bogusława", "bogusławem", "bogusław"}},
    {"Leszek", {"leszka", "leszkiem", "leszkowi", "leszek"}},
    {"Lech", {"lecha", "lechem", "lechowi", "lech"}},
    {"Zdzisław", {"zdzisława", "zdzisławem", "zdzisław"}},
    {"Eugeniusz", {"eugeniusza", "eugeniuszem", "eugeniusz"}},
    {"Ireneusz", {"ireneusza", "ireneuszem", "ireneusz"}},
    {"Wacław", {"wacława", "wacławem", "wacław"}},
    {"Lucjan", {"lucjana", "lucjanem", "lucjan"}},
    {"Stefan", {"stefana", "stefanem", "stefan"}},
    {"Roman", {"romana", "romanem", "roman"}},
    {"Marian", {"mariana", "marianem", "marian"}},
    {"Władysław", {"władysława", "władysławem", "władysław"}},
    {"Bolesław", {"bolesława", "bolesławem", "bolesław"}},
    {"Mieczysław", {"mieczysława", "mieczysławem", "mieczysław"}},
    {"Czesław", {"czesława", "czesławem", "czesław"}},
    {"Anna", {"anny", "anną", "annie", "annę", "anna"}},
    {"Ewa", {"ewy", "ewą", "ewie", "ewę", "ewa"}},
    {"Maria", {"marii", "marią", "marię", "maria"}},
    {"Katarzyna", {"katarzyny", "katarzyną", "katarzynie", "katarzynę", "katarzyna"}},
    {"Magdalena", {"magdaleny", "magdaleną", "magdalenie", "magdalenę", "magdalena"}},
    {"Agnieszka", {"agnieszki", "agnieszką", "agnieszce", "agnieszkę", "agnieszka"}},
    {"Joanna", {"joanny", "joanną", "joannie", "joannę", "joanna"}},
    {"Małgorzata", {"małgorzaty", "małgorzatą", "małgorzacie", "małgorzatę", "małgorzata"}},
    {"Zofia", {"zofii", "zofią", "zofię", "zofia"}},
    {"Aleksandra", {"aleksandry", "aleksandrą", "aleksandrze", "aleksandrę", "aleksandra"}},
    {"Barbara", {"barbary", "barbarą", "barbarze", "barbarę", "barbara"}},
    {"Helena", {"heleny", "heleną", "helenie", "helenę", "helena"}},
    {"Jadwiga", {"jadwigi", "jadwigą", "jadwidze", "jadwigę", "jadwiga"}},
    {"Teresa", {"teresy", "teresą", "teresie", "teresę", "teresa"}},
    {"Dorota", {"doroty", "dorotą", "dorocie", "dorotę", "dorota"}},
    {"Monika", {"moniki", "moniką", "monice", "monikę", "monika"}},
    {"Natalia", {"natalii", "natalią", "natalię", "natalia"}},
    {"Weronika", {"weroniki", "weroniką", "weronice", "weronikę", "weronika"}},
    {"Beata", {"beaty", "beatą", "beacie", "beatę", "beata"}},
    {"Agata", {"agaty", "agatą", "agacie", "agatę", "agata"}},
    {"Klara", {"klary", "klarą", "klarze", "klarę", "klara"}},
    {"Urszula", {"urszuli", "urszulą", "urszulę", "urszula"}},
    {"Lucyna", {"lucyny", "lucyną", "lucynie", "lucynę", "lucyna"}},
    {"Danuta", {"danuty", "danutą", "danucie", "danutę", "danuta"}},
    {"Grażyna", {"grazyny", "grażyny", "grażyną", "grażyna"}},
    {"Elżbieta", {"elżbiety", "elżbietą", "elżbiecie", "elżbieta"}},
    {"Julia", {"julii", "julią", "julię", "julia"}},
    {"Alicja", {"alicji", "alicją", "alicję", "alicja"}},
    {"Wiktoria", {"wiktorii", "wiktorią", "wiktorię", "wiktoria"}},
    {"Emilia", {"emilii", "emilią", "emilię", "emilia"}},
    {"Oliwia", {"oliwii", "oliwią", "oliwię", "oliwia"}},
    {"Amelia", {"amelii", "amelią", "amelię", "amelia"}},
    {"Maja", {"mai", "mają", "maję", "maja"}},
    {"Zuzanna", {"zuzanny", "zuzanną", "zuzannie", "zuzanna"}},
    {"Hanna", {"hanny", "hanną", "hannie", "hanna"}},
    {"Lena", {"leny", "leną", "lenie", "lena"}},
    {"Laura", {"laury", "laurą", "laurze", "laura"}},
    {"Pola", {"poli", "polą", "polę", "pola"}},
    {"Iga", {"igi", "igą", "igę", "iga"}},
    {"Antonina", {"antoniny", "antoniną", "antoninie", "antonina"}},
    {"Gabriela", {"gabrieli", "gabrielą", "gabrielę"}},
    {"Marcelina", {"marceliny", "marceliną", "marcelinie", "marcelina"}},
    {"Kornelia", {"kornelii", "kornelią", "kornelię", "kornelia"}},
    {"Rozalia", {"rozalii", "rozalią", "rozalię", "rozalia"}},
    {"Martyna", {"martyny", "martyną", "martynie", "martyna"}},
    {"Paulina", {"pauliny", "pauliną", "paulinie", "paulina"}},
    {"Justyna", {"justyny", "justyną", "justynie", "justyna"}},
    {"Renata", {"renaty", "renatą", "renacie", "renata"}},
    {"Kinga", {"kingi", "kingą", "kindze", "kinga"}},
    {"Izabela", {"izabeli", "izabelą", "izabelę", "izabela"}},
    {"Dominika", {"dominiki", "dominiką", "dominice"}},
    {"Patrycja", {"patrycji", "patrycją", "patrycję", "patrycja"}},
    {"Karolina", {"karoliny", "karoliną", "karolinie", "karolina"}},
    {"Klaudia", {"klaudii", "klaudią", "klaudię", "klaudia"}},
    {"Sandra", {"sandry", "sandrą", "sandrze", "sandra"}},
    {"Janina", {"janiny", "janiną", "janinie", "janina"}},
    {"Marianna", {"marianny", "marianną", "mariannie", "marianna"}},
    {"Genowefa", {"genowefy", "genowefą", "genowefie", "genowefa"}},
    {"Kazimiera", {"kazimiery", "kazimierą", "kazimierze", "kazimiera"}},
    {"Stanisława", {"stanisławy", "stanisławą", "stanisławie"}},
    {"Władysława", {"władysławy", "władysławą", "władysławie"}},
    {"Gdańsk", {"gdańsku", "gdańska"}},
    {"Sopot", {"sopocie", "sopotu"}},
    {"Gdynia", {"gdyni"}},
    {"Warszawa", {"warszawie", "warszawy"}},
    {"Kraków", {"krakowie", "krakowa"}},
    {"Poznań", {"poznaniu", "poznania"}},
    {"Wrocław", {"wrocławiu", "wrocławia"}},
    {"Łódź", {"łodzi"}},
    {"Lublin", {"lublinie", "lublina"}},
    {"Toruń", {"toruniu", "torunia"}},
    {"Bydgoszcz", {"bydgoszczy"}},
    {"Białystok", {"białymstoku", "białegostoku"}},
    {"Szczecin", {"szczecinie", "szczecina"}},
    {"Katowice", {"katowicach"}},
    {"Częstochowa", {"częstochowie", "częstochowy"}},
    {"Radom", {"radomiu", "radomia"}},
    {"Kielce", {"kielcach"}},
    {"Olsztyn", {"olsztynie", "olsztyna"}},
    {"Rzeszów", {"rzeszowie", "rzeszowa"}},
    {"Opole", {"opolu", "opola"}},
    {"Zielona Góra", {"zielonej górze", "zielonej góry"}},
    };
    QHash<QString, QString> t;
    // insert replaces an existing key, so a form listed twice would belong to the later row. This
    // is why Gabriela, Dominika, Stanisława and Władysława leave out their own nominative:
    // "gabriela" is also the genitive of Gabriel and stays with that row.
    for (const auto &g : groups)
      for (const char *f : g.forms) t.insert(QString::fromUtf8(f), QString::fromUtf8(g.nominative));
    return t;
  }();
  return table;
}

// One step for words the table does not know: if the word has this ending, remove cut letters from
// its end and add append.
struct EndingRule {
  const char *ending;
  // Counted in QString characters, so a Polish letter such as ą counts as one although it takes
  // two bytes in these literals.
  int minLength;  // 0: none
  // May be smaller than the ending, which keeps part of it: "aka" cuts one letter, so "Nowaka"
  // becomes "Nowak".
  int cut;
  const char *append;
};

// The first rule that fits wins, so the order matters where endings overlap. "owie" stands before
// "wie": "Janowie" gives "Jan", while with "wie" first it would give "Janowa".
const std::vector<EndingRule> &endingRules() {
  static const std::vector<EndingRule> rules = {
      {"skiego", 0, 6, "ski"}, {"ckiego", 0, 6, "cki"}, {"dzkiego", 0, 7, "dzki"}, {"skim", 0, 4, "ski"},
      {"ckim", 0, 4, "cki"},   {"skiej", 0, 5, "ska"},  {"ckiej", 0, 5, "cka"},    {"ską", 0, 3, "ska"},
      {"cką", 0, 3, "cka"},    {"aka", 4, 1, ""},       {"eka", 4, 1, ""},         {"ika", 5, 1, ""},
      {"yka", 5, 1, ""},       {"kowi", 0, 4, "ek"},    {"owie", 0, 4, ""},        {"sku", 0, 1, ""},
      {"niu", 0, 3, "ń"},      {"wie", 0, 3, "wa"},     {"nym", 0, 3, "ny"},       {"nej", 0, 3, "na"},
      {"ną", 0, 2, "na"},      {"tą", 0, 2, "ta"},      {"gą", 0, 2, "ga"},        {"ką", 4, 2, "ka"},
      {"ą", 3, 1, "a"},        {"em", 4, 2, ""},        {"ala", 5, 3, "al"},       {"era", 5, 3, "er"},
  };
  return rules;
}

// Endings are compared with case, so a word in capitals passes through unchanged. For example
// "Kowalskiego" matches "skiego", loses six letters and gets "ski", which gives "Kowalski".
QString applyEndingRules(const QString &word) {
  for (const auto &r : endingRules()) {
    const QString ending = QString::fromUtf8(r.ending);
    if (!word.endsWith(ending)) continue;
    // Protects short words that are already nominative: "Nika" has four letters, below the five
    // that "ika" asks for, and stays as it is. The search then goes on to the later rules.
    if (r.minLength > 0 && word.size() < r.minLength) continue;
    // Monika and Weronika are names of their own, not genitives.
    if (ending == QLatin1String("ika") &&
        (word.endsWith(QLatin1String("Monika")) || word.endsWith(QLatin1String("Weronika"))))
      continue;
    // The table has already settled Monika and Weronika on their own, so the exception above
    // matters for longer words that end in them, such as "Anna-Monika", which comes out unchanged.
    return word.left(word.size() - r.cut) + QString::fromUtf8(r.append);
  }
  return word;
}

// Words that _toTitleCase writes in lower case. Abbreviations are stored with their full stop, so
// "ks." is matched and "ks" is not.
const QSet<QString> &titleSmallWords() {
  static const QSet<QString> words = {
      "z",   "od", "de", "ul.", "św.", "pw.", "pl.", "ks.", "i",  "oraz", "w",  "of",
      "and", "the", "di", "da",  "e",   "ed",  "et",  "à",   "du", "des",  "le", "la",
  };
  return words;
}

// Decides in _splitExtractedPersonName whether the second of three words is another given name.
// Genitives are listed beside nominatives because the test sees the word before it is converted.
const QSet<QString> &commonGivenNames() {
  static const QSet<QString> names = [] {
    QSet<QString> s;
    for (const char *w : {"paweł", "pawła", "piotr", "piotra", "maria", "marii", "anna", "anny", "jan", "jana",
                          "michał", "michała", "krzysztof", "krzysztofa", "stanisław", "stanisława", "józef",
                          "józefa", "tomasz", "tomasza", "andrzej", "andrzeja", "zofia", "zofii", "magdalena",
                          "magdaleny", "teresa", "teresy", "ewa", "ewy", "katarzyna", "katarzyny", "barbara",
                          "barbary", "aleksander", "aleksandra", "filip", "filipa", "jakub", "jakuba", "wojciech",
                          "wojciecha", "adam", "adama", "antoni", "antoniego", "marta", "marty", "monika",
                          "moniki"})
      s.insert(QString::fromUtf8(w));
    return s;
  }();
  return names;
}

// Words that cannot be taken for a name at the start of a dictation: titles, roles, record types,
// months and prepositions in four languages. Entries are lower case and without full stops, to
// match what _isReservedName looks up. An entry wins over a name with the same spelling: "maja",
// the genitive of May, also keeps Maja from being read as a leading name.
const QSet<QString> &reservedWords() {
  static const QSet<QString> words = [] {
    QSet<QString> s;
    for (const char *w : {"za",
"w",
"o",
"na",
"dla",
"od",
"ze",
"z",
"do",
"ks",
"ksiądz",
"proboszcz",
"biskup",
"bp",
"ojciec",
"matka",
"chrzestny",
"chrzestna",
"świadek",
"świadkowie",
"świadkiem",
"parafia",
"kościół",
"ulica",
"ul",
"św",
"święty",
"święta",
"akt",
"numer",
"nr",
"dziecko",
"dziecka",
"dziecku",
"dzieckiem",
"dzieci",
"dzieciom",
"dziećmi",
"kandydat",
"zmarły",
"zmarła",
"zmarłe",
"zmarłego",
"zmarłej",
"zmarłym",
"zmarłemu",
"zmarłych",
"zmarł",
"pan",
"pani",
"nowonarodzony",
"śp",
"świętej",
"pamięci",
"pamięć",
"syn",
"córka",
"urodzony",
"urodzona",
"urodzone",
"urodzonego",
"urodzonej",
"urodzonym",
"urodzonemu",
"urodzonych",
"dnia",
"roku",
"lat",
"chrzest",
"młodzież",
"młodzieży",
"sakrament",
"bierzmowanie",
"komunia",
"pogrzeb",
"ślub",
"małżeństwo",
"ofiara",
"ofiary",
"darowizna",
"stypendium",
"intencja",
"intencje",
"msza",
"rodzina",
"rodziny",
"państwo",
"narzeczony",
"narzeczona",
"narzeczeni",
"styczeń",
"stycznia",
"luty",
"lutego",
"marzec",
"marca",
"kwiecień",
"kwietnia",
"maj",
"maja",
"czerwiec",
"czerwca",
"lipiec",
"lipca",
"sierpień",
"sierpnia",
"wrzesień",
"września",
"październik",
"października",
"listopad",
"listopada",
"grudzień",
"grudnia",
"father",
"mother",
"brother",
"sister",
"godparent",
"godparents",
"godfather",
"godmother",
"sponsor",
"sponsors",
"witness",
"witnesses",
"parish",
"church",
"street",
"st",
"saint",
"act",
"number",
"no",
"child",
"baby",
"infant",
"candidate",
"confirmand",
"deceased",
"late",
"son",
"daughter",
"born",
"died",
"day",
"year",
"years",
"age",
"aged",
"baptism",
"christening",
"communion",
"confirmation",
"funeral",
"burial",
"wedding",
"marriage",
"offering",
"donation",
"intention",
"mass",
"family",
"groom",
"bride",
"mr",
"mrs",
"ms",
"rev",
"reverend",
"bishop",
"priest",
"pastor",
"curate",
"deacon",
"january",
"february",
"march",
"april",
"may",
"june",
"july",
"august",
"september",
"october",
"november",
"december",
"and",
"with",
"from",
"in",
"at",
"of",
"don",
"padre",
"madre",
"fratello",
"sorella",
"padrino",
"madrina",
"padrini",
"testimone",
"testimoni",
"parrocchia",
"chiesa",
"via",
"san",
"santa",
"sant",
"atto",
"numero",
"n",
"bambino",
"bambina",
"candidato",
"cresimando",
"defunto",
"defunta",
"fu",
"figlio",
"figlia",
"nato",
"nata",
"morto",
"morta",
"giorno",
"anno",
"anni",
"età",
"battesimo",
"comunione",
"cresima",
"funerale",
"esequie",
"matrimonio",
"nozze",
"offerta",
"donazione",
"intenzione",
"messa",
"famiglia",
"sposo",
"sposa",
"signore",
"signora",
"sig",
"vescovo",
"parroco",
"sacerdote",
"gennaio",
"febbraio",
"marzo",
"aprile",
"maggio",
"giugno",
"luglio",
"agosto",
"settembre",
"ottobre",
"novembre",
"dicembre",
"di",
"da",
"del",
"della",
"con",
"ed",
"père",
"pere",
"mère",
"mere",
"frère",
"frere",
"soeur",
"sœur",
"parrain",
"marraine",
"parrains",
"témoin",
"temoin",
"témoins",
"temoins",
"paroisse",
"église",
"eglise",
"rue",
"sainte",
"acte",
"numéro",
"n°",
"enfant",
"candidat",
"défunt",
"defunt",
"défunte",
"defunte",
"feu",
"fils",
"fille",
"né",
"née",
"ne",
"nee",
"mort",
"morte",
"décédé",
"decede",
"décédée",
"decedee",
"jour",
"an",
"année",
"annee",
"ans",
"âge",
"baptême",
"bapteme",
"obsèques",
"obseques",
"enterrement",
"mariage",
"offrande",
"messe",
"famille",
"marié",
"mariee",
"époux",
"epoux",
"épouse",
"epouse",
"monsieur",
"madame",
"m",
"mme",
"évêque",
"eveque",
"abbé",
"curé",
"cure",
"prêtre",
"pretre",
"monseigneur",
"mgr",
"janvier",
"février",
"fevrier",
"mars",
"avril",
"mai",
"juin",
"juillet",
"août",
"aout",
"septembre",
"octobre",
"décembre",
"decembre",
"de",
"du",
"des",
"et",
"avec"})
      s.insert(QString::fromUtf8(w));
    return s;
  }();
  return words;
}

// A saint title as a whole word: "św." / "st." may touch the name, a title
// ending in a letter may not be followed by another letter.
const char *kSaintTitle = R"RX((?:św\.|st\.|(?:święt[yegoaą]*|sainte|saint|santa|sant|san)(?![a-zA-Zà-ÿąćęłńóśźżĄĆĘŁŃÓŚŹŻ])))RX";

// Removes saint titles at the start and between names, and returns an empty string when the text
// is nothing but titles. "Św. Jan, św. Paweł" first loses the leading title, then the space and
// title after the comma become one space, giving "Jan, Paweł".
QString stripSaintTitles(const QString &name) {
  // The trailing plus takes several titles in a row, with or without spaces between them.
  static const QRegularExpression leading(
      QStringLiteral("^(?:") + QString::fromUtf8(kSaintTitle) + QStringLiteral("\\s*)+"),
      QRegularExpression::CaseInsensitiveOption);
  // Requires the start of the text or a separator before the title, so the same letters inside a
  // longer name are left alone.
  static const QRegularExpression inner(
      QStringLiteral("(?:^|[\\s,;])") + QString::fromUtf8(kSaintTitle) + QStringLiteral("\\s*"),
      QRegularExpression::CaseInsensitiveOption);
  QString t = name.trimmed();
  t.remove(leading);
  // The separator before a title goes with it, except a comma or semicolon
  // is only consumed when it is that one character.
  QString out;
  // End of the previous match; the text between it and the next match is copied unchanged.
  qsizetype last = 0;
  auto it = inner.globalMatch(t);
  while (it.hasNext()) {
    const auto m = it.next();
    out += QStringView(t).mid(last, m.capturedStart() - last);
    // One space stands in for the separator and the title, otherwise the names on both sides would
    // run together.
    out += QLatin1Char(' ');
    last = m.capturedEnd();
  }
  out += QStringView(t).mid(last);
  return out.trimmed();
}

bool saintHas(const QString &l, const char *a) { return l.contains(QString::fromUtf8(a)); }

// Gives the fixed name of a well-known saint when the text holds the right word stems, in any
// order and any inflection that keeps the stem. The text has to be lower case already. "jana pawła
// ii" contains "jan" and "pawł", so with "pl" it gives "Jan Paweł II".
std::optional<QString> saintOf(const QString &lower, const QString &lang) {
  // Picks the wording for the language and falls back on Polish for any language other than en, it
  // and fr.
  const auto pick = [&](const char *en, const char *it, const char *fr, const char *pl) {
    if (lang == QLatin1String("en")) return QString::fromUtf8(en);
    if (lang == QLatin1String("it")) return QString::fromUtf8(it);
    if (lang == QLatin1String("fr")) return QString::fromUtf8(fr);
    return QString::fromUtf8(pl);
  };
  const auto &l = lower;
  // Each saint needs a given name together with a place or second name, since a given name alone
  // would also fit ordinary people. Both spellings of the Polish place are accepted, with and
  // without the accent.
  if ((saintHas(l, "franciszk") && (saintHas(l, "asyż") || saintHas(l, "asyz"))) ||
      (saintHas(l, "francis") && saintHas(l, "assisi")) || (saintHas(l, "francesco") && saintHas(l, "assisi")) ||
      ((saintHas(l, "françois") || saintHas(l, "francois")) && saintHas(l, "assise")))
    return pick("Francis of Assisi", "Francesco d'Assisi", "François d'Assise", "Franciszek z Asyżu");
  if (saintHas(l, "teres") && (saintHas(l, "dzieciątk") || saintHas(l, "lisieux")))
    return pick("Thérèse of Lisieux", "Teresa di Lisieux", "Thérèse de Lisieux", "Teresa od Dzieciątka Jezus");
  // Returns the same wording for every language, as the Kolbe and Bosko cases below also do.
  if (saintHas(l, "stanisław") && saintHas(l, "kostk")) return QStringLiteral("Stanisław Kostka");
  if ((saintHas(l, "jan") && saintHas(l, "pawł")) || (saintHas(l, "john") && saintHas(l, "paul")) ||
      (saintHas(l, "giovanni") && saintHas(l, "paolo")) || (saintHas(l, "jean") && saintHas(l, "paul")))
    return pick("John Paul II", "Giovanni Paolo II", "Jean-Paul II", "Jan Paweł II");
  // Uses word boundaries instead of a substring test, because "pio" is also the beginning of
  // "piotr".
  if (dictation::contains(l, R"RX(\b(ojc\w*\s+pio|padre\s+pio)\b)RX", Case::sensitive) ||
      dictation::contains(l, R"RX(\bpio\b)RX", Case::sensitive)) {
    if (lang == QLatin1String("en") || lang == QLatin1String("it") || lang == QLatin1String("fr"))
      return QStringLiteral("Padre Pio");
    // In Polish the speaker's choice is kept: "padre pio" stays "Padre Pio", while "ojca pio" or a
    // bare "pio" becomes "Ojciec Pio".
    return saintHas(l, "padre") && !saintHas(l, "ojc") ? QStringLiteral("Padre Pio") : QStringLiteral("Ojciec Pio");
  }
  if ((saintHas(l, "jud") && saintHas(l, "tadeusz")) || (saintHas(l, "jude") && saintHas(l, "thaddeus")) ||
      (saintHas(l, "giuda") && saintHas(l, "taddeo")) || (saintHas(l, "jude") && saintHas(l, "thaddée")))
    return pick("Jude Thaddaeus", "Giuda Taddeo", "Jude Thaddée", "Juda Tadeusz");
  if ((saintHas(l, "antoni") && saintHas(l, "padw")) || (saintHas(l, "anthony") && saintHas(l, "padua")) ||
      (saintHas(l, "antonio") && saintHas(l, "padova")) || (saintHas(l, "antoine") && saintHas(l, "padoue")))
    return pick("Anthony of Padua", "Antonio di Padova", "Antoine de Padoue", "Antoni z Padwy");
  if ((saintHas(l, "maksymilian") && saintHas(l, "kolb")) || (saintHas(l, "maximilian") && saintHas(l, "kolbe")))
    return QStringLiteral("Maksymilian Maria Kolbe");
  if ((saintHas(l, "jan") && saintHas(l, "chrzciciel")) || (saintHas(l, "john") && saintHas(l, "baptist")) ||
      (saintHas(l, "giovanni") && saintHas(l, "battista")) || (saintHas(l, "jean") && saintHas(l, "baptiste")))
    return pick("John the Baptist", "Giovanni Battista", "Jean-Baptiste", "Jan Chrzciciel");
  if ((saintHas(l, "jan") && saintHas(l, "bosko")) || (saintHas(l, "john") && saintHas(l, "bosco")) ||
      (saintHas(l, "don") && saintHas(l, "bosco")))
    return QStringLiteral("Jan Bosko");
  return std::nullopt;
}

// Splits on any run of whitespace and drops empty parts, so blank text gives an empty list.
QStringList wordsOf(const QString &text) {
  static const QRegularExpression ws(QStringLiteral("\\s+"));
  return text.trimmed().split(ws, Qt::SkipEmptyParts);
}

}  // namespace

// Tries the sources from most to least certain: the table for the whole text, then each word by
// itself, then the ending rules. Table results are capitalised, while the ending rules keep the
// case they were given, so "jana" gives "Jan" but "nowaka" gives "nowak".
QString DictationParserService::_toNominative(const QString &word, const QString &language) {
  const QString w = word.trimmed();
  if (w.isEmpty()) return w;
  // The table and the rules describe Polish declension and would damage names in other languages,
  // where "Roberta" is a name and not the genitive of Robert.
  if (language != QLatin1String("pl")) return _toTitleCase(w);
  // Comes before the split on spaces so that a two-word key is found whole: "Zielonej Górze" gives
  // "Zielona Góra".
  if (const auto it = nominativeTable().constFind(w.toLower()); it != nominativeTable().constEnd()) return *it;
  if (w.contains(QLatin1Char(' '))) {
    QStringList out;
    // The parts hold no whitespace, so the recursion goes one level deep.
    for (const QString &p : wordsOf(w)) out << _toNominative(p, QStringLiteral("pl"));
    return out.join(QLatin1Char(' '));
  }
  return applyEndingRules(w);
}

// Raises only the first letter and leaves the rest, so inner capitals as in "McDonald" survive and
// a word in capitals stays so. Blank text is returned untouched.
QString DictationParserService::_toTitleCase(const QString &text) {
  if (text.trimmed().isEmpty()) return text;
  // Splitting on a single space keeps empty pieces, so repeated spaces are still there after the
  // join.
  QStringList pieces = text.split(QLatin1Char(' '));
  for (QString &p : pieces) {
    if (p.isEmpty()) continue;
    const QString lower = p.toLower();
    // Applies to the first word too, so a text that begins with "La" begins with "la" afterwards.
    if (titleSmallWords().contains(lower)) p = lower;
    else p = p.left(1).toUpper() + p.mid(1);
  }
  return pieces.join(QLatin1Char(' '));
}

// Divides the words of one person into given and family names. One word counts as a given name
// with an empty family name, two words as one of each, and no words give an empty Name.
DictationParserService::Name DictationParserService::_splitExtractedPersonName(const QStringList &words,
                                                                              const QString &language) {
  if (words.isEmpty()) return {};
  if (words.size() == 1) return {_toNominative(words[0], language), QString()};
  if (words.size() == 2) return {_toNominative(words[0], language), _toNominative(words[1], language)};
  // With three words the second one decides: "Jan Paweł Nowak" gives "Jan Paweł" and "Nowak",
  // while "Anna Nowak Kowalska" gives "Anna" and "Nowak Kowalska". From four words on, the first
  // two are always taken as given names.
  const bool twoGiven = commonGivenNames().contains(words[1].toLower()) || words.size() >= 4;
  const int familyFrom = twoGiven ? 2 : 1;
  QString given = _toNominative(words[0], language);
  if (twoGiven) given += QLatin1Char(' ') + _toNominative(words[1], language);
  QStringList family;
  for (int i = familyFrom; i < words.size(); ++i) family << _toNominative(words[i], language);
  return {given, family.join(QLatin1Char(' '))};
}

// Converts a whole name as one string. For "anny kowalskiej" in Polish the words become "Anna" and
// "kowalska", and the final title case makes it "Anna Kowalska".
QString DictationParserService::_toNominativeFullName(const QString &name, const QString &language) {
  const QString rest = stripSaintTitles(name);
  // The text was empty or held only saint titles; returning the input keeps what was dictated.
  if (rest.isEmpty()) return name;
  // The saint check comes before the word-by-word conversion because it replaces the whole text,
  // including words such as "z" or a number that belong to the saint's name.
  if (const auto saint = saintOf(rest.toLower(), language)) return *saint;
  QStringList out;
  for (const QString &p : wordsOf(rest)) out << _toNominative(p, language);
  return _toTitleCase(out.join(QLatin1Char(' ')));
}

// Full stops and straight apostrophes are removed first, so "Św." is looked up as "św" and "Sant'"
// as "sant". An empty word is not reserved.
bool DictationParserService::_isReservedName(const QString &word) {
  QString w = word.toLower();
  w.remove(QLatin1Char('.'));
  w.remove(QLatin1Char('\''));
  return reservedWords().contains(w.trimmed());
}

// Reads the main person from the start of the dictation, trying three, then two, then one
// capitalised word. "chrzest Jana Kowalskiego" loses its first word, matches the two-word pattern
// and gives "Jan" and "Kowalski" in Polish. Returns nullopt when the text does not open with a
// usable name.
std::optional<DictationParserService::Name> DictationParserService::_extractLeadingFullName(const QString &text,
                                                                                           const QString &language) {
  QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // Longer alternatives come before shorter ones that begin the same way, because the regex takes
  // the first that fits: with "mr" ahead of "mrs", the text "mrs Smith" would leave "s Smith". The
  // tail also takes a linking word such as "of" or "di", and the punctuation after it.
  static const char *kLeadingPhrase =
      R"RX(^(?:za\s+(?:ś\.?\s*p\.?|świętej\s+pamięci|dusz[ęe]|zmarł[a-ząćęłńóśźż]*|pana|panią)?|w\s+intencji|ś\.?\s*p\.?|świętej\s+pamięci|pan[i]?|nowy\s+wpis|wpis|dopisz|proszę\s+zapisać|ofiara|intencja|akt\s+(?:chrztu|zgonu|bierzmowania|małżeństwa|ślubu|komunii|urodzenia)?|księga\s+zmarłych|chrzest|bierzmowanie|pogrzeb|ślub|komunia|late|deceased|in\s+memory\s+of|mrs|mr|ms|new\s+record|record|baptism|marriage|funerale|funeral|confirmation|communion|intention|offering|fu|feu|fe|defunt[oa]|sig\.|signor[ea]|nuov[oa]\s+atto|battesimo|matrimonio|cresima|comunione|intenzione|offerta|défunt[e]?|m\.|mme|monsieur|madame|nouvel\s+acte|baptême|mariage|obsèques|enterrement)(?:\s*(?:of|de|di|d'|d’))?[:\s,]*)RX";
  t = dictation::replaceAll(t, kLeadingPhrase, QString()).trimmed();
  // Only the first occurrence: the pattern is anchored at the start.
  if (const auto first = dictation::firstMatch(R"RX(^([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻa-zà-ÿąćęłńóśźż]+))RX", t, Case::sensitive))
    if (_isReservedName(first->captured(1))) return std::nullopt;
  // Matching with case is what separates names from the words after them: in "Jan Kowalski
  // urodzony" the third word is lower case, so this pattern fails and the two-word one applies.
  // The closing group demands the end of a word, so part of a longer token is not accepted.
  if (const auto m = dictation::firstMatch(
          R"RX(^([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)\s+([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)\s+([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+(?:-[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)?)(?:[,\s\.;:]|$))RX",
          t, Case::sensitive)) {
    // A reserved word among the three does not end the search: "Jan Kowalski Urodzony" is refused
    // here and then read as two words. On success the first two words are both given names,
    // without the look at commonGivenNames that _splitExtractedPersonName takes.
    if (!_isReservedName(m->captured(1)) && !_isReservedName(m->captured(2)) && !_isReservedName(m->captured(3)))
      return Name{_toNominative(m->captured(1), language) + QLatin1Char(' ') + _toNominative(m->captured(2), language),
                  _toNominative(m->captured(3), language)};
  }
  if (const auto m = dictation::firstMatch(
          R"RX(^([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)\s+([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+(?:-[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)?)(?:[,\s\.;:]|$))RX",
          t, Case::sensitive)) {
    // A reserved second word leaves the first for the one-word pattern, so "Jan Ojciec" gives
    // "Jan" with an empty family name.
    if (!_isReservedName(m->captured(1)) && !_isReservedName(m->captured(2)))
      return Name{_toNominative(m->captured(1), language), _toNominative(m->captured(2), language)};
  }
  if (const auto m = dictation::firstMatch(R"RX(^([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)(?:[,\s\.;:]|$))RX", t,
                                           Case::sensitive)) {
    if (!_isReservedName(m->captured(1))) return Name{_toNominative(m->captured(1), language), QString()};
  }
  return std::nullopt;
}

// Finds the two people who open a marriage record, in the order they were spoken. The first
// pattern handles short names with an optional place of origin, the second longer or hyphenated
// names. "Jan Kowalski i Anna Nowak" is settled by the first.
std::optional<std::pair<DictationParserService::Name, DictationParserService::Name>>
DictationParserService::_extractLeadingCouple(const QString &text, const QString &language) {
  const QString t = text.trimmed();
  // Used by the second pattern only, which has no opening phrase of its own; the first one works
  // on the full text and skips such a phrase itself.
  const QString stripped =
      dictation::replaceAll(
          t,
          R"RX(^(?:akt\s+(?:małżeństwa|ślubu)|ślub|małżeństwo|związek\s+małżeński|nowy\s+wpis|wpis|marriage\s+of|wedding\s+of|matrimonio\s+di|mariage\s+de)[:\s,]*)RX",
          QString())
          .trimmed();
  // Allows one or two words per person. The origin, as in "z Krakowa", lies outside the captured
  // groups and is dropped, which is why "z" and "ze" are not accepted here as the link between the
  // two people.
  if (const auto m = dictation::firstMatch(
          R"RX(^(?:(?:akt\s+(?:małżeństwa|ślubu)|ślub|małżeństwo|marriage\s+of|wedding\s+of|matrimonio\s+di|mariage\s+de)\s+)?([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+(?:\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)?)(?:\s+(?:da|de|from|z|ze)\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)?\s+(?:i|oraz|and|with|e|ed|con|et|avec)\s+([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+(?:\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)?)(?:\s+(?:da|de|from|z|ze)\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)?(?:[,\s\.;:]|$))RX",
          t)) {
    const Name a = _splitExtractedPersonName(wordsOf(m->captured(1)), language);
    const Name b = _splitExtractedPersonName(wordsOf(m->captured(2)), language);
    // A reserved given name on either side rejects this reading, and the second pattern still gets
    // its turn.
    if (!_isReservedName(a.first) && !_isReservedName(b.first)) return std::make_pair(a, b);
  }
  // Needs two to four words per person and also accepts "z" and "ze" as the link. "Jan Kowalski z
  // Anną Nowak" fails above, where "z" can only begin an origin, and matches here as Jan Kowalski
  // and Anna Nowak.
  if (const auto m = dictation::firstMatch(
          R"RX(^([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+(?:\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+){1,3}(?:-[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)?)\s+(?:i|oraz|z|ze|oraz\s+z|and|with|e|ed|con|et|avec)\s+([A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+(?:\s+[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+){1,3}(?:-[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+)?)(?:[,\s\.;:]|$))RX",
          stripped)) {
    // This pattern has no separate place for an origin, so one may be captured as part of the name
    // and has to be cut off before the words are divided.
    const auto cutOrigin = [](QStringList words) {
      static const QSet<QString> origin = {"da", "de", "from", "z", "ze"};
      // Starts at the second word, so a name is never cut down to nothing. The words Anna, Nowak,
      // from, London become Anna, Nowak.
      for (int i = 1; i < words.size(); ++i)
        if (origin.contains(words[i].toLower())) return words.mid(0, i);
      return words;
    };
    const Name a = _splitExtractedPersonName(cutOrigin(wordsOf(m->captured(1))), language);
    const Name b = _splitExtractedPersonName(cutOrigin(wordsOf(m->captured(2))), language);
    if (!_isReservedName(a.first) && !_isReservedName(b.first)) return std::make_pair(a, b);
  }
  return std::nullopt;
}

// Replaces whatever title was spoken with the standard one for the language, and puts the name
// into the nominative. "ks. Piotra Nowaka" in Polish gives "ks. Piotr Nowak".
QString DictationParserService::_cleanPriestName(const QString &name, const QString &language) {
  // Tested on the full input, because the next step removes the very word that marks a bishop.
  const bool bishop = dictation::contains(
      name, R"RX(\bbiskup[a]?\b|\bbp\b|\bbishop\b|\bvescovo\b|\bévêque\b|\beveque\b|\bmons\b|\bmgr\b)RX");
  // Forms with a full stop come first, otherwise "ks" would match and leave ". " in front of the
  // name. The lookahead refuses a following letter, so "Franciszek" is not cut at "fr" nor
  // "Donata" at "don".
  QString rest = dictation::replaceAll(
      name,
      R"RX(^(?:ks\.|ks|ksiądz|biskup[a]?|bp|szafarz[a]?|proboszcz|udzielił|odprawił|bierzmował|fr\.|fr|father|rev\.|reverend|priest|pastor|bishop|don|padre|parroco|vescovo|mons\.|père|pere|abbé|curé|monseigneur|mgr)(?![a-zA-Zà-ÿąćęłńóśźżĄĆĘŁŃÓŚŹŻ])\s*)RX",
      QString());
  rest = _toNominativeFullName(rest.trimmed(), language).trimmed();
  // Only a title was given, so the input is returned instead of a new title with no name after it.
  if (rest.isEmpty()) return name;
  QString title;
  if (bishop) {
    title = language == QLatin1String("en")   ? QStringLiteral("Bishop ")
            : language == QLatin1String("it") ? QStringLiteral("Vescovo ")
            : language == QLatin1String("fr") ? QStringLiteral("Évêque ")
                                              : QStringLiteral("Biskup ");
  } else {
    // Anyone not recognised as a bishop gets the title of a priest, even if no title was spoken.
    title = language == QLatin1String("en")   ? QStringLiteral("Fr. ")
            : language == QLatin1String("it") ? QStringLiteral("Don ")
            : language == QLatin1String("fr") ? QStringLiteral("Père ")
                                              : QStringLiteral("ks. ");
  }
  return title + rest;
}

// Looks for a currency mentioned in the text and falls back on the usual one for the language, so
// the result is never empty.
QString DictationParserService::currencyOf(const QString &text, const QString &language) {
  const QString l = text.toLower();
  // The order decides when several currencies occur: "100 euro i 20 zł" gives EUR. The text is in
  // lower case by now, so the terms are too.
  if (dictation::containsAny(l, {"eur", "€", "euro"})) return QStringLiteral("EUR");
  if (dictation::containsAny(l, {"usd", "$", "dollar"})) return QStringLiteral("USD");
  if (dictation::containsAny(l, {"gbp", "£", "pound"})) return QStringLiteral("GBP");
  if (dictation::containsAny(l, {"chf", "frank"})) return QStringLiteral("CHF");
  if (dictation::containsAny(l, {"zł", "pln", "złot"})) return QStringLiteral("PLN");
  // No currency was mentioned: "200" gives EUR for it and fr, USD for en, and PLN for every other
  // language.
  if (language == QLatin1String("it") || language == QLatin1String("fr")) return QStringLiteral("EUR");
  if (language == QLatin1String("en")) return QStringLiteral("USD");
  return QStringLiteral("PLN");
}

}  // namespace sarvel
