#pragma once

// The members of `RegisterListPage`, out of the class body and not inline, so
// that each register's page is compiled once: a register's header declares
// its instantiation (`extern template class RegisterListPage<XPageTraits>;`),
// and only the file that defines it includes this header.

#include "features/sacraments/presentation/register_list/register_list_page.h"
#include "features/sacraments/presentation/register_list/register_act_number_clashes.h"
#include "features/sacraments/presentation/register_list/register_page_texts.h"

namespace sarvel {

template <typename P>
RegisterListPage<P>::RegisterListPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(&container), ref_(container, [this] { rebuild(); }) {
  setObjectName(P::pageName());
  setFocusPolicy(Qt::StrongFocus);
  stack_ = new QStackedLayout(this);
  placeholder_ = new ParishPlaceholder(register_page_texts::waitingForParishTitle(pageLang()),
                                       register_page_texts::waitingForParishMessage(pageLang()), WidgetIcon::sync, this);
  placeholder_->setObjectName(QStringLiteral("parishPlaceholder"));
  stack_->addWidget(placeholder_);

  const QLocale locale;
  PageRef self(this);
  const QString prefix = P::prefix();
  search_ = new LiquidSearchField([this](const QString &t) { onSearchChanged(t); }, ZizovoruzI18n::searchHint(locale));
  search_->setObjectName(prefix + QStringLiteral("Search"));
  auto *filter = new LiquidHoverExpandButton(WidgetIcon::list, ZizovoruzI18n::filterLabel(locale),
                                             [self] {
                                               if (self) platform::state::detach(self->openFilter());
                                             },
                                             LiquidHoverExpandButton::Options{ZizovoruzI18n::filterLabel(locale)});
  filter->setObjectName(prefix + QStringLiteral("FilterButton"));
  auto *dictate = new LiquidHoverExpandButton(
      WidgetIcon::sparkle, ZizovoruzI18n::dictateLabel(locale),
      [self] {
        if (self) self->captureHook(QStringLiteral("dictate"), {});
      },
      LiquidHoverExpandButton::Options{ZizovoruzI18n::dictateTooltip(locale)});
  dictate->setObjectName(prefix + QStringLiteral("DictateButton"));
  QToolButton *print = nullptr;
  if constexpr (RegisterPrinting<P>) {
    SacramentPrintMenuButton::Params params;
    params.definitions = P::printActions(container);
    params.onSelected = [self](const SacramentPrintDefinition &d) {
      if (self) self->captureHook(QStringLiteral("print:") + d.id, {});
    };
    params.label = ZizovoruzI18n::printLabel(locale);
    params.tooltip = ZizovoruzI18n::printLabel(locale);
    params.dialogTitle = P::printSheetTitle();
    params.dialogSubtitle = P::printSheetSubtitle();
    printMenu_ = new SacramentPrintMenuButton(params, this);
    print = printMenu_;
  } else {
    print = new QToolButton(this);
    print->setText(ZizovoruzI18n::printLabel(locale));
    print->setToolTip(ZizovoruzI18n::printLabel(locale));
    print->setPopupMode(QToolButton::InstantPopup);
    auto *printMenu = new QMenu(print);
    printMenu->setObjectName(prefix + QStringLiteral("PrintMenuList"));
    printMenu->setTitle(P::printSheetTitle());
    printMenu->setToolTip(P::printSheetSubtitle());
    for (const auto &d : P::printDefinitions()) {
      QAction *a = printMenu->addAction(d.title);
      a->setObjectName(QStringLiteral("print_") + d.id);
      a->setToolTip(d.description);
      const QString id = d.id;
      QObject::connect(a, &QAction::triggered, this, [self, id] {
        if (self) self->captureHook(QStringLiteral("print:") + id, {});
      });
    }
    print->setMenu(printMenu);
  }
  print->setObjectName(prefix + QStringLiteral("PrintMenu"));
  auto *data = new RecordsDataMenuButton([self](RecordsDataMenuAction a) -> QCoro::Task<> {
    if (!self) co_return;
    auto handling = self->onDataMenu(a);
    co_await handling;
  });
  data->setObjectName(prefix + QStringLiteral("DataMenu"));
  auto *add = new ParishGuardedAddButton(parishId(), ZizovoruzI18n::addLabel(locale, P::pageType()), [self] {
    if (self) platform::state::detach(self->addEntry());
  });
  add->setObjectName(prefix + QStringLiteral("AddButton"));
  presets_ = new SavedViewsFilterBar(activePreset_, {}, [this](const SavedViewPreset &p) { setPreset(p.id); });
  if (!registerPageKeepsWidgetNames<P>()) presets_->setObjectName(prefix + QStringLiteral("Presets"));

  SacramentListPageTemplate::Sections parts;
  parts.title = ZizovoruzI18n::title(locale, P::pageType());
  parts.subtitle = ZizovoruzI18n::subtitle(locale, P::pageType());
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
  if constexpr (registerPageReportsPdfOutcome<P>()) {
    ref_.listen(pdfGeneratorNotifierProvider,
                [self](const std::optional<PdfGeneratorState> &before, const PdfGeneratorState &now) {
                  if (!self || (before && before->status == now.status)) return;
                  if (now.status == PdfGenerationStatus::error) {
                    const QString message = now.errorMessage.value_or(QString()).trimmed();
                    if (!message.isEmpty())
                      self->printMessageHandler(QStringLiteral("Błąd generowania: ") + message, red());
                  } else if (now.status == PdfGenerationStatus::success) {
                    self->printMessageHandler(QStringLiteral("PDF został wygenerowany pomyślnie"),
                                              QColor::fromRgba(0xFF4CAF50));
                  }
                });
  }
  rebuild();
}

template <typename P>
RegisterListPage<P>::~RegisterListPage() { *alive_ = false; }

template <typename P>
void RegisterListPage<P>::clearSearchNow() {
  // Clearing the field types into it: the timer it starts is dropped as well.
  searchTimer_.reset();
  search_->input()->clear();
  searchTimer_.reset();
  container_->notifier(P::searchProvider()).set(QString());
}

template <typename P>
void RegisterListPage<P>::setPreset(const QString &id) {
  activePreset_ = id;
  selection_.clear();
  if constexpr (registerPageAllPresetClearsSearch<P>()) {
    if (id == QLatin1String("all") && !search_->input()->text().isEmpty()) {
      clearSearchNow();
    }
  }
  rebuild();
}

template <typename P>
void RegisterListPage<P>::toggleSelected(const QString &id) {
  if (selection_.contains(id)) selection_.removeAll(id);
  else selection_.append(id);
  rebuild();
}

template <typename P>
void RegisterListPage<P>::toggleAll() {
  const bool all = !shown_.empty() && selection_.size() == qsizetype(shown_.size());
  selection_.clear();
  if (!all)
    for (const auto &e : shown_) selection_.append(P::idOf(e));
  rebuild();
}

template <typename P>
void RegisterListPage<P>::onSearchChanged(const QString &text) {
  if constexpr (registerPageNarrowingClearsSelection<P>())
    if (!selection_.isEmpty()) clearSelection();
  const QString value = P::searchText(text);
  if (testMode() || P::searchDebounceMs() == 0) {
    searchTimer_.reset();
    container_->notifier(P::searchProvider()).set(value);
    return;
  }
  searchTimer_ = std::make_unique<platform::system::Timer>();
  PageRef self(this);
  searchTimer_->startSingleShot(P::searchDebounceMs(), [self, value] {
    if (self) self->container_->notifier(P::searchProvider()).set(value);
  });
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::openFilter() {
  PageRef self(this);
  const auto current = container_->read(P::filterProvider());
  auto showing = Dialogs::showFilter(this, current);
  const auto chosen = co_await showing;
  if (!self || !chosen) co_return;
  if constexpr (registerPageNarrowingClearsSelection<P>())
    if (!selection_.isEmpty()) clearSelection();
  container_->notifier(P::filterProvider()).set(*chosen);
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::addEntry() {
  PageRef self(this);
  if constexpr (registerPageTestAddReloads<P>()) {
    if (testMode()) {
      reload();
      co_return;
    }
  }
  const QString parish = parishId();
  if (parish.isEmpty()) {
    showFeedback(register_page_texts::noParishToAddTo(pageLang()), orange());
    co_return;
  }
  auto showing = Dialogs::showAdd(this, *container_, parish);
  const std::optional<bool> saved = co_await showing;
  if (!self) co_return;
  if (saved && *saved) {
    activePreset_ = QStringLiteral("all");
    selection_.clear();
    clearSearchNow();
  }
  reload();
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::editEntry(Entity record) {
  PageRef self(this);
  auto showing = Dialogs::showEdit(this, *container_, record);
  const std::optional<bool> saved = co_await showing;
  if (self && saved) reload();
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::openPreview(Entity record) {
  PageRef self(this);
  auto editRequested = std::make_shared<bool>(false);
  auto printRequested = std::make_shared<bool>(false);
  std::function<void()> onEdit = [editRequested] { *editRequested = true; };
  // A register whose preview prints: its print action runs the row's printing once the preview is closed.
  std::function<void()> onPrint = [printRequested] { *printRequested = true; };
  auto showing = Dialogs::showPreview(this, *container_, record, onEdit, onPrint);
  co_await showing;
  if (self && *printRequested) {
    if constexpr (RegisterPrinting<P>) {
      auto printing = printRow(record);
      co_await printing;
    }
    co_return;
  }
  if (!self || !*editRequested) co_return;
  auto editing = editEntry(record);
  co_await editing;
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::deleteRow(Entity record) {
  PageRef self(this);
  const UiLang lang = pageLang();
  ConfirmDialogOptions options;
  options.message = oneEntryQuestion(lang, Notifier::actNumberOf(record));
  auto asking = showCustomConfirmDialog(this, deleteTitle(lang), options);
  const std::optional<bool> confirmed = co_await asking;
  if (!self || !confirmed || !*confirmed) co_return;
  auto &notifier = container_->notifier(P::notifierProvider());
  const QString id = P::idOf(record);
  notifier.optimisticallyRemove({id});
  selection_.removeAll(id);
  auto deleting = notifier.undoableDelete(id);
  const bool deleted = co_await deleting;
  if (!self || !deleted) co_return;
  feedback_ = tr4(lang, "Wpis został usunięty.", "Record has been deleted.", "L'atto è stato eliminato.",
                  "L'acte a été supprimé.");
  container_->read(undoRedoServiceProvider)->showUndoSnackBar(this, feedback_);
  rebuild();
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::bulkDeleteSelected() {
  PageRef self(this);
  if (selection_.isEmpty()) co_return;
  const QStringList ids = selection_;
  const int n = int(ids.size());
  const UiLang lang = pageLang();
  const QString count = QString::number(n);
  ConfirmDialogOptions options;
  options.message = n == 1 ? oneEntryQuestion(lang)
                           : tr4(lang, "Czy na pewno chcesz usunąć ", "Are you sure you want to delete ",
                                 "Sei sicuro di voler eliminare ", "Êtes-vous sûr de vouloir supprimer ") +
                                 count + tr4(lang, " rekordów?", " records?", " record?", " enregistrements ?");
  auto asking = showCustomConfirmDialog(this, deleteTitle(lang), options);
  const std::optional<bool> confirmed = co_await asking;
  if (!self || !confirmed || !*confirmed) co_return;
  selection_.clear();
  auto &notifier = container_->notifier(P::notifierProvider());
  notifier.optimisticallyRemove(ids);
  auto deleting = notifier.undoableBulkDelete(ids);
  const bool deleted = co_await deleting;
  if (!self || !deleted) co_return;
  feedback_ = lang == UiLang::Pl   ? QStringLiteral("Usunięto ") + count + QStringLiteral(" rekordów.")
              : lang == UiLang::It ? count + QStringLiteral(" record eliminati.")
              : lang == UiLang::Fr ? count + QStringLiteral(" enregistrements supprimés.")
                                   : QStringLiteral("Deleted ") + count + QStringLiteral(" records.");
  container_->read(undoRedoServiceProvider)->showUndoSnackBar(this, feedback_);
  rebuild();
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::exportRecords(Entities records, bool single) {
  PageRef self(this);
  const auto parish = container_->read(currentParishProvider);
  std::optional<QString> label;
  if (parish) label = parish->name;
  QString path;
  QString error;
  const int exported = int(records.size());
  try {
    auto exporting = P::exportCsv(std::move(records), label);
    path = co_await exporting;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  // A register that names its empty export reports one entry as it reports many.
  constexpr bool oneWord = requires { P::nothingToExportText(); };
  const bool counted = single && !oneWord;
  QString word = counted ? P::singularWord() : P::pluralWord();
  std::optional<int> count = counted ? std::optional<int>(1) : std::nullopt;
  if constexpr (registerPageCountsExports<P>()) {
    word = single ? P::singularWord() : P::pluralWord();
    count = exported;
  }
  const auto message = error.isEmpty() ? exportSuccessMessage(word, path, count) : exportErrorMessage(word, error);
  if (!message) co_return;
  showFeedback(message->text, message->kind == ToastKind::success ? green()
                              : message->kind == ToastKind::error ? red()
                                                                  : std::optional<QColor>());
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::exportRegister() {
  if constexpr (requires { P::nothingToExportText(); }) {
    // A list still loading is loaded first; what it then shows is exported.
    PageRef self(this);
    if (container_->read(P::notifierProvider()).status != Status::loaded) {
      auto reloading = container_->notifier(P::notifierProvider()).reload(parishId());
      co_await reloading;
      if (!self) co_return;
    }
    const auto loaded = container_->read(P::notifierProvider());
    if (loaded.rows().empty()) {
      showFeedback(P::nothingToExportText(), orange());
      co_return;
    }
    auto exporting = exportRecords(loaded.rows(), false);
    co_await exporting;
    co_return;
  }
  const auto state = container_->read(P::notifierProvider());
  const UiLang lang = pageLang();
  if (state.status != Status::loaded) {
    if constexpr (requires { P::notLoadedText(); }) showFeedback(P::notLoadedText(), orange());
    else
      showFeedback(tr4(lang, "Dane nie są jeszcze załadowane.", "Data is not yet loaded.",
                       "I dati non sono ancora caricati.", "Les données ne sont pas encore chargées."),
                   orange());
    co_return;
  }
  if (state.rows().empty()) {
    if constexpr (requires { P::noRecordsText(); }) showFeedback(P::noRecordsText(), orange());
    else
      showFeedback(tr4(lang, "Brak rekordów do wyeksportowania.", "No records to export.",
                       "Nessun record da esportare.", "Aucun enregistrement à exporter."),
                   orange());
    co_return;
  }
  auto exporting = exportRecords(state.rows(), false);
  co_await exporting;
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::downloadTemplate() {
  PageRef self(this);
  std::optional<QString> path;
  QString error;
  try {
    auto saving = CrossPlatformFileSaver::saveCsv(P::templateText(), P::templateFileName());
    path = co_await saving;
  } catch (...) {
    error = describeError(std::current_exception());
  }
  if (!self) co_return;
  if constexpr (requires { P::templateWord(); }) {
    const auto message = error.isEmpty() ? exportSuccessMessage(P::templateWord(), path.value_or(QString()))
                                         : exportErrorMessage(P::templateWord(), error);
    if (message)
      showFeedback(message->text, message->kind == ToastKind::success ? green()
                                  : message->kind == ToastKind::error ? red()
                                                                      : std::optional<QColor>());
    co_return;
  }
  if (!error.isEmpty()) {
    showFeedback(QStringLiteral("Błąd eksportu szablonu ") + P::pluralWord() + QStringLiteral(": ") + error, red());
    co_return;
  }
  if (path && !path->isEmpty())
    showFeedback(QStringLiteral("Wyeksportowano szablon ") + P::pluralWord() + QStringLiteral(" do: ") + *path,
                 green());
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::importCsv() {
  PageRef self(this);
  auto *container = container_;
  const auto alive = alive_;
  // The run outlives the page: its summary can be answered after the page
  // and even its container are gone, so every later step checks the container.
  const std::weak_ptr<bool> containerLife = container->lifetime();
  const QString parish = parishId();
  ImportHandlerEnv env;
  env.mounted = [alive] { return *alive; };
  QString label = P::pluralWord();
  if constexpr (requires { P::importWord(); }) label = P::importWord();
  env = withImportHandlerData(env, *container);
  env = withImportHandlerUi(env, this, *container, label, [self]() -> QCoro::Task<> {
    if (!self) co_return;
    auto saving = self->downloadTemplate();
    co_await saving;
  });
  // The rows the reading skipped reach the summary with their reasons, not only the log.
  auto rowErrors = std::make_shared<QStringList>();
  constexpr bool listsRowErrors = requires { P::importCsv(parish, QString(), rowErrors); };
  if constexpr (listsRowErrors) {
    QPointer<QWidget> summaryContext(this);
    env.showSummary = [summaryContext, rowErrors](QString what, ImportStats stats) -> QCoro::Task<ImportSummaryAction> {
      stats.errors += int(rowErrors->size());
      auto showing = ImportSummaryDialog::show(summaryContext, what, stats, *rowErrors);
      co_return co_await showing;
    };
    if (env.showShortSummary) {
      const auto shortSummary = env.showShortSummary;
      env.showShortSummary = [shortSummary, rowErrors](QString what, ImportStats stats) {
        stats.errors += int(rowErrors->size());
        shortSummary(what, stats);
      };
    }
  }
  const bool test = testMode();
  std::function<QCoro::Task<Entities>()> load = [parish, container, containerLife, test,
                                                 rowErrors]() -> QCoro::Task<Entities> {
    if constexpr (registerPageTestImportReadsNothing<P>())
      if (test) co_return Entities{};
    // The test mode reads no file: its message line says so.
    if constexpr (requires { P::testImportMessage(); }) {
      if (test) {
        if (containerLife.expired()) co_return Entities{};
        container->notifier(P::testMessageProvider()).set(P::testImportMessage());
        co_return Entities{};
      }
    }
    QStringList extensions;
    extensions << QStringLiteral("csv") << QStringLiteral("txt");
    auto picking = FileDialogs::instance().pickOpenFile(extensions);
    const std::optional<QString> path = co_await picking;
    if (!path || path->isEmpty()) co_return Entities{};
    const QByteArray bytes = UniversalFileReader::readBytes(PickedFile{{}, *path});
    // A file that is not text is refused before anything is read from it.
    if (registers::RegisterCsvCodec::looksBinary(bytes))
      throw FormatException(QStringLiteral("Wybrany plik nie jest plikiem tekstowym CSV."));
    const QString text = UniversalFileReader::decodeText(bytes);
    if (text.trimmed().isEmpty()) co_return Entities{};
    if constexpr (listsRowErrors) {
      rowErrors->clear();
      auto parsing = P::importCsv(parish, text, rowErrors);
      Entities records = co_await parsing;
      // Not one row read: say why instead of ending without a word.
      if (records.empty() && !rowErrors->isEmpty())
        throw FormatException(QStringLiteral("Nie wczytano żadnego wiersza pliku.\n") +
                              rowErrors->join(QLatin1Char('\n')));
      co_return records;
    } else {
      auto parsing = P::importCsv(parish, text);
      co_return co_await parsing;
    }
  };
  std::function<Entity(const Entity &, const QString &)> assign = [](const Entity &e, const QString &p) {
    return P::withParish(e, p);
  };
  std::function<QCoro::Task<ImportStats>(Entities, bool)> batch =
      [container, containerLife](Entities records, bool overwrite) -> QCoro::Task<ImportStats> {
    if (containerLife.expired()) co_return ImportStats{0, 0, int(records.size()), 0};
    auto storing = container->notifier(P::notifierProvider()).addMultipleWithStats(std::move(records), overwrite);
    co_return co_await storing;
  };
  std::function<void(const Entities &)> after = [container, containerLife](const Entities &records) {
    if (containerLife.expired()) return;
    auto &notifier = container->notifier(P::notifierProvider());
    notifier.registerUndoableImport(records);
    platform::state::detach(notifier.reload());
  };
  auto importing = UniversalImportHandler::importData<Entity>(env, label, load, assign, batch, after);
  co_await importing;
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::onDataMenu(RecordsDataMenuAction action) {
  switch (action) {
    case RecordsDataMenuAction::printList:
      if constexpr (RegisterPrinting<P> && registerPageAwaitsListPrint<P>()) {
        lastCapture_ = QStringLiteral("print:list");
        auto printing = printList();
        co_await printing;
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

template <typename P>
void RegisterListPage<P>::captureHook(const QString &request, const QStringList &ids) {
  lastCapture_ = ids.isEmpty() ? request : request + QLatin1Char(':') + ids.join(QLatin1Char(','));
  if (request == QLatin1String("dictate")) {
    if constexpr (Dialogs::dictates()) platform::state::detach(dictateEntry());
    else platform::state::detach(addEntry());
    return;
  }
  if constexpr (RegisterScanning<P>) {
    if (request == QLatin1String("scan")) {
      platform::state::detach(scanRecords());
      return;
    }
  }
  if constexpr (RegisterPrinting<P>) {
    if (request == QLatin1String("print:list")) platform::state::detach(printList());
    else if (request == QLatin1String("print:selected")) platform::state::detach(printSelected());
    else if (request == QLatin1String("print:row")) {
      for (const auto &e : container_->read(P::notifierProvider()).rows())
        if (ids.contains(P::idOf(e))) {
          platform::state::detach(printRow(e));
          break;
        }
    } else if (request.startsWith(QLatin1String("print:")))
      platform::state::detach(handlePrintDefinition(request.mid(6)));
    return;
  }
  platform::system::printLine(P::logTag() + QStringLiteral(" capture requested: ") + lastCapture_);
  if (request.startsWith(QLatin1String("print")) && !container_->read(currentParishProvider))
    showFeedback(register_page_texts::noParishConfiguration(pageLang()), orange());
}

template <typename P>
void RegisterListPage<P>::printMessageHandler(const QString &message, std::optional<QColor> colour) {
  if (testMode()) {
    if constexpr (requires { P::testMessageProvider(); }) {
      container_->notifier(P::testMessageProvider()).set(message);
      return;
    }
    platform::system::printLine(P::logTag() + QLatin1Char(' ') + message);
    showFeedback(message, colour);
    return;
  }
  if (!isVisible()) return;
  showFeedback(message, colour);
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::handlePrintDefinition(QString id) {
  if constexpr (RegisterPrinting<P>) {
    const auto state = container_->read(P::notifierProvider());
    if (const auto refusal = P::printRefusal(state)) {
      printMessageHandler(*refusal, orange());
      co_return;
    }
    for (const SacramentPrintDefinition &d : P::printActions(*container_)) {
      if (d.id != id) continue;
      auto running = d.handler(this, *container_, printFeedback(), std::nullopt);
      co_await running;
      co_return;
    }
  }
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::printList() {
  if constexpr (requires { P::printList(this, *container_); }) {
    auto printing = P::printList(this, *container_);
    co_await printing;
  } else if constexpr (requires { P::listPrintout(); }) {
    const auto definitions = P::printActions(*container_);
    if (definitions.empty()) co_return;
    auto running = definitions.front().handler(this, *container_, printFeedback(), std::nullopt);
    co_await running;
  } else if constexpr (RegisterPrinting<P>) {
    const auto state = container_->read(P::notifierProvider());
    Entities rows;
    if (state.status == Status::loaded) rows = state.rows();
    auto printing = P::printBook(this, *container_, rows, std::nullopt);
    co_await printing;
  }
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::printSelected() {
  if constexpr (RegisterPrinting<P>) {
    if (container_->read(P::notifierProvider()).status != Status::loaded) co_return;
    auto rows = selectedInListOrder();
    if (rows.empty()) co_return;
    auto printing = P::printSelected(this, *container_, std::move(rows));
    co_await printing;
  }
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::printRow(Entity record) {
  PrintFeedback feedback;
  if constexpr (!registerPageRowPrintIsQuiet<P>()) feedback = fastPrintFeedback();
  auto printing = printEntry(std::move(record), std::move(feedback));
  co_await printing;
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::fastPrint() {
  if constexpr (RegisterPrinting<P>) {
    const auto state = container_->read(P::notifierProvider());
    if (state.status != Status::loaded) co_return;
    const Entities selected = selectedInListOrder();
    std::optional<Entity> target;
    if (!selected.empty()) target = selected.front();
    else if (!state.rows().empty()) target = state.rows().front();
    if (!target) co_return;
    auto printing = printEntry(*target, fastPrintFeedback());
    co_await printing;
  }
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::printEntry(Entity record, PrintFeedback feedback) {
  if constexpr (registerPagePrintsRowDirectly<P>()) {
    const auto documents = P::rowPrintActions(*container_);
    if (documents.empty()) co_return;
    auto running = documents.front().handler(this, *container_, std::move(feedback), P::printable(record));
    co_await running;
  } else if constexpr (RegisterPrinting<P>) {
    PageRef self(this);
    auto choosing = SacramentPrintActionsSelect::selectDefinition(this, P::rowPrintActions(*container_),
                                                                  P::rowPrintTitle());
    const std::optional<SacramentPrintDefinition> chosen = co_await choosing;
    if (!self || !chosen || !isVisible()) co_return;
    auto running = chosen->handler(this, *container_, std::move(feedback), P::printable(record));
    co_await running;
  }
}

template <typename P>
PrintFeedback RegisterListPage<P>::fastPrintFeedback() {
  if constexpr (requires { P::printColour(); }) {
    PageRef self(this);
    return [self](const QString &m, std::optional<QColor> colour) {
      if (self) self->showFeedback(m, colour.value_or(P::printColour()));
    };
  } else {
    return printFeedback();
  }
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::dictateEntry() {
  if constexpr (Dialogs::dictates()) {
    PageRef self(this);
    auto showing = Dialogs::showDictatedAdd(this, *container_, parishId());
    const std::optional<bool> saved = co_await showing;
    if (self && saved && *saved && isVisible()) reload();
  }
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::scanRecords() {
  if constexpr (RegisterScanning<P>) {
    PageRef self(this);
    platform::state::ProviderContainer *container = container_;
    const QString parish = parishId();
    std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords =
        [self, container, parish](std::vector<ParishRecordDto> records) -> QCoro::Task<> {
      return RegisterListPage::storeScans(self, container, parish, std::move(records));
    };
    auto scanning = pickAndProcessBatchOcr(this, *container_, onRecords, parish, P::scanCode());
    co_await scanning;
  }
}

template <typename P>
void RegisterListPage<P>::showFeedback(const QString &message, std::optional<QColor> colour) {
  feedback_ = message;
  if (testMode()) {
    feedbackLabel_->setText(message);
    feedbackLabel_->adjustSize();
    feedbackLabel_->show();
    feedbackLabel_->raise();
    return;
  }
  const QRgb c = colour ? colour->rgba() : 0;
  // The printouts' colours: the reds, the greens and orange or amber.
  if (c == red().rgba() || c == 0xFFEF5350 || c == 0xFFE53935) SarvelToast::error(this, message);
  else if (c == green().rgba() || c == 0xFF4CAF50) SarvelToast::success(this, message);
  else if (!registerPageOrangeIsInfo<P>() && (c == orange().rgba() || c == 0xFFFFC107)) SarvelToast::warning(this, message);
  else SarvelToast::info(this, message);
}

template <typename P>
PrintFeedback RegisterListPage<P>::printFeedback() {
  PageRef self(this);
  return [self](const QString &m, std::optional<QColor> c) {
    if (self) self->printMessageHandler(m, c);
  };
}

template <typename P>
void RegisterListPage<P>::keyPressEvent(QKeyEvent *event) {
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  // Search in the register, and its export to CSV.
  if (command && event->key() == Qt::Key_F && !(event->modifiers() & Qt::ShiftModifier)) {
    search_->focusInput();
    return;
  }
  if (command && event->key() == Qt::Key_E && !(event->modifiers() & Qt::ShiftModifier)) {
    platform::state::detach(exportRegister());
    return;
  }
  if constexpr (registerPagePrintsOnCtrlP<P>()) {
    if (event->key() == Qt::Key_P && (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
      platform::state::detach(fastPrint());
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

template <typename P>
void RegisterListPage<P>::resizeEvent(QResizeEvent *event) {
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

template <typename P>
QString RegisterListPage<P>::deleteTitle(UiLang lang) {
  return tr4(lang, "Potwierdź usunięcie", "Confirm deletion", "Conferma eliminazione", "Confirmer la suppression");
}

template <typename P>
QString RegisterListPage<P>::oneEntryQuestion(UiLang lang, const QString &actNumber) {
  const QString number = actNumber.trimmed();
  if (number.isEmpty())
    return tr4(lang, "Czy na pewno chcesz usunąć ten wpis?", "Are you sure you want to delete this record?",
               "Sei sicuro di voler eliminare questo atto?", "Êtes-vous sûr de vouloir supprimer cet acte ?");
  // The record by its act number, so that the choice is the one meant.
  return tr4(lang, "Czy na pewno chcesz usunąć wpis nr „%1”?", "Are you sure you want to delete record no. “%1”?",
             "Sei sicuro di voler eliminare l'atto n. «%1»?", "Êtes-vous sûr de vouloir supprimer l'acte n° « %1 » ?")
      .arg(number);
}

template <typename P>
QCoro::Task<> RegisterListPage<P>::storeScans(PageRef self,
                                              platform::state::ProviderContainer *container, QString parish,
                                              std::vector<ParishRecordDto> records) {
  if constexpr (RegisterScanning<P>) {
    auto storing = storeScanned(container, parish, std::move(records));
    const std::optional<int> stored = co_await storing;
    // A scan is no import: the next import's undo leaves these entries alone.
    if (self) container->notifier(P::notifierProvider()).discardImportTracking();
    if (self && stored && self->isVisible()) self->showFeedback(P::scannedText(*stored), green());
  }
}

template <typename P>
QCoro::Task<std::optional<int>> RegisterListPage<P>::storeScanned(platform::state::ProviderContainer *container,
                                                                  QString parish,
                                                                  std::vector<ParishRecordDto> records) {
  if constexpr (requires { P::storeScanned(*container, parish, records); }) {
    auto storing = P::storeScanned(*container, parish, std::move(records));
    co_return co_await storing;
  } else {
    Entities entries;
    for (const auto &r : records) entries.push_back(P::fromScan(r, parish));
    const int count = int(entries.size());
    const std::weak_ptr<bool> life = container->lifetime();
    auto storing = container->notifier(P::notifierProvider()).addMultiple(std::move(entries));
    co_await storing;
    // A failed add leaves the list state in error and shows no success.
    if (life.expired() || container->read(P::notifierProvider()).status == Status::error) co_return std::nullopt;
    co_return count;
  }
}

template <typename P>
QString RegisterListPage<P>::parishId() const {
  if (testMode()) return QStringLiteral("test_parish");
  return container_->read(activeParishIdProvider).value_or(QString());
}

template <typename P>
void RegisterListPage<P>::reload() {
  platform::state::detach(container_->notifier(P::notifierProvider()).reload(parishId()));
}

template <typename P>
auto RegisterListPage<P>::selectedInListOrder() const -> Entities {
  Entities out;
  const QSet<QString> selected(selection_.begin(), selection_.end());
  for (const auto &e : container_->read(P::notifierProvider()).rows())
    if (selected.contains(P::idOf(e))) out.push_back(e);
  return out;
}

template <typename P>
void RegisterListPage<P>::rebuild() {
  const std::optional<QString> active = ref_.watch(activeParishIdProvider);
  if (!testMode() && (!active || (!registerPageEmptyParishShowsFrame<P>() && active->isEmpty()))) {
    stack_->setCurrentWidget(placeholder_);
    return;
  }
  stack_->setCurrentWidget(frame_);
  if (active) followActNumberClashes(*active);
  const auto state = ref_.watch(P::notifierProvider());
  if constexpr (requires { P::testMessageProvider(); }) {
    if (testMode())
      if (const std::optional<QString> message = ref_.watch(P::testMessageProvider())) showFeedback(*message);
  }
  ref_.watch(isZizovoruzHydratingProvider);
  const bool loaded = state.status == Status::loaded;
  presets_->setPresets(activePreset_, SacramentPresetFiltersFactory::buildPresets<Entity>(
                                          ZizovoruzI18n::langOf(QLocale()), {}, loaded, state.rows(), P::notesOf,
                                          P::actOf, P::presets()));
  shown_ = SacramentPresetFiltersFactory::filterItems<Entity>(state.rows(), P::notesOf, activePreset_, P::actOf,
                                                              P::presets());
  rebuildBody();
  rebuildBulkBar();
}

template <typename P>
void RegisterListPage<P>::rebuildBulkBar() {
  if (selection_.isEmpty()) {
    frame_->setBulkActionsBar(nullptr);
    return;
  }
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
        if (!self || self->container_->read(P::notifierProvider()).status != Status::loaded) co_return;
        auto records = self->selectedInListOrder();
        if (records.empty()) co_return;
        auto exporting = self->exportRecords(records, false);
        co_await exporting;
      });
  if (!registerPageKeepsWidgetNames<P>()) bar->setObjectName(P::prefix() + QStringLiteral("BulkBar"));
  frame_->setBulkActionsBar(bar);
}

template <typename P>
void RegisterListPage<P>::rebuildBody() {
  if (!frame_) return;
  const auto state = container_->read(P::notifierProvider());
  const QLocale locale;
  const bool hydrating = container_->read(isZizovoruzHydratingProvider);
  const QString query = container_->read(P::searchProvider());
  QString key;
  PageRef self(this);
  const bool startingUp = state.status == Status::initial || state.status == Status::loading;
  if (startingUp && state.rows().empty()) key = QStringLiteral("loading");
  else if (state.status == Status::error && state.rows().empty())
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
  if (key == bodyKey_ && body_) {
    if (table_) table_->setState(state.hasMore, selected, allSelected);
    showRefreshing(state);
    return;
  }
  bodyKey_ = key;
  table_ = nullptr;
  QWidget *next = nullptr;
  const QString prefix = P::prefix();
  if (key == QLatin1String("loading")) {
    next = new ZizovoruzLoadingView(register_page_texts::loadingRegister(pageLang(), P::pageType()));
    if constexpr (requires { P::loadingViewName(); }) next->setObjectName(P::loadingViewName());
  } else if (key.startsWith(QLatin1String("error_"))) {
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->addStretch(1);
    auto *text = new QLabel(state.errorMessage.value_or(register_page_texts::loadFailed(pageLang())), box);
    text->setObjectName(prefix + QStringLiteral("ErrorText"));
    text->setAlignment(Qt::AlignCenter);
    col->addWidget(text);
    auto *retry = new QPushButton(tr4(pageLang(), "Spróbuj ponownie", "Try again", "Riprova", "Réessayer"), box);
    retry->setObjectName(prefix + QStringLiteral("Retry"));
    QObject::connect(retry, &QPushButton::clicked, this, [this] {
      if constexpr (requires { P::retryParish(*container_); }) {
        const std::optional<QString> parish = P::retryParish(*container_);
        if (parish) platform::state::detach(container_->notifier(P::notifierProvider()).reload(*parish));
      } else {
        reload();
      }
    });
    col->addWidget(retry, 0, Qt::AlignCenter);
    col->addStretch(1);
    next = box;
  } else if (key.startsWith(QLatin1String("loaded_"))) {
    next = buildTable(state, selected, allSelected);
  } else {
    const bool searching = !query.isEmpty();
    const bool presetEmpty = !state.rows().empty() && activePreset_ != QLatin1String("all");
    const auto empty = P::emptyView(pageLang(), searching, query, presetEmpty, activePreset_ == QLatin1String("all"));
    const bool addAction = empty.addAction;
    std::function<void()> action;
    if (empty.actionLabel)
      action = [self, addAction] {
        if (!self) return;
        if (addAction) platform::state::detach(self->addEntry());
        else self->setPreset(QStringLiteral("all"));
      };
    next = new EmptyStateView(P::emptyIcon(), empty.title, empty.message, empty.actionLabel, action);
    if constexpr (requires { P::emptyViewName(searching, activePreset_); })
      next->setObjectName(P::emptyViewName(searching, activePreset_));
    else if (!registerPageKeepsWidgetNames<P>())
      next->setObjectName(prefix + QStringLiteral("Empty"));
  }
  if (next->objectName().isEmpty()) next->setObjectName(prefix + QStringLiteral("Body"));
  body_ = next;
  frame_->setBody(next);
  showRefreshing(state);
}

template <typename P>
void RegisterListPage<P>::showRefreshing(const typename Notifier::State &state) {
  if constexpr (registerPageShowsRefreshing<P>()) {
    if (!table_) return;
    if (!refreshing_ || refreshing_->parent() != table_) {
      auto *ring = new ProgressRing(20, 2, currentTheme().scheme.primary, table_);
      ring->setObjectName(P::prefix() + QStringLiteral("Refreshing"));
      ring->setAttribute(Qt::WA_TransparentForMouseEvents);
      refreshing_ = ring;
    }
    refreshing_->move(std::max(0, table_->width() - refreshing_->width() - 8), 6);
    refreshing_->setVisible(state.isRefreshing);
    refreshing_->raise();
  } else {
    (void)state;
  }
}

template <typename P>
QWidget *RegisterListPage<P>::buildTable(const typename Notifier::State &state, const QSet<QString> &selected,
                                         bool allSelected) {
  PageRef self(this);
  SacramentDataTable::Params p;
  p.headers = ZizovoruzI18n::tableHeaders(QLocale(), P::pageType(), compact_);
  const bool compact = compact_;
  const auto held = [self](int r) { return self && r >= 0 && r < int(self->shown_.size()); };
  p.source.count = [self] { return self ? int(self->shown_.size()) : 0; };
  p.source.id = [self, held](int r) { return held(r) ? P::idOf(self->shown_[std::size_t(r)]) : QString(); };
  p.source.fingerprint = [self, held](int r) {
    if (!held(r)) return QString();
    const Entity &e = self->shown_[std::size_t(r)];
    // A flag set or cleared changes no time or revision of the record.
    const QString flag = self->clashing_.contains(P::idOf(e)) ? QStringLiteral("!") : QString();
    if constexpr (requires { P::fingerprintOf(e); }) return QString(P::fingerprintOf(e)) + flag;
    else return QString::number(P::updatedAtOf(e).toMSecsSinceEpoch()) + (P::syncedOf(e) ? QLatin1Char('s') : QLatin1Char('l')) +
           QString::number(P::revisionOf(e)) + flag;
  };
  const UiLang lang = pageLang();
  p.source.text = [self, compact, held, lang](int r, int c) -> QString {
    if (!held(r)) return QString();
    const Entity &e = self->shown_[std::size_t(r)];
    const QString text = P::cellText(e, c, compact);
    return self->showsClash(e, text) ? actNumberClashCellText(lang, text) : text;
  };
  p.source.isBadge = [self, compact, held](int r, int c) {
    if (!held(r)) return false;
    const Entity &e = self->shown_[std::size_t(r)];
    return P::cellIsBadge(e, c, compact) || self->showsClash(e, P::cellText(e, c, compact));
  };
  p.source.accessibleText = [self, compact, held, lang](int r, int c) -> QString {
    if (!held(r)) return QString();
    const Entity &e = self->shown_[std::size_t(r)];
    const QString spoken = P::cellAccessibleText(e, c, compact);
    return self->showsClash(e, P::cellText(e, c, compact)) ? actNumberClashAccessibleText(lang, spoken) : spoken;
  };
  p.hasMore = state.hasMore;
  if (P::pages)
    p.onLoadMore = [this] { platform::state::detach(container_->notifier(P::notifierProvider()).loadMore()); };
  p.onRowTap = [self, held](int r) {
    if (held(r)) platform::state::detach(self->openPreview(self->shown_[std::size_t(r)]));
  };
  p.onToggleSelect = [self, held](int r) {
    if (held(r)) self->toggleSelected(P::idOf(self->shown_[std::size_t(r)]));
  };
  p.onToggleAll = [self] {
    if (self) self->toggleAll();
  };
  p.onRowAction = [self, held](int r, RegisterRowAction a) {
    if (!held(r)) return;
    const Entity e = self->shown_[std::size_t(r)];
    switch (a) {
      case RegisterRowAction::preview: platform::state::detach(self->openPreview(e)); break;
      case RegisterRowAction::edit: platform::state::detach(self->editEntry(e)); break;
      case RegisterRowAction::print: self->captureHook(QStringLiteral("print:row"), {P::idOf(e)}); break;
      case RegisterRowAction::exportRecord: platform::state::detach(self->exportRecords({e}, true)); break;
      case RegisterRowAction::deleteRecord: platform::state::detach(self->deleteRow(e)); break;
    }
  };
  table_ = new SacramentDataTable(p);
  table_->setObjectName(P::prefix() + QStringLiteral("Table"));
  table_->setState(state.hasMore, selected, allSelected);
  return table_;
}

template <typename P>
void RegisterListPage<P>::followActNumberClashes(const QString &parishId) {
  if (clashWatch_.active() && parishId == clashParish_) return;
  clashParish_ = parishId;
  clashing_.clear();
  PageRef self(this);
  try {
    clashWatch_ = watchActNumberClashes(*container_, P::pageType(), parishId, [self](const QSet<QString> &ids) {
      if (!self || self->clashing_ == ids) return;
      self->clashing_ = ids;
      self->bodyKey_.clear();
      self->rebuildBody();
    });
  } catch (...) {
    // Without its database the list shows its records unmarked.
    clashWatch_ = {};
  }
}

template <typename P>
bool RegisterListPage<P>::showsClash(const Entity &e, const QString &cell) const {
  if (clashing_.isEmpty() || !clashing_.contains(P::idOf(e))) return false;
  const std::optional<QString> number = P::actOf(e);
  return number && !number->isEmpty() && cell == *number;
}

}  // namespace sarvel
