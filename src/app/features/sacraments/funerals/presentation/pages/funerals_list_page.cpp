#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/commands/undo_redo_service.h"
#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/liquid_hover_expand_button.h"
#include "core/presentation/widgets/liquid_search_field.h"
#include "core/presentation/widgets/list_states.h"
#include "core/presentation/widgets/parish_placeholder.h"
#include "core/presentation/widgets/records_selection_widgets.h"
#include "core/presentation/widgets/saved_views_filter_bar.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_menu_button.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/registers/ui/sacrament_list_page_template.h"
#include "core/scan/record_scan_service.h"
#include "core/services/parish/current_parish_provider.h"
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
#include "core/widgets/records_data_menu_button.h"
#include "core/widgets/sarvel_toast.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/sacraments/funerals/data/datasources/funeral_csv_datasource.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_filter_dialog.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_preview_dialog.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"
#include "import_handler_data_env.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

using FuneralZType = ZizovoruzI18n::SacramentType;

UiLang funeralPageLang() { return byLocalizationClass(languageCodeOf(QLocale())); }

QString funeralPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString funeralPageName(const Funeral &f) { return (f.deceasedFirstName + QLatin1Char(' ') + f.deceasedLastName).trimmed(); }

QString funeralPagePriest(const Funeral &f) {
  const QString p = f.priestPerforming.value_or(QString()).trimmed();
  return p.isEmpty() ? QStringLiteral("—") : p;
}

bool funeralPageNoPlace(const Funeral &f) { return f.burialPlace.value_or(QString()).trimmed().isEmpty(); }

const CustomPresets<Funeral> &funeralPagePresets() {
  static const CustomPresets<Funeral> presets = {
      {QStringLiteral("noBurialPlace"),
       {ZizovoruzI18n::presetNoBurialPlace(QLocale()), QString(), [](const Funeral &f) { return funeralPageNoPlace(f); }}}};
  return presets;
}

std::optional<QString> funeralPageNotes(const Funeral &f) { return f.notes; }
std::optional<QString> funeralPageAct(const Funeral &f) { return f.funeralActNumber; }

}  // namespace

std::vector<SacramentPrintDefinition> FuneralsListPage::printDefinitions() const {
  platform::state::ProviderContainer *container = container_;
  return SacramentPrintActions::funerals([container] {
    std::vector<PrintableRecord> out;
    for (const Funeral &f : container->read(funeralNotifierProvider).rows()) out.push_back(printable(f));
    return out;
  });
}

QStringList FuneralsListPage::printHeaders() {
  return {QStringLiteral("Numer Aktu"), QStringLiteral("Zmarły"), QStringLiteral("Data pogrzebu"),
          QStringLiteral("Miejsce pogrzebu"), QStringLiteral("Kapłan")};
}

PrintableRecord FuneralsListPage::printable(const Funeral &f) {
  const auto dayTime = [](const std::optional<QDateTime> &d) {
    return d ? d->toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
  };
  const QString act = f.funeralActNumber.trimmed();
  PrintableRecord r;
  r.id = f.id;
  r.label = (act.isEmpty() ? QString() : act + QStringLiteral(" · ")) + funeralPageName(f);
  QString cemetery = f.cemeteryName.value_or(QString()).trimmed();
  const QString plot = f.cemeteryPlot.value_or(QString()).trimmed();
  if (!plot.isEmpty()) cemetery += (cemetery.isEmpty() ? QString() : QStringLiteral(", ")) + plot;
  r.fields = {
      {QStringLiteral("Numer aktu"), f.funeralActNumber},
      {QStringLiteral("Imię i nazwisko zmarłego"), funeralPageName(f)},
      {QStringLiteral("Data urodzenia"), funeralPageDate(f.birthDate)},
      {QStringLiteral("Miejsce urodzenia"), f.birthPlace},
      {QStringLiteral("Data zgonu"), funeralPageDate(f.deathDate)},
      {QStringLiteral("Miejsce zgonu"), f.deathPlace},
      {QStringLiteral("Przyczyna zgonu"), f.causeOfDeath},
      {QStringLiteral("Data i godzina pogrzebu"), f.funeralDate.toString(QStringLiteral("dd.MM.yyyy HH:mm"))},
      {QStringLiteral("Msza św. w kościele"), dayTime(f.churchCeremonyDateTime)},
      {QStringLiteral("Modlitwa różańcowa"), dayTime(f.rosaryDateTime)},
      {QStringLiteral("Miejsce pochówku"), f.burialPlace.value_or(QString()).trimmed()},
      {QStringLiteral("Cmentarz"), cemetery},
      {QStringLiteral("Kapłan"), f.priestPerforming.value_or(QString()).trimmed()},
  };
  r.notes = f.notes.value_or(QString());
  return r;
}

QStringList FuneralsListPage::pdfRow(const Funeral &f) {
  return {f.funeralActNumber, funeralPageName(f), funeralPageDate(f.funeralDate), f.burialPlace.value_or(QString()),
          f.priestPerforming.value_or(QString())};
}

