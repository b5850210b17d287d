#pragma once

// Turns one Polish sentence about a mass intention (a day, a time, for whom,
// from whom, the offering) into its parts, offline, with fixed patterns.

#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

struct ParsedIntentionResult {
  QString description;
  std::optional<QDateTime> date;  // absent only for an empty sentence
  std::optional<QString> time;    // "HH:mm"
  std::optional<QString> orderedBy;
  std::optional<double> amount;
  bool isPaid = false;
  bool isDeceased = false;

  // For diagnostics only.
  QString toString() const;
  bool operator==(const ParsedIntentionResult &) const = default;
};

class AIIntentionParserService {
 public:
  // referenceDate defaults to the current local time.
  static ParsedIntentionResult parse(const QString &text, std::optional<QDateTime> referenceDate = std::nullopt);

  // The recognised day (local midnight), or none.
  static std::optional<QDateTime> extractDate(const QString &text, const QDateTime &reference);
  // The sentence without its recognised parts, tidied.
  static QString extractDescription(const QString &text, const std::optional<QString> &orderedBy);
};

}  // namespace sarvel
