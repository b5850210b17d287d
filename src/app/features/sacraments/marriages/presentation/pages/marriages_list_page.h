#pragma once

// The page of the marriage register at "/marriages": the register's rows of
// the current parish in the shared frame and table, with search, presets, the
// filter dialog, selection and bulk actions, row actions, the edit and
// preview dialogs, the data menu (CSV export, template, import, scans) and
// printing (the documents, the list PDF with its scope choice, the selection).

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "features/parish_setup/domain/entities/parish_configuration.h"
#include "features/sacraments/marriages/domain/entities/marriage_with_spouses.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

class QLabel;
class QStackedLayout;

namespace sarvel {

class LiquidSearchField;
class SacramentDataTable;
class SacramentListPageTemplate;
class SacramentPrintMenuButton;
class SavedViewsFilterBar;
enum class RecordsDataMenuAction;

class MarriagesListPage : public QWidget {
  Q_OBJECT
 public:
  explicit MarriagesListPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~MarriagesListPage() override;

  // The print menu: the list PDF, then the register's documents over the list state's rows.
  std::vector<SacramentPrintDefinition> printDefinitions();
  static QStringList printHeaders();
  static PrintableRecord printable(const Marriage &m);
  // The parish address of the list PDF, or none.
  static std::optional<QString> formatParishAddress(const std::optional<ParishConfiguration> &configuration);
  // Whole register (true), filtered list (false) or cancelled (none).
  static QCoro::Task<std::optional<bool>> showPrintScopeSelectionDialog(QWidget *context, int shown, int total);

  const QString &activePreset() const { return activePreset_; }
  QStringList selection() const { return selection_; }
  // The rows shown after the preset, in list order.
  const std::vector<MarriageWithSpouses> &shownRows() const { return shown_; }
  QString feedbackLine() const { return feedback_; }
  SacramentDataTable *table() const { return table_; }
  SacramentPrintMenuButton *printMenu() const { return printMenu_; }

  void setPreset(const QString &id);
  void toggleSelected(const QString &id);
  void toggleAll();
  void clearSelection();
  void onSearchChanged(const QString &text);
  QCoro::Task<> openFilter();
  QCoro::Task<> addEntry(bool dictation = false);
  QCoro::Task<> openPreview(MarriageWithSpouses row);
  QCoro::Task<> editEntry(Marriage record);
  QCoro::Task<> deleteRow(Marriage record);
  QCoro::Task<> bulkDeleteSelected();
  QCoro::Task<> exportRecords(std::vector<Marriage> records, QString word, int count);
  QCoro::Task<> exportRegister();
  QCoro::Task<> downloadTemplate();
  QCoro::Task<> importCsv();
  QCoro::Task<> onDataMenu(RecordsDataMenuAction action);
  QCoro::Task<> handlePrintDefinition(QString definitionId);
  QCoro::Task<> generateMarriagesListPdf(QWidget *context);
  QCoro::Task<> bulkPrintSelected();
  QCoro::Task<> printRecord(Marriage record);
  QCoro::Task<> fastPrint();
  QCoro::Task<> scanOcr();
  void printMessageHandler(const QString &message, std::optional<QColor> colour);
  void showFeedback(const QString &message, std::optional<QColor> colour = std::nullopt);

  static QColor orange() { return QColor::fromRgba(0xFFFF9800); }
  static QColor red() { return QColor::fromRgba(0xFFF44336); }
  static QColor green() { return QColor::fromRgba(0xFF10B981); }

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void rebuild();
  void rebuildBody();
  void rebuildBulkBar();
  void reload();
  QString parishId() const;
  bool testMode() const;
  std::vector<Marriage> selectedInListOrder() const;
  void placeFeedback();

  platform::state::ProviderContainer *container_;
  platform::state::WidgetRef ref_;
  QStackedLayout *stack_ = nullptr;
  QWidget *placeholder_ = nullptr;
  SacramentListPageTemplate *frame_ = nullptr;
  LiquidSearchField *search_ = nullptr;
  SavedViewsFilterBar *presets_ = nullptr;
  SacramentDataTable *table_ = nullptr;
  QPointer<QWidget> body_;
  QString bodyKey_;
  QLabel *feedbackLabel_ = nullptr;
  QString activePreset_ = QStringLiteral("all");
  QStringList selection_;
  std::vector<MarriageWithSpouses> shown_;
  std::unique_ptr<platform::system::Timer> searchTimer_;
  QString feedback_;
  SacramentPrintMenuButton *printMenu_ = nullptr;
  bool compact_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
