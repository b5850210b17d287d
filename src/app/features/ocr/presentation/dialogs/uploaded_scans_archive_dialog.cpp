/*
 * Shows a parish's archived scans as a filterable grid of cards and lets the user upload, view,
 * export and delete them. The records from the history service sit in one list in memory. Each
 * filter, search or sort change only sets a field and calls rebuild(), which redraws counts,
 * buttons and cards from that list, while loadScans() is the step that reads the list anew.
 * Uploads, deletions and exports are coroutines that wait on other dialogs, so after a wait they
 * check that this widget still exists before touching it. An export first passes the identity
 * dialog, then reads the bytes, then asks where to save.
 */
#include "features/ocr/presentation/dialogs/uploaded_scans_archive_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/audit_logs/domain/repositories/audit_log_repository.h"
#include "features/audit_logs/presentation/providers/audit_log_providers.h"
#include "features/ocr/presentation/widgets/scan_card.h"
#include "platform/json/json.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Each register's code beside the name its scans are filed under.
std::vector<std::pair<QString, QString>> archiveRegisters() {
  std::vector<std::pair<QString, QString>> out;
  // The order here is the order of the filter chips and of the register list in the upload dialog.
  // The codes are compared with what scanRegistryFilterCode() gives for a record, so a code
  // spelled differently from that function's result would leave its chip at 0.
  for (const char *code : {"chrzest", "bierzmowanie", "slub", "komunia", "zgon", "rodzina", "intencja", "ofiara"})
    out.emplace_back(QLatin1String(code), scanSacramentLabel(QLatin1String(code)));
  return out;
}

// Decides whether a record belongs under a mode filter. Only the two named codes restrict
// anything; "all", like every other string, lets both upload modes through.
bool archiveModePasses(const UploadedScanRecord &r, const QString &mode) {
  if (mode == QLatin1String("pojedyncze")) return r.uploadMode == ScanUploadMode::single;
  if (mode == QLatin1String("masowe")) return r.uploadMode == ScanUploadMode::batch;
  return true;
}

// The palette() roles make the pill take its colours from the widget's current palette instead of
// fixed values. The "off" form also serves the register chips, whose "on" form is a separate gold
// style in rebuild().
QString archivePill(bool on) {
  return on ? QStringLiteral("QPushButton { background: palette(highlight); color: palette(highlighted-text); border-radius: "
                             "12px; padding: 4px 12px; font-weight: 600; }")
            : QStringLiteral("QPushButton { border: 1px solid palette(mid); border-radius: 12px; padding: 4px 12px; }");
}

}  // namespace

// Entry 0 is "all" and the eight registers follow, nine in total. The position matters: the
// constructor gives chip i the button id i, and rebuild() looks the chip up again by that id, so
// both must see the same order. The list is built anew on each call, so its texts come from the
// translation in force at that moment.
std::vector<std::pair<QString, QString>> UploadedScansArchiveDialog::registryFilters() {
  return [] {
    std::vector<std::pair<QString, QString>> out{{QStringLiteral("all"), QCoreApplication::translate("UploadedScansArchiveDialog", "Wszystkie kartoteki")}};
    for (const auto &r : archiveRegisters()) out.push_back(r);
    return out;
  }();
}

