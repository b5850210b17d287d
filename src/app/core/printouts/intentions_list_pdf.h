#pragma once

// The A4 list of the mass intentions of a period in the parish's print
// style: the parish's header on every page (none in the minimalist style),
// the period line, then a grey bar per day in date order with a small table
// of that day's intentions in the order of their times, the signature, the
// watermark, and the page number with the time of printing at the foot (at
// the end of the body in a style without a footer). A day's block moves
// whole to the next page; a day longer than a page runs over pages.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "core/printouts/pdf_style.h"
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
  QString diocese;
  QString phone;
  QString email;
  bool hasParish = false;
  PdfStyle style = PdfStyle::modern();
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
  // The order of a day's intentions: none first, then by the time of day
  // ("7:00" before "18:00"), a text that is no time last, by its letters.
  static bool timeBefore(const QString &a, const QString &b);
};

}  // namespace sarvel
