// The built-in rule engine and its reader of intention commands.

#include <gtest/gtest.h>

#include "features/agent/data/local_assistant_engine.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

// Checks the built-in rules with no model involved: which rule answers a message, and what the
// intention reader takes from a command. Each question goes to a new engine, so nothing is
// remembered between messages, and a follow-up has to carry all its details itself. Tests look
// either at the action ids, which tell the rules apart, or at the entries inside the
// create_intentions action, which exist only when the engine proposes something to save.
AgentResponse ask(const QString &text) { return LocalAssistantEngine().processQuery(text); }

// Keeps the engine's order, because the tests compare whole lists and so also check which action
// comes first.
QStringList actionIds(const AgentResponse &r) {
  QStringList ids;
  for (const auto &a : r.actions) ids << a.id;
  return ids;
}

// Returns a pointer into the response, valid only while that response lives, or null when the
// engine merely asks for details.
const AgentAction *writing(const AgentResponse &r) {
  for (const auto &a : r.actions)
    if (a.type == QLatin1String("create_intentions")) return &a;
  return nullptr;
}

// With no proposal this is an empty array, so a size check fails with a readable message instead
// of a null pointer being followed.
Json entries(const AgentResponse &r) {
  const AgentAction *a = writing(r);
  return a ? (*a->params)["intentions"] : Json::array();
}

// Several messages fit more than one rule, so the result depends on the order in which the rules
// are tried. "pokaż film o chrzcie" speaks of both a film and a baptism, and the off-topic rule
// must win.
TEST(AgentRuleEngine, MatchersAnswerInTheirOrder) {
  struct Case {
    const char *message;
    const char *firstAction;
    const char *what;
  };
  const Case cases[] = {
      {"pokaż film o chrzcie", "prompt_intentions_help", "off-topic wins over the baptisms shortcut"},
      {"  OTWÓRZ księgę chrztów ", "nav_baptisms", "the shortcut, whatever the case and blanks"},
      {"jak dodać chrzest", "nav_baptisms", "no verb at the start: the registration guide"},
      {"Jakie są wymogi prawa kanonicznego dla rodziców chrzestnych?", "copy_kpk_godparents", "canon 874"},
      {"Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?", "nav_baptisms", "guide group 2"},
      {"Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?", "nav_baptisms", "guide group 1"},
      {"Jak działa tryb offline i synchronizacja danych w Sarvel?", "nav_intentions", "guide group 3"},
      {"zapowiedzi a protokół przedślubny", "nav_printouts", "banns, not the document list"},
      {"skanowanie bazy", "nav_families", "the data-quality answer"},
      {"skanowanie księgi", "nav_baptisms", "the OCR answer"},
      {"Otwórz intencje mszalne", "nav_intentions", "a shortcut, not an intention command"},
      {"", "prompt_app_guide_main", "the general answer"},
      {"co słychać", "prompt_app_guide_main", "nothing matches"},
  };
  for (const Case &c : cases) {
    const AgentResponse r = ask(QString::fromUtf8(c.message));
    // Must stop the test when it fails: front() on an empty list is undefined.
    ASSERT_FALSE(r.actions.empty()) << c.what;
    EXPECT_EQ(r.actions.front().id, QString::fromLatin1(c.firstAction)) << c.what;
  }
  // One first id can belong to several rules, so these lines look closer: the banns answer has
  // exactly one action, and the data-quality answer names its tool.
  EXPECT_EQ(actionIds(ask(QStringLiteral("zapowiedzi a protokół przedślubny"))), QStringList{QStringLiteral("nav_printouts")});
  EXPECT_TRUE(ask(QStringLiteral("skanowanie bazy")).content.contains(QStringLiteral("Weryfikator")));
  EXPECT_EQ(ask(QString()).actions.size(), 4u);
}

// The command gives a number, a price and "the nearest date" but not what the Masses are for. The
// engine therefore proposes nothing to save and offers three dates, tomorrow and the two days
// after.
TEST(AgentIntentionCommand, CommandWithoutDetailsAsksAndProposesDates) {
  const AgentResponse r = ask(QStringLiteral("Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie."));
  EXPECT_FALSE(writing(r));
  EXPECT_TRUE(r.content.contains(QStringLiteral("**Msza 1**: Jutro")));
  EXPECT_TRUE(r.content.contains(QStringLiteral("**Msza 2**: Pojutrze")));
  EXPECT_TRUE(r.content.contains(QStringLiteral("**Msza 3**: Za 3 dni")));
  EXPECT_FALSE(r.content.contains(QStringLiteral("Msza 4")));
  EXPECT_TRUE(r.content.contains(QStringLiteral("100.00 zł / intencja")));
  EXPECT_EQ(actionIds(r), (QStringList{QStringLiteral("prompt_intentions_sample_1"), QStringLiteral("prompt_intentions_sample_2"),
                                       QStringLiteral("nav_intentions")}));
}