// Builds the whole widget tree and then loads the scans. The container is kept as a pointer and
// read again later, for the active parish and the audit log, so it has to outlive this widget.
UploadedScansArchiveDialog::UploadedScansArchiveDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(&container), alive_(std::make_shared<bool>(true)) {
  setObjectName(QStringLiteral("scanArchive"));
  archive_ = container.read(uploadedScansHistoryServiceProvider);
  credentials_ = ScanDownloadCredentials::of(container);
  // The upload asks for its settings through this stored function rather than calling
  // askUploadConfig() directly, so what is stored here decides how pickAndUploadScans() gets its
  // configuration.
  askConfig_ = [this](int files) { return askUploadConfig(this, files); };
  const auto parish = container.read(currentParishProvider);
  // The hover buttons take plain callbacks with no receiver object, so Qt cannot disconnect them
  // when this widget dies. They test this guarded pointer instead. The connect() calls below name
  // this widget as context and need no such test.
  QPointer<UploadedScansArchiveDialog> self(this);

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto *head = new QHBoxLayout;
  auto *text = new QLabel(QCoreApplication::translate("UploadedScansArchiveDialog", "Cyfrowe archiwum skanów i zdjęć przetworzonych w kartotekach kancelaryjnych parafii."), this);
  text->setWordWrap(true);
  head->addWidget(text, 1);
  auto *badges = new QHBoxLayout;
  // The name is taken once, when the dialog is built. With no current parish, or one whose name is
  // empty, the badge falls back to the general word.
  auto *parishBadge = new QLabel(QStringLiteral("⛪ ") + (parish && !parish->name.isEmpty() ? parish->name : QCoreApplication::translate("UploadedScansArchiveDialog", "Parafia")), this);
  parishBadge->setObjectName(QStringLiteral("scanArchiveParish"));
  parishBadge->setStyleSheet(QStringLiteral("QLabel { border: 1px solid palette(mid); border-radius: 10px; padding: 2px 8px; }"));
  badges->addWidget(parishBadge);
  auto *lock = new QLabel(QCoreApplication::translate("UploadedScansArchiveDialog", "🔒 Zaszyfrowano AES-256 (Klucz parafii)"), this);
  lock->setStyleSheet(QStringLiteral("QLabel { color: #047857; border: 1px solid #10b981; border-radius: 10px; padding: 2px 8px; }"));
  badges->addWidget(lock);
  badges->addStretch(1);
  auto *upload = new LiquidHoverExpandButton(WidgetIcon::upload, QCoreApplication::translate("UploadedScansArchiveDialog", "Wgraj skany"),
                                             [self] { if (self) platform::state::detach(self->pickAndUploadScans()); },
                                             LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true}, this);
  upload->setObjectName(QStringLiteral("scanArchiveUpload"));
  head->addWidget(upload);
  auto *refresh = new LiquidHoverExpandButton(WidgetIcon::refresh, QCoreApplication::translate("UploadedScansArchiveDialog", "Odśwież"), [self] { if (self) self->loadScans(); },
                                              LiquidHoverExpandButton::Options{.alwaysExpanded = true}, this);
  refresh->setObjectName(QStringLiteral("scanArchiveRefresh"));
  head->addWidget(refresh);
  total_ = new QLabel(this);
  total_->setObjectName(QStringLiteral("scanArchiveTotal"));
  total_->setStyleSheet(QStringLiteral("font-weight: 700;"));
  head->addWidget(total_);
  column->addLayout(head);
  // The badges on a line of their own: beside the buttons the parish's name and the key were cut.
  column->addLayout(badges);

  auto *modeBar = new QHBoxLayout;
  modeBar->addWidget(new QLabel(QCoreApplication::translate("UploadedScansArchiveDialog", "Tryb wgrania:"), this));
  modes_ = new QButtonGroup(this);
  // These codes appear again in rebuild() in the same order, because button id i is matched to
  // code i there. Adding or moving a mode means changing both lists and the labels beside the
  // second one.
  const QStringList modeCodes = {QStringLiteral("all"), QStringLiteral("pojedyncze"), QStringLiteral("masowe")};
  for (int i = 0; i < modeCodes.size(); ++i) {
    // Created without text: the label depends on the number of records, which rebuild() fills in
    // once they are loaded.
    auto *b = new QPushButton(this);
    b->setObjectName(QStringLiteral("scanArchiveMode_") + modeCodes[i]);
    b->setCheckable(true);
    modes_->addButton(b, i);
    modeBar->addWidget(b);
    const QString code = modeCodes[i];
    // The clicked signal is used, not toggled: rebuild() calls setChecked() on these buttons,
    // which does not emit clicked, so redrawing cannot set off another filter change.
    connect(b, &QPushButton::clicked, this, [this, code] { setModeFilter(code); });
  }
  modeBar->addStretch(1);
  column->addLayout(modeBar);

  // The chips stay on a single line of fixed height and scroll sideways when they are wider than
  // the dialog, since the vertical bar is switched off.
  auto *chipsScroll = new QScrollArea(this);
  chipsScroll->setWidgetResizable(true);
  chipsScroll->setFrameShape(QFrame::NoFrame);
  chipsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  chipsScroll->setFixedHeight(44);
  auto *chips = new QWidget(chipsScroll);
  auto *chipRow = new QHBoxLayout(chips);
  chipRow->setContentsMargins(0, 0, 0, 0);
  registries_ = new QButtonGroup(this);
  for (int i = 0; i < int(registryFilters().size()); ++i) {
    auto *b = new QPushButton(chips);
    const QString code = registryFilters()[std::size_t(i)].first;
    b->setObjectName(QStringLiteral("scanArchiveRegistry_") + code);
    b->setCheckable(true);
    registries_->addButton(b, i);
    chipRow->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, code] { setRegistryFilter(code); });
  }
  chipRow->addStretch(1);
  chipsScroll->setWidget(chips);
  column->addWidget(chipsScroll);

  auto *searchRow = new QHBoxLayout;
  searchField_ = new QLineEdit(this);
  searchField_->setObjectName(QStringLiteral("scanArchiveSearch"));
  searchField_->setPlaceholderText(QCoreApplication::translate("UploadedScansArchiveDialog", "Szukaj po nazwie pliku, nazwisku, dacie..."));
  searchField_->setClearButtonEnabled(true);
  // Fires on each edit, so the grid is filtered while the user types, from the records already in
  // memory and without asking the archive again.
  connect(searchField_, &QLineEdit::textChanged, this, [this](const QString &t) { setSearch(t); });
  searchRow->addWidget(searchField_, 1);
  sortBox_ = new QComboBox(this);
  sortBox_->setObjectName(QStringLiteral("scanArchiveSort"));
  sortBox_->addItem(QCoreApplication::translate("UploadedScansArchiveDialog", "Najnowsze wgrane"), QStringLiteral("newest"));
  sortBox_->addItem(QCoreApplication::translate("UploadedScansArchiveDialog", "Najstarsze wgrane"), QStringLiteral("oldest"));
  sortBox_->addItem(QCoreApplication::translate("UploadedScansArchiveDialog", "Liczba aktów (malejąco)"), QStringLiteral("records"));
  // The activated signal comes only from a choice made by the user, not from a change of index in
  // code. The sort key travels as item data, so the visible text can be translated without
  // touching the comparison in filteredScans().
  connect(sortBox_, &QComboBox::activated, this, [this](int i) { setSort(sortBox_->itemData(i).toString()); });
  searchRow->addWidget(sortBox_);
  auto *refreshIcon = new QPushButton(QStringLiteral("⟳"), this);
  refreshIcon->setObjectName(QStringLiteral("scanArchiveRefreshIcon"));
  refreshIcon->setToolTip(QCoreApplication::translate("UploadedScansArchiveDialog", "Odśwież archiwum"));
  connect(refreshIcon, &QPushButton::clicked, this, [this] { loadScans(); });
  searchRow->addWidget(refreshIcon);
  column->addLayout(searchRow);

  // The pages are addressed by number in rebuild(): 0 is the loading text, 1 the grid and 2 the
  // empty notice. They get those numbers from the order of the addWidget() calls below, so a new
  // page belongs at the end.
  body_ = new QStackedWidget(this);
  auto *loading = new QLabel(QCoreApplication::translate("UploadedScansArchiveDialog", "Wczytywanie archiwum..."), body_);
  loading->setAlignment(Qt::AlignCenter);
  body_->addWidget(loading);
  auto *gridScroll = new QScrollArea(body_);
  gridScroll->setObjectName(QStringLiteral("scanArchiveGrid"));
  gridScroll->setWidgetResizable(true);
  gridScroll->setFrameShape(QFrame::NoFrame);
  grid_ = new QWidget(gridScroll);
  gridLayout_ = new QGridLayout(grid_);
  gridLayout_->setSpacing(14);
  gridScroll->setWidget(grid_);
  body_->addWidget(gridScroll);
  auto *empty = new QWidget(body_);
  empty->setObjectName(QStringLiteral("scanArchiveEmpty"));
  auto *emptyColumn = new QVBoxLayout(empty);
  emptyColumn->addStretch(1);
  auto *emptyIcon = new QLabel(QStringLiteral("🗂"), empty);
  emptyIcon->setAlignment(Qt::AlignCenter);
  emptyIcon->setStyleSheet(QStringLiteral("font-size: 36px;"));
  emptyColumn->addWidget(emptyIcon);
  auto *emptyTitle = new QLabel(QCoreApplication::translate("UploadedScansArchiveDialog", "Brak wgranych skanów spełniających wybrane kryteria"), empty);
  emptyTitle->setAlignment(Qt::AlignCenter);
  emptyTitle->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 15px;"));
  emptyColumn->addWidget(emptyTitle);
  auto *emptyText = new QLabel(QCoreApplication::translate("UploadedScansArchiveDialog", "Skany i zdjęcia wgrane w kartotekach podczas wprowadzania aktów lub importu "
                                              "rozkładówek ksiąg pojawią się w tym miejscu automatycznie."),
                               empty);
  emptyText->setAlignment(Qt::AlignCenter);
  emptyText->setWordWrap(true);
  emptyColumn->addWidget(emptyText);
  // Its visibility is set in rebuild(): it is offered when some filter or search is active, and
  // hidden when the archive itself holds nothing, as resetting would then change nothing.
  reset_ = new QPushButton(QCoreApplication::translate("UploadedScansArchiveDialog", "Zresetuj filtry"), empty);
  reset_->setObjectName(QStringLiteral("scanArchiveReset"));
  connect(reset_, &QPushButton::clicked, this, [this] { resetFilters(); });
  emptyColumn->addWidget(reset_, 0, Qt::AlignCenter);
  emptyColumn->addStretch(1);
  body_->addWidget(empty);
  column->addWidget(body_, 1);
  setMinimumHeight(640);
  // Has to come last: loadScans() calls rebuild(), which uses the total label, both button groups,
  // the grid layout, the page stack and the reset button without null checks.
  loadScans();
}

