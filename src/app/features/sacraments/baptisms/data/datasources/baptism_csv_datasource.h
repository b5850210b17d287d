#pragma once

// The CSV file of the baptism register: export of chosen records, the import
// template with two example rows, and the reading of such a file back into
// records.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

class BaptismCsvDataSource {
 public:
  static const QStringList &headers();
  static const QStringList &requiredHeaders();

  // The written path, or "" when the save dialog was cancelled.
  static QCoro::Task<QString> exportBaptismsToCsv(std::vector<Baptism> records, std::optional<QString> parishName);
  static QString buildCsvString(const std::vector<Baptism> &records);
  static QString generateEmptyTemplate();
  // Maps another header row onto the template first; a required column that
  // cannot be found is an error.
  static QCoro::Task<std::vector<Baptism>> importBaptismsFromCsv(QString parishId, QString text);
  static std::vector<Baptism> parseCsvString(const QString &text, const QString &parishId);
  // The same from a file's rows, header row first.
  static std::vector<Baptism> parseRows(const QList<QStringList> &rows, const QString &parishId);
};

}  // namespace sarvel
