/*
 * Drives a register's list page from a description of functions and texts, so one body of code
 * serves whatever register fills in that description. State comes in through the container: a
 * watched change runs rebuild(), which filters the rows by the active preset into shown_, and
 * rebuildBody() replaces the body widget when a key string describing the view has changed.
 * Actions go the other way, as buttons, menus and keys start coroutines that call the
 * description's functions and then reload or show feedback. Such a coroutine can outlast the page,
 * so it tests a PageRef after a co_await before it touches members again. The selection is kept as
 * record ids, not row numbers, and so survives a reload that moves the rows.
 */
#include "core/registers/ui/register_list_page.h"

#include "core/composition/feature_registry.h"
#include "core/registers/ui/register_import.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/error/database_error_handler.h"
#include "core/commands/undo_redo_service.h"
#include "core/composition/feature_registry.h"
#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/lists/list_states.h"
#include "core/widgets/pages/parish_placeholder.h"
#include "core/widgets/lists/records_selection_widgets.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_actions_select.h"
#include "core/printouts/sacrament_print_menu_button.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/register_act_number_clashes.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/registers/ui/sacrament_list_page_template.h"
#include "core/parish/current_parish_provider.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/composition/feedback.h"
#include "core/widgets/layout/responsive.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/test_environment.h"
#include "core/utils/universal_file_reader.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/buttons/undo_redo_bar.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "l10n/catalogues.h"
#include <QCoreApplication>

