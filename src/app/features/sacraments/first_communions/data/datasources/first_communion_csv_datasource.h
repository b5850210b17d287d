#pragma once

// The CSV file of the first communion register: export, the import template
// with two example rows, and the reading of such a file back into entries.

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

class FirstCommunionCsvDataSource {
 public:
  static const QStringList &headers();
  // The headers a file may lack, aliases included.
  static const QSet<QString> &optionalHeaders();
  static QStringList requiredHeaders();

  static QString buildCsv(const std::vector<FirstCommunion> &entries);
  static QCoro::Task<QString> exportFirstCommunions(std::vector<FirstCommunion> entries,
                                                    std::optional<QString> parishLabel);
  static QString generateEmptyTemplate();
  static QCoro::Task<std::vector<FirstCommunion>> importFirstCommunionsFromCsv(QString parishId, QString text);
  // The file's "Zesynchronizowane" column is not read: an imported entry is a
  // local change. A row without a readable communion date is skipped and logged.
  static std::vector<FirstCommunion> parseCsvString(const QString &text, const QString &parishId);
};

}  // namespace sarvel
