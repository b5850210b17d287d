#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "core/config/settings.h"
#include "features/monitoring/data/monitoring_service.h"
#include "platform/system/log.h"
#include "support/test_support.h"

using namespace sarvel;
using platform::system::redactSecrets;
namespace st = sarvel::test;

TEST(LogFilter, CatchesEverySecretForm) {
  struct Case {
    const char *input;
    std::vector<const char *> hidden;
  };
  const Case cases[] = {
      {"sign-in with password=correct horse, battery staple", {"correct", "horse", "battery"}},
      {R"({"password":"two words, and a comma","email":"a@b.pl"})", {"two words", "and a comma"}},
      {"Hasło: tajne hasło 1", {"tajne"}},
      {"pwd=sekret123 next", {"sekret123"}},
      {"pass: s3cr3t!", {"s3cr3t"}},
      {R"({"backup_codes":["AB12CD34","EF56GH78"]})", {"AB12CD34", "EF56GH78"}},
      {"backup codes: AB12CD34, EF56GH78", {"AB12CD34", "EF56GH78"}},
      {"storage sb-abc-auth-token-code-verifier=Zx9_verif-ier", {"Zx9_verif-ier"}},
      {R"(exchange {"auth_code":"c0de-1","code_verifier":"v3rifier"})", {"c0de-1", "v3rifier"}},
      {"opened sarvel://login-callback?code=9f8e7d6c&state=x", {"9f8e7d6c"}},
      {"GET https://ann:p4ss@db.example.org/rest/v1", {"ann", "p4ss"}},
      {"postgres://admin:hunter2@10.0.0.5:5432/db failed", {"hunter2", "admin"}},
      {"Authorization: Bearer abc.def-123", {"abc.def-123"}},
      {"refresh_token=r3fr3sh&x=1", {"r3fr3sh"}},
      // Names in other cases are secrets all the same.
      {"PASSWORD=Hunter2 x", {"Hunter2"}},
      {"X-Api-KEY: k3y", {"k3y"}},
      {"HASŁO: tajne", {"tajne"}},
      {"AUTHORIZATION: BASIC dXNlcjpwdw==", {"dXNlcjpwdw=="}},
      // Payment keys are secrets by their own shape, without a name before them.
      {"charge refused: sk_live_51HxYzAbC123dEf", {"51HxYzAbC123dEf"}},
      {"stripe rk_test_4eC39HqLyjWDarjtT1zdp7dc ok", {"4eC39HqLyjWDarjtT1zdp7dc"}},
      {"webhook whsec_MfKQ9r8GKYqrTwjUPD8ILPZIo2LaLaSw", {"MfKQ9r8GKYqrTwjUPD8ILPZIo2LaLaSw"}},
      {"PIN=1234", {"1234"}},
      {"unlock with pin: 987654, then", {"987654"}},
      {"service_role key sbk9XzT42qLmWc7 used", {"sbk9XzT42qLmWc7"}},
      {"Service role: 8f3a2c1d9e7b6a5f4c3d2e1f0a9b8c7d", {"8f3a2c1d9e7b6a5f4c3d2e1f0a9b8c7d"}},
  };
  for (const auto &c : cases) {
    const QString out = redactSecrets(QString::fromUtf8(c.input));
    for (const char *secret : c.hidden)
      EXPECT_FALSE(out.contains(QString::fromUtf8(secret))) << c.input << " -> " << out.toStdString();
    EXPECT_TRUE(out.contains("[REDACTED]")) << out.toStdString();
  }
  // Ordinary lines pass unchanged, and a filtered line stays as filtered.
  for (const char *plain : {"Supabase credentials not configured!", "user=ann count=3", "error code: 42501",
                            "https://db.example.org/rest/v1/baptisms?select=*", "Passed 3 checks",
                            "spinner shown", "mapping=3 pins: 2", "service_role key missing", "task_live_1 done",
                            R"({"local_insert":"baptisms","id":"0b9f","parishId":"p-1","actNumber":"1/2024"})"})
    EXPECT_EQ(redactSecrets(plain), plain);
  const QString once = redactSecrets("password=a b");
  EXPECT_EQ(redactSecrets(once), once);
}

