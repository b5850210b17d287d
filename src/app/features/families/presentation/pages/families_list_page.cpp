/*
 * Builds the page that lists a parish's households and starts the actions on them: search,
 * presets, sorting, selection, printing, CSV, scanning and deletion. The controls change a little
 * page state (preset, order, selected ids, search text) and end in refresh(), which the watched
 * providers call as well. refresh() hands the answer to the index, compares the resulting
 * positions and serials with those shown last, and lets rebuildBody() choose the body; the table
 * then pulls its cells through callbacks. Actions are coroutines that may outlast the page, so
 * those that need it after a wait hold a QPointer and test it first.
 */
#include "features/families/presentation/pages/families_list_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/error/database_error_handler.h"
#include "core/error/exceptions.h"
#include "features/csv_import/import_summary_dialog.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/lists/list_states.h"
#include "core/widgets/pages/parish_placeholder.h"
#include "core/widgets/lists/records_selection_widgets.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/registers/ui/sacrament_list_page_template.h"
#include "core/theme/app_theme.h"
#include "core/widgets/buttons/outlined_tool_button.h"
#include "core/composition/feedback.h"
#include "core/router/app_router.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/test_environment.h"
#include "features/csv_import/import_handler_ui_env.h"
#include "features/csv_import/universal_import_handler.h"
#include "core/printouts/sacrament_print_definition.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/parish/current_parish_provider.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/csv_import/import_handler_data_env.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/families/data/datasources/family_csv_datasource.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/families/presentation/widgets/family_edit_dialog.h"
#include "features/families/presentation/widgets/family_preview_dialog.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/registers/new_record_parish.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// What an export names in its message (sources of DescribedTexts).
const QString kFamiliesExported = QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "rodzin"));
// The macro only marks the text for translation; the constant itself holds the Polish source text.
const QString kFamiliesTemplateExported =
    QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "szablonu rodzin"));

}  // namespace

