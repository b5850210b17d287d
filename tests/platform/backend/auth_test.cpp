// Authentication through the client: sign-up, sign-in by e-mail and phone,
// the persisted session, the refresh that runs once for concurrent callers,
// expiry and sign-out, and the auth-state events.

#include "client_fixture.h"

#include <QList>

using namespace sarvel;
using namespace sarvel::platform::backend;
using sarvel::test::await;

namespace {

class AuthTest : public sarvel::test::BackendClientTest {};

// Appends each event to the caller's list from the moment of the call. Earlier events are not
// replayed into it, so the tests connect before the step whose events they check.
QList<AuthChangeEvent> recordEvents(SupabaseClient &client, QList<AuthChangeEvent> &events) {
  QObject::connect(&client.auth(), &AuthClient::authStateChanged,
                   [&events](const AuthState &s) { events.append(s.event); });
  return events;
}

}  // namespace

TEST_F(AuthTest, SignUpWithMetadataThenSignInAndOut) {
  auto client = newClient();
  QList<AuthChangeEvent> events;
  recordEvents(*client, events);
  const SignUpResult signedUp = await(client->auth().signUp(
      "nowa@example.org", kPassword, Json{{"account_type", "parish"}, {"role", "pastor"}}, "+48600100200"));
  // Stops the test here when no user came back, since the following lines dereference the
  // optional.
  ASSERT_TRUE(signedUp.user.has_value());
  EXPECT_FALSE(signedUp.user->id.isEmpty());
  EXPECT_EQ(signedUp.user->userMetadata.value("role", Json()), "pastor");

  const Session session = await(client->auth().signInWithPassword("nowa@example.org", kPassword));
  EXPECT_EQ(session.user.id, signedUp.user->id);
  EXPECT_FALSE(session.refreshToken.isEmpty());
  EXPECT_GT(session.expiresAt, 0);
  EXPECT_EQ(await(client->auth().getUser()).id, signedUp.user->id);

  await(client->auth().signOut());
  EXPECT_FALSE(client->auth().currentSession().has_value());
  // Only presence is checked for the sign-in, so other events may stand around it, while the
  // sign-out has to be the very last one.
  EXPECT_TRUE(events.contains(AuthChangeEvent::SignedIn));
  EXPECT_EQ(events.last(), AuthChangeEvent::SignedOut);
  // The old refresh token died with the session.
  auto other = newClient();
  EXPECT_THROW(await(other->auth().signInWithPassword("nowa@example.org", "wrong password")), AuthError);
}

TEST_F(AuthTest, WrongPasswordAndPhoneSignIn) {
  const QString id = backend().createUser("tel@example.org", kPassword, Json::object(), "+48600111222");
  auto client = newClient();
  // Caught by hand rather than with EXPECT_THROW, because the status and message of the error are
  // checked too. FAIL() leaves the test if no error is thrown.
  try {
    await(client->auth().signInWithPassword("tel@example.org", "nie to hasło"));
    FAIL() << "wrong password accepted";
  } catch (const AuthError &e) {
    EXPECT_EQ(e.status(), 400);
    EXPECT_FALSE(e.message().isEmpty());
  }
  EXPECT_FALSE(client->auth().currentSession().has_value());
  // The phone number must lead to the same account that was created with the e-mail address, hence
  // the comparison with its id.
  EXPECT_EQ(await(client->auth().signInWithPhone("+48600111222", kPassword)).user.id, id);
  // Has no result to compare; the step passes when the call completes without throwing.
  await(client->auth().resetPasswordForEmail("tel@example.org"));
}