FuneralsListPage::FuneralsListPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(&container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("FuneralsListPage"));
  setFocusPolicy(Qt::StrongFocus);
  stack_ = new QStackedLayout(this);
  placeholder_ = new ParishPlaceholder(QStringLiteral("Oczekiwanie na parafię"),
                                       QStringLiteral("Trwa ładowanie danych Twojej parafii..."), WidgetIcon::sync, this);
  placeholder_->setObjectName(QStringLiteral("parishPlaceholder"));
  stack_->addWidget(placeholder_);

  const QLocale locale;
  QPointer<FuneralsListPage> self(this);
  const auto run = [self](auto make) {
    return [self, make] {
      if (self) platform::state::detach(make(self.data()));
    };
  };
  search_ = new LiquidSearchField([this](const QString &t) { onSearchChanged(t); }, ZizovoruzI18n::searchHint(locale));
  search_->setObjectName(QStringLiteral("funeralSearch"));
  auto *filter = new LiquidHoverExpandButton(WidgetIcon::list, ZizovoruzI18n::filterLabel(locale),
                                             run([](FuneralsListPage *p) { return p->openFilter(); }),
                                             LiquidHoverExpandButton::Options{ZizovoruzI18n::filterLabel(locale)});
  filter->setObjectName(QStringLiteral("funeralFilterButton"));
  auto *dictate = new LiquidHoverExpandButton(WidgetIcon::sparkle, ZizovoruzI18n::dictateLabel(locale),
                                              run([](FuneralsListPage *p) { return p->addEntry(true); }),
                                              LiquidHoverExpandButton::Options{ZizovoruzI18n::dictateTooltip(locale)});
  dictate->setObjectName(QStringLiteral("funeralDictateButton"));
  SacramentPrintMenuButton::Params printParams;
  printParams.definitions = printDefinitions();
  printParams.onSelected = [self](const SacramentPrintDefinition &d) {
    if (self) platform::state::detach(self->handlePrintDefinition(d.id));
  };
  printParams.label = ZizovoruzI18n::printLabel(locale);
  printParams.tooltip = ZizovoruzI18n::printLabel(locale);
  printParams.dialogTitle = QStringLiteral("Wydruki pogrzebów");
  printParams.dialogSubtitle = QStringLiteral("Wybierz dokument do wygenerowania dla wybranej kartoteki pogrzebów.");
  printMenu_ = new SacramentPrintMenuButton(printParams, this);
  printMenu_->setObjectName(QStringLiteral("funeralPrintMenu"));
  auto *print = printMenu_;
  auto *data = new RecordsDataMenuButton([self](RecordsDataMenuAction a) -> QCoro::Task<> {
    if (!self) co_return;
    auto handling = self->onDataMenu(a);
    co_await handling;
  });
  data->setObjectName(QStringLiteral("funeralDataMenu"));
  auto *add = new ParishGuardedAddButton(parishId(), ZizovoruzI18n::addLabel(locale, FuneralZType::funerals),
                                         run([](FuneralsListPage *p) { return p->addEntry(false); }));
  add->setObjectName(QStringLiteral("funeralAddButton"));
  presets_ = new SavedViewsFilterBar(activePreset_, {}, [this](const SavedViewPreset &p) { setPreset(p.id); });

  SacramentListPageTemplate::Sections parts;
  parts.title = ZizovoruzI18n::title(locale, FuneralZType::funerals);
  parts.subtitle = ZizovoruzI18n::subtitle(locale, FuneralZType::funerals);
  parts.searchField = search_;
  parts.filterButton = filter;
  parts.actions = {dictate, print, data};
  parts.addButton = add;
  parts.presetsBar = presets_;
  parts.onUndoRedo = [this] { reload(); };
  frame_ = new SacramentListPageTemplate(container, parts, this);
  stack_->addWidget(frame_);

  feedbackLabel_ = new QLabel(this);
  feedbackLabel_->setObjectName(QStringLiteral("feedbackLine"));
  feedbackLabel_->hide();

  rebuild();
}

FuneralsListPage::~FuneralsListPage() { *alive_ = false; }

bool FuneralsListPage::testMode() const { return isTestEnvironment() || container_->read(testModeProvider); }

QString FuneralsListPage::parishId() const {
  if (testMode()) return QStringLiteral("test_parish");
  return container_->read(activeParishIdProvider).value_or(QString());
}

void FuneralsListPage::reload() {
  platform::state::detach(container_->notifier(funeralNotifierProvider).reload(parishId()));
}

void FuneralsListPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const bool compact = isMobile(screenWidth(this));
  if (compact != compact_) {
    compact_ = compact;
    bodyKey_.clear();
    rebuildBody();
  }
  feedbackLabel_->adjustSize();
  feedbackLabel_->move((width() - feedbackLabel_->width()) / 2, height() - feedbackLabel_->height() - 8);
}