FamiliesListPage::FamiliesListPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QLatin1StringView("FamiliesListPage"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  QPointer<FamiliesListPage> self(this);
  // The callback goes through a QPointer, so a change reported after the page is gone is dropped.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [self] {
    if (self) self->refresh();
  });
  // These two providers bring changes to refresh(). The search query is only read, not watched, so
  // code that sets it must refresh or reload by itself.
  ref_->watch(activeParishIdProvider);
  ref_->watch(familyNotifierProvider);
  // Without a parish, outside tests, nothing but the placeholder is built and the constructor ends
  // before the frame exists; refresh() therefore tests frame_ before it does anything.
  if (!isTestEnvironment() && !ref_->read(activeParishIdProvider)) {
    column->addWidget(new ParishPlaceholder(QCoreApplication::translate("FamiliesListPage", "Oczekiwanie na parafię"),
                                            QCoreApplication::translate("FamiliesListPage", "Trwa ładowanie danych Twojej parafii..."), WidgetIcon::sync,
                                            this));
    return;
  }

  search_ = new QLineEdit(this);
  search_->setObjectName(QLatin1StringView("familiesSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("FamiliesListPage", "Szukaj wpisu..."));
  // The field's own clear button fades in with the first letter, and its
  // animation repaints the field through the frames of that keystroke's
  // search: this one shows at once, where that one shows, and does the same.
  auto *clear = search_->addAction(search_->style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, search_),
                                   QLineEdit::TrailingPosition);
  clear->setObjectName(QLatin1StringView("familiesSearchClear"));
  clear->setVisible(false);
  // textChanged also fires when code clears the field, so the button follows showAll() too. Going
  // from "" to "K" finds hidden == not empty and shows it; from "K" to "Ka" the state already fits
  // and the action is left alone.
  connect(search_, &QLineEdit::textChanged, clear, [clear](const QString &text) {
    if (clear->isVisible() == text.isEmpty()) clear->setVisible(!text.isEmpty());
  });
  connect(clear, &QAction::triggered, this, [this] {
    if (search_->text().isEmpty()) return;
    search_->clear();
    // QLineEdit::clear() emits textChanged but not textEdited, and the search listens to
    // textEdited, so it is emitted by hand.
    emit search_->textEdited(QString());
  });
  // textEdited, not textChanged: clearing the field from showAll() or openAddFamily() must not run
  // onSearchChanged(), as both reset the query themselves.
  connect(search_, &QLineEdit::textEdited, this, &FamiliesListPage::onSearchChanged);
  // Ctrl+F (Cmd+F) puts the keyboard into the search, as on the registers.
  for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::META | Qt::Key_F)}) {
    auto *find = new QShortcut(keys, this);
    // Answers only while the focus is in this page or one of its children, so the same keys stay
    // free elsewhere in the window.
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, search_, [this] {
      search_->setFocus(Qt::ShortcutFocusReason);
      search_->selectAll();
    });
  }

  sortBox_ = new QComboBox(this);
  sortBox_->setObjectName(QLatin1StringView("familiesSort"));
  sortBox_->setToolTip(QCoreApplication::translate("FamiliesListPage", "Sortowanie rodzin"));
  // The enum value travels as item data and is read back from there, so the entries may be
  // reordered in sorts() without touching the handler.
  for (const auto s : FamiliesListBody::sorts()) sortBox_->addItem(FamiliesListBody::sortLabel(s), int(s));
  {
    // Drawn on the page's own colours: the palette's button colour is navy under dark text.
    QPalette look = sortBox_->palette();
    look.setColor(QPalette::Button, palette().color(QPalette::Base));
    look.setColor(QPalette::ButtonText, brandInk());
    sortBox_->setPalette(look);
  }
  // activated fires only on the user's choice, not when code changes the current index.
  connect(sortBox_, &QComboBox::activated, this,
          [this](int index) { setSort(FamiliesSort(sortBox_->itemData(index).toInt())); });

  auto *dictate = new QPushButton(QCoreApplication::translate("FamiliesListPage", "Dyktuj akt"), this);
  dictate->setObjectName(QLatin1StringView("familiesDictate"));
  dictate->setToolTip(QCoreApplication::translate("FamiliesListPage", "Podyktuj głosowo treść nowego aktu"));
  connect(dictate, &QPushButton::clicked, this, [this] { platform::state::detach(openAddFamily(parishId(), true)); });
  auto *planner = new QPushButton(QCoreApplication::translate("FamiliesListPage", "Planer kolędy"), this);
  planner->setObjectName(QLatin1StringView("familiesPlanner"));
  planner->setToolTip(QCoreApplication::translate("FamiliesListPage", "Planowanie wizyty duszpasterskiej"));
  connect(planner, &QPushButton::clicked, this,
          [this] { container_.read(routerProvider)->push(QStringLiteral("/families/pastoral-visits")); });
  auto *data = new QToolButton(this);
  data->setObjectName(QLatin1StringView("familiesDataMenu"));
  data->setText(QCoreApplication::translate("FamiliesListPage", "Dane"));
  data->setToolTip(QCoreApplication::translate("FamiliesListPage", "Dane"));
  data->setPopupMode(QToolButton::InstantPopup);
  data->setStyleSheet(outlinedToolButtonSheet());
  auto *menu = new QMenu(data);
  // Adds one menu entry that starts a member coroutine and does not wait for it. The order of the
  // calls below is the order in the menu, and the names must stay Latin-1, as they are read with
  // fromLatin1.
  const auto item = [this, menu](const char *name, const QString &text, QCoro::Task<> (FamiliesListPage::*run)()) {
    QAction *a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [this, run] { platform::state::detach((this->*run)()); });
  };
  item("printList", QCoreApplication::translate("FamiliesListPage", "Drukuj listę (PDF)"), &FamiliesListPage::printList);
  item("exportCsv", QCoreApplication::translate("FamiliesListPage", "Eksportuj do CSV"), &FamiliesListPage::exportFamiliesToCsv);
  item("importCsv", QCoreApplication::translate("FamiliesListPage", "Importuj z CSV"), &FamiliesListPage::importFamiliesFromCsv);
  item("downloadTemplate", QCoreApplication::translate("FamiliesListPage", "Pobierz szablon CSV"), &FamiliesListPage::downloadTemplate);
  item("scanOcr", QCoreApplication::translate("FamiliesListPage", "Wczytaj ze zdjęcia lub skanu"), &FamiliesListPage::scanRecords);
  data->setMenu(menu);
  auto *add = new QPushButton(QCoreApplication::translate("FamiliesListPage", "Dodaj rodzinę"), this);
  add->setObjectName(QLatin1StringView("familiesAdd"));
  add->setToolTip(QCoreApplication::translate("FamiliesListPage", "Dodaj rodzinę"));
  connect(add, &QPushButton::clicked, this, [this] { platform::state::detach(openAddFamily(parishId())); });

  // Starts with "all" alone and a count of 0; real counts arrive through showPresets() once the
  // event loop runs.
  presets_ = new SavedViewsFilterBar(presetId_, FamiliesListBody::presets({}, false),
                                     [this](const SavedViewPreset &p) { setPreset(p.id); }, this);

  SacramentListPageTemplate::Sections parts;
  parts.title = QCoreApplication::translate("FamiliesListPage", "Rodziny");
  parts.subtitle = QCoreApplication::translate("FamiliesListPage", "Kartoteka parafian i rodzin");
  parts.searchField = search_;
  parts.filterButton = sortBox_;
  parts.actions = {dictate, planner, data};
  parts.addButton = add;
  parts.presetsBar = presets_;
  // After an undo or redo the households are read again for the current parish, and the watch on
  // the provider carries the result to refresh().
  parts.onUndoRedo = [this] {
    if (auto *n = &container_.notifier(familyNotifierProvider)) platform::state::detach(n->getFamilies(parishId()));
  };
  frame_ = new SacramentListPageTemplate(container_, parts, this);
  column->addWidget(frame_);
  refresh();
}

// The import keeps its own handle on this flag and asks it through mounted(), so it can learn that
// the page is gone without touching the page.
FamiliesListPage::~FamiliesListPage() { *alive_ = false; }

// Empty when no parish is active; openAddFamily() takes that as its cue to warn instead of opening
// the dialog. Tests get a fixed id, whatever the provider holds.
QString FamiliesListPage::parishId() const {
  if (isTestEnvironment()) return QStringLiteral("test_parish");
  return container_.read(activeParishIdProvider).value_or(QString());
}

