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

#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/sarvel_toast.h"
#include "features/audit_logs/domain/repositories/audit_log_repository.h"
#include "features/audit_logs/presentation/providers/audit_log_providers.h"
#include "features/ocr/presentation/widgets/scan_card.h"
#include "platform/json/json.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

// Each register's code beside the name its scans are filed under.
std::vector<std::pair<QString, QString>> archiveRegisters() {
  std::vector<std::pair<QString, QString>> out;
  for (const char *code : {"chrzest", "bierzmowanie", "slub", "komunia", "zgon", "rodzina", "intencja", "ofiara"})
    out.emplace_back(QLatin1String(code), scanSacramentLabel(QLatin1String(code)));
  return out;
}

bool archiveModePasses(const UploadedScanRecord &r, const QString &mode) {
  if (mode == QLatin1String("pojedyncze")) return r.uploadMode == ScanUploadMode::single;
  if (mode == QLatin1String("masowe")) return r.uploadMode == ScanUploadMode::batch;
  return true;
}

QString archivePill(bool on) {
  return on ? QStringLiteral("QPushButton { background: palette(highlight); color: palette(highlighted-text); border-radius: "
                             "12px; padding: 4px 12px; font-weight: 600; }")
            : QStringLiteral("QPushButton { border: 1px solid palette(mid); border-radius: 12px; padding: 4px 12px; }");
}

}  // namespace

std::vector<std::pair<QString, QString>> UploadedScansArchiveDialog::registryFilters() {
  return [] {
    std::vector<std::pair<QString, QString>> out{{QStringLiteral("all"), tr4("Wszystkie kartoteki", "All registers", "Tous les registres", "Tutti i registri")}};
    for (const auto &r : archiveRegisters()) out.push_back(r);
    return out;
  }();
}