void FuneralsListPage::rebuild() {
  const std::optional<QString> active = ref_.watch(activeParishIdProvider);
  if (!testMode() && (!active || active->isEmpty())) {
    stack_->setCurrentWidget(placeholder_);
    return;
  }
  stack_->setCurrentWidget(frame_);
  const FuneralState state = ref_.watch(funeralNotifierProvider);
  const bool loaded = state.status == FuneralStatus::loaded;
  presets_->setPresets(activePreset_, SacramentPresetFiltersFactory::buildPresets<Funeral>(
                                          ZizovoruzI18n::langOf(QLocale()), {}, loaded, state.rows(),
                                          funeralPageNotes, funeralPageAct, funeralPagePresets()));
  shown_ = SacramentPresetFiltersFactory::filterItems<Funeral>(state.rows(), funeralPageNotes, activePreset_,
                                                               funeralPageAct, funeralPagePresets());
  rebuildBody();
  rebuildBulkBar();
}

void FuneralsListPage::rebuildBulkBar() {
  if (selection_.isEmpty()) {
    frame_->setBulkActionsBar(nullptr);
    return;
  }
  if (auto *bar = qobject_cast<RecordsBulkActionsBar *>(frame_->bulkActionsBar())) {
    bar->setSelectedCount(int(selection_.size()));
    return;
  }
  QPointer<FuneralsListPage> self(this);
  auto *bar = new RecordsBulkActionsBar(
      int(selection_.size()),
      [self]() -> QCoro::Task<> {
        if (!self) co_return;
        auto printing = self->printList(true);
        co_await printing;
      },
      [self]() -> QCoro::Task<> {
        if (!self) co_return;
        auto deleting = self->bulkDeleteSelected();
        co_await deleting;
      },
      [self]() -> QCoro::Task<> {
        if (!self) co_return;
        auto exporting = self->bulkExportSelected();
        co_await exporting;
      });
  frame_->setBulkActionsBar(bar);
}

