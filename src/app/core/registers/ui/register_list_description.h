#pragma once

// What the register list page knows of a register, given at run time as a
// plug-in describes itself: names, switches with their defaults, texts, and
// the calls that reach the register's list state, dialogs, files, printouts
// and scans. A record travels through the page as a `RegisterRecord` (the
// register's own entity, shared: a copy of a list costs no copy of its
// entities); the register's calls take it back out. An empty call is a
// feature the register does not have.

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/widgets/lists/saved_view_preset.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/registers/ui/register_list_status.h"
#include "core/registers/ui/register_record.h"
#include "core/registers/parish_record_dto.h"
#include "core/utils/ui_language.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QWidget;

namespace sarvel {

// The list state as the page reads it.
struct RegisterListView {
  RegisterListStatus status = RegisterListStatus::initial;
  std::shared_ptr<const RegisterRecords> entries = std::make_shared<const RegisterRecords>();
  std::optional<QString> errorMessage;
  bool hasMore = false;
  bool isRefreshing = false;

  const RegisterRecords &rows() const { return *entries; }
};

// One printout of a register's plain print menu.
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

struct RegisterListDescription {
  using Container = platform::state::ProviderContainer;
  using Ref = platform::state::WidgetRef;

  // Made once, in register_list_page.cpp, not in every file that names the description.
  RegisterListDescription();
  RegisterListDescription(const RegisterListDescription &);
  RegisterListDescription(RegisterListDescription &&) noexcept;
  RegisterListDescription &operator=(const RegisterListDescription &);
  RegisterListDescription &operator=(RegisterListDescription &&) noexcept;
  ~RegisterListDescription();

  // The page's object name, the prefix of its widgets' names and its log lines' tag.
  QString pageName;
  QString prefix;
  QString logTag;
  // The table whose act-number clashes are marked (none: nothing marked).
  QString clashTable;

  // Switches, off by default.
  bool pages = false;                     // the table loads older pages
  bool emptyParishShowsFrame = false;     // only a missing parish shows the placeholder
  bool narrowingClearsSelection = false;  // a search or filter change empties the selection
  bool countsExports = false;             // export messages count the entries
  bool reportsPdfOutcome = false;         // every PDF made while the page lives reports its outcome
  bool keepsWidgetNames = false;          // the bulk bar, presets and empty view keep their own names
  bool awaitsListPrint = false;           // the data menu's list printout finishes before the action does
  bool allPresetClearsSearch = false;     // the preset "all" also empties the search
  bool showsRefreshing = false;           // a ring over the table while a reload runs
  bool orangeIsInfo = false;              // orange messages are info toasts
  bool testAddReloads = false;            // the test mode's add opens no form and only reloads
  bool testImportReadsNothing = false;    // the test mode's import reads no file
  bool printsOnCtrlP = false;             // Ctrl+P prints the first selected entry, else the first
  bool printsRowDirectly = false;         // a row prints the first of its documents without a choice
  bool rowPrintIsQuiet = false;           // that print reports through the documents' own messages
  // An empty export, refused with this text, after a list still loading is loaded.
  std::optional<QString> nothingToExportText;
  std::optional<QString> notLoadedText;
  std::optional<QString> noRecordsText;
  // The row and fast print show their messages on the page straight, in this colour when none is given.
  std::optional<QColor> printColour;

  // Texts of the frame (in the interface language at the page's making) and of the bodies.
  struct Texts {
    QString title, subtitle, searchHint, filterLabel, dictateLabel, dictateTooltip, printLabel, addLabel;
    QString waitingForParishTitle, waitingForParishMessage;
    std::function<QStringList(bool compact)> headers;  // the row actions' column last
    std::function<QString()> loading;
    std::function<QString()> loadFailed;
    std::function<QString()> noParishToAddTo;
    std::function<QString()> noParishConfiguration;
  } texts;
  QString singularWord, pluralWord;
  std::optional<QString> templateWord;  // the template's save reported as an export
  std::optional<QString> importWord;    // the import's label
  std::optional<QString> loadingViewName;
  std::function<QString(bool searching, const QString &preset)> emptyViewName;
  UiIcon emptyIcon;
  std::function<RegisterEmptyView(UiLang, bool searching, const QString &query, bool presetEmpty, bool presetAll)>
      emptyView;

  // The records.
  std::function<QString(const RegisterRecord &)> idOf;
  std::function<std::optional<QString>(const RegisterRecord &)> actOf;
  std::function<QString(const RegisterRecord &)> actNumberOf;  // as the delete question names it
  std::function<QString(const RegisterRecord &)> fingerprintOf;
  std::function<QString(const RegisterRecord &, int column, bool compact)> cellText;
  std::function<QString(const RegisterRecord &, int column, bool compact)> cellAccessibleText;
  std::function<bool(const RegisterRecord &, int column, bool compact)> cellIsBadge;
  std::function<RegisterRecord(const RegisterRecord &, const QString &parish)> withParish;
  // The presets with the rows each keeps of `rows`: counts that add up row by
  // row (an event's changed rows are all the page counts again).
  std::function<std::vector<SavedViewPreset>(bool loaded, const RegisterRecords &)> presets;
  std::function<RegisterRecords(const RegisterRecords &, const QString &preset)> filterRows;

