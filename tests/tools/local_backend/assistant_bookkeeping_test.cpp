// The assistant's bookkeeping runs with the owner's rights: only its server
// function reaches it, with that function's limits, for every user and role.

#include <gtest/gtest.h>

#include "raw_http.h"

namespace sarvel::test {
namespace {

class AssistantBookkeeping : public ::testing::Test {
 protected:
  // The backend is shared by the tests, so rows left by an earlier one would upset the counts
  // below.
  void SetUp() override { LocalBackend::shared().resetData(); }
  static int stored() {
    // Counts the rows in the database itself, not through the HTTP interface under test. A row
    // without the field n gives -1, which cannot pass for an empty table.
    return LocalBackend::shared().sql(QStringLiteral("SELECT count(*)::int AS n FROM public.agent_messages")).at(0).value("n", -1);
  }
};

TEST_F(AssistantBookkeeping, OnlyTheServerFunctionRecordsAndWithItsLimits) {
  RawHttp owner(userWithParish(QStringLiteral("as.owner@example.org"), QStringLiteral("pq")));
  const QString viewerId = LocalBackend::shared().createUser(QStringLiteral("as.viewer@example.org"), QStringLiteral("secret-pass"));
  LocalBackend::shared().grantParish(viewerId, QStringLiteral("pq"), QStringLiteral("viewer"));
  RawHttp viewer(QString::fromStdString(
      signIn(QStringLiteral("as.viewer@example.org"), QStringLiteral("secret-pass"))["access_token"].get<std::string>()));
  RawHttp stranger(userWithParish(QStringLiteral("as.other@example.org"), QStringLiteral("pr")));

  // The three differ in their rights: one with the parish pq, one with only the viewer role there,
  // and one with another parish, pr.
  for (RawHttp *who : {&owner, &viewer, &stranger}) {
    const std::string session =
        who->post(QStringLiteral("/functions/v1/agent-session-start"), Json::object()).json().value("id", std::string());
    // Without a session of their own, the calls below could be refused for the wrong reason.
    ASSERT_FALSE(session.empty());
    const std::string huge(200000, 'x');
    const Json calls[][2] = {
        {Json("_agent_open_message"), Json{{"p_session_id", session}, {"p_content", huge}}},
        {Json("_agent_record_reply"), Json{{"p_session_id", session}, {"p_content", huge}}},
        {Json("open_message"), Json{{"p_session_id", session}, {"p_content", huge}}},
        {Json("record_reply"), Json{{"p_session_id", session}, {"p_content", huge}}},
    };
    for (const auto &call : calls) {
      const QString name = QString::fromStdString(call[0].get<std::string>());
      EXPECT_GE(who->post(QStringLiteral("/rest/v1/rpc/") + name, call[1]).status, 400) << name.toStdString();
      // The same call again, with the header by which PostgREST picks another schema than the
      // default one.
      EXPECT_GE(who->post(QStringLiteral("/rest/v1/rpc/") + name, call[1], {{"Content-Profile", "assistant_private"}}).status,
                400)
          << name.toStdString();
    }
    // An error status alone would not show that nothing was written before the refusal.
    EXPECT_EQ(stored(), 0);
    // The server function still takes a question, and refuses one beyond its limit.
    const Json asked = who->post(QStringLiteral("/functions/v1/agent-message"),
                                 Json{{"session_id", session}, {"content", "Ile chrztów w tym roku?"}, {"language", "pl"}})
                           .json();
    EXPECT_FALSE(asked.contains("error")) << asked.dump();
    // One accepted question leaves two rows, so the count goes from 0 to 2.
    EXPECT_EQ(stored(), 2);
    const Json tooLong = who->post(QStringLiteral("/functions/v1/agent-message"),
                                   Json{{"session_id", session}, {"content", std::string(4001, 'x')}})
                             .json();
    EXPECT_EQ(tooLong.value("code", std::string()), "MESSAGE_TOO_LONG") << tooLong.dump();
    // The refused question must add nothing, not even its own text: still 2.
    EXPECT_EQ(stored(), 2);
    // SetUp() runs once for the whole test, so the table is emptied here for the next user's count
    // to start from 0.
    LocalBackend::shared().sql(QStringLiteral("DELETE FROM public.agent_messages"));
  }
}

}  // namespace
}  // namespace sarvel::test
