#pragma once

// The offerings report of one period, in Polish: a summary page (grand
// total, totals by category with their shares, totals by payment method)
// and then the gifts, 25 to a page. A plain business document: the regular
// and bold document fonts, no logo, frame, signature or seal.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "features/offerings/domain/entities/offering.h"

class QWidget;

namespace sarvel {

struct OfferingReport {
  // Category name to amount, in the order given (largest first from the repository).
  std::vector<std::pair<QString, double>> totalsByCategory;
  // Stored payment-method name to amount, in the order given.
  std::vector<std::pair<QString, double>> totalsByPaymentMethod;
  // Category identifier to name.
  QHash<QString, QString> categoryNames;
  QDateTime end;
  std::vector<OfferingEntity> offerings;
  QString parishName;
  double total = 0;
  QDateTime start;
};

class OfferingPdfGenerator {
 public:
  static constexpr int kGiftsPerPage = 25;

  // Throws std::runtime_error when the PDF cannot be written.
  static QByteArray generateReport(const OfferingReport &report);
  // Builds the report and hands it to the system print dialog; returns when
  // the dialog has closed. Errors reach the caller.
  static void previewReport(QWidget *parent, const OfferingReport &report);

  // "1 234,56 zł": the currency format of pl_PL.
  static QString money(double amount);
  // amount ÷ total × 100 with one decimal and "%"; zero when the total is not above 0.
  static QString share(double amount, double total);
  // The Polish label of a stored payment-method name, or the key itself.
  static QString methodLabel(const QString &key);
};

}  // namespace sarvel
