#pragma once

// The intentions of one day for the reminders batch.

#include <QDateTime>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/intentions/domain/entities/intention.h"

namespace sarvel {
namespace data::local {
class AppDatabase;
}

// The parish's undeleted intentions of the local calendar day of `day`,
// ordered by time (those without a time first).
QCoro::Task<std::vector<Intention>> fetchReminderIntentions(std::shared_ptr<data::local::AppDatabase> database,
                                                            QString parishId, QDateTime day);

}  // namespace sarvel
