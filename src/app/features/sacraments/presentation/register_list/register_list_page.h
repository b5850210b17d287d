#pragma once

// The page of a register written once for the registers that share its shape
// (confirmations, first communions): the list of the register's notifier in
// the shared frame and table, with search, presets, the filter dialog,
// selection and bulk actions, row actions, the form, preview and filter
// dialogs and the data menu (CSV export, template, import with undo). A Traits
// type gives the entity, its texts, its cells and its dialogs. Printing,
// dictation and scanning go through one hook (`captureHook`); a Traits type
// that describes its printouts (`RegisterPrinting`) and its scans
// (`RegisterScanning`) has them run by the shared services, others keep the
// plain menu and the hook's record of the request.
//
// Optional traits, absent by default: `emptyParishShowsFrame` (constexpr bool,
// only a missing parish shows the placeholder), `narrowingClearsSelection`
// (constexpr bool, a search or filter change empties the selection),
// `countsExports` (constexpr bool, export messages count the entries),
// `notLoadedText()` and `noRecordsText()` (the register's export refusals),
// `reportsPdfOutcome` (constexpr bool, every PDF made while the page lives
// reports its outcome), `printsRowDirectly` (constexpr bool, a row prints
// the first of its documents without a choice), `rowPrintIsQuiet` (constexpr
// bool, that print reports through the documents' own messages, not the
// page's), `printColour()` (the row and fast print show their messages on the
// page straight, in this colour when none is given), `testMessageProvider()`
// with `testImportMessage()` (the
// test mode's message line and the import that reads no file there),
// `keepsWidgetNames` (constexpr bool, the bulk bar and the empty view keep
// their own object names) and `awaitsListPrint` (constexpr bool, the data
// menu's list printout finishes before the menu's action does),
// `allPresetClearsSearch` (constexpr bool, the preset "all" also empties the
// search), `showsRefreshing` (constexpr bool, a small ring over the table while
// a reload runs), `loadingViewName()` and `emptyViewName(searching, preset)`
// (the bodies' object names), `templateWord()` (the template's save reported
// as an export), `importWord()` (the import's label), `importCsv(parish, text,
// rowErrors)` (the reading lists the rows it skipped, shown in the summary)
// and `printList(page, container)` (the data menu's list printout; by default
// the menu's list printout where it has one, else the held rows as the
// register's book, `printBook`), `fingerprintOf(entry)` (the
// row's own fingerprint, made once per entry), `orangeIsInfo` (constexpr
// bool, orange messages are info toasts), `retryParish(container)` (the
// parish the error view's retry reloads; none does nothing), `testAddReloads`
// (constexpr bool, the test mode's add opens no form and only reloads),
// `testImportReadsNothing` (constexpr bool, the test mode's import reads no
// file) and `printsOnCtrlP` (constexpr bool, Ctrl+P prints the first selected
// entry in list order, else the first entry, as a row's print does, with
// the page's messages also where the row's print is quiet). The dialogs come
// from `register_list_dialogs.h`, the printouts from `register_list_print.h`.
//
// The members are defined in `register_list_page_impl.h`; each register
// declares its page `extern template` beside its traits and instantiates it
// in its page file.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>
#include <vector>

#include "core/commands/undo_redo_service.h"
#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/liquid_hover_expand_button.h"
#include "core/presentation/widgets/liquid_search_field.h"
#include "core/presentation/widgets/list_states.h"
#include "core/presentation/widgets/parish_placeholder.h"
#include "core/presentation/widgets/records_selection_widgets.h"
#include "core/presentation/widgets/saved_views_filter_bar.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_actions_select.h"
#include "core/printouts/sacrament_print_menu_button.h"
#include "core/scan/record_scan_service.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/registers/ui/sacrament_list_page_template.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/ui/app_icons.h"
#include "core/ui/feedback.h"
#include "core/ui/responsive.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/import_handler_ui_env.h"
#include "core/utils/test_environment.h"
#include "core/utils/universal_file_reader.h"
#include "core/utils/universal_import_handler.h"
#include "core/widgets/import_summary_dialog.h"
#include "features/auth/presentation/widgets/progress_ring.h"
#include "core/widgets/records_data_menu_button.h"
#include "core/widgets/sarvel_toast.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"
#include "features/sacraments/presentation/register_list/register_list_dialogs.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"
#include "import_handler_data_env.h"
#include "core/utils/ui_language.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

