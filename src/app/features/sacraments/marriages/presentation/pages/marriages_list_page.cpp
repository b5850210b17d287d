#include "features/sacraments/marriages/presentation/pages/marriages_list_page.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
#include "core/printouts/generate_sacrament_list_use_case.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/print_parish.h"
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
#include "core/widgets/records_data_menu_button.h"
#include "core/widgets/sarvel_toast.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/sacraments/marriages/data/datasources/marriage_csv_datasource.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_filter_dialog.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_preview_dialog.h"
#include "features/sacraments/presentation/utils/zizovoruz_i18n.h"
#include "import_handler_data_env.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

using MarriageZType = ZizovoruzI18n::SacramentType;

UiLang marriagesPageLang() { return byLocalizationClass(languageCodeOf(QLocale())); }

QString marriagesPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString marriagesPageName(const QString &first, const QString &last) { return (first + QLatin1Char(' ') + last).trimmed(); }

std::optional<QString> marriagesPageNotes(const MarriageWithSpouses &m) { return m.marriage.notes; }
std::optional<QString> marriagesPageAct(const MarriageWithSpouses &m) { return m.marriage.certificateNumber; }

// A printed row of the list PDFs; `dash` stands in for an empty name, place or priest.
QStringList marriagesPageListRow(const Marriage &m, const QString &dash) {
  const auto orDash = [&dash](const QString &t) { return t.isEmpty() ? dash : t; };
  return {m.certificateNumber,
          orDash(marriagesPageName(m.husbandFirstName, m.husbandLastName)),
          orDash(marriagesPageName(m.wifeFirstName, m.wifeLastName)),
          marriagesPageDate(m.marriageDate),
          m.marriagePlace ? *m.marriagePlace : dash,
          m.priestPerforming ? *m.priestPerforming : dash};
}

// One tappable choice of the scope dialog: icon, bold title, grey line, chevron.
QPushButton *marriagesPageScopeChoice(const QString &name, UiIcon icon, const QString &title, const QString &line,
                                      QWidget *parent) {
  auto *choice = new QPushButton(parent);
  choice->setObjectName(name);
  choice->setCursor(Qt::PointingHandCursor);
  choice->setStyleSheet(QStringLiteral("QPushButton{border:1px solid palette(mid);border-radius:12px;"
                                       "text-align:left;padding:0;background:palette(base);}"
                                       "QPushButton:hover{border-color:palette(highlight);}"));
  auto *row = new QHBoxLayout(choice);
  row->setContentsMargins(14, 12, 14, 12);
  row->setSpacing(12);
  auto *glyph = new QLabel(choice);
  glyph->setPixmap(UiIcon(icon).icon(24, choice->palette().color(QPalette::Highlight)).pixmap(24, 24));
  row->addWidget(glyph);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto *head = new QLabel(title, choice);
  QFont bold = head->font();
  bold.setBold(true);
  head->setFont(bold);
  auto *sub = new QLabel(line, choice);
  sub->setObjectName(name + QStringLiteral("Line"));
  sub->setWordWrap(true);
  QFont small = sub->font();
  small.setPixelSize(12);
  sub->setFont(small);
  sub->setStyleSheet(QStringLiteral("color:grey;"));
  texts->addWidget(head);
  texts->addWidget(sub);
  row->addLayout(texts, 1);
  auto *chevron = new QLabel(choice);
  chevron->setPixmap(UiIcon(WidgetIcon::chevronRight).icon(20, choice->palette().color(QPalette::Mid)).pixmap(20, 20));
  row->addWidget(chevron);
  for (QLabel *l : {glyph, head, sub, chevron}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
  choice->setMinimumHeight(64);
  return choice;
}

QCoro::Task<> marriagesPageStoreScanned(QPointer<MarriagesListPage> page, platform::state::ProviderContainer *container,
                                        QString parish, std::vector<ParishRecordDto> records) {
  std::vector<Marriage> marriages;
  for (const auto &r : records) marriages.push_back(ParishRecordMapper::toMarriage(r, parish));
  const int count = int(marriages.size());
  // A failed add is recorded in the list state; the toast counts what was handed in all the same.
  auto storing = container->notifier(marriageNotifierProvider).addMultiple(std::move(marriages));
  co_await storing;
  if (page)
    page->showFeedback(QStringLiteral("Pomyślnie dodano ") + QString::number(count) +
                           QStringLiteral(" aktów małżeństwa do księgi."),
                       MarriagesListPage::green());
}

}  // namespace

std::vector<SacramentPrintDefinition> MarriagesListPage::printDefinitions() {
  QPointer<MarriagesListPage> self(this);
  SacramentPrintDefinition list;
  list.id = QStringLiteral("marriages_list_pdf");
  list.title = QStringLiteral("Lista małżeństw (PDF)");
  list.description = QStringLiteral("Zestawienie całej kartoteki (A4)");
  list.icon = WidgetIcon::table;
  // Its messages always go through the page's own handler.
  list.handler = [self](QWidget *context, platform::state::ProviderContainer &, PrintFeedback,
                        std::optional<PrintableRecord>) -> QCoro::Task<> {
    if (!self) co_return;
    auto printing = self->generateMarriagesListPdf(context);
    co_await printing;
  };
  platform::state::ProviderContainer *container = container_;
  std::vector<SacramentPrintDefinition> out{list};
  for (auto &d : SacramentPrintActions::marriages([container] {
         std::vector<PrintableRecord> records;
         for (const auto &m : container->read(marriageNotifierProvider).rows()) records.push_back(printable(m.marriage));
         return records;
       }))
    out.push_back(std::move(d));
  return out;
}

