#pragma once

// The marriage register in the local database. "Live" means not softly
// deleted. Failures are CacheException unless said otherwise.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <optional>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_store.h"
#include "core/registers/register_facades.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"
#include "platform/state/stream.h"

namespace sarvel {

// One marriage, deleted or not (none when there is no row); the parish's live
// marriages, newest marriage date first, now and after every change; act
// numbers and the counting import pass their errors unchanged; the live
// marriages dated strictly before `before`, newest first (errors unchanged).
SARVEL_INTERFACE(MarriageLocalDatasource,
                 SARVEL_LOCAL_SOURCE_CALLS(Marriage, Marriage, Marriages, = 0)
                 virtual QCoro::Task<std::vector<Marriage>> getMarriages(QString parishId) = 0;
                 SARVEL_LOCAL_SOURCE_PAGE_CALL(Marriage, Marriages, = 0)
                 virtual QString auditTableName() const = 0;)

}  // namespace sarvel
