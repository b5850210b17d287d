#pragma once

// The one door to the back end's tables: a paged select, a chunked upsert
// that reports what did not arrive, and deleteByIds, which marks rows deleted.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "platform/json/json.h"

namespace sarvel {

// What of an upsert did not reach the back end whole. Rows named here must
// not be marked synchronised.
struct UpsertReport {
  QStringList droppedColumns;    // columns the server does not know; removed before sending
  QStringList incompleteRowIds;  // rows stored without a value of a dropped column
  QStringList failedRowIds;      // rows refused one by one after a duplicate conflict
  // The back end's change time of each row it took, by id: it stamps its own
  // clock on every write, and the sender keeps that stamp as every copy does.
  QHash<QString, QDateTime> changedAt;
  bool complete() const { return incompleteRowIds.isEmpty() && failedRowIds.isEmpty(); }
  QStringList undeliveredRowIds() const;
};

struct SelectOptions {
  QString parishId;
  std::optional<QDateTime> updatedAfter;
  bool isParishes = false;
};

class PostgrestApi {
 public:
  virtual ~PostgrestApi() = default;
  virtual QCoro::Task<std::vector<Json>> select(QString table, SelectOptions options = {}) = 0;
  virtual QCoro::Task<UpsertReport> upsert(QString table, std::vector<Json> rows, QString onConflict = {}) = 0;
  // Marks the rows deleted, each under the revision its deletion was made at
  // (revisions[i] for ids[i]): the back end keeps a stored newer row.
  virtual QCoro::Task<> deleteByIds(QString table, QStringList ids, QList<qint64> revisions) = 0;
};

}  // namespace sarvel