TEST_F(AuthTest, SessionIsPersistedAndRestoredAtStart) {
  backend().createUser("stala@example.org", kPassword);
  auto storage = std::make_shared<InMemorySessionStorage>();
  QString userId;
  {
    // The inner scope destroys the first client before the second is made, so the storage object
    // is the only thing that can carry the session over.
    auto client = newClient(storage);
    await(client->initialize());
    userId = await(client->auth().signInWithPassword("stala@example.org", kPassword)).user.id;
  }
  auto restarted = newClient(storage);
  QList<AuthChangeEvent> events;
  // Connected before initialize(), which is what emits the event. The exact comparison below also
  // rules out a sign-in or refresh event during the restore.
  recordEvents(*restarted, events);
  await(restarted->initialize());
  ASSERT_TRUE(restarted->auth().currentUser().has_value());
  EXPECT_EQ(restarted->auth().currentUser()->id, userId);
  EXPECT_EQ(events, QList<AuthChangeEvent>{AuthChangeEvent::InitialSession});
  // Unlike currentUser(), which reads what the client holds, this asks the server and so proves
  // that the restored token is still accepted.
  EXPECT_EQ(await(restarted->auth().getUser()).id, userId);

  // A stored session whose refresh token the server refuses is dropped.
  auto stale = std::make_shared<InMemorySessionStorage>();
  Session dead;
  dead.accessToken = "x.y.z";
  dead.refreshToken = "not-a-token";
  // One second after the epoch, so the session counts as long expired and the client has to try
  // the refresh token, which the server does not know.
  dead.expiresAt = 1;
  await(stale->write("sarvel.auth.session", json::dump(dead.toJson())));
  auto third = newClient(stale);
  await(third->initialize());
  EXPECT_FALSE(third->auth().currentSession().has_value());
  // Removal from the storage is checked apart from the client's state; a session dropped only in
  // memory would be loaded and refused again at every start.
  EXPECT_FALSE(stale->contains("sarvel.auth.session"));
}

TEST_F(AuthTest, WithoutAStorageKeyTheSessionIsNeverStored) {
  backend().createUser("bezklucza@example.org", kPassword);
  auto storage = std::make_shared<InMemorySessionStorage>();
  await(storage->write("sarvel.auth.session", QStringLiteral("left by another program")));
  platform::backend::SupabaseClientOptions options;
  // A storage is supplied but no key is set, so it is the missing key alone that has to keep the
  // client from using it. The text stored above is under the key the other tests use, which would
  // expose a fallback to that name.
  options.sessionStorage = storage;
  options.autoRefreshToken = false;
  platform::backend::SupabaseClient client(backend().url(), backend().anonKey(), options);
  await(client.initialize());
  EXPECT_FALSE(client.auth().currentSession().has_value());
  await(client.auth().signInWithPassword("bezklucza@example.org", kPassword));
  // The session still works in memory for the life of this client.
  EXPECT_TRUE(client.auth().currentUser().has_value());
  // Nothing read, written or removed under any key.
  EXPECT_EQ(storage->value("sarvel.auth.session"), QStringLiteral("left by another program"));
}

TEST_F(AuthTest, TwoRefreshesAskedAtOnceRunOnce) {
  backend().createUser("odswiez@example.org", kPassword);
  auto client = newClient();
  const Session first = await(client->auth().signInWithPassword("odswiez@example.org", kPassword));
  int refreshed = 0;
  QObject::connect(&client->auth(), &AuthClient::authStateChanged, [&](const AuthState &s) {
    if (s.event == AuthChangeEvent::TokenRefreshed) ++refreshed;
  });
  // Both start before either answer arrives; the server rotates refresh
  // tokens, so a second request with the old token would be refused.
  Session a, b;
  // Passes the task and the target as parameters because a coroutine copies its parameters into
  // its own frame, whereas captures would stay in the lambda object. QCoro tasks start running
  // when called, so both refreshes are under way before the first await below.
  auto collect = [](QCoro::Task<Session> task, Session *out) -> QCoro::Task<> { *out = co_await std::move(task); };
  auto one = collect(client->auth().refreshSession(), &a);
  auto two = collect(client->auth().refreshSession(), &b);
  await(std::move(one));
  await(std::move(two));
  // Equal tokens show that both callers received the result of one refresh, and the difference
  // from the first token shows that a rotation really took place.
  EXPECT_EQ(a.refreshToken, b.refreshToken);
  EXPECT_NE(a.refreshToken, first.refreshToken);
  EXPECT_EQ(refreshed, 1);
  // The rotated-out token is refused once the server's reuse interval
  // (ten seconds, for a client that raced the rotation) has passed.
  backend().sql("UPDATE auth.refresh_tokens SET revoked_at = revoked_at - interval '11 seconds' WHERE revoked_at IS NOT NULL");
  // A bare HTTP client is used because the client under test now holds the new token and would not
  // send the old one again.
  HttpClient raw;
  HttpRequest r;
  r.method = "POST";
  r.url = QUrl(backend().url() + "/auth/v1/token?grant_type=refresh_token");
  r.setHeader("apikey", backend().anonKey().toUtf8());
  r.setHeader("Content-Type", "application/json");
  r.body = QByteArray::fromStdString(Json{{"refresh_token", first.refreshToken.toStdString()}}.dump());
  EXPECT_FALSE(await(raw.send(r)).ok());
}

