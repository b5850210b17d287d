// The back end's own job keeps assistant conversations no longer than the
// stated period.

#include <gtest/gtest.h>

#include "raw_http.h"

namespace sarvel::test {
namespace {

TEST(ConversationRetention, MessagesAndIdleSessionsOlderThanThePeriodGo) {
  auto &backend = LocalBackend::shared();
  backend.resetData();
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
    EXPECT_EQ(r.status, 200) << r.body.toStdString();
    return r.json().value("removed", -1);
  };
  EXPECT_EQ(run(), 3);  // two messages past 30 days (one with its idle session) and that session
  const Json left = backend.sql(QStringLiteral("SELECT content FROM public.agent_messages ORDER BY created_at"));
  ASSERT_EQ(left.size(), 2u) << left.dump();
  EXPECT_EQ(left[0].value("content", std::string()), "Ile chrztów?");
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT id FROM public.agent_sessions")).size(), 1u);

  // The period is a setting.
  backend.sql(QStringLiteral("UPDATE private.retention_settings SET keep_days = 7 WHERE name = 'agent_conversations'"));
  EXPECT_EQ(run(), 1);
  backend.sql(QStringLiteral("UPDATE private.retention_settings SET keep_days = 30 WHERE name = 'agent_conversations'"));
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT content FROM public.agent_messages")).size(), 1u);
}

}  // namespace
}  // namespace sarvel::test
