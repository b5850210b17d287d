/*
 * Seeds the parish rows a campaign points to and builds campaigns in memory from the few values a
 * test cares about. A campaign falls back to parish p1, which prepareCampaignParishes inserts.
 */
#pragma once

// A local database with two parishes and campaigns made to order.

#include <QDateTime>

#include "app/baptism_data/local_database_fixture.h"
#include "features/fundraising/domain/entities/fundraising_campaign.h"
#include "support/db_rows.h"

namespace sarvel::test {

inline void prepareCampaignParishes(const LocalDatabase &local) {
  for (const char *parish : {"p1", "p2"}) insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(parish)}});
}

inline FundraisingCampaign campaign(const QString &id, const QString &title, const QDateTime &created,
                                    const QString &parish = "p1") {
  FundraisingCampaign c;
  c.id = id;
  c.parishId = parish;
  c.title = title;
  c.goalAmount = 10000;
  c.status = CampaignStatus::active;
  c.createdAt = c.updatedAt = created;
  return c;
}

// Gives 10:00 local time on day d of one fixed month, so day(1) is earlier than day(2); d must be
// 1 to 31, or the date is invalid.
inline QDateTime day(int d) { return QDateTime(QDate(2026, 1, d), QTime(10, 0), Qt::LocalTime); }

}  // namespace sarvel::test
