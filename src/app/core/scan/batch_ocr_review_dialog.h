#pragma once

// The review of a batch of recognised records before anything reaches a
// register: the records in a table (act, person, date, confidence), the
// doubtful ones marked, a cell edited in place, common values for the
// selection (priest, parish, year, formula), the selection as a CSV file
// and the selection saved.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/scan/parish_record_dto.h"

class QWidget;

namespace sarvel {

struct BulkFormulaResult {
  std::optional<QString> celebrant;
  std::optional<QString> parish;
  std::optional<QString> year;
  std::optional<QString> formula;
};

class BatchOcrReviewDialog {
 public:
  static bool needsChecking(const ParishRecordDto &record);
  static QString sacramentTitle(const QString &registerCode);
  // The common values on one record; the year reaches only a date that has no four-digit year yet.
  static ParishRecordDto applyBulkFormula(const ParishRecordDto &record, const BulkFormulaResult &values);
  // Header and one row per record, in the given order.
  static QList<QVariantList> csvRows(const std::vector<ParishRecordDto> &records);
  static QString csvFileName(const QString &registerCode, const QDateTime &localNow);

  // The records the user kept (edited as they left them), or none when closed.
  static QCoro::Task<std::optional<std::vector<ParishRecordDto>>> review(QWidget *context,
                                                                         std::vector<ParishRecordDto> records,
                                                                         QString registerCode);
};

}  // namespace sarvel
