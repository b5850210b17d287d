#pragma once

// The findings of a data-quality scan of one parish and its score.

#include <QList>
#include <QString>
#include <optional>

namespace sarvel {

enum class DataQualityTargetType {
  family,
  familyMember,
  baptism,
  marriage,
  funeral,
  confirmation,
  firstCommunion,
  intention,
  offering
};

enum class DataQualityIssueCategory {
  textFormatting,
  addressAndPostal,
  contactAndPhone,
  missingRequired,
  duplicateCandidate,
  chronologicalMismatch,
  financialAnomaly,
  canonicalAnnotations
};

struct DataQualityIssue {
  QString id;
  DataQualityTargetType targetType = DataQualityTargetType::family;
  QString targetId;
  QString targetLabel;
  QString fieldLabel;
  QString fieldKey;
  std::optional<QString> originalValue;
  QString currentSuggestion;
  QString description;
  DataQualityIssueCategory category = DataQualityIssueCategory::textFormatting;
  bool isAutoFixable = false;
  std::optional<QString> assistantExplanation;
  // A suspected duplicate act: the earlier record it repeats, shown beside it.
  QString relatedId;
  QString relatedLabel;
  // The proposal came from a language model and waits for a person's yes.
  bool fromAssistant = false;
  // The parish whose scan found it: it is repaired only while that parish is chosen.
  QString parishId;

  bool operator==(const DataQualityIssue &) const = default;
};

struct DataQualityReport {
  int recordsScanned = 0;
  double score = 100.0;
  QList<DataQualityIssue> issues;

  int autoFixableCount() const;
  // The findings that wait for a person (the rest of the list).
  int manualReviewCount() const { return int(issues.size()) - autoFixableCount(); }
  bool operator==(const DataQualityReport &) const = default;
};

// 100 with no findings or no records; otherwise 0.8 per auto-fixable finding
// and 1.6 per other, over 1.5 per record, kept within 0.5..60 and taken from
// 100, one decimal.
double dataQualityScore(int recordsScanned, const QList<DataQualityIssue> &issues);

}  // namespace sarvel
