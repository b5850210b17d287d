// Questions about the parish's records are answered from its own book on
// this device (signed out, with or without model keys): registers' counts,
// the coming intentions and the free Mass times, in the interface language.
// A model is never asked about them.

#include <gtest/gtest.h>

#include "app/intention_data/intention_fixture.h"
#include "core/providers/repository_providers.h"
#include "features/language_model/data/language_model_client.h"
#include "core/parish/current_parish_provider.h"
#include "core/services/platform/platform_providers.h"
#include "data/local/app_database_provider.h"
#include "features/agent/application/agent_provider.h"
#include "features/agent/application/agent_write_hooks.h"
#include "features/agent/data/agent_service.h"
#include "features/agent_actions/agent_actions_feature.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "platform/storage/preferences.h"
#include "platform/system/time_source.h"
#include "support/interface_language.h"
#include "support/model_service_stand_in.h"

namespace sarvel {
namespace {

using platform::state::Override;
using platform::state::ProviderContainer;
using test::ModelServiceStandIn;

// Gives a local-time moment on a day, at ten o'clock unless an hour is passed. The intentions
// below pass 0, so their date is midnight and the hour of the Mass is given separately as text
// such as "19:00".
QDateTime at(const QDate &d, int h = 10) { return QDateTime(d, QTime(h, 0), Qt::LocalTime); }

// Parish p1: this year 3 baptisms (and one deleted), last year 1, 2 marriages,
// Masses at 07:00 and 19:00 daily, intentions tomorrow at 07:00 and in five days
// at 19:00 (and one yesterday). Parish p2 has a baptism this year that p1 never counts.
struct AgentRecordAnswersTest : test::IntentionDatabase {
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  // Stays null until open() is called, so ask() may only follow it.
  std::unique_ptr<ProviderContainer> container;
  // Taken in local time because the rows and the printed days are local calendar days; around
  // midnight the UTC date can differ by one. It is read once per fixture, so stored rows and
  // expected texts share the same day.
  QDate today = platform::system::nowUtc().toLocalTime().date();
  // Members are initialised in order of declaration, so this has to stay below today.
  int year = today.year();

