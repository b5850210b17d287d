#pragma once

// The data-quality review of the local registers: standard forms of what the
// office types (names, streets, postal codes, phones, cities, mass times), the
// scan of one parish into a scored report, and the fixes it proposes.

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/data_quality/domain/entities/data_quality_report.h"
#include "platform/json/json.h"

namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

struct AssistantSuggestion {
  std::optional<QString> suggestedValue;
  QString explanation;
};

// Better proposals for a few findings, from a language model. Never fails:
// trouble gives an empty map.
class DataQualityAssistant {
 public:
  virtual ~DataQualityAssistant() = default;
  // Items: "id", "field_key", "original_value", "current_suggestion".
  virtual QCoro::Task<QHash<QString, AssistantSuggestion>> analyzeFieldsBatch(
      QList<QHash<QString, QString>> items) = 0;
};

// The refusal of a typed value that cannot be written.
class DataQualityFixRefused : public std::runtime_error {
 public:
  explicit DataQualityFixRefused(const QString &message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString &message() const { return message_; }

 private:
  QString message_;
};

class DataQualityService {
 public:
  // The most values one request to the model holds.
  static constexpr int kAssistantItems = 10;

  explicit DataQualityService(std::shared_ptr<data::local::AppDatabase> database,
                              std::shared_ptr<DataQualityAssistant> assistant = nullptr);

  // --- standard forms; each returns a value already in form unchanged ---
  static QString normalizeName(const QString &text);
  static QString normalizeStreet(const QString &text);
  static QString normalizePostalCode(const QString &text);
  static QString normalizePhone(const QString &text);
  static QString normalizeCity(const QString &text);
  static QString stripPolishDiacritics(const QString &text);
  static QString normalizeTimeFormat(const QString &text);
  static QString capitalizeWords(const QString &text);
  static QString capitalizeWord(const QString &word);
  static bool isRomanNumeral(const QString &word);
  static int levenshteinDistance(const QString &a, const QString &b);
  static const QStringList &referenceCities();
  static const QHash<QString, QString> &cityLookupMap();

  // --- the scan ---
  // parishId empty: every parish. Reads only; the rows are examined on the
  // database worker, one table at a time.
  QCoro::Task<DataQualityReport> scanParishData(QString parishId, bool useAssistant = false) const;

  // --- fixes: one record each, revision raised, outbox and audit entries ---
  // True when the record was written (false: it no longer exists). A value
  // that no column can take throws DataQualityFixRefused.
  QCoro::Task<bool> applyManualFix(DataQualityIssue issue, QString value) const;
  // Writes the suggestion of an auto-fixable finding; false for any other.
  QCoro::Task<bool> applyFix(DataQualityIssue issue) const;
  // The auto-fixable findings of the list in one transaction; how many.
  QCoro::Task<int> applyAllAutoFixes(QList<DataQualityIssue> issues) const;

  static Json rowToOutboxPayload(const Json &row, const QString &id);
  // Whether a typed value for a duplicate act asks to delete it.
  static bool isDeletionRequest(const QString &value);

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<DataQualityAssistant> assistant_;
};

}  // namespace sarvel
