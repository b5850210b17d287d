/*
 * Exercises passkey records from their JSON form up to the service that registers, lists and
 * removes them. The service is read from the harness container, so its prompt, storage and mailer
 * are fakes whose records the tests inspect. Registration goes from the prompt to the stored list
 * and then to a notification mail, which finishes after the awaited call and so has to be waited
 * for. A failing mailer or keychain ends up in the log and not in the caller.
 */
#include <gtest/gtest.h>

#include "auth_pages_fixture.h"
#include "features/security/data/passkey_service.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {
// Decodes the raw storage entry for the user, so the checks do not depend on the service's own
// getPasskeys().
QList<PasskeyModel> stored(st::AuthPagesHarness &h, const QString &user) {
  return PasskeyModel::decodeList(h.storage->entries().value("passkeys_" + user));
}
}  // namespace

TEST(PasskeyModel, JsonShapeAndReadingBack) {
  PasskeyModel m;
  m.id = "pk_1_2";
  m.name = "Laptop";
  m.createdAt = QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30, 45), Qt::LocalTime);
  m.credentialId = "abc";
  m.type = "security_key";
  const Json j = m.toJson();
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // The order of the members is part of the check, not just their presence.
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "created_at", "last_used_at", "credential_id", "type", "aaguid"}));
  // Milliseconds are padded to three digits (45 becomes .045), and the local time is written
  // without a zone suffix.
  EXPECT_EQ(j["created_at"], "2026-03-01T10:20:30.045");
  EXPECT_TRUE(j["last_used_at"].is_null());
  EXPECT_EQ(PasskeyModel::decodeList(PasskeyModel::encodeList({m})), QList<PasskeyModel>{m});

  // Missing optional members take their defaults.
  const auto partial = PasskeyModel::decodeList(R"([{"id":"a","name":"n","created_at":"2026-03-01T10:00:00.000"}])");
  ASSERT_EQ(partial.size(), 1);
  EXPECT_EQ(partial[0].type, "platform");
  EXPECT_EQ(partial[0].credentialId, "");
  // Anything unreadable reads as no records at all.
  for (const char *bad : {"{}", "not json", R"([{"id":"a","name":"n","created_at":"2026-03-01T10:00:00.000"},{"id":1}])",
                          R"([{"id":"a","name":"n","created_at":"wczoraj"}])"})
    EXPECT_TRUE(PasskeyModel::decodeList(bad).isEmpty()) << bad;
}

TEST(PasskeyService, RegisterWithPromptNameDefaultsAndMail) {
  st::AuthPagesHarness h;
  auto service = h.container->read(passkeyServiceProvider);
  // A blank name falls back to the default label, while " Laptop " below is only trimmed.
  const PasskeyModel a = st::await(service->registerPasskey("   ", "Parafia", "platform", "biuro@parafia.pl", "user-1"));
  const PasskeyModel b = st::await(service->registerPasskey(" Laptop ", "Parafia", "security_key", "", "user-1"));
  EXPECT_EQ(a.name, "Klucz zabezpieczeń");
  EXPECT_EQ(b.name, "Laptop");
  EXPECT_EQ(h.localAuth->reasons, QStringList(2, "Autoryzuj dodanie nowego klucza Passkey do Kancelarii Sarvel"));
  // 32 bytes give 43 base64 characters plus one '=' of padding, 44 in all; the next check expects
  // the URL form, without '+' or '/'.
  EXPECT_EQ(a.credentialId.size(), 44);
  EXPECT_TRUE(a.credentialId.endsWith('='));
  EXPECT_FALSE(a.credentialId.contains('+') || a.credentialId.contains('/'));
  EXPECT_NE(a.credentialId, b.credentialId);
  EXPECT_TRUE(QRegularExpression("^pk_\\d+_\\d{1,4}$").match(a.id).hasMatch()) << a.id.toStdString();
  EXPECT_EQ(stored(h, "user-1"), (QList<PasskeyModel>{a, b}));
  st::processEventsUntil([&] { return !h.mailer->sent.isEmpty(); });
  EXPECT_EQ(h.mailer->sent, QStringList{"added|Klucz zabezpieczeń|Parafia|biuro@parafia.pl"});  // none without e-mail
}

