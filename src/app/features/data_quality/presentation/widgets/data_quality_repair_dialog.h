#pragma once

// Where the office reviews the data-quality findings and repairs them: the
// score, filters by category or to the safe automatic fixes, one card per
// finding, and the repair of all visible automatic fixes at once.

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>
#include <optional>

#include "features/data_quality/domain/entities/data_quality_report.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QHBoxLayout;

namespace sarvel {

class LiquidHoverExpandButton;

class DataQualityRepairDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kNarrowWidth = 700;
  static constexpr qint64 kFixedShownMs = 380;
  static constexpr qint64 kCollapseMs = 360;

  explicit DataQualityRepairDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~DataQualityRepairDialog() override;
  // Opens the dialog (modal) over parent.
  static DataQualityRepairDialog *show(platform::state::ProviderContainer &container, QWidget *parent);

  // The dialog's own state, for tests and the cards.
  const std::optional<DataQualityIssueCategory> &selectedCategory() const { return selectedCategory_; }
  bool autoFixOnly() const { return autoFixOnly_; }
  const QSet<QString> &hiddenIds() const { return hiddenIds_; }
  const QSet<QString> &fixedIds() const { return fixedIds_; }
  const QSet<QString> &savingIds() const { return savingIds_; }
  bool isApplyingAll() const { return applyingAll_; }
  // The automatic fixes the office ticked for the bulk repair.
  const QSet<QString> &tickedIds() const { return tickedIds_; }
  void setTicked(const QString &issueId, bool ticked);
  QList<DataQualityIssue> visibleIssues() const;
  QString lastSnackBar() const { return lastSnack_; }

  // The card actions.
  void autoFix(const DataQualityIssue &issue);
  void manualFix(const DataQualityIssue &issue, const QString &value);
  void openManualEntry(const DataQualityIssue &issue);

 private:
  void rebuild();
  QWidget *findingsView(const DataQualityReport &report);
  void rescan(bool assistant);
  void retry();
  void fixAll(QList<DataQualityIssue> issues);
  void afterRepair(const DataQualityIssue &issue);
  void snack(const QString &text, bool error);
  void after(qint64 ms, std::function<void()> step);
  bool narrow() const { return width() < kNarrowWidth; }

  platform::state::ProviderContainer &container_;
  platform::state::ProviderSubscription subscription_;
  std::optional<DataQualityReport> report_;
  std::optional<DataQualityIssueCategory> selectedCategory_;
  bool autoFixOnly_ = false;
  QSet<QString> savingIds_, fixedIds_, collapsingIds_, hiddenIds_, tickedIds_;
  // The bulk repair's button and the fixes it may apply (the visible safe ones).
  QPointer<LiquidHoverExpandButton> fixAllButton_;
  QList<DataQualityIssue> fixable_;
  void updateFixAll();
  // Repaired cards shown green until they shrink away, though the rescan
  // that followed the repair no longer lists them.
  QList<DataQualityIssue> repairedShown_;
  bool applyingAll_ = false;
  QString lastSnack_;
  QStackedWidget *body_ = nullptr;
  QLabel *snackBar_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<platform::system::Timer> snackTimer_;
  std::vector<std::unique_ptr<platform::system::Timer>> timers_;
};

// The small dialog in which a value is typed for one finding.
// The field is a register's act number (its kind's act column, or a duplicate act's finding).
bool dataQualityIsActNumberField(const QString &fieldKey);

class DataQualityManualEntryDialog : public QDialog {
  Q_OBJECT
 public:
  explicit DataQualityManualEntryDialog(const DataQualityIssue &issue, QWidget *parent = nullptr);
  // The accepted value, trimmed.
  QString value() const { return value_; }
  QString text() const;
  void setText(const QString &text);
  void applyTemplate(const QString &text);
  bool isMultiline() const { return multi_ != nullptr; }
  // Why the text is no act number (as the register forms check it), or none.
  static std::optional<QString> actNumberProblem(const QString &text);
  // A duplicate number's repair that gives the record the number the other act holds, or none.
  static std::optional<QString> takenNumberProblem(const DataQualityIssue &issue, const QString &text);
  // Validates; accepts the dialog when the value is not blank.
  void save();

 private:
  QLineEdit *single_ = nullptr;
  QPlainTextEdit *multi_ = nullptr;
  QLabel *error_ = nullptr;
  QString value_;
  // The field is a register's act number: checked as its form checks it.
  bool actNumber_ = false;
  DataQualityIssue issue_;
};

}  // namespace sarvel