UploadedScansArchiveDialog::UploadedScansArchiveDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(&container), alive_(std::make_shared<bool>(true)) {
  setObjectName(QStringLiteral("scanArchive"));
  archive_ = container.read(uploadedScansHistoryServiceProvider);
  credentials_ = ScanDownloadCredentials::of(container);
  askConfig_ = [this](int files) { return askUploadConfig(this, files); };
  const auto parish = container.read(currentParishProvider);
  QPointer<UploadedScansArchiveDialog> self(this);

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto *head = new QHBoxLayout;
  auto *text = new QLabel(tr4("Cyfrowe archiwum skanów i zdjęć przetworzonych w kartotekach kancelaryjnych parafii.", "A digital archive of the scans and photos processed in the parish office's registers.", "Archive numérique des scans et photos traités dans les registres du secrétariat paroissial.", "Archivio digitale delle scansioni e delle foto elaborate nei registri della segreteria parrocchiale."), this);
  text->setWordWrap(true);
  head->addWidget(text, 1);
  auto *badges = new QHBoxLayout;
  auto *parishBadge = new QLabel(QStringLiteral("⛪ ") + (parish && !parish->name.isEmpty() ? parish->name : tr4("Parafia", "Parish", "Paroisse", "Parrocchia")), this);
  parishBadge->setObjectName(QStringLiteral("scanArchiveParish"));
  parishBadge->setStyleSheet(QStringLiteral("QLabel { border: 1px solid palette(mid); border-radius: 10px; padding: 2px 8px; }"));
  badges->addWidget(parishBadge);
  auto *lock = new QLabel(tr4("🔒 Zaszyfrowano AES-256 (Klucz parafii)", "🔒 Encrypted AES-256 (parish key)", "🔒 Chiffré AES-256 (clé de la paroisse)", "🔒 Cifrato AES-256 (chiave della parrocchia)"), this);
  lock->setStyleSheet(QStringLiteral("QLabel { color: #047857; border: 1px solid #10b981; border-radius: 10px; padding: 2px 8px; }"));
  badges->addWidget(lock);
  badges->addStretch(1);
  auto *upload = new LiquidHoverExpandButton(WidgetIcon::upload, tr4("Wgraj skany", "Upload scans", "Importer des scans", "Carica scansioni"),
                                             [self] { if (self) platform::state::detach(self->pickAndUploadScans()); },
                                             LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true}, this);
  upload->setObjectName(QStringLiteral("scanArchiveUpload"));
  head->addWidget(upload);
  auto *refresh = new LiquidHoverExpandButton(WidgetIcon::refresh, tr4("Odśwież", "Refresh", "Actualiser", "Aggiorna"), [self] { if (self) self->loadScans(); },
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
  modeBar->addWidget(new QLabel(tr4("Tryb wgrania:", "Upload mode:", "Mode d'import :", "Modalità di caricamento:"), this));
  modes_ = new QButtonGroup(this);
  const QStringList modeCodes = {QStringLiteral("all"), QStringLiteral("pojedyncze"), QStringLiteral("masowe")};
  for (int i = 0; i < modeCodes.size(); ++i) {
    auto *b = new QPushButton(this);
    b->setObjectName(QStringLiteral("scanArchiveMode_") + modeCodes[i]);
    b->setCheckable(true);
    modes_->addButton(b, i);
    modeBar->addWidget(b);
    const QString code = modeCodes[i];
    connect(b, &QPushButton::clicked, this, [this, code] { setModeFilter(code); });
  }
  modeBar->addStretch(1);
  column->addLayout(modeBar);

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
  searchField_->setPlaceholderText(tr4("Szukaj po nazwie pliku, nazwisku, dacie...", "Search by file name, surname, date...", "Rechercher par nom de fichier, nom, date...", "Cerca per nome file, cognome, data..."));
  searchField_->setClearButtonEnabled(true);
  connect(searchField_, &QLineEdit::textChanged, this, [this](const QString &t) { setSearch(t); });
  searchRow->addWidget(searchField_, 1);
  sortBox_ = new QComboBox(this);
  sortBox_->setObjectName(QStringLiteral("scanArchiveSort"));
  sortBox_->addItem(tr4("Najnowsze wgrane", "Newest uploads", "Derniers importés", "Caricati più di recente"), QStringLiteral("newest"));
  sortBox_->addItem(tr4("Najstarsze wgrane", "Oldest uploads", "Premiers importés", "Caricati meno di recente"), QStringLiteral("oldest"));
  sortBox_->addItem(tr4("Liczba aktów (malejąco)", "Number of entries (descending)", "Nombre d'actes (décroissant)", "Numero di atti (decrescente)"), QStringLiteral("records"));
  connect(sortBox_, &QComboBox::activated, this, [this](int i) { setSort(sortBox_->itemData(i).toString()); });
  searchRow->addWidget(sortBox_);
  auto *refreshIcon = new QPushButton(QStringLiteral("⟳"), this);
  refreshIcon->setObjectName(QStringLiteral("scanArchiveRefreshIcon"));
  refreshIcon->setToolTip(tr4("Odśwież archiwum", "Refresh archive", "Actualiser l'archive", "Aggiorna l'archivio"));
  connect(refreshIcon, &QPushButton::clicked, this, [this] { loadScans(); });
  searchRow->addWidget(refreshIcon);
  column->addLayout(searchRow);

  body_ = new QStackedWidget(this);
  auto *loading = new QLabel(tr4("Wczytywanie archiwum...", "Loading archive...", "Chargement de l'archive...", "Caricamento dell'archivio..."), body_);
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
  auto *emptyTitle = new QLabel(tr4("Brak wgranych skanów spełniających wybrane kryteria", "No uploaded scans match the chosen criteria", "Aucun scan importé ne correspond aux critères choisis", "Nessuna scansione caricata corrisponde ai criteri scelti"), empty);
  emptyTitle->setAlignment(Qt::AlignCenter);
  emptyTitle->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 15px;"));
  emptyColumn->addWidget(emptyTitle);
  auto *emptyText = new QLabel(tr4("Skany i zdjęcia wgrane w kartotekach podczas wprowadzania aktów lub importu "
                                              "rozkładówek ksiąg pojawią się w tym miejscu automatycznie.",
                                  "Scans and photos uploaded in the registers while entering records or importing "
                                  "register spreads appear here automatically.",
                                  "Les scans et photos importés dans les registres lors de la saisie des actes ou de l'import "
                                  "de doubles pages apparaîtront ici automatiquement.",
                                  "Le scansioni e le foto caricate nei registri durante l'inserimento degli atti o l'importazione "
                                  "delle doppie pagine compariranno qui automaticamente."),
                               empty);
  emptyText->setAlignment(Qt::AlignCenter);
  emptyText->setWordWrap(true);
  emptyColumn->addWidget(emptyText);
  reset_ = new QPushButton(tr4("Zresetuj filtry", "Reset filters", "Réinitialiser les filtres", "Azzera i filtri"), empty);
  reset_->setObjectName(QStringLiteral("scanArchiveReset"));
  connect(reset_, &QPushButton::clicked, this, [this] { resetFilters(); });
  emptyColumn->addWidget(reset_, 0, Qt::AlignCenter);
  emptyColumn->addStretch(1);
  body_->addWidget(empty);
  column->addWidget(body_, 1);
  setMinimumHeight(640);
  loadScans();
}

