// The assistant's offline answers, task labels and refusals in the interface
// language, and the texts the panel offers to send understood in each of them.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "features/agent/data/assistant_llm_service.h"
#include "features/agent/data/local_assistant_engine.h"
#include "features/agent/domain/agent_models.h"
#include "l10n/language_texts.h"
#include "features/agent/domain/agent_proposals.h"
#include "features/agent/domain/agent_task_model.h"
#include "features/agent/domain/agent_task_parser.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"
#include "support/polish_texts.h"

namespace sarvel {
namespace {

// Plain-ASCII Polish words the shared check does not know.
const QStringList kPolishWords = {
    "zadanie", "zadania", "intencja", "intencje", "Kopiuj", "Otworz", "Przejdz", "Zobacz", "Jak", "Jestem",
    "Zamawia", "Rodzina", "Ksiega", "Ksiegi", "Wydruki", "Zapowiedzi", "Msze", "Kartoteka", "Propozycja"};

// Puts questions to the offline engine under different interface languages and checks that no
// Polish leaks into the others and that the engine understands the texts it offers itself. The
// language is installed for the whole process and processQuery has no argument for it, so each
// answer depends on the last call to use. Answers in different languages are compared by
// answerShape, the list of their action ids, since their words differ. The Polish answers serve as
// the pattern and are therefore collected first, while Polish is installed.
class AgentLanguages : public ::testing::Test {
 protected:
  // Has to run before the question is asked: texts are picked while the answer is built, and an
  // answer already made keeps its language.
  void use(const char *code) { AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(code))); }
  // Removes the installed language, which would otherwise remain in force for whichever test runs
  // next.
  void TearDown() override { AppLocalizations::install(nullptr); }
};

AgentResponse answerTo(const QString &text) { return LocalAssistantEngine().processQuery(text); }

// Empty for actions without parameters, so callers can pass any action and not only chips.
QString chipPrompt(const AgentAction &a) { return a.params ? json::stringOr(*a.params, "prompt") : QString(); }

// Every text of an answer a user reads: the content, the action labels and
// the prompts its chips send.
QStringList polishIn(const AgentResponse &r, const QStringList &recordWords = {}) {
  // The result lists the offending texts instead of a yes or no, so comparing it with an empty
  // list prints exactly which text is still Polish.
  QStringList found;
  const auto check = [&](const QString &where, const QString &text) {
    // A text holding one of these words is skipped whole. They are names from the user's own
    // message, which rightly stay Polish in an answer in another language.
    for (const QString &w : recordWords)
      if (text.contains(w)) return;
    if (test::looksPolish(text, kPolishWords)) found << where + QStringLiteral(": ") + text;
  };
  // Checked line by line, so a name from the message excuses only the line it stands in and not
  // the whole answer.
  for (const QString &line : r.content.split(QLatin1Char('\n'))) check(QStringLiteral("content"), line);
  for (const auto &a : r.actions) {
    check(a.id, a.label);
    check(a.id + QStringLiteral(" prompt"), chipPrompt(a));
  }
  return found;
}

// Action ids without the time some of them carry.
std::string answerShape(const AgentResponse &r) {
  QStringList ids;
  // Cuts any number at the end of an id, not only a time: prompt_intentions_sample_1 and
  // prompt_intentions_sample_2 both become prompt_intentions_sample. The shape still shows that
  // there are two of them, and where.
  static const QRegularExpression time(QStringLiteral("_\\d+$"));
  // Works on a copy, since remove changes the string in place and the response is const.
  for (const auto &a : r.actions) ids << QString(a.id).remove(time);
  return ids.join(QLatin1Char(',')).toStdString();
}

// Returns an empty array when nothing is proposed, so the size checks in the tests fail cleanly.
Json languageEntriesOf(const AgentResponse &r) {
  for (const auto &a : r.actions)
    if (a.type == QLatin1String("create_intentions")) return (*a.params)["intentions"];
  return Json::array();
}