void FuneralsListPage::rebuildBody() {
  if (!frame_) return;
  const FuneralState state = container_->read(funeralNotifierProvider);
  const QLocale locale;
  const bool hydrating = container_->read(isZizovoruzHydratingProvider);
  const QString query = container_->read(funeralSearchQueryProvider);
  QString key;
  QWidget *next = nullptr;
  QPointer<FuneralsListPage> self(this);
  if ((state.status == FuneralStatus::initial || state.status == FuneralStatus::loading) && state.rows().empty()) {
    key = QStringLiteral("funerals_loading");
  } else if (state.status == FuneralStatus::error && state.rows().empty()) {
    key = QStringLiteral("error_") + state.errorMessage.value_or(QString());
  } else if (!shown_.empty()) {
    key = QStringLiteral("loaded_") + QString::number(shown_.size()) + QLatin1Char('_') + activePreset_ +
          (compact_ ? QStringLiteral("_c") : QString());
  } else if (hydrating && query.isEmpty() && activePreset_ == QLatin1String("all")) {
    key = QStringLiteral("funerals_loading");
  } else {
    key = QStringLiteral("empty_") + (query.isEmpty() ? QStringLiteral("true") : QStringLiteral("false")) +
          QLatin1Char('_') + activePreset_;
  }
  const QSet<QString> selected(selection_.begin(), selection_.end());
  const bool allSelected = !shown_.empty() && selection_.size() == qsizetype(shown_.size());
  const auto showRefreshing = [this, &state] {
    if (!table_) return;
    if (!refreshing_) {
      auto *bar = new QProgressBar(table_);
      bar->setObjectName(QStringLiteral("funeralRefreshing"));
      bar->setRange(0, 0);
      bar->setTextVisible(false);
      bar->setFixedSize(48, 4);
      bar->setAttribute(Qt::WA_TransparentForMouseEvents);
      refreshing_ = bar;
    }
    refreshing_->move(std::max(0, table_->width() - refreshing_->width() - 8), 6);
    refreshing_->setVisible(state.isRefreshing);
    refreshing_->raise();
  };
  if (key == bodyKey_ && body_) {
    if (table_) table_->setState(state.hasMore, selected, allSelected);
    showRefreshing();
    return;
  }
  bodyKey_ = key;
  table_ = nullptr;
  if (key == QLatin1String("funerals_loading")) {
    next = new ZizovoruzLoadingView(QStringLiteral("Wczytywanie kartoteki pogrzebów..."),
                                    QStringLiteral("Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane..."));
    next->setObjectName(QStringLiteral("funerals_loading"));
  } else if (key.startsWith(QLatin1String("error_"))) {
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->addStretch(1);
    auto *text = new QLabel(state.errorMessage.value_or(QStringLiteral("Wystąpił błąd pobierania danych")), box);
    text->setObjectName(QStringLiteral("funeralErrorText"));
    text->setAlignment(Qt::AlignCenter);
    col->addWidget(text);
    auto *retry = new QPushButton(tr4(funeralPageLang(), "Spróbuj ponownie", "Try again", "Riprova", "Réessayer"), box);
    retry->setObjectName(QStringLiteral("funeralRetry"));
    connect(retry, &QPushButton::clicked, this, [this] { reload(); });
    col->addWidget(retry, 0, Qt::AlignCenter);
    col->addStretch(1);
    next = box;
  } else if (key.startsWith(QLatin1String("loaded_"))) {
    SacramentDataTable::Params p;
    p.headers = ZizovoruzI18n::tableHeaders(locale, FuneralZType::funerals, compact_);
    const bool compact = compact_;
    p.source.count = [self] { return self ? int(self->shown_.size()) : 0; };
    p.source.id = [self](int r) { return self->shown_[std::size_t(r)].id; };
    // A table being replaced may still be asked for a row the page no longer holds.
    const auto held = [self](int r) { return self && r >= 0 && r < int(self->shown_.size()); };
    p.source.fingerprint = [self](int r) {
      const Funeral &f = self->shown_[std::size_t(r)];
      return QString::number(f.updatedAt.toMSecsSinceEpoch()) + (f.isSynced ? QLatin1Char('s') : QLatin1Char('l')) +
             QString::number(f.revision);
    };
    p.source.text = [self, compact, held](int r, int c) -> QString {
      if (!held(r)) return {};
      const Funeral &f = self->shown_[std::size_t(r)];
      if (compact) {
        if (c == 0) return funeralPageName(f) + QStringLiteral("\nAkt: ") + f.funeralActNumber;
        return funeralPageDate(f.funeralDate);
      }
      switch (c) {
        case 0: return f.funeralActNumber;
        case 1: return funeralPageName(f);
        case 2: return funeralPageDate(f.funeralDate);
        case 3: return funeralPageNoPlace(f) ? QStringLiteral("Brak miejsca") : *f.burialPlace;
        case 4: return funeralPagePriest(f);
        default: return {};
      }
    };
    p.source.isBadge = [self, compact, held](int r, int c) {
      return held(r) && !compact && c == 3 && funeralPageNoPlace(self->shown_[std::size_t(r)]);
    };
    p.source.accessibleText = [self, compact, held](int r, int c) -> QString {
      if (compact || !held(r)) return {};
      const Funeral &f = self->shown_[std::size_t(r)];
      switch (c) {
        case 0: return QStringLiteral("Numer Aktu: ") + f.funeralActNumber;
        case 1: return QStringLiteral("Zmarły: ") + funeralPageName(f);
        case 2: return QStringLiteral("Data pogrzebu: ") + funeralPageDate(f.funeralDate);
        case 3:
          return QStringLiteral("Miejsce pogrzebu: ") + (funeralPageNoPlace(f) ? QStringLiteral("-") : *f.burialPlace);
        case 4: return QStringLiteral("Kapłan: ") + funeralPagePriest(f);
        default: return {};
      }
    };
    p.hasMore = state.hasMore;
    p.onLoadMore = [this] { platform::state::detach(container_->notifier(funeralNotifierProvider).loadMore()); };
    p.onRowTap = [self](int r) {
      if (self) platform::state::detach(self->openPreview(self->shown_[std::size_t(r)]));
    };
    p.onToggleSelect = [self](int r) {
      if (self) self->toggleSelected(self->shown_[std::size_t(r)].id);
    };
    p.onToggleAll = [self] {
      if (self) self->toggleAll();
    };
    p.onRowAction = [self](int r, RegisterRowAction a) {
      if (!self) return;
      const Funeral f = self->shown_[std::size_t(r)];
      switch (a) {
        case RegisterRowAction::preview: platform::state::detach(self->openPreview(f)); break;
        case RegisterRowAction::edit: platform::state::detach(self->editEntry(f)); break;
        case RegisterRowAction::print: platform::state::detach(self->printRow(f)); break;
        case RegisterRowAction::exportRecord:
          platform::state::detach(self->exportRecords({f}, QStringLiteral("pogrzebu"), true));
          break;
        case RegisterRowAction::deleteRecord: platform::state::detach(self->deleteRow(f)); break;
      }
    };
    table_ = new SacramentDataTable(p);
    table_->setState(state.hasMore, selected, allSelected);
    next = table_;
    refreshing_ = nullptr;
  } else {
    const bool searching = !query.isEmpty();
    const bool addAction = !searching && activePreset_ == QLatin1String("all");
    next = new EmptyStateView(AppIcon::church, ZizovoruzI18n::emptyTitle(locale, FuneralZType::funerals, searching),
                              ZizovoruzI18n::emptyMessage(locale, searching),
                              addAction ? ZizovoruzI18n::addLabel(locale, FuneralZType::funerals)
                                        : ZizovoruzI18n::showAllLabel(locale),
                              [self, addAction, searching] {
                                if (!self) return;
                                if (addAction) {
                                  platform::state::detach(self->addEntry(false));
                                  return;
                                }
                                self->activePreset_ = QStringLiteral("all");
                                if (searching) {
                                  self->searchTimer_.reset();
                                  self->search_->input()->clear();
                                  self->searchTimer_.reset();
                                  self->container_->notifier(funeralSearchQueryProvider).set(QString());
                                }
                                self->setPreset(QStringLiteral("all"));
                              });
    next->setObjectName(key);
  }
  if (next->objectName().isEmpty()) next->setObjectName(QStringLiteral("funeralBody"));
  body_ = next;
  frame_->setBody(next);
  showRefreshing();
}