// Coroutines hold only weak pointers to this flag. When the members are destroyed after this body,
// the last shared owner goes and expired() turns true, which is how a coroutine resumed later
// learns that it must not use the widget.
UploadedScansArchiveDialog::~UploadedScansArchiveDialog() { *alive_ = false; }

// Reads the active parish at the moment of the call, so each load and deletion uses the one
// selected then. An empty string means none is active; the upload refuses to start in that case.
QString UploadedScansArchiveDialog::parishId() const {
  return container_->read(activeParishIdProvider).value_or(QString());
}

// The first rebuild() clears the old cards and selects the loading page, the second draws the new
// list. The archive returns its records directly, with no co_await between, so no other step of
// this dialog is interleaved by a suspension here.
void UploadedScansArchiveDialog::loadScans() {
  loading_ = true;
  rebuild();
  records_ = archive_->getScansForParish(parishId());
  loading_ = false;
  rebuild();
}

void UploadedScansArchiveDialog::setModeFilter(const QString &mode) {
  mode_ = mode;
  rebuild();
}

void UploadedScansArchiveDialog::setRegistryFilter(const QString &code) {
  registry_ = code;
  rebuild();
}

void UploadedScansArchiveDialog::setSearch(const QString &text) {
  search_ = text;
  rebuild();
}