std::optional<QString> FamiliesListPage::parishName() const {
  const auto parish = container_.read(currentParishProvider);
  return parish ? std::optional<QString>(parish->name) : std::nullopt;
}

// Brings the page in line with the current state. The order matters: the index must hold the new
// answer before positions are asked of it, and shownAt_ and the generation must be settled before
// rebuildBody() reads the shown count and the table reads its rows.
void FamiliesListPage::refresh() {
  if (!frame_) return;
  const FamilyState &s = container_.read(familyNotifierProvider);
  const bool loaded = s.status == FamilyStatus::loaded;
  // Every keystroke of a search brings an answer of up to the whole parish:
  // households met before keep their keys and cells, and the table reads
  // and repaints only rows whose cells changed.
  // The loading state and a repeated read hand over the same shared list.
  if (s.families != list_) {
    // The result is not needed here: the serials compared below tell whether a shown household
    // changed.
    index_.take(s.rows());
    // Kept for the pointer comparison above; holding the list also stops its address from being
    // given to another list, which would then look unchanged.
    list_ = s.families;
    shownCopy_.reset();
  }
  // Positions in the answer, not ids: they mean something only together with the answer the index
  // took last.
  std::vector<int> order = index_.shown(presetId_, sort_);
  if (order != shownAt_) {
    shownAt_ = std::move(order);
    shownCopy_.reset();
  }
  // Positions alone do not tell whether rows changed. If a hidden household leaves the answer,
  // shown positions {0, 2} become {0, 1} while serials {5, 7} stay, and the table has nothing to
  // repaint. If household 0 is edited, the positions stay but its serial becomes, say, 8, and the
  // rows count as changed.
  bool sameRows = shownAt_.size() == shownSerials_.size();
  // Resized only after the sizes were compared. Added entries start at 0, and since a different
  // size has already made sameRows false, it does not matter what they are compared with.
  shownSerials_.resize(shownAt_.size());
  for (std::size_t i = 0; i < shownAt_.size(); ++i) {
    const quint64 serial = index_.serial(shownAt_[i]);
    // The same keys were made from the same stored version of the household.
    if (serial == shownSerials_[i]) continue;
    sameRows = false;
    shownSerials_[i] = serial;
  }
  // The table reads this number through source.generation, so it must rise whenever a shown row,
  // its place or the number of rows differs, and stay put otherwise.
  if (!sameRows) ++shownGeneration_;
  showPresets(index_.presets(loaded));
  rebuildBody(s);
  if (selected_.isEmpty()) {
    frame_->setBulkActionsBar(nullptr);
    // Must become null together with the bar in the frame; otherwise the next selection would take
    // the last branch and set the count on a bar that is no longer shown.
    bulk_ = nullptr;
  } else if (!bulk_) {
    // The bar is built when a selection begins and afterwards only has its count changed. That
    // works because its callbacks read selected_ when they run, not when the bar is made.
    QPointer<FamiliesListPage> self(this);
    bulk_ = new RecordsBulkActionsBar(
        int(selected_.size()),
        [self]() -> QCoro::Task<> {
          if (self) {
            auto printing = self->bulkPrintSelected();
            co_await printing;
          }
        },
        [self]() -> QCoro::Task<> {
          if (self) {
            auto deleting = self->bulkDeleteSelected();
            co_await deleting;
          }
        },
        [self]() -> QCoro::Task<> {
          if (self) {
            auto exporting = self->bulkExportSelected();
            co_await exporting;
          }
        });
    bulk_->setObjectName(QLatin1StringView("familiesBulkBar"));
    frame_->setBulkActionsBar(bulk_);
  } else {
    bulk_->setSelectedCount(int(selected_.size()));
  }
}

// Copies the shown households on the first request and keeps the copy until refresh() meets
// another list or another order. The returned reference must not be held across a refresh, which
// may drop the copy.
const std::vector<Family> &FamiliesListPage::shownFamilies() const {
  if (!shownCopy_) {
    shownCopy_.emplace();
    shownCopy_->reserve(shownAt_.size());
    for (std::size_t i = 0; i < shownAt_.size(); ++i) shownCopy_->push_back(shownAt(int(i)));
  }
  return *shownCopy_;
}

// Puts off the bar's update to the event loop and merges requests. Three refreshes within one
// event queue a single call: the first queues it, the other two only replace the waiting presets,
// and the bar is set once with the last counts. With the page as context object, Qt drops the call
// if the page is destroyed first.
void FamiliesListPage::showPresets(std::vector<SavedViewPreset> presets) {
  // Must be read before the assignment below, after which the optional always holds a value and no
  // call would ever be queued.
  const bool queued = pendingPresets_.has_value();
  pendingPresets_ = std::move(presets);
  if (queued) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!pendingPresets_) return;
        auto presets = std::move(*pendingPresets_);
        // Moving the presets out does not empty the optional. Without this reset later requests
        // would believe a call is still waiting, and the bar would never change again.
        pendingPresets_.reset();
        // presetId_ is read when the call runs, so the bar marks the preset chosen last, even if
        // it changed after the call was queued.
        presets_->setPresets(presetId_, std::move(presets));
      },
      Qt::QueuedConnection);
}