QStringList MarriagesListPage::printHeaders() {
  return {QStringLiteral("Numer Aktu"), QStringLiteral("Mąż"),    QStringLiteral("Żona"),
          QStringLiteral("Data Ślubu"), QStringLiteral("Miejsce"), QStringLiteral("Kapłan")};
}

PrintableRecord MarriagesListPage::printable(const Marriage &m) {
  const QString husband = marriagesPageName(m.husbandFirstName, m.husbandLastName);
  const QString wife = marriagesPageName(m.wifeFirstName, m.wifeLastName);
  const auto date = [](const std::optional<QDateTime> &d) { return d ? marriagesPageDate(*d) : QString(); };
  PrintableRecord r;
  r.id = m.id;
  const QString act = m.certificateNumber.trimmed();
  r.label = (act.isEmpty() ? QString() : act + QStringLiteral(" · ")) + husband + QStringLiteral(" i ") + wife;
  r.fields = {
      {QStringLiteral("Numer aktu"), m.certificateNumber},
      {QStringLiteral("Data ślubu"), marriagesPageDate(m.marriageDate)},
      {QStringLiteral("Miejsce ślubu"), m.marriagePlace.value_or(QString())},
      {QStringLiteral("Kapłan"), m.priestPerforming.value_or(QString())},
      {QStringLiteral("Mąż"), husband},
      {QStringLiteral("Wyznanie męża"), m.husbandReligion.value_or(QString())},
      {QStringLiteral("Data urodzenia męża"), date(m.husbandBirthDate)},
      {QStringLiteral("Miejsce urodzenia męża"), m.husbandBirthPlace.value_or(QString())},
      {QStringLiteral("Żona"), wife},
      {QStringLiteral("Wyznanie żony"), m.wifeReligion.value_or(QString())},
      {QStringLiteral("Data urodzenia żony"), date(m.wifeBirthDate)},
      {QStringLiteral("Miejsce urodzenia żony"), m.wifeBirthPlace.value_or(QString())},
      {QStringLiteral("Świadek I"), m.husbandWitnessName.value_or(QString())},
      {QStringLiteral("Świadek II"), m.wifeWitnessName.value_or(QString())},
  };
  r.notes = m.notes.value_or(QString());
  return r;
}

std::optional<QString> MarriagesListPage::formatParishAddress(const std::optional<ParishConfiguration> &configuration) {
  if (!configuration) return std::nullopt;
  QStringList parts;
  const auto trimmed = [](const std::optional<QString> &v) { return v.value_or(QString()).trimmed(); };
  if (!trimmed(configuration->addressStreet()).isEmpty()) parts << *configuration->addressStreet();
  QStringList town;
  if (!trimmed(configuration->addressPostalCode()).isEmpty()) town << trimmed(configuration->addressPostalCode());
  if (!trimmed(configuration->addressCity()).isEmpty()) town << trimmed(configuration->addressCity());
  if (!town.isEmpty()) parts << town.join(QLatin1Char(' '));
  if (!trimmed(configuration->addressCountry()).isEmpty()) parts << trimmed(configuration->addressCountry());
  if (parts.isEmpty()) return std::nullopt;
  return parts.join(QStringLiteral(", "));
}

QCoro::Task<std::optional<bool>> MarriagesListPage::showPrintScopeSelectionDialog(QWidget *context, int shown,
                                                                                   int total) {
  std::function<QWidget *(ModalRoute *)> builder = [shown, total](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *intro = new QLabel(
        QStringLiteral("Wykryto aktywne filtry wyszukiwania. Wybierz zakres danych do wydruku:"), content);
    intro->setWordWrap(true);
    column->addWidget(intro);
    auto *all = marriagesPageScopeChoice(
        QStringLiteral("printScopeAll"), AppIcon::menuBook, QStringLiteral("Cała zizovoruz"),
        QStringLiteral("Wszystkie akty małżeństwa (") + QString::number(total) + QStringLiteral(" rekordów)"), content);
    auto *filtered = marriagesPageScopeChoice(
        QStringLiteral("printScopeFiltered"), WidgetIcon::list, QStringLiteral("Przefiltrowana lista"),
        QStringLiteral("Tylko aktualnie widoczne pozycje (") + QString::number(shown) + QStringLiteral(" rekordów)"),
        content);
    column->addWidget(all);
    column->addWidget(filtered);
    QObject::connect(all, &QPushButton::clicked, route, [route] { route->pop(true); });
    QObject::connect(filtered, &QPushButton::clicked, route, [route] { route->pop(false); });
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), content);
    cancel->setObjectName(QStringLiteral("printScopeCancel"));
    cancel->setIcon(UiIcon(AppIcon::close).icon(18, cancel->palette().color(QPalette::ButtonText)));
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    AppDialog::Params p;
    p.title = QStringLiteral("Drukuj listę małżeństw");
    p.subtitle = QStringLiteral("Wybór zakresu danych do zestawienia PDF");
    p.icon = AppIcon::print;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel};
    p.width = 500;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("printScopeDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_return co_await showing;
}

