// The back end's own job keeps assistant conversations and parishioners'
// requests no longer than the stated periods.

#include <gtest/gtest.h>

#include "raw_http.h"

namespace sarvel::test {
namespace {

// Message ages lie on both sides of the 30-day limit: those of 45 and 31 days must go, those of 29
// days and 1 day must stay. The session s-live, active a day ago, keeps its row although one of
// its messages is removed.
TEST(ConversationRetention, MessagesAndIdleSessionsOlderThanThePeriodGo) {
  auto &backend = LocalBackend::shared();
  backend.resetData();
  // The job's count takes in sessions as well as messages, so another idle session left in the
  // table would raise it above the expected 3.
  backend.sql(QStringLiteral("DELETE FROM public.agent_sessions"));
  backend.sql(QStringLiteral(
      "INSERT INTO public.agent_sessions (id, user_id, last_activity_at) VALUES "
      "('s-old', 'u1', now() - interval '45 days'), ('s-live', 'u1', now() - interval '1 day')"));
  backend.sql(QStringLiteral(
      "INSERT INTO public.agent_messages (session_id, user_id, role, content, created_at) VALUES "
      "('s-old', 'u1', 'user', 'Za śp. Jana', now() - interval '45 days'), "
      "('s-live', 'u1', 'user', 'Za śp. Anny', now() - interval '31 days'), "
      "('s-live', 'u1', 'user', 'Ile chrztów?', now() - interval '29 days'), "
      "('s-live', 'u1', 'assistant', 'Liczba chrztów: 3', now() - interval '1 day')"));
  const auto run = [&] {
    const RawReply r = RawHttp(backend.serviceKey(), backend.serviceKey()).post(QStringLiteral("/_test/run_retention"), Json::object());
    // ASSERT_EQ would not compile here: it returns without a value, and this lambda returns the
    // count.
    EXPECT_EQ(r.status, 200) << r.body.toStdString();
    // A reply without the field gives -1, which matches no expected count.
    return r.json().value("removed", -1);
  };
  EXPECT_EQ(run(), 3);  // two messages past 30 days (one with its idle session) and that session
  // Oldest first, so left[0] is the 29-day message, the one nearest the limit.
  const Json left = backend.sql(QStringLiteral("SELECT content FROM public.agent_messages ORDER BY created_at"));
  ASSERT_EQ(left.size(), 2u) << left.dump();
  EXPECT_EQ(left[0].value("content", std::string()), "Ile chrztów?");
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT id FROM public.agent_sessions")).size(), 1u);

  // The period is a setting.
  backend.sql(QStringLiteral("UPDATE private.retention_settings SET keep_days = 7 WHERE name = 'agent_conversations'"));
  // With 7 days only the 29-day message is too old; the other message and s-live are a day old.
  // EXPECT lets the test go on and put the shared backend's setting back even when this count is
  // wrong.
  EXPECT_EQ(run(), 1);
  backend.sql(QStringLiteral("UPDATE private.retention_settings SET keep_days = 30 WHERE name = 'agent_conversations'"));
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT content FROM public.agent_messages")).size(), 1u);
}

TEST(ConversationRetention, HandledRequestsGoAfterTheirPeriodAndPendingOnesStay) {
  auto &backend = LocalBackend::shared();
  backend.resetData();
  // Rows with an old last change, as the server's own clock would have written them.
  backend.sql(QStringLiteral("ALTER TABLE public.parishioner_requests DISABLE TRIGGER set_updated_at"));
  // Done and rejected rows of 100 and 91 days go, as does the accepted one of 400, which makes 3.
  // The done row of 10 days is too recent, and the pending one stays at 200 days because its
  // status counts, not its age alone.
  backend.sql(QStringLiteral(
      "INSERT INTO public.parishioner_requests (id, parish_id, user_id, kind, intention_text, status, updated_at) VALUES "
      "('done-old', 'p1', 'u1', 'intention', 'Za śp. Jana', 'done', now() - interval '100 days'), "
      "('rejected-old', 'p1', 'u1', 'intention', 'Za śp. Anny', 'rejected', now() - interval '91 days'), "
      "('done-new', 'p1', 'u1', 'intention', 'Za śp. Piotra', 'done', now() - interval '10 days'), "
      "('pending-old', 'p1', 'u1', 'certificate', NULL, 'pending', now() - interval '200 days'), "
      "('accepted-ancient', 'p1', 'u1', 'intention', 'Za śp. Marii', 'accepted', now() - interval '400 days')"));
  // Switched on again before the first ASSERT, which could end the test early and leave the shared
  // table without its trigger.
  backend.sql(QStringLiteral("ALTER TABLE public.parishioner_requests ENABLE TRIGGER set_updated_at"));
  const RawReply r = RawHttp(backend.serviceKey(), backend.serviceKey()).post(QStringLiteral("/_test/run_retention"), Json::object());
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  EXPECT_EQ(r.json().value("removed", -1), 3);
  const Json left = backend.sql(QStringLiteral("SELECT id FROM public.parishioner_requests ORDER BY id"));
  ASSERT_EQ(left.size(), 2u) << left.dump();
  EXPECT_EQ(left[0].value("id", std::string()), "done-new");
  EXPECT_EQ(left[1].value("id", std::string()), "pending-old");
}

}  // namespace
}  // namespace sarvel::test
