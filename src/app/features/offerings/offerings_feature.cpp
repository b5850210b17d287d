/*
 * Describes the offerings feature to the registry in one Contribution: the page built by name, the
 * streams to stop between users and the providers bound to the user.
 */
#include "features/offerings/offerings_feature.h"

#include "core/composition/feature_registry.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "features/offerings/presentation/pages/offerings_page.h"
#include "features/offerings/presentation/providers/offering_providers.h"

namespace sarvel {

void registerOfferingsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution offerings;
  offerings.feature = QStringLiteral("offerings");
  offerings.pages = {
      {QStringLiteral("OfferingsPage"),
       [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
         return new OfferingsPage(c);
       }},
  };
  // Another user's gifts are never followed into the next user's book.
  offerings.userStateResets = {
      {QStringLiteral("offerings streams"), [](platform::state::ProviderContainer &) { OfferingRepositoryImpl::stopRemoteStreams(); }}};
  // The repository and the chosen date range go with the user, so a range picked by one user is
  // not the next one's starting point.
  offerings.userBoundProviders = {&offeringRepositoryProvider, &offeringsDateRangeProvider};
  // Moved, so the contribution must be complete before this call.
  registry.add(std::move(offerings));
}

}  // namespace sarvel