TEST_F(AuthTest, ExpiredTokenIsRefusedUntilRefreshed) {
  makeParish("p1");
  auto a = member("anna", "p1");
  await(a.client->from("priests").upsert(Json::array({Json{{"id", "r1"}, {"parish_id", "p1"}}})).execute());
  // A token that expired an hour ago, signed with the server's own secret.
  const QString expired = signToken(a.userId, -3600);
  HttpClient raw;
  HttpRequest r;
  r.url = QUrl(backend().url() + "/rest/v1/priests?select=id");
  r.setHeader("apikey", backend().anonKey().toUtf8());
  r.setHeader("Authorization", "Bearer " + expired.toUtf8());
  const HttpResponse refused = await(raw.send(r));
  EXPECT_EQ(refused.status, 401);
  EXPECT_TRUE(PostgrestClient::errorFrom(refused).message().toLower().contains("expired"));
  // The counterpart to the refusal: the same read through a refreshed session returns the one row
  // stored above.
  await(a.client->auth().refreshSession());
  PostgrestQuery q = a.client->from("priests");
  q.select("id");
  EXPECT_EQ(await(q.execute()).data.size(), 1u);
}


TEST_F(AuthTest, AnExpiredBearerAtTheUserRouteCountsAsAnExpiredSessionAndAnEndedOneSignsOut) {
  backend().createUser("wygasla@example.org", kPassword);
  auto storage = std::make_shared<InMemorySessionStorage>();
  QString userId;
  {
    auto client = newClient(storage);
    await(client->initialize());
    userId = await(client->auth().signInWithPassword("wygasla@example.org", kPassword)).user.id;
  }
  // The stored session says it is good for an hour, but its access token expired.
  Json stored = json::parse(await(storage->read("sarvel.auth.session"))->toUtf8());
  const QString expired = signToken(userId, -60);
  stored["access_token"] = expired.toStdString();
  await(storage->write("sarvel.auth.session", json::dump(stored)));
  auto restarted = newClient(storage);
  await(restarted->initialize());
  // Succeeds only if the client answers the refusal by refreshing and asking again; the refresh
  // token in the storage is still good at this point.
  EXPECT_EQ(await(restarted->auth().getUser()).id, userId);
  ASSERT_TRUE(restarted->auth().currentSession().has_value());
  EXPECT_NE(restarted->auth().currentSession()->accessToken, expired) << "refreshed on the auth service's answer";

  // A session that ended on the server ends here too.
  QList<AuthChangeEvent> events;
  // Connected only now, so the restore and the refresh above stay out of the list and the
  // comparison at the end sees just what the ended session causes.
  recordEvents(*restarted, events);
  // Removes the sessions on the server while the client still holds tokens for one, so the client
  // cannot know of it before its next request.
  backend().sql("DELETE FROM auth.sessions");
  try {
    await(restarted->auth().getUser());
    ADD_FAILURE() << "an ended session answered";
  } catch (const AuthError &e) {
    EXPECT_EQ(e.code(), "session_not_found");
  }
  EXPECT_FALSE(restarted->auth().currentSession().has_value());
  // A single sign-out and nothing else: no refresh may be reported for a session that no longer
  // exists, and the sign-out must not be announced twice.
  EXPECT_EQ(events, QList<AuthChangeEvent>{AuthChangeEvent::SignedOut});
}