// One question for every prepared answer, Polish as the office types it.
const char *const kPolishQuestions[] = {
    "pokaż film o chrzcie",
    "Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie.",
    "1. Za śp. Jana, 2. O zdrowie, 3. Dziękczynna. Zamawia Anna Nowak, terminy pasują.",
    "Wszystkie 2 intencje za zmarłych z rodziny",
    "otwórz intencje",
    "pokaż księgę chrztów",
    "otwórz księgę ślubów",
    "otwórz bierzmowania",
    "pokaż pogrzeby",
    "otwórz kartotekę rodzin",
    "otwórz wydruki",
    "jak działa spotlight",
    "jak dodać chrzest",
    "praca offline",
    "kopia zapasowa",
    "jak wydrukować świadectwo",
    "skanowanie księgi",
    "skanowanie bazy",
    "jak dodać rodzinę",
    "wydawanie świadectw RODO",
    "protokół przedślubny",
    "ogłoszenia na niedzielę",
    "apel na remont dachu",
    "kolęda",
    "wymogi dla chrzestnych",
    "przeszkody małżeńskie",
    "zapowiedzi",
    "pogrzeb a kremacja",
    "copulati sunt",
    "baptizatus",
    "defunctus",
    "filius legitimus",
    "patrini",
    "obiit",
    "słownik łaciny",
    "co słychać",
};

TEST_F(AgentLanguages, EveryOfflineAnswerIsInTheInterfaceLanguage) {
  // English has to stay last: the check after the loop reads English texts and relies on the
  // language this loop leaves installed.
  for (const char *code : {"fr", "it", "en"}) {
    use(code);
    for (const char *q : kPolishQuestions) {
      const AgentResponse r = answerTo(QString::fromUtf8(q));
      // Anna Nowak is the person ordering in the third question, and her name is expected to be
      // repeated as typed.
      EXPECT_EQ(polishIn(r, {QStringLiteral("Anna Nowak")}), QStringList{}) << code << ": " << q;
    }
  }
  // The intentions of a Polish command take the office's own words; the
  // generated ones follow the interface.
  const Json filled = languageEntriesOf(answerTo(QString::fromUtf8("Wszystkie 2 intencje za zmarłych z rodziny")));
  ASSERT_EQ(filled.size(), 2u);
  // The command gives one purpose for two Masses, so the generated descriptions are numbered (1/2)
  // and (2/2). Nobody is named as ordering, hence the default family, in English.
  EXPECT_EQ(filled[0]["description"].get<QString>(), QStringLiteral("For the deceased of the family (1/2)"));
  EXPECT_EQ(filled[0]["ordered_by"].get<QString>(), QStringLiteral("Parish family"));

  // Here polishIn gets no words to skip, as none of these questions contains a name.
  use("it");
  for (const char *q : {"otwórz intencje", "Dodaj 2 intencje po 50 zł", "wymogi dla chrzestnych", "co słychać"}) {
    const AgentResponse r = answerTo(QString::fromUtf8(q));
    EXPECT_EQ(polishIn(r), QStringList{}) << q;
  }
  // The currency follows the interface too: the user types "50 zł" and the Italian answer writes
  // 50.00 PLN.
  EXPECT_TRUE(answerTo(QString::fromUtf8("Dodaj 2 intencje po 50 zł")).content.contains(QStringLiteral("50.00 PLN")));
}

