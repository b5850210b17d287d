#pragma once

// The office's browser over the local audit trail: filters, a paged table,
// the comparison of values, the record's history and the CSV export.

#include <QDateTime>
#include <QWidget>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/audit_logs/domain/entities/audit_log_entry.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;

namespace sarvel {

namespace platform::state {
class ProviderContainer;
class WidgetRef;
}  // namespace platform::state

class AuditLogsPage : public QWidget {
  Q_OBJECT
 public:
  explicit AuditLogsPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~AuditLogsPage() override;

  // The export's rows and file name (header first), as written.
  static QString exportCsvText(const std::vector<AuditLogEntry> &entries);
  static QString exportFileName(const QDateTime &localNow);
  // The record id as the table shows it.
  static QString shortRecordId(const std::optional<QString> &id);

  QCoro::Task<> exportToCsv();
  QCoro::Task<> showDiffDialog(AuditLogEntry entry);

 protected:
  // Below 600 pixels the header's buttons show only their icons, so the page never scrolls sideways.
  void resizeEvent(QResizeEvent *event) override;

 private:
  void refresh();
  void fillTable(const std::vector<AuditLogEntry> &entries);
  void resetFilters();
  void pickDateRange();

  platform::state::ProviderContainer &container_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  QLineEdit *search_ = nullptr;
  QToolButton *clearSearch_ = nullptr;
  QComboBox *tableFilter_ = nullptr;
  QComboBox *actionFilter_ = nullptr;
  QPushButton *dateRange_ = nullptr;
  QPushButton *reset_ = nullptr;
  QLabel *count_ = nullptr;
  QLabel *range_ = nullptr;
  QStackedWidget *body_ = nullptr;
  QLabel *message_ = nullptr;
  QTableWidget *table_ = nullptr;
  QPushButton *refreshButton_ = nullptr;
  QPushButton *exportButton_ = nullptr;
  QLabel *title_ = nullptr;
  bool narrow_ = false;
  QPushButton *previous_ = nullptr;
  QPushButton *next_ = nullptr;
};

}  // namespace sarvel