UploadedScansArchiveDialog::~UploadedScansArchiveDialog() { *alive_ = false; }

QString UploadedScansArchiveDialog::parishId() const {
  const auto parish = container_->read(currentParishProvider);
  return parish ? parish->id : QString();
}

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

void UploadedScansArchiveDialog::resetFilters() {
  mode_ = QStringLiteral("all");
  registry_ = QStringLiteral("all");
  search_.clear();
  searchField_->blockSignals(true);
  searchField_->clear();
  searchField_->blockSignals(false);
  rebuild();
}

int UploadedScansArchiveDialog::modeCount(const QString &mode) const {
  return int(std::count_if(records_.begin(), records_.end(), [&](const auto &r) { return archiveModePasses(r, mode); }));
}

int UploadedScansArchiveDialog::registryCount(const QString &code) const {
  return int(std::count_if(records_.begin(), records_.end(), [&](const UploadedScanRecord &r) {
    return archiveModePasses(r, mode_) && (code == QLatin1String("all") || scanRegistryFilterCode(r.sacramentType) == code);
  }));
}

std::vector<UploadedScanRecord> UploadedScansArchiveDialog::filteredScans() const {
  std::vector<UploadedScanRecord> out;
  const QString needle = search_.trimmed().toLower();
  for (const UploadedScanRecord &r : records_) {
    if (!archiveModePasses(r, mode_)) continue;
    if (registry_ != QLatin1String("all") && scanRegistryFilterCode(r.sacramentType) != registry_) continue;
    if (!needle.isEmpty() && !r.filename.toLower().contains(needle) && !r.summary.toLower().contains(needle) &&
        !scanSacramentLabel(r.sacramentType).toLower().contains(needle))
      continue;
    out.push_back(r);
  }
  if (sort_ == QLatin1String("oldest"))
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.timestamp < b.timestamp; });
  else if (sort_ == QLatin1String("records"))
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.recordsCount > b.recordsCount; });
  else
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.timestamp > b.timestamp; });
  return out;
}

