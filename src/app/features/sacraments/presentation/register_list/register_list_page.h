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
// `register_list_page_impl.h`, which only the register's page file includes.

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
#include "core/registers/ui/register_list_page.h"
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
