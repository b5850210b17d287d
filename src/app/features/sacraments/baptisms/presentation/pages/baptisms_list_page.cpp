#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"

#include "platform/system/log.h"
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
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
#include "core/scan/record_scan_service.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/registers/ui/register_filter_dialog.h"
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
#include "core/widgets/records_data_menu_button.h"
#include "core/widgets/sarvel_toast.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"
#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_filter_dialog.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_preview_dialog.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"
#include "import_handler_data_env.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

using ZType = ZizovoruzI18n::SacramentType;

UiLang listPageLang() { return byLocalizationClass(languageCodeOf(QLocale())); }

QString listPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString listPageName(const Baptism &b) { return (b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName()).trimmed(); }

QString listPageMinister(const Baptism &b) {
  const QString m = (b.priest().firstName() + QLatin1Char(' ') + b.priest().lastName()).trimmed();
  return m.isEmpty() ? QStringLiteral("—") : m;
}

const CustomPresets<Baptism> &listPagePresets() {
  static const CustomPresets<Baptism> presets = {
      {QStringLiteral("noBirthPlace"),
       {ZizovoruzI18n::presetNoBirthPlace(QLocale()), QString(),
        [](const Baptism &b) { return b.birthPlace().trimmed().isEmpty(); }}}};
  return presets;
}

std::optional<QString> listPageNotes(const Baptism &b) { return b.notes(); }
std::optional<QString> listPageAct(const Baptism &b) { return b.baptismNumber(); }

QCoro::Task<> listPageStoreScanned(QPointer<BaptismsListPage> page, platform::state::ProviderContainer *container,
                                   QString parish, std::vector<ParishRecordDto> records) {
  std::vector<Baptism> baptisms;
  for (const auto &r : records) baptisms.push_back(ParishRecordMapper::toBaptism(r, parish));
  const int count = int(baptisms.size());
  auto storing = container->notifier(baptismNotifierProvider).addMultiple(std::move(baptisms));
  co_await storing;
  if (page && page->isVisible())
    page->showFeedback(QStringLiteral("Pomyślnie dodano ") + QString::number(count) +
                           QStringLiteral(" aktów chrztu do księgi."),
                       BaptismsListPage::green());
}

}  // namespace

std::vector<SacramentPrintDefinition> BaptismsListPage::printDefinitions() const {
  platform::state::ProviderContainer *container = container_;
  return SacramentPrintActions::baptisms([container] {
    std::vector<PrintableRecord> out;
    for (const Baptism &b : container->read(baptismNotifierProvider).rows()) out.push_back(printable(b));
    return out;
  });
}

QStringList BaptismsListPage::printHeaders() {
  return {QStringLiteral("Numer Aktu"), QStringLiteral("Ochrzczony"), QStringLiteral("Data chrztu"),
          QStringLiteral("Miejsce"), QStringLiteral("Szafarz")};
}

QStringList BaptismsListPage::printedRow(const Baptism &b) {
  return {b.baptismNumber(), listPageName(b), listPageDate(b.baptismDate()), b.birthPlace(), b.priest().fullName()};
}

PrintableRecord BaptismsListPage::printable(const Baptism &b) {
  const auto person = [](const QString &first, const QString &last) { return (first + QLatin1Char(' ') + last).trimmed(); };
  PrintableRecord r;
  r.id = b.id();
  r.label = (b.baptismNumber().trimmed().isEmpty() ? QString() : b.baptismNumber().trimmed() + QStringLiteral(" · ")) +
            listPageName(b);
  QString mother = person(b.mother().firstName(), b.mother().lastName());
  if (b.mother().maidenName() && !b.mother().maidenName()->trimmed().isEmpty())
    mother += QStringLiteral(" z d. ") + b.mother().maidenName()->trimmed();
  r.fields = {
      {QStringLiteral("Numer aktu"), b.baptismNumber()},
      {QStringLiteral("Imię i nazwisko"), listPageName(b)},
      {QStringLiteral("Data urodzenia"), b.birthDate() ? listPageDate(*b.birthDate()) : QString()},
      {QStringLiteral("Data chrztu"), listPageDate(b.baptismDate())},
      {QStringLiteral("Miejsce chrztu"), b.birthPlace()},
      {QStringLiteral("Numer aktu urodzenia"), b.birthCertificateNumber()},
      {QStringLiteral("Ojciec"), person(b.father().firstName(), b.father().lastName())},
      {QStringLiteral("Matka"), mother},
      {QStringLiteral("Ojciec chrzestny"), person(b.godfather().firstName(), b.godfather().lastName())},
      {QStringLiteral("Matka chrzestna"), person(b.godmother().firstName(), b.godmother().lastName())},
      {QStringLiteral("Szafarz"), b.priest().fullName()},
  };
  if (b.priestEntries() && !b.priestEntries()->trimmed().isEmpty())
    r.fields.emplace_back(QStringLiteral("Adnotacje"), b.priestEntries()->trimmed());
  r.notes = b.notes().value_or(QString());
  return r;
}

