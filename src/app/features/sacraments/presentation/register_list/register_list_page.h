#pragma once

// A register's page over the one list page (core/registers/ui/register_list_page.h):
// a register names its entity, texts, cells and dialogs in a Traits type,
// `describeRegisterList<Traits>` turns them into the page's run-time
// description, and `RegisterPageOf<Traits>` is the register's page with the
// calls that take and give its own entity. A Traits type that describes its
// printouts (`RegisterPrinting`) and its scans (`RegisterScanning`) has them
// run by the shared services, others keep the plain menu and the hook's
// record of the request.
//
// Optional traits, absent by default, are the switches of
// `RegisterListDescription` under the same names (`emptyParishShowsFrame`,
// `narrowingClearsSelection`, `countsExports`, `reportsPdfOutcome`,
// `keepsWidgetNames`, `awaitsListPrint`, `allPresetClearsSearch`,
// `showsRefreshing`, `orangeIsInfo`, `testAddReloads`,
// `testImportReadsNothing`, `printsOnCtrlP`, `printsRowDirectly`,
// `rowPrintIsQuiet`, as constexpr bools) and the texts and calls
// `notLoadedText()`, `noRecordsText()`, `nothingToExportText()`,
// `printColour()`, `testMessageProvider()` with `testImportMessage()`,
// `loadingViewName()`, `emptyViewName(searching, preset)`, `templateWord()`,
// `importWord()`, `importCsv(parish, text, rowErrors)`, `fingerprintOf(entry)`,
// `retryParish(container)`; the dialogs come from `register_list_dialogs.h`,
// the printouts from `register_list_print.h`. The description is made in
// `register_list_page_impl.h`, which only the register's description file includes;
// the widgets and services the description uses are included there, not here.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"
#include "core/registers/ui/register_list_page.h"
#include "core/registers/parish_record_dto.h"
#include "core/widgets/visuals/app_icons.h"
#include "features/sacraments/presentation/register_list/register_list_dialogs.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"
#include "platform/state/provider_container.h"

namespace sarvel {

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

// Made once per register, in its page file.
template <typename P>
RegisterListDescription describeRegisterList();

template <typename P>
class RegisterPageOf : public RegisterListPage {
 public:
  using Entity = typename P::Entity;
  using Entities = std::vector<Entity>;

  explicit RegisterPageOf(platform::state::ProviderContainer &container, QWidget *parent = nullptr)
      : RegisterListPage(container, describeRegisterList<P>(), parent) {}

  // The shown records as the register's entities, valid until the list changes.
  const Entities &shownRows() const {
    if (typedGeneration_ != shownGeneration() || !typedMade_) {
      typed_ = registerRecordsAs<Entity>(shownRecords());
      typedGeneration_ = shownGeneration();
      typedMade_ = true;
    }
    return typed_;
  }

  QCoro::Task<> editEntry(Entity record) { return editRecord(RegisterRecord(std::move(record))); }
  QCoro::Task<> openPreview(Entity record) { return previewRecord(RegisterRecord(std::move(record))); }
  QCoro::Task<> deleteRow(Entity record) { return deleteRecord(RegisterRecord(std::move(record))); }
  QCoro::Task<> exportRecords(Entities records, bool single) {
    return exportRecordList(registerRecordsOf(records), single);
  }
  QCoro::Task<> printRow(Entity record) { return printRecord(RegisterRecord(std::move(record))); }

 private:
  mutable Entities typed_;
  mutable quint64 typedGeneration_ = 0;
  mutable bool typedMade_ = false;
};

}  // namespace sarvel