void UploadedScansArchiveDialog::setSort(const QString &key) {
  sort_ = key;
  rebuild();
}

// Puts mode, register and search back to their neutral values but leaves the sort order as the
// user chose it. The buttons need no handling here, since rebuild() sets their checked state from
// the fields.
void UploadedScansArchiveDialog::resetFilters() {
  mode_ = QStringLiteral("all");
  registry_ = QStringLiteral("all");
  search_.clear();
  // Clearing the field would emit textChanged and run setSearch(), redrawing the grid once more
  // than needed. With signals blocked, the single rebuild() below covers all three changes.
  searchField_->blockSignals(true);
  searchField_->clear();
  searchField_->blockSignals(false);
  rebuild();
}

// Counts over all loaded records, whatever register or search is chosen, so the three mode numbers
// do not change while the user filters by those. With 6 single and 4 batch records they read 10, 6
// and 4.
int UploadedScansArchiveDialog::modeCount(const QString &mode) const {
  return int(std::count_if(records_.begin(), records_.end(), [&](const auto &r) { return archiveModePasses(r, mode); }));
}

// Counts within the chosen mode but ignores the search text. If 3 of 10 records are baptisms and 2
// of those were uploaded singly, the "chrzest" chip shows 3 under all modes and 2 under
// "pojedyncze".
int UploadedScansArchiveDialog::registryCount(const QString &code) const {
  return int(std::count_if(records_.begin(), records_.end(), [&](const UploadedScanRecord &r) {
    return archiveModePasses(r, mode_) && (code == QLatin1String("all") || scanRegistryFilterCode(r.sacramentType) == code);
  }));
}

// Applies mode, register and search together, then sorts a copy, so records_ keeps the order in
// which the archive gave it.
std::vector<UploadedScanRecord> UploadedScansArchiveDialog::filteredScans() const {
  std::vector<UploadedScanRecord> out;
  // Trimmed and lower-cased once before the loop, and compared with lower-cased fields. Typing "
  // Kow " gives "kow", which finds "Kowalski_1902.jpg"; a search of blanks alone becomes empty and
  // filters nothing.
  const QString needle = search_.trimmed().toLower();
  for (const UploadedScanRecord &r : records_) {
    if (!archiveModePasses(r, mode_)) continue;
    if (registry_ != QLatin1String("all") && scanRegistryFilterCode(r.sacramentType) != registry_) continue;
    // One hit in the file name, the summary or the register's displayed label is enough. As the
    // label is what the user sees, a search by register name follows the label's wording and not
    // the stored code.
    if (!needle.isEmpty() && !r.filename.toLower().contains(needle) && !r.summary.toLower().contains(needle) &&
        !scanSacramentLabel(r.sacramentType).toLower().contains(needle))
      continue;
    out.push_back(r);
  }
  // The sorts are stable: records with equal keys keep the archive's order. With record counts 1,
  // 4, 4 the two fours come first, in the order they had before. Any key other than "oldest" and
  // "records" falls to the last branch, newest first.
  if (sort_ == QLatin1String("oldest"))
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.timestamp < b.timestamp; });
  else if (sort_ == QLatin1String("records"))
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.recordsCount > b.recordsCount; });
  else
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.timestamp > b.timestamp; });
  return out;
}

