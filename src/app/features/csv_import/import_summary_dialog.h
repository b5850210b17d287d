#pragma once

// The end of a CSV import: the counts, the file rows skipped with their
// reasons when the register lists them, and with duplicates the choice to
// keep the existing records or overwrite them.

#include <QFrame>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include "core/domain/import_record.h"
#include "features/csv_import/universal_import_handler.h"

namespace sarvel {

class ModalRoute;

class ImportSummaryDialog : public QFrame {
  Q_OBJECT

 public:
  ImportSummaryDialog(const QString &registerName, const ImportStats &stats, ModalRoute *route,
                      QWidget *parent = nullptr, const QStringList &errorRows = {});

  // Completes with the choice; a tap outside (only without duplicates) or
  // any other close yields keepExisting.
  static QCoro::Task<ImportSummaryAction> show(QWidget *context, QString registerName, ImportStats stats,
                                               QStringList errorRows = {});
  // Opens the dialog; the route carries the answer.
  static ModalRoute *open(QWidget *context, const QString &registerName, const ImportStats &stats,
                          const QStringList &errorRows = {});
};

}  // namespace sarvel