void UploadedScansArchiveDialog::rebuild() {
  total_->setText(tr4("Razem: ", "Total: ", "Total : ", "Totale: ") + QString::number(records_.size()) + tr4(" skanów", " scans", " scans", " scansioni"));
  const QStringList modeCodes = {QStringLiteral("all"), QStringLiteral("pojedyncze"), QStringLiteral("masowe")};
  const QStringList modeLabels = {tr4("Wszystkie tryby", "All modes", "Tous les modes", "Tutte le modalità"), tr4("Pojedyncze (formularz)", "Single (form)", "Unitaire (formulaire)", "Singola (modulo)"),
                                  tr4("Masowe (księgi 3–8)", "Bulk (register spreads 3–8)", "En masse (registres 3–8)", "In blocco (registri 3–8)")};
  for (int i = 0; i < modeCodes.size(); ++i) {
    auto *b = modes_->button(i);
    b->setText(modeLabels[i] + QStringLiteral("  ") + QString::number(modeCount(modeCodes[i])));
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
  if (clear_) clear_->setVisible(!records_.empty());
  while (QLayoutItem *item = gridLayout_->takeAt(0)) {
    // Hidden at once: until its deletion an old card would stand over the new grid.
    if (QWidget *w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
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
  ScanBytesLoader loader = [archive](UploadedScanRecord r) { return archive->getScanBytes(std::move(r)); };
  for (int i = 0; i < int(shown.size()); ++i) {
    const UploadedScanRecord r = shown[std::size_t(i)];
    auto *card = new ScanCard(
        r, loader, [self, r] { if (self) platform::state::detach(self->openLightbox(r)); },
        [self, r] { if (self) platform::state::detach(self->downloadScan(r)); },
        [self, r] { if (self) platform::state::detach(self->deleteScan(r)); }, grid_);
    card->setObjectName(QStringLiteral("scanCard_") + r.id);
    card->setFixedHeight(260);
    gridLayout_->addWidget(card, i / 3, i % 3);
  }
  body_->setCurrentIndex(1);
}

QCoro::Task<> UploadedScansArchiveDialog::pickAndUploadScans() {
  const QString parish = parishId();
  if (parish.isEmpty()) {
    SarvelToast::show(this, tr4("Wybierz lub skonfiguruj parafię przed wgraniem skanów.", "Choose or set up a parish before uploading scans.", "Choisissez ou configurez une paroisse avant d'importer des scans.", "Scegli o configura una parrocchia prima di caricare le scansioni."), SarvelToastType::warning,
                      std::nullopt, {}, 4000);
    co_return;
  }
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
    loading_ = true;
    rebuild();
    int filed = 0;
    const bool batch = config->mode == ScanUploadMode::batch;
    for (const QString &path : paths) {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
      const QByteArray bytes = file.readAll();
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
      if (alive.expired()) co_return;
      ++filed;
    }
    loadScans();
    SarvelToast::success(this, tr4("Pomyślnie zaszyfrowano i zapisano ", "Encrypted and saved ", "Chiffrement et enregistrement réussis de ", "Cifrate e salvate ") + QString::number(filed) +
                                   tr4(" skanów w archiwum parafii.", " scans in the parish archive.", " scans dans l'archive de la paroisse.", " scansioni nell'archivio della parrocchia."));
  } catch (const std::exception &e) {
    if (alive.expired()) co_return;
    loading_ = false;
    rebuild();
    SarvelToast::error(this, tr4("Błąd podczas zapisywania skanów: ", "Error while saving the scans: ", "Erreur lors de l'enregistrement des scans : ", "Errore durante il salvataggio delle scansioni: ") + QString::fromUtf8(e.what()));
  }
}

QCoro::Task<> UploadedScansArchiveDialog::deleteScan(UploadedScanRecord record) {
  std::weak_ptr<bool> alive = alive_;
  ConfirmDialogOptions options;
  options.message = tr4("Czy na pewno chcesz usunąć plik „", "Are you sure you want to delete the file “", "Voulez-vous vraiment supprimer le fichier « ", "Vuoi davvero eliminare il file «") + record.filename +
                    tr4("” z historii skanów parafii? Wpisy już wprowadzone do księgi pozostaną nienaruszone.", "” from the parish scan history? Entries already in the register stay untouched.", " » de l'historique des scans de la paroisse ? Les actes déjà saisis dans le registre restent intacts.", "» dalla cronologia delle scansioni della parrocchia? Gli atti già inseriti nel registro restano invariati.");
  options.confirmText = tr4("Usuń skan", "Delete scan", "Supprimer le scan", "Elimina scansione");
  options.cancelText = tr4("Anuluj", "Cancel", "Annuler", "Annulla");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, QStringLiteral("Usunąć skan z archiwum?"), options);
  const std::optional<bool> confirmed = co_await asking;
  if (!confirmed || !*confirmed || alive.expired()) co_return;
  archive_->deleteScan(parishId(), record.id);
  loadScans();
  SarvelToast::info(this, tr4("Skan został usunięty z archiwum.", "The scan was removed from the archive.", "Le scan a été supprimé de l'archive.", "La scansione è stata rimossa dall'archivio."), 4000);
}

QCoro::Task<> UploadedScansArchiveDialog::clearAll() {
  std::weak_ptr<bool> alive = alive_;
  ConfirmDialogOptions options;
  options.message = tr4("Ta operacja usunie wszystkie miniatury i historię wgranych skanów ksiąg tej parafii. "
                        "Zapisane dane w kartotekach parafialnych NIE zostaną zmienione.",
                        "This removes all thumbnails and the history of uploaded register scans of this parish. "
                        "The data saved in the parish registers will NOT change.",
                        "Cette opération supprime toutes les miniatures et l'historique des scans importés de cette paroisse. "
                        "Les données enregistrées dans les registres NE seront PAS modifiées.",
                        "Questa operazione elimina tutte le miniature e la cronologia delle scansioni caricate di questa parrocchia. "
                        "I dati salvati nei registri parrocchiali NON verranno modificati.");
  options.confirmText = tr4("Wyczyść wszystko", "Clear everything", "Tout effacer", "Cancella tutto");
  options.cancelText = tr4("Anuluj", "Cancel", "Annuler", "Annulla");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, QStringLiteral("Wyczyścić całe archiwum skanów?"), options);
  const std::optional<bool> confirmed = co_await asking;
  if (!confirmed || !*confirmed || alive.expired()) co_return;
  archive_->clearAllScans(parishId());
  loadScans();
  SarvelToast::info(this, tr4("Wyczyszczono archiwum skanów parafii.", "The parish scan archive was cleared.", "L'archive des scans de la paroisse a été vidée.", "L'archivio delle scansioni della parrocchia è stato svuotato."), 4000);
}