// One printout of a register's print menu.
struct RegisterPrintDefinition {
  QString id;
  QString title;
  QString description;
};

// What the empty body of a register page says.
struct RegisterEmptyView {
  QString title;
  QString message;
  std::optional<QString> actionLabel;
  bool addAction = false;
};

// A register whose print menu runs its printouts: the definitions of the menu
// (the list printout first), those a row offers, the entry as a document, the
// printout of the selected entries, and the refusal of the menu.
template <typename P>
concept RegisterPrinting = requires(platform::state::ProviderContainer &c, const typename P::Entity &e,
                                    const typename P::Notifier::State &s, QWidget *w,
                                    std::vector<typename P::Entity> rows) {
  { P::printActions(c) } -> std::convertible_to<std::vector<SacramentPrintDefinition>>;
  { P::rowPrintActions(c) } -> std::convertible_to<std::vector<SacramentPrintDefinition>>;
  { P::rowPrintTitle() } -> std::convertible_to<QString>;
  { P::printable(e) } -> std::convertible_to<PrintableRecord>;
  { P::printRefusal(s) } -> std::convertible_to<std::optional<QString>>;
  P::printSelected(w, c, rows);
};

// A register whose scans become entries: the recogniser's register code, the
// success text, and either the entry made of a recognised record (`fromScan`;
// the entries are added together, none counted when the add fails) or the
// register's own store of the records (the count stored, none on a failure).
template <typename P>
concept RegisterScanning =
    requires {
      { P::scanCode() } -> std::convertible_to<QString>;
      { P::scannedText(0) } -> std::convertible_to<QString>;
    } && (requires(platform::state::ProviderContainer &c, QString parish, std::vector<ParishRecordDto> records) {
      { P::storeScanned(c, parish, records) } -> std::same_as<QCoro::Task<std::optional<int>>>;
    } || requires(const ParishRecordDto &record, const QString &parish) {
      { P::fromScan(record, parish) } -> std::convertible_to<typename P::Entity>;
    });

template <typename P>
constexpr bool registerPageEmptyParishShowsFrame() {
  if constexpr (requires { P::emptyParishShowsFrame; }) return P::emptyParishShowsFrame;
  else return false;
}
template <typename P>
constexpr bool registerPageNarrowingClearsSelection() {
  if constexpr (requires { P::narrowingClearsSelection; }) return P::narrowingClearsSelection;
  else return false;
}
template <typename P>
constexpr bool registerPageCountsExports() {
  if constexpr (requires { P::countsExports; }) return P::countsExports;
  else return false;
}
template <typename P>
constexpr bool registerPageReportsPdfOutcome() {
  if constexpr (requires { P::reportsPdfOutcome; }) return P::reportsPdfOutcome;
  else return false;
}

template <typename P>
constexpr bool registerPageKeepsWidgetNames() {
  if constexpr (requires { P::keepsWidgetNames; }) return P::keepsWidgetNames;
  else return false;
}
template <typename P>
constexpr bool registerPageAwaitsListPrint() {
  if constexpr (requires { P::awaitsListPrint; }) return P::awaitsListPrint;
  else return false;
}

template <typename P>
constexpr bool registerPageAllPresetClearsSearch() {
  if constexpr (requires { P::allPresetClearsSearch; }) return P::allPresetClearsSearch;
  else return false;
}
template <typename P>
constexpr bool registerPageShowsRefreshing() {
  if constexpr (requires { P::showsRefreshing; }) return P::showsRefreshing;
  else return false;
}