namespace sarvel {

RegisterListDescription::RegisterListDescription() = default;
// Copying matters here: importCsv() and scanRecords() put a copy of the description in a shared
// pointer, so that their callbacks can go on using it once the page is gone.
RegisterListDescription::RegisterListDescription(const RegisterListDescription &) = default;
RegisterListDescription::RegisterListDescription(RegisterListDescription &&) noexcept = default;
RegisterListDescription &RegisterListDescription::operator=(const RegisterListDescription &) = default;
RegisterListDescription &RegisterListDescription::operator=(RegisterListDescription &&) noexcept = default;
RegisterListDescription::~RegisterListDescription() = default;

namespace {

// The default QLocale is read at each call and not kept, so a page already open takes up a newly
// set default the next time it needs a text.
UiLang registerPageLang() { return byLocalizationClass(languageCodeOf(QLocale())); }

QString registerPageDeleteTitle(UiLang lang) {
  return catalogueOf(lang).translate("RegisterListPage", "Potwierdź usunięcie");
}

QString registerPageOneEntryQuestion(UiLang lang, const QString &actNumber = QString()) {
  const QString number = actNumber.trimmed();
  // A number of blanks only counts as none and gets the general question. The bulk deletion of a
  // single record passes no number and ends here too.
  if (number.isEmpty())
    return catalogueOf(lang).translate("RegisterListPage", "Czy na pewno chcesz usunąć ten wpis?");
  // The record by its act number, so that the choice is the one meant.
  return catalogueOf(lang).translate("RegisterListPage", "Czy na pewno chcesz usunąć wpis nr „%1”?")
      .arg(number);
}

// No colour for the remaining kinds: showFeedback() then matches neither red, green nor orange and
// shows a plain information toast.
std::optional<QColor> registerPageToastColour(ToastKind kind) {
  if (kind == ToastKind::success) return RegisterListPage::green();
  if (kind == ToastKind::error) return RegisterListPage::red();
  return std::nullopt;
}

// What a description leaves out: no hydration, search or presets but "all",
// records fingerprinted by their id, cells without badges read as shown, no
// act numbers, no headers and a plain empty view. The parish and failure
// texts are the register's to give.
RegisterListDescription registerListWithDefaults(RegisterListDescription d) {
  using Container = platform::state::ProviderContainer;
  using Ref = platform::state::WidgetRef;
  // With no parish to report, rebuild() stays on the placeholder outside the test mode. A register
  // that has parishes has to supply this function and activeParish.
  if (!d.watchActiveParish) d.watchActiveParish = [](Ref &) { return std::optional<QString>(); };
  if (!d.activeParish) d.activeParish = [](Container &) { return std::optional<QString>(); };
  if (!d.watchHydrating) d.watchHydrating = [](Ref &) { return false; };
  if (!d.hydrating) d.hydrating = [](Container &) { return false; };
  if (!d.search) d.search = [](Container &) { return QString(); };
  if (!d.setSearch) d.setSearch = [](Container &, const QString &) {};
  // The single preset counts the rows it is given, so 12 rows give "all" with 12. The label
  // language is looked up at the call.
  if (!d.presets)
    d.presets = [](bool, const RegisterRecords &rows) {
      const QString lang = languageCodeOf(QLocale());
      return std::vector<SavedViewPreset>{{QStringLiteral("all"), PresetLabels::all(lang), {}, int(rows.size())}};
    };
  if (!d.filterRows) d.filterRows = [](const RegisterRecords &rows, const QString &) { return rows; };
  // With the id alone as fingerprint, a record edited in place keeps its fingerprint. A register
  // whose rows change under the same id supplies its own.
  if (!d.fingerprintOf) d.fingerprintOf = d.idOf;
  if (!d.cellIsBadge) d.cellIsBadge = [](const RegisterRecord &, int, bool) { return false; };
  if (!d.cellAccessibleText) d.cellAccessibleText = d.cellText;
  if (!d.actOf) d.actOf = [](const RegisterRecord &) { return std::optional<QString>(); };
  // Built on actOf, so it has to come after actOf has received its own default. The function is
  // copied into the lambda because d is moved out to the caller and a reference to it would
  // dangle.
  if (!d.actNumberOf) {
    const auto actOf = d.actOf;
    d.actNumberOf = [actOf](const RegisterRecord &r) { return actOf(r).value_or(QString()); };
  }
  auto &t = d.texts;
  if (!t.headers) t.headers = [](bool) { return QStringList(); };
  if (!t.loading) t.loading = [] { return QString(); };
  if (!d.emptyView)
    d.emptyView = [](UiLang lang, bool, const QString &, bool, bool) {
      RegisterEmptyView v;
      v.title = catalogueOf(lang).translate("RegisterListPage", "Brak wpisów");
      return v;
    };
  return d;
}

}  // namespace

RegisterListPage::RegisterListPage(platform::state::ProviderContainer &container, RegisterListDescription description,
                                   QWidget *parent)
    : QWidget(parent), d_(registerListWithDefaults(std::move(description))), container_(&container), ref_(container, [this] { rebuild(); }) {
  // d_ already holds the completed description here, so the functions and texts given a default
  // above can be called without a test. Those without one, such as setTestMessage or loadMore, are
  // tested where they are used.
  setObjectName(d_.pageName);
  setFocusPolicy(Qt::StrongFocus);
  stack_ = new QStackedLayout(this);
  placeholder_ = new ParishPlaceholder(d_.texts.waitingForParishTitle, d_.texts.waitingForParishMessage,
                                       WidgetIcon::sync, this);
  placeholder_->setObjectName(QStringLiteral("parishPlaceholder"));
  stack_->addWidget(placeholder_);
  buildFrame();
  feedbackLabel_ = new QLabel(this);
  feedbackLabel_->setObjectName(QStringLiteral("feedbackLine"));
  feedbackLabel_->hide();
  if (d_.reportsPdfOutcome) {
    PageRef self(this);
    ref_.listen(pdfGeneratorNotifierProvider,
                [self](const std::optional<PdfGeneratorState> &before, const PdfGeneratorState &now) {
                  // Reports a change of status, not each notification: generating to success
                  // speaks once, and a further update that is still success stays silent. On the
                  // first notification there may be no earlier state, and the status then counts
                  // as changed.
                  if (!self || (before && before->status == now.status)) return;
                  if (now.status == PdfGenerationStatus::error) {
                    // An error without a text is not reported, since the line would end after its
                    // colon.
                    const QString message = now.errorMessage.value_or(QString()).trimmed();
                    if (!message.isEmpty())
                      self->printMessageHandler(QCoreApplication::translate("RegisterListPage", "Błąd generowania: %1").arg(message), red());
                  } else if (now.status == PdfGenerationStatus::success) {
                    // This green is one of the two that showFeedback() recognises, so outside the
                    // test mode the message comes as a success toast.
                    self->printMessageHandler(QCoreApplication::translate("RegisterListPage", "PDF został wygenerowany pomyślnie"),
                                              QColor::fromRgba(0xFF4CAF50));
                  }
                });
  }
  // The first pass chooses between placeholder and frame, and hands ref_ to the watch functions so
  // that later changes call rebuild() again. It needs the frame and the feedback label to exist
  // already.
  rebuild();
}

// The flag is shared with an import still running, whose mounted() reads it to learn that the page
// is gone. The flag itself lives on in the shared pointer.
RegisterListPage::~RegisterListPage() { *alive_ = false; }

// Makes the toolbar, presets bar and page template once. Later rebuilds change the body, presets
// and bulk bar inside this frame and leave these widgets in place.
void RegisterListPage::buildFrame() {
  PageRef self(this);
  const QString &prefix = d_.prefix;
  const auto &t = d_.texts;
  search_ = new LiquidSearchField([this](const QString &text) { onSearchChanged(text); }, t.searchHint);
  search_->setObjectName(prefix + QStringLiteral("Search"));
  // Lets eventFilter() see the field's keys before the field does.
  search_->input()->installEventFilter(this);
  auto *filter = new LiquidHoverExpandButton(WidgetIcon::list, t.filterLabel,
                                             [self] {
                                               if (self) platform::state::detach(self->openFilter());
                                             },
                                             LiquidHoverExpandButton::Options{t.filterLabel});
  filter->setObjectName(prefix + QStringLiteral("FilterButton"));
  auto *dictate = new LiquidHoverExpandButton(
      WidgetIcon::sparkle, t.dictateLabel,
      [self] {
        // Goes through captureHook() and not straight to the dialog, so that the request is also
        // noted in lastCapture_.
        if (self) self->captureHook(QStringLiteral("dictate"), {});
      },
      LiquidHoverExpandButton::Options{t.dictateTooltip});
  dictate->setObjectName(prefix + QStringLiteral("DictateButton"));
  QToolButton *print = nullptr;
  // Two menus for one purpose: with printing available the definitions come from printActions,
  // otherwise a plain menu is filled from the description. Both report a choice to captureHook()
  // as "print:" followed by the definition's id.
  if (printing()) {
    SacramentPrintMenuButton::Params params;
    params.definitions = d_.printActions(*container_);
    params.onSelected = [self](const SacramentPrintDefinition &definition) {
      if (self) self->captureHook(QStringLiteral("print:") + definition.id, {});
    };
    params.label = t.printLabel;
    params.tooltip = t.printLabel;
    params.dialogTitle = d_.printSheetTitle;
    params.dialogSubtitle = d_.printSheetSubtitle;
    printMenu_ = new SacramentPrintMenuButton(params, this);
    print = printMenu_;
  } else {
    print = new QToolButton(this);
    print->setText(t.printLabel);
    print->setToolTip(t.printLabel);
    print->setPopupMode(QToolButton::InstantPopup);
    auto *printMenu = new QMenu(print);
    printMenu->setObjectName(prefix + QStringLiteral("PrintMenuList"));
    printMenu->setTitle(d_.printSheetTitle);
    printMenu->setToolTip(d_.printSheetSubtitle);
    for (const auto &definition : d_.plainPrintMenu) {
      QAction *a = printMenu->addAction(definition.title);
      a->setObjectName(QStringLiteral("print_") + definition.id);
      a->setToolTip(definition.description);
      // The id is copied for the lambda, which runs long after the loop's reference has ended.
      const QString id = definition.id;
      QObject::connect(a, &QAction::triggered, this, [self, id] {
        if (self) self->captureHook(QStringLiteral("print:") + id, {});
      });
    }
    print->setMenu(printMenu);
  }
  print->setObjectName(prefix + QStringLiteral("PrintMenu"));
  auto *data = new RecordsDataMenuButton([self](RecordsDataMenuAction a) -> QCoro::Task<> {
    // The page may be gone by the time the menu acts. After the co_await below nothing of the page
    // is touched, so one test is enough.
    if (!self) co_return;
    auto handling = self->onDataMenu(a);
    co_await handling;
  });
  data->setObjectName(prefix + QStringLiteral("DataMenu"));
  auto *add = new ParishGuardedAddButton(parishId(), t.addLabel, [self] {
    if (self) platform::state::detach(self->addEntry());
  });
  add->setObjectName(prefix + QStringLiteral("AddButton"));
  // Starts without presets; the rebuild() at the end of the constructor fills them in with their
  // counts.
  presets_ = new SavedViewsFilterBar(activePreset_, {}, [this](const SavedViewPreset &p) { setPreset(p.id); });
  if (!d_.keepsWidgetNames) presets_->setObjectName(prefix + QStringLiteral("Presets"));

  SacramentListPageTemplate::Sections parts;
  parts.title = t.title;
  parts.subtitle = t.subtitle;
  parts.searchField = search_;
  parts.filterButton = filter;
  parts.actions = {dictate, print, data};
  parts.addButton = add;
  parts.presetsBar = presets_;
  // An undo or redo changes the stored records behind the list, so the rows are fetched again.
  parts.onUndoRedo = [this] { reload(); };
  frame_ = new SacramentListPageTemplate(*container_, parts, this);
  stack_->addWidget(frame_);
}

// Either source turns the test mode on. It replaces the parish id by a fixed one, skips the
// placeholder and the search delay, and sends feedback to a label in place of a toast. The
// provider is read afresh at each call.
bool RegisterListPage::testMode() const { return isTestEnvironment() || container_->read(testModeProvider); }

void RegisterListPage::clearSelection() {
  selection_.clear();
  // Besides redrawing the check marks, this takes down the bulk bar, because rebuildBulkBar()
  // finds no selection.
  rebuild();
}

void RegisterListPage::clearSearchNow() {
  // Clearing the field types into it: the timer it starts is dropped as well.
  searchTimer_.reset();
  search_->input()->clear();
  searchTimer_.reset();
  // The search is emptied directly because the timer that would have passed on the cleared text
  // has just been dropped. Without this call the field would be blank and the list still narrowed.
  d_.setSearch(*container_, QString());
}

void RegisterListPage::setPreset(const QString &id) {
  // Set before the search is cleared, since that can itself cause a rebuild, which should already
  // filter by the new preset.
  activePreset_ = id;
  selection_.clear();
  // The field's text is tested and not the search in the container, so text typed a moment ago and
  // still waiting for its timer is cleared as well.
  if (d_.allPresetClearsSearch && id == QLatin1String("all") && !search_->input()->text().isEmpty())
    clearSearchNow();
  rebuild();
}

void RegisterListPage::toggleSelected(const QString &id) {
  // An id is appended only when absent, so the list holds no duplicates and its size can be
  // compared with the number of rows.
  if (selection_.contains(id)) selection_.removeAll(id);
  else selection_.append(id);
  rebuild();
}

void RegisterListPage::toggleAll() {
  // Works by count: with 5 rows shown and 5 ids selected the click clears, with 3 of 5 it selects
  // all 5. An empty list is not taken as fully selected. The rows come from shown_, so those
  // hidden by the preset are left out.
  const bool all = !shown_.empty() && selection_.size() == qsizetype(shown_.size());
  selection_.clear();
  if (!all)
    for (const auto &e : shown_) selection_.append(d_.idOf(e));
  rebuild();
}

void RegisterListPage::onSearchChanged(const QString &text) {
  // Drops the selection before the list narrows, so that a bulk action cannot reach records the
  // user no longer sees. Registers without this setting keep it through a search.
  if (d_.narrowingClearsSelection && !selection_.isEmpty()) clearSelection();
  // The register may reshape the typed text before it becomes the search. The field goes on
  // showing what was typed.
  const QString value = d_.searchText ? d_.searchText(text) : text;
  // A delay of zero, like the test mode, searches at once. A timer left from an earlier keystroke
  // is dropped first, or it would put the older text back.
  if (testMode() || d_.searchDebounceMs == 0) {
    searchTimer_.reset();
    d_.setSearch(*container_, value);
    return;
  }
  // A new timer replaces the one before it. Typing "a" and then "ab" within the delay therefore
  // sets the search once, to "ab".
  searchTimer_ = std::make_unique<platform::system::Timer>();
  PageRef self(this);
  searchTimer_->startSingleShot(d_.searchDebounceMs, [self, value] {
    if (self) self->d_.setSearch(*self->container_, value);
  });
}

QCoro::Task<> RegisterListPage::openFilter() {
  PageRef self(this);
  auto showing = d_.chooseFilter(this, *container_);
  const std::function<void()> apply = co_await showing;
  // The chooser answers with a function that applies the filter. An empty function means nothing
  // was chosen, and then the selection and the filter both stay as they are.
  if (!self || !apply) co_return;
  if (d_.narrowingClearsSelection && !selection_.isEmpty()) clearSelection();
  apply();
}

QCoro::Task<> RegisterListPage::addEntry() {
  PageRef self(this);
  // In the test mode such a register opens no dialog and just reloads, and this comes before the
  // parish is looked at.
  if (d_.testAddReloads && testMode()) {
    reload();
    co_return;
  }
  const QString parish = parishId();
  if (parish.isEmpty()) {
    showFeedback(d_.texts.noParishToAddTo(), orange());
    co_return;
  }
  auto showing = d_.showAdd(this, *container_, parish);
  const std::optional<bool> saved = co_await showing;
  if (!self) co_return;
  // A new entry might not match the current preset or search and would seem lost, so both are
  // reset first. A cancelled dialog leaves them alone, but the reload below runs in either case.
  if (saved && *saved) {
    activePreset_ = QStringLiteral("all");
    selection_.clear();
    clearSearchNow();
  }
  reload();
}

QCoro::Task<> RegisterListPage::editRecord(RegisterRecord record) {
  PageRef self(this);
  auto showing = d_.showEdit(this, *container_, std::move(record));
  const std::optional<bool> saved = co_await showing;
  // Whatever answer the editor gives, true or false, reloads the list. Only an empty answer skips
  // it.
  if (self && saved) reload();
}

QCoro::Task<> RegisterListPage::previewRecord(RegisterRecord record) {
  PageRef self(this);
  // The preview's buttons just raise these flags, and the work starts after the preview has
  // closed, so no second dialog opens on top of it. They are shared because the callbacks may be
  // kept longer than this coroutine runs.
  auto editRequested = std::make_shared<bool>(false);
  auto printRequested = std::make_shared<bool>(false);
  std::function<void()> onEdit = [editRequested] { *editRequested = true; };
  // A register whose preview prints: its print action runs the row's printing once the preview is closed.
  std::function<void()> onPrint = [printRequested] { *printRequested = true; };
  auto showing = d_.showPreview(this, *container_, record, onEdit, onPrint);
  co_await showing;
  // Printing comes first: if both flags are raised, the record is printed and the editor does not
  // open.
  if (self && *printRequested) {
    if (printing()) {
      auto printingRow = printRecord(record);
      co_await printingRow;
    }
    co_return;
  }
  if (!self || !*editRequested) co_return;
  auto editing = editRecord(record);
  co_await editing;
}

// The record is taken by value, since rows can be replaced while the question is open. The order
// is confirm, take the row out of the list, delete in the store, then offer the undo.
QCoro::Task<> RegisterListPage::deleteRecord(RegisterRecord record) {
  PageRef self(this);
  const UiLang lang = registerPageLang();
  ConfirmDialogOptions options;
  options.message = registerPageOneEntryQuestion(lang, d_.actNumberOf(record));
  auto asking = showCustomConfirmDialog(this, registerPageDeleteTitle(lang), options);
  const std::optional<bool> confirmed = co_await asking;
  // A dialog closed without an answer counts as a refusal, just like an explicit no.
  if (!self || !confirmed || !*confirmed) co_return;
  const QString id = d_.idOf(record);
  d_.optimisticallyRemove(*container_, {id});
  // The id leaves the selection along with its row, otherwise the bulk bar would go on counting a
  // record that is no longer listed.
  selection_.removeAll(id);
  auto deleting = d_.undoableDelete(*container_, id);
  const bool deleted = co_await deleting;
  // The message and the undo offer depend on the store's answer; when it reports no deletion,
  // neither appears.
  if (!self || !deleted) co_return;
  feedback_ = catalogueOf(lang).translate("RegisterListPage", "Wpis został usunięty.");
  showUndoBanner(feedback_);
  rebuild();
}

void RegisterListPage::showUndoBanner(const QString &message) {
  // Held weakly, because the toast can still be on screen when the frame and its bar are gone.
  QPointer<UndoRedoBar> bar(frame_ ? frame_->undoRedoBar() : nullptr);
  if (!bar) {
    container_->read(undoRedoServiceProvider)->showUndoSnackBar(this, message);
    return;
  }
  SarvelToast::undo(this, message, [bar] {
    // Presses the real undo button, so the toast's undo takes the same path as a click on the bar.
    if (bar) platform::state::detach(bar->undoButton()->press());
  });
}

QCoro::Task<> RegisterListPage::bulkDeleteSelected() {
  PageRef self(this);
  if (selection_.isEmpty()) co_return;
  // The ids are copied before the question is asked. The selection may change while the dialog is
  // open, and it is cleared below, yet the records deleted have to be the ones that were counted.
  const QStringList ids = selection_;
  const int n = int(ids.size());
  const UiLang lang = registerPageLang();
  ConfirmDialogOptions options;
  // One record takes the fixed singular sentence. For more, n is passed to the catalogue, which
  // picks the plural form and fills in %n.
  options.message = n == 1 ? registerPageOneEntryQuestion(lang)
                           : catalogueOf(lang).translate("RegisterListPage", "Czy na pewno chcesz usunąć %n rekordów?", nullptr, n);
  auto asking = showCustomConfirmDialog(this, registerPageDeleteTitle(lang), options);
  const std::optional<bool> confirmed = co_await asking;
  if (!self || !confirmed || !*confirmed) co_return;
  // Cleared before the rows go, so that a rebuild caused by their removal does not find ids
  // without a row.
  selection_.clear();
  d_.optimisticallyRemove(*container_, ids);
  auto deleting = d_.undoableBulkDelete(*container_, ids);
  const bool deleted = co_await deleting;
  if (!self || !deleted) co_return;
  feedback_ = catalogueOf(lang).translate("RegisterListPage", "Usunięto %n rekordów.", nullptr, n);
  showUndoBanner(feedback_);
  rebuild();
}

QCoro::Task<> RegisterListPage::exportRecordList(RegisterRecords records, bool single) {
  PageRef self(this);
  const auto parish = container_->read(currentParishProvider);
  std::optional<QString> label;
  if (parish) label = parish->name;
  QString path;
  QString error;
  // Counted here because the records are moved into the export below and cannot be counted
  // afterwards.
  const int exported = int(records.size());
  // A failure is turned into text, so that one test of the page and one choice of message serve
  // both outcomes.
  try {
    auto exporting = d_.exportCsv(std::move(records), label);
    path = co_await exporting;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  // A register that names its empty export reports one entry as it reports many.
  const bool counted = single && !d_.nothingToExportText;
  // Without countsExports, a single row gives the singular word and a count of 1, while a longer
  // list gives the plural word and no count. A single row in a register with nothingToExportText
  // is worded like a list.
  QString word = counted ? d_.singularWord : d_.pluralWord;
  std::optional<int> count = counted ? std::optional<int>(1) : std::nullopt;
  // This overrides the wording above: 12 records give the plural word with 12, a single row the
  // singular word with 1.
  if (d_.countsExports) {
    word = single ? d_.singularWord : d_.pluralWord;
    count = exported;
  }
  const auto message = error.isEmpty() ? exportSuccessMessage(word, path, count) : exportErrorMessage(word, error);
  // The helper may decide that there is nothing to say, and then no toast appears.
  if (!message) co_return;
  showFeedback(message->text, registerPageToastColour(message->kind));
}

QCoro::Task<> RegisterListPage::exportRegister() {
  // Two ways to treat a list that is not ready: a register with this text has the list loaded and
  // then exports it, any other refuses with a message. Both export the rows of the state and not
  // shown_, so the active preset does not limit the file.
  if (d_.nothingToExportText) {
    // A list still loading is loaded first; what it then shows is exported.
    PageRef self(this);
    if (d_.read(*container_).status != RegisterListStatus::loaded) {
      auto reloading = d_.reload(*container_, parishId());
      co_await reloading;
      if (!self) co_return;
    }
    // Read again after the wait, since a state taken before the reload would still hold the old
    // rows.
    auto loaded = d_.read(*container_);
    if (loaded.rows().empty()) {
      showFeedback(*d_.nothingToExportText, orange());
      co_return;
    }
    auto exporting = exportRecordList(loaded.rows(), false);
    co_await exporting;
    co_return;
  }
  auto state = d_.read(*container_);
  const UiLang lang = registerPageLang();
  if (state.status != RegisterListStatus::loaded) {
    // The register's own wording wins; the catalogue sentence stands in where it has none.
    showFeedback(d_.notLoadedText.value_or(catalogueOf(lang).translate("RegisterListPage", "Dane nie są jeszcze załadowane.")),
                 orange());
    co_return;
  }
  if (state.rows().empty()) {
    showFeedback(d_.noRecordsText.value_or(catalogueOf(lang).translate("RegisterListPage", "Brak rekordów do wyeksportowania.")),
                 orange());
    co_return;
  }
  auto exporting = exportRecordList(state.rows(), false);
  co_await exporting;
}

QCoro::Task<> RegisterListPage::downloadTemplate() {
  PageRef self(this);
  std::optional<QString> path;
  QString error;
  try {
    // The template is made from the description alone and needs no parish and no loaded list.
    auto saving = CrossPlatformFileSaver::saveCsv(d_.templateText(), d_.templateFileName);
    path = co_await saving;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  // A register that names its template takes its messages from the same helpers as an export. The
  // others get the sentences below, built on the plural word.
  if (d_.templateWord) {
    const auto message = error.isEmpty() ? exportSuccessMessage(*d_.templateWord, path.value_or(QString()))
                                         : exportErrorMessage(*d_.templateWord, error);
    if (message) showFeedback(message->text, registerPageToastColour(message->kind));
    co_return;
  }
  if (!error.isEmpty()) {
    showFeedback(QCoreApplication::translate("RegisterListPage", "Błąd eksportu szablonu %1").arg(pickDescribed(d_.pluralWord)) + QStringLiteral(": ") + error, red());
    co_return;
  }
  // A missing or empty path means there is no file to point to, so nothing is said.
  if (path && !path->isEmpty())
    showFeedback(QCoreApplication::translate("RegisterListPage", "Wyeksportowano szablon %1 do: %2").arg(pickDescribed(d_.pluralWord), *path),
                 green());
}

// Gathers the whole import into a run object and hands it to the composed import hook. The hook
// receives functions for loading, assigning a parish, storing and finishing, and none of them
// reads a member of the page without testing it first.
QCoro::Task<> RegisterListPage::importCsv() {
  PageRef self(this);
  auto *container = container_;
  const auto alive = alive_;
  // The run outlives the page: its summary can be answered after the page
  // and even its container are gone, so every later step checks the container.
  const std::weak_ptr<bool> containerLife = container->lifetime();
  // Taken once at the start, so the file is parsed for the parish in which the import began, even
  // if another becomes active while the file dialog is open.
  const QString parish = parishId();
  // The calls are copied out of the page for the same reason.
  const auto d = std::make_shared<const RegisterListDescription>(d_);
  RegisterImportRun run;
  run.page = this;
  run.container = container;
  // Captures the shared flag and not the page, so it can be asked after the page has been
  // destroyed.
  run.mounted = [alive] { return *alive; };
  run.label = pickDescribed(d->importWord.value_or(d->pluralWord));
  run.withOfficeData = d->importsWithOfficeData;
  run.downloadTemplate = [self]() -> QCoro::Task<> {
    if (!self) co_return;
    auto saving = self->downloadTemplate();
    co_await saving;
  };
  // The rows the reading skipped reach the summary with their reasons, not only the log.
  auto rowErrors = std::make_shared<QStringList>();
  if (d->listsRowErrors) run.rowErrors = rowErrors;
  // Settled before the run starts, because load() may execute when the page can no longer be
  // asked.
  const bool test = testMode();
  run.load = [d, parish, container, containerLife, test,
                                                        rowErrors]() -> QCoro::Task<RegisterRecords> {
    // In the test mode the first matching rule ends the load before a file dialog opens: either no
    // rows silently, or no rows with a message set in the container.
    if (d->testImportReadsNothing && test) co_return RegisterRecords{};
    // The test mode reads no file: its message line says so.
    if (d->testImportMessage && d->setTestMessage && test) {
      if (containerLife.expired()) co_return RegisterRecords{};
      d->setTestMessage(*container, *d->testImportMessage);
      co_return RegisterRecords{};
    }
    QStringList extensions;
    extensions << QStringLiteral("csv") << QStringLiteral("txt");
    auto picking = FileDialogs::instance().pickOpenFile(extensions);
    const std::optional<QString> path = co_await picking;
    // A cancelled dialog is no error; it yields an empty list, just as a blank file does further
    // down.
    if (!path || path->isEmpty()) co_return RegisterRecords{};
    const QByteArray bytes = UniversalFileReader::readBytes(PickedFile{{}, *path});
    // A file that is not text is refused before anything is read from it.
    if (registers::RegisterCsvCodec::looksBinary(bytes))
      throw FormatException(QStringLiteral("Wybrany plik nie jest plikiem tekstowym CSV."));
    const QString text = UniversalFileReader::decodeText(bytes);
    if (text.trimmed().isEmpty()) co_return RegisterRecords{};
    // The list is shared with the run, so reasons left from an earlier load would otherwise mix
    // with those of this file.
    rowErrors->clear();
    auto parsing = d->importCsv(parish, text, rowErrors);
    RegisterRecords records = co_await parsing;
    // Not one row read: say why instead of ending without a word.
    if (d->listsRowErrors && records.empty() && !rowErrors->isEmpty())
      throw FormatException(DatabaseErrorHandler::noRowImported(*rowErrors));
    co_return records;
  };
  run.assignParish = [d](const RegisterRecord &e, const QString &p) { return d->withParish(e, p); };
  run.storeBatch = [d, container, containerLife](RegisterRecords records, bool overwrite) -> QCoro::Task<ImportStats> {
    // With the container gone nothing can be stored, and the whole batch goes into the third
    // count: 40 records give {0, 0, 40, 0}. The size is read here, before the records are moved.
    if (containerLife.expired()) co_return ImportStats{0, 0, int(records.size()), 0};
    auto storing = d->addWithStats(*container, std::move(records), overwrite);
    co_return co_await storing;
  };
  // The store names what it inserted and overwrote itself (the undo's ids); the records read give the count.
  run.afterImport = [d, container, containerLife](const RegisterRecords &records, const RegisterRecords &) {
    if (containerLife.expired()) return;
    // The undo is registered first and the reload started after it. The reload is detached, so the
    // import does not wait for the list.
    d->registerUndoableImport(*container, records);
    platform::state::detach(d->reloadAsBefore(*container));
  };
  const auto &importRecords = appFeatures().hooks().importRegisterRecords;
  // The import hook is optional; an application composed without one does nothing here.
  if (!importRecords) co_return;
  auto importing = importRecords(std::move(run));
  co_await importing;
}

QCoro::Task<> RegisterListPage::onDataMenu(RecordsDataMenuAction action) {
  switch (action) {
    case RecordsDataMenuAction::printList:
      // A register that awaits its list printing keeps the menu action running until the printing
      // ends. That path goes around captureHook(), so the request is noted by hand. Otherwise
      // captureHook() starts the printing detached.
      if (printing() && d_.awaitsListPrint) {
        lastCapture_ = QStringLiteral("print:list");
        auto printingList = printList();
        co_await printingList;
      } else {
        captureHook(QStringLiteral("print:list"), {});
      }
      break;
    case RecordsDataMenuAction::exportCsv: {
      auto exporting = exportRegister();
      co_await exporting;
      break;
    }
    case RecordsDataMenuAction::importCsv: {
      auto importing = importCsv();
      co_await importing;
      break;
    }
    case RecordsDataMenuAction::downloadTemplate: {
      auto saving = downloadTemplate();
      co_await saving;
      break;
    }
    case RecordsDataMenuAction::scanOcr: captureHook(QStringLiteral("scan"), {}); break;
  }
}

void RegisterListPage::captureHook(const QString &request, const QStringList &ids) {
  // The ids follow the request after a colon: "print:selected" with 3 and 5 becomes
  // "print:selected:3,5", while a request without ids stays as it is.
  lastCapture_ = ids.isEmpty() ? request : request + QLatin1Char(':') + ids.join(QLatin1Char(','));
  if (request == QLatin1String("dictate")) {
    // A register without its own dictation dialog opens the ordinary add dialog.
    if (d_.showDictatedAdd) platform::state::detach(dictateEntry());
    else platform::state::detach(addEntry());
    return;
  }
  if (d_.storeScanned && request == QLatin1String("scan")) {
    platform::state::detach(scanRecords());
    return;
  }
  // The fixed names list, selected and row are compared before the general "print:" prefix, which
  // would match them too. What remains after those six characters is taken as a definition's id,
  // so "print:abc" looks for "abc".
  if (printing()) {
    if (request == QLatin1String("print:list")) platform::state::detach(printList());
    else if (request == QLatin1String("print:selected")) platform::state::detach(printSelected());
    else if (request == QLatin1String("print:row")) {
      // The row arrives as an id and is looked up in the present state. If it has gone since,
      // nothing is printed.
      const auto state = d_.read(*container_);
      for (const auto &e : state.rows())
        if (ids.contains(d_.idOf(e))) {
          platform::state::detach(printRecord(e));
          break;
        }
    } else if (request.startsWith(QLatin1String("print:")))
      platform::state::detach(handlePrintDefinition(request.mid(6)));
    return;
  }
  // Reached when printing is not available and the request was neither dictation nor a scan the
  // register can store. The request is logged, and a print request without a parish also tells the
  // user why.
  platform::system::printLine(d_.logTag + QStringLiteral(" capture requested: ") + lastCapture_);
  if (request.startsWith(QLatin1String("print")) && !container_->read(currentParishProvider))
    showFeedback(d_.texts.noParishConfiguration(), orange());
}

void RegisterListPage::printMessageHandler(const QString &message, std::optional<QColor> colour) {
  if (testMode()) {
    // A register with its own test message line gets the text there. Without one it goes to the
    // log and to the feedback label.
    if (d_.setTestMessage) {
      d_.setTestMessage(*container_, message);
      return;
    }
    platform::system::printLine(d_.logTag + QLatin1Char(' ') + message);
    showFeedback(message, colour);
    return;
  }
  // The PDF listener can fire while the page is out of view, and a hidden page must not put up a
  // toast over another.
  if (!isVisible()) return;
  showFeedback(message, colour);
}

QCoro::Task<> RegisterListPage::handlePrintDefinition(QString id) {
  if (!printing()) co_return;
  if (d_.printRefusal) {
    // The register may refuse before any definition runs, and the text it returns is shown as the
    // reason.
    if (const auto refusal = d_.printRefusal(*container_)) {
      printMessageHandler(*refusal, orange());
      co_return;
    }
  }
  // The definitions are asked for afresh at the moment of printing. An id not among them ends the
  // loop without a word. No record is passed, unlike in printEntry().
  for (const SacramentPrintDefinition &definition : d_.printActions(*container_)) {
    if (definition.id != id) continue;
    auto running = definition.handler(this, *container_, printFeedback(), std::nullopt);
    co_await running;
    co_return;
  }
}

QCoro::Task<> RegisterListPage::printList() {
  if (!d_.printList) co_return;
  auto printingList = d_.printList(this, *container_, printFeedback());
  co_await printingList;
}

QCoro::Task<> RegisterListPage::printSelected() {
  if (!printing() || d_.read(*container_).status != RegisterListStatus::loaded) co_return;
  // The rows go to the printout in list order, whatever order they were ticked in. Ids no longer
  // among the loaded rows drop out, which can leave nothing to print.
  auto rows = selectedInListOrder();
  if (rows.empty()) co_return;
  auto printingRows = d_.printSelected(this, *container_, std::move(rows));
  co_await printingRows;
}

QCoro::Task<> RegisterListPage::printRecord(RegisterRecord record) {
  // A quiet register passes on an empty feedback function, so the printing code that receives it
  // has to allow for one that cannot be called.
  PrintFeedback feedback;
  if (!d_.rowPrintIsQuiet) feedback = fastPrintFeedback();
  auto printingRow = printEntry(std::move(record), std::move(feedback));
  co_await printingRow;
}

QCoro::Task<> RegisterListPage::fastPrint() {
  if (!printing()) co_return;
  const auto state = d_.read(*container_);
  if (state.status != RegisterListStatus::loaded) co_return;
  // The first selected row in list order is printed, not the first one ticked: ticking 9 and then
  // 4 in a list that runs 4, 9 prints 4. With no selection the first loaded row is taken.
  const RegisterRecords selected = selectedInListOrder();
  std::optional<RegisterRecord> target;
  if (!selected.empty()) target = selected.front();
  else if (!state.rows().empty()) target = state.rows().front();
  if (!target) co_return;
  auto printingEntry = printEntry(*target, fastPrintFeedback());
  co_await printingEntry;
}

QCoro::Task<> RegisterListPage::printEntry(RegisterRecord record, PrintFeedback feedback) {
  if (!printing()) co_return;
  if (d_.printsRowDirectly) {
    // Kept in a local until the printing ends, because the handler being awaited is stored inside
    // this list.
    const auto documents = d_.rowPrintActions(*container_);
    if (documents.empty()) co_return;
    auto running = documents.front().handler(this, *container_, std::move(feedback), d_.printable(record));
    co_await running;
    co_return;
  }
  PageRef self(this);
  auto choosing = SacramentPrintActionsSelect::selectDefinition(this, d_.rowPrintActions(*container_), d_.rowPrintTitle);
  const std::optional<SacramentPrintDefinition> chosen = co_await choosing;
  // Choosing a document takes time; if the page has been left meanwhile, the choice is dropped and
  // nothing is printed.
  if (!self || !chosen || !isVisible()) co_return;
  auto running = chosen->handler(this, *container_, std::move(feedback), d_.printable(record));
  co_await running;
}

PrintFeedback RegisterListPage::fastPrintFeedback() {
  if (!d_.printColour) return printFeedback();
  PageRef self(this);
  const QColor fallback = *d_.printColour;
  // A message without a colour of its own gets the register's print colour. It goes straight to
  // showFeedback(), so the visibility test in printMessageHandler() does not apply here.
  return [self, fallback](const QString &m, std::optional<QColor> colour) {
    if (self) self->showFeedback(m, colour.value_or(fallback));
  };
}

QCoro::Task<> RegisterListPage::dictateEntry() {
  if (!d_.showDictatedAdd) co_return;
  PageRef self(this);
  auto showing = d_.showDictatedAdd(this, *container_, parishId());
  const std::optional<bool> saved = co_await showing;
  // More reserved than addEntry(): the list reloads only after a confirmed save with the page
  // still in view, and the preset, search and selection stay as they were.
  if (self && saved && *saved && isVisible()) reload();
}

// Takes what it needs as parameters by value, which the coroutine keeps in its own frame. The page
// may close while the records are being stored, so self is tested wherever the page is used.
QCoro::Task<> RegisterListPage::storeScans(PageRef self, std::shared_ptr<const RegisterListDescription> d,
                                           platform::state::ProviderContainer *container, QString parish,
                                           std::vector<ParishRecordDto> records) {
  auto storing = d->storeScanned(*container, parish, std::move(records));
  const std::optional<int> stored = co_await storing;
  // A scan is no import: the next import's undo leaves these entries alone.
  if (self) d->discardImportTracking(*container);
  // The register stores a batch whole or not at all: a refusal keeps every entry in the review.
  if (!stored) throw std::runtime_error("księga nie przyjęła wpisów");
  if (self && self->isVisible()) self->showFeedback(d->scannedText(*stored), green());
}

QCoro::Task<> RegisterListPage::scanRecords() {
  if (!d_.storeScanned) co_return;
  PageRef self(this);
  platform::state::ProviderContainer *container = container_;
  const QString parish = parishId();
  const auto d = std::make_shared<const RegisterListDescription>(d_);
  std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords =
      [self, d, container, parish](std::vector<ParishRecordDto> records) -> QCoro::Task<> {
    // The lambda is no coroutine itself and just returns the task of storeScans(). Its captures
    // are copied into that call's parameters, so the task does not depend on the lambda living on.
    return RegisterListPage::storeScans(self, d, container, parish, std::move(records));
  };
  const auto &scan = appFeatures().hooks().scanRecords;
  if (!scan) co_return;  // no scan recognition composed
  auto scanning = scan(this, *container_, onRecords, parish, d_.scanCode);
  co_await scanning;
}

void RegisterListPage::showFeedback(const QString &message, std::optional<QColor> colour) {
  // The text is kept in feedback_ in both modes, before it is known where it will be shown.
  feedback_ = message;
  if (testMode()) {
    feedbackLabel_->setText(message);
    feedbackLabel_->adjustSize();
    feedbackLabel_->show();
    feedbackLabel_->raise();
    return;
  }
  // The kind of toast is read from the colour alone. No colour becomes 0, which matches none of
  // the tests and gives an information toast, as does a colour not listed. With orangeIsInfo set,
  // orange and amber fall through to that as well.
  const QRgb c = colour ? colour->rgba() : 0;
  // The printouts' colours: the reds, the greens and orange or amber.
  if (c == red().rgba() || c == 0xFFEF5350 || c == 0xFFE53935) SarvelToast::error(this, message);
  else if (c == green().rgba() || c == 0xFF4CAF50) SarvelToast::success(this, message);
  else if (!d_.orangeIsInfo && (c == orange().rgba() || c == 0xFFFFC107)) SarvelToast::warning(this, message);
  else SarvelToast::info(this, message);
}

PrintFeedback RegisterListPage::printFeedback() {
  PageRef self(this);
  return [self](const QString &m, std::optional<QColor> c) {
    // A printout can finish after the page has closed; its messages are then dropped.
    if (self) self->printMessageHandler(m, c);
  };
}

bool RegisterListPage::runCommandKey(const QKeyEvent *event) {
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  // While the placeholder is showing there is no list to search or export, so the keys pass on to
  // the ordinary handling.
  if (!command || stack_->currentWidget() != frame_) return false;
  const bool shifted = event->modifiers() & Qt::ShiftModifier;
  // Search in the register, and its export to CSV.
  if (event->key() == Qt::Key_F && !shifted) {
    search_->focusInput();
    return true;
  }
  if (event->key() == Qt::Key_E && !shifted) {
    // Started detached, because a key handler cannot wait for the export to finish.
    platform::state::detach(exportRegister());
    return true;
  }
  if (d_.printsOnCtrlP && event->key() == Qt::Key_P) {
    platform::state::detach(fastPrint());
    return true;
  }
  return false;
}

void RegisterListPage::keyPressEvent(QKeyEvent *event) {
  if (runCommandKey(event)) return;
  QWidget::keyPressEvent(event);
}

// The search box would take Ctrl+E (end of line) and Ctrl+F (next character)
// itself under the X11 key scheme; on this page they are the page's keys.
bool RegisterListPage::eventFilter(QObject *watched, QEvent *event) {
  if (watched == search_->input() && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    auto *key = static_cast<QKeyEvent *>(event);
    const bool ours = (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
                      !(key->modifiers() & Qt::ShiftModifier) &&
                      (key->key() == Qt::Key_F || key->key() == Qt::Key_E || (d_.printsOnCtrlP && key->key() == Qt::Key_P));
    // Accepting the override tells Qt that the key is wanted as ordinary input, so it comes back
    // as a key press and no shortcut takes it. The command itself runs on that second event, so it
    // is carried out once.
    if (ours && event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    // Returning true keeps the key from the search field. If the command is not taken, the field
    // receives the key as usual.
    if (ours && runCommandKey(key)) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The page takes the keyboard as it shows (after the side menu's click, say),
// so its keys act without a click into it first.
void RegisterListPage::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  QPointer<RegisterListPage> self(this);
  // A delay of zero lets the events in progress finish first, so the focus examined is the one
  // left after the click or page change.
  QTimer::singleShot(0, this, [self] {
    if (!self || !self->isVisible()) return;
    QWidget *focused = QApplication::focusWidget();
    // Focus already inside the page, in the search field for instance, is left where it is.
    if (focused && (focused == self || self->isAncestorOf(focused))) return;
    if (focused && focused->window() != self->window()) return;  // a dialog has the keys
    self->setFocus(Qt::OtherFocusReason);
  });
}

void RegisterListPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const bool compact = isMobile(screenWidth(this));
  // Acts only when the width crosses the compact limit and not at each step of a resize. The key
  // is emptied so that rebuildBody() cannot keep the present view, whose table was built with the
  // old layout.
  if (compact != compact_) {
    compact_ = compact;
    bodyKey_.clear();
    rebuildBody();
  }
  feedbackLabel_->adjustSize();
  // Centred and 8 pixels above the lower edge: in a page of 1000 by 700 a label of 200 by 30 is
  // placed at 400, 662.
  feedbackLabel_->move((width() - feedbackLabel_->width()) / 2, height() - feedbackLabel_->height() - 8);
}

// An empty string stands for no active parish, and addEntry() relies on that to refuse.
QString RegisterListPage::parishId() const {
  if (testMode()) return QStringLiteral("test_parish");
  return d_.activeParish(*container_).value_or(QString());
}

void RegisterListPage::reload() { platform::state::detach(d_.reload(*container_, parishId())); }

// Walks the loaded rows and picks those selected, which gives list order and leaves out ids
// without a row. The set avoids searching the selection list again for each row.
RegisterRecords RegisterListPage::selectedInListOrder() const {
  RegisterRecords out;
  const QSet<QString> selected(selection_.begin(), selection_.end());
  const auto state = d_.read(*container_);
  for (const auto &e : state.rows())
    if (selected.contains(d_.idOf(e))) out.push_back(e);
  return out;
}

void RegisterListPage::rebuild() {
  // Watched before the early return, so that the placeholder gives way to the list once a parish
  // becomes active.
  const std::optional<QString> active = d_.watchActiveParish(ref_);
  // A missing parish shows the placeholder, and so does an empty id unless the register sets
  // emptyParishShowsFrame. The test mode goes on to the frame in either case.
  if (!testMode() && (!active || (!d_.emptyParishShowsFrame && active->isEmpty()))) {
    stack_->setCurrentWidget(placeholder_);
    return;
  }
  stack_->setCurrentWidget(frame_);
  if (active) followActNumberClashes(*active);
  const auto state = d_.watch(ref_);
  if (d_.watchTestMessage && testMode())
    if (const std::optional<QString> message = d_.watchTestMessage(ref_)) showFeedback(*message);
  // Called for the subscription alone. rebuildBody() reads the value itself, but without this
  // watch the end of hydration would not bring it up to date.
  d_.watchHydrating(ref_);
  const bool loaded = state.status == RegisterListStatus::loaded;
  // Counted over all rows of the state, before the preset filters them, so the counts of the other
  // presets do not depend on the one chosen.
  presets_->setPresets(activePreset_, presetsOf(state, loaded));
  RegisterRecords next = d_.filterRows(state.rows(), activePreset_);
  // Compares the old rows with the new ones, so it must run before shown_ is replaced. The table
  // later asks tableChanges_ which rows to refresh.
  tableChanges_.next(shown_, next);
  shown_ = std::move(next);
  ++shownGeneration_;
  rebuildBody();
  rebuildBulkBar();
}

// Avoids counting a long list again after a small edit. It compares the rows with those last
// counted and corrects the stored counts by the difference, and counts everything afresh where
// that cannot be done.
std::vector<SavedViewPreset> RegisterListPage::presetsOf(const RegisterListView &state, bool loaded) {
  const RegisterRecords &rows = state.rows();
  const auto counted = [&](std::vector<SavedViewPreset> presets) {
    // Remembers which rows the counts belong to. A list not yet loaded leaves no such base, so the
    // first loaded one is counted in full.
    presetRows_ = loaded ? state.entries : nullptr;
    presetCounts_ = presets;
    return presets;
  };
  if (!loaded || !presetRows_ || presetRows_->size() != rows.size()) return counted(d_.presets(loaded, rows));
  // The same entries in the same places but a few (the rows counted before are held alive).
  RegisterRecords gone, come;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are compared by handle and not by content, so an unchanged record costs next to
    // nothing.
    if (sharesHandle((*presetRows_)[i], rows[i])) continue;
    // Once more than kMostRows places differ, the correction is given up and the whole list is
    // counted.
    if (gone.size() == RegisterTableChanges::kMostRows) return counted(d_.presets(loaded, rows));
    gone.push_back((*presetRows_)[i]);
    come.push_back(rows[i]);
  }
  if (gone.empty()) return counted(presetCounts_);
  // Counts the replaced records as they were and as they are now. If a preset shows 12 and the one
  // changed record matched it before but no longer does, before gives 1 and after 0, and the
  // result is 11. This holds only for presets whose count is a sum over single rows.
  const auto before = d_.presets(loaded, gone), after = d_.presets(loaded, come);
  std::vector<SavedViewPreset> out = presetCounts_;
  // A set of presets that itself depends on the rows may come out at another length for these few,
  // and then the entries cannot be paired.
  if (before.size() != out.size() || after.size() != out.size()) return counted(d_.presets(loaded, rows));
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Another language's labels or a preset without a count are made afresh.
    if (after[i].id != out[i].id || after[i].label != out[i].label || before[i].id != out[i].id || !out[i].count ||
        !before[i].count || !after[i].count)
      return counted(d_.presets(loaded, rows));
    *out[i].count += *after[i].count - *before[i].count;
  }
  return counted(std::move(out));
}

void RegisterListPage::rebuildBulkBar() {
  if (selection_.isEmpty()) {
    frame_->setBulkActionsBar(nullptr);
    return;
  }
  // A bar already there just gets the new number. Its callbacks read the selection when clicked,
  // so they need not be made again.
  if (auto *bar = qobject_cast<RecordsBulkActionsBar *>(frame_->bulkActionsBar())) {
    bar->setSelectedCount(int(selection_.size()));
    return;
  }
  PageRef self(this);
  auto *bar = new RecordsBulkActionsBar(
      int(selection_.size()),
      [self]() -> QCoro::Task<> {
        if (self) self->captureHook(QStringLiteral("print:selected"), self->selection_);
        co_return;
      },
      [self]() -> QCoro::Task<> {
        if (!self) co_return;
        auto deleting = self->bulkDeleteSelected();
        co_await deleting;
      },
      [self]() -> QCoro::Task<> {
        if (!self || self->d_.read(*self->container_).status != RegisterListStatus::loaded) co_return;
        auto records = self->selectedInListOrder();
        if (records.empty()) co_return;
        // Passed as a list even when one row is selected, so the message is worded as for a list.
        auto exporting = self->exportRecordList(records, false);
        co_await exporting;
      });
  if (!d_.keepsWidgetNames) bar->setObjectName(d_.prefix + QStringLiteral("BulkBar"));
  frame_->setBulkActionsBar(bar);
}

// Describes the wanted view by a key and leaves the present widget in place while the key stays
// the same. That keeps the table through changes of selection or of cell contents.
void RegisterListPage::rebuildBody() {
  if (!frame_) return;
  const auto state = d_.read(*container_);
  const bool hydrating = d_.hydrating(*container_);
  const QString query = d_.search(*container_);
  // For 20 rows under the preset "all" in compact layout the key is "loaded_20_all_c", so a 21st
  // row makes a new table. An empty view also carries the query in its key, as its text may quote
  // it.
  QString key;
  PageRef self(this);
  const bool startingUp = state.status == RegisterListStatus::initial || state.status == RegisterListStatus::loading;
  // Loading and error views are meant for a list without rows. While rows are held, a refresh or a
  // failed one leaves them on screen.
  if (startingUp && state.rows().empty()) key = QStringLiteral("loading");
  else if (state.status == RegisterListStatus::error && state.rows().empty())
    key = QStringLiteral("error_") + state.errorMessage.value_or(QString());
  else if (!shown_.empty())
    key = QStringLiteral("loaded_") + QString::number(shown_.size()) + QLatin1Char('_') + activePreset_ +
          (compact_ ? QStringLiteral("_c") : QString());
  else if (hydrating && query.isEmpty() && activePreset_ == QLatin1String("all"))
    key = QStringLiteral("loading");
  else
    key = QStringLiteral("empty_") + (query.isEmpty() ? QStringLiteral("1") : QStringLiteral("0")) +
          QLatin1Char('_') + activePreset_ + QLatin1Char('_') + query + QLatin1Char('_') +
          QString::number(state.rows().size());
  const QSet<QString> selected(selection_.begin(), selection_.end());
  const bool allSelected = !shown_.empty() && selection_.size() == qsizetype(shown_.size());
  // The table fetches its cells through functions that read shown_, so the same widget can show
  // changed records. Only the selection and the further-pages flag have to be handed to it.
  if (key == bodyKey_ && body_) {
    if (table_) table_->setState(state.hasMore, selected, allSelected);
    showRefreshing(state);
    return;
  }
  bodyKey_ = key;
  // Cleared before the new view is made, so that showRefreshing() does not put its ring on a table
  // that is being replaced when the new view has none.
  table_ = nullptr;
  QWidget *next = nullptr;
  const QString &prefix = d_.prefix;
  const UiLang lang = registerPageLang();
  if (key == QLatin1String("loading")) {
    next = new ZizovoruzLoadingView(d_.texts.loading());
    if (d_.loadingViewName) next->setObjectName(*d_.loadingViewName);
  } else if (key.startsWith(QLatin1String("error_"))) {
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->addStretch(1);
    auto *text = new QLabel(state.errorMessage.value_or(d_.texts.loadFailed()), box);
    text->setObjectName(prefix + QStringLiteral("ErrorText"));
    text->setAlignment(Qt::AlignCenter);
    col->addWidget(text);
    auto *retry = new QPushButton(catalogueOf(lang).translate("RegisterListPage", "Spróbuj ponownie"), box);
    retry->setObjectName(prefix + QStringLiteral("Retry"));
    QObject::connect(retry, &QPushButton::clicked, this, [this] {
      // Without retryParish the ordinary reload runs. With it, the register names the parish to
      // load, and no answer means no retry.
      if (!d_.retryParish) {
        reload();
        return;
      }
      if (const std::optional<QString> parish = d_.retryParish(*container_))
        platform::state::detach(d_.reload(*container_, *parish));
    });
    col->addWidget(retry, 0, Qt::AlignCenter);
    col->addStretch(1);
    next = box;
  } else if (key.startsWith(QLatin1String("loaded_"))) {
    next = buildTable(state, selected, allSelected);
  } else {
    const bool searching = !query.isEmpty();
    // Tells a preset that hides existing records from a register that has none, so that the view
    // can word the two differently.
    const bool presetEmpty = !state.rows().empty() && activePreset_ != QLatin1String("all");
    const auto empty = d_.emptyView(lang, searching, query, presetEmpty, activePreset_ == QLatin1String("all"));
    const bool addAction = empty.addAction;
    std::function<void()> action;
    // The button's function is set only along with a label. It either opens the add dialog or goes
    // back to the preset "all", as the view asks.
    if (empty.actionLabel)
      action = [self, addAction] {
        if (!self) return;
        if (addAction) platform::state::detach(self->addEntry());
        else self->setPreset(QStringLiteral("all"));
      };
    next = new EmptyStateView(d_.emptyIcon, empty.title, empty.message, empty.actionLabel, action);
    if (d_.emptyViewName) next->setObjectName(d_.emptyViewName(searching, activePreset_));
    else if (!d_.keepsWidgetNames) next->setObjectName(prefix + QStringLiteral("Empty"));
  }
  // A name set above is kept; this one is for a view that would otherwise have none.
  if (next->objectName().isEmpty()) next->setObjectName(prefix + QStringLiteral("Body"));
  body_ = next;
  frame_->setBody(next);
  showRefreshing(state);
}

void RegisterListPage::showRefreshing(const RegisterListView &state) {
  if (!d_.showsRefreshing || !d_.refreshRing || !table_) return;
  // The ring is a child of the table, so a new table needs a new ring. An existing one is just
  // moved and shown or hidden.
  if (!refreshing_ || refreshing_->parent() != table_) {
    QWidget *ring = d_.refreshRing(table_);
    ring->setObjectName(d_.prefix + QStringLiteral("Refreshing"));
    // Clicks pass through the ring to the table beneath it.
    ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    refreshing_ = ring;
  }
  // Placed 8 pixels from the right edge: a table 600 wide with a ring of 20 puts it at 572. In a
  // table too narrow for that it stops at 0.
  refreshing_->move(std::max(0, table_->width() - refreshing_->width() - 8), 6);
  refreshing_->setVisible(state.isRefreshing);
  refreshing_->raise();
}

// The table receives functions and no copy of the rows. They look into shown_ at the time of the
// call, so a changed record shows without a new table.
QWidget *RegisterListPage::buildTable(const RegisterListView &state, const QSet<QString> &selected,
                                      bool allSelected) {
  PageRef self(this);
  SacramentDataTable::Params p;
  p.headers = d_.texts.headers(compact_);
  const bool compact = compact_;
  // The table may ask for a row number from before the list shrank, or after the page has gone.
  // This test has to precede row(), which indexes without checking.
  const auto held = [self](int r) { return self && r >= 0 && r < int(self->shown_.size()); };
  const auto row = [self](int r) -> const RegisterRecord & { return self->shown_[std::size_t(r)]; };
  p.source.count = [self] { return self ? int(self->shown_.size()) : 0; };
  // A clash flag or the compact layout changing makes a new table, so the shown rows alone move the cells.
  p.source.generation = [self] { return self ? self->tableChanges_.generation() : 0; };
  p.source.changedSince = [self](quint64 since) {
    return self ? self->tableChanges_.since(since) : std::optional<std::vector<int>>();
  };
  p.source.id = [self, held, row](int r) { return held(r) ? self->d_.idOf(row(r)) : QString(); };
  // Tells the table whether a row has changed. A clashing record gets an exclamation mark after
  // its usual fingerprint, so it differs from the same record without the flag.
  p.source.fingerprint = [self, held, row](int r) {
    if (!held(r)) return QString();
    const RegisterRecord &e = row(r);
    // A flag set or cleared changes no time or revision of the record. With
    // no clashes (the usual list) the record's own text is shared, not made.
    if (self->clashing_.isEmpty() || !self->clashing_.contains(self->d_.idOf(e))) return self->d_.fingerprintOf(e);
    return self->d_.fingerprintOf(e) + QLatin1Char('!');
  };
  const UiLang lang = registerPageLang();
  p.source.text = [self, compact, held, row, lang](int r, int c) -> QString {
    if (!held(r)) return QString();
    const RegisterRecord &e = row(r);
    // The clash is judged on the plain cell text, before any marking is added to it.
    const QString text = self->d_.cellText(e, c, compact);
    return self->showsClash(e, text) ? actNumberClashCellText(lang, text) : text;
  };
  p.source.isBadge = [self, compact, held, row](int r, int c) {
    if (!held(r)) return false;
    const RegisterRecord &e = row(r);
    return self->d_.cellIsBadge(e, c, compact) || self->showsClash(e, self->d_.cellText(e, c, compact));
  };
  p.source.accessibleText = [self, compact, held, row, lang](int r, int c) -> QString {
    if (!held(r)) return QString();
    const RegisterRecord &e = row(r);
    const QString spoken = self->d_.cellAccessibleText(e, c, compact);
    // The comparison uses the visible text even here, since the spoken form may read differently
    // from the act number.
    return self->showsClash(e, self->d_.cellText(e, c, compact)) ? actNumberClashAccessibleText(lang, spoken) : spoken;
  };
  p.hasMore = state.hasMore;
  // Offered only when the register loads in pages and supplies the function for it.
  if (d_.pages && d_.loadMore) p.onLoadMore = [this] { platform::state::detach(d_.loadMore(*container_)); };
  p.onRowTap = [self, held, row](int r) {
    if (held(r)) platform::state::detach(self->previewRecord(row(r)));
  };
  p.onToggleSelect = [self, held, row](int r) {
    if (held(r)) self->toggleSelected(self->d_.idOf(row(r)));
  };
  p.onToggleAll = [self] {
    if (self) self->toggleAll();
  };
  p.onRowAction = [self, held, row](int r, RegisterRowAction a) {
    if (!held(r)) return;
    // A copy and not a reference, because an action may rebuild the list and replace shown_ while
    // the record is still needed.
    const RegisterRecord e = row(r);
    switch (a) {
      case RegisterRowAction::preview: platform::state::detach(self->previewRecord(e)); break;
      case RegisterRowAction::edit: platform::state::detach(self->editRecord(e)); break;
      // Printing goes by id through captureHook(), which looks the record up again. The other
      // actions take the copied record itself.
      case RegisterRowAction::print: self->captureHook(QStringLiteral("print:row"), {self->d_.idOf(e)}); break;
      case RegisterRowAction::exportRecord: platform::state::detach(self->exportRecordList({e}, true)); break;
      case RegisterRowAction::deleteRecord: platform::state::detach(self->deleteRecord(e)); break;
    }
  };
  table_ = new SacramentDataTable(p);
  table_->setObjectName(d_.prefix + QStringLiteral("Table"));
  table_->setState(state.hasMore, selected, allSelected);
  return table_;
}

void RegisterListPage::followActNumberClashes(const QString &parishId) {
  // rebuild() comes through here often, so a watch already running for the same parish is kept.
  if (clashWatch_.active() && parishId == clashParish_) return;
  clashParish_ = parishId;
  // Flags of the former parish are dropped at once and not left standing until the new watch
  // reports.
  clashing_.clear();
  PageRef self(this);
  try {
    clashWatch_ = watchActNumberClashes(*container_, d_.clashTable, parishId, [self](const QSet<QString> &ids) {
      if (!self || self->clashing_ == ids) return;
      self->clashing_ = ids;
      // The body key says nothing about clashes, so it has to be emptied or rebuildBody() would
      // keep the old table. The same set reported again returns above and costs no new table.
      self->bodyKey_.clear();
      self->rebuildBody();
    });
  } catch (...) {
    // Without its database the list shows its records unmarked.
    clashWatch_ = {};
  }
}

bool RegisterListPage::showsClash(const RegisterRecord &e, const QString &cell) const {
  if (clashing_.isEmpty() || !clashing_.contains(d_.idOf(e))) return false;
  // Finds the cell by its text, without knowing the column: with act number 15, a cell reading
  // exactly 15 is marked and one reading "No. 15" is not. A record without a number is not marked.
  const std::optional<QString> number = d_.actOf(e);
  return number && !number->isEmpty() && cell == *number;
}

}  // namespace sarvel
