#pragma once

// The page of the baptism register at "/baptisms": the register's rows of the
// current parish in the shared frame and table, with search, presets, the
// filter dialog, selection and bulk actions, row actions, the form and
// preview dialogs, the data menu (CSV export, template, import) and printing.

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

class QLabel;
class QStackedLayout;

namespace sarvel {

class LiquidSearchField;
class SacramentDataTable;
class SacramentListPageTemplate;
class SavedViewsFilterBar;
class RecordsBulkActionsBar;
class RecordsDataMenuButton;
class SacramentPrintMenuButton;
enum class RecordsDataMenuAction;
enum class RegisterRowAction;

class BaptismsListPage : public QWidget {
  Q_OBJECT
 public:
  explicit BaptismsListPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~BaptismsListPage() override;

  // The register's documents of the print menu, over the list state's rows.
  std::vector<SacramentPrintDefinition> printDefinitions() const;
  // The column headers and the printed row of a list printout.
  static QStringList printHeaders();
  static QStringList printedRow(const Baptism &b);
  // A baptism as its documents show it.
  static PrintableRecord printable(const Baptism &b);

  const QString &activePreset() const { return activePreset_; }
  QStringList selection() const { return selection_; }
  // The rows shown after the preset, in list order.
  const std::vector<Baptism> &shownRows() const { return shown_; }
  QString feedbackLine() const { return feedback_; }
  SacramentDataTable *table() const { return table_; }

  // Page operations (also what the controls run).
  void setPreset(const QString &id);
  void toggleSelected(const QString &id);
  void toggleAll();
  void clearSelection();
  void onSearchChanged(const QString &text);
  QCoro::Task<> openFilter();
  QCoro::Task<> addEntry();
  QCoro::Task<> openPreview(Baptism record);
  QCoro::Task<> editEntry(Baptism record);
  QCoro::Task<> deleteRow(Baptism record);
  QCoro::Task<> bulkDeleteSelected();
  QCoro::Task<> exportRecords(std::vector<Baptism> records, QString word, bool single);
  QCoro::Task<> exportRegister();
  QCoro::Task<> downloadTemplate();
  QCoro::Task<> importCsv();
  QCoro::Task<> handlePrintDefinition(QString definitionId);
  QCoro::Task<> printRecord(Baptism record);
  QCoro::Task<> fastPrint();
  QCoro::Task<> printList();
  QCoro::Task<> bulkPrintSelected();
  QCoro::Task<> scanOcr();
  SacramentPrintMenuButton *printMenu() const { return printMenu_; }
  QCoro::Task<> onDataMenu(RecordsDataMenuAction action);
  void showFeedback(const QString &message, std::optional<QColor> colour = std::nullopt);

  static QColor orange() { return QColor::fromRgba(0xFFFF9800); }
  static QColor red() { return QColor::fromRgba(0xFFF44336); }
  static QColor green() { return QColor::fromRgba(0xFF10B981); }
  static QColor blueGrey() { return QColor::fromRgba(0xFF607D8B); }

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
  std::vector<Baptism> selectedInListOrder() const;
  QCoro::Task<> runDetached(QCoro::Task<> task);
  void printMessageHandler(const QString &message, std::optional<QColor> colour);
  QCoro::Task<> runListPrintout(std::vector<QStringList> rows, std::optional<QString> subtitle);

  platform::state::ProviderContainer *container_;
  platform::state::WidgetRef ref_;
  QStackedLayout *stack_ = nullptr;
  QWidget *placeholder_ = nullptr;
  SacramentListPageTemplate *frame_ = nullptr;
  LiquidSearchField *search_ = nullptr;
  SavedViewsFilterBar *presets_ = nullptr;
  SacramentDataTable *table_ = nullptr;
  SacramentPrintMenuButton *printMenu_ = nullptr;
  QPointer<QWidget> body_;
  QString bodyKey_;
  QLabel *feedbackLabel_ = nullptr;
  QString activePreset_ = QStringLiteral("all");
  QStringList selection_;
  std::vector<Baptism> shown_;
  std::unique_ptr<platform::system::Timer> searchTimer_;
  QString feedback_;
  bool compact_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
