#include "features/superadmin/presentation/dialogs/parish_data_transfer_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/widgets/app_dialog.h"
#include "core/widgets/error_handlers.h"
#include "core/widgets/sarvel_toast.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {
const char *const kScopes[5][2] = {{"registers", "Księgi metrykalne (chrzty, śluby, zgony)|Registers (baptisms, marriages, deaths)|Registres (baptêmes, mariages, décès)|Registri (battesimi, matrimoni, decessi)"},
                                   {"parishioners", "Kartoteka wiernych i parafianie|Records of the faithful and parishioners|Fichier des fidèles et paroissiens|Archivio dei fedeli e parrocchiani"},
                                   {"families", "Kartoteka rodzin i adresy|Family records and addresses|Fichier des familles et adresses|Schedario delle famiglie e indirizzi"},
                                   {"intentions", "Księga intencji mszalnych|Mass intention book|Livre des intentions de messe|Libro delle intenzioni di messa"},
                                   {"offerings", "Rejestr ofiar i transakcji|Offerings and transactions|Offrandes et transactions|Offerte e transazioni"}};

// The dump's own parish, when the pasted text is a dump object that names one.
std::optional<QString> dumpParishOf(const QString &text) {
  const auto parsed = json::tryParse(text.trimmed().toUtf8());
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return superadmin_json::text(*parsed, "parish_id");
}

bool sameName(const QString &typed, const QString &name) { return typed.trimmed().toLower() == name.trimmed().toLower(); }
}  // namespace