void FuneralsListPage::setPreset(const QString &id) {
  activePreset_ = id;
  selection_.clear();
  if (id == QLatin1String("all") && !search_->input()->text().isEmpty()) {
    searchTimer_.reset();
    search_->input()->clear();
    searchTimer_.reset();
    container_->notifier(funeralSearchQueryProvider).set(QString());
  }
  rebuild();
}

void FuneralsListPage::toggleSelected(const QString &id) {
  if (selection_.contains(id)) selection_.removeAll(id);
  else selection_.append(id);
  rebuild();
}

void FuneralsListPage::toggleAll() {
  if (selection_.size() == qsizetype(shown_.size())) {
    selection_.clear();
  } else {
    selection_.clear();
    for (const auto &f : shown_) selection_.append(f.id);
  }
  rebuild();
}

void FuneralsListPage::clearSelection() {
  selection_.clear();
  rebuild();
}

void FuneralsListPage::onSearchChanged(const QString &text) {
  if (!selection_.isEmpty()) clearSelection();
  if (testMode()) {
    container_->notifier(funeralSearchQueryProvider).set(text);
    return;
  }
  searchTimer_ = std::make_unique<platform::system::Timer>();
  QPointer<FuneralsListPage> self(this);
  searchTimer_->startSingleShot(250, [self, text] {
    if (self) self->container_->notifier(funeralSearchQueryProvider).set(text);
  });
}

QCoro::Task<> FuneralsListPage::openFilter() {
  QPointer<FuneralsListPage> self(this);
  const auto current = container_->read(funeralFilterProvider);
  auto showing = FuneralFilterDialog::show(this, current);
  const std::optional<FuneralFilterParams> chosen = co_await showing;
  if (!self || !chosen) co_return;
  if (!selection_.isEmpty()) clearSelection();
  container_->notifier(funeralFilterProvider).set(*chosen);
}

QCoro::Task<> FuneralsListPage::addEntry(bool dictate) {
  QPointer<FuneralsListPage> self(this);
  const QString parish = parishId();
  if (isTestEnvironment()) {
    reload();
    co_return;
  }
  if (parish.isEmpty()) {
    SarvelToast::warning(this, QStringLiteral("Wybierz lub skonfiguruj parafię przed dodaniem wpisu."));
    co_return;
  }
  FuneralFormDialog::Input input;
  input.parishId = parish;
  input.autoStartDictation = dictate;
  auto showing = FuneralFormDialog::show(this, *container_, input);
  const std::optional<bool> saved = co_await showing;
  if (!self || !saved || !*saved) co_return;
  activePreset_ = QStringLiteral("all");
  selection_.clear();
  searchTimer_.reset();
  search_->input()->clear();
  searchTimer_.reset();
  container_->notifier(funeralSearchQueryProvider).set(QString());
  auto reloading = container_->notifier(funeralNotifierProvider).reload(parish);
  co_await reloading;
}

QCoro::Task<> FuneralsListPage::editEntry(Funeral entry) {
  QPointer<FuneralsListPage> self(this);
  QString parish = testMode() ? QStringLiteral("test_parish") : entry.parishId;
  if (parish.isEmpty()) parish = container_->read(activeParishIdProvider).value_or(QString());
  FuneralFormDialog::Input input;
  input.funeral = entry;
  input.parishId = parish;
  auto showing = FuneralFormDialog::show(this, *container_, input);
  const std::optional<bool> saved = co_await showing;
  if (!self || !saved || !*saved || parish.isEmpty()) co_return;
  auto reloading = container_->notifier(funeralNotifierProvider).reload(parish);
  co_await reloading;
}

QCoro::Task<> FuneralsListPage::openPreview(Funeral entry) {
  QPointer<FuneralsListPage> self(this);
  auto editRequested = std::make_shared<bool>(false);
  auto showing = FuneralPreviewDialog::show(this, *container_, entry, [editRequested] { *editRequested = true; });
  co_await showing;
  if (!self || !*editRequested) co_return;
  auto editing = editEntry(entry);
  co_await editing;
}

QCoro::Task<> FuneralsListPage::deleteRow(Funeral entry) {
  QPointer<FuneralsListPage> self(this);
  const UiLang lang = funeralPageLang();
  ConfirmDialogOptions options;
  options.message = tr4(lang, "Czy na pewno chcesz usunąć ten wpis?", "Are you sure you want to delete this record?",
                        "Sei sicuro di voler eliminare questo atto?", "Êtes-vous sûr de vouloir supprimer cet acte ?");
  auto asking = showCustomConfirmDialog(
      this, tr4(lang, "Potwierdź usunięcie", "Confirm deletion", "Conferma eliminazione", "Confirmer la suppression"),
      options);
  const std::optional<bool> confirmed = co_await asking;
  if (!self || !confirmed || !*confirmed) co_return;
  auto &notifier = container_->notifier(funeralNotifierProvider);
  notifier.optimisticallyRemove({entry.id});
  selection_.removeAll(entry.id);
  auto deleting = notifier.undoableDelete(entry.id);
  co_await deleting;
  if (!self) co_return;
  feedback_ = tr4(lang, "Wpis został usunięty.", "Record has been deleted.", "L'atto è stato eliminato.",
                  "L'acte a été supprimé.");
  container_->read(undoRedoServiceProvider)->showUndoSnackBar(this, feedback_);
  rebuild();
}

