#pragma once

// The CSV file of the families register: the export of households (through
// the formula guard), the Polish import template and the reading of a file
// into households, not yet stored.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/families/domain/entities/family.h"

namespace sarvel {

class FamilyCsvDataSource {
 public:
  // The thirteen header texts of the export and the template, in file order.
  static const QStringList &headers();
  // The keys under which the import reads the same columns.
  static const QStringList &keys();

  // The export text: the header row and one guarded row per household.
  static QString buildCsvString(const std::vector<Family> &families);
  // The written path, or "" when the save dialog was cancelled.
  static QCoro::Task<QString> exportFamiliesToCsv(std::vector<Family> families, std::optional<QString> parishName = {});
  static QString generatePolishTemplate();
  // Picks a file; an empty list when none was chosen or it is blank.
  static QCoro::Task<std::vector<Family>> importFamiliesFromCsv(QString parishId,
                                                                std::shared_ptr<QStringList> rowErrors = {});
  // A file's text, mapped onto the thirteen keys, into households. A row the
  // household form would refuse (no family name) is not read: `rowErrors`,
  // when given, receives "Wiersz " + its file line + ": " + the reason.
  static std::vector<Family> parseText(const QString &text, const QString &parishId, QStringList *rowErrors = nullptr);
  // Parsed rows, the first being the header row; throws FormatException with
  // "Plik CSV jest pusty lub nieprawidłowy" for fewer than two rows.
  static std::vector<Family> parseRows(const QList<QStringList> &rows, const QString &parishId,
                                       QStringList *rowErrors = nullptr);
};

}  // namespace sarvel