  void SetUp() override {
    // Has to run first: db, addParish() and intention() used below come from the base fixture.
    IntentionDatabase::SetUp();
    addParish(QStringLiteral("p2"));
    installAgentRecordWriters();
    int n = 0;
    // The counter is captured by reference, so the rows get the ids b1 to b6 and none is used
    // twice.
    const auto baptism = [&](const char *parish, const QDate &d, bool deleted = false) {
      test::insertRow(*db, "baptisms", {{"id", QStringLiteral("b%1").arg(++n)}, {"parish_id", parish},
                                        {"baptism_date", at(d)}, {"is_deleted", deleted}});
    };
    baptism("p1", QDate(year, 1, 6));
    // 1 January and 31 December are the two ends of the year: a range that left out either end
    // would give 2 instead of 3. The December row also means that days still to come this year are
    // counted.
    baptism("p1", QDate(year, 1, 1));
    baptism("p1", QDate(year, 12, 31));
    // If deleted rows were counted, this one would turn the 3 into 4.
    baptism("p1", QDate(year, 3, 3), true);
    // One day before this year's range begins, so it belongs to last year's count of 1 and must
    // not slip into this year's.
    baptism("p1", QDate(year - 1, 12, 31));
    baptism("p2", QDate(year, 2, 2));
    // Dated three years back: the question about marriages names no year, and its answer of 2
    // shows that no year is then assumed.
    for (const char *id : {"m1", "m2"})
      test::insertRow(*db, "marriages", {{"id", id}, {"parish_id", "p1"}, {"date_of_marriage", at(QDate(year - 3, 5, 5))}});
    // Both schedules list all seven weekdays, so the free times expected below do not depend on
    // the weekday on which the test runs.
    for (const auto &[id, time] : {std::pair{"ms-7", "07:00"}, std::pair{"ms-19", "19:00"}})
      test::insertRow(*db, "mass_schedules",
                      {{"id", id}, {"parish_id", "p1"}, {"time", time}, {"days_of_week", "[0,1,2,3,4,5,6]"},
                       {"valid_from", qint64(1577836800)}, {"is_enabled", qint64(1)},
                       {"created_at", qint64(1577836800)}, {"updated_at", qint64(1577836800)}});
    auto repository = std::make_shared<IntentionRepositoryImpl>(db, std::make_shared<test::ScriptedRemote>());
    Intention later = intention(QStringLiteral("later"), at(today.addDays(5), 0), QStringLiteral("19:00"));
    Intention soon = intention(QStringLiteral("soon"), at(today.addDays(1), 0), QStringLiteral("07:00"));
    Intention past = intention(QStringLiteral("past"), at(today.addDays(-1), 0), QStringLiteral("07:00"));
    // The latest intention is added first, so an answer that lists tomorrow's before the one in
    // five days has been put in date order and does not merely follow insertion. A failed write
    // ends SetUp here.
    for (const Intention &i : {later, soon, past}) ASSERT_TRUE(test::await(repository->addIntention(i)).isSuccess());
  }
  void TearDown() override {
    container.reset();
    // The hooks are reached through a function and live on after the fixture, so they are emptied
    // to keep one test's writers out of the next.
    agentWriteHooks() = AgentWriteHooks{};
  }
  // Builds the container that ask() talks to. The backend is null in either use, and the caller
  // decides about the model: with a null llm the service has neither, so whatever it answers comes
  // from this device.
  void open(std::shared_ptr<AssistantLlmService> llm) {
    container = std::make_unique<ProviderContainer>(std::vector<Override>{
        appDatabaseProvider.overrideWithValue(db),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia"), {}, {}})),
        preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)),
        agentBackendProvider.overrideWithValue(nullptr),
        agentServiceProvider.overrideWithValue(std::make_shared<AgentService>(nullptr, std::move(llm))),
    });
  }
  // Sends the text, waits for the sending to finish and returns the newest message, which by then
  // is the reply. The conversation grows from call to call in the same container, so only the last
  // message belongs to this question.
  QString ask(const QString &text) {
    test::await(container->notifier(agentProvider).sendMessage(text));
    return container->read(agentProvider).messages.back().content;
  }
  static QString day(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
};

TEST_F(AgentRecordAnswersTest, SignedOutTheBuiltInRulesAnswerFromTheBook) {
  open(nullptr);
  const QString y = QString::number(year);
  struct Case {
    const char *language;
    QString question;
    QStringList said;
  };
  // The free times follow from the two schedules less the intentions: today nothing is taken, so
  // 07:00 and 19:00 remain; tomorrow "soon" holds 07:00, leaving 19:00; in five days "later" holds
  // 19:00, leaving 07:00. The count of all intentions is 3 because it includes yesterday's, while
  // the coming ones are 2.
  const std::vector<Case> cases = {
      {"pl", QStringLiteral("Ile chrztów było w tym roku?"), {QStringLiteral("Liczba chrztów w tym roku (%1): **3**.").arg(y)}},
      {"pl", QStringLiteral("Ile chrztów w zeszłym roku?"), {QStringLiteral("Liczba chrztów w zeszłym roku (%1): **1**.").arg(year - 1)}},
      {"pl", QStringLiteral("Ile jest ślubów?"), {QStringLiteral("Liczba ślubów zapisanych w księdze parafii: **2**.")}},
      {"en", QStringLiteral("How many baptisms this year?"), {QStringLiteral("Baptisms this year (%1): **3**.").arg(y)}},
      {"en", QStringLiteral("How many intentions are in the book?"), {QStringLiteral("Intentions recorded in the parish register: **3**.")}},
      {"fr", QStringLiteral("Combien de baptêmes cette année ?"), {QStringLiteral("Nombre de baptêmes cette année (%1): **3**.").arg(y)}},
      {"pl", QStringLiteral("Jakie są najbliższe intencje?"),
       {QStringLiteral("Zaplanowane intencje od dziś: **2**."),
        QStringLiteral("- %1 (%2), 07:00: Za śp. Jana soon\n- %3").arg(day(today.addDays(1)), QLocale(QLocale::Polish).dayName(today.addDays(1).dayOfWeek()), day(today.addDays(5)))}},
      {"en", QStringLiteral("What are the upcoming intentions?"), {QStringLiteral("Intentions planned from today: **2**.")}},
      {"en", QStringLiteral("Which free Mass times are there?"),
       {QStringLiteral("Free Mass times in the next 7 days:\n- %1 (%2): 07:00, 19:00\n- %3 (%4): 19:00\n")
            .arg(day(today), QLocale(QLocale::English).dayName(today.dayOfWeek()), day(today.addDays(1)),
                 QLocale(QLocale::English).dayName(today.addDays(1).dayOfWeek())),
        QStringLiteral("- %1 (%2): 07:00\n").arg(day(today.addDays(5)), QLocale(QLocale::English).dayName(today.addDays(5).dayOfWeek()))}},
      {"pl", QStringLiteral("Jakie są wolne terminy Mszy?"), {QStringLiteral("Wolne godziny Mszy w najbliższych 7 dniach:")}},
  };
  for (const Case &c : cases) {
    // Set before ask(), since the wording of the answer follows the interface language in force at
    // that time.
    test::InterfaceLanguage language(QString::fromLatin1(c.language));
    const QString said = ask(c.question);
    // Only parts are compared, so an answer may say more around them; each listed part must still
    // be there word for word.
    for (const QString &part : c.said) EXPECT_TRUE(said.contains(part)) << c.question.toStdString() << "\n" << said.toStdString();
  }
}

// The mention of an intention must not turn a command into a count: in each language the reply has
// to carry a create_intentions action.
TEST_F(AgentRecordAnswersTest, ACommandToAddIsProposedNotCounted) {
  open(nullptr);
  // The date named is no part of what makes the request complete: one with "1." and "2." in it, one with neither.
  for (const QString &wanted : {day(today.addDays(3)), QStringLiteral("31.12.2027"), QStringLiteral("05.03.2027")}) {
    for (const char *code : {"en", "fr", "it"}) {
      test::InterfaceLanguage language(QString::fromLatin1(code));
      // Anything but "en" and "fr" takes the Italian sentence, so a code added to the loop needs a
      // branch of its own here.
      const QString typed =
          QString::fromLatin1(code) == QLatin1String("en")
              ? QStringLiteral("Add an intention for the late Helena Wójcik on %1, ordered by Stanisław Wójcik")
          : QString::fromLatin1(code) == QLatin1String("fr")
              ? QStringLiteral("Ajoute une intention pour feu Helena Wójcik le %1, demandeur : Stanisław Wójcik")
              : QStringLiteral("Aggiungi un'intenzione in suffragio di Helena Wójcik il %1, richiedente: Stanisław Wójcik");
      ask(typed.arg(wanted));
      const auto &reply = container->read(agentProvider).messages.back();
      bool proposed = false;
      // One matching action among the reply's actions is enough; their order and number are left
      // open.
      for (const auto &a : reply.actions) proposed = proposed || a.type == QLatin1String("create_intentions");
      EXPECT_TRUE(proposed) << typed.arg(wanted).toStdString() << "\n" << reply.content.toStdString();
      // This is the wording of the English count, as in "Intentions recorded in the parish
      // register: **3**."; finding it would mean the command was taken for a question.
      EXPECT_FALSE(reply.content.contains(QStringLiteral("recorded in the parish register")));
    }
  }
}

struct AgentRecordAnswersWithModelTest : AgentRecordAnswersTest {
  // A member, so it is already running when SetUp asks for its address. The two keys are the same
  // as those put in the settings below.
  ModelServiceStandIn models{QStringLiteral("gemini-key"), QStringLiteral("router-key")};
  void SetUp() override {
    AgentRecordAnswersTest::SetUp();
    // A static setting shared by the whole process: it has to be in place before a question is
    // asked and is cleared again in TearDown.
    LanguageModelClient::setServiceAddresses(models.url(), models.url());
    AssistantLlmSettings s;
    s.geminiKey = QStringLiteral("gemini-key");
    s.routerKey = QStringLiteral("router-key");
    s.attemptMs = 2000;
    // Leaves room for three attempts of full length, 3 × 2000 ms.
    s.budgetMs = 6000;
    // Each candidate model gets the same reply with a count of 40, which the book does not hold.
    // The 40 in an answer therefore shows that a model wrote it, whichever candidate was tried.
    for (const QString &m : AssistantLlmService::geminiCandidates(QString()))
      models.script(m, {ModelServiceStandIn::Step::reply(QStringLiteral("W tym roku było 40 chrztów."))});
    open(std::make_shared<AssistantLlmService>(s));
  }
  void TearDown() override {
    LanguageModelClient::setServiceAddresses({}, {});
    AgentRecordAnswersTest::TearDown();
  }
};

TEST_F(AgentRecordAnswersWithModelTest, TheModelIsNotAskedAboutTheRecordsAndOtherQuestionsStillReachIt) {
  for (const char *code : {"pl", "en"}) {
    test::InterfaceLanguage language(QString::fromLatin1(code));
    const QString said = ask(QString::fromLatin1(code) == QLatin1String("pl") ? QStringLiteral("Ile chrztów było w tym roku?")
                                                                                : QStringLiteral("How many baptisms this year?"));
    EXPECT_TRUE(said.contains(QStringLiteral("**3**"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("40")));
  }
  EXPECT_TRUE(models.seen().isEmpty());
  const QString other = ask(QStringLiteral("Napisz krótkie rozważanie na niedzielę"));
  // Exactly one request in total, so the first candidate's reply was accepted and no other was
  // tried. This also proves that the silence before was a choice and not a model out of reach.
  EXPECT_EQ(models.seen().size(), 1);
  EXPECT_TRUE(other.contains(QStringLiteral("40 chrztów"))) << other.toStdString();
  EXPECT_TRUE(models.problems().isEmpty()) << models.problems().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace sarvel
