#pragma once

// The book of offerings as spreadsheet files: the import template, the
// reading of an imported file into gifts, the list export and the summary
// export. Files written here use ";", CRLF and quotes only where a cell needs
// them; amounts are read in Polish settings ("1.234,56" is 1234.56).

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

#include "features/offerings/domain/entities/offering.h"

namespace sarvel {

// One row of a file that did not read; its line counts from 1 at the header.
struct OfferingCsvRowError {
  int line = 0;
  QString reason;
};

struct OfferingCsvParse {
  std::vector<OfferingEntity> offerings;
  std::vector<OfferingCsvRowError> errors;
};

class OfferingCsvDatasource {
 public:
  using Totals = std::vector<std::pair<QString, double>>;

  static QStringList headers();
  static QString generateEmptyTemplate();

  // The file's gifts in file order. A row whose amount or date does not read
  // is a row error, never 0 PLN or now; a category not among the names goes
  // to "Inna ofiara lub darowizna". Throws AppError for a file without data
  // rows or without the columns "Data" and "Kwota".
  static OfferingCsvParse importOfferingsFromCsv(const QString &parishId, const QString &text,
                                                 const QHash<QString, QString> &categoryIdsByName);

  // "1 234,56 zł", "1.234,56", "PLN 50", "100.00"; none for anything else.
  static std::optional<double> parseAmount(const QString &text);
  static QString paymentMethodOfCell(const QString &cell);

  static QString buildCsvString(const std::vector<OfferingEntity> &offerings,
                                const QHash<QString, QString> &categoryNamesById);
  static QString buildSummaryCsvString(const Totals &byCategory, const Totals &byPaymentMethod, const QDateTime &start,
                                       const QDateTime &end, double total);

  // The saved file's path, "" when the user cancelled.
  static QCoro::Task<QString> exportToCsv(std::vector<OfferingEntity> offerings,
                                          QHash<QString, QString> categoryNamesById, QString parishName);
  static QCoro::Task<QString> exportSummaryToCsv(Totals byCategory, Totals byPaymentMethod, QDateTime start,
                                                 QDateTime end, double total, QString parishName);
};

}  // namespace sarvel
