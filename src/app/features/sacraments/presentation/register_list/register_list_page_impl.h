/*
 * Fills a `RegisterListDescription`, the type-erased set of texts, flags and calls through which
 * the shared list page works, from a register's compile-time Traits `P`. Data leaves the register
 * as `RegisterRecord` wrappers built from the notifier's typed rows, and comes back through
 * `entityOf` or `registerRecordsAs` before a Traits call sees it. Reading and watching the list
 * state share one `RowsSeen` cache, so unchanged rows are not wrapped again. Optional Traits
 * members are detected with `requires`, and an absent one leaves the description's member as it
 * was. Tasks that read rows or records by reference are passed through `awaitHolding`, which keeps
 * those objects alive until the task ends.
 */
#pragma once

// A register's Traits made into the list page's description, once per
// register: only its description file includes this header and instantiates
// `describeRegisterList<Traits>`. The calls without captures are stored as
// plain function pointers (`+[]`): a std::function then instantiates one
// wrapper per signature, not one per lambda of each register.

#include <memory>
#include <optional>
#include <vector>

#include "core/registers/ui/register_list_page.h"
#include "features/sacraments/presentation/register_list/register_list_dialogs.h"
#include "features/sacraments/presentation/register_list/register_list_notifier.h"
#include "features/sacraments/presentation/register_list/register_list_page.h"
#include "features/sacraments/presentation/register_list/register_page_description.h"
#include "platform/state/widget_ref.h"

