#include <gtest/gtest.h>

#include <QRegularExpression>

#include "features/security/data/two_factor_auth_service.h"
#include "platform/storage/secure_storage.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {
// RFC 6238 appendix B, SHA-1 key "12345678901234567890".
const QString kRfcSecret = "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ";
}

TEST(Totp, Rfc6238Vectors) {
  struct Vector {
    qint64 seconds;
    const char *eightDigits;
  };
  const Vector vectors[] = {{59, "94287082"},         {1111111109, "07081804"}, {1111111111, "14050471"},
                            {1234567890, "89005924"}, {2000000000, "69279037"}, {20000000000, "65353130"}};
  for (const auto &v : vectors) {
    EXPECT_EQ(TwoFactorAuthService::generateTOTP(kRfcSecret, v.seconds * 1000), QString(v.eightDigits).right(6))
        << v.seconds;
    EXPECT_EQ(TwoFactorAuthService::generateTOTP(kRfcSecret.toLower(), v.seconds * 1000),
              QString(v.eightDigits).right(6));
  }
  EXPECT_THROW(TwoFactorAuthService::generateTOTP("not base32!", 0), std::invalid_argument);
}

TEST(Totp, WindowOfOneStepEitherSide) {
  st::VirtualTime time;
  time.source().setNow(QDateTime::fromSecsSinceEpoch(1111111111, Qt::UTC));
  TwoFactorAuthService service(std::make_shared<platform::storage::InMemorySecureStorage>());
  const qint64 now = 1111111111LL * 1000;
  EXPECT_TRUE(service.verifyTOTP(kRfcSecret, TwoFactorAuthService::generateTOTP(kRfcSecret, now - 30000)));
  EXPECT_TRUE(service.verifyTOTP(kRfcSecret, TwoFactorAuthService::generateTOTP(kRfcSecret, now + 30000)));
  EXPECT_FALSE(service.verifyTOTP(kRfcSecret, TwoFactorAuthService::generateTOTP(kRfcSecret, now + 60000)));
  EXPECT_FALSE(service.verifyTOTP("!!", "123456"));
}

TEST(TwoFactor, SecretsCodesAndProvisioningAddress) {
  const QString secret = TwoFactorAuthService::generateSecret();
  EXPECT_EQ(secret.size(), 32);
  EXPECT_TRUE(QRegularExpression("^[A-Z2-7]{32}$").match(secret).hasMatch());
  const QStringList codes = TwoFactorAuthService::generateBackupCodes();
  EXPECT_EQ(codes.size(), 10);
  for (const auto &c : codes) EXPECT_TRUE(QRegularExpression("^[0-9A-Z]{8}$").match(c).hasMatch()) << c.toStdString();
  EXPECT_EQ(TwoFactorAuthService::generateQRCodeUrl("ABC", "ks. Jan+parafia@example.pl"),
            "otpauth://totp/Sarvel:ks.%20Jan%2Bparafia%40example.pl?secret=ABC&issuer=Sarvel");
}

TEST(TwoFactor, VerificationWithCodesAndBackupCodes) {
  st::VirtualTime time;
  auto keychain = std::make_shared<platform::storage::InMemorySecureStorage>();
  TwoFactorAuthService service(keychain);
  const QString user = "u-1";
  EXPECT_THROW(st::await(service.saveSecret("default_user", kRfcSecret)), std::invalid_argument);
  EXPECT_FALSE(st::await(service.is2FAEnabled(user)));

  st::await(service.saveSecret(user, kRfcSecret));
  st::await(service.saveBackupCodes(user, {"AAAA1111", "BBBB2222"}));
  EXPECT_TRUE(st::await(service.is2FAEnabled(user)));

  QString code = service.generateTOTP(kRfcSecret);
  code.insert(3, ' ');
  EXPECT_TRUE(st::await(service.verifyCodeForUser(user, code))) << "a space between the digits is fine";
  EXPECT_FALSE(st::await(service.verifyCodeForUser(user, "")));
  EXPECT_FALSE(st::await(service.verifyCodeForUser(user, "12345")));

  EXPECT_TRUE(st::await(service.verifyCodeForUser(user, " aaaa1111 "))) << "backup codes ignore case";
  EXPECT_FALSE(st::await(service.verifyCodeForUser(user, "AAAA1111"))) << "a backup code works once";
  EXPECT_EQ(st::await(service.remainingBackupCodes(user)), 1);
  EXPECT_TRUE(st::await(service.verifyAndConsumeBackupCode(user, "bbbb2222")));
  EXPECT_EQ(keychain->entries().value("2fa_backup_codes_u-1"), "");
  time.advance(30000);  // the next step's code; the first one was spent
  EXPECT_TRUE(st::await(service.verifyCodeForUser(user, service.generateTOTP(kRfcSecret))));

  st::await(service.deleteSecret(user));
  EXPECT_FALSE(st::await(service.is2FAEnabled(user)));
  EXPECT_FALSE(st::await(service.verifyCodeForUser(user, service.generateTOTP(kRfcSecret))));
}

namespace {
// A keychain whose calls take a while, so that two checks can interleave.
class SlowKeychain : public platform::storage::SecureStorage {
 public:
  platform::storage::InMemorySecureStorage inner;
  QCoro::Task<std::optional<QString>> read(QString key) override {
    co_await platform::system::delay(5);
    co_return co_await inner.read(key);
  }
  QCoro::Task<> write(QString key, QString value) override {
    co_await platform::system::delay(5);
    co_await inner.write(key, value);
  }
  QCoro::Task<> remove(QString key) override { co_await inner.remove(key); }
};
}  // namespace

