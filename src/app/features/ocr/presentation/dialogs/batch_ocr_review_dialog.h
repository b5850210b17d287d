#pragma once

// The review of a batch of recognised records before anything reaches a
// register: a table or cards, the doubtful ones marked and filtered, a
// search, one record corrected in its editor, common values for the
// selection, further scans added, the raw text read, the selection as a CSV
// file, and the selection saved through the list page's save action. A save
// that fails keeps the dialog open; records it stored before it failed
// leave the list, so a second save cannot store them twice.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/ocr/presentation/dialogs/bulk_formula_dialog.h"
#include "core/registers/parish_record_dto.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;
class QButtonGroup;

namespace sarvel {

namespace platform::storage {
class Preferences;
}
class LiquidHoverExpandButton;

struct BatchReviewInputs {
  QString registerCode;
  QString parishId;
  std::optional<QString> parishCode;
  std::optional<QString> parishName;
  std::vector<ParishRecordDto> records;
  std::optional<QString> rawText;
  // Stores the records; throws when it failed (ScanSaveFailure when some were stored).
  std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onSave;
  // Records of further scans, or none.
  std::function<QCoro::Task<std::optional<std::vector<ParishRecordDto>>>()> addMore;
  // The import history and the remembered priests.
  std::shared_ptr<platform::storage::Preferences> preferences;
};

class BatchOcrReviewDialog : public QWidget {
  Q_OBJECT
 public:
  enum Filter { all = 0, toCheck = 1, sure = 2 };

  BatchOcrReviewDialog(BatchReviewInputs inputs, std::function<void(bool)> close, QWidget *parent = nullptr);
  ~BatchOcrReviewDialog() override;

  static bool needsChecking(const ParishRecordDto &record);
  static QString sacramentTitle(const QString &registerCode);
  // The common values on one record; the year reaches only a date that has no four-digit year yet.
  static ParishRecordDto applyBulkFormula(const ParishRecordDto &record, const BulkFormulaResult &values);
  // Header and one row per record, in the given order.
  static QList<QVariantList> csvRows(const std::vector<ParishRecordDto> &records);
  static QString csvFileName(const QString &registerCode, const QDateTime &localNow);
  // Whether the register takes a record without a readable date of its act.
  static bool needsReadableDate(const QString &registerCode);

  const std::vector<ParishRecordDto> &records() const { return records_; }
  const QList<int> &selection() const { return selected_; }
  std::vector<int> visibleIndices() const;
  int warningsCount() const;
  double averageConfidence() const;
  bool isSaving() const { return saving_; }

  void setFilter(Filter filter);
  void setSearch(const QString &text);
  void setTableView(bool table);
  void toggleSelected(int index, bool selected);
  void toggleAll();
  void selectHighConfidence();
  void deleteRecord(int index);
  QCoro::Task<> editRecord(int index);
  QCoro::Task<> openBulkFormulaWizard();
  QCoro::Task<> addScans();
  QCoro::Task<> exportToCsv();
  QCoro::Task<> handleSave();
  // Closing with records still on the list asks first: they are stored nowhere else.
  QCoro::Task<> requestClose();
  void showRawTranscription();

  // The widget's own show() stays beside the dialog's opener.
  using QWidget::show;
  // Opens the review over the page; true after a save, false when closed.
  static QCoro::Task<bool> show(QWidget *context, BatchReviewInputs inputs);

 private:
  void rebuild();
  void buildTable(const std::vector<int> &visible);
  void buildCards(const std::vector<int> &visible);
  std::vector<ParishRecordDto> selectedRecords() const;
  void removeIndices(QList<int> indices);

  BatchReviewInputs in_;
  std::function<void(bool)> close_;
  std::shared_ptr<bool> alive_;
  std::vector<ParishRecordDto> records_;
  QList<int> selected_;
  bool saving_ = false;
  bool asking_ = false;
  bool tableView_ = true;
  QString search_;
  Filter filter_ = all;

  QLabel *count_ = nullptr;
  QLabel *average_ = nullptr;
  QLabel *selectedBadge_ = nullptr;
  QButtonGroup *filters_ = nullptr;
  QStackedWidget *body_ = nullptr;
  QTableWidget *table_ = nullptr;
  QWidget *cards_ = nullptr;
  QVBoxLayout *cardsColumn_ = nullptr;
  QLabel *empty_ = nullptr;
  QCheckBox *all_ = nullptr;
  LiquidHoverExpandButton *bulk_ = nullptr;
  LiquidHoverExpandButton *save_ = nullptr;
};

}  // namespace sarvel