// Guards the other direction: moving texts into translations must not change what a Polish office
// reads. Long answers are compared by their beginning, labels in full.
TEST_F(AgentLanguages, PolishInterfaceKeepsThePolishTexts) {
  use("pl");
  const AgentResponse nav = answerTo(QString::fromUtf8("otwórz intencje"));
  EXPECT_TRUE(nav.content.startsWith(QString::fromUtf8("Otwieram **Księgę Intencji Mszalnych**.")));
  EXPECT_EQ(nav.actions.at(0).label, QString::fromUtf8("Otwórz Księgę Intencji"));
  EXPECT_EQ(nav.actions.at(1).label, QString::fromUtf8("Drukuj Intencje"));
  const AgentResponse asking = answerTo(QString::fromUtf8("Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie."));
  EXPECT_TRUE(asking.content.contains(QString::fromUtf8("100.00 zł / intencja")));
  EXPECT_EQ(asking.actions.at(2).label, QString::fromUtf8("Zobacz grafik mszy"));
  // An empty message gets the general answer, in which the assistant introduces itself; "film" on
  // the next line gets the off-topic one.
  EXPECT_TRUE(answerTo(QString()).content.startsWith(QString::fromUtf8("Jestem **Inteligentnym Asystentem Kancelarii Sarvel**.")));
  EXPECT_TRUE(answerTo(QStringLiteral("film")).content.startsWith(QString::fromUtf8("Szczęść Boże! Jako ")));
  const auto tasks = AgentTaskParser::parseTasks(QString::fromUtf8("Jutro przygotować chrzest dla Nowaka"));
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].actionLabel, QString::fromUtf8("Otwórz Księgę Chrztów"));
}

// A chip or suggestion sends its text as the next message: in every language
// the engine must give the answer the Polish text gets in Polish.
TEST_F(AgentLanguages, SuggestionsAndChipsAreUnderstoodInTheirLanguage) {
  // Everything the other languages are compared with has to be built before the next call to use.
  use("pl");
  const QStringList polishSuggestions = agentQuickPrompts(QStringLiteral("pl"));
  // Holds one shape per suggestion, found by position, so the suggestions must stand in the same
  // order in every language.
  std::vector<std::string> expected;
  // Each suggestion has its own answer, not the general one (the A4 certificate one once fell through).
  const std::string general = answerShape(answerTo(QString()));
  for (const QString &s : polishSuggestions) {
    expected.push_back(answerShape(answerTo(s)));
    EXPECT_NE(expected.back(), general) << s.toStdString();
  }
  std::vector<AgentResponse> polishAnswers;
  for (const char *q : kPolishQuestions) polishAnswers.push_back(answerTo(QString::fromUtf8(q)));
  // For each question, the shapes of the answers its chips lead to, in the order of the chips.
  // Actions of other types send no text and are left out.
  std::vector<std::vector<std::string>> polishFollowUps;
  for (const auto &r : polishAnswers) {
    std::vector<std::string> follow;
    for (const auto &a : r.actions)
      if (a.type == QLatin1String("prompt")) follow.push_back(answerShape(answerTo(chipPrompt(a))));
    polishFollowUps.push_back(follow);
  }

  for (const char *code : {"en", "fr", "it"}) {
    use(code);
    const QStringList suggestions = agentQuickPrompts(QString::fromLatin1(code));
    // Must stop here on a mismatch: the loop below uses the same index for expected and would read
    // past its end.
    ASSERT_EQ(suggestions.size(), polishSuggestions.size());
    for (int i = 0; i < suggestions.size(); ++i)
      EXPECT_EQ(answerShape(answerTo(suggestions[i])), expected[size_t(i)]) << code << ": " << suggestions[i].toStdString();
    // The question itself stays Polish while the interface does not, so the chips in the answer
    // come out in the interface language, and it is those that are sent back.
    for (size_t q = 0; q < std::size(kPolishQuestions); ++q) {
      // Counts only the prompt actions, because polishFollowUps was filled the same way. Using the
      // action's own position would pair a chip with the wrong answer.
      int k = 0;
      for (const auto &a : answerTo(QString::fromUtf8(kPolishQuestions[q])).actions) {
        if (a.type != QLatin1String("prompt")) continue;
        const QString sent = chipPrompt(a);
        EXPECT_FALSE(test::looksPolish(sent, kPolishWords)) << code << ": " << sent.toStdString();
        // Stops the test when this language offers more chips than Polish does; the next line
        // would otherwise read beyond the vector.
        ASSERT_LT(size_t(k), polishFollowUps[q].size());
        EXPECT_EQ(answerShape(answerTo(sent)), polishFollowUps[q][size_t(k)]) << code << ": " << sent.toStdString();
        ++k;
      }
    }
  }
}

