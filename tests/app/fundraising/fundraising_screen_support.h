#pragma once

// Screens of the collections driven offscreen: a repository that answers
// from memory, a container with or without a parish, and widgets found in
// the dialog routes over the window.

#include <QApplication>
#include <QWidget>

#include "core/error/exceptions.h"
#include "core/parish/current_parish_provider.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/fundraising/domain/repositories/fundraising_repository.h"
#include "features/fundraising/presentation/providers/fundraising_providers.h"
#include "platform/state/provider_container.h"
#include "support/test_support.h"

namespace sarvel::test {

class MemoryFundraisingRepository : public FundraisingRepository {
 public:
  std::vector<FundraisingCampaign> campaigns;
  std::vector<FundraisingCampaign> created;
  int listings = 0;
  bool backendDown = false;
  bool localFails = false;

  QCoro::Task<std::vector<FundraisingCampaign>> getCampaigns(QString parishId) override {
    ++listings;
    std::vector<FundraisingCampaign> out;
    for (const auto &c : campaigns)
      if (c.parishId == parishId) out.push_back(c);
    co_return out;
  }
  QCoro::Task<FundraisingCampaign> getCampaignById(QString id) override {
    for (const auto &c : campaigns)
      if (c.id == id) co_return FundraisingCampaign(c);
    throw ServerException(QStringLiteral("no campaign"));
  }
  QCoro::Task<FundraisingCampaign> createCampaign(FundraisingCampaign campaign) override {
    if (localFails) throw CacheException(QStringLiteral("dysk pełny"));
    created.push_back(campaign);
    if (!backendDown) campaign.id = QStringLiteral("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f%1").arg(created.size(), 4, 10, QLatin1Char('0'));
    campaigns.insert(campaigns.begin(), campaign);
    co_return campaign;
  }
};

inline std::unique_ptr<platform::state::ProviderContainer> campaignsContainer(
    std::shared_ptr<FundraisingRepository> repository, std::optional<QString> parishId) {
  std::optional<CurrentParishInfo> parish;
  if (parishId) parish = CurrentParishInfo{*parishId, QStringLiteral("Parafia"), {}, {}};
  return std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
      currentParishProvider.overrideWithValue(parish), fundraisingRepositoryProvider.overrideWithValue(repository)});
}

// The first shown widget of that name in any window (dialog routes lie over
// the window; a closed one stays hidden until it is deleted).
template <typename T>
T *findShown(const QString &name) {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name)
      if (auto *t = qobject_cast<T *>(w); t && t->isVisible()) return t;
    for (T *t : w->findChildren<T *>(name))
      if (t->isVisible()) return t;
  }
  return nullptr;
}

template <typename T>
T *waitShown(const QString &name) {
  T *found = nullptr;
  processEventsUntil([&] { return (found = findShown<T>(name)) != nullptr; });
  return found;
}

inline QString lastToast() {
  const auto &n = SarvelToast::activeNotification().value();
  return n ? n->message : QString();
}

}  // namespace sarvel::test
