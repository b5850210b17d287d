#pragma once

// Merges a dictated or scanned field map into a form without overwriting
// what the user typed, unless a correction was asked for. A value is the
// first present, non-null value among a key and its alternatives; filled and
// corrected fields join the form's set of dictated highlight keys.

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "core/registers/ui/field_merge_report.h"

namespace sarvel {

class TextEditingController;

// Snake-case keys to values (texts, dates, lists); "_explicit_corrections"
// lists the keys the speaker corrected on purpose.
using DictationFields = QVariantMap;

struct DictationDate {
  std::optional<QDate> date;
  QString display;  // "dd.MM.yyyy", or the trimmed text that did not read
  bool operator==(const DictationDate &) const = default;
};

class DictationFormBinder {
 public:
  static inline const QString kExplicitCorrections = QStringLiteral("_explicit_corrections");

  // `dictated` is the form's set, extended by every populated or corrected bind.
  static DictationFormBinder fromMap(QSet<QString> &dictated, const DictationFields &fields);

  std::optional<QString> extractValue(const QString &key, const QStringList &alternativeKeys = {}) const;
  bool isCorrectionIntended(const QString &key, const QStringList &alternativeKeys = {}) const;

  void bindText(TextEditingController *controller, const QString &key, const QString &highlightKey,
                const QStringList &alternativeKeys = {});
  void bindDate(const QStringList &alternativeKeys, TextEditingController *controller, const QString &key,
                const QString &highlightKey);
  void bindNotes(const QStringList &alternativeKeys, TextEditingController *controller);
  // `apply` receives the value; the caller tells whether its field is empty now.
  void bindCustom(const QStringList &alternativeKeys, const QString &key, const std::function<void(const QString &)> &apply,
                  bool isCurrentEmpty, const std::optional<QString> &incomingVal = std::nullopt,
                  const QString &highlightKey = QString());

  // A new entry: a field the user has not typed into holds the form's
  // proposal (today's date, the next act number, the parish, the priest),
  // which a dictated value replaces like an empty field.
  void setReplacesProposals(bool replaces) { replacesProposals_ = replaces; }

  FieldMergeReport finish() const { return report_; }

  // d.M.yyyy, yyyy-M-d, d/M/yyyy, d-M-yyyy or an ISO date-time; a date value as it is.
  static DictationDate parseFlexibleDate(const QVariant &value);
  // The text of a map value, or none for a missing or null one.
  static std::optional<QString> textOf(const QVariant &value);

 private:
  DictationFormBinder(QSet<QString> &dictated, DictationFields fields);
  void applyText(TextEditingController *controller, const QString &key, const QString &highlightKey,
                 const QStringList &alternativeKeys, const QString &value);

  QSet<QString> *dictated_;
  QSet<QString> previous_;
  QSet<QString> corrections_;
  DictationFields fields_;
  FieldMergeReport report_;
  bool replacesProposals_ = false;
};

}  // namespace sarvel
