#pragma once

// The A4 list of the mass intentions of a period: the parish's header on
// every page, the period line, then a grey bar per day in date order with a
// small table of that day's intentions sorted by their time text, the
// signature, and the page number with the time of printing at the foot.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace sarvel {

struct IntentionItemData {
  QDateTime date;
  QString time;  // as stored; empty when none
  QString description;
  QString orderedBy;
  double amount = 0;
  bool isPaid = false;
  std::optional<QString> notes;
  bool operator==(const IntentionItemData &) const = default;
};

struct IntentionsListData {
  QDateTime startDate;
  QDateTime endDate;
  QString parishName;  // carried, not drawn (the header takes the configuration's)
  QString diocese;
  std::vector<IntentionItemData> intentions;
  QDateTime generatedAt;
  std::optional<QString> priestName;
  std::optional<QString> notes;
  bool operator==(const IntentionsListData &) const = default;
};

struct IntentionsListPdfInput {
  IntentionsListData data;
  QString parishName;  // of the header; "PARAFIA" when empty
  QString parishAddress;
  std::optional<QByteArray> logo;
  std::optional<QByteArray> signature;
  QDateTime printedAt;
};

class IntentionsListPdfGenerator {
 public:
  // "Okres: dd.MM.yyyy - dd.MM.yyyy".
  static QString subtitle(const IntentionsListData &data);
  // Throws std::runtime_error when the PDF cannot be written.
  static QByteArray generate(const IntentionsListPdfInput &input);
};

}  // namespace sarvel