TEST(TwoFactor, ConcurrentUseOfOneBackupCodeSucceedsOnce) {
  st::VirtualTime time;
  auto keychain = std::make_shared<SlowKeychain>();
  TwoFactorAuthService service(keychain);
  st::await(keychain->inner.write("2fa_backup_codes_u", "CODE0001"));
  // Two checks started at once: the keychain calls of one user run one after the other.
  int accepted = 0;
  int done = 0;
  auto check = [&]() -> QCoro::Task<> {
    accepted += co_await service.verifyAndConsumeBackupCode("u", "CODE0001");
    ++done;
  };
  auto a = check();
  auto b = check();
  time.advance(100);
  ASSERT_EQ(done, 2);
  EXPECT_EQ(accepted, 1);
}

TEST(TwoFactor, ThrottlesAfterFiveFailuresWithDoublingWait) {
  st::VirtualTime time;
  TwoFactorAuthService service(std::make_shared<platform::storage::InMemorySecureStorage>());
  st::await(service.saveSecret("u", kRfcSecret));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(st::await(service.verifyCodeForUser("u", "000000")));
  EXPECT_EQ(service.secondsUntilNextAttempt("u"), 30);
  EXPECT_THROW(st::await(service.verifyCodeForUser("u", service.generateTOTP(kRfcSecret))), TwoFactorThrottledError);
  EXPECT_EQ(service.secondsUntilNextAttempt("other"), 0) << "limits are per user";
  time.advance(30000);
  EXPECT_FALSE(st::await(service.verifyCodeForUser("u", "000000")));
  EXPECT_EQ(service.secondsUntilNextAttempt("u"), 60);
  time.advance(60000);
  EXPECT_TRUE(st::await(service.verifyCodeForUser("u", service.generateTOTP(kRfcSecret))));
  EXPECT_EQ(service.secondsUntilNextAttempt("u"), 0);
}

TEST(TwoFactor, AOneTimeCodeIsAcceptedOnceWithinItsWindow) {
  st::VirtualTime time;
  time.source().setNow(QDateTime::fromSecsSinceEpoch(1111111110, Qt::UTC));
  TwoFactorAuthService service(std::make_shared<platform::storage::InMemorySecureStorage>());
  st::await(service.saveSecret("u", kRfcSecret));
  const qint64 now = 1111111110LL * 1000;
  const QString current = TwoFactorAuthService::generateTOTP(kRfcSecret, now);
  const QString previous = TwoFactorAuthService::generateTOTP(kRfcSecret, now - 30000);
  EXPECT_TRUE(st::await(service.verifyCodeForUser("u", current)));
  EXPECT_FALSE(st::await(service.verifyCodeForUser("u", current))) << "replayed in the same step";
  EXPECT_FALSE(st::await(service.verifyCodeForUser("u", previous))) << "an older step after a newer one";
  time.advance(25000);
  EXPECT_FALSE(st::await(service.verifyCodeForUser("u", current))) << "still inside its window";
  EXPECT_TRUE(st::await(service.verifyCodeForUser("u", TwoFactorAuthService::generateTOTP(kRfcSecret, now + 30000))));
  EXPECT_TRUE(service.verifyTOTP(kRfcSecret, TwoFactorAuthService::generateTOTP(kRfcSecret, now + 30000)))
      << "the set-up check only compares";
}

TEST(TwoFactor, BackupCodesAreStoredAsSaltedHashesAndPlainOnesAreMigrated) {
  auto keychain = std::make_shared<platform::storage::InMemorySecureStorage>();
  TwoFactorAuthService service(keychain);
  const QString key = "2fa_backup_codes_u";
  st::await(service.saveBackupCodes("u", {"AAAA1111", "BBBB2222"}));
  const QString first = keychain->entries().value(key);
  EXPECT_TRUE(first.startsWith("pbkdf2-sha256$100000$")) << first.toStdString();
  EXPECT_FALSE(first.contains("AAAA1111") || first.contains("BBBB2222"));
  st::await(service.saveBackupCodes("u", {"AAAA1111", "BBBB2222"}));
  EXPECT_NE(keychain->entries().value(key), first) << "a new salt each time";
  EXPECT_FALSE(st::await(service.verifyAndConsumeBackupCode("u", "CCCC3333")));
  EXPECT_TRUE(st::await(service.verifyAndConsumeBackupCode("u", "aaaa 1111")));
  EXPECT_FALSE(st::await(service.verifyAndConsumeBackupCode("u", "AAAA1111")));
  EXPECT_EQ(st::await(service.remainingBackupCodes("u")), 1);

  // Codes an older version left in plain text.
  keychain->entries()[key] = "AAAA1111,BBBB2222";
  st::await(service.migrateBackupCodes("u"));
  const QString migrated = keychain->entries().value(key);
  EXPECT_TRUE(migrated.startsWith("pbkdf2-sha256$"));
  EXPECT_FALSE(migrated.contains("AAAA1111") || migrated.contains("BBBB2222"));
  EXPECT_TRUE(st::await(service.verifyAndConsumeBackupCode("u", "BBBB2222")));
  EXPECT_EQ(st::await(service.remainingBackupCodes("u")), 1);

  keychain->entries()[key] = "DDDD4444";
  EXPECT_FALSE(st::await(service.verifyAndConsumeBackupCode("u", "EEEE5555")));
  EXPECT_FALSE(keychain->entries().value(key).contains("DDDD4444")) << "a failed check rewrites plain codes too";
  EXPECT_TRUE(st::await(service.verifyAndConsumeBackupCode("u", "DDDD4444")));
}