// Names the needed body with a text key, keeps the table if it is already the one shown, and
// otherwise builds a new body. The key also carries the error message or the search and preset it
// depends on, e.g. "empty:0all" for a register without a search under the preset "all".
void FamiliesListPage::rebuildBody(const FamilyState &s) {
  const QString search = container_.read(familySearchQueryProvider);
  QString kind;
  // Loading and error take over the page only when there are no rows. A reload over 300 known
  // households keeps the table in place, so its rows do not flicker away.
  if ((s.status == FamilyStatus::initial || s.status == FamilyStatus::loading) && s.rows().empty())
    kind = QStringLiteral("loading");
  else if (s.status == FamilyStatus::error && s.rows().empty())
    kind = QStringLiteral("error:") + s.errorMessage.value_or(QCoreApplication::translate("FamiliesListPage", "Wystąpił nieznany błąd"));
  else if (shownCount() > 0)
    kind = QStringLiteral("table");
  else
    kind = QStringLiteral("empty:") + (search.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")) + presetId_;

  // Only the table is reused, since it reads its rows through callbacks and needs just the new
  // selection. The other bodies are made anew.
  if (kind == QLatin1String("table") && table_ && bodyKind_ == kind) {
    // The last argument tells whether all shown rows are selected. It compares sizes, and the test
    // for more than 0 keeps an empty list (0 of 0) from counting as fully selected.
    table_->setState(false, selected_, shownCount() > 0 && int(selected_.size()) == shownCount());
    return;
  }
  bodyKind_ = kind;
  // Cleared before the body is replaced, so that no later refresh writes to a table that is no
  // longer the page's body.
  table_ = nullptr;
  if (kind == QLatin1String("loading")) {
    frame_->setBody(new ZizovoruzLoadingView());
    return;
  }
  if (kind.startsWith(QLatin1String("error:"))) {
    // Cuts off the 6 characters of "error:", so "error:no access" is shown with "no access" as its
    // reason.
    auto *error = new QLabel(QCoreApplication::translate("FamiliesListPage", "Błąd: %1").arg(kind.mid(6)));
    error->setObjectName(QLatin1StringView("familiesError"));
    frame_->setBody(error);
    return;
  }
  if (kind.startsWith(QLatin1String("empty:"))) {
    // The search decides the texts, while search and preset together decide the button. With no
    // search under a preset other than "all", filtered and plain are both false: the text says the
    // register has no families, yet the button offers to show all instead of adding one.
    const bool filtered = !search.isEmpty();
    const bool plain = search.isEmpty() && presetId_ == QLatin1String("all");
    QPointer<FamiliesListPage> self(this);
    auto *empty = new EmptyStateView(
        WidgetIcon::account, filtered ? QCoreApplication::translate("FamiliesListPage", "Nie znaleziono pasujących wpisów") : QCoreApplication::translate("FamiliesListPage", "Brak rodzin w kartotece"),
        filtered ? QCoreApplication::translate("FamiliesListPage", "Spróbuj zmienić kryteria wyszukiwania.") : QCoreApplication::translate("FamiliesListPage", "Zmień kartotekę lub dodaj nowy wpis."),
        plain ? QCoreApplication::translate("FamiliesListPage", "Dodaj rodzinę") : QCoreApplication::translate("FamiliesListPage", "Pokaż wszystkie"), [self, plain] {
          if (!self) return;
          if (plain)
            platform::state::detach(self->openAddFamily(self->parishId()));
          else
            self->showAll();
        });
    empty->setObjectName(QLatin1StringView("familiesEmpty"));
    frame_->setBody(empty);
    return;
  }
  SacramentDataTable::Params params;
  // The first three headers must keep the order of Row::cells: name, address, notes. The fourth
  // column holds the actions and has no cell text.
  params.headers = {QCoreApplication::translate("FamiliesListPage", "Nazwisko"), QCoreApplication::translate("FamiliesListPage", "Adres"),
                    QCoreApplication::translate("FamiliesListPage", "Uwagi"), QCoreApplication::translate("FamiliesListPage", "Akcje")};
  QPointer<FamiliesListPage> self(this);
  // Once the page is gone these callbacks answer like an empty list, so a table that outlives it
  // reads no freed memory. A row here is a place among the shown households, not a position in the
  // answer.
  params.source.count = [self] { return self ? self->shownCount() : 0; };
  params.source.generation = [self] { return self ? self->shownGeneration_ : 0; };
  params.source.id = [self](int row) { return self ? self->shownRow(row).family.id : QString(); };
  params.source.fingerprint = [self](int row) { return self ? self->shownRow(row).fingerprint : QString(); };
  // cells has three entries, so the column must be 0, 1 or 2; the actions column must not be asked
  // for its text.
  params.source.text = [self](int row, int column) { return self ? self->shownRow(row).cells[column] : QString(); };
  params.onRowTap = [self](int row) {
    // openPreview() takes the household by value, so a refresh while the dialog is open cannot
    // change or free what it works on.
    if (self) platform::state::detach(self->openPreview(self->shownAt(row)));
  };
  params.onToggleSelect = [self](int row) {
    if (self) self->toggleSelected(self->shownAt(row).id);
  };
  params.onToggleAll = [self] {
    if (self) self->toggleAll();
  };
  params.onRowAction = [self](int row, RegisterRowAction action) {
    if (!self) return;
    // A copy, because a refresh during the action may replace the row that the index holds.
    const Family f = self->shownAt(row);
    switch (action) {
      case RegisterRowAction::preview:
        platform::state::detach(self->openPreview(f));
        break;
      case RegisterRowAction::edit:
        platform::state::detach(self->openEditFamily(f));
        break;
      case RegisterRowAction::print:
        platform::state::detach(self->printOne(f));
        break;
      case RegisterRowAction::exportRecord:
        // Everything comes in as parameters, not captures: parameters are copied into the
        // coroutine's frame, while captures would die with this temporary lambda at the end of the
        // statement, before the export is done.
        platform::state::detach([](QPointer<FamiliesListPage> page, Family one, std::optional<QString> parish) -> QCoro::Task<> {
          auto exporting = FamilyCsvDataSource::exportFamiliesToCsv({one}, parish);
          const QString path = co_await exporting;
          if (page && !path.isEmpty()) showExportSuccess(page, kFamiliesExported, path, 1);
        }(self, f, self->parishName()));
        break;
      case RegisterRowAction::deleteRecord:
        platform::state::detach(self->deleteOne(f));
        break;
    }
  };
  table_ = new SacramentDataTable(params);
  table_->setObjectName(QLatin1StringView("familiesTable"));
  frame_->setBody(table_);
  table_->setState(false, selected_, shownCount() > 0 && int(selected_.size()) == shownCount());
}

// Drops the selection, as the new answer may lack some of the selected households, and publishes
// the text. The refresh that follows removes the bulk bar at once, without waiting for the answer.
void FamiliesListPage::onSearchChanged(const QString &text) {
  if (!selected_.isEmpty()) selected_.clear();
  container_.notifier(familySearchQueryProvider).setState(text);
  refresh();
}

void FamiliesListPage::setPreset(const QString &presetId) {
  presetId_ = presetId;
  // The bulk deletion takes all of selected_, not just what is shown, so a selection kept across
  // presets could delete households the user no longer sees.
  selected_.clear();
  refresh();
}

// Another order shows the same households, so the selection stays, unlike after a change of
// preset.
void FamiliesListPage::setSort(FamiliesSort sort) {
  sort_ = sort;
  refresh();
}

void FamiliesListPage::toggleSelected(const QString &id) {
  // remove() answers false when the id was not there, so one look-up both deselects a selected row
  // and tells when to select it.
  if (!selected_.remove(id)) selected_.insert(id);
  refresh();
}

// With 5 rows shown and 3 selected, the sizes differ and all 5 become selected; the next call
// finds 5 of 5 and clears them. Clearing before the loop also drops ids that are not among the
// shown rows.
void FamiliesListPage::toggleAll() {
  if (int(selected_.size()) == shownCount()) {
    selected_.clear();
  } else {
    selected_.clear();
    for (int row = 0; row < shownCount(); ++row) selected_.insert(shownAt(row).id);
  }
  refresh();
}

void FamiliesListPage::showAll() {
  presetId_ = QStringLiteral("all");
  if (search_) search_->clear();
  // Clearing the field does not reach onSearchChanged(), so the query has to be emptied here;
  // otherwise the field would look empty while the old search still applied.
  container_.notifier(familySearchQueryProvider).setState(QString());
  refresh();
}

QCoro::Task<> FamiliesListPage::openAddFamily(QString parish, bool dictate) {
  // Taken before the first wait, while the page certainly exists; after a wait, only this pointer
  // tells whether it still does.
  QPointer<FamiliesListPage> self(this);
  if (parish.isEmpty()) {
    showWarning(this, QCoreApplication::translate("FamiliesListPage", "Wybierz lub skonfiguruj parafię przed dodaniem wpisu."));
    co_return;
  }
  auto opening = FamilyEditDialog::open(this, container_, Family::initial(parish), true, dictate);
  const bool saved = co_await opening;
  if (!saved || !self) co_return;
  // Preset, selection and search are all reset after a save, since any preset or search left in
  // place could hide the household just added.
  self->presetId_ = QStringLiteral("all");
  self->selected_.clear();
  if (self->search_) self->search_->clear();
  self->container_.notifier(familySearchQueryProvider).setState(QString());
  auto reloading = self->container_.notifier(familyNotifierProvider).getFamilies(parish);
  co_await reloading;
}

// Unlike adding, editing leaves preset, search and selection as they were and only reads the list
// again. A cancelled dialog reloads nothing.
QCoro::Task<> FamiliesListPage::openEditFamily(Family family) {
  QPointer<FamiliesListPage> self(this);
  auto opening = FamilyEditDialog::open(this, container_, std::move(family), false);
  const bool saved = co_await opening;
  if (!saved || !self) co_return;
  auto reloading = self->container_.notifier(familyNotifierProvider).getFamilies(self->parishId());
  co_await reloading;
}

// Waits for the user's choice and goes on from there: editing continues in this same coroutine,
// while the card is opened by route, so id "42" leads to "/families/42". Any other choice just
// ends it.
QCoro::Task<> FamiliesListPage::openPreview(Family family) {
  QPointer<FamiliesListPage> self(this);
  auto choosing = FamilyPreviewDialog::open(this, container_, family);
  const auto choice = co_await choosing;
  if (!self) co_return;
  if (choice == FamilyPreviewDialog::Choice::edit) {
    auto editing = self->openEditFamily(family);
    co_await editing;
  } else if (choice == FamilyPreviewDialog::Choice::openCard) {
    self->container_.read(routerProvider)->push(QStringLiteral("/families/") + family.id);
  }
}

QCoro::Task<> FamiliesListPage::deleteOne(Family family) {
  QPointer<FamiliesListPage> self(this);
  ConfirmDialogOptions options;
  // The question names the household (and where it lives), so that the right one is confirmed.
  QString named = family.familyName.value_or(QString()).trimmed();
  // Trimming covers a missing half: with no street and number "5" the text is "5", not " 5". Name
  // "A", street "B" and number "5" give "A, B 5"; without a name only "B 5" is left.
  const QString street = (family.addressStreet.value_or(QString()) + QLatin1Char(' ') +
                          family.addressHouseNumber.value_or(QString())).trimmed();
  if (!street.isEmpty()) named += (named.isEmpty() ? QString() : QStringLiteral(", ")) + street;
  // The final question mark joins only the second text, because + binds tighter than ?:. The first
  // text already has its own.
  options.content = named.isEmpty()
                        ? QCoreApplication::translate("FamiliesListPage", "Czy na pewno chcesz usunąć tę rodzinę?")
                        : QCoreApplication::translate("FamiliesListPage", "Czy na pewno chcesz usunąć rodzinę: %1").arg(named) + QLatin1Char('?');
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("FamiliesListPage", "Potwierdź usunięcie"), options);
  const auto answer = co_await asking;
  // A dialog closed without an answer counts as a refusal.
  if (!self || !answer.value_or(false)) co_return;
  const QString message = QCoreApplication::translate("FamiliesListPage", "Usunięto rodzinę (") + family.familyName.value_or(QString()) + QStringLiteral(").");
  auto &notifier = self->container_.notifier(familyNotifierProvider);
  // The row leaves the list before the deletion is carried out, so the user does not wait for it.
  // The id must leave the selection too, or the bulk bar would go on counting a household that is
  // not in the list.
  notifier.optimisticallyRemove({family.id});
  self->selected_.remove(family.id);
  auto deleting = notifier.undoableDeleteFamily(family.id);
  co_await deleting;
  if (self) showInfoSuccess(self, message);
}