// Sends each sample chip back in its own language and checks the entries the reader makes of it:
// descriptions, the person ordering and dates.
TEST_F(AgentLanguages, EnglishIntentionSamplesBuildTheSameEntries) {
  use("en");
  const AgentResponse asking = answerTo(QStringLiteral("Add 3 mass intentions at 100 PLN each at the nearest dates."));
  EXPECT_TRUE(asking.content.contains(QStringLiteral("**Mass 1**: Tomorrow")));
  EXPECT_TRUE(asking.content.contains(QStringLiteral("**Mass 3**: In 3 days")));
  const Json first = languageEntriesOf(answerTo(chipPrompt(asking.actions.at(0))));
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]["description"].get<QString>(), QStringLiteral("For the late Jan Kowalski"));
  EXPECT_EQ(first[2]["description"].get<QString>(), QStringLiteral("In thanksgiving for graces received"));
  EXPECT_EQ(first[1]["ordered_by"].get<QString>(), QStringLiteral("the Kowalski family"));
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  // The third entry falls on the third day from now, in step with "In 3 days" offered for Mass 3.
  EXPECT_EQ(first[2]["date"].get<QString>(), today.addDays(3).toString(Qt::ISODate));
  // The second chip names one purpose for all the Masses, so its entries are numbered, (3/3) being
  // the last, and the total is 3 x 100 = 300.00 PLN.
  const AgentResponse second = answerTo(chipPrompt(asking.actions.at(1)));
  const Json all = languageEntriesOf(second);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2]["description"].get<QString>(), QStringLiteral("For the deceased of the family (3/3)"));
  EXPECT_TRUE(second.content.contains(QStringLiteral("300.00 PLN")));

  use("fr");
  // The command asks for 2 intentions, but the first chip is a ready sample with three listed
  // purposes, so three entries come back.
  const Json french = languageEntriesOf(answerTo(chipPrompt(answerTo(QStringLiteral("Ajoute 2 intentions de messe")).actions.at(0))));
  ASSERT_EQ(french.size(), 3u);
  EXPECT_EQ(french[0]["ordered_by"].get<QString>(), QStringLiteral("famille Kowalski"));
  use("it");
  // The second chip follows the number asked for, so here 2 gives two entries, the last one
  // numbered (2/2).
  const Json italian = languageEntriesOf(answerTo(chipPrompt(answerTo(QStringLiteral("Aggiungi 2 intenzioni di messa")).actions.at(1))));
  ASSERT_EQ(italian.size(), 2u);
  EXPECT_EQ(italian[0]["ordered_by"].get<QString>(), QStringLiteral("famiglia Kowalski"));
  EXPECT_EQ(italian[1]["description"].get<QString>(), QStringLiteral("Per i defunti della famiglia (2/2)"));
}