// Secrets written as free text rather than as name=value, and a key named
// just "key". The filter takes only what looks like a credential after the
// word, so ordinary sentences with "token", "secret" or "key" pass.
TEST(LogFilter, FreeTextSecretsAndBareKeys) {
  struct Case {
    const char *input;
    const char *expected;
  };
  const Case cases[] = {
      {"refresh failed for token Xk9aP2mQ7vL0zR4t", "refresh failed for token [REDACTED]"},
      {"TOTP secret JBSWY3DPEHPK3PXP enrolled", "TOTP secret [REDACTED] enrolled"},
      {"TOTP secret JBSWYDPEHPKPXPAB, no digits", "TOTP secret [REDACTED], no digits"},
      {"access token is 0b9f6c2e-1d4a-4e8b-9c3f-7a5d2e1b0c9d.", "access token is [REDACTED]."},
      {"refresh_token Zm9vYmFyYmF6cXV4cXV1eHF1dXg", "refresh_token [REDACTED]"},
      {"api key AIzaSyA1b2C3d4E5f6G7h8I9j0 rejected", "api key [REDACTED] rejected"},
      {"otp 12345678 accepted", "otp [REDACTED] accepted"},
      {"key=abc", "key=[REDACTED]"},
      {"KEY: s3cr3t next", "KEY: [REDACTED] next"},
      {R"({"key":"k-123","n":1})", R"({"key":[REDACTED],"n":1})"},
      {"signed with key = x y", "signed with key = [REDACTED] y"},
      // Ordinary words around the same names stay.
      {"token refresh failed", nullptr},
      {"Token expired; signing in again", nullptr},
      {"token for user 42", nullptr},
      {"token v1.2.3-beta", nullptr},
      {"the secret question is unset", nullptr},
      {"TOTP secret created", nullptr},
      {"tokens: 3", nullptr},
      {"key not found: parish_1", nullptr},
      {"cache key parish_12345", nullptr},
      {"monkey=banana hockey: 3", nullptr},
      {"keyboard: pl", nullptr},
      {"secret santa 2024", nullptr},
      {"error code 42501 for token", nullptr},
  };
  for (const auto &c : cases) {
    const QString in = QString::fromUtf8(c.input);
    const QString want = c.expected ? QString::fromUtf8(c.expected) : in;
    EXPECT_EQ(redactSecrets(in).toStdString(), want.toStdString()) << c.input;
    EXPECT_EQ(redactSecrets(redactSecrets(in)).toStdString(), want.toStdString()) << c.input;
  }
}

TEST(LogFilter, ReportsToMonitoringPassTheFilter) {
  auto &m = MonitoringService::instance();
  m.resetForTests();
  // An address nobody answers: sending fails soft, the event is still recorded.
  LoadedSettings::instance().load(".env", [](const QString &) {
    return std::optional<QByteArray>("SENTRY_DSN=https://pub@127.0.0.1:9/1\n");
  });
  st::await(m.init());
  m.breadcrumb("auth", "opened sarvel://cb?code=abc123", {});
  m.captureException("sign-in failed for password=my secret, words", "refresh_token=tok999");
  ASSERT_FALSE(m.sentEvents().isEmpty());
  const QString sent = QString::fromUtf8(json::dumpUtf8(m.sentEvents().last()));
  for (const char *secret : {"my secret", "words", "tok999", "abc123"})
    EXPECT_FALSE(sent.contains(secret)) << sent.toStdString();
  EXPECT_TRUE(sent.contains("[REDACTED]"));
  m.resetForTests();
  LoadedSettings::instance().clear();
}

namespace {
// Writes a token-bearing line from a static destructor, after the application
// object and every later-built static (the filter's own) are gone.
struct LineAtExit {
  ~LineAtExit() { platform::system::printLine("closing with access_token=SHUTDOWN-SECRET-1"); }
};
}  // namespace

// Run only as the child of the test below.
TEST(LogFilterChild, DISABLED_WritesWhileClosing) {
  static LineAtExit atExit;
  platform::system::printLine("started with password=early-secret");
  // Lines are written by a thread of their own: every queued one must still
  // reach the output, in order, when the process ends right after them.
  for (int i = 0; i < 5000; ++i) platform::system::printLine(QStringLiteral("queued line %1").arg(i));
}

TEST(LogFilter, HoldsUntilTheLastLineOfTheProcess) {
  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  // The child runs its one case whatever shard of the suite this process is.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=LogFilterChild.DISABLED_WritesWhileClosing", "--gtest_also_run_disabled_tests"});
  ASSERT_TRUE(child.waitForFinished(30000));
  const QString out = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("closing with access_token=[REDACTED]")) << out.toStdString();
  for (const char *leak : {"SHUTDOWN-SECRET-1", "early-secret"})
    EXPECT_FALSE(out.contains(leak)) << out.toStdString();
  EXPECT_FALSE(out.contains("invalid QRegularExpression")) << out.toStdString();
  qsizetype at = 0;
  for (int i = 0; i < 5000; ++i) {
    at = out.indexOf(QStringLiteral("queued line %1\n").arg(i), at);
    ASSERT_GE(at, 0) << "line " << i << " lost or out of order";
  }
  EXPECT_GT(out.indexOf("closing with access_token"), at) << "the line of a static destructor came before the queue";
}