TEST(PasskeyService, RefusedPromptStoresNothingAndNoHardwareNeedsNoPrompt) {
  st::AuthPagesHarness h;
  auto service = h.container->read(passkeyServiceProvider);
  h.localAuth->answer = false;
  try {
    st::await(service->registerPasskey("Klucz", "P", "platform", "", "user-1"));
    // FAIL() returns from the test and does not throw, so the handler below cannot swallow it.
    FAIL() << "expected a refusal";
  } catch (const std::exception &e) {
    EXPECT_STREQ(e.what(), "Autoryzacja biometryczna anulowana przez użytkownika");
  }
  EXPECT_FALSE(h.storage->entries().contains("passkeys_user-1"));

  // The answer is still false here, so the registration below succeeds only because no prompt is
  // made without hardware.
  h.localAuth->hardware = false;
  h.localAuth->reasons.clear();
  st::await(service->registerPasskey("Klucz", "P", "platform", "", "user-1"));
  EXPECT_TRUE(h.localAuth->reasons.isEmpty());
  EXPECT_EQ(stored(h, "user-1").size(), 1);
}

TEST(PasskeyService, RemoveRewritesAndMailsOnlyForAMatch) {
  st::LogCapture log;
  st::AuthPagesHarness h;
  // The fake notes a mail in sent even when it fails, which is why the last check can still find
  // the removal.
  h.mailer->fail = true;
  auto service = h.container->read(passkeyServiceProvider);
  const auto a = st::await(service->registerPasskey("A", "P", "platform", "biuro@parafia.pl", "user-1"));
  const auto b = st::await(service->registerPasskey("B", "P", "platform", "biuro@parafia.pl", "user-1"));
  // Registration has already returned by now; the mail error reaches only the log, and the key
  // stays stored.
  st::processEventsUntil([&] { return log.contains("Błąd wysyłki powiadomienia o dodaniu Passkey: mail server down"); });
  EXPECT_TRUE(log.contains("Błąd wysyłki powiadomienia o dodaniu Passkey: mail server down"));
  h.mailer->sent.clear();
  const int writes = h.storage->writeCount();
  st::await(service->removePasskey("P", "pk_missing", "biuro@parafia.pl", "user-1"));
  // An unknown id still writes the list back once, unchanged, but sends no mail: the final check
  // finds just the one for A.
  EXPECT_EQ(h.storage->writeCount(), writes + 1);
  EXPECT_EQ(stored(h, "user-1"), (QList<PasskeyModel>{a, b}));
  st::await(service->removePasskey("P", a.id, "biuro@parafia.pl", "user-1"));
  EXPECT_EQ(stored(h, "user-1"), QList<PasskeyModel>{b});
  st::processEventsUntil([&] { return !h.mailer->sent.isEmpty(); });
  EXPECT_EQ(h.mailer->sent, QStringList{"removed|A|P|biuro@parafia.pl"});
}

TEST(PasskeyService, UnreadableEntryOrKeychainGivesEmptyList) {
  st::LogCapture log;
  st::AuthPagesHarness h;
  h.storage->entries()["passkeys_user-1"] = "{\"not\":\"a list\"}";
  auto service = h.container->read(passkeyServiceProvider);
  EXPECT_TRUE(st::await(service->getPasskeys("user-1")).isEmpty());
  const auto added = st::await(service->registerPasskey("A", "P", "platform", "", "user-1"));
  // The unreadable entry counts as empty, so registering replaces it with a list of one.
  EXPECT_EQ(stored(h, "user-1"), QList<PasskeyModel>{added});

  // Only getPasskeys() is called on this instance, so the other two collaborators are null.
  PasskeyService failing(std::make_shared<platform::storage::FailingSecureStorage>(), nullptr, nullptr);
  EXPECT_TRUE(st::await(failing.getPasskeys("user-1")).isEmpty());
  EXPECT_TRUE(log.contains("Błąd pobierania kluczy Passkey: "));
}

TEST(ListmonkPasskeyMailer, UnconfiguredServerAnswersWithoutSending) {
  ListmonkPasskeyMailer mailer(std::nullopt);
  const Json r = st::await(mailer.sendPasskeyAddedEmail("A", "P", "biuro@parafia.pl"));
  // A missing configuration comes back as an error in the JSON answer and not as an exception.
  EXPECT_EQ(r["success"], false);
  EXPECT_EQ(r["error"], "System mailingowy Sarvel nie został skonfigurowany");
}