// Polish has three forms of a counted noun (1 / 2-4 / 5+, 12-14 like 5 and
// 22-24 like 2), English two; the sample a chip sends back is understood
// with its count, whatever the form.
TEST_F(AgentLanguages, CountsTakeThePluralFormsOfTheLanguage) {
  struct Case {
    int n;
    const char *polishSave, *polishReady, *polishChip, *englishSave, *englishReady;
  };
  const Case cases[] = {
      {1, "Zapisz 1 intencję w księdze", "1 intencję mszalną", "1 intencja za zmarłych z rodziny",
       "Save 1 intention to the book", "1 mass intention in Sarvel"},
      {2, "Zapisz 2 intencje w księdze", "2 intencje mszalne", "2 intencje za zmarłych z rodziny",
       "Save 2 intentions to the book", "2 mass intentions in Sarvel"},
      {5, "Zapisz 5 intencji w księdze", "5 intencji mszalnych", "5 intencji za zmarłych z rodziny",
       "Save 5 intentions to the book", "5 mass intentions in Sarvel"},
      {12, "Zapisz 12 intencji w księdze", "12 intencji mszalnych", "12 intencji za zmarłych z rodziny",
       "Save 12 intentions to the book", "12 mass intentions in Sarvel"},
      {22, "Zapisz 22 intencje w księdze", "22 intencje mszalne", "22 intencje za zmarłych z rodziny",
       "Save 22 intentions to the book", "22 mass intentions in Sarvel"},
  };
  // Gives the label of the save action, or an empty text when there is none, which then fails the
  // comparison. Both returns must be plain QString, as the lambda's type is deduced from them.
  const auto saveOf = [](const AgentResponse &r) {
    for (const auto &a : r.actions)
      if (a.type == QLatin1String("create_intentions")) return a.label;
    return QString();
  };
  for (const Case &c : cases) {
    const QString n = QString::number(c.n);
    // Needed in every round, because the round before ended with English installed.
    use("pl");
    // The command uses the same noun form after every number, even 1 and 2 where Polish wants
    // another. The count has to be read from the digits, not from the ending.
    const AgentResponse asking = answerTo(QStringLiteral("Dodaj %1 intencji mszalnych").arg(n));
    EXPECT_EQ(asking.actions.at(1).label, QString::fromUtf8(c.polishChip)) << c.n;
    const AgentResponse ready = answerTo(chipPrompt(asking.actions.at(1)));
    // The whole circle for one number: for 22 the chip says "22 intencje", and sending its prompt
    // back must give 22 entries.
    EXPECT_EQ(languageEntriesOf(ready).size(), size_t(c.n)) << chipPrompt(asking.actions.at(1)).toStdString();
    EXPECT_EQ(saveOf(ready), QString::fromUtf8(c.polishSave));
    EXPECT_TRUE(ready.content.contains(QString::fromUtf8(c.polishReady))) << c.n;
    use("en");
    const AgentResponse english = answerTo(chipPrompt(answerTo(QStringLiteral("Add %1 mass intentions").arg(n)).actions.at(1)));
    EXPECT_EQ(languageEntriesOf(english).size(), size_t(c.n)) << c.n;
    EXPECT_EQ(saveOf(english), QString::fromUtf8(c.englishSave));
    EXPECT_TRUE(english.content.contains(QString::fromUtf8(c.englishReady))) << c.n;
  }
  // The panel's count of messages, German from the assistant's own catalogue.
  const char *status = "%n wiadomości w bieżącej rozmowie";
  const std::pair<int, const char *> polish[] = {{1, "1 wiadomość w bieżącej rozmowie"}, {2, "2 wiadomości w bieżącej rozmowie"},
                                                 {5, "5 wiadomości w bieżącej rozmowie"}, {22, "22 wiadomości w bieżącej rozmowie"}};
  for (const auto &[n, text] : polish) EXPECT_EQ(textInLanguage("pl", "AgentSheet", status, n), QString::fromUtf8(text));
  EXPECT_EQ(textInLanguage("en", "AgentSheet", status, 1), QStringLiteral("1 message in current conversation"));
  EXPECT_EQ(textInLanguage("en", "AgentSheet", status, 12), QStringLiteral("12 messages in current conversation"));
  EXPECT_EQ(textInLanguage("de", "AgentSheet", status, 1), QString::fromUtf8("1 Nachricht im Gespräch"));
  EXPECT_EQ(textInLanguage("de", "AgentSheet", status, 5), QString::fromUtf8("5 Nachrichten im Gespräch"));
  // For Spanish the expected result is the Polish source text, with the number still filled in.
  EXPECT_EQ(textInLanguage("es", "AgentSheet", status, 5), QString::fromUtf8("5 wiadomości w bieżącej rozmowie"));
}

