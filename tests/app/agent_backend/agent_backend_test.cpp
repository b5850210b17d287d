// The assistant's two server functions against the local back end: sessions
// belong to the user who started them, and the service falls back to the
// built-in engine when the server refuses.

#include <gtest/gtest.h>

#include "../../platform/backend/client_fixture.h"
#include "features/agent/data/agent_service.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/functions_client.h"

using namespace sarvel;
using sarvel::test::await;

namespace {

std::shared_ptr<platform::backend::SupabaseClient> shared(std::unique_ptr<platform::backend::SupabaseClient> client) {
  return std::shared_ptr<platform::backend::SupabaseClient>(std::move(client));
}

class AgentBackendTest : public sarvel::test::BackendClientTest {
 protected:
  static std::vector<AgentMessage> historyOf(const QString &text) {
    AgentMessage message;
    message.id = QStringLiteral("m1");
    message.role = AgentMessageRole::user;
    message.content = text;
    message.createdAt = QDateTime::currentDateTimeUtc();
    return {message};
  }
  static Json context() { return Json{{"languageCode", "pl"}}; }
};

TEST_F(AgentBackendTest, ServerSessionAnswersItsOwner) {
  makeParish(QStringLiteral("p-agent"));
  auto anna = member(QStringLiteral("anna.agent"), QStringLiteral("p-agent"));
  auto client = shared(std::move(anna.client));
  AgentService service(client, nullptr);

  const AgentSession session = await(service.startSession());
  EXPECT_FALSE(session.id.startsWith(QStringLiteral("session-")));
  EXPECT_FALSE(session.id.startsWith(QStringLiteral("local")));
  EXPECT_EQ(session.userId, anna.userId);
  EXPECT_EQ(session.parishId, QStringLiteral("p-agent"));

  const AgentResponse reply =
      await(service.sendMessage(QStringLiteral("Ile intencji?"), context(), historyOf(QStringLiteral("Ile intencji?")), session.id));
  EXPECT_TRUE(reply.content.contains(QStringLiteral("Serwer kancelarii"))) << reply.content.toStdString();
  ASSERT_FALSE(reply.actions.empty());
  EXPECT_EQ(reply.actions.front().target.value_or(QString()), QStringLiteral("/intentions"));
}

TEST_F(AgentBackendTest, AnotherUsersSessionIsRefusedAndTheEngineAnswers) {
  makeParish(QStringLiteral("p-agent"));
  auto anna = member(QStringLiteral("anna.owner"), QStringLiteral("p-agent"));
  auto bartek = member(QStringLiteral("bartek.other"), QStringLiteral("p-agent"));
  auto annaClient = shared(std::move(anna.client));
  auto bartekClient = shared(std::move(bartek.client));
  const AgentSession annas = await(AgentService(annaClient, nullptr).startSession());

  const auto raw = await(bartekClient->functions().invoke(
      QStringLiteral("agent-message"), Json{{"session_id", annas.id.toStdString()}, {"content", "Pokaż historię"}}));
  ASSERT_TRUE(raw.data.is_object()) << raw.data.dump();
  EXPECT_EQ(raw.data.value("code", std::string()), "INVALID_SESSION");
  EXPECT_THROW(AgentService::unwrapResponse(raw.data), AgentException);

  // The service still answers, from the built-in engine.
  AgentService bartekService(bartekClient, nullptr);
  const AgentResponse reply =
      await(bartekService.sendMessage(QStringLiteral("pomoc"), context(), historyOf(QStringLiteral("pomoc")), annas.id));
  EXPECT_FALSE(reply.content.isEmpty());
  EXPECT_FALSE(reply.content.contains(QStringLiteral("Serwer kancelarii")));

  // Nothing of the refused call reached the owner's session.
  const Json rows = backend().sql(
      QStringLiteral("SELECT count(*) AS n FROM public.agent_messages WHERE session_id = '%1'").arg(annas.id));
  ASSERT_TRUE(rows.is_array() && !rows.empty());
  EXPECT_EQ(rows.at(0).at("n").dump(), "0");
}

TEST_F(AgentBackendTest, MessagesOutsideTheLimitsAreRefusedWithTheirCode) {
  auto anna = member(QStringLiteral("anna.limits"), QString());
  auto client = shared(std::move(anna.client));
  const AgentSession session = await(AgentService(client, nullptr).startSession());
  struct Case {
    QString content;
    std::string code;
  };
  const std::vector<Case> cases = {
      {QString(), "INVALID_REQUEST"},
      {QStringLiteral("   "), "INVALID_REQUEST"},
      {QString(4001, QLatin1Char('a')), "MESSAGE_TOO_LONG"},
  };
  for (const Case &c : cases) {
    const auto raw = await(client->functions().invoke(
        QStringLiteral("agent-message"),
        Json{{"session_id", session.id.toStdString()}, {"content", c.content.toStdString()}}));
    EXPECT_EQ(raw.data.value("code", std::string()), c.code) << c.content.size();
  }
  const auto exact = await(client->functions().invoke(
      QStringLiteral("agent-message"),
      Json{{"session_id", session.id.toStdString()}, {"content", QString(4000, QLatin1Char('a')).toStdString()}}));
  EXPECT_FALSE(exact.data.contains("error")) << exact.data.dump();
}

TEST_F(AgentBackendTest, SignedOutCallersAreRefused) {
  auto anonymous = shared(newClient());
  // The client raises a refused call as its error, with the answer's status.
  try {
    await(anonymous->functions().invoke(QStringLiteral("agent-session-start")));
    FAIL() << "a signed-out caller got a session";
  } catch (const platform::backend::FunctionsError &e) {
    EXPECT_EQ(e.status(), 401);
  }
  EXPECT_EQ(backend().sql(QStringLiteral("SELECT count(*) AS n FROM public.agent_sessions")).at(0).at("n").dump(), "0");
  // The service gives a local session instead.
  const AgentSession session = await(AgentService(anonymous, nullptr).startSession());
  EXPECT_TRUE(session.id.startsWith(QStringLiteral("session-"))) << session.id.toStdString();
}

}  // namespace
