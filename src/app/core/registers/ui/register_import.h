#pragma once

// One CSV import of a register list as the import feature runs it: the page
// hands in how to read the records, give them the parish, store a batch and
// follow up; the import shows the progress, the summary and the errors.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "core/domain/import_record.h"
#include "core/registers/ui/register_record.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

struct RegisterImportRun {
  QWidget *page = nullptr;
  platform::state::ProviderContainer *container = nullptr;
  QString label;
  // The page is still on screen.
  std::function<bool()> mounted;
  std::function<QCoro::Task<>()> downloadTemplate;
  // The office's parish, safety copy and synchronisation take part.
  bool withOfficeData = false;
  // The rows the reading skipped, listed in the summary; none where the register does not list them.
  std::shared_ptr<QStringList> rowErrors;
  std::function<QCoro::Task<RegisterRecords>()> load;
  std::function<RegisterRecord(const RegisterRecord &, const QString &)> assignParish;
  std::function<QCoro::Task<ImportStats>(RegisterRecords, bool overwrite)> storeBatch;
  std::function<void(const RegisterRecords &, const RegisterRecords &)> afterImport;
};

}  // namespace sarvel
