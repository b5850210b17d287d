#pragma once

// The CSV file of the funeral register: export of chosen entries, the import
// template with two sample rows, and the reading of such a file back into
// entries.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/utils/csv_parser_utils.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"

namespace sarvel {

class FuneralCsvDataSource {
 public:
  // The 21 columns in file order.
  static const QStringList &headers();
  // The five columns an imported file must have.
  static const QStringList &requiredHeaders();
  // The 23 further names the header mapping accepts.
  static const QSet<QString> &optionalHeaders();

  // The written path, or "" when the save dialog was cancelled.
  static QCoro::Task<QString> exportFuneralsToCsv(std::vector<Funeral> entries, std::optional<QString> label);
  static QString buildCsvString(const std::vector<Funeral> &entries);
  static QString generateEmptyTemplate();
  // Maps another header row onto the template first; a required column that
  // cannot be found is an error. `rowErrors`, when given, receives one line
  // per skipped row ("Wiersz 3: ..."), for the import summary.
  static QCoro::Task<std::vector<Funeral>> importFuneralsFromCsv(QString parishId, QString text,
                                                                 std::shared_ptr<QStringList> rowErrors = {});
  static std::vector<Funeral> parseCsvString(const QString &text, const QString &parishId,
                                             QStringList *rowErrors = nullptr);

  // A date, else a bare time of day on the day of `base` (hours and minutes
  // past the day roll over), else none.
  static std::optional<QDateTime> parseDateTimeOrTime(const CsvRow &row, const QString &header, const QDateTime &base);
  static Funeral entryOf(const CsvRow &row, const QString &parishId);
};

}  // namespace sarvel
