#pragma once

// What this computer imported from scans, per parish: one entry per saved
// batch of reviewed records (newest first, at most 50) and the priest names
// met in them (oldest first, at most 30), so later recognitions of the parish
// know which priests to expect. Everything lives in the preference store as
// lists of texts; the updates of one list run one after another. No
// operation raises.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/parish_record_dto.h"

namespace sarvel {

namespace platform::storage {
class Preferences;
}

struct ParishOcrImportSession {
  QString id;
  QString parishId;
  std::optional<QString> parishCode;
  QString sacramentType = QStringLiteral("chrzest");
  QDateTime importedAt;
  QStringList filenames;
  int recordsCount = 0;
  QString summary;
  std::optional<QString> recordsJson;
  bool isHumanVerified = true;
  std::optional<QDateTime> verifiedAt;
  std::optional<QString> operatorNotes;

  QString toJsonText() const;
  // None for text that is not a JSON object or holds a value of the wrong type.
  static std::optional<ParishOcrImportSession> fromJsonText(const QString &text);
};

class ParishOcrImportHistoryService {
 public:
  static constexpr int kMaxImports = 50;
  static constexpr int kMaxPriests = 30;

  static QString importsKey(const QString &parishId);
  static QString priestsKey(const QString &parishId);
  static QString streetsKey(const QString &parishId);
  // "12/1950: Jan Kowalski, ..." of the first three records, or "N pozycji".
  static QString summaryOf(const std::vector<ParishRecordDto> &records);

  static QCoro::Task<> recordImport(platform::storage::Preferences &store, std::optional<QString> parishCode,
                                    QString parishId, std::vector<ParishRecordDto> records, QString sacramentType);
  static QCoro::Task<> rememberPriest(platform::storage::Preferences &store, QString parishId, QString name);
  static QStringList getRememberedPriests(const platform::storage::Preferences &store, const QString &parishId);
  static QStringList getRememberedStreets(const platform::storage::Preferences &store, const QString &parishId);
  static std::vector<ParishOcrImportSession> getImportsForParish(const platform::storage::Preferences &store,
                                                                 const QString &parishId);
};

}  // namespace sarvel