namespace sarvel {

namespace register_list_description {

template <typename P>
using EntityOf = typename P::Entity;

// The result refers to the entity behind `r`, so it must not outlive that record. `P` must be the
// Traits whose entity type the record was wrapped from.
template <typename P>
const EntityOf<P> &entityOf(const RegisterRecord &r) {
  return r.template as<EntityOf<P>>();
}

// The records of the last list state read, made again only when its rows change: the state
// held keeps its rows alive, so the same rows are the same address.
template <typename P>
struct RowsSeen {
  // A held copy, needed for the address comparison in `viewOf`: if the old rows were freed, a new
  // list could be allocated at the same address and pass for unchanged.
  std::optional<typename P::Notifier::State> state;
  // Replaced as a whole and const, so a view handed out earlier keeps the records it was given
  // while later views get the new ones.
  std::shared_ptr<const RegisterRecords> records;
};

// Status, error text and flags are copied on each call; the wrapping of the rows is the part that
// is cached in `seen`.
template <typename P>
RegisterListView viewOf(const typename P::Notifier::State &s, RowsSeen<P> &seen) {
  RegisterListView v;
  v.status = registerListStatusOf(s.status);
  // Compares the addresses of the row lists, not their contents. If a state differs just in
  // `isRefreshing` and shares the same rows object, the records stay and `seen.state` keeps the
  // older flags, which does no harm because its rows are all that is read from it.
  if (!seen.state || &seen.state->rows() != &s.rows()) {
    // The rows held before are alive until replaced here: the records of
    // entries they share are kept, so a saved edit wraps its one entry.
    seen.records = std::make_shared<const RegisterRecords>(
        seen.state && seen.records ? registerRecordsAfter(seen.state->rows(), *seen.records, s.rows())
                                   : registerRecordsOf(s.rows()));
    // Must follow the building of the records: `registerRecordsAfter` compares the old rows with
    // the new ones, and assigning first would replace the old rows before they were read.
    seen.state = s;
  }
  v.entries = seen.records;
  v.errorMessage = s.errorMessage;
  v.hasMore = s.hasMore;
  v.isRefreshing = s.isRefreshing;
  return v;
}

template <typename P>
auto &notifierOf(platform::state::ProviderContainer &c) {
  return c.notifier(P::notifierProvider());
}

// Upcasts the typed notifier to the base that knows no entity type. Its address is given to the
// code compiled once, which can then reach any register's notifier through a plain function
// pointer.
template <typename P>
RegisterListCore &listCoreOf(platform::state::ProviderContainer &c) {
  return notifierOf<P>(c);
}

// The names of the page's widgets, its switches and its texts.
template <typename P>
void describeFrame(RegisterListDescription &d) {
  describeSharedFrame(d, P::pageType());
  d.pageName = P::pageName();
  d.prefix = P::prefix();
  d.logTag = P::logTag();
  d.pages = P::pages;
  // In this and the similar lines the assignment is compiled just when the Traits declare the
  // name. A misspelt optional name in a Traits type therefore still compiles and leaves the
  // default in place.
  if constexpr (requires { P::emptyParishShowsFrame; }) d.emptyParishShowsFrame = P::emptyParishShowsFrame;
  if constexpr (requires { P::narrowingClearsSelection; }) d.narrowingClearsSelection = P::narrowingClearsSelection;
  if constexpr (requires { P::countsExports; }) d.countsExports = P::countsExports;
  if constexpr (requires { P::reportsPdfOutcome; }) d.reportsPdfOutcome = P::reportsPdfOutcome;
  if constexpr (requires { P::keepsWidgetNames; }) d.keepsWidgetNames = P::keepsWidgetNames;
  if constexpr (requires { P::awaitsListPrint; }) d.awaitsListPrint = P::awaitsListPrint;
  if constexpr (requires { P::allPresetClearsSearch; }) d.allPresetClearsSearch = P::allPresetClearsSearch;
  if constexpr (requires { P::showsRefreshing; }) d.showsRefreshing = P::showsRefreshing;
  if constexpr (requires { P::orangeIsInfo; }) d.orangeIsInfo = P::orangeIsInfo;
  if constexpr (requires { P::testAddReloads; }) d.testAddReloads = P::testAddReloads;
  if constexpr (requires { P::testImportReadsNothing; }) d.testImportReadsNothing = P::testImportReadsNothing;
  if constexpr (requires { P::printsOnCtrlP; }) d.printsOnCtrlP = P::printsOnCtrlP;
  if constexpr (requires { P::printsRowDirectly; }) d.printsRowDirectly = P::printsRowDirectly;
  if constexpr (requires { P::rowPrintIsQuiet; }) d.rowPrintIsQuiet = P::rowPrintIsQuiet;
  if constexpr (requires { P::nothingToExportText(); }) d.nothingToExportText = P::nothingToExportText();
  if constexpr (requires { P::notLoadedText(); }) d.notLoadedText = P::notLoadedText();
  if constexpr (requires { P::noRecordsText(); }) d.noRecordsText = P::noRecordsText();
  if constexpr (requires { P::printColour(); }) d.printColour = P::printColour();

  d.singularWord = P::singularWord();
  d.pluralWord = P::pluralWord();
  if constexpr (requires { P::templateWord(); }) d.templateWord = P::templateWord();
  if constexpr (requires { P::importWord(); }) d.importWord = P::importWord();
  if constexpr (requires { P::loadingViewName(); }) d.loadingViewName = P::loadingViewName();
  // The sample arguments test that the function accepts a bool and a QString; nothing is called
  // here. The address is stored and the view's name is worked out when the page asks for it.
  if constexpr (requires { P::emptyViewName(false, QString()); })
    d.emptyViewName = &P::emptyViewName;
  d.emptyIcon = P::emptyIcon();
  d.emptyView = &P::emptyView;
}

template <typename P>
std::optional<QString> notesOf(const RegisterRecord &r) {
  return P::notesOf(entityOf<P>(r));
}

template <typename P>
std::optional<QString> actNumberOf(const RegisterRecord &r) {
  return P::actOf(entityOf<P>(r));
}

// The register's own presets over its records.
template <typename P>
CustomPresets<RegisterRecord> recordPresets() {
  CustomPresets<RegisterRecord> out;
  for (const auto &[id, preset] : P::presets()) {
    // The lambda outlives this loop and the list returned by `P::presets()`, so it takes its own
    // copy of the predicate instead of a reference into that list.
    const auto keep = preset.predicate;
    out.push_back({id, {preset.label, preset.icon, [keep](const RegisterRecord &r) { return keep(entityOf<P>(r)); }}});
  }
  return out;
}

// The register's calls on its records, as plain functions: the description's
// calls of one signature share one wrapper whatever the register.
template <typename P>
struct RecordCalls {
  using E = EntityOf<P>;
  static QString idOf(const RegisterRecord &r) { return P::idOf(entityOf<P>(r)); }
  // Not the same source as the free `actNumberOf`, which asks `P::actOf` and may give none. This
  // one asks the notifier and gives a plain string; the description carries both, as `actNumberOf`
  // and `actOf`.
  static QString actNumberOf(const RegisterRecord &r) { return P::Notifier::actNumberOf(entityOf<P>(r)); }
  static QString fingerprintOf(const RegisterRecord &r) {
    const E &e = entityOf<P>(r);
    // A register's own fingerprint wins. Otherwise it joins the update time, the sync flag and the
    // revision: 1700000000000 ms, synced, revision 3 gives "1700000000000s3", and the same entry
    // unsynced gives "1700000000000l3". The letter also keeps the digits of the two numbers apart.
    if constexpr (requires { P::fingerprintOf(e); }) return QString(P::fingerprintOf(e));
    else
      return QString::number(P::updatedAtOf(e).toMSecsSinceEpoch()) +
             (P::syncedOf(e) ? QLatin1Char('s') : QLatin1Char('l')) + QString::number(P::revisionOf(e));
  }
  static QString cellText(const RegisterRecord &r, int c, bool compact) { return P::cellText(entityOf<P>(r), c, compact); }
  static QString cellAccessibleText(const RegisterRecord &r, int c, bool compact) {
    return P::cellAccessibleText(entityOf<P>(r), c, compact);
  }
  static bool cellIsBadge(const RegisterRecord &r, int c, bool compact) {
    return P::cellIsBadge(entityOf<P>(r), c, compact);
  }
  // Wraps the entity that the Traits return in a new record; the record passed in is const and
  // stays as it was.
  static RegisterRecord withParish(const RegisterRecord &r, const QString &parish) {
    return RegisterRecord(P::withParish(entityOf<P>(r), parish));
  }
};

// The records' cells, presets and keys.
template <typename P>
void describeRecords(RegisterListDescription &d) {
  using Calls = RecordCalls<P>;
  d.idOf = &Calls::idOf;
  d.actOf = &actNumberOf<P>;
  d.actNumberOf = &Calls::actNumberOf;
  d.fingerprintOf = &Calls::fingerprintOf;
  d.cellText = &Calls::cellText;
  d.cellAccessibleText = &Calls::cellAccessibleText;
  d.cellIsBadge = &Calls::cellIsBadge;
  d.withParish = &Calls::withParish;
  describePresets(d, notesOf<P>, actNumberOf<P>, recordPresets<P>);
}

// The list state, the parish, the search, the filter and the notifier's writes.
template <typename P>
void describeState(RegisterListDescription &d) {
  using Container = platform::state::ProviderContainer;
  using E = EntityOf<P>;
  // One page's description: the rows seen are its own.
  auto seen = std::make_shared<RowsSeen<P>>();
  describeSharedState(d, &listCoreOf<P>);
  // Captures `seen`, so it can't be a plain function pointer like the calls below. `watch`
  // captures the same pointer: a read after a watch of the same rows reuses the records already
  // made.
  d.read = [seen](Container &c) { return viewOf<P>(c.read(P::notifierProvider()), *seen); };
  d.watch = [seen](platform::state::WidgetRef &ref) { return viewOf<P>(ref.watch(P::notifierProvider()), *seen); };
  if constexpr (requires(Container &c) { P::retryParish(c); })
    d.retryParish = +[](Container &c) { return P::retryParish(c); };
  d.addWithStats = +[](Container &c, RegisterRecords records, bool overwrite) {
    return notifierOf<P>(c).addMultipleWithStats(registerRecordsAs<E>(records), overwrite);
  };
  d.registerUndoableImport = +[](Container &c, const RegisterRecords &records) {
    notifierOf<P>(c).registerUndoableImport(registerRecordsAs<E>(records));
  };
  d.search = +[](Container &c) { return QString(c.read(P::searchProvider())); };
  d.setSearch = +[](Container &c, const QString &text) { c.notifier(P::searchProvider()).set(text); };
  d.searchDebounceMs = P::searchDebounceMs();
  d.searchText = &P::searchText;
  // The watch, the setter and the import message depend on this one provider. Without it none of
  // them is set, even if the Traits declare `testImportMessage()`.
  if constexpr (requires { P::testMessageProvider(); }) {
    d.watchTestMessage = +[](platform::state::WidgetRef &ref) -> std::optional<QString> {
      return ref.watch(P::testMessageProvider());
    };
    d.setTestMessage = +[](Container &c, const QString &message) {
      c.notifier(P::testMessageProvider()).set(message);
    };
    if constexpr (requires { P::testImportMessage(); }) d.testImportMessage = P::testImportMessage();
  }
}

// Shows the filter dialog and returns a call that applies the choice, instead of writing the
// provider itself. The filter's type stays inside the closure, so the page handles a plain
// `void()` function. An empty function means that the dialog gave no choice, and the caller must
// test for it before calling.
template <typename P>
QCoro::Task<std::function<void()>> chooseRegisterFilter(QWidget *context, platform::state::ProviderContainer &c) {
  const auto current = c.read(P::filterProvider());
  auto showing = RegisterPageDialogs<P>::showFilter(context, current);
  const auto chosen = co_await showing;
  if (!chosen) co_return std::function<void()>();
  platform::state::ProviderContainer *container = &c;
  const auto value = *chosen;
  // Holds the container by pointer and the filter by value: the dialog's result may be gone when
  // this runs, but the container must still be alive.
  co_return std::function<void()>([container, value] { container->notifier(P::filterProvider()).set(value); });
}

// The dialogs and the files.
template <typename P>
void describeDialogs(RegisterListDescription &d) {
  using Container = platform::state::ProviderContainer;
  using Dialogs = RegisterPageDialogs<P>;
  using E = EntityOf<P>;
  d.chooseFilter = +[](QWidget *w, Container &c) { return chooseRegisterFilter<P>(w, c); };
  d.showAdd = +[](QWidget *w, Container &c, QString parish) { return Dialogs::showAdd(w, c, std::move(parish)); };
  // `dictates()` has to be usable at compile time, because the dictation call must not be
  // instantiated for a register without it.
  if constexpr (Dialogs::dictates())
    d.showDictatedAdd = +[](QWidget *w, Container &c, QString parish) {
      return Dialogs::showDictatedAdd(w, c, std::move(parish));
    };
  d.showEdit = +[](QWidget *w, Container &c, RegisterRecord r) { return Dialogs::showEdit(w, c, entityOf<P>(r)); };
  d.showPreview = +[](QWidget *w, Container &c, RegisterRecord r, std::function<void()> onEdit,
                     std::function<void()> onPrint) {
    // The record lives while the dialog shows it.
    auto held = std::make_shared<const RegisterRecord>(std::move(r));
    // The dialog gets a reference into `*held`. `held` is passed as a copy: moving it could empty
    // the pointer before the other argument reads through it, since the order of the two is
    // unspecified.
    return awaitHolding(held, Dialogs::showPreview(w, c, entityOf<P>(*held), std::move(onEdit), std::move(onPrint)));
  };
  d.exportCsv = +[](RegisterRecords records, std::optional<QString> label) {
    return P::exportCsv(registerRecordsAs<E>(records), std::move(label));
  };
  d.templateText = +[] { return QString(P::templateText()); };
  d.templateFileName = P::templateFileName();
  // Looks for an `importCsv` that takes a third argument for row errors. If there is one,
  // `listsRowErrors` tells the page that the list will be filled; the other branch accepts the
  // list to keep the same signature and ignores it.
  if constexpr (requires(std::shared_ptr<QStringList> e) { P::importCsv(QString(), QString(), e); }) {
    d.listsRowErrors = true;
    d.importCsv = +[](QString parish, QString text, std::shared_ptr<QStringList> rowErrors) -> QCoro::Task<RegisterRecords> {
      auto parsing = P::importCsv(std::move(parish), std::move(text), std::move(rowErrors));
      co_return registerRecordsOf(co_await parsing);
    };
  } else {
    d.importCsv = +[](QString parish, QString text, std::shared_ptr<QStringList>) -> QCoro::Task<RegisterRecords> {
      auto parsing = P::importCsv(std::move(parish), std::move(text));
      co_return registerRecordsOf(co_await parsing);
    };
  }
}

// A register's own `storeScanned` takes precedence. Otherwise each scan becomes one entry through
// `fromScan`, and all are added in one call. This is an ordinary function, not a coroutine, so the
// conversion is done before the task is returned.
template <typename P>
QCoro::Task<std::optional<int>> storeRegisterScans(platform::state::ProviderContainer &c, QString parish,
                                                   std::vector<ParishRecordDto> records) {
  if constexpr (requires { P::storeScanned(c, parish, records); }) {
    return P::storeScanned(c, std::move(parish), std::move(records));
  } else {
    auto entries = std::make_shared<std::vector<EntityOf<P>>>();
    for (const auto &r : records) entries->push_back(P::fromScan(r, parish));
    // Taken before `entries` is moved into the call below. Three scans give a count of 3, which is
    // the task's result if the add succeeds.
    const int count = int(entries->size());
    return addScannedRows(c, &listCoreOf<P>, std::move(entries), count);
  }
}

// A register with a list printout runs the first entry of its print menu, which relies on
// `printActions` putting the list first. The others print the held rows as a book, and `feedback`
// is then not used.
template <typename P>
QCoro::Task<> printRegisterList(QWidget *page, platform::state::ProviderContainer &c, PrintFeedback feedback) {
  if constexpr (requires { P::listPrintout(); }) {
    return printFirstDefinition(page, c, std::move(feedback), P::printActions(c));
  } else {
    const auto state = c.read(P::notifierProvider());
    auto rows = std::make_shared<std::vector<EntityOf<P>>>();
    // Copies the rows into shared storage, because `printBook` takes them by reference and the
    // state may change meanwhile. While the list isn't loaded the vector stays empty and the book
    // gets no rows.
    if (registerListStatusOf(state.status) == RegisterListStatus::loaded) *rows = state.rows();
    return awaitHolding(rows, P::printBook(page, c, *rows, std::nullopt));
  }
}

template <typename P>
QCoro::Task<> printRegisterRows(QWidget *page, platform::state::ProviderContainer &c, RegisterRecords records) {
  // Turns the selected records back into entities and keeps that vector alive for the whole print,
  // since `printSelected` takes it by reference.
  auto rows = std::make_shared<const std::vector<EntityOf<P>>>(registerRecordsAs<EntityOf<P>>(records));
  return awaitHolding(rows, P::printSelected(page, c, *rows));
}

// The printouts and the scans.
template <typename P>
void describePrintouts(RegisterListDescription &d) {
  using Container = platform::state::ProviderContainer;
  d.printSheetTitle = P::printSheetTitle();
  d.printSheetSubtitle = P::printSheetSubtitle();
  // Registers that don't meet the concept get a menu of ids, titles and descriptions, and no print
  // calls are set for them. A caller has to check before using one.
  if constexpr (RegisterPrinting<P>) {
    d.printActions = +[](Container &c) { return P::printActions(c); };
    d.rowPrintActions = +[](Container &c) { return P::rowPrintActions(c); };
    d.rowPrintTitle = P::rowPrintTitle();
    d.printable = +[](const RegisterRecord &r) { return PrintableRecord(P::printable(entityOf<P>(r))); };
    // Reads the list state at the moment of the call, so the refusal follows the current status
    // and not the one at the time of describing.
    d.printRefusal = +[](Container &c) { return P::printRefusal(c.read(P::notifierProvider())); };
    d.printList = +[](QWidget *w, Container &c, PrintFeedback feedback) {
      return printRegisterList<P>(w, c, std::move(feedback));
    };
    d.printSelected = +[](QWidget *w, Container &c, RegisterRecords records) {
      return printRegisterRows<P>(w, c, std::move(records));
    };
  } else {
    for (const auto &definition : P::printDefinitions())
      d.plainPrintMenu.push_back({definition.id, definition.title, definition.description});
  }
  // Scan code, storing and the result text are set together or not at all.
  if constexpr (RegisterScanning<P>) {
    d.scanCode = P::scanCode();
    d.storeScanned = +[](Container &c, QString parish, std::vector<ParishRecordDto> records) {
      return storeRegisterScans<P>(c, std::move(parish), std::move(records));
    };
    d.scannedText = +[](int n) { return QString(P::scannedText(n)); };
  }
}

}  // namespace register_list_description

// Make a new description for each page. Copies share the `RowsSeen` captured in `read` and
// `watch`, so two pages with different rows would keep replacing each other's records.
template <typename P>
RegisterListDescription describeRegisterList() {
  namespace rld = register_list_description;
  RegisterListDescription d;
  rld::describeFrame<P>(d);
  rld::describeRecords<P>(d);
  rld::describeState<P>(d);
  rld::describeDialogs<P>(d);
  rld::describePrintouts<P>(d);
  return d;
}

}  // namespace sarvel