TEST(AgentIntentionCommand, SamplePromptIsProposedNotSaved) {
  const AgentResponse asking = ask(QStringLiteral("Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie."));
  // The chip's own text is sent back as the next message, so the sample the engine offers and the
  // reader that must understand it are tested as a pair.
  const QString sample = json::stringOr(*asking.actions[0].params, "prompt");
  const AgentResponse r = ask(sample);
  const Json list = entries(r);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]["description"].get<QString>(), QStringLiteral("Za śp. Jana Kowalskiego"));
  EXPECT_EQ(list[1]["description"].get<QString>(), QStringLiteral("O zdrowie i Boże błogosławieństwo dla rodziny"));
  EXPECT_EQ(list[2]["description"].get<QString>(), QStringLiteral("Dziękczynna za odebrane łaski"));
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(list[k]["ordered_by"].get<QString>(), QStringLiteral("Rodzina Kowalskich"));
    EXPECT_EQ(list[k]["amount"].get<double>(), 100.0);
    // The entries take one day each, starting tomorrow: k = 0 is today + 1 and k = 2 is today + 3.
    EXPECT_EQ(list[k]["date"].get<QString>(), today.addDays(k + 1).toString(Qt::ISODate));
  }
  // The total is 3 entries at 100 zł each, written with two decimals.
  EXPECT_TRUE(r.content.contains(QStringLiteral("300.00 zł")));
  // Nothing is written before the user confirms: the answer must not claim it was.
  EXPECT_TRUE(r.content.contains(QStringLiteral("Przygotowano do zapisu")));
  EXPECT_FALSE(r.content.contains(QStringLiteral("Zapisana w księdze")));
  EXPECT_FALSE(r.content.contains(QStringLiteral("Pomyślnie zarejestrowano")));
  EXPECT_EQ(r.toolExecutions.at(0).resultPreview["status"].get<QString>(), QStringLiteral("ready_to_record"));
}

// The rows show which number wins. Five listed intentions give 5 although the command says 3,
// Gregorian Masses give 30 with no number at all, and 500 is held down to 50. Without a price the
// amount is 100. Both "50,5" and "50.5" are read as 50.5. "Jan" alone is not taken as the person
// ordering, so the default family stays.
TEST(AgentIntentionCommand, CountsAmountsAndOrderers) {
  struct Case {
    const char *message;
    int count;
    double amount;
    const char *orderer;
  };
  const Case cases[] = {
      {"Wszystkie 4 intencje: Za zmarłych z rodziny. Zamawia Anna Nowak. Terminy pasują.", 4, 100, "Anna Nowak"},
      {"1. Za śp. Jana, 2. O zdrowie, 3. Za Piotra, 4. Za Marię, 5. Za Annę. Dodaj 3 intencje", 5, 100, "Rodzina parafian"},
      {"Dodaj intencję za śp. Jana po 50,5 zł, zamawia: Jan", 1, 50.5, "Rodzina parafian"},
      {"Dodaj intencję za śp. Jana 50.5 pln. Ofiarodawca: Maria Lis", 1, 50.5, "Maria Lis"},
      {"Zapisz intencję za śp. Adama po 80", 1, 80, "Rodzina parafian"},
      {"Dodaj msze gregoriańskie za śp. Józefa", 30, 100, "Rodzina parafian"},
      {"Dodaj 500 intencji za śp. Józefa", 50, 100, "Rodzina parafian"},
  };
  for (const Case &c : cases) {
    const Json list = entries(ask(QString::fromUtf8(c.message)));
    // Must stop on a mismatch, because the next lines read the first entry; all the expected
    // counts are at least 1.
    ASSERT_EQ(int(list.size()), c.count) << c.message;
    EXPECT_DOUBLE_EQ(list[0]["amount"].get<double>(), c.amount) << c.message;
    EXPECT_EQ(list[0]["ordered_by"].get<QString>(), QString::fromUtf8(c.orderer)) << c.message;
  }
}

// Polish nouns change with the number: 4 takes "intencje mszalne" and 5 "intencji mszalnych". A
// command without a number counts as one Mass.
TEST(AgentIntentionCommand, NounsFollowTheCount) {
  EXPECT_TRUE(ask(QStringLiteral("Wszystkie 4 intencje za zmarłych z rodziny")).content.contains(QStringLiteral("4 intencje mszalne")));
  EXPECT_TRUE(ask(QStringLiteral("Dodaj wszystkie 5 intencji za zmarłych z rodziny")).content.contains(QStringLiteral("5 intencji mszalnych")));
  EXPECT_TRUE(ask(QStringLiteral("Dodaj intencję mszalną")).content.contains(QStringLiteral("(1 msza św.")));
  const AgentResponse gregorian = ask(QStringLiteral("Dodaj msze gregoriańskie"));
  // Without details the Gregorian series still gets its whole list of proposed dates, up to number
  // 30.
  EXPECT_TRUE(gregorian.content.contains(QStringLiteral("**Msza 30**")));
}

}  // namespace
}  // namespace sarvel