MarriagesListPage::MarriagesListPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(&container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("MarriagesListPage"));
  setFocusPolicy(Qt::StrongFocus);
  stack_ = new QStackedLayout(this);
  placeholder_ = new ParishPlaceholder(QStringLiteral("Oczekiwanie na parafię"),
                                       QStringLiteral("Trwa ładowanie danych Twojej parafii..."), WidgetIcon::sync, this);
  placeholder_->setObjectName(QStringLiteral("parishPlaceholder"));
  stack_->addWidget(placeholder_);

  const QLocale locale;
  QPointer<MarriagesListPage> self(this);
  const auto run = [self](auto make) {
    return [self, make] {
      if (self) platform::state::detach(make(self.data()));
    };
  };
  search_ = new LiquidSearchField([this](const QString &t) { onSearchChanged(t); }, ZizovoruzI18n::searchHint(locale));
  search_->setObjectName(QStringLiteral("marriageSearch"));
  auto *filter = new LiquidHoverExpandButton(WidgetIcon::list, ZizovoruzI18n::filterLabel(locale),
                                             run([](MarriagesListPage *p) { return p->openFilter(); }),
                                             LiquidHoverExpandButton::Options{ZizovoruzI18n::filterLabel(locale)});
  filter->setObjectName(QStringLiteral("marriageFilterButton"));
  auto *dictate = new LiquidHoverExpandButton(
      WidgetIcon::sparkle, ZizovoruzI18n::dictateLabel(locale),
      run([](MarriagesListPage *p) { return p->addEntry(true); }),
      LiquidHoverExpandButton::Options{ZizovoruzI18n::dictateTooltip(locale)});
  dictate->setObjectName(QStringLiteral("marriageDictateButton"));
  SacramentPrintMenuButton::Params printParams;
  printParams.definitions = printDefinitions();
  printParams.onSelected = [self](const SacramentPrintDefinition &d) {
    if (self) platform::state::detach(self->handlePrintDefinition(d.id));
  };
  printParams.label = ZizovoruzI18n::printLabel(locale);
  printParams.tooltip = ZizovoruzI18n::printLabel(locale);
  printParams.dialogTitle = QStringLiteral("Wydruki małżeństw");
  printParams.dialogSubtitle = QStringLiteral("Wybierz dokument do wygenerowania dla wybranej kartoteki małżeństw.");
  printMenu_ = new SacramentPrintMenuButton(printParams, this);
  printMenu_->setObjectName(QStringLiteral("marriagePrintMenu"));
  auto *print = printMenu_;
  auto *data = new RecordsDataMenuButton([self](RecordsDataMenuAction a) -> QCoro::Task<> {
    if (!self) co_return;
    auto handling = self->onDataMenu(a);
    co_await handling;
  });
  data->setObjectName(QStringLiteral("marriageDataMenu"));
  auto *add = new ParishGuardedAddButton(parishId(), ZizovoruzI18n::addLabel(locale, MarriageZType::marriages),
                                         run([](MarriagesListPage *p) { return p->addEntry(); }));
  add->setObjectName(QStringLiteral("marriageAddButton"));
  presets_ = new SavedViewsFilterBar(activePreset_, {}, [this](const SavedViewPreset &p) { setPreset(p.id); });

  SacramentListPageTemplate::Sections parts;
  parts.title = ZizovoruzI18n::title(locale, MarriageZType::marriages);
  parts.subtitle = ZizovoruzI18n::subtitle(locale, MarriageZType::marriages);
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

  // Every PDF produced while the page lives reports its outcome here, once per change of status.
  ref_.listen(pdfGeneratorNotifierProvider,
              [self](const std::optional<PdfGeneratorState> &before, const PdfGeneratorState &now) {
                if (!self || (before && before->status == now.status)) return;
                if (now.status == PdfGenerationStatus::error) {
                  const QString message = now.errorMessage.value_or(QString()).trimmed();
                  if (!message.isEmpty()) self->printMessageHandler(QStringLiteral("Błąd generowania: ") + message, red());
                } else if (now.status == PdfGenerationStatus::success) {
                  self->printMessageHandler(QStringLiteral("PDF został wygenerowany pomyślnie"),
                                            QColor::fromRgba(0xFF4CAF50));
                }
              });

  rebuild();
}

MarriagesListPage::~MarriagesListPage() { *alive_ = false; }

bool MarriagesListPage::testMode() const { return isTestEnvironment() || container_->read(testModeProvider); }

QString MarriagesListPage::parishId() const {
  if (testMode()) return QStringLiteral("test_parish");
  return container_->read(activeParishIdProvider).value_or(QString());
}

void MarriagesListPage::reload() {
  platform::state::detach(container_->notifier(marriageNotifierProvider).getMarriages(parishId()));
}

void MarriagesListPage::placeFeedback() {
  feedbackLabel_->adjustSize();
  feedbackLabel_->move((width() - feedbackLabel_->width()) / 2, height() - feedbackLabel_->height() - 8);
}

void MarriagesListPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const bool compact = isMobile(screenWidth(this));
  if (compact != compact_) {
    compact_ = compact;
    bodyKey_.clear();
    rebuildBody();
  }
  placeFeedback();
}

void MarriagesListPage::rebuild() {
  const std::optional<QString> active = ref_.watch(activeParishIdProvider);
  if (!testMode() && !active) {
    stack_->setCurrentWidget(placeholder_);
    return;
  }
  stack_->setCurrentWidget(frame_);
  const MarriageState state = ref_.watch(marriageNotifierProvider);
  if (testMode()) {
    const std::optional<QString> message = ref_.watch(marriagesTestMessageProvider);
    if (message) showFeedback(*message);
  }
  const bool loaded = state.status == MarriageStatus::loaded;
  presets_->setPresets(activePreset_, SacramentPresetFiltersFactory::buildPresets<MarriageWithSpouses>(
                                          ZizovoruzI18n::langOf(QLocale()), {}, loaded, state.rows(),
                                          marriagesPageNotes, marriagesPageAct));
  shown_ = SacramentPresetFiltersFactory::filterItems<MarriageWithSpouses>(state.rows(), marriagesPageNotes,
                                                                           activePreset_, marriagesPageAct);
  rebuildBody();
  rebuildBulkBar();
}