  // The list state and the parish.
  std::function<RegisterListView(Container &)> read;
  std::function<RegisterListView(Ref &)> watch;
  std::function<std::optional<QString>(Ref &)> watchActiveParish;
  std::function<std::optional<QString>(Container &)> activeParish;
  std::function<bool(Ref &)> watchHydrating;
  std::function<bool(Container &)> hydrating;
  std::function<QCoro::Task<>(Container &, QString parish)> reload;
  std::function<QCoro::Task<>(Container &)> reloadAsBefore;
  std::function<QCoro::Task<>(Container &)> loadMore;
  // The parish the error view's retry reloads; none does nothing. Empty: the page's parish.
  std::function<std::optional<QString>(Container &)> retryParish;
  std::function<void(Container &, const QStringList &)> optimisticallyRemove;
  std::function<QCoro::Task<bool>(Container &, QString id)> undoableDelete;
  std::function<QCoro::Task<bool>(Container &, QStringList ids)> undoableBulkDelete;
  std::function<void(Container &)> discardImportTracking;
  std::function<QCoro::Task<ImportStats>(Container &, RegisterRecords, bool overwrite)> addWithStats;
  std::function<void(Container &, const RegisterRecords &)> registerUndoableImport;
  std::function<QString(Container &)> search;
  std::function<void(Container &, const QString &)> setSearch;
  qint64 searchDebounceMs = 0;
  std::function<QString(const QString &typed)> searchText;
  // The test mode's message line, and the import that reads no file there.
  std::function<std::optional<QString>(Ref &)> watchTestMessage;
  std::function<void(Container &, const QString &)> setTestMessage;
  std::optional<QString> testImportMessage;

  // The dialogs: the filter chosen (none when cancelled) and set, the form (saved or not), the preview.
  std::function<QCoro::Task<std::function<void()>>(QWidget *, Container &)> chooseFilter;
  std::function<QCoro::Task<std::optional<bool>>(QWidget *, Container &, QString parish)> showAdd;
  std::function<QCoro::Task<std::optional<bool>>(QWidget *, Container &, QString parish)> showDictatedAdd;
  std::function<QCoro::Task<std::optional<bool>>(QWidget *, Container &, RegisterRecord)> showEdit;
  std::function<QCoro::Task<>(QWidget *, Container &, RegisterRecord, std::function<void()> onEdit,
                              std::function<void()> onPrint)>
      showPreview;

  // The files.
  std::function<QCoro::Task<QString>(RegisterRecords, std::optional<QString> parishLabel)> exportCsv;
  std::function<QString()> templateText;
  QString templateFileName;
  // The reading of an import; the rows it skipped are listed where the register reports them.
  std::function<QCoro::Task<RegisterRecords>(QString parish, QString text, std::shared_ptr<QStringList> rowErrors)>
      importCsv;
  bool listsRowErrors = false;
  // The import takes the office's parish, safety copy and synchronisation.
  bool importsWithOfficeData = false;

  // The printouts: the menu's definitions, a row's documents, the entry as a document, the menu's refusal,
  // the list printout and the printout of the selected entries. No `printActions`: the plain menu below.
  std::function<std::vector<SacramentPrintDefinition>(Container &)> printActions;
  std::function<std::vector<SacramentPrintDefinition>(Container &)> rowPrintActions;
  QString rowPrintTitle;
  std::function<PrintableRecord(const RegisterRecord &)> printable;
  std::function<std::optional<QString>(Container &)> printRefusal;
  std::function<QCoro::Task<>(QWidget *, Container &, PrintFeedback)> printList;
  std::function<QCoro::Task<>(QWidget *, Container &, RegisterRecords)> printSelected;
  std::vector<RegisterPrintDefinition> plainPrintMenu;
  QString printSheetTitle, printSheetSubtitle;

  // The scans: the recogniser's register code, the records stored (the count, none on a failure), the text.
  QString scanCode;
  std::function<QCoro::Task<std::optional<int>>(Container &, QString parish, std::vector<ParishRecordDto>)> storeScanned;
  std::function<QString(int)> scannedText;

  // The ring over a refreshing table, from the layer above.
  std::function<QWidget *(QWidget *parent)> refreshRing;
};

// The register's own records out of the page's.
template <typename E>
std::vector<E> registerRecordsAs(const RegisterRecords &records) {
  std::vector<E> out;
  out.reserve(records.size());
  for (const auto &r : records) out.push_back(r.as<E>());
  return out;
}

template <typename E>
RegisterRecords registerRecordsOf(const std::vector<E> &entries) {
  RegisterRecords out;
  out.reserve(entries.size());
  for (const auto &e : entries) out.emplace_back(e);
  return out;
}

// The records of `entries` where `before` (whose records are `records`) held
// the same entries in the same places but a few: the records of the shared
// entries are kept, the others made anew.
template <typename E>
RegisterRecords registerRecordsAfter(const std::vector<E> &before, const RegisterRecords &records,
                                     const std::vector<E> &entries) {
  if (before.size() != entries.size() || records.size() != entries.size()) return registerRecordsOf(entries);
  RegisterRecords out = records;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!sharesHandle(before[i], entries[i])) out[i] = RegisterRecord(entries[i]);
  return out;
}

}  // namespace sarvel