QCoro::Task<> FamiliesListPage::bulkDeleteSelected() {
  QPointer<FamiliesListPage> self(this);
  if (selected_.isEmpty()) co_return;
  // Copied before the question is asked: the ids deleted are then exactly those counted in the
  // question, even if the selection changes while the dialog is open.
  const QStringList ids(selected_.begin(), selected_.end());
  const QString count = QString::number(ids.size());
  ConfirmDialogOptions options;
  options.content = QCoreApplication::translate("FamiliesListPage", "Czy na pewno chcesz usunąć %1 rodzin? Akcję można cofnąć z kosza.").arg(count);
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("FamiliesListPage", "Usuwanie wielu rodzin"), options);
  const auto answer = co_await asking;
  if (!self || !answer.value_or(false)) co_return;
  // Cleared before the rows are removed, so that a refresh caused by the removal finds no selected
  // ids of households that have left the list.
  self->selected_.clear();
  auto &notifier = self->container_.notifier(familyNotifierProvider);
  notifier.optimisticallyRemove(ids);
  auto deleting = notifier.undoableBulkDeleteFamily(ids);
  co_await deleting;
  if (!self) co_return;
  // A deletion that failed says so, not that it succeeded.
  const FamilyState &s = self->container_.read(familyNotifierProvider);
  if (s.status == FamilyStatus::error)
    showInfoError(self, s.errorMessage.value_or(QCoreApplication::translate("FamiliesListPage", "Wystąpił nieznany błąd")));
  else
    showInfoSuccess(self, QCoreApplication::translate("FamiliesListPage", "Usunięto %1 rodzin.").arg(count));
  self->refresh();
}

