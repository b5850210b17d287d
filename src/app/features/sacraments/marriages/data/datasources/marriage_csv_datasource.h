#pragma once

// The CSV file of the marriage register: export of chosen records, the import
// template with two example rows, and the reading of such a file back into
// marriages of a parish.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

class MarriageCsvDataSource {
 public:
  static const QStringList &headers();
  static const QStringList &requiredHeaders();

  // The written path, or "" when the save dialog was cancelled.
  static QCoro::Task<QString> exportMarriagesToCsv(std::vector<Marriage> marriages, std::optional<QString> parishName);
  static QString buildCsvString(const std::vector<Marriage> &marriages);
  static QString generateEmptyTemplate();
  // Maps another header row onto the template first; a required column that
  // cannot be found is an error, a row without a readable marriage date is left out.
  static QCoro::Task<std::vector<Marriage>> importMarriagesFromCsv(QString parishId, QString csv);
  static std::vector<Marriage> parseCsvString(const QString &text, const QString &parishId);
};

}  // namespace sarvel