QCoro::Task<> FuneralsListPage::bulkDeleteSelected() {
  QPointer<FuneralsListPage> self(this);
  if (selection_.isEmpty()) co_return;
  const QStringList ids = selection_;
  const int n = int(ids.size());
  const UiLang lang = funeralPageLang();
  ConfirmDialogOptions options;
  const QString count = QString::number(n);
  options.message = n == 1 ? tr4(lang, "Czy na pewno chcesz usunąć ten wpis?", "Are you sure you want to delete this record?",
                                 "Sei sicuro di voler eliminare questo atto?", "Êtes-vous sûr de vouloir supprimer cet acte ?")
                           : tr4(lang, "Czy na pewno chcesz usunąć ", "Are you sure you want to delete ",
                                 "Sei sicuro di voler eliminare ", "Êtes-vous sûr de vouloir supprimer ") +
                                 count + tr4(lang, " rekordów?", " records?", " record?", " enregistrements ?");
  auto asking = showCustomConfirmDialog(
      this, tr4(lang, "Potwierdź usunięcie", "Confirm deletion", "Conferma eliminazione", "Confirmer la suppression"),
      options);
  const std::optional<bool> confirmed = co_await asking;
  if (!self || !confirmed || !*confirmed) co_return;
  selection_.clear();
  auto &notifier = container_->notifier(funeralNotifierProvider);
  notifier.optimisticallyRemove(ids);
  auto deleting = notifier.undoableBulkDelete(ids);
  co_await deleting;
  if (!self) co_return;
  feedback_ = lang == UiLang::Pl   ? QStringLiteral("Usunięto ") + count + QStringLiteral(" rekordów.")
              : lang == UiLang::It ? count + QStringLiteral(" record eliminati.")
              : lang == UiLang::Fr ? count + QStringLiteral(" enregistrements supprimés.")
                                   : QStringLiteral("Deleted ") + count + QStringLiteral(" records.");
  container_->read(undoRedoServiceProvider)->showUndoSnackBar(this, feedback_);
  rebuild();
}

std::vector<Funeral> FuneralsListPage::selectedInListOrder() const {
  std::vector<Funeral> out;
  const QSet<QString> selected(selection_.begin(), selection_.end());
  for (const auto &f : container_->read(funeralNotifierProvider).rows())
    if (selected.contains(f.id)) out.push_back(f);
  return out;
}

void FuneralsListPage::showFeedback(const QString &message, std::optional<QColor> colour) {
  if (!*alive_) return;
  feedback_ = message;
  if (testMode()) {
    feedbackLabel_->setText(message);
    feedbackLabel_->adjustSize();
    feedbackLabel_->show();
    feedbackLabel_->raise();
    return;
  }
  const QRgb c = colour ? colour->rgba() : 0;
  if (c == 0xFFF44336 || c == 0xFFEF5350 || c == 0xFFE53935) SarvelToast::error(this, message);
  else if (c == 0xFF10B981 || c == 0xFF4CAF50) SarvelToast::success(this, message);
  else SarvelToast::info(this, message);
}

