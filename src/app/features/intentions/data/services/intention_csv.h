#pragma once

// The intentions CSV file: thirteen columns, export with guarded cells, the
// template, and the import with its accepted header alternatives.

#include <QString>
#include <QStringList>
#include <vector>

#include "features/intentions/domain/entities/intention.h"

namespace sarvel {

class IntentionCsv {
 public:
  static const QStringList &headers();
  static QStringList toCsvRow(const Intention &intention);
  // Header row, then one guarded row per intention; "," and CR LF after each row.
  static QString buildCsvString(const std::vector<Intention> &intentions);
  static QString generateEmptyTemplate();
  // Throws FormatException("Plik CSV jest pusty lub nieprawidłowy") for fewer than two rows.
  // `rowErrors`, when given, receives "Wiersz N: reason" for each row not read.
  static std::vector<Intention> importFromCsv(const QString &text, QStringList *rowErrors = nullptr);
  static bool parseBool(const std::optional<QString> &text);
  // "1 234,50 zł" reads as 1234.5; text that is not a number as 0.
  static double parseAmount(const std::optional<QString> &text);
  // The shortest decimal form with at least one decimal place ("100.0").
  static QString amountText(double amount);
};

}  // namespace sarvel
