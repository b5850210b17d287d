#pragma once

// The page of a register, one class for every register: the list of the
// register's list state in the shared frame and table, with search, presets,
// the filter dialog, selection and bulk actions, row actions, the form,
// preview and filter dialogs and the data menu (CSV export, template, import
// with undo), printing, dictation and scans, over the register's
// `RegisterListDescription`. The registers' own page classes are thin
// facades that give it their description.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/registers/ui/register_list_description.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "platform/sql/database.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

class QKeyEvent;
class QLabel;
class QStackedLayout;

namespace sarvel {

enum class RecordsDataMenuAction;
class LiquidSearchField;
class SavedViewsFilterBar;
class SacramentDataTable;
class SacramentListPageTemplate;
class SacramentPrintMenuButton;

class RegisterListPage : public QWidget {
 public:
  RegisterListPage(platform::state::ProviderContainer &container, RegisterListDescription description,
                   QWidget *parent = nullptr);
  ~RegisterListPage() override;

  const RegisterListDescription &description() const { return d_; }
  const QString &activePreset() const { return activePreset_; }
  QStringList selection() const { return selection_; }
  const RegisterRecords &shownRecords() const { return shown_; }
  // Counts the changes of the shown records, for a typed copy to know when it is stale.
  quint64 shownGeneration() const { return shownGeneration_; }
  QString feedbackLine() const { return feedback_; }
  SacramentDataTable *table() const { return table_; }
  // The print button, for registers that describe their printouts.
  SacramentPrintMenuButton *printMenu() const { return printMenu_; }
  // The last request handed to the print, dictation and scan hook.
  QString lastCaptureRequest() const { return lastCapture_; }

  void setPreset(const QString &id);
  void toggleSelected(const QString &id);
  void toggleAll();
  void clearSelection();
  void onSearchChanged(const QString &text);

  QCoro::Task<> openFilter();
  QCoro::Task<> addEntry();
  QCoro::Task<> editRecord(RegisterRecord record);
  QCoro::Task<> previewRecord(RegisterRecord record);
  QCoro::Task<> deleteRecord(RegisterRecord record);
  QCoro::Task<> bulkDeleteSelected();
  QCoro::Task<> exportRecordList(RegisterRecords records, bool single);
  QCoro::Task<> exportRegister();
  QCoro::Task<> downloadTemplate();
  QCoro::Task<> importCsv();
  QCoro::Task<> onDataMenu(RecordsDataMenuAction action);

  // Printing, dictation and scanning: "dictate", "scan", "print:list",
  // "print:selected" (the ids), "print:row" (the entry's id) and "print:" with
  // a definition of the menu.
  void captureHook(const QString &request, const QStringList &ids);

  // The printouts' messages: a line of the log in the test environment (and
  // the page's feedback line), else a toast by the colour, while shown.
  void printMessageHandler(const QString &message, std::optional<QColor> colour);

  // A definition of the print menu, for the whole register (no entry given).
  QCoro::Task<> handlePrintDefinition(QString id);
  // The list printout of the data menu: the menu's list printout, else the held rows as the register's book.
  QCoro::Task<> printList();
  QCoro::Task<> printSelected();
  // The row's print: its first document, or the register's documents to choose from, for this entry.
  QCoro::Task<> printRecord(RegisterRecord record);
  // Ctrl+P: the first selected entry in list order, else the first entry, printed as its row prints.
  QCoro::Task<> fastPrint();
  QCoro::Task<> printEntry(RegisterRecord record, PrintFeedback feedback);
  // The messages of a row's and the fast print: the page's printout messages, or the page's feedback
  // straight in the register's print colour.
  PrintFeedback fastPrintFeedback();

  QCoro::Task<> dictateEntry();
  // Several scans reviewed and stored as new entries of the page's parish.
  QCoro::Task<> scanRecords();

  void showFeedback(const QString &message, std::optional<QColor> colour = std::nullopt);

  static QColor orange() { return QColor::fromRgba(0xFFFF9800); }
  static QColor red() { return QColor::fromRgba(0xFFF44336); }
  static QColor green() { return QColor::fromRgba(0xFF10B981); }

 protected:
  platform::state::ProviderContainer &container() const { return *container_; }

  // What a continuation of the page holds across a wait: true while both the
  // page and the container it reads are alive (a test's next fixture, or a
  // sign-out, may have replaced the container meanwhile).
  class PageRef {
   public:
    explicit PageRef(RegisterListPage *page) : page_(page), container_(page->container_->lifetime()) {}
    explicit operator bool() const { return page_ && !container_.expired(); }
    RegisterListPage *operator->() const { return page_.data(); }

   private:
    QPointer<RegisterListPage> page_;
    std::weak_ptr<bool> container_;
  };

  PrintFeedback printFeedback();

  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The page's own keys (search, export, fast print); true when one was run.
  bool runCommandKey(const QKeyEvent *event);
  // Empties the search field and the search state at once, without the typing delay.
  void clearSearchNow();
  bool testMode() const;
  bool printing() const { return bool(d_.printActions); }
  static QCoro::Task<> storeScans(PageRef self, std::shared_ptr<const RegisterListDescription> d,
                                  platform::state::ProviderContainer *container, QString parish,
                                  std::vector<ParishRecordDto> records);
  QString parishId() const;
  void reload();
  RegisterRecords selectedInListOrder() const;
  void rebuild();
  // The presets of the loaded rows, counting again only the entries an event replaced.
  std::vector<SavedViewPreset> presetsOf(const RegisterListView &state, bool loaded);
  // The banner after a deletion: its "Cofnij" is the undo arrow's press (the
  // same command of this page, then the same reload).
  void showUndoBanner(const QString &message);
  void rebuildBulkBar();
  void rebuildBody();
  // Over the table's top right corner while a reload runs, the rows kept on screen.
  void showRefreshing(const RegisterListView &state);
  QWidget *buildTable(const RegisterListView &state, const QSet<QString> &selected, bool allSelected);
  // The records flagged for an act number another device gave too, marked in their number's cell.
  void followActNumberClashes(const QString &parishId);
  bool showsClash(const RegisterRecord &e, const QString &cell) const;
  void buildFrame();

  RegisterListDescription d_;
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
  QPointer<QWidget> refreshing_;
  QString bodyKey_;
  QLabel *feedbackLabel_ = nullptr;
  QString activePreset_ = QStringLiteral("all");
  QStringList selection_;
  RegisterRecords shown_;
  // Which shown rows an event changed, for the table to read those only.
  RegisterTableChanges tableChanges_;
  // The rows the presets were last counted over, and those counts.
  std::shared_ptr<const RegisterRecords> presetRows_;
  std::vector<SavedViewPreset> presetCounts_;
  quint64 shownGeneration_ = 0;
  std::unique_ptr<platform::system::Timer> searchTimer_;
  QString feedback_;
  QString lastCapture_;
  bool compact_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  QSet<QString> clashing_;
  QString clashParish_;
  platform::sql::WatchSubscription clashWatch_;
};

}  // namespace sarvel
