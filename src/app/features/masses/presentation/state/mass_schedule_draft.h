#pragma once

// What an editor of one schedule row holds, the dialog's and the page's alike:
// read from the stored row, changed by the pickers, written through the store.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "data/local/tables/mass_schedules_table.h"
#include "features/masses/data/services/mass_schedule_store.h"
#include "platform/state/provider_container.h"

namespace sarvel {

struct MassScheduleDraft {
  std::optional<QString> time;
  QSet<int> weekdays;
  std::optional<QDateTime> validFrom;
  std::optional<QDateTime> validTo;
  bool enabled = true;

  // Takes the stored row's values; its name is the dialog's own to show.
  void take(const data::local::MassSchedule &row);
  // A picked first or last day, at local midnight; a first day after the last moves the last.
  void setDay(bool first, const QDate &day);
  // The row's fields for the parish; the name is written only when given.
  MassScheduleFields fields(const QString &parishId, std::optional<QString> name) const;
};

// The row to edit; none when it is missing or cannot be read.
QCoro::Task<std::optional<data::local::MassSchedule>> loadMassSchedule(platform::state::ProviderContainer &container,
                                                                       QString id);
// Updates the row of the id, else adds a new one; throws what the store throws.
QCoro::Task<> writeMassSchedule(platform::state::ProviderContainer &container, std::optional<QString> id,
                                MassScheduleFields fields);

}  // namespace sarvel
