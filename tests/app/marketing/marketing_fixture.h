/*
 * Prepares and runs the hub for a test in a fixed order: useMail sets the environment, startHub
 * builds the container on top of it, and settle lets pending work finish. Stores, parish and mail
 * settings are best changed before startHub, because the hub does its first work there. TearDown
 * takes everything down in the opposite order.
 */
#pragma once

// A provider container for the marketing hub with memory stores, a chosen
// parish, and the mail services pointed at their local stand-ins.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "features/mailing/data/listmonk_service.h"
#include "core/services/platform/platform_providers.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "support/mailing_stand_in.h"
#include "support/test_support.h"

namespace sarvel::test {

// The name has blanks at both ends and the account number keeps its PL prefix and spaces, so the
// code under test receives untidied input. Cleaning them up here would change what such tests
// cover.
inline ParishConfiguration marketingParish() {
  return ParishConfiguration({.id = QStringLiteral("parish-1"),
                              .name = QStringLiteral("  św. Jana Chrzciciela "),
                              .addressCity = QStringLiteral("Gniezno"),
                              .accountNumber = QStringLiteral("PL 12 1020 0000 0000 1234 5678 9012")});
}

struct MarketingFixture : ::testing::Test {
  ListmonkStandIn listmonk{QStringLiteral("office"), QStringLiteral("s3cret-pass")};
  ResendStandIn resend{QStringLiteral("re_test_key")};
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  std::shared_ptr<platform::storage::InMemorySecureStorage> keychain = std::make_shared<platform::storage::InMemorySecureStorage>();
  std::optional<ParishConfiguration> parish = marketingParish();
  std::unique_ptr<EnvironmentOverride> env;
  std::unique_ptr<platform::state::ProviderContainer> container;

  // `configured` false leaves the mailing-list server unset.
  void useMail(bool configured = true, bool withResend = true) {
    // The previous override gives the variables back first: made before it
    // went, the new one would restore its values when the case ends.
    env.reset();
    // The address ends in a slash, which the service has to cut. Blank OPENROUTER keys keep any
    // set on the machine away from the hub.
    env = std::make_unique<EnvironmentOverride>(std::initializer_list<std::pair<const char *, QString>>{
        {"LISTMONK_API_URL", configured ? listmonk.apiUrl().toString() + QStringLiteral("/") : QString()},
        {"LISTMONK_USERNAME", configured ? QStringLiteral("office") : QString()},
        {"LISTMONK_PASSWORD", configured ? QStringLiteral("s3cret-pass") : QString()},
        {"LISTMONK_SARVEL_LIST_ID", QString()},
        {"RESEND_API_KEY", withResend ? QStringLiteral("re_test_key") : QString()},
        {"OPENROUTER_API_KEY", QString()},
        {"OCR_OPENROUTER_API_KEY", QString()}});
    ListmonkService::setResendAddress(resend.url());
  }

  // Falls back to the default mail setup only if the test has not called useMail itself, so an
  // earlier useMail(false) stays in force.
  void startHub() {
    if (!env) useMail();
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)),
        secureStorageProvider.overrideWithValue(std::static_pointer_cast<platform::storage::SecureStorage>(keychain)),
        parishConfigurationProvider.overrideWith([this](const platform::state::Ref &) { return parish; })});
    // The value is dropped; the read is there to bring the hub to life, and settle then waits for
    // its startup work.
    container->read(marketingHubProvider);
    settle();
  }

  // Valid only after startHub, since container is null until then.
  MarketingHubNotifier &hub() { return container->notifier(marketingHubProvider); }
  MarketingHubState state() { return container->read(marketingHubProvider); }
  // Waits until neither syncing nor the AI is busy, within a limit. The second wait has a
  // condition that never holds, so it runs its full 20 and lets late events through.
  void settle() {
    container->drainDeferred();
    processEventsUntil([this] { return !state().isSyncing && !state().isAiThinking; }, 5000);
    processEventsUntil([] { return false; }, 20);
  }

  void TearDown() override {
    container.reset();
    processEventsUntil([] { return false; }, 20);
    env.reset();
    ListmonkService::setResendAddress(QUrl());
  }
};

}  // namespace sarvel::test