QCoro::Task<> UploadedScansArchiveDialog::openLightbox(UploadedScanRecord record) {
  QPointer<UploadedScansArchiveDialog> self(this);
  std::shared_ptr<UploadedScansHistoryService> archive = archive_;
  ScanBytesLoader loader = [archive](UploadedScanRecord r) { return archive->getScanBytes(std::move(r)); };
  std::function<void()> download = [self, record] { if (self) platform::state::detach(self->downloadScan(record)); };
  auto showing = ScanLightbox::show(this, record, loader, download);
  co_await showing;
}

QCoro::Task<> UploadedScansArchiveDialog::downloadScan(UploadedScanRecord record) {
  std::weak_ptr<bool> alive = alive_;
  auto proving = ScanDownloadAuthDialog::show(this, record, credentials_);
  const bool proven = co_await proving;
  if (!proven || alive.expired()) co_return;
  auto reading = archive_->getScanBytes(record);
  const std::optional<QByteArray> bytes = co_await reading;
  if (alive.expired()) co_return;
  if (!bytes) {
    SarvelToast::show(this, tr4("Nie udało się odszyfrować pliku do pobrania.", "Could not decrypt the file for download.", "Impossible de déchiffrer le fichier à télécharger.", "Impossibile decifrare il file da scaricare."), SarvelToastType::error,
                      std::nullopt, {}, 4000);
    co_return;
  }
  const QString extension = record.filename.contains(QLatin1Char('.')) ? record.filename.section(QLatin1Char('.'), -1)
                                                                      : QStringLiteral("jpg");
  try {
    auto picking = FileDialogs::instance().pickSavePath(record.filename, tr4("Zapisz kopię skanu księgi", "Save a copy of the register scan", "Enregistrer une copie du scan du registre", "Salva una copia della scansione del registro"),
                                                        {extension});
    const std::optional<QString> path = co_await picking;
    if (!path || alive.expired()) co_return;
    QFile out(*path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(*bytes) != bytes->size())
      throw std::runtime_error(out.errorString().toStdString());
    out.close();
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
    if (alive.expired()) co_return;
    SarvelToast::success(this, tr4("Bezpiecznie wyeksportowano plik: ", "File exported safely: ", "Fichier exporté en toute sécurité : ", "File esportato in modo sicuro: ") + record.filename);
  } catch (const std::exception &e) {
    if (alive.expired()) co_return;
    SarvelToast::error(this, tr4("Błąd zapisu pliku: ", "Error writing the file: ", "Erreur d'écriture du fichier : ", "Errore di scrittura del file: ") + QString::fromUtf8(e.what()));
  }
}

