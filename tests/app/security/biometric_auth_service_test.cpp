#include <gtest/gtest.h>

#include "features/security/data/biometric_auth_service.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::platform::system;
namespace st = sarvel::test;

namespace {
class ScriptedErrorsLocalAuth : public LocalAuthentication {
 public:
  bool hardware = true;
  bool supported = true;
  QList<BiometricKind> kinds{BiometricKind::fingerprint};
  QStringList failures;  // codes to throw, in order; "" answers the result, "other" a plain error
  bool answer = true;
  int prompts = 0;
  QCoro::Task<bool> canCheckBiometrics() override { co_return hardware; }
  QCoro::Task<bool> isDeviceSupported() override { co_return supported; }
  QCoro::Task<QList<BiometricKind>> getAvailableBiometrics() override { co_return kinds; }
  QCoro::Task<bool> authenticate(QString) override {
    ++prompts;
    const QString next = failures.isEmpty() ? QString() : failures.takeFirst();
    if (next == "other") throw std::runtime_error("user cancelled");
    if (!next.isEmpty()) throw LocalAuthError(next, "prompt failed");
    co_return answer;
  }
};
}  // namespace

TEST(BiometricAuthService, PromptRulesByPlatformErrorCode) {
  struct Case {
    QStringList failures;
    bool expected;
    int prompts;
  };
  const Case cases[] = {
      {{}, true, 1},
      {{"LockedOut"}, false, 1},
      {{"NotEnrolled"}, false, 1},
      {{"PermanentlyLockedOut"}, false, 1},
      {{"Timeout"}, true, 2},  // another code: asked once more
      {{"Timeout", "Timeout"}, false, 2},
      {{"other"}, false, 1},
  };
  for (const auto &c : cases) {
    auto fake = std::make_shared<ScriptedErrorsLocalAuth>();
    fake->failures = c.failures;
    BiometricAuthService service(fake);
    EXPECT_EQ(st::await(service.authenticate("Zaloguj")), c.expected) << c.failures.join(",").toStdString();
    EXPECT_EQ(fake->prompts, c.prompts) << c.failures.join(",").toStdString();
  }
}

TEST(BiometricAuthService, UnavailableDeviceAnswersFalseWithoutPrompt) {
  st::LogCapture log;
  auto fake = std::make_shared<ScriptedErrorsLocalAuth>();
  fake->hardware = false;
  fake->supported = false;
  fake->kinds.clear();
  BiometricAuthService service(fake);
  EXPECT_FALSE(st::await(service.authenticate("x")));
  EXPECT_EQ(fake->prompts, 0);
  EXPECT_TRUE(log.contains("[BiometricAuthService] Biometrics not available on this device"));
  EXPECT_EQ(st::await(service.getBiometricTypeName()), "Touch ID");
  fake->kinds = {BiometricKind::face};
  EXPECT_EQ(st::await(service.getBiometricTypeName()), "Face ID");

  // The system implementation of this platform reports nothing.
  BiometricAuthService system(std::make_shared<SystemLocalAuthentication>());
  EXPECT_FALSE(st::await(system.isBiometricAvailable()));
  EXPECT_FALSE(st::await(system.authenticate("x")));
}