// Exports the whole current answer in its own order; the preset and the chosen sort do not narrow
// or arrange it. The households are copied first, because the state may change during the wait and
// the message still needs their number.
QCoro::Task<> FamiliesListPage::exportFamiliesToCsv() {
  QPointer<FamiliesListPage> self(this);
  const std::vector<Family> families = container_.read(familyNotifierProvider).rows();
  if (families.empty()) {
    showWarning(this, QCoreApplication::translate("FamiliesListPage", "Brak rodzin do wyeksportowania."));
    co_return;
  }
  try {
    auto exporting = FamilyCsvDataSource::exportFamiliesToCsv(families, parishName());
    const QString path = co_await exporting;
    if (self && !path.isEmpty()) showExportSuccess(self, kFamiliesExported, path, int(families.size()));
  } catch (...) {
    // The failure may arrive after the page was closed, and then there is nowhere to show it.
    if (self) showExportError(self, kFamiliesExported, describeError(std::current_exception()));
  }
}

// Writes the selected households in the answer's order, not the order on screen. Ids that are no
// longer in the answer are passed over, so the message counts the households written, not the ids
// selected.
QCoro::Task<> FamiliesListPage::bulkExportSelected() {
  QPointer<FamiliesListPage> self(this);
  const FamilyState &s = container_.read(familyNotifierProvider);
  // Works only on a loaded state: during a reload or after an error the rows may be left from an
  // earlier answer. The reference s is not used after the first wait, when the state may have
  // changed.
  if (selected_.isEmpty() || s.status != FamilyStatus::loaded) co_return;
  std::vector<Family> chosen;
  for (const auto &f : s.rows())
    if (selected_.contains(f.id)) chosen.push_back(f);
  if (chosen.empty()) co_return;
  try {
    auto exporting = FamilyCsvDataSource::exportFamiliesToCsv(chosen, parishName());
    const QString path = co_await exporting;
    if (self && !path.isEmpty()) showExportSuccess(self, kFamiliesExported, path, int(chosen.size()));
  } catch (...) {
    if (self) showExportError(self, kFamiliesExported, describeError(std::current_exception()));
  }
}