QCoro::Task<std::optional<ScanUploadConfig>> UploadedScansArchiveDialog::askUploadConfig(QWidget *context, int files) {
  std::function<QWidget *(ModalRoute *)> builder = [files](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *info = new QLabel(tr4("🔒 Wybrano plików do wgrania: ", "🔒 Files chosen for upload: ", "🔒 Fichiers choisis pour l'import : ", "🔒 File scelti per il caricamento: ") + QString::number(files) +
                                tr4(". Każdy plik zostanie zaszyfrowany dedykowanym kluczem Twojej parafii przed "
                                    "zapisem na dysk.",
                                    ". Each file is encrypted with your parish's own key before it is written to disk.",
                                    ". Chaque fichier sera chiffré avec la clé propre à votre paroisse avant l'écriture sur le disque.",
                                    ". Ogni file verrà cifrato con la chiave dedicata della tua parrocchia prima del salvataggio su disco."),
                            content);
    info->setWordWrap(true);
    info->setStyleSheet(QStringLiteral("QLabel { border: 1px solid palette(mid); border-radius: 8px; padding: 8px; }"));
    column->addWidget(info);
    column->addWidget(new QLabel(tr4("Kartoteka docelowa", "Target register", "Registre de destination", "Registro di destinazione"), content));
    auto *registers = new QComboBox(content);
    registers->setObjectName(QStringLiteral("scanUploadRegister"));
    for (const auto &[code, label] : archiveRegisters()) registers->addItem(label, code);
    column->addWidget(registers);
    column->addWidget(new QLabel(tr4("Tryb archiwizacji", "Archiving mode", "Mode d'archivage", "Modalità di archiviazione"), content));
    auto *tiles = new QHBoxLayout;
    auto *single = new QPushButton(tr4("👤 Pojedynczy akt", "👤 Single entry", "👤 Acte unique", "👤 Atto singolo"), content);
    single->setObjectName(QStringLiteral("scanUploadSingle"));
    auto *spread = new QPushButton(tr4("📖 Rozkładówka (3-8)", "📖 Spread (3-8)", "📖 Double page (3-8)", "📖 Doppia pagina (3-8)"), content);
    spread->setObjectName(QStringLiteral("scanUploadBatch"));
    for (QPushButton *b : {single, spread}) {
      b->setCheckable(true);
      b->setMinimumHeight(52);
      tiles->addWidget(b);
    }
    auto *group = new QButtonGroup(content);
    group->addButton(single, 0);
    group->addButton(spread, 1);
    single->setChecked(true);
    column->addLayout(tiles);
    auto *cancel = new LiquidHoverExpandButton(AppIcon::close, tr4("Anuluj", "Cancel", "Annuler", "Annulla"), [route] { route->pop(); },
                                               LiquidHoverExpandButton::Options{.alwaysExpanded = true});
    cancel->setObjectName(QStringLiteral("scanUploadCancel"));
    auto *confirm = new LiquidHoverExpandButton(
        WidgetIcon::lock, tr4("Zaszyfruj i zapisz", "Encrypt and save", "Chiffrer et enregistrer", "Cifra e salva"),
        [route, registers, group] {
          route->pop(ScanUploadConfig{registers->currentData().toString(),
                                      group->checkedId() == 1 ? ScanUploadMode::batch : ScanUploadMode::single});
        },
        LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
    confirm->setObjectName(QStringLiteral("scanUploadConfirm"));
    AppDialog::Params p;
    p.title = tr4("Zapisz skany w archiwum", "Save scans in the archive", "Enregistrer les scans dans l'archive", "Salva le scansioni nell'archivio");
    p.subtitle = tr4("Szyfrowanie AES-256 z izolacją parafii", "AES-256 encryption with parish isolation", "Chiffrement AES-256 avec isolation de la paroisse", "Cifratura AES-256 con isolamento della parrocchia");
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

QCoro::Task<> UploadedScansArchiveDialog::show(QWidget *context, platform::state::ProviderContainer &container) {
  platform::state::ProviderContainer *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c](ModalRoute *route) -> QWidget * {
    auto *archive = new UploadedScansArchiveDialog(*c);
    QPointer<UploadedScansArchiveDialog> self(archive);
    auto *clear = new LiquidHoverExpandButton(
        WidgetIcon::deleteBin, tr4("Wyczyść archiwum", "Clear archive", "Vider l'archive", "Svuota l'archivio"),
        [self] { if (self) platform::state::detach(self->clearAll()); },
        LiquidHoverExpandButton::Options{.accentColor = QColor(0xC6, 0x28, 0x28), .alwaysExpanded = true});
    clear->setObjectName(QStringLiteral("scanArchiveClear"));
    archive->clear_ = clear;
    clear->setVisible(!archive->loaded().empty());
    auto *close = new LiquidHoverExpandButton(WidgetIcon::check, tr4("Zamknij", "Close", "Fermer", "Chiudi"), [route] { route->pop(); },
                                              LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
    close->setObjectName(QStringLiteral("scanArchiveClose"));
    AppDialog::Params p;
    p.title = tr4("Wgrane skany ksiąg", "Uploaded register scans", "Scans des registres importés", "Scansioni dei registri caricate");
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