void MarriagesListPage::rebuildBulkBar() {
  if (selection_.isEmpty()) {
    frame_->setBulkActionsBar(nullptr);
    return;
  }
  if (auto *bar = qobject_cast<RecordsBulkActionsBar *>(frame_->bulkActionsBar())) {
    bar->setSelectedCount(int(selection_.size()));
    return;
  }
  QPointer<MarriagesListPage> self(this);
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
        if (!self || self->container_->read(marriageNotifierProvider).status != MarriageStatus::loaded) co_return;
        auto records = self->selectedInListOrder();
        if (records.empty()) co_return;
        const int n = int(records.size());
        auto exporting = self->exportRecords(std::move(records), QStringLiteral("małżeństw"), n);
        co_await exporting;
      });
  frame_->setBulkActionsBar(bar);
}

void MarriagesListPage::rebuildBody() {
  if (!frame_) return;
  const MarriageState state = container_->read(marriageNotifierProvider);
  const QLocale locale;
  const bool hydrating = container_->read(isZizovoruzHydratingProvider);
  const QString query = container_->read(marriageSearchQueryProvider);
  QString key;
  QPointer<MarriagesListPage> self(this);
  if ((state.status == MarriageStatus::initial || state.status == MarriageStatus::loading) && state.rows().empty()) {
    key = QStringLiteral("loading");
  } else if (state.status == MarriageStatus::error && state.rows().empty()) {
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
  QWidget *next = nullptr;
  if (key == QLatin1String("loading")) {
    next = new ZizovoruzLoadingView(QStringLiteral("Wczytywanie kartoteki ślubów..."),
                                    QStringLiteral("Prosimy o chwilę cierpliwości, wczytujemy teraz Twoje dane..."));
    next->setObjectName(QStringLiteral("marriages_loading"));
  } else if (key.startsWith(QLatin1String("error_"))) {
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->addStretch(1);
    auto *text = new QLabel(state.errorMessage.value_or(QStringLiteral("Wystąpił błąd pobierania danych")), box);
    text->setObjectName(QStringLiteral("marriageErrorText"));
    text->setAlignment(Qt::AlignCenter);
    col->addWidget(text);
    auto *retry = new QPushButton(tr4(marriagesPageLang(), "Spróbuj ponownie", "Try again", "Riprova", "Réessayer"), box);
    retry->setObjectName(QStringLiteral("marriageRetry"));
    connect(retry, &QPushButton::clicked, this,
            [this] { platform::state::detach(container_->notifier(marriageNotifierProvider).getMarriages()); });
    col->addWidget(retry, 0, Qt::AlignCenter);
    col->addStretch(1);
    next = box;
  } else if (key.startsWith(QLatin1String("loaded_"))) {
    SacramentDataTable::Params p;
    p.headers = ZizovoruzI18n::tableHeaders(locale, MarriageZType::marriages, compact_);
    const bool compact = compact_;
    // A table being replaced may still be asked for a row the page no longer holds.
    const auto held = [self](int r) { return self && r >= 0 && r < int(self->shown_.size()); };
    p.source.count = [self] { return self ? int(self->shown_.size()) : 0; };
    p.source.id = [self, held](int r) { return held(r) ? self->shown_[std::size_t(r)].marriage.id : QString(); };
    p.source.fingerprint = [self, held](int r) {
      if (!held(r)) return QString();
      const Marriage &m = self->shown_[std::size_t(r)].marriage;
      return QString::number(m.updatedAt.toMSecsSinceEpoch()) + (m.isSynced ? QLatin1Char('s') : QLatin1Char('l'));
    };
    p.source.text = [self, compact, held](int r, int c) -> QString {
      if (!held(r)) return {};
      const Marriage &m = self->shown_[std::size_t(r)].marriage;
      const QString husband = marriagesPageName(m.husbandFirstName, m.husbandLastName);
      const QString wife = marriagesPageName(m.wifeFirstName, m.wifeLastName);
      if (compact) {
        if (c == 0) return husband + QStringLiteral(" i ") + wife + QStringLiteral("\nAkt: ") + m.certificateNumber;
        return marriagesPageDate(m.marriageDate);
      }
      switch (c) {
        case 0: return m.certificateNumber;
        case 1: return husband;
        case 2: return wife;
        case 3: return marriagesPageDate(m.marriageDate);
        case 4: return m.marriagePlace.value_or(QStringLiteral("—"));
        case 5: {
          const QString priest = m.priestPerforming.value_or(QString()).trimmed();
          return priest.isEmpty() ? QStringLiteral("—") : priest;
        }
        default: return {};
      }
    };
    p.source.isBadge = [](int, int) { return false; };
    p.source.accessibleText = [self, compact, held](int r, int c) -> QString {
      if (compact || !held(r)) return {};
      const Marriage &m = self->shown_[std::size_t(r)].marriage;
      switch (c) {
        case 0: return QStringLiteral("Numer aktu małżeństwa: ") + m.certificateNumber;
        case 1: return QStringLiteral("Mąż: ") + marriagesPageName(m.husbandFirstName, m.husbandLastName);
        case 2: return QStringLiteral("Żona: ") + marriagesPageName(m.wifeFirstName, m.wifeLastName);
        case 3: return QStringLiteral("Data ślubu: ") + marriagesPageDate(m.marriageDate);
        case 4: return QStringLiteral("Miejsce: ") + m.marriagePlace.value_or(QStringLiteral("—"));
        case 5: return QStringLiteral("Kapłan: ") + m.priestPerforming.value_or(QStringLiteral("—"));
        default: return {};
      }
    };
    p.hasMore = state.hasMore;
    p.onLoadMore = [this] { platform::state::detach(container_->notifier(marriageNotifierProvider).loadMore()); };
    p.onRowTap = [self, held](int r) {
      if (held(r)) platform::state::detach(self->openPreview(self->shown_[std::size_t(r)]));
    };
    p.onToggleSelect = [self, held](int r) {
      if (held(r)) self->toggleSelected(self->shown_[std::size_t(r)].marriage.id);
    };
    p.onToggleAll = [self] {
      if (self) self->toggleAll();
    };
    p.onRowAction = [self, held](int r, RegisterRowAction a) {
      if (!held(r)) return;
      const MarriageWithSpouses row = self->shown_[std::size_t(r)];
      switch (a) {
        case RegisterRowAction::preview: platform::state::detach(self->openPreview(row)); break;
        case RegisterRowAction::edit: platform::state::detach(self->editEntry(row.marriage)); break;
        case RegisterRowAction::print: platform::state::detach(self->printRecord(row.marriage)); break;
        case RegisterRowAction::exportRecord:
          platform::state::detach(self->exportRecords({row.marriage}, QStringLiteral("małżeństwa"), 1));
          break;
        case RegisterRowAction::deleteRecord: platform::state::detach(self->deleteRow(row.marriage)); break;
      }
    };
    table_ = new SacramentDataTable(p);
    table_->setState(state.hasMore, selected, allSelected);
    next = table_;
  } else {
    const bool searching = !query.isEmpty();
    const QString title = searching ? QStringLiteral("Nie znaleziono pasujących wpisów")
                                    : QStringLiteral("Brak wpisów w kartotece");
    const QString message = searching ? QStringLiteral("Spróbuj zmienić kryteria wyszukiwania.")
                                      : QStringLiteral("Zmień kartotekę lub dodaj nowy wpis.");
    const bool addAction = !searching && activePreset_ == QLatin1String("all");
    next = new EmptyStateView(AppIcon::favoriteBorder, title, message,
                              addAction ? ZizovoruzI18n::addLabel(locale, MarriageZType::marriages)
                                        : QStringLiteral("Pokaż wszystkie"),
                              [self, addAction] {
                                if (!self) return;
                                if (!addAction) {
                                  self->setPreset(QStringLiteral("all"));
                                  return;
                                }
                                platform::state::detach(self->addEntry());
                              });
  }
  if (next->objectName().isEmpty()) next->setObjectName(QStringLiteral("marriageBody"));
  body_ = next;
  frame_->setBody(next);
}

void MarriagesListPage::setPreset(const QString &id) {
  activePreset_ = id;
  selection_.clear();
  rebuild();
}

void MarriagesListPage::toggleSelected(const QString &id) {
  if (selection_.contains(id)) selection_.removeAll(id);
  else selection_.append(id);
  rebuild();
}

void MarriagesListPage::toggleAll() {
  if (selection_.size() == qsizetype(shown_.size())) {
    selection_.clear();
  } else {
    selection_.clear();
    for (const auto &m : shown_) selection_.append(m.marriage.id);
  }
  rebuild();
}

void MarriagesListPage::clearSelection() {
  selection_.clear();
  rebuild();
}

void MarriagesListPage::onSearchChanged(const QString &text) {
  if (!selection_.isEmpty()) clearSelection();
  if (testMode()) {
    container_->notifier(marriageSearchQueryProvider).set(text);
    return;
  }
  searchTimer_ = std::make_unique<platform::system::Timer>();
  QPointer<MarriagesListPage> self(this);
  searchTimer_->startSingleShot(250, [self, text] {
    if (self) self->container_->notifier(marriageSearchQueryProvider).set(text);
  });
}

QCoro::Task<> MarriagesListPage::openFilter() {
  QPointer<MarriagesListPage> self(this);
  const auto current = container_->read(marriageFilterProvider);
  auto showing = MarriageFilterDialog::show(this, current);
  const std::optional<MarriageFilterParams> chosen = co_await showing;
  if (!self || !chosen) co_return;
  if (!selection_.isEmpty()) clearSelection();
  container_->notifier(marriageFilterProvider).set(*chosen);
}

QCoro::Task<> MarriagesListPage::addEntry(bool dictation) {
  QPointer<MarriagesListPage> self(this);
  const QString parish = parishId();
  if (!dictation) {
    if (testMode()) {
      reload();
      co_return;
    }
    if (parish.isEmpty()) {
      SarvelToast::warning(this, QStringLiteral("Wybierz lub skonfiguruj parafię przed dodaniem wpisu."));
      co_return;
    }
  }
  MarriageEditDialog::Input input;
  input.parishId = parish;
  input.startDictation = dictation;
  auto showing = MarriageEditDialog::show(this, *container_, input);
  const std::optional<bool> saved = co_await showing;
  if (!self || !saved || !*saved) co_return;
  activePreset_ = QStringLiteral("all");
  selection_.clear();
  searchTimer_.reset();
  container_->notifier(marriageSearchQueryProvider).set(QString());
  auto reloading = container_->notifier(marriageNotifierProvider).getMarriages(parish);
  co_await reloading;
}

QCoro::Task<> MarriagesListPage::editEntry(Marriage record) {
  QPointer<MarriagesListPage> self(this);
  MarriageEditDialog::Input input;
  input.record = record;
  input.parishId = record.parishId;
  auto showing = MarriageEditDialog::show(this, *container_, input);
  const std::optional<bool> saved = co_await showing;
  if (self && saved && *saved) reload();
}

QCoro::Task<> MarriagesListPage::openPreview(MarriageWithSpouses row) {
  QPointer<MarriagesListPage> self(this);
  auto editRequested = std::make_shared<bool>(false);
  auto showing =
      MarriagePreviewDialog::withSpouses(this, *container_, row, [editRequested] { *editRequested = true; });
  co_await showing;
  if (!self || !*editRequested) co_return;
  auto editing = editEntry(row.marriage);
  co_await editing;
}

QCoro::Task<> MarriagesListPage::deleteRow(Marriage record) {
  QPointer<MarriagesListPage> self(this);
  const UiLang lang = marriagesPageLang();
  ConfirmDialogOptions options;
  options.message = tr4(lang, "Czy na pewno chcesz usunąć ten wpis?", "Are you sure you want to delete this record?",
                        "Sei sicuro di voler eliminare questo atto?", "Êtes-vous sûr de vouloir supprimer cet acte ?");
  auto asking = showCustomConfirmDialog(
      this, tr4(lang, "Potwierdź usunięcie", "Confirm deletion", "Conferma eliminazione", "Confirmer la suppression"),
      options);
  const std::optional<bool> confirmed = co_await asking;
  if (!self || !confirmed || !*confirmed) co_return;
  auto &notifier = container_->notifier(marriageNotifierProvider);
  notifier.optimisticallyRemove({record.id});
  selection_.removeAll(record.id);
  auto deleting = notifier.undoableDeleteMarriage(record.id);
  co_await deleting;
  if (!self) co_return;
  feedback_ = tr4(lang, "Wpis został usunięty.", "Record has been deleted.", "L'atto è stato eliminato.",
                  "L'acte a été supprimé.");
  container_->read(undoRedoServiceProvider)->showUndoSnackBar(this, feedback_);
  rebuild();
}

QCoro::Task<> MarriagesListPage::bulkDeleteSelected() {
  QPointer<MarriagesListPage> self(this);
  if (selection_.isEmpty()) co_return;
  const QStringList ids = selection_;
  const int n = int(ids.size());
  const UiLang lang = marriagesPageLang();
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
  auto &notifier = container_->notifier(marriageNotifierProvider);
  notifier.optimisticallyRemove(ids);
  auto deleting = notifier.undoableBulkDeleteMarriage(ids);
  co_await deleting;
  if (!self) co_return;
  feedback_ = lang == UiLang::Pl   ? QStringLiteral("Usunięto ") + count + QStringLiteral(" rekordów.")
              : lang == UiLang::It ? count + QStringLiteral(" record eliminati.")
              : lang == UiLang::Fr ? count + QStringLiteral(" enregistrements supprimés.")
                                   : QStringLiteral("Deleted ") + count + QStringLiteral(" records.");
  container_->read(undoRedoServiceProvider)->showUndoSnackBar(this, feedback_);
  rebuild();
}

std::vector<Marriage> MarriagesListPage::selectedInListOrder() const {
  std::vector<Marriage> out;
  const QSet<QString> selected(selection_.begin(), selection_.end());
  for (const auto &m : container_->read(marriageNotifierProvider).rows())
    if (selected.contains(m.marriage.id)) out.push_back(m.marriage);
  return out;
}

void MarriagesListPage::showFeedback(const QString &message, std::optional<QColor> colour) {
  feedback_ = message;
  if (testMode()) {
    feedbackLabel_->setText(message);
    feedbackLabel_->show();
    feedbackLabel_->raise();
    placeFeedback();
    return;
  }
  const QRgb c = colour ? colour->rgba() : 0;
  if (c == 0xFFF44336 || c == 0xFFEF5350 || c == 0xFFE53935) SarvelToast::error(this, message);
  else if (c == 0xFF10B981 || c == 0xFF4CAF50) SarvelToast::success(this, message);
  else if (c == 0xFFFF9800 || c == 0xFFFFC107) SarvelToast::warning(this, message);
  else SarvelToast::info(this, message);
}

QCoro::Task<> MarriagesListPage::exportRecords(std::vector<Marriage> records, QString word, int count) {
  QPointer<MarriagesListPage> self(this);
  const auto parish = container_->read(currentParishProvider);
  std::optional<QString> name;
  if (parish) name = parish->name;
  QString path;
  QString error;
  try {
    auto exporting = MarriageCsvDataSource::exportMarriagesToCsv(std::move(records), name);
    path = co_await exporting;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  const auto message = error.isEmpty() ? exportSuccessMessage(word, path, count) : exportErrorMessage(word, error);
  if (message)
    showFeedback(message->text, message->kind == ToastKind::success ? green()
                                : message->kind == ToastKind::error ? red()
                                                                    : std::optional<QColor>());
  if (!error.isEmpty()) platform::system::printLine(QStringLiteral("Export error: ") + error);
  else if (!path.isEmpty()) platform::system::printLine(QStringLiteral("Marriages exported successfully to: ") + path);
}

QCoro::Task<> MarriagesListPage::exportRegister() {
  platform::system::printLine(QStringLiteral("Attempting to export marriages to CSV"));
  const MarriageState state = container_->read(marriageNotifierProvider);
  if (state.status != MarriageStatus::loaded) {
    showFeedback(QStringLiteral("Dane małżeństw nie są jeszcze załadowane."), orange());
    platform::system::printLine(QStringLiteral("Export failed: Marriages not loaded."));
    co_return;
  }
  if (state.rows().empty()) {
    showFeedback(QStringLiteral("Brak małżeństw do wyeksportowania."), orange());
    platform::system::printLine(QStringLiteral("Export failed: No marriages to export."));
    co_return;
  }
  std::vector<Marriage> records;
  records.reserve(state.rows().size());
  for (const auto &m : state.rows()) records.push_back(m.marriage);
  const int n = int(records.size());
  auto exporting = exportRecords(std::move(records), QStringLiteral("małżeństw"), n);
  co_await exporting;
}

QCoro::Task<> MarriagesListPage::downloadTemplate() {
  QPointer<MarriagesListPage> self(this);
  std::optional<QString> path;
  QString error;
  try {
    auto saving = CrossPlatformFileSaver::saveCsv(MarriageCsvDataSource::generateEmptyTemplate(),
                                                  QStringLiteral("szablon_importu_malzenstwa"));
    path = co_await saving;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  if (!error.isEmpty()) {
    showFeedback(QStringLiteral("Błąd eksportu szablonu małżeństw: ") + error, red());
    co_return;
  }
  if (path && !path->isEmpty()) showFeedback(QStringLiteral("Wyeksportowano szablon małżeństw do: ") + *path, green());
}

QCoro::Task<> MarriagesListPage::importCsv() {
  QPointer<MarriagesListPage> self(this);
  platform::system::printLine(QStringLiteral("Attempting to import marriages from CSV"));
  auto *container = container_;
  const bool test = testMode();
  const auto alive = alive_;
  ImportHandlerEnv env;
  env.mounted = [alive] { return *alive; };
  env = withImportHandlerData(env, *container);
  env = withImportHandlerUi(env, this, *container, QStringLiteral("małżeństw"), [self]() -> QCoro::Task<> {
    if (!self) co_return;
    auto saving = self->downloadTemplate();
    co_await saving;
  });
  std::function<QCoro::Task<std::vector<Marriage>>()> load = [container, test]() -> QCoro::Task<std::vector<Marriage>> {
    if (test) {
      container->notifier(marriagesTestMessageProvider).set(QStringLiteral("Brak danych do zaimportowania w pliku CSV."));
      co_return std::vector<Marriage>{};
    }
    QString parish;
    if (const auto current = container->read(currentParishProvider)) parish = current->id;
    QStringList extensions;
    extensions << QStringLiteral("csv") << QStringLiteral("txt");
    auto picking = FileDialogs::instance().pickOpenFile(extensions);
    const std::optional<QString> path = co_await picking;
    if (!path || path->isEmpty()) co_return std::vector<Marriage>{};
    const QByteArray bytes = UniversalFileReader::readBytes(PickedFile{{}, *path});
    // A file that is not text is refused before anything is read from it.
    if (registers::RegisterCsvCodec::looksBinary(bytes))
      throw FormatException(QStringLiteral("Wybrany plik nie jest plikiem tekstowym CSV."));
    const QString text = UniversalFileReader::decodeText(bytes);
    if (text.trimmed().isEmpty()) co_return std::vector<Marriage>{};
    auto parsing = MarriageCsvDataSource::importMarriagesFromCsv(parish, text);
    co_return co_await parsing;
  };
  std::function<Marriage(const Marriage &, const QString &)> assign = [](const Marriage &m, const QString &parish) {
    Marriage copy(m);
    copy.parishId = parish;
    return copy;
  };
  std::function<QCoro::Task<ImportStats>(std::vector<Marriage>, bool)> batch =
      [container](std::vector<Marriage> records, bool overwrite) -> QCoro::Task<ImportStats> {
    auto storing = container->notifier(marriageNotifierProvider).addMultipleWithStats(std::move(records), overwrite);
    co_return co_await storing;
  };
  std::function<void(const std::vector<Marriage> &)> after = [container](const std::vector<Marriage> &records) {
    auto &notifier = container->notifier(marriageNotifierProvider);
    notifier.registerUndoableImportMarriages(records);
    platform::state::detach(notifier.getMarriages());
  };
  try {
    auto importing =
        UniversalImportHandler::importData<Marriage>(env, QStringLiteral("małżeństw"), load, assign, batch, after);
    co_await importing;
  } catch (...) {
    // The handler shows its own errors; what escapes it ends the import quietly.
  }
}

QCoro::Task<> MarriagesListPage::onDataMenu(RecordsDataMenuAction action) {
  switch (action) {
    case RecordsDataMenuAction::printList: {
      auto printing = generateMarriagesListPdf(this);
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

void MarriagesListPage::printMessageHandler(const QString &message, std::optional<QColor> colour) {
  if (testMode()) {
    container_->notifier(marriagesTestMessageProvider).set(message);
    return;
  }
  showFeedback(message, colour);
}

QCoro::Task<> MarriagesListPage::handlePrintDefinition(QString definitionId) {
  QPointer<MarriagesListPage> self(this);
  for (const SacramentPrintDefinition &d : printDefinitions()) {
    if (d.id != definitionId) continue;
    PrintFeedback feedback = [self](const QString &m, std::optional<QColor> c) {
      if (self) self->printMessageHandler(m, c);
    };
    auto running = d.handler(this, *container_, feedback, std::nullopt);
    co_await running;
    co_return;
  }
}

QCoro::Task<> MarriagesListPage::generateMarriagesListPdf(QWidget *context) {
  QPointer<MarriagesListPage> self(this);
  QPointer<QWidget> shownContext(context ? context : this);
  platform::state::ProviderContainer *container = container_;
  const std::weak_ptr<bool> life = container->lifetime();
  const MarriageState state = container->read(marriageNotifierProvider);
  const std::optional<ParishConfiguration> configuration = container->read(parishConfigurationProvider);
  const QString parish = testMode() ? QStringLiteral("test_parish") : configuration ? configuration->id() : QString();
  const auto report = [self](const QString &message, const QColor &colour) {
    if (self) self->printMessageHandler(message, colour);
  };

  std::vector<Marriage> records;
  if (!parish.isEmpty()) {
    auto reading = container->read(marriageScreenRepositoryProvider)->getMarriages(parish);
    const Result<std::vector<Marriage>> whole = co_await reading;
    if (life.expired()) co_return;
    if (whole.isSuccess()) records = whole.value();  // a failed read falls back to the held rows
  }
  const auto held = [&state] {
    std::vector<Marriage> out;
    for (const auto &m : state.rows()) out.push_back(m.marriage);
    return out;
  };
  if (records.empty() && !state.rows().empty()) records = held();
  if (records.empty()) {
    report(QStringLiteral("Brak małżeństw do wydruku."), orange());
    co_return;
  }
  const bool filtersActive = !container->read(marriageSearchQueryProvider).trimmed().isEmpty() ||
                             container->read(marriageFilterProvider).has_value();
  const int shown = int(state.rows().size());
  if (filtersActive && shown >= 1 && shown < int(records.size())) {
    if (!shownContext) co_return;
    auto asking = showPrintScopeSelectionDialog(shownContext, shown, int(records.size()));
    const std::optional<bool> whole = co_await asking;
    if (!whole || life.expired()) co_return;
    if (!*whole) records = held();
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const Marriage &a, const Marriage &b) { return a.marriageDate > b.marriageDate; });

  GenerateSacramentListParams params;
  params.title = QStringLiteral("Lista małżeństw");
  params.subtitle = QStringLiteral("Zizovoruz małżeństw (") + QString::number(records.size()) + QStringLiteral(" wpisów)");
  for (const Marriage &m : records) params.rows.push_back(marriagesPageListRow(m, QStringLiteral("-")));
  params.columnHeaders = printHeaders();
  if (configuration && !configuration->name().trimmed().isEmpty()) params.parishName = configuration->name().trimmed();
  params.parishAddress = formatParishAddress(configuration);
  if (configuration && configuration->signaturePath() && !configuration->signaturePath()->isEmpty()) {
    // The reference is a synchronised value: only the asset service reads it, never as a local path.
    PrintParish signed_;
    signed_.signaturePath = configuration->signaturePath();
    auto loading = loadPrintParishImages(signed_);
    const PrintParishImages images = co_await loading;
    if (life.expired()) co_return;
    params.signatureBytes = images.signature;
  }
  const QString title = params.title;
  const QString subtitle = params.subtitle;
  auto generating = container->read(generateSacramentListUseCaseProvider)->call(std::move(params));
  const Result<QByteArray> result = co_await generating;
  if (life.expired()) co_return;
  if (result.isFailure()) {
    report(QStringLiteral("Błąd generowania: ") + result.failure().message(), red());
    co_return;
  }
  container->notifier(pdfGeneratorNotifierProvider).setPdfBytes(result.value(), subtitle, title);
  if (shownContext) openPdfPreview(shownContext, *container);
}

QCoro::Task<> MarriagesListPage::bulkPrintSelected() {
  QPointer<MarriagesListPage> self(this);
  platform::state::ProviderContainer *container = container_;
  if (container->read(marriageNotifierProvider).status != MarriageStatus::loaded) co_return;
  std::vector<QStringList> rows;
  for (const Marriage &m : selectedInListOrder()) rows.push_back(marriagesPageListRow(m, QString()));
  if (rows.empty()) co_return;
  const QString subtitle = QStringLiteral("Zaznaczone wpisy: ") + QString::number(rows.size());
  try {
    auto generating = container->notifier(pdfGeneratorNotifierProvider)
                          .generateSacramentListPdfGeneric(std::move(rows), printHeaders(),
                                                           QStringLiteral("Księga Małżeństw"), subtitle);
    co_await generating;
  } catch (...) {
    co_return;  // the PDF state holds the error and its listener reports it
  }
  if (self) openPdfPreview(self, *container);
}

QCoro::Task<> MarriagesListPage::printRecord(Marriage record) {
  const auto definitions = printDefinitions();
  // The certificate follows the list PDF in the menu.
  auto running = definitions.at(1).handler(this, *container_, PrintFeedback(), printable(record));
  co_await running;
}

QCoro::Task<> MarriagesListPage::fastPrint() {
  QPointer<MarriagesListPage> self(this);
  const MarriageState state = container_->read(marriageNotifierProvider);
  if (state.status != MarriageStatus::loaded) co_return;
  const auto selected = selectedInListOrder();
  std::optional<Marriage> target;
  if (!selected.empty()) target = selected.front();
  else if (!state.rows().empty()) target = state.rows().front().marriage;
  if (!target) co_return;
  PrintFeedback feedback = [self](const QString &m, std::optional<QColor> c) {
    if (self) self->printMessageHandler(m, c);
  };
  auto running = printDefinitions().at(1).handler(this, *container_, feedback, printable(*target));
  co_await running;
}

QCoro::Task<> MarriagesListPage::scanOcr() {
  QPointer<MarriagesListPage> self(this);
  platform::state::ProviderContainer *container = container_;
  const QString parish = parishId();
  std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords =
      [self, container, parish](std::vector<ParishRecordDto> records) -> QCoro::Task<> {
    return marriagesPageStoreScanned(self, container, parish, std::move(records));
  };
  auto scanning = pickAndProcessBatchOcr(this, *container_, onRecords, parish, QStringLiteral("slub"));
  co_await scanning;
}

void MarriagesListPage::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_P && (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    platform::state::detach(fastPrint());
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace sarvel
