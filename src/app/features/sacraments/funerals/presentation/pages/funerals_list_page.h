#pragma once

// The page of the funeral register at "/funerals": the register's entries of
// the current parish in the shared frame and table, with search, presets, the
// filter dialog, selection and bulk actions, row actions, the form and
// preview dialogs, the data menu (CSV export, template, import, scans), the
// print menu, the list printouts and Ctrl+P.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

class QLabel;
class QStackedLayout;

namespace sarvel {

class LiquidSearchField;
class SacramentDataTable;
class SacramentListPageTemplate;
class SavedViewsFilterBar;
class SacramentPrintMenuButton;
enum class RecordsDataMenuAction;

class FuneralsListPage : public QWidget {
  Q_OBJECT
 public:
  explicit FuneralsListPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~FuneralsListPage() override;

  // The funeral documents of the print menu, the certificate first; without
  // an entry they let the user choose one of the list state's entries.
  std::vector<SacramentPrintDefinition> printDefinitions() const;
  // How one entry reads in the documents.
  static PrintableRecord printable(const Funeral &f);
  // The columns of the list printouts.
  static QStringList printHeaders();

  const QString &activePreset() const { return activePreset_; }
  QStringList selection() const { return selection_; }
  // The entries shown after the preset, in list order.
  const std::vector<Funeral> &shownRows() const { return shown_; }
  QString feedbackLine() const { return feedback_; }
  SacramentDataTable *table() const { return table_; }
  SacramentPrintMenuButton *printMenu() const { return printMenu_; }

  // Page operations (also what the controls run).
  void setPreset(const QString &id);
  void toggleSelected(const QString &id);
  void toggleAll();
  void clearSelection();
  void onSearchChanged(const QString &text);
  QCoro::Task<> openFilter();
  QCoro::Task<> addEntry(bool dictate = false);
  QCoro::Task<> openPreview(Funeral entry);
  QCoro::Task<> editEntry(Funeral entry);
  QCoro::Task<> deleteRow(Funeral entry);
  QCoro::Task<> bulkDeleteSelected();
  QCoro::Task<> exportRecords(std::vector<Funeral> entries, QString word, bool single);
  QCoro::Task<> exportRegister();
  QCoro::Task<> bulkExportSelected();
  QCoro::Task<> downloadTemplate();
  QCoro::Task<> importCsv();
  QCoro::Task<> handlePrintDefinition(QString definitionId);
  QCoro::Task<> printRow(Funeral entry);
  QCoro::Task<> printList(bool selectionOnly);
  QCoro::Task<> fastPrint();
  QCoro::Task<> scanImport();
  QCoro::Task<> onDataMenu(RecordsDataMenuAction action);
  void showFeedback(const QString &message, std::optional<QColor> colour = std::nullopt);
  void printMessageHandler(const QString &message, std::optional<QColor> colour);

  static QStringList pdfRow(const Funeral &f);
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
  std::vector<Funeral> selectedInListOrder() const;
  QCoro::Task<> runListPrintout(std::vector<QStringList> rows, std::optional<QString> subtitle);

  platform::state::ProviderContainer *container_;
  platform::state::WidgetRef ref_;
  QStackedLayout *stack_ = nullptr;
  QWidget *placeholder_ = nullptr;
  SacramentListPageTemplate *frame_ = nullptr;
  LiquidSearchField *search_ = nullptr;
  SavedViewsFilterBar *presets_ = nullptr;
  SacramentPrintMenuButton *printMenu_ = nullptr;
  SacramentDataTable *table_ = nullptr;
  QPointer<QWidget> body_;
  // Over the table's top right corner while a reload runs.
  QPointer<QWidget> refreshing_;
  QString bodyKey_;
  QLabel *feedbackLabel_ = nullptr;
  QString activePreset_ = QStringLiteral("all");
  QStringList selection_;
  std::vector<Funeral> shown_;
  std::unique_ptr<platform::system::Timer> searchTimer_;
  QString feedback_;
  bool compact_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