// The single place where the fields become visible state. It can run at any time after
// construction, also while an upload is in progress, and draws everything from records_, the
// filter fields and loading_.
void UploadedScansArchiveDialog::rebuild() {
  // The total is that of the loaded archive, not of the filtered list, so it stays the same while
  // filters change.
  total_->setText(QCoreApplication::translate("UploadedScansArchiveDialog", "Razem: %1 skanów").arg(QString::number(records_.size())));
  const QStringList modeCodes = {QStringLiteral("all"), QStringLiteral("pojedyncze"), QStringLiteral("masowe")};
  const QStringList modeLabels = {QCoreApplication::translate("UploadedScansArchiveDialog", "Wszystkie tryby"), QCoreApplication::translate("UploadedScansArchiveDialog", "Pojedyncze (formularz)"),
                                  QCoreApplication::translate("UploadedScansArchiveDialog", "Masowe (księgi 3–8)")};
  for (int i = 0; i < modeCodes.size(); ++i) {
    auto *b = modes_->button(i);
    b->setText(modeLabels[i] + QStringLiteral("  ") + QString::number(modeCount(modeCodes[i])));
    // The button group is exclusive by default: Qt ignores unchecking its checked button, and
    // checking the new one releases the old. So the loop ends with the right button down even
    // though the old one may be visited first.
    b->setChecked(mode_ == modeCodes[i]);
    b->setStyleSheet(archivePill(mode_ == modeCodes[i]));
  }
  for (int i = 0; i < int(registryFilters().size()); ++i) {
    const auto [code, label] = registryFilters()[std::size_t(i)];
    auto *b = registries_->button(i);
    b->setText(label + QStringLiteral("  ") + QString::number(registryCount(code)));
    b->setChecked(registry_ == code);
    b->setStyleSheet(registry_ == code ? QStringLiteral("QPushButton { background: #D4AF37; color: #1e1e1e; border-radius: 12px; "
                                                        "padding: 4px 12px; font-weight: 600; }")
                                       : archivePill(false));
  }
  // The constructor's own load runs before show() has stored the clear button here, hence the null
  // check. show() sets the first visibility itself; later loads keep it current through this line.
  if (clear_) clear_->setVisible(!records_.empty());
  while (QLayoutItem *item = gridLayout_->takeAt(0)) {
    // Hidden at once: until its deletion an old card would stand over the new grid.
    if (QWidget *w = item->widget()) {
      w->hide();
      // Deletion waits for the event loop, so a card whose click handler is still running further
      // up the call stack is not destroyed underneath it.
      w->deleteLater();
    }
    // takeAt() hands the layout item to the caller. Deleting it frees only the item and not the
    // card, which is why the card is scheduled separately above.
    delete item;
  }
  // Leaves before any card is made. A filter changed during an upload therefore updates the
  // buttons and their counts, while the loading page stays in front until loading_ is cleared.
  if (loading_) {
    body_->setCurrentIndex(0);
    return;
  }
  const std::vector<UploadedScanRecord> shown = filteredScans();
  if (shown.empty()) {
    reset_->setVisible(mode_ != QLatin1String("all") || registry_ != QLatin1String("all") || !search_.trimmed().isEmpty());
    body_->setCurrentIndex(2);
    return;
  }
  QPointer<UploadedScansArchiveDialog> self(this);
  std::shared_ptr<UploadedScansHistoryService> archive = archive_;
  // Holds the archive service by shared pointer and not through this widget, so a card or lightbox
  // that is still reading bytes keeps the service alive even if the dialog has closed.
  ScanBytesLoader loader = [archive](UploadedScanRecord r) { return archive->getScanBytes(std::move(r)); };
  for (int i = 0; i < int(shown.size()); ++i) {
    // Copied, because the callbacks keep the record for as long as the card lives, while the
    // filtered list ends with this call.
    const UploadedScanRecord r = shown[std::size_t(i)];
    auto *card = new ScanCard(
        r, loader, [self, r] { if (self) platform::state::detach(self->openLightbox(r)); },
        [self, r] { if (self) platform::state::detach(self->downloadScan(r)); },
        [self, r] { if (self) platform::state::detach(self->deleteScan(r)); }, grid_);
    card->setObjectName(QStringLiteral("scanCard_") + r.id);
    card->setFixedHeight(260);
    // Three cards to a row, filled from left to right: index 4 lands in row 1, column 1, both
    // counted from 0.
    gridLayout_->addWidget(card, i / 3, i % 3);
  }
  body_->setCurrentIndex(1);
}