ParishDataTransferDialog::ParishDataTransferDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                   SuperadminParishOverview parish, QWidget *parent)
    : QWidget(parent), container_(container), route_(route), parish_(std::move(parish)) {
  setObjectName(QStringLiteral("ParishDataTransferDialog"));
  setMinimumWidth(540);
  auto *layout = new QVBoxLayout(this);
  auto *segments = new QHBoxLayout;
  exportSegment_ = new QPushButton(tr4("Eksport", "Export", "Export", "Esportazione"));
  exportSegment_->setObjectName(QStringLiteral("transfer_mode_export"));
  importSegment_ = new QPushButton(tr4("Import", "Import", "Import", "Importazione"));
  importSegment_->setObjectName(QStringLiteral("transfer_mode_import"));
  connect(exportSegment_, &QPushButton::clicked, this, [this] { setMode(TransferMode::exportData); });
  connect(importSegment_, &QPushButton::clicked, this, [this] { setMode(TransferMode::importData); });
  segments->addWidget(exportSegment_, 1);
  segments->addWidget(importSegment_, 1);
  layout->addLayout(segments);

  pages_ = new QStackedWidget;
  auto *exportPage = new QWidget;
  auto *el = new QVBoxLayout(exportPage);
  el->addWidget(console::label(tr4("Zakres tabel:", "Tables:", "Tables :", "Tabelle:"), 10, true));
  for (int i = 0; i < 5; ++i) {
    scope_[i] = new QCheckBox(pickDescribed(QString::fromUtf8(kScopes[i][1])));
    scope_[i]->setObjectName(QStringLiteral("transfer_scope_") + QString::fromLatin1(kScopes[i][0]));
    scope_[i]->setChecked(true);
    el->addWidget(scope_[i]);
  }
  pages_->addWidget(exportPage);
  auto *importPage = new QWidget;
  auto *il = new QVBoxLayout(importPage);
  il->addWidget(console::label(tr4("Wklej zrzut danych JSON:", "Paste the JSON data dump:", "Collez l'export de données JSON :", "Incolla l'esportazione dei dati JSON:"), 10, true));
  paste_ = new QPlainTextEdit;
  paste_->setObjectName(QStringLiteral("transfer_paste"));
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPointSize(10);
  paste_->setFont(mono);
  paste_->setFixedHeight(7 * paste_->fontMetrics().lineSpacing() + 12);
  paste_->setPlaceholderText(QStringLiteral("{\n  \"version\": \"1.0\",\n  \"parish_id\": \"%1\",\n  \"tables\": { ... }\n}").arg(parish_.parishId));
  connect(paste_, &QPlainTextEdit::textChanged, this, [this] { checkPasted(); });
  il->addWidget(paste_);
  dumpParish_ = console::label(QString(), 9, false, console::kMuted);
  dumpParish_->setObjectName(QStringLiteral("transfer_dump_parish"));
  il->addWidget(dumpParish_);
  confirmLabel_ = console::label(tr4("Zrzut pochodzi z innej parafii. Aby zapisać go w parafii „%1”, wpisz jej pełną nazwę:", "The dump comes from another parish. To save it into the parish “%1”, type its full name:", "L'export provient d'une autre paroisse. Pour l'enregistrer dans la paroisse « %1 », saisissez son nom complet :", "L'esportazione proviene da un'altra parrocchia. Per salvarla nella parrocchia «%1», scrivi il suo nome completo:").arg(parish_.name),
                                 9, true, QColor(0xB4, 0x53, 0x09));
  il->addWidget(confirmLabel_);
  confirmName_ = new QLineEdit;
  confirmName_->setObjectName(QStringLiteral("transfer_confirm_name"));
  confirmName_->setPlaceholderText(tr4("Wpisz nazwę parafii...", "Type the parish name...", "Saisissez le nom de la paroisse...", "Scrivi il nome della parrocchia..."));
  connect(confirmName_, &QLineEdit::textChanged, this, [this] { refresh(); });
  il->addWidget(confirmName_);
  il->addWidget(console::label(tr4("\u26A0\uFE0F Uwaga: Import nadpisze lub scali rekordy zgodnie z identyfikatorami UUID w bazie.", "\u26A0\uFE0F Note: the import overwrites or merges records by their UUIDs in the database.", "\u26A0\uFE0F Attention : l'import écrase ou fusionne les enregistrements selon leurs UUID.", "\u26A0\uFE0F Attenzione: l'importazione sovrascrive o unisce i record in base ai loro UUID."), 9, false,
                               QColor(0xB4, 0x53, 0x09)));
  pages_->addWidget(importPage);
  layout->addWidget(pages_);

  status_ = console::label(QString(), 10);
  status_->setObjectName(QStringLiteral("transfer_status"));
  layout->addWidget(status_);
  summary_ = new QWidget;
  summary_->setObjectName(QStringLiteral("transfer_summary"));
  new QVBoxLayout(summary_);
  layout->addWidget(summary_);

  close_ = new QPushButton;
  close_->setProperty("variant", QStringLiteral("outlined"));
  close_->setObjectName(QStringLiteral("transfer_close"));
  connect(close_, &QPushButton::clicked, this, [this] {
    if (!processing_ && route_) route_->pop(success_);
  });
  copy_ = new QPushButton(tr4("Kopiuj JSON", "Copy JSON", "Copier le JSON", "Copia JSON"));
  copy_->setObjectName(QStringLiteral("transfer_copy"));
  connect(copy_, &QPushButton::clicked, this, [this] {
    if (!exportedJson_) return;
    QApplication::clipboard()->setText(*exportedJson_);
    SarvelToast::success(this, tr4("Zrzut bazy danych JSON został pomyślnie skopiowany do schowka!", "The JSON database dump was copied to the clipboard.", "L'export JSON de la base a été copié dans le presse-papiers.", "L'esportazione JSON del database è stata copiata negli appunti."), 4000);
  });
  run_ = new QPushButton;
  run_->setObjectName(QStringLiteral("transfer_run"));
  connect(run_, &QPushButton::clicked, this, [this] {
    if (processing_) return;
    if (mode_ == TransferMode::exportData) ErrorHandlers::runDetached(executeExport());
    else ErrorHandlers::runDetached(executeImport());
  });
  checkPasted();
  refresh();
}

std::vector<QWidget *> ParishDataTransferDialog::actions() const { return {close_, copy_, run_}; }

void ParishDataTransferDialog::setMode(TransferMode mode) {
  if (processing_) return;
  mode_ = mode;
  refresh();
}

QStringList ParishDataTransferDialog::scopes() const {
  QStringList out;
  for (int i = 0; i < 5; ++i)
    if (scope_[i]->isChecked()) out << QString::fromLatin1(kScopes[i][0]);
  return out;
}

void ParishDataTransferDialog::checkPasted() {
  const std::optional<QString> source = dumpParishOf(paste_->toPlainText());
  const bool foreign = source && *source != parish_.parishId;
  dumpParish_->setText(source ? tr4("Parafia zrzutu: ", "Parish of the dump: ", "Paroisse de l'export : ", "Parrocchia dell'esportazione: ") + *source +
                                    (foreign ? tr4(" — inna niż docelowa (", " — not the target (", " — autre que la cible (", " — diversa da quella di destinazione (") + parish_.parishId + QLatin1Char(')') : QString())
                              : QString());
  dumpParish_->setStyleSheet(foreign ? QStringLiteral("color: #B45309;") : QStringLiteral("color: #64748B;"));
  confirmLabel_->setVisible(foreign);
  confirmName_->setVisible(foreign);
  refresh();
}