BaptismsListPage::BaptismsListPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(&container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("BaptismsListPage"));
  setFocusPolicy(Qt::StrongFocus);
  stack_ = new QStackedLayout(this);
  placeholder_ = new ParishPlaceholder(QStringLiteral("Oczekiwanie na parafię"),
                                       QStringLiteral("Trwa ładowanie danych Twojej parafii..."), WidgetIcon::sync, this);
  placeholder_->setObjectName(QStringLiteral("parishPlaceholder"));
  stack_->addWidget(placeholder_);

  const QLocale locale;
  QPointer<BaptismsListPage> self(this);
  const auto run = [self](auto make) {
    return [self, make] {
      if (self) platform::state::detach(make(self.data()));
    };
  };
  search_ = new LiquidSearchField([this](const QString &t) { onSearchChanged(t); }, ZizovoruzI18n::searchHint(locale));
  search_->setObjectName(QStringLiteral("baptismSearch"));
  auto *filter = new LiquidHoverExpandButton(WidgetIcon::list, ZizovoruzI18n::filterLabel(locale),
                                             run([](BaptismsListPage *p) { return p->openFilter(); }),
                                             LiquidHoverExpandButton::Options{ZizovoruzI18n::filterLabel(locale)});
  filter->setObjectName(QStringLiteral("baptismFilterButton"));
  // The pill opens a new entry that starts listening at once.
  auto *dictate = new LiquidHoverExpandButton(
      WidgetIcon::sparkle, ZizovoruzI18n::dictateLabel(locale), run([](BaptismsListPage *p) -> QCoro::Task<> {
        QPointer<BaptismsListPage> guard(p);
        BaptismFormDialog::Input input;
        input.startDictation = true;
        auto showing = BaptismFormDialog::show(p, *p->container_, input);
        const auto saved = co_await showing;
        if (guard && saved && *saved) guard->reload();
      }),
      LiquidHoverExpandButton::Options{ZizovoruzI18n::dictateTooltip(locale)});
  dictate->setObjectName(QStringLiteral("baptismDictateButton"));
  SacramentPrintMenuButton::Params printParams;
  printParams.definitions = printDefinitions();
  printParams.onSelected = [self](const SacramentPrintDefinition &d) {
    if (self) platform::state::detach(self->handlePrintDefinition(d.id));
  };
  printParams.label = ZizovoruzI18n::printLabel(locale);
  printParams.tooltip = ZizovoruzI18n::printLabel(locale);
  printParams.dialogTitle = QStringLiteral("Wydruki chrztów");
  printParams.dialogSubtitle = QStringLiteral("Wybierz dokument do wygenerowania dla wybranej kartoteki chrztów.");
  printMenu_ = new SacramentPrintMenuButton(printParams, this);
  printMenu_->setObjectName(QStringLiteral("baptismPrintMenu"));
  auto *print = printMenu_;
  auto *data = new RecordsDataMenuButton([self](RecordsDataMenuAction a) -> QCoro::Task<> {
    if (!self) co_return;
    auto handling = self->onDataMenu(a);
    co_await handling;
  });
  data->setObjectName(QStringLiteral("baptismDataMenu"));
  auto *add = new ParishGuardedAddButton(parishId(), ZizovoruzI18n::addLabel(locale, ZType::baptisms),
                                         run([](BaptismsListPage *p) { return p->addEntry(); }));
  add->setObjectName(QStringLiteral("baptismAddButton"));
  presets_ = new SavedViewsFilterBar(activePreset_, {}, [this](const SavedViewPreset &p) { setPreset(p.id); });

  SacramentListPageTemplate::Sections parts;
  parts.title = ZizovoruzI18n::title(locale, ZType::baptisms);
  parts.subtitle = ZizovoruzI18n::subtitle(locale, ZType::baptisms);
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

BaptismsListPage::~BaptismsListPage() { *alive_ = false; }

bool BaptismsListPage::testMode() const { return isTestEnvironment() || container_->read(testModeProvider); }

