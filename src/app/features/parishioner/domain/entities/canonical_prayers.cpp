/*
 * Supplies a fixed collection of nine Catholic prayers in Polish, compiled into the program, so
 * reading them needs no file, database or network. The single function builds the list on its
 * first call and hands out the same read-only list from then on. Each entry carries six texts: a
 * short ASCII key, a title, a category, the prayer itself, where it comes from, and the intention
 * or occasion it suits. Nothing here sorts, filters or translates; the entries stay in the order
 * written.
 */
#include "features/parishioner/domain/entities/daily_liturgy_content.h"

namespace sarvel {

// Returns a reference to a list that lives until the program shuts down, so a caller may keep the
// reference or pointers to its entries without owning anything. Because the list is const and
// never rebuilt, those stay valid between calls. Assigning the result to a plain vector would
// instead copy all nine entries.
const std::vector<CanonicalPrayer> &canonicalPrayers() {
  // Built once, and the language makes that first initialisation safe when several threads call
  // together. The six texts are matched by position, and since all are strings, swapping two would
  // still compile and show, say, a source as a category. Neighbouring literals join with nothing
  // between them, so a piece broken in mid-sentence must keep its closing space: "bądź wola "
  // followed by "Twoja" reads "bądź wola Twoja". Line breaks in the shown prayer come only from
  // \n. Categories repeat as plain text, so a new entry joins "Maryjne" only with the same
  // spelling.
  static const std::vector<CanonicalPrayer> prayers = {
      {QStringLiteral("ojcze-nasz"), QStringLiteral("Modlitwa Pańska (Ojcze Nasz)"), QStringLiteral("Podstawowe"),
       QStringLiteral("Ojcze nasz, któryś jest w niebie,\nświęć się imię Twoje,\nprzyjdź królestwo Twoje,\nbądź wola "
                      "Twoja jako w niebie, tak i na ziemi.\nChleba naszego powszedniego daj nam dzisiaj\ni odpuść "
                      "nam nasze winy,\njako i my odpuszczamy naszym winowajcom.\nI nie wódź nas na pokuszenie,\nale "
                      "nas zbaw ode złego.\nAmen."),
       QStringLiteral("Ewangelia według świętego Mateusza (Mt 6, 9-13)"),
       QStringLiteral("W każdej intencji dziękczynnej i błagalnej")},
      {QStringLiteral("zdrowas-maryjo"), QStringLiteral("Pozdrowienie Anielskie (Zdrowaś Maryjo)"),
       QStringLiteral("Maryjne"),
       QStringLiteral("Zdrowaś Maryjo, łaski pełna, Pan z Tobą,\nbłogosławionaś Ty między niewiastami\ni "
                      "błogosławiony owoc żywota Twojego, Jezus.\nŚwięta Maryjo, Matko Boża,\nmódl się za nami "
                      "grzesznymi\nteraz i w godzinę śmierci naszej.\nAmen."),
       QStringLiteral("Ewangelia według świętego Łukasza (Łk 1, 28. 42)"),
       QStringLiteral("O opiekę Matki Bożej w trudnych chwilach")},
      {QStringLiteral("chwala-ojcu"), QStringLiteral("Chwała Ojcu (Doksologia)"), QStringLiteral("Podstawowe"),
       QStringLiteral("Chwała Ojcu i Synowi, i Duchowi Świętemu.\nJak była na początku, teraz i zawsze,\ni na wieki "
                      "wieków.\nAmen."),
       QStringLiteral("Tradycja Apostolska Kościoła"), QStringLiteral("Uwielbienie Trójcy Przenajświętszej")},
      {QStringLiteral("pod-twoja-obrone"), QStringLiteral("Pod Twoją Obronę (Sub Tuum Praesidium)"),
       QStringLiteral("Maryjne"),
       QStringLiteral("Pod Twoją obronę uciekamy się, święta Boża Rodzicielko,\nnaszymi prośbami racz nie gardzić w "
                      "potrzebach naszych,\nale od wszelakich złych przygód racz nas zawsze wybawiać,\nPanno "
                      "chwalebna i błogosławiona.\nO Pani nasza, Orędowniczko nasza, Pośredniczko nasza, "
                      "Pocieszycielko nasza.\nZ Synem swoim nas pojednaj, Synowi swojemu nas polecaj,\nswojemu "
                      "Synowi nas oddawaj.\nAmen."),
       QStringLiteral("Najstarsza modlitwa maryjna Kościoła z III wieku"),
       QStringLiteral("O ratunek w pokusach i niebezpieczeństwach")},
      {QStringLiteral("aniol-panski"), QStringLiteral("Anioł Pański"), QStringLiteral("Codzienne"),
       QStringLiteral("K. Anioł Pański zwiastował Pannie Maryi.\nW. I poczęła z Ducha Świętego.\nZdrowaś Maryjo...\n"
                      "K. Oto ja służebnica Pańska.\nW. Niech mi się stanie według słowa twego.\nZdrowaś Maryjo...\n"
                      "K. A Słowo ciałem się stało.\nW. I zamieszkało między nami.\nZdrowaś Maryjo...\nK. Módl się za "
                      "nami, święta Boża Rodzicielko.\nW. Abyśmy się stali godnymi obietnic Chrystusowych."),
       QStringLiteral("Tradycja Kościoła (godziny: 6:00, 12:00, 18:00)"),
       QStringLiteral("Wspomnienie Wcielenia Syna Bożego")},
      {QStringLiteral("koronka-milosierdzie"), QStringLiteral("Koronka do Miłosierdzia Bożego"),
       QStringLiteral("Do Miłosierdzia Bożego"),
       QStringLiteral("Na początku: Ojcze nasz, Zdrowaś Maryjo, Wierzę w Boga.\nNa dużych paciorkach: Ojcze Przedwieczny, "
                      "ofiaruję Ci Ciało i Krew, Duszę i Bóstwo najmilszego Syna Twojego, a Pana naszego Jezusa "
                      "Chrystusa, na przebłaganie za grzechy nasze i całego świata.\nNa małych paciorkach: Dla Jego "
                      "bolesnej męki miej miłosierdzie dla nas i całego świata.\nNa zakończenie trzykrotnie: Święty "
                      "Boże, Święty Mocny, Święty Nieśmiertelny, zmiłuj się nad nami i nad całym światem."),
       QStringLiteral("Dzienniczek świętej siostry Faustyny Kowalskiej"),
       QStringLiteral("O miłosierdzie dla nas i całego świata (godzina 15:00)")},
      {QStringLiteral("akt-zalu"), QStringLiteral("Akt Żalu i Skruchy"), QStringLiteral("Sakramentalne"),
       QStringLiteral("Ach, żałuję za me złości jedynie dla Twej miłości.\nBądź miłościw mnie grzesznemu,\ndo "
                      "poprawy dążącemu.\nAmen."),
       QStringLiteral("Obrzędy Sakramentu Pokuty i Pojednania"),
       QStringLiteral("Przed przystąpieniem do Spowiedzi Świętej")},
      {QStringLiteral("swiety-michal"), QStringLiteral("Modlitwa do świętego Michała Archanioła"),
       QStringLiteral("Ochronne"),
       QStringLiteral("Święty Michale Archaniele, broń nas w walce,\na przeciw niegodziwości i zasadzkom złego ducha "
                      "bądź naszą obroną.\nOby go Bóg pogromić raczył, pokornie o to prosimy,\na Ty, Książę wojska "
                      "niebieskiego,\nszatana i inne duchy złe, które na zgubę dusz ludzkich po tym świecie "
                      "krążą,\nmocą Bożą strąć do piekła.\nAmen."),
       QStringLiteral("Papież Leon XIII (1886)"), QStringLiteral("O obronę przed zasadzkami złego ducha")},
      {QStringLiteral("carlo-acutis"), QStringLiteral("Modlitwa o wstawiennictwo błogosławionego Carlo Acutisa"),
       QStringLiteral("Współczesne orędownictwo"),
       QStringLiteral("Boże, nasz Ojcze, dziękujemy Ci za to, że dałeś nam Carla,\nwzór życia dla młodych i orędzie "
                      "miłości dla wszystkich.\nSprawiłeś, że zakochał się w Twoim Synu Jezusie,\nczyniąc z "
                      "Eucharystii swoją autostradę do nieba.\nZa jego wstawiennictwem udziel nam łaski, o którą "
                      "prosimy.\nAmen."),
       QStringLiteral("Oficjalna modlitwa zatwierdzona przez Kurię w Asyżu"),
       QStringLiteral("Dla młodzieży, rodzin oraz o umiłowanie Eucharystii")},
  };
  // Every call gives this same object. The keys are distinct, but nothing checks that, so a new
  // entry needs a key not used above. Entries do not link to each other: the Angelus and the
  // chaplet name the Hail Mary in their own text, and a reader finds its full wording only under
  // its own entry.
  return prayers;
}

}  // namespace sarvel
