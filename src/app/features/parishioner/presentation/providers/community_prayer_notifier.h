#pragma once

// The prayer wall of the home parish: seeded until something is stored,
// stored in the preference store after every change.

#include <QString>
#include <functional>
#include <vector>

#include "features/parishioner/domain/entities/community_prayer_request.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class CommunityPrayerNotifier : public platform::state::Notifier<std::vector<CommunityPrayerRequest>> {
 public:
  std::vector<CommunityPrayerRequest> build() override;
  void addPrayerRequest(const QString &authorName, const QString &content, bool isAnonymous);
  void prayForRequest(const QString &id);

  // A post stays on this device's wall this long after it was written.
  static constexpr int kKeepDays = 30;

  static QString storageKey(const QString &parishId);
  static std::vector<CommunityPrayerRequest> seed(const QString &parishId, const QDateTime &now);

 private:
  void loadFromStorage(const QString &parishId, quint64 generation);
  void saveToStorage();

  // Changes made before the stored list arrived, replayed over it.
  std::vector<std::function<void(std::vector<CommunityPrayerRequest> &)>> pending_;
  bool loaded_ = false;
  quint64 generation_ = 0;
};

extern const platform::state::NotifierProvider<CommunityPrayerNotifier> communityPrayerNotifierProvider;

}  // namespace sarvel