void ParishDataTransferDialog::refresh() {
  const bool exporting = mode_ == TransferMode::exportData;
  if (route_ && route_->dialog()) {
    if (auto *frame = qobject_cast<AppDialog *>(route_->dialog())) frame->setWindowTitle(exporting ? tr4("Eksport danych", "Data export", "Export des données", "Esportazione dei dati") : tr4("Import danych", "Data import", "Import des données", "Importazione dei dati"));
  }
  pages_->setCurrentIndex(exporting ? 0 : 1);
  const QString on = QStringLiteral("QPushButton { background: #102C57; color: white; font-weight: 700; border-radius: 8px; padding: 6px; }");
  const QString off = QStringLiteral("QPushButton { background: transparent; color: #64748B; border-radius: 8px; padding: 6px; }");
  exportSegment_->setStyleSheet(exporting ? on : off);
  importSegment_->setStyleSheet(exporting ? off : on);
  exportSegment_->setEnabled(!processing_);
  importSegment_->setEnabled(!processing_);
  for (QCheckBox *c : scope_) c->setEnabled(!processing_);
  status_->setVisible(statusMessage_.has_value());
  status_->setText(statusMessage_.value_or(QString()));
  status_->setStyleSheet(success_ ? QStringLiteral("QLabel { background: #ECFDF5; color: #065F46; border-radius: 8px; padding: 8px; }")
                                  : QStringLiteral("QLabel { background: #F1F5F9; color: #1E293B; border-radius: 8px; padding: 8px; }"));
  summary_->setVisible(exporting && success_ && recordCounts_.has_value());
  close_->setText(success_ ? tr4("Zamknij", "Close", "Fermer", "Chiudi") : tr4("Anuluj", "Cancel", "Annuler", "Annulla"));
  close_->setEnabled(!processing_);
  copy_->setVisible(success_ && exportedJson_.has_value());
  run_->setVisible(!success_);
  const bool foreign = dumpParishOf(paste_->toPlainText()).value_or(parish_.parishId) != parish_.parishId;
  const bool confirmed = !foreign || sameName(confirmName_->text(), parish_.name);
  run_->setEnabled(!processing_ && (exporting || confirmed));
  run_->setText(processing_ ? QStringLiteral("Przetwarzanie...") : exporting ? tr4("Eksportuj", "Export", "Exporter", "Esporta") : tr4("Importuj", "Import", "Importer", "Importa"));
}

QCoro::Task<> ParishDataTransferDialog::executeExport() {
  QPointer<ParishDataTransferDialog> self(this);
  processing_ = true;
  statusMessage_ = tr4("Generowanie zrzutu bazy danych parafii...", "Generating the parish database dump...", "Génération de l'export de la base paroissiale...", "Generazione dell'esportazione del database parrocchiale...");
  refresh();
  auto service = container_.read(superadminServiceProvider);
  try {
    QStringList chosen = scopes();
    if (chosen.size() == 5) chosen.clear();  // everything
    auto call = service->exportParishData(parish_.parishId, chosen);
    const Json dump = co_await std::move(call);
    if (!self) co_return;
    const Json &counts = superadmin_json::member(dump, "record_counts");
    recordCounts_ = counts.is_object() ? std::optional<Json>(counts) : std::nullopt;
    exportedJson_ = QString::fromStdString(dump.dump(2));
    processing_ = false;
    success_ = true;
    const Json &tables = superadmin_json::member(dump, "tables");
    statusMessage_ = tr4("Pomyślnie wygenerowano pakiet danych!\nTabel: %1, Data: %2", "The data package was generated.\nTables: %1, date: %2", "Le paquet de données a été généré.\nTables : %1, date : %2", "Il pacchetto di dati è stato generato.\nTabelle: %1, data: %2")
                         .arg(tables.is_array() ? int(tables.size()) : 9)
                         .arg(superadmin_json::text(dump, "exported_at").value_or(QString()));
    auto *sl = qobject_cast<QVBoxLayout *>(summary_->layout());
    sl->addWidget(console::label(tr4("Zestawienie wyeksportowanych rekordów:", "Exported records:", "Enregistrements exportés :", "Record esportati:"), 10, true));
    if (recordCounts_) {
      QString chips;
      for (const auto &[table, n] : recordCounts_->items())
        chips += QString::fromStdString(table) + QStringLiteral(": ") + QString::number(superadmin_json::integer(n)) + QStringLiteral("   ");
      QLabel *list = console::label(chips.trimmed(), 9);
      list->setObjectName(QStringLiteral("transfer_counts"));
      sl->addWidget(list);
    }
    refresh();
  } catch (...) {
    if (!self) co_return;
    processing_ = false;
    statusMessage_ = tr4("Błąd eksportu: ", "Export failed: ", "Échec de l'export : ", "Esportazione non riuscita: ") + console::errorText(std::current_exception());
    refresh();
  }
}

