#pragma once

// The liturgical calendar computed on the device: Easter by the Gregorian
// computus, the seasons from it, and a fixed reading set per weekday.

#include <QDate>
#include <QDateTime>

#include "features/parishioner/domain/entities/daily_liturgy_content.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class DailyLiturgyService {
 public:
  static QDate computeEaster(int year);
  LiturgicalContext resolveLiturgicalContext(const QDateTime &date) const;
  DailyLiturgyContent getLiturgyForDate(const QDateTime &date) const;

  static LiturgicalContext contextOfDay(const QDate &day);
};

extern const platform::state::Provider<DailyLiturgyService> dailyLiturgyServiceProvider;
// Taken when first read and kept: the shown day does not turn at midnight.
extern const platform::state::Provider<DailyLiturgyContent> todayLiturgyProvider;

}  // namespace sarvel
