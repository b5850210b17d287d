#pragma once

// What each feature hands to the application: the pages of the route table,
// the state bound to the signed-in user (reset at sign-out), the handlers of
// deep links and the tables it synchronises, and the calls the lower layers
// make into it (LayerHooks). The application's composition file fills one
// registry (appFeatures); core and the shell read it.

#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

#include "core/composition/layer_hooks.h"
#include "platform/router/route_match.h"
#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel {

using AppPageBuilder =
    std::function<QWidget *(platform::state::ProviderContainer &container, const platform::router::RouteState &state)>;
// Handles an accepted deep link; false when it is not this handler's.
using DeepLinkHandler = std::function<bool(platform::state::ProviderContainer &container, const QUrl &url)>;
using UserStateReset = std::function<void(platform::state::ProviderContainer &container)>;

class FeatureRegistry {
 public:
  // One feature's contributions, handed in by its register function.
  struct Contribution {
    QString feature;
    std::vector<std::pair<QString, AppPageBuilder>> pages;  // page class -> builder
    // Run first at sign-out, in order; an error of one does not stop the next.
    std::vector<std::pair<QString, UserStateReset>> userStateResets;
    // Invalidated after every reset has run, in order.
    std::vector<const platform::state::ProviderBase *> userBoundProviders;
    std::vector<DeepLinkHandler> deepLinkHandlers;
    // Local table names whose changes travel through the outbox.
    QStringList synchronisedTables;

    // Out of line: every feature's registration would compile these again.
    Contribution();
    Contribution(const Contribution &);
    Contribution(Contribution &&) noexcept;
    Contribution &operator=(const Contribution &);
    Contribution &operator=(Contribution &&) noexcept;
    ~Contribution();
  };

  void add(Contribution contribution);

  const std::vector<Contribution> &features() const { return features_; }
  QStringList featureNames() const;

  // The builder of a page class, or none.
  AppPageBuilder page(const QString &pageClass) const;
  // Every reset, then every invalidation, in registration order.
  void resetUserBoundState(platform::state::ProviderContainer &container) const;
  // Offers the link to each handler in turn; false when none took it.
  bool openDeepLink(platform::state::ProviderContainer &container, const QUrl &url) const;
  QStringList synchronisedTables() const;

  LayerHooks &hooks() { return hooks_; }
  const LayerHooks &hooks() const { return hooks_; }

 private:
  std::vector<Contribution> features_;
  LayerHooks hooks_;
};

// The application's features, built on first use by the composer installed
// with setAppComposition (empty when none was).
const FeatureRegistry &appFeatures();
// Installed by the composition library when it is loaded, before any use:
// core lies below every feature and cannot name them itself.
void setAppComposition(FeatureRegistry (*compose)());

}  // namespace sarvel
