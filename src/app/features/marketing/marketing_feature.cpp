/*
 * Registers the marketing pages, the cache reset and the user-bound hub state with the feature
 * registry, and gives the assistant a way to leave a newsletter draft in the hub. The writer turns
 * the assistant's proposal into a campaign and passes it to the notifier of the hub's shared
 * state, so the draft does not depend on a page being open.
 */
#include "features/marketing/marketing_feature.h"

#include <QUuid>

#include "core/composition/feature_registry.h"
#include "core/services/platform/platform_providers.h"
#include "features/agent/application/agent_write_hooks.h"
#include "features/marketing/presentation/pages/marketing_hub_page.h"
#include "features/marketing/presentation/pages/newsletter_editor_page.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "platform/storage/preferences.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Reports through the outcome instead of throwing: a std::exception is logged and its text
// returned in message. There is no co_await in the body, so building the draft and handing it over
// is one uninterrupted step.
QCoro::Task<AgentWriteOutcome> createAgentNewsletterDraft(platform::state::ProviderContainer &container,
                                                          QString parishId, ProposedNewsletter newsletter) {
  AgentWriteOutcome outcome;
  try {
    MarketingCampaign draft;
    draft.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    draft.title = newsletter.title;
    draft.subject = newsletter.subject;
    draft.content = newsletter.content;
    draft.type = MarketingCampaignType::newsletter;
    draft.status = MarketingCampaignStatus::draft;
    draft.createdAt = platform::system::nowUtc();
    container.notifier(marketingHubProvider).updateActiveDraft(draft);
    // Set after the hub has taken the draft; an exception above leaves both fields at their
    // defaults.
    outcome.ok = true;
    outcome.written = 1;
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("AgentNotifier._executeNewsletterAction błąd: ") +
                                QString::fromUtf8(e.what()));
    outcome.message = QString::fromUtf8(e.what());
  }
  co_return outcome;
}

}  // namespace

// Assigning replaces whatever writer was in the hook, so a repeated call changes nothing.
void installAgentNewsletterWriter() { agentWriteHooks().createNewsletterDraft = createAgentNewsletterDraft; }

void registerMarketingFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution marketing;
  marketing.feature = QStringLiteral("marketing");
  marketing.pages = {
      {QStringLiteral("MarketingHubPage"),
       [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
         return new MarketingHubPage(c);
       }},
      {QStringLiteral("NewsletterEditorPage"),
       [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
         return new NewsletterEditorPage(c);
       }},
  };
  // The shared keys of older versions held every user's lists on the device.
  marketing.userStateResets = {{QStringLiteral("marketingSharedCache"), [](platform::state::ProviderContainer &c) {
                                  if (auto prefs = c.read(preferencesProvider)) {
                                    prefs->remove(QStringLiteral("sarvel_marketing_campaigns_cache_v1"));
                                    prefs->remove(QStringLiteral("sarvel_marketing_subscribers_cache_v1"));
                                  }
                                }}};
  // The newsletter editor's blocks live for the application and stay.
  marketing.userBoundProviders = {&marketingHubProvider};
  // Moved from here on: fill in marketing above this line.
  registry.add(std::move(marketing));
  installAgentNewsletterWriter();
}

}  // namespace sarvel