// Sets up the shared import with four steps: load reads the file, assign gives a household its
// parish, batch stores them, and after registers the undo and reloads the list. The last two may
// run when the page is already closed, so they work with the container and not with the page.
QCoro::Task<> FamiliesListPage::importFamiliesFromCsv() {
  QPointer<FamiliesListPage> self(this);
  // A pointer to the container itself, since container_ is a member and goes away with the page.
  // containerLife then tells whether the container still exists.
  auto *container = &container_;
  const auto alive = alive_;
  const std::weak_ptr<bool> containerLife = container->lifetime();
  const QString label = QStringLiteral("rodzin");
  // The parish the list shows: imported families appear in it.
  const QString parish = registers::newRecordParishId(*container).value_or(QString());
  ImportHandlerEnv env;
  env.mounted = [alive] { return *alive; };
  env = withImportHandlerData(env, *container);
  env = withImportHandlerUi(env, this, *container, label, [self]() -> QCoro::Task<> {
    if (!self) co_return;
    auto saving = self->downloadTemplate();
    co_await saving;
  });
  // The rows that did not read reach the summary with their lines and reasons.
  auto rowErrors = std::make_shared<QStringList>();
  env = withListedRowErrors(env, this, rowErrors);
  std::function<QCoro::Task<std::vector<Family>>()> load = [parish, rowErrors]() -> QCoro::Task<std::vector<Family>> {
    // Emptied rather than replaced, because the env holds this same list; without it, a second
    // reading would repeat the rows refused by the first.
    rowErrors->clear();
    auto reading = FamilyCsvDataSource::importFamiliesFromCsv(parish, rowErrors);
    std::vector<Family> families = co_await reading;
    // Not one row read: say why instead of ending without a word.
    if (families.empty() && !rowErrors->isEmpty())
      throw FormatException(DatabaseErrorHandler::noRowImported(*rowErrors));
    co_return families;
  };
  std::function<Family(const Family &, const QString &)> assign = [](const Family &f, const QString &p) {
    Family copy = f;
    copy.parishId = p;
    return copy;
  };
  // The summary's answer decides whether duplicates replace the stored households.
  std::function<QCoro::Task<ImportStats>(std::vector<Family>, bool)> batch =
      [container, containerLife](std::vector<Family> families, bool overwrite) -> QCoro::Task<ImportStats> {
    // With the container gone nothing can be stored; for 12 families the answer is {0, 0, 12, 0}.
    if (containerLife.expired()) co_return ImportStats{0, 0, int(families.size()), 0};
    auto storing = container->notifier(familyNotifierProvider).addMultipleWithStats(std::move(families), overwrite);
    co_return co_await storing;
  };
  std::function<void(const std::vector<Family> &, const std::vector<Family> &)> after =
      [container, containerLife](const std::vector<Family> &, const std::vector<Family> &created) {
    if (containerLife.expired()) return;
    auto &notifier = container->notifier(familyNotifierProvider);
    // Only the households this import created: those the parish held before stay.
    notifier.registerUndoableImportFamilies(created);
    // Started without waiting, and without a parish from the page, which may no longer be there to
    // ask.
    platform::state::detach(notifier.getFamilies());
  };
  // The four functions live in this coroutine's frame, which waits for the import to end, so their
  // captures outlive the coroutines started from them. Do not turn this into a detached call.
  auto importing = UniversalImportHandler::importData<Family>(env, label, load, assign, batch, after);
  co_await importing;
}

