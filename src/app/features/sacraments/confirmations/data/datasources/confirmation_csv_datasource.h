#pragma once

// The CSV file of the confirmation register: export, the import template with
// two example rows, and the reading of such a file back into entries.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

class ConfirmationCsvDataSource {
 public:
  static const QStringList &headers();
  static const QStringList &requiredHeaders();

  static QString buildCsv(const std::vector<Confirmation> &entries);
  // The written path, or "" when the save dialog was cancelled.
  static QCoro::Task<QString> exportConfirmationsToCsv(std::vector<Confirmation> entries,
                                                       std::optional<QString> parishLabel);
  static QString generateEmptyTemplate();
  static QCoro::Task<std::vector<Confirmation>> importConfirmationsFromCsv(QString parishId, QString text);
  // A row whose confirmation date is missing or unreadable is skipped and logged.
  static std::vector<Confirmation> parseCsvString(const QString &text, const QString &parishId);
};

}  // namespace sarvel
