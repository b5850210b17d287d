#pragma once

// One intention of the parish prayer wall, kept on the device.

#include <QDateTime>
#include <QString>

#include "platform/json/json.h"

namespace sarvel {

struct CommunityPrayerRequest {
  QString id;
  QString parishId;
  QString authorName;
  bool isAnonymous = false;
  QString content;
  int prayerCount = 0;
  QDateTime createdAt;  // local time
  bool hasPrayed = false;
  bool operator==(const CommunityPrayerRequest &) const = default;

  Json toJson() const;
  // Fills what is missing; a value of the wrong type throws.
  static CommunityPrayerRequest fromJson(const Json &object);
};

}  // namespace sarvel