// Covers the texts made outside the engine's answers: task labels, reasons for refusing a
// proposal, and the chips added under a model's answer. All of them must follow the interface,
// even when the user's text is Polish.
TEST_F(AgentLanguages, TaskLabelsRefusalsAndModelChipsFollowTheInterface) {
  use("en");
  // The samples mix separators (semicolon, a joining word, numbers, dashes, line breaks) and
  // topics, so that many kinds of task label get checked.
  const char *const texts[] = {
      "Zanotuj: zadzwonić do organisty",
      "Jutro przygotować chrzest dla Nowaka",
      "Pilnie dzisiaj remont dachu; kupić wino oraz zamówić intencje",
      "1. Sprawdzić akt ślubu\n2) pogrzeb w sobotę\n- notatka o komunii\nbierzmowanie\nkartoteka rodzin\nzaświadczenie",
      "Call the organist tomorrow",
  };
  for (const char *text : texts)
    for (const AgentTask &t : AgentTaskParser::parseTasks(QString::fromUtf8(text))) {
      // The label is optional; a task without one is checked as an empty text.
      EXPECT_FALSE(test::looksPolish(t.actionLabel.value_or(QString()), kPolishWords)) << t.actionLabel.value_or(QString()).toStdString();
      EXPECT_FALSE(test::looksPolish(categoryLabel(t.category), kPolishWords)) << categoryLabel(t.category).toStdString();
      EXPECT_FALSE(test::looksPolish(priorityLabel(t.priority), kPolishWords)) << priorityLabel(t.priority).toStdString();
    }
  const auto baptism = AgentTaskParser::parseTasks(QString::fromUtf8("Jutro przygotować chrzest dla Nowaka"));
  // The sentence is Polish and the interface English: the word for baptism is recognised in one
  // language and the button is labelled in the other.
  EXPECT_EQ(baptism.at(0).actionLabel, QStringLiteral("Open the Baptism Register"));

  const QDateTime now = platform::system::nowUtc();
  // Each input is wrong in one respect: an amount in words, an hour written as "6pm", an empty
  // task list, and objects without any of the expected fields.
  Json badAmount = json::parse(QByteArray(R"({"intentions":[{"description":"x","amount":"sto"}]})"));
  Json badTime = json::parse(QByteArray(R"({"intentions":[{"description":"x","time":"6pm"}]})"));
  Json noTasks = json::parse(QByteArray(R"({"tasks":[]})"));
  for (const QString &error : {readIntentionProposal(badAmount, now).error, readIntentionProposal(badTime, now).error,
                               readTaskProposal(noTasks).error, readOfferingProposal(Json::object()).error,
                               readNewsletterProposal(Json::object()).error}) {
    // Makes sure the reader refused at all, so that the language check below has a message to look
    // at.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(test::looksPolish(error, kPolishWords)) << error.toStdString();
  }

  // The question names only the baptism and the answer also the wedding, so the marriages action
  // shows that both texts are searched.
  const auto chips = AssistantLlmService::extractContextualActions(
      QStringLiteral("How do I prepare a baptism?"), QStringLiteral("Bring the baptism certificate to the wedding."));
  QStringList ids;
  for (const auto &a : chips) {
    ids << a.id;
    EXPECT_FALSE(test::looksPolish(a.label, kPolishWords)) << a.label.toStdString();
  }
  // The order is part of the check, with the copy action at the end as in the answers of the model
  // client.
  EXPECT_EQ(ids, (QStringList{"action_nav_baptisms", "action_nav_marriages", "action_nav_printouts", "action_copy_content"}));
  // An object with no fields still yields an action, with a default label taken from the interface
  // language.
  EXPECT_EQ(AgentAction::fromJson(Json::object()).label, QStringLiteral("Action"));
}

// The language is handed to the template as an argument, so nothing has to be installed with use.
// The plain title and prompt appear only in the failure message, to show which template is meant.
TEST_F(AgentLanguages, TemplateCardsHaveNoPolishOutsidePolish) {
  for (const char *code : {"en", "fr", "it"})
    for (const AgentPromptTemplate &t : agentPromptTemplates()) {
      EXPECT_FALSE(test::looksPolish(t.localizedTitle(QString::fromLatin1(code)), kPolishWords))
          << code << ": " << t.title.toStdString();
      EXPECT_FALSE(test::looksPolish(t.localizedPrompt(QString::fromLatin1(code)), kPolishWords))
          << code << ": " << t.prompt.toStdString();
    }
}

}  // namespace
}  // namespace sarvel
