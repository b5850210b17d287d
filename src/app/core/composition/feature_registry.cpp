/*
 * Collects the features' contributions in registration order and answers from them by plain scans,
 * so the order of the add() calls decides which page builder or link handler comes first. The
 * application's registry is made once from the installed composer; session resets and link
 * dispatch then walk it without changing it.
 */
#include "core/composition/feature_registry.h"

#include <exception>

#include "platform/system/log.h"

namespace sarvel {

using platform::state::ProviderContainer;

namespace {
// A plain pointer, constant-initialised: the composition library sets it from
// its own static initialisation, which may run before this file's.
FeatureRegistry (*appComposer)() = nullptr;
}  // namespace

void setAppComposition(FeatureRegistry (*compose)()) { appComposer = compose; }

// The composer runs at the first call only. With none installed by then, the empty registry stays
// for the rest of the run, whatever setAppComposition gets later.
const FeatureRegistry &appFeatures() {
  static const FeatureRegistry registry = appComposer ? appComposer() : FeatureRegistry();
  return registry;
}

FeatureRegistry::Contribution::Contribution() = default;
FeatureRegistry::Contribution::Contribution(const Contribution &) = default;
FeatureRegistry::Contribution::Contribution(Contribution &&) noexcept = default;
FeatureRegistry::Contribution &FeatureRegistry::Contribution::operator=(const Contribution &) = default;
FeatureRegistry::Contribution &FeatureRegistry::Contribution::operator=(Contribution &&) noexcept = default;
FeatureRegistry::Contribution::~Contribution() = default;

void FeatureRegistry::add(Contribution contribution) { features_.push_back(std::move(contribution)); }

QStringList FeatureRegistry::featureNames() const {
  QStringList names;
  for (const auto &f : features_) names << f.feature;
  return names;
}

// The first match wins; an unknown class gives an empty function, which must be tested before it
// is called.
AppPageBuilder FeatureRegistry::page(const QString &pageClass) const {
  for (const auto &f : features_)
    for (const auto &[name, builder] : f.pages)
      if (name == pageClass) return builder;
  return {};
}

void FeatureRegistry::resetUserBoundState(ProviderContainer &container) const {
  for (const auto &f : features_) {
    for (const auto &[what, reset] : f.userStateResets) {
      try {
        reset(container);
      } catch (const std::exception &e) {
        platform::system::printLine(QStringLiteral("[SessionReset] ") + what + QStringLiteral(": ") +
                                    QString::fromUtf8(e.what()));
      } catch (...) {
        platform::system::printLine(QStringLiteral("[SessionReset] ") + what + QStringLiteral(": unknown error"));
      }
    }
  }
  // A second pass over the features, so that even the last feature's resets run before the first
  // feature's providers are invalidated.
  for (const auto &f : features_)
    for (const auto *provider : f.userBoundProviders) container.invalidate(*provider);
}

bool FeatureRegistry::openDeepLink(ProviderContainer &container, const QUrl &url) const {
  for (const auto &f : features_)
    for (const auto &handler : f.deepLinkHandlers)
      if (handler(container, url)) return true;
  return false;
}

// Keeps the first occurrence of a name: a, b from one feature and b, c from the next give a, b, c.
QStringList FeatureRegistry::synchronisedTables() const {
  QStringList tables;
  for (const auto &f : features_)
    for (const auto &t : f.synchronisedTables)
      if (!tables.contains(t)) tables << t;
  return tables;
}

}  // namespace sarvel