template <typename P>
constexpr bool registerPageOrangeIsInfo() {
  if constexpr (requires { P::orangeIsInfo; }) return P::orangeIsInfo;
  else return false;
}
template <typename P>
constexpr bool registerPageTestAddReloads() {
  if constexpr (requires { P::testAddReloads; }) return P::testAddReloads;
  else return false;
}
template <typename P>
constexpr bool registerPageTestImportReadsNothing() {
  if constexpr (requires { P::testImportReadsNothing; }) return P::testImportReadsNothing;
  else return false;
}
template <typename P>
constexpr bool registerPagePrintsOnCtrlP() {
  if constexpr (requires { P::printsOnCtrlP; }) return P::printsOnCtrlP;
  else return false;
}
template <typename P>
constexpr bool registerPagePrintsRowDirectly() {
  if constexpr (requires { P::printsRowDirectly; }) return P::printsRowDirectly;
  else return false;
}
template <typename P>
constexpr bool registerPageRowPrintIsQuiet() {
  if constexpr (requires { P::rowPrintIsQuiet; }) return P::rowPrintIsQuiet;
  else return false;
}

template <typename P>
class RegisterListPage : public QWidget {
 public:
  using Entity = typename P::Entity;
  using Notifier = typename P::Notifier;
  using Status = typename Notifier::Status;
  using Entities = std::vector<Entity>;
  using Dialogs = RegisterPageDialogs<P>;

  explicit RegisterListPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  ~RegisterListPage() override;

  const QString &activePreset() const { return activePreset_; }
  QStringList selection() const { return selection_; }
  const Entities &shownRows() const { return shown_; }
  QString feedbackLine() const { return feedback_; }
  SacramentDataTable *table() const { return table_; }
  // The print button, for registers that describe their printouts.
  SacramentPrintMenuButton *printMenu() const { return printMenu_; }
  // The last request handed to the print, dictation and scan hook.
  QString lastCaptureRequest() const { return lastCapture_; }

  void setPreset(const QString &id);

  void toggleSelected(const QString &id);

  void toggleAll();

  void clearSelection() {
    selection_.clear();
    rebuild();
  }

  void onSearchChanged(const QString &text);

  QCoro::Task<> openFilter();

  QCoro::Task<> addEntry();

  QCoro::Task<> editEntry(Entity record);

  QCoro::Task<> openPreview(Entity record);

  QCoro::Task<> deleteRow(Entity record);

  QCoro::Task<> bulkDeleteSelected();

  QCoro::Task<> exportRecords(Entities records, bool single);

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
  QCoro::Task<> printRow(Entity record);

  // Ctrl+P: the first selected entry in list order, else the first entry, printed as its row prints.
  QCoro::Task<> fastPrint();

  QCoro::Task<> printEntry(Entity record, PrintFeedback feedback);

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

 private:
  // Empties the search field and the search state at once, without the typing delay.
  void clearSearchNow();
  static UiLang pageLang() { return byLocalizationClass(languageCodeOf(QLocale())); }
  static QString deleteTitle(UiLang lang);
  static QString oneEntryQuestion(UiLang lang, const QString &actNumber = QString());

  bool testMode() const { return isTestEnvironment() || container_->read(testModeProvider); }

  static QCoro::Task<> storeScans(PageRef self, platform::state::ProviderContainer *container,
                                  QString parish, std::vector<ParishRecordDto> records);

  static QCoro::Task<std::optional<int>> storeScanned(platform::state::ProviderContainer *container, QString parish,
                                                      std::vector<ParishRecordDto> records);

  QString parishId() const;

  void reload();

  Entities selectedInListOrder() const;

  void rebuild();

  void rebuildBulkBar();

  void rebuildBody();

  // Over the table's top right corner while a reload runs, the rows kept on screen.
  void showRefreshing(const typename Notifier::State &state);

  QWidget *buildTable(const typename Notifier::State &state, const QSet<QString> &selected, bool allSelected);
  // The records flagged for an act number another device gave too, marked in their number's cell.
  void followActNumberClashes(const QString &parishId);
  bool showsClash(const Entity &e, const QString &cell) const;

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
  Entities shown_;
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