// Serves both the menu and the import, which offers the template through its env. A missing path
// and an empty one both end without a message.
QCoro::Task<> FamiliesListPage::downloadTemplate() {
  QPointer<FamiliesListPage> self(this);
  try {
    auto saving = CrossPlatformFileSaver::saveCsv(FamilyCsvDataSource::generatePolishTemplate(),
                                                  QStringLiteral("szablon_importu_rodziny"));
    const auto path = co_await saving;
    if (self && path && !path->isEmpty()) showExportSuccess(self, kFamiliesTemplateExported, *path);
  } catch (...) {
    if (self) showExportError(self, kFamiliesTemplateExported, describeError(std::current_exception()));
  }
}

// Pairs by position with printedRow(): a column added, removed or moved here must change there
// too, or values land under the wrong heading.
QStringList FamiliesListPage::printHeaders() {
  return {QStringLiteral("Nazwisko"), QStringLiteral("Ulica"), QStringLiteral("Nr"), QStringLiteral("Miasto"),
          QStringLiteral("Uwagi")};
}

// Notes are not printed, only the fact that there are some: "Tak" for a text, an empty cell for
// missing or empty notes. Other missing fields become empty cells, so the row always has five.
QStringList FamiliesListPage::printedRow(const Family &f) {
  return {f.familyName.value_or(QString()), f.addressStreet.value_or(QString()), f.addressHouseNumber.value_or(QString()),
          f.addressCity.value_or(QString()), f.notes && !f.notes->isEmpty() ? QStringLiteral("Tak") : QString()};
}

// Prints the whole current answer, whatever the preset or selection. In any state but loaded, an
// empty list of rows is handed on.
QCoro::Task<> FamiliesListPage::printList() {
  const FamilyState &s = container_.read(familyNotifierProvider);
  std::vector<QStringList> rows;
  if (s.status == FamilyStatus::loaded)
    for (const auto &f : s.rows()) rows.push_back(printedRow(f));
  auto printing = printSacramentListRows(this, &container_, std::move(rows), printHeaders(),
                                         QStringLiteral("Kartoteka rodzin"), std::nullopt);
  co_await printing;
}

QCoro::Task<> FamiliesListPage::printOne(Family family) {
  auto printing = printSacramentListRows(this, &container_, {printedRow(family)}, printHeaders(),
                                         QStringLiteral("Karta rodziny"),
                                         QStringLiteral("Rodzina: ") + family.familyName.value_or(QString()));
  co_await printing;
}

// Prints the selected households that the loaded answer still holds, in the answer's order, and
// ends quietly if none is left.
QCoro::Task<> FamiliesListPage::bulkPrintSelected() {
  const FamilyState &s = container_.read(familyNotifierProvider);
  if (selected_.isEmpty() || s.status != FamilyStatus::loaded) co_return;
  std::vector<QStringList> rows;
  for (const auto &f : s.rows())
    if (selected_.contains(f.id)) rows.push_back(printedRow(f));
  if (rows.empty()) co_return;
  // Counted before rows is moved away below, and from the rows found: with 3 ids selected and 2 of
  // them still in the answer, the subtitle says 2.
  const QString count = QString::number(rows.size());
  auto printing = printSacramentListRows(this, &container_, std::move(rows), printHeaders(),
                                         QStringLiteral("Kartoteka rodzin (zaznaczone)"),
                                         QStringLiteral("Wybrano ") + count + QStringLiteral(" rodzin"));
  co_await printing;
}

QCoro::Task<> FamiliesListPage::scanRecords() {
  QPointer<FamiliesListPage> self(this);
  auto *container = &container_;
  // Fixed before the scan starts, so the households go to the parish that was active then, even if
  // another is chosen while the scan runs.
  const QString parish = parishId();
  std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords =
      [self, container, parish](std::vector<ParishRecordDto> records) -> QCoro::Task<> {
    std::vector<Family> families;
    for (const auto &r : records) families.push_back(ParishRecordMapper::toFamily(r, parish));
    // If the page was closed during the scan, the records are dropped here and nothing is stored.
    if (!self) co_return;
    auto adding = container->notifier(familyNotifierProvider).addMultiple(std::move(families));
    // At most one message follows, chosen in the order errors, insertions, duplicates: 4 inserted
    // and 1 failed give only the error, with 1 as its number. If all three are 0, nothing is said.
    const ImportStats stats = co_await adding;
    if (!self) co_return;
    // Only what was stored is announced; a refused store says so, and
    // households already in the register are not counted as added.
    if (stats.errors > 0)
      SarvelToast::error(self, QCoreApplication::translate("FamiliesListPage", "Nie udało się zapisać %n rodzin ze skanu.", nullptr,
                                                                 stats.errors));
    else if (stats.inserted > 0)
      SarvelToast::success(self, QCoreApplication::translate("FamiliesListPage", "Pomyślnie dodano %n rodzin do kartoteki.", nullptr,
                                                                   stats.inserted));
    else if (stats.duplicates > 0)
      SarvelToast::info(self, QCoreApplication::translate("FamiliesListPage", "Rodziny ze skanu są już w kartotece: %1.")
                                  .arg(stats.duplicates));
  };
  auto scanning = pickAndProcessBatchOcr(this, *container, onRecords, parish, QStringLiteral("rodzina"));
  // The wait also keeps onRecords and its captures alive until the scan has finished with them.
  co_await scanning;
}

}  // namespace sarvel
