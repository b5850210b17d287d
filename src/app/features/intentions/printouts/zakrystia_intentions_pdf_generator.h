#pragma once

// The sacristy sheet: the given intentions grouped by day (in the order the
// days first appear, each day's intentions in the given order) as an A4 list
// for the sacristan and the celebrants, with the parish and the print time
// in the header and the page numbers in the footer of every page.

#include <QByteArray>
#include <QString>
#include <vector>

#include "features/intentions/domain/entities/intention.h"

class QWidget;

namespace sarvel {

class ZakrystiaIntentionsPdfGenerator {
 public:
  // The product's address printed in the footer.
  static QString productAddress();
  // "wtorek, 5 marca 2024": the text a day group is keyed and headed by.
  static QString dateText(const QDateTime &date);

  // Throws std::runtime_error when the PDF cannot be written.
  static QByteArray generatePdf(const std::vector<Intention> &intentions, const QString &parishName);
  // Draws the sheet and hands it to the system's print dialog as
  // "Intencje_Zakrystia.pdf"; errors reach the caller.
  static void printZakrystiaSheet(QWidget *parent, const std::vector<Intention> &intentions, const QString &parishName);
};

}  // namespace sarvel