QString BaptismsListPage::parishId() const {
  if (testMode()) return QStringLiteral("test_parish");
  return container_->read(activeParishIdProvider).value_or(QString());
}

void BaptismsListPage::reload() {
  const QString parish = parishId();
  platform::state::detach(container_->notifier(baptismNotifierProvider).getBaptisms(parish));
}

void BaptismsListPage::resizeEvent(QResizeEvent *event) {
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

void BaptismsListPage::rebuild() {
  const std::optional<QString> active = ref_.watch(activeParishIdProvider);
  if (!testMode() && (!active || active->isEmpty())) {
    stack_->setCurrentWidget(placeholder_);
    return;
  }
  stack_->setCurrentWidget(frame_);
  const BaptismState state = ref_.watch(baptismNotifierProvider);
  const bool loaded = state.status == BaptismStatus::loaded;
  presets_->setPresets(activePreset_, SacramentPresetFiltersFactory::buildPresets<Baptism>(
                                          ZizovoruzI18n::langOf(QLocale()), {}, loaded, state.rows(),
                                          listPageNotes, listPageAct, listPagePresets()));
  shown_ = SacramentPresetFiltersFactory::filterItems<Baptism>(state.rows(), listPageNotes, activePreset_, listPageAct,
                                                               listPagePresets());
  rebuildBody();
  rebuildBulkBar();
}

void BaptismsListPage::rebuildBulkBar() {
  if (selection_.isEmpty()) {
    frame_->setBulkActionsBar(nullptr);
    return;
  }
  if (auto *bar = qobject_cast<RecordsBulkActionsBar *>(frame_->bulkActionsBar())) {
    bar->setSelectedCount(int(selection_.size()));
    return;
  }
  QPointer<BaptismsListPage> self(this);
  auto *bar = new RecordsBulkActionsBar(
      int(selection_.size()),
      [self]() -> QCoro::Task<> {
        if (!self) co_return;
        auto printing = self->bulkPrintSelected();
        co_await printing;
      },
      [self]() -> QCoro::Task<> {
        if (!self) co_return;
        auto deleting = self->bulkDeleteSelected();
        co_await deleting;
      },
      [self]() -> QCoro::Task<> {
        if (!self || self->container_->read(baptismNotifierProvider).status != BaptismStatus::loaded) co_return;
        auto records = self->selectedInListOrder();
        if (records.empty()) co_return;
        auto exporting = self->exportRecords(records, QStringLiteral("chrztów"), false);
        co_await exporting;
      });
  frame_->setBulkActionsBar(bar);
}

void BaptismsListPage::rebuildBody() {
  if (!frame_) return;
  const BaptismState state = container_->read(baptismNotifierProvider);
  const QLocale locale;
  const bool hydrating = container_->read(isZizovoruzHydratingProvider);
  const QString query = container_->read(searchQueryProvider);
  QString key;
  QWidget *next = nullptr;
  QPointer<BaptismsListPage> self(this);
  if ((state.status == BaptismStatus::initial || state.status == BaptismStatus::loading) && state.rows().empty()) {
    key = QStringLiteral("loading");
  } else if (state.status == BaptismStatus::error && state.rows().empty()) {
    key = QStringLiteral("error_") + state.errorMessage.value_or(QString());
  } else if (!shown_.empty()) {
    key = QStringLiteral("loaded_") + QString::number(shown_.size()) + QLatin1Char('_') + activePreset_ +
          (compact_ ? QStringLiteral("_c") : QString());
  } else if (hydrating && query.isEmpty() && activePreset_ == QLatin1String("all")) {
    key = QStringLiteral("loading");
  } else {
    key = QStringLiteral("empty_") + (query.isEmpty() ? QStringLiteral("true") : QStringLiteral("false")) +
          QLatin1Char('_') + activePreset_;
  }
  const QSet<QString> selected(selection_.begin(), selection_.end());
  const bool allSelected = !shown_.empty() && selection_.size() == qsizetype(shown_.size());
  if (key == bodyKey_ && body_) {
    if (table_) table_->setState(state.hasMore, selected, allSelected);
    return;
  }
  bodyKey_ = key;
  table_ = nullptr;
  if (key == QLatin1String("loading")) {
    next = new ZizovoruzLoadingView(QStringLiteral("Wczytywanie kartoteki chrztów..."),
                                    QStringLiteral("Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane..."));
  } else if (key.startsWith(QLatin1String("error_"))) {
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->addStretch(1);
    auto *text = new QLabel(state.errorMessage.value_or(QStringLiteral("Wystąpił błąd pobierania danych")), box);
    text->setObjectName(QStringLiteral("baptismErrorText"));
    text->setAlignment(Qt::AlignCenter);
    col->addWidget(text);
    auto *retry = new QPushButton(tr4(listPageLang(), "Spróbuj ponownie", "Try again", "Riprova", "Réessayer"), box);
    retry->setObjectName(QStringLiteral("baptismRetry"));
    connect(retry, &QPushButton::clicked, this, [this] {
      if (testMode()) {
        platform::state::detach(container_->notifier(baptismNotifierProvider).getBaptisms(QStringLiteral("test_parish")));
        return;
      }
      const auto parish = container_->read(currentParishProvider);
      if (parish) platform::state::detach(container_->notifier(baptismNotifierProvider).getBaptisms(parish->id));
    });
    col->addWidget(retry, 0, Qt::AlignCenter);
    col->addStretch(1);
    next = box;
  } else if (key.startsWith(QLatin1String("loaded_"))) {
    SacramentDataTable::Params p;
    p.headers = ZizovoruzI18n::tableHeaders(locale, ZType::baptisms, compact_);
    const bool compact = compact_;
    p.source.count = [self] { return self ? int(self->shown_.size()) : 0; };
    p.source.id = [self](int r) { return self->shown_[std::size_t(r)].id(); };
    // A table being replaced may still be asked for a row the page no longer holds.
    const auto held = [self](int r) { return self && r >= 0 && r < int(self->shown_.size()); };
    // Made once per entry: unchanged rows compare without building a text.
    p.source.fingerprint = [self](int r) { return self->shown_[std::size_t(r)].listFingerprint(); };
    p.source.text = [self, compact, held](int r, int c) -> QString {
      if (!held(r)) return {};
      const Baptism &b = self->shown_[std::size_t(r)];
      if (compact) {
        if (c == 0) return listPageName(b) + QStringLiteral("\nAkt: ") + b.baptismNumber();
        return listPageDate(b.baptismDate());
      }
      switch (c) {
        case 0: return b.baptismNumber();
        case 1: return b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName();
        case 2: return listPageDate(b.baptismDate());
        case 3: return b.birthPlace().trimmed().isEmpty() ? QStringLiteral("Brak miejsca") : b.birthPlace();
        case 4: return listPageMinister(b);
        default: return {};
      }
    };
    p.source.isBadge = [self, compact, held](int r, int c) {
      return held(r) && !compact && c == 3 && self->shown_[std::size_t(r)].birthPlace().trimmed().isEmpty();
    };
    p.source.accessibleText = [self, compact, held](int r, int c) -> QString {
      if (compact || !held(r)) return {};
      const Baptism &b = self->shown_[std::size_t(r)];
      switch (c) {
        case 0: return QStringLiteral("Numer aktu chrztu: ") + b.baptismNumber();
        case 1: return QStringLiteral("Imię i nazwisko ochrzczonego: ") + b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName();
        case 2: return QStringLiteral("Data chrztu: ") + listPageDate(b.baptismDate());
        case 3: return QStringLiteral("Miejsce chrztu: ") + b.birthPlace();
        case 4: return QStringLiteral("Szafarz: ") + b.priest().fullName();
        default: return {};
      }
    };
    p.hasMore = state.hasMore;
    p.onLoadMore = [this] { platform::state::detach(container_->notifier(baptismNotifierProvider).loadMore()); };
    p.onRowTap = [self](int r) {
      if (self) platform::state::detach(self->openPreview(self->shown_[std::size_t(r)]));
    };
    p.onToggleSelect = [self](int r) {
      if (self) self->toggleSelected(self->shown_[std::size_t(r)].id());
    };
    p.onToggleAll = [self] {
      if (self) self->toggleAll();
    };
    p.onRowAction = [self](int r, RegisterRowAction a) {
      if (!self) return;
      const Baptism b = self->shown_[std::size_t(r)];
      switch (a) {
        case RegisterRowAction::preview: platform::state::detach(self->openPreview(b)); break;
        case RegisterRowAction::edit: platform::state::detach(self->editEntry(b)); break;
        case RegisterRowAction::print:
          platform::state::detach(self->printRecord(b));
          break;
        case RegisterRowAction::exportRecord:
          platform::state::detach(self->exportRecords({b}, QStringLiteral("chrztu"), true));
          break;
        case RegisterRowAction::deleteRecord: platform::state::detach(self->deleteRow(b)); break;
      }
    };
    table_ = new SacramentDataTable(p);
    table_->setState(state.hasMore, selected, allSelected);
    next = table_;
  } else {
    const bool searching = !query.isEmpty();
    const UiLang lang = listPageLang();
    const QString title = searching ? tr4(lang, "Nie znaleziono pasujących chrztów", "No matching baptisms found",
                                          "Nessun battesimo corrispondente trovato", "Aucun baptême correspondant trouvé")
                                    : tr4(lang, "Brak chrztów w kartotece", "No baptisms in the registry",
                                          "Nessun battesimo nel registro", "Aucun baptême dans le registre");
    const QString message = searching ? QStringLiteral("Spróbuj zmienić kryteria wyszukiwania.")
                                      : QStringLiteral("Zmień kartotekę lub dodaj nowy wpis.");
    const bool addAction = !searching && activePreset_ == QLatin1String("all");
    next = new EmptyStateView(AppIcon::waterDrop, title, message,
                              addAction ? QStringLiteral("Dodaj chrzest") : QStringLiteral("Pokaż wszystkie"),
                              [self, addAction] {
                                if (!self) return;
                                if (!addAction) {
                                  self->setPreset(QStringLiteral("all"));
                                  return;
                                }
                                platform::state::detach(self->addEntry());
                              });
  }
  next->setObjectName(next->objectName().isEmpty() ? QStringLiteral("baptismBody") : next->objectName());
  body_ = next;
  frame_->setBody(next);
}

void BaptismsListPage::setPreset(const QString &id) {
  activePreset_ = id;
  selection_.clear();
  rebuild();
}

void BaptismsListPage::toggleSelected(const QString &id) {
  if (selection_.contains(id)) selection_.removeAll(id);
  else selection_.append(id);
  rebuild();
}

void BaptismsListPage::toggleAll() {
  if (selection_.size() == qsizetype(shown_.size())) {
    selection_.clear();
  } else {
    selection_.clear();
    for (const auto &b : shown_) selection_.append(b.id());
  }
  rebuild();
}

void BaptismsListPage::clearSelection() {
  selection_.clear();
  rebuild();
}

void BaptismsListPage::onSearchChanged(const QString &text) {
  if (!selection_.isEmpty()) clearSelection();
  if (testMode()) {
    container_->notifier(searchQueryProvider).set(text);
    return;
  }
  searchTimer_ = std::make_unique<platform::system::Timer>();
  QPointer<BaptismsListPage> self(this);
  searchTimer_->startSingleShot(250, [self, text] {
    if (self) self->container_->notifier(searchQueryProvider).set(text);
  });
}

QCoro::Task<> BaptismsListPage::openFilter() {
  QPointer<BaptismsListPage> self(this);
  const auto current = container_->read(baptismFilterProvider);
  auto showing = BaptismFilterDialog::show(this, current);
  const std::optional<BaptismFilterParams> chosen = co_await showing;
  if (!self || !chosen) co_return;
  if (!selection_.isEmpty()) clearSelection();
  container_->notifier(baptismFilterProvider).set(*chosen);
}

QCoro::Task<> BaptismsListPage::addEntry() {
  QPointer<BaptismsListPage> self(this);
  if (testMode()) {
    reload();
    co_return;
  }
  BaptismFormDialog::Input input;
  input.parishId = parishId();
  auto showing = BaptismFormDialog::show(this, *container_, input);
  const std::optional<bool> saved = co_await showing;
  if (!self) co_return;
  if (saved && *saved) {
    activePreset_ = QStringLiteral("all");
    selection_.clear();
    searchTimer_.reset();
    search_->input()->clear();
    searchTimer_.reset();
    container_->notifier(searchQueryProvider).set(QString());
  }
  reload();
}

QCoro::Task<> BaptismsListPage::editEntry(Baptism record) {
  QPointer<BaptismsListPage> self(this);
  BaptismFormDialog::Input input;
  input.record = record;
  auto showing = BaptismFormDialog::show(this, *container_, input);
  co_await showing;
  if (self) reload();
}

QCoro::Task<> BaptismsListPage::openPreview(Baptism record) {
  QPointer<BaptismsListPage> self(this);
  auto editRequested = std::make_shared<bool>(false);
  auto showing = BaptismPreviewDialog::show(this, *container_, record, [editRequested] { *editRequested = true; });
  co_await showing;
  if (!self || !*editRequested) co_return;
  auto editing = editEntry(record);
  co_await editing;
}

QCoro::Task<> BaptismsListPage::deleteRow(Baptism record) {
  QPointer<BaptismsListPage> self(this);
  const UiLang lang = listPageLang();
  ConfirmDialogOptions options;
  options.message = tr4(lang, "Czy na pewno chcesz usunąć ten wpis?", "Are you sure you want to delete this record?",
                        "Sei sicuro di voler eliminare questo atto?", "Êtes-vous sûr de vouloir supprimer cet acte ?");
  auto asking = showCustomConfirmDialog(
      this, tr4(lang, "Potwierdź usunięcie", "Confirm deletion", "Conferma eliminazione", "Confirmer la suppression"),
      options);
  const std::optional<bool> confirmed = co_await asking;
  if (!self || !confirmed || !*confirmed) co_return;
  auto &notifier = container_->notifier(baptismNotifierProvider);
  notifier.optimisticallyRemove({record.id()});
  selection_.removeAll(record.id());
  auto deleting = notifier.undoableDeleteBaptism(record.id());
  co_await deleting;
  if (!self) co_return;
  feedback_ = tr4(lang, "Wpis został usunięty.", "Record has been deleted.", "L'atto è stato eliminato.",
                  "L'acte a été supprimé.");
  container_->read(undoRedoServiceProvider)->showUndoSnackBar(this, feedback_);
  rebuild();
}

QCoro::Task<> BaptismsListPage::bulkDeleteSelected() {
  QPointer<BaptismsListPage> self(this);
  if (selection_.isEmpty()) co_return;
  const QStringList ids = selection_;
  const int n = int(ids.size());
  const UiLang lang = listPageLang();
  ConfirmDialogOptions options;
  const QString count = QString::number(n);
  options.message = n == 1 ? tr4(lang, "Czy na pewno chcesz usunąć ten wpis?", "Are you sure you want to delete this record?",
                                 "Sei sicuro di voler eliminare questo atto?", "Êtes-vous sûr de vouloir supprimer cet acte ?")
                           : tr4(lang, "Czy na pewno chcesz usunąć ", "Are you sure you want to delete ",
                                 "Sei sicuro di voler eliminare ", "Êtes-vous sûr de vouloir supprimer ") +
                                 count +
                                 tr4(lang, " rekordów?", " records?", " record?", " enregistrements ?");
  auto asking = showCustomConfirmDialog(
      this, tr4(lang, "Potwierdź usunięcie", "Confirm deletion", "Conferma eliminazione", "Confirmer la suppression"),
      options);
  const std::optional<bool> confirmed = co_await asking;
  if (!self || !confirmed || !*confirmed) co_return;
  selection_.clear();
  auto &notifier = container_->notifier(baptismNotifierProvider);
  notifier.optimisticallyRemove(ids);
  auto deleting = notifier.undoableBulkDeleteBaptism(ids);
  co_await deleting;
  if (!self) co_return;
  feedback_ = lang == UiLang::Pl   ? QStringLiteral("Usunięto ") + count + QStringLiteral(" rekordów.")
              : lang == UiLang::It ? count + QStringLiteral(" record eliminati.")
              : lang == UiLang::Fr ? count + QStringLiteral(" enregistrements supprimés.")
                                   : QStringLiteral("Deleted ") + count + QStringLiteral(" records.");
  container_->read(undoRedoServiceProvider)->showUndoSnackBar(this, feedback_);
  rebuild();
}

std::vector<Baptism> BaptismsListPage::selectedInListOrder() const {
  std::vector<Baptism> out;
  const QSet<QString> selected(selection_.begin(), selection_.end());
  for (const auto &b : container_->read(baptismNotifierProvider).rows())
    if (selected.contains(b.id())) out.push_back(b);
  return out;
}

void BaptismsListPage::showFeedback(const QString &message, std::optional<QColor> colour) {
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

QCoro::Task<> BaptismsListPage::exportRecords(std::vector<Baptism> records, QString word, bool single) {
  QPointer<BaptismsListPage> self(this);
  const auto parish = container_->read(currentParishProvider);
  std::optional<QString> name;
  if (parish) name = parish->name;
  QString path;
  QString error;
  try {
    auto exporting = BaptismCsvDataSource::exportBaptismsToCsv(records, name);
    path = co_await exporting;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  const auto message = error.isEmpty() ? exportSuccessMessage(word, path, single ? std::optional<int>(1) : std::nullopt)
                                       : exportErrorMessage(word, error);
  if (!message) co_return;
  showFeedback(message->text, message->kind == ToastKind::success ? green()
                              : message->kind == ToastKind::error ? red()
                                                                  : std::optional<QColor>());
  if (error.isEmpty() && !path.isEmpty()) platform::system::printLine(QStringLiteral("Baptisms exported successfully to: ") + path);
  else if (!error.isEmpty()) platform::system::printLine(QStringLiteral("Export error: ") + error);
}

QCoro::Task<> BaptismsListPage::exportRegister() {
  platform::system::printLine(QStringLiteral("Attempting to export baptisms to CSV"));
  const BaptismState state = container_->read(baptismNotifierProvider);
  const UiLang lang = listPageLang();
  if (state.status != BaptismStatus::loaded) {
    showFeedback(tr4(lang, "Dane nie są jeszcze załadowane.", "Data is not yet loaded.", "I dati non sono ancora caricati.",
                     "Les données ne sont pas encore chargées."),
                 orange());
    platform::system::printLine(QStringLiteral("Export failed: Baptisms not loaded."));
    co_return;
  }
  if (state.rows().empty()) {
    showFeedback(tr4(lang, "Brak rekordów do wyeksportowania.", "No records to export.", "Nessun record da esportare.",
                     "Aucun enregistrement à exporter."),
                 orange());
    platform::system::printLine(QStringLiteral("Export failed: No baptisms to export."));
    co_return;
  }
  auto exporting = exportRecords(state.rows(), QStringLiteral("chrztów"), false);
  co_await exporting;
}

QCoro::Task<> BaptismsListPage::downloadTemplate() {
  QPointer<BaptismsListPage> self(this);
  std::optional<QString> path;
  QString error;
  try {
    auto saving = CrossPlatformFileSaver::saveCsv(BaptismCsvDataSource::generateEmptyTemplate(),
                                                  QStringLiteral("szablon_importu_chrzty"));
    path = co_await saving;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  if (!error.isEmpty()) {
    showFeedback(QStringLiteral("Błąd eksportu szablonu chrztów: ") + error, red());
    co_return;
  }
  if (path && !path->isEmpty()) showFeedback(QStringLiteral("Wyeksportowano szablon chrztów do: ") + *path, green());
}

QCoro::Task<> BaptismsListPage::importCsv() {
  QPointer<BaptismsListPage> self(this);
  platform::system::printLine(QStringLiteral("Attempting to import baptisms from CSV"));
  auto *container = container_;
  const bool test = testMode();
  const auto alive = alive_;
  ImportHandlerEnv env;
  env.mounted = [alive] { return *alive; };
  env = withImportHandlerData(env, *container);
  env = withImportHandlerUi(env, this, *container, QStringLiteral("chrztów"), [self]() -> QCoro::Task<> {
    if (!self) co_return;
    auto saving = self->downloadTemplate();
    co_await saving;
  });
  std::function<QCoro::Task<std::vector<Baptism>>()> load = [container, test]() -> QCoro::Task<std::vector<Baptism>> {
    if (test) co_return std::vector<Baptism>{};
    QString parish;
    if (const auto selected = container->read(activeParishIdProvider)) parish = *selected;
    if (parish.isEmpty())
      if (const auto current = container->read(currentParishProvider)) parish = current->id;
    QStringList extensions;
    extensions << QStringLiteral("csv") << QStringLiteral("txt");
    auto picking = FileDialogs::instance().pickOpenFile(extensions);
    const std::optional<QString> path = co_await picking;
    if (!path || path->isEmpty()) co_return std::vector<Baptism>{};
    const QByteArray bytes = UniversalFileReader::readBytes(PickedFile{{}, *path});
    // A file that is not text is refused before anything is read from it.
    if (registers::RegisterCsvCodec::looksBinary(bytes))
      throw FormatException(QStringLiteral("Wybrany plik nie jest plikiem tekstowym CSV."));
    const QString text = UniversalFileReader::decodeText(bytes);
    if (text.trimmed().isEmpty()) co_return std::vector<Baptism>{};
    auto parsing = BaptismCsvDataSource::importBaptismsFromCsv(parish, text);
    co_return co_await parsing;
  };
  std::function<Baptism(const Baptism &, const QString &)> assign = [](const Baptism &b, const QString &parish) {
    return b.copyWith({.parishId = parish});
  };
  std::function<QCoro::Task<ImportStats>(std::vector<Baptism>, bool)> batch =
      [container](std::vector<Baptism> records, bool overwrite) -> QCoro::Task<ImportStats> {
    auto storing = container->notifier(baptismNotifierProvider).addMultipleWithStats(std::move(records), overwrite);
    co_return co_await storing;
  };
  std::function<void(const std::vector<Baptism> &)> after = [container](const std::vector<Baptism> &records) {
    auto &notifier = container->notifier(baptismNotifierProvider);
    notifier.registerUndoableImportBaptisms(records);
    platform::state::detach(notifier.getBaptisms());
  };
  auto importing = UniversalImportHandler::importData<Baptism>(env, QStringLiteral("chrztów"), load, assign, batch, after);
  co_await importing;
}

QCoro::Task<> BaptismsListPage::handlePrintDefinition(QString definitionId) {
  const BaptismState state = container_->read(baptismNotifierProvider);
  const UiLang lang = listPageLang();
  if (state.status != BaptismStatus::loaded) {
    showFeedback(tr4(lang, "Brak rekordów do wydruku.", "No records to print.", "Nessun record da stampare.",
                     "Aucun enregistrement à imprimer."),
                 orange());
    co_return;
  }
  for (const SacramentPrintDefinition &d : printDefinitions()) {
    if (d.id != definitionId) continue;
    QPointer<BaptismsListPage> self(this);
    PrintFeedback feedback = [self](const QString &m, std::optional<QColor> c) {
      if (self) self->printMessageHandler(m, c);
    };
    auto running = d.handler(this, *container_, feedback, std::nullopt);
    co_await running;
    co_return;
  }
}

void BaptismsListPage::printMessageHandler(const QString &message, std::optional<QColor> colour) {
  showFeedback(message, colour.value_or(currentTheme().scheme.primary));
}

QCoro::Task<> BaptismsListPage::printRecord(Baptism record) {
  const auto definitions = printDefinitions();
  QPointer<BaptismsListPage> self(this);
  PrintFeedback feedback = [self](const QString &m, std::optional<QColor> c) {
    if (self) self->showFeedback(m, c.value_or(blueGrey()));
  };
  auto running = definitions.front().handler(this, *container_, feedback, printable(record));
  co_await running;
}

QCoro::Task<> BaptismsListPage::fastPrint() {
  const BaptismState state = container_->read(baptismNotifierProvider);
  if (state.status != BaptismStatus::loaded) co_return;
  const auto selected = selectedInListOrder();
  std::optional<Baptism> target;
  if (!selected.empty()) target = selected.front();
  else if (!state.rows().empty()) target = state.rows().front();
  if (!target) co_return;
  auto printing = printRecord(*target);
  co_await printing;
}

QCoro::Task<> BaptismsListPage::runListPrintout(std::vector<QStringList> rows, std::optional<QString> subtitle) {
  auto printing = printSacramentListRows(this, container_, std::move(rows), printHeaders(),
                                         QStringLiteral("Księga Chrztów"), std::move(subtitle));
  co_await printing;
}

QCoro::Task<> BaptismsListPage::printList() {
  const BaptismState state = container_->read(baptismNotifierProvider);
  std::vector<QStringList> rows;
  if (state.status == BaptismStatus::loaded)
    for (const Baptism &b : state.rows()) rows.push_back(printedRow(b));
  auto printing = runListPrintout(std::move(rows), std::nullopt);
  co_await printing;
}

QCoro::Task<> BaptismsListPage::bulkPrintSelected() {
  if (container_->read(baptismNotifierProvider).status != BaptismStatus::loaded) co_return;
  std::vector<QStringList> rows;
  for (const Baptism &b : selectedInListOrder()) rows.push_back(printedRow(b));
  if (rows.empty()) co_return;
  const QString subtitle = QStringLiteral("Zaznaczone wpisy: ") + QString::number(rows.size());
  auto printing = runListPrintout(std::move(rows), subtitle);
  co_await printing;
}

QCoro::Task<> BaptismsListPage::scanOcr() {
  QPointer<BaptismsListPage> self(this);
  platform::state::ProviderContainer *container = container_;
  const QString parish = parishId();
  std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords =
      [self, container, parish](std::vector<ParishRecordDto> records) -> QCoro::Task<> {
    return listPageStoreScanned(self, container, parish, std::move(records));
  };
  auto scanning = pickAndProcessBatchOcr(this, *container_, onRecords, parish, QStringLiteral("chrzest"));
  co_await scanning;
}

QCoro::Task<> BaptismsListPage::onDataMenu(RecordsDataMenuAction action) {
  switch (action) {
    case RecordsDataMenuAction::printList: {
      auto printing = printList();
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
      auto scanning = scanOcr();
      co_await scanning;
      break;
    }
  }
}

void BaptismsListPage::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_P && (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    platform::state::detach(fastPrint());
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace sarvel