// Takes the files from choice to archive: parish check, file picker, settings dialog, then one
// recordScan() per file. Closing either dialog without a choice ends it silently, with nothing
// filed and the grid untouched.
QCoro::Task<> UploadedScansArchiveDialog::pickAndUploadScans() {
  // Fixed before the first wait, so every file of this run is filed under the parish that was
  // active at the click, even if the active one changes while the dialogs are open.
  const QString parish = parishId();
  if (parish.isEmpty()) {
    SarvelToast::show(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Wybierz lub skonfiguruj parafię przed wgraniem skanów."), SarvelToastType::warning,
                      std::nullopt, {}, 4000);
    co_return;
  }
  // Taken before the first suspension, because afterwards this widget may be gone and its members
  // could not be read to find out.
  std::weak_ptr<bool> alive = alive_;
  try {
    const QStringList extensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                    QStringLiteral("webp"), QStringLiteral("pdf")};
    auto picking = FileDialogs::instance().pickOpenFiles(extensions);
    const QStringList paths = co_await picking;
    if (paths.isEmpty() || alive.expired()) co_return;
    auto asking = askConfig_(int(paths.size()));
    const std::optional<ScanUploadConfig> config = co_await asking;
    if (!config || alive.expired()) co_return;
    // Set only once the settings are confirmed, so the grid stays visible behind the two dialogs
    // and gives way to the loading page just for the filing itself.
    loading_ = true;
    rebuild();
    int filed = 0;
    const bool batch = config->mode == ScanUploadMode::batch;
    for (const QString &path : paths) {
      QFile file(path);
      // The first file that cannot be opened ends the run through the catch below with the
      // system's error text. Files handled before it have already been filed and stay so.
      if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
      const QByteArray bytes = file.readAll();
      // An empty file is passed over without a message and is not counted: of five chosen files
      // with one empty, the closing toast reports 4.
      if (bytes.isEmpty()) continue;
      const QString name = QFileInfo(path).fileName();
      auto filing = archive_->recordScan(bytes, name,
                                         name.toLower().endsWith(QLatin1String(".pdf")) ? QStringLiteral("application/pdf")
                                                                                         : QStringLiteral("image/jpeg"),
                                         parish, batch ? 4 : 1, config->registerCode,
                                         batch ? QStringLiteral("Ręcznie wgrana rozkładówka księgi")
                                               : QStringLiteral("Ręcznie wgrany skan aktu"),
                                         config->mode);
      co_await filing;
      // Checked after each file, since the next round uses archive_ again. If the dialog is closed
      // midway, the files already filed stay and the rest are not started.
      if (alive.expired()) co_return;
      ++filed;
    }
    loadScans();
    SarvelToast::success(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Pomyślnie zaszyfrowano i zapisano %1 skanów w archiwum parafii.").arg(QString::number(filed)));
  } catch (const std::exception &e) {
    if (alive.expired()) co_return;
    // Without this reset rebuild() would stop at the loading page. On success loadScans() clears
    // the flag instead.
    loading_ = false;
    rebuild();
    SarvelToast::error(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Błąd podczas zapisywania skanów: %1").arg(QString::fromUtf8(e.what())));
  }
}

// The record is taken by value: the coroutine keeps its own copy across the confirmation, while
// the card that started it, and the copy held there, may be deleted by a rebuild in the meantime.
QCoro::Task<> UploadedScansArchiveDialog::deleteScan(UploadedScanRecord record) {
  std::weak_ptr<bool> alive = alive_;
  ConfirmDialogOptions options;
  options.message = QCoreApplication::translate("UploadedScansArchiveDialog", "Czy na pewno chcesz usunąć plik „") + record.filename +
                    QCoreApplication::translate("UploadedScansArchiveDialog", "” z historii skanów parafii? Wpisy już wprowadzone do księgi pozostaną nienaruszone.");
  options.confirmText = QCoreApplication::translate("UploadedScansArchiveDialog", "Usuń skan");
  options.cancelText = QCoreApplication::translate("UploadedScansArchiveDialog", "Anuluj");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Usunąć skan z archiwum?"), options);
  const std::optional<bool> confirmed = co_await asking;
  // Three cases end here with nothing deleted: the question was closed without an answer (no
  // value), it was answered with no (false), or this widget vanished while it was open.
  if (!confirmed || !*confirmed || alive.expired()) co_return;
  archive_->deleteScan(parishId(), record.id);
  loadScans();
  SarvelToast::info(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Skan został usunięty z archiwum."), 4000);
}

// Started by the button that show() places in the dialog's action row. Once confirmed, the reload
// finds the list empty, and rebuild() then hides that button and shows the empty notice.
QCoro::Task<> UploadedScansArchiveDialog::clearAll() {
  std::weak_ptr<bool> alive = alive_;
  ConfirmDialogOptions options;
  options.message = QCoreApplication::translate("UploadedScansArchiveDialog", "Ta operacja usunie wszystkie miniatury i historię wgranych skanów ksiąg tej parafii. "
                        "Zapisane dane w kartotekach parafialnych NIE zostaną zmienione.");
  options.confirmText = QCoreApplication::translate("UploadedScansArchiveDialog", "Wyczyść wszystko");
  options.cancelText = QCoreApplication::translate("UploadedScansArchiveDialog", "Anuluj");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Wyczyścić całe archiwum skanów?"), options);
  const std::optional<bool> confirmed = co_await asking;
  if (!confirmed || !*confirmed || alive.expired()) co_return;
  archive_->clearAllScans(parishId());
  loadScans();
  SarvelToast::info(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Wyczyszczono archiwum skanów parafii."), 4000);
}

// Nothing after the wait touches this widget, so no liveness check follows it. The lightbox's
// download goes through downloadScan() and thus asks for the same proof of identity as a card's
// own button.
QCoro::Task<> UploadedScansArchiveDialog::openLightbox(UploadedScanRecord record) {
  QPointer<UploadedScansArchiveDialog> self(this);
  std::shared_ptr<UploadedScansHistoryService> archive = archive_;
  ScanBytesLoader loader = [archive](UploadedScanRecord r) { return archive->getScanBytes(std::move(r)); };
  std::function<void()> download = [self, record] { if (self) platform::state::detach(self->downloadScan(record)); };
  auto showing = ScanLightbox::show(this, record, loader, download);
  co_await showing;
}

// The steps run in a fixed order: proof, reading the bytes, choosing a path, writing, audit entry,
// toast. Until the proof succeeds neither the bytes nor a path are asked for, and each call asks
// for a new proof.
QCoro::Task<> UploadedScansArchiveDialog::downloadScan(UploadedScanRecord record) {
  std::weak_ptr<bool> alive = alive_;
  auto proving = ScanDownloadAuthDialog::show(this, record, credentials_);
  const bool proven = co_await proving;
  if (!proven || alive.expired()) co_return;
  auto reading = archive_->getScanBytes(record);
  const std::optional<QByteArray> bytes = co_await reading;
  if (alive.expired()) co_return;
  // No value means that the archive could not deliver the plain bytes. This is settled before the
  // save dialog, so the user is not asked for a path to which nothing could be written.
  if (!bytes) {
    SarvelToast::show(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Nie udało się odszyfrować pliku do pobrania."), SarvelToastType::error,
                      std::nullopt, {}, 4000);
    co_return;
  }
  // The part after the last dot: "akt.1902.png" gives "png". A name without any dot is offered as
  // "jpg".
  const QString extension = record.filename.contains(QLatin1Char('.')) ? record.filename.section(QLatin1Char('.'), -1)
                                                                      : QStringLiteral("jpg");
  try {
    auto picking = FileDialogs::instance().pickSavePath(record.filename, QCoreApplication::translate("UploadedScansArchiveDialog", "Zapisz kopię skanu księgi"),
                                                        {extension});
    const std::optional<QString> path = co_await picking;
    if (!path || alive.expired()) co_return;
    QFile out(*path);
    // An existing file at the chosen path is emptied on opening. A write that takes fewer bytes
    // than the scan holds counts as a failure just like one that cannot open the file, and both
    // reach the error toast through the exception.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(*bytes) != bytes->size())
      throw std::runtime_error(out.errorString().toStdString());
    out.close();
    // The copy is already on disk at this point. An exception from the audit entry is kept in
    // here, because the outer handler would report it to the user as a failed write.
    try {
      Json metadata = Json::object();
      metadata["filename"] = record.filename;
      metadata["sacramentType"] = record.sacramentType;
      metadata["fileSizeBytes"] = record.fileSizeBytes;
      metadata["uploadMode"] = scanUploadModeCode(record.uploadMode);
      auto logging = container_->read(auditLogRepositoryProvider)
                         ->logCustomEvent(QStringLiteral("scan_download_authenticated"), QStringLiteral("uploaded_scans"),
                                          metadata, record.parishId, record.id);
      co_await logging;
    } catch (...) {
    }
    // Writing the entry is another suspension, so the dialog may have closed since the last check;
    // the toast needs it as its context.
    if (alive.expired()) co_return;
    SarvelToast::success(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Bezpiecznie wyeksportowano plik: %1").arg(record.filename));
  } catch (const std::exception &e) {
    if (alive.expired()) co_return;
    SarvelToast::error(this, QCoreApplication::translate("UploadedScansArchiveDialog", "Błąd zapisu pliku: %1").arg(QString::fromUtf8(e.what())));
  }
}

// Asks for register and mode and gives both back as one value, or none when the dialog is
// cancelled. It uses no member of an instance, only the context widget and the number of files for
// the notice.
QCoro::Task<std::optional<ScanUploadConfig>> UploadedScansArchiveDialog::askUploadConfig(QWidget *context, int files) {
  std::function<QWidget *(ModalRoute *)> builder = [files](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *info = new QLabel(QCoreApplication::translate("UploadedScansArchiveDialog", "🔒 Wybrano plików do wgrania: %1").arg(QString::number(files)) +
                                QCoreApplication::translate("UploadedScansArchiveDialog", ". Każdy plik zostanie zaszyfrowany dedykowanym kluczem Twojej parafii przed "
                                    "zapisem na dysk."),
                            content);
    info->setWordWrap(true);
    info->setStyleSheet(QStringLiteral("QLabel { border: 1px solid palette(mid); border-radius: 8px; padding: 8px; }"));
    column->addWidget(info);
    column->addWidget(new QLabel(QCoreApplication::translate("UploadedScansArchiveDialog", "Kartoteka docelowa"), content));
    auto *registers = new QComboBox(content);
    registers->setObjectName(QStringLiteral("scanUploadRegister"));
    // The label is shown and the code stored as item data. Qt selects the first item added to an
    // empty box, so "chrzest" is preset and currentData() holds a valid code even if the user
    // never opens the list.
    for (const auto &[code, label] : archiveRegisters()) registers->addItem(label, code);
    column->addWidget(registers);
    column->addWidget(new QLabel(QCoreApplication::translate("UploadedScansArchiveDialog", "Tryb archiwizacji"), content));
    auto *tiles = new QHBoxLayout;
    auto *single = new QPushButton(QCoreApplication::translate("UploadedScansArchiveDialog", "👤 Pojedynczy akt"), content);
    single->setObjectName(QStringLiteral("scanUploadSingle"));
    auto *spread = new QPushButton(QCoreApplication::translate("UploadedScansArchiveDialog", "📖 Rozkładówka (3-8)"), content);
    spread->setObjectName(QStringLiteral("scanUploadBatch"));
    for (QPushButton *b : {single, spread}) {
      b->setCheckable(true);
      b->setMinimumHeight(52);
      tiles->addWidget(b);
    }
    // The group makes the two tiles exclusive, and its ids are what the confirming button reads: 0
    // for a single record, 1 for a spread. One tile is checked from the start, so there is always
    // a choice to read.
    auto *group = new QButtonGroup(content);
    group->addButton(single, 0);
    group->addButton(spread, 1);
    single->setChecked(true);
    column->addLayout(tiles);
    auto *cancel = new LiquidHoverExpandButton(AppIcon::close, QCoreApplication::translate("UploadedScansArchiveDialog", "Anuluj"), [route] { route->pop(); },
                                               LiquidHoverExpandButton::Options{.alwaysExpanded = true});
    cancel->setObjectName(QStringLiteral("scanUploadCancel"));
    auto *confirm = new LiquidHoverExpandButton(
        WidgetIcon::lock, QCoreApplication::translate("UploadedScansArchiveDialog", "Zaszyfruj i zapisz"),
        [route, registers, group] {
          // Both widgets are read at the moment of the click, before the route closes, so the
          // values travel out in the result and nothing needs the dialog's widgets afterwards.
          route->pop(ScanUploadConfig{registers->currentData().toString(),
                                      group->checkedId() == 1 ? ScanUploadMode::batch : ScanUploadMode::single});
        },
        LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
    confirm->setObjectName(QStringLiteral("scanUploadConfirm"));
    AppDialog::Params p;
    p.title = QCoreApplication::translate("UploadedScansArchiveDialog", "Zapisz skany w archiwum");
    p.subtitle = QCoreApplication::translate("UploadedScansArchiveDialog", "Szyfrowanie AES-256 z izolacją parafii");
    p.icon = WidgetIcon::shield;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel, confirm};
    p.width = 480;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("scanUploadConfigDialog"));
    return dialog;
  };
  return showPremiumDialog<ScanUploadConfig>(context, builder);
}

// Opens the archive in a dialog frame and finishes when that frame closes. The boolean result type
// is only what the route needs; its value is not used.
QCoro::Task<> UploadedScansArchiveDialog::show(QWidget *context, platform::state::ProviderContainer &container) {
  platform::state::ProviderContainer *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c](ModalRoute *route) -> QWidget * {
    // Constructing the widget already loads the scans, so loaded() below can be asked at once.
    auto *archive = new UploadedScansArchiveDialog(*c);
    QPointer<UploadedScansArchiveDialog> self(archive);
    // Lives in the frame's action row, outside the archive widget, so its callback holds a guarded
    // pointer and does nothing once the archive is gone.
    auto *clear = new LiquidHoverExpandButton(
        WidgetIcon::deleteBin, QCoreApplication::translate("UploadedScansArchiveDialog", "Wyczyść archiwum"),
        [self] { if (self) platform::state::detach(self->clearAll()); },
        LiquidHoverExpandButton::Options{.accentColor = QColor(0xC6, 0x28, 0x28), .alwaysExpanded = true});
    clear->setObjectName(QStringLiteral("scanArchiveClear"));
    archive->clear_ = clear;
    // The load inside the constructor came before the button was stored, so its starting
    // visibility has to be set by hand here.
    clear->setVisible(!archive->loaded().empty());
    auto *close = new LiquidHoverExpandButton(WidgetIcon::check, QCoreApplication::translate("UploadedScansArchiveDialog", "Zamknij"), [route] { route->pop(); },
                                              LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
    close->setObjectName(QStringLiteral("scanArchiveClose"));
    AppDialog::Params p;
    p.title = QCoreApplication::translate("UploadedScansArchiveDialog", "Wgrane skany ksiąg");
    p.icon = WidgetIcon::history;
    p.content = archive;
    p.actions = std::vector<QWidget *>{clear, close};
    p.width = 1020;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("scanArchiveDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_await showing;
}

}  // namespace sarvel