QCoro::Task<> FuneralsListPage::exportRecords(std::vector<Funeral> entries, QString word, bool single) {
  QPointer<FuneralsListPage> self(this);
  const auto parish = container_->read(currentParishProvider);
  std::optional<QString> name;
  if (parish) name = parish->name;
  const int count = single ? 1 : int(entries.size());
  QString path;
  QString error;
  try {
    auto exporting = FuneralCsvDataSource::exportFuneralsToCsv(std::move(entries), name);
    path = co_await exporting;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  const auto message = error.isEmpty() ? exportSuccessMessage(word, path, count) : exportErrorMessage(word, error);
  if (!message) co_return;
  showFeedback(message->text, message->kind == ToastKind::success ? green()
                              : message->kind == ToastKind::error ? red()
                                                                  : std::optional<QColor>());
}

QCoro::Task<> FuneralsListPage::exportRegister() {
  platform::system::printLine(QStringLiteral("Attempting to export funerals to CSV"));
  const FuneralState state = container_->read(funeralNotifierProvider);
  if (state.rows().empty()) {
    showFeedback(QStringLiteral("Brak pogrzebów do wyeksportowania."), orange());
    co_return;
  }
  // The whole list as searched and filtered, not narrowed by the preset.
  auto exporting = exportRecords(state.rows(), QStringLiteral("pogrzebów"), false);
  co_await exporting;
}

QCoro::Task<> FuneralsListPage::bulkExportSelected() {
  if (container_->read(funeralNotifierProvider).status != FuneralStatus::loaded) co_return;
  auto entries = selectedInListOrder();
  if (entries.empty()) co_return;
  auto exporting = exportRecords(std::move(entries), QStringLiteral("pogrzebów"), false);
  co_await exporting;
}

QCoro::Task<> FuneralsListPage::downloadTemplate() {
  QPointer<FuneralsListPage> self(this);
  std::optional<QString> path;
  QString error;
  try {
    auto saving = CrossPlatformFileSaver::saveCsv(FuneralCsvDataSource::generateEmptyTemplate(),
                                                  QStringLiteral("szablon_importu_pogrzeby"));
    path = co_await saving;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  const QString word = QStringLiteral("szablonu pogrzebów");
  const auto message =
      error.isEmpty() ? exportSuccessMessage(word, path.value_or(QString())) : exportErrorMessage(word, error);
  if (!message) co_return;
  showFeedback(message->text, message->kind == ToastKind::success ? green()
                              : message->kind == ToastKind::error ? red()
                                                                  : std::optional<QColor>());
}

QCoro::Task<> FuneralsListPage::importCsv() {
  QPointer<FuneralsListPage> self(this);
  auto *container = container_;
  const bool test = isTestEnvironment();
  const QString parish = parishId();
  const auto alive = alive_;
  ImportHandlerEnv env;
  env.mounted = [alive] { return *alive; };
  env = withImportHandlerData(env, *container);
  env = withImportHandlerUi(env, this, *container, QStringLiteral("wpisów pogrzebów"), [self]() -> QCoro::Task<> {
    if (!self) co_return;
    auto saving = self->downloadTemplate();
    co_await saving;
  });
  // The rows the reading skipped reach the summary with their reasons, not only the log.
  auto rowErrors = std::make_shared<QStringList>();
  QPointer<QWidget> summaryContext(this);
  env.showSummary = [summaryContext, rowErrors](QString label, ImportStats stats) -> QCoro::Task<ImportSummaryAction> {
    stats.errors += int(rowErrors->size());
    auto showing = ImportSummaryDialog::show(summaryContext, label, stats, *rowErrors);
    co_return co_await showing;
  };
  if (env.showShortSummary) {
    const auto shortSummary = env.showShortSummary;
    env.showShortSummary = [shortSummary, rowErrors](QString label, ImportStats stats) {
      stats.errors += int(rowErrors->size());
      shortSummary(label, stats);
    };
  }
  std::function<QCoro::Task<std::vector<Funeral>>()> load = [test, parish,
                                                             rowErrors]() -> QCoro::Task<std::vector<Funeral>> {
    if (test) co_return std::vector<Funeral>{};
    QStringList extensions;
    extensions << QStringLiteral("csv") << QStringLiteral("txt");
    auto picking = FileDialogs::instance().pickOpenFile(extensions);
    const std::optional<QString> path = co_await picking;
    if (!path || path->isEmpty()) co_return std::vector<Funeral>{};
    const QByteArray bytes = UniversalFileReader::readBytes(PickedFile{{}, *path});
    // A file that is not text is refused before anything is read from it.
    if (registers::RegisterCsvCodec::looksBinary(bytes))
      throw FormatException(QStringLiteral("Wybrany plik nie jest plikiem tekstowym CSV."));
    const QString text = UniversalFileReader::decodeText(bytes);
    if (text.trimmed().isEmpty()) co_return std::vector<Funeral>{};
    rowErrors->clear();
    auto parsing = FuneralCsvDataSource::importFuneralsFromCsv(parish, text, rowErrors);
    std::vector<Funeral> entries = co_await parsing;
    // Not one row read: say why instead of ending without a word.
    if (entries.empty() && !rowErrors->isEmpty())
      throw FormatException(QStringLiteral("Nie wczytano żadnego wiersza pliku.\n") + rowErrors->join(QLatin1Char('\n')));
    co_return entries;
  };
  std::function<Funeral(const Funeral &, const QString &)> assign = [](const Funeral &f, const QString &p) {
    return f.copyWith({.parishId = p});
  };
  std::function<QCoro::Task<ImportStats>(std::vector<Funeral>, bool)> batch =
      [container](std::vector<Funeral> entries, bool overwrite) -> QCoro::Task<ImportStats> {
    auto storing = container->notifier(funeralNotifierProvider).addMultipleWithStats(std::move(entries), overwrite);
    co_return co_await storing;
  };
  std::function<void(const std::vector<Funeral> &)> after = [container, parish](const std::vector<Funeral> &entries) {
    auto &notifier = container->notifier(funeralNotifierProvider);
    notifier.registerUndoableImport(entries);
    if (!parish.isEmpty()) platform::state::detach(notifier.reload(parish));
  };
  auto importing =
      UniversalImportHandler::importData<Funeral>(env, QStringLiteral("wpisów pogrzebów"), load, assign, batch, after);
  co_await importing;
}

void FuneralsListPage::printMessageHandler(const QString &message, std::optional<QColor> colour) {
  showFeedback(message, colour.value_or(blueGrey()));
}

QCoro::Task<> FuneralsListPage::handlePrintDefinition(QString definitionId) {
  if (container_->read(funeralNotifierProvider).status != FuneralStatus::loaded) {
    showFeedback(QStringLiteral("Brak pogrzebów do wydruku."), orange());
    co_return;
  }
  for (const SacramentPrintDefinition &d : printDefinitions()) {
    if (d.id != definitionId) continue;
    QPointer<FuneralsListPage> self(this);
    PrintFeedback feedback = [self](const QString &m, std::optional<QColor> c) {
      if (self) self->printMessageHandler(m, c);
    };
    auto running = d.handler(this, *container_, feedback, std::nullopt);
    co_await running;
    co_return;
  }
}

QCoro::Task<> FuneralsListPage::printRow(Funeral entry) {
  const auto definitions = printDefinitions();
  QPointer<FuneralsListPage> self(this);
  PrintFeedback feedback = [self](const QString &m, std::optional<QColor> c) {
    if (self) self->printMessageHandler(m, c);
  };
  auto running = definitions.front().handler(this, *container_, feedback, printable(entry));
  co_await running;
}

QCoro::Task<> FuneralsListPage::runListPrintout(std::vector<QStringList> rows, std::optional<QString> subtitle) {
  QPointer<FuneralsListPage> self(this);
  platform::state::ProviderContainer *container = container_;
  try {
    auto generating = container->notifier(pdfGeneratorNotifierProvider)
                          .generateSacramentListPdfGeneric(std::move(rows), printHeaders(),
                                                           QStringLiteral("Zizovoruz Pogrzebów"), subtitle);
    co_await generating;
  } catch (...) {
    co_return;  // the PDF state holds the error; no preview
  }
  if (self && self->isVisible()) openPdfPreview(self, *container);
}

QCoro::Task<> FuneralsListPage::printList(bool selectionOnly) {
  const FuneralState state = container_->read(funeralNotifierProvider);
  const bool loaded = state.status == FuneralStatus::loaded;
  std::vector<QStringList> rows;
  std::optional<QString> subtitle;
  if (selectionOnly) {
    if (!loaded) co_return;
    for (const auto &f : selectedInListOrder()) rows.push_back(pdfRow(f));
    if (rows.empty()) co_return;
    subtitle = QStringLiteral("Zaznaczone wpisy: ") + QString::number(rows.size());
  } else if (loaded) {
    for (const auto &f : state.rows()) rows.push_back(pdfRow(f));
  }
  auto printing = runListPrintout(std::move(rows), subtitle);
  co_await printing;
}

QCoro::Task<> FuneralsListPage::fastPrint() {
  const FuneralState state = container_->read(funeralNotifierProvider);
  if (state.status != FuneralStatus::loaded) co_return;
  const auto selected = selectedInListOrder();
  std::optional<Funeral> target;
  if (!selected.empty()) target = selected.front();
  else if (!state.rows().empty()) target = state.rows().front();
  if (!target) co_return;
  auto printing = printRow(*target);
  co_await printing;
}

namespace {

QCoro::Task<> funeralPageStoreScanned(QPointer<FuneralsListPage> page, platform::state::ProviderContainer *container,
                                      QString parish, std::vector<ParishRecordDto> records) {
  std::vector<Funeral> entries;
  for (const auto &r : records) entries.push_back(ParishRecordMapper::toFuneral(r, parish));
  const int count = int(entries.size());
  auto storing = container->notifier(funeralNotifierProvider).addMultiple(std::move(entries));
  co_await storing;
  // A failed add leaves the list state in error and shows no success.
  if (!page || !page->isVisible()) co_return;
  if (container->read(funeralNotifierProvider).status == FuneralStatus::error) co_return;
  page->showFeedback(QStringLiteral("Pomyślnie dodano ") + QString::number(count) +
                         QStringLiteral(" aktów zgonu do księgi."),
                     FuneralsListPage::green());
}

}  // namespace

QCoro::Task<> FuneralsListPage::scanImport() {
  QPointer<FuneralsListPage> self(this);
  platform::state::ProviderContainer *container = container_;
  const QString parish = parishId();
  std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords =
      [self, container, parish](std::vector<ParishRecordDto> records) -> QCoro::Task<> {
    return funeralPageStoreScanned(self, container, parish, std::move(records));
  };
  auto scanning = pickAndProcessBatchOcr(this, *container_, onRecords, parish, QStringLiteral("zgon"));
  co_await scanning;
}

QCoro::Task<> FuneralsListPage::onDataMenu(RecordsDataMenuAction action) {
  switch (action) {
    case RecordsDataMenuAction::printList: {
      auto printing = printList(false);
      co_await printing;
      break;
    }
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
    case RecordsDataMenuAction::scanOcr: {
      auto scanning = scanImport();
      co_await scanning;
      break;
    }
  }
}

void FuneralsListPage::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_P && (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    platform::state::detach(fastPrint());
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace sarvel