QCoro::Task<> ParishDataTransferDialog::executeImport() {
  QPointer<ParishDataTransferDialog> self(this);
  const QString text = paste_->toPlainText().trimmed();
  if (text.isEmpty()) {
    statusMessage_ = tr4("Wklej lub załaduj zrzut JSON danych parafii.", "Paste or load a JSON dump of the parish data.", "Collez ou chargez un export JSON des données de la paroisse.", "Incolla o carica un'esportazione JSON dei dati della parrocchia.");
    refresh();
    co_return;
  }
  processing_ = true;
  statusMessage_ = tr4("Weryfikacja schematu i importowanie rekordów...", "Checking the schema and importing the records...", "Vérification du schéma et import des enregistrements...", "Verifica dello schema e importazione dei record...");
  refresh();
  Json dump;
  try {
    dump = Json::parse(text.toStdString());
    if (!dump.is_object()) throw std::invalid_argument("Zrzut danych musi być obiektem JSON (Map).");
  } catch (const std::exception &e) {
    processing_ = false;
    statusMessage_ = tr4("Niepoprawny format JSON: ", "Invalid JSON: ", "JSON invalide : ", "JSON non valido: ") + QString::fromUtf8(e.what());
    refresh();
    co_return;
  }
  // A dump of another parish goes in only after its target's name was typed.
  const QString source = superadmin_json::text(dump, "parish_id").value_or(parish_.parishId);
  if (source != parish_.parishId && !sameName(confirmName_->text(), parish_.name)) {
    processing_ = false;
    statusMessage_ = tr4("Wpisz pełną nazwę parafii docelowej, aby potwierdzić import zrzutu innej parafii.", "Type the target parish's full name to confirm importing another parish's dump.", "Saisissez le nom complet de la paroisse cible pour confirmer l'import de l'export d'une autre paroisse.", "Scrivi il nome completo della parrocchia di destinazione per confermare l'importazione dell'esportazione di un'altra parrocchia.");
    refresh();
    co_return;
  }
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->importParishData(dump, parish_.parishId);
    const Json result = co_await std::move(call);
    if (!self) co_return;
    container_.invalidate(superadminParishesOverviewProvider);
    processing_ = false;
    success_ = true;
    statusMessage_ = tr4("Import zakończony sukcesem! ", "The import succeeded. ", "Import réussi. ", "Importazione riuscita. ") + superadmin_json::text(result, "message").value_or(QString()) +
                     tr4(" (zaimportowano rekordów: ", " (records imported: ", " (enregistrements importés : ", " (record importati: ") + superadmin_json::text(result, "records_imported").value_or(QString()) +
                     QLatin1Char(')');
    refresh();
  } catch (...) {
    if (!self) co_return;
    processing_ = false;
    statusMessage_ = tr4("Błąd importu: ", "Import failed: ", "Échec de l'import : ", "Importazione non riuscita: ") + console::errorText(std::current_exception());
    refresh();
  }
}

QCoro::Task<std::optional<bool>> ParishDataTransferDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                                SuperadminParishOverview parish) {
  platform::state::ProviderContainer *c = &container;
  auto builder = [c, parish](ModalRoute *route) -> QWidget * {
    route->setBarrierDismissible(false);
    auto *content = new ParishDataTransferDialog(*c, route, parish);
    AppDialog::Params params;
    params.title = tr4("Eksport danych / Import danych", "Data export / import", "Export / import des données", "Esportazione / importazione dei dati");
    params.subtitle = parish.name;
    params.icon = WidgetIcon::cloudUpload;
    params.content = content;
    params.actions = content->actions();
    params.width = 600;
    return new AppDialog(params);
  };
  return showPremiumDialog<bool>(context, builder);
}

}  // namespace sarvel
