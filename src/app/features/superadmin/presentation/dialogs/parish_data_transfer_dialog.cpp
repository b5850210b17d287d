/*
 * Exports a parish's data as JSON for the clipboard, or imports a pasted JSON dump into the
 * parish, from one dialog with two pages. User actions and the two coroutines change a handful of
 * state members (mode_, processing_, success_, the status and the export result), and refresh()
 * then derives the widgets' state from them. A dump that names another parish needs the target's
 * name typed in, which refresh() applies to the run button and executeImport() tests again before
 * sending. After one success the run button disappears and closing pops the route with true.
 */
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

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {
// Each row pairs the scope name sent to the service with its caption. Row i belongs to checkbox
// scope_[i], and the count 5 is repeated in the loops and in executeExport(), so a new scope must
// be added in all those places.
const char *const kScopes[5][2] = {{"registers", QT_TRANSLATE_NOOP("DescribedTexts", "Księgi metrykalne (chrzty, śluby, zgony)")},
                                   {"parishioners", QT_TRANSLATE_NOOP("DescribedTexts", "Kartoteka wiernych i parafianie")},
                                   {"families", QT_TRANSLATE_NOOP("DescribedTexts", "Kartoteka rodzin i adresy")},
                                   {"intentions", QT_TRANSLATE_NOOP("DescribedTexts", "Księga intencji mszalnych")},
                                   {"offerings", QT_TRANSLATE_NOOP("DescribedTexts", "Rejestr ofiar i transakcji")}};

// The dump's own parish, when the pasted text is a dump object that names one.
std::optional<QString> dumpParishOf(const QString &text) {
  // Text that does not parse is no error here: it runs on each edit of the paste box, where
  // half-typed JSON is normal, and simply yields none. A JSON value that is not an object, such as
  // an array, yields none as well.
  const auto parsed = json::tryParse(text.trimmed().toUtf8());
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return superadmin_json::text(*parsed, "parish_id");
}

// Ignores case and outer spaces, so " parafia św. jana " matches "Parafia św. Jana". Spacing
// inside the name still counts.
bool sameName(const QString &typed, const QString &name) { return typed.trimmed().toLower() == name.trimmed().toLower(); }
}  // namespace

// Builds both pages up front and leaves captions, visibility and enabled states to checkPasted()
// and refresh(), which need every widget to exist. The container is held by reference and must
// outlive the dialog.
ParishDataTransferDialog::ParishDataTransferDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                   SuperadminParishOverview parish, QWidget *parent)
    : QWidget(parent), container_(container), route_(route), parish_(std::move(parish)) {
  setObjectName(QStringLiteral("ParishDataTransferDialog"));
  setMinimumWidth(540);
  auto *layout = new QVBoxLayout(this);
  auto *segments = new QHBoxLayout;
  exportSegment_ = new QPushButton(QCoreApplication::translate("ParishDataTransferDialog", "Eksport"));
  exportSegment_->setObjectName(QStringLiteral("transfer_mode_export"));
  importSegment_ = new QPushButton(QCoreApplication::translate("ParishDataTransferDialog", "Import"));
  importSegment_->setObjectName(QStringLiteral("transfer_mode_import"));
  connect(exportSegment_, &QPushButton::clicked, this, [this] { setMode(TransferMode::exportData); });
  connect(importSegment_, &QPushButton::clicked, this, [this] { setMode(TransferMode::importData); });
  segments->addWidget(exportSegment_, 1);
  segments->addWidget(importSegment_, 1);
  layout->addLayout(segments);

  // refresh() selects pages by index, so the export page must be added first (0) and the import
  // page second (1).
  pages_ = new QStackedWidget;
  auto *exportPage = new QWidget;
  auto *el = new QVBoxLayout(exportPage);
  el->addWidget(console::label(QCoreApplication::translate("ParishDataTransferDialog", "Zakres tabel:"), 10, true));
  for (int i = 0; i < 5; ++i) {
    scope_[i] = new QCheckBox(pickDescribed(QString::fromUtf8(kScopes[i][1])));
    scope_[i]->setObjectName(QStringLiteral("transfer_scope_") + QString::fromLatin1(kScopes[i][0]));
    // All scopes start ticked, so an untouched form exports everything.
    scope_[i]->setChecked(true);
    el->addWidget(scope_[i]);
  }
  pages_->addWidget(exportPage);
  auto *importPage = new QWidget;
  auto *il = new QVBoxLayout(importPage);
  il->addWidget(console::label(QCoreApplication::translate("ParishDataTransferDialog", "Wklej zrzut danych JSON:"), 10, true));
  paste_ = new QPlainTextEdit;
  paste_->setObjectName(QStringLiteral("transfer_paste"));
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setPointSize(10);
  paste_->setFont(mono);
  // Seven text lines plus 12 pixels: with a line spacing of 16 that is 7 * 16 + 12 = 124. The font
  // is set first, since the metrics are taken from it.
  paste_->setFixedHeight(7 * paste_->fontMetrics().lineSpacing() + 12);
  paste_->setPlaceholderText(QStringLiteral("{\n  \"version\": \"1.0\",\n  \"parish_id\": \"%1\",\n  \"tables\": { ... }\n}").arg(parish_.parishId));
  // Fires on typing as well as on pasting, so the parish named in the dump and the confirmation
  // row follow the text at once.
  connect(paste_, &QPlainTextEdit::textChanged, this, [this] { checkPasted(); });
  il->addWidget(paste_);
  dumpParish_ = console::label(QString(), 9, false, console::kMuted);
  dumpParish_->setObjectName(QStringLiteral("transfer_dump_parish"));
  il->addWidget(dumpParish_);
  // This caption and the name field below it appear just for a dump of another parish;
  // checkPasted() switches them together.
  confirmLabel_ = console::label(QCoreApplication::translate("ParishDataTransferDialog", "Zrzut pochodzi z innej parafii. Aby zapisać go w parafii „%1”, wpisz jej pełną nazwę:").arg(parish_.name),
                                 9, true, QColor(0xB4, 0x53, 0x09));
  il->addWidget(confirmLabel_);
  confirmName_ = new QLineEdit;
  confirmName_->setObjectName(QStringLiteral("transfer_confirm_name"));
  confirmName_->setPlaceholderText(QCoreApplication::translate("ParishDataTransferDialog", "Wpisz nazwę parafii..."));
  // Each keystroke compares the name again, so the run button turns on at the moment it matches.
  connect(confirmName_, &QLineEdit::textChanged, this, [this] { refresh(); });
  il->addWidget(confirmName_);
  il->addWidget(console::label(QCoreApplication::translate("ParishDataTransferDialog", "\u26A0\uFE0F Uwaga: Import nadpisze lub scali rekordy zgodnie z identyfikatorami UUID w bazie."), 9, false,
                               QColor(0xB4, 0x53, 0x09)));
  pages_->addWidget(importPage);
  layout->addWidget(pages_);

  status_ = console::label(QString(), 10);
  status_->setObjectName(QStringLiteral("transfer_status"));
  layout->addWidget(status_);
  summary_ = new QWidget;
  summary_->setObjectName(QStringLiteral("transfer_summary"));
  // The layout installs itself on summary_, which owns it. It stays empty until executeExport()
  // fetches it through summary_->layout() and adds the record counts.
  new QVBoxLayout(summary_);
  layout->addWidget(summary_);

  close_ = new QPushButton;
  close_->setProperty("variant", QStringLiteral("outlined"));
  close_->setObjectName(QStringLiteral("transfer_close"));
  connect(close_, &QPushButton::clicked, this, [this] {
    // The result tells the caller whether a transfer went through: true after a successful export
    // or import, false if the dialog is closed before one.
    if (!processing_ && route_) route_->pop(success_);
  });
  copy_ = new QPushButton(QCoreApplication::translate("ParishDataTransferDialog", "Kopiuj JSON"));
  copy_->setObjectName(QStringLiteral("transfer_copy"));
  connect(copy_, &QPushButton::clicked, this, [this] {
    if (!exportedJson_) return;
    QApplication::clipboard()->setText(*exportedJson_);
    SarvelToast::success(this, QCoreApplication::translate("ParishDataTransferDialog", "Zrzut bazy danych JSON został pomyślnie skopiowany do schowka!"), 4000);
  });
  run_ = new QPushButton;
  run_->setObjectName(QStringLiteral("transfer_run"));
  connect(run_, &QPushButton::clicked, this, [this] {
    if (processing_) return;
    // The mode is read at the click, and setMode() refuses to change it during a run, so the page
    // on view matches the work being done.
    if (mode_ == TransferMode::exportData) ErrorHandlers::runDetached(executeExport());
    else ErrorHandlers::runDetached(executeImport());
  });
  // With the paste box still empty this hides the confirmation row for a start.
  checkPasted();
  refresh();
}

// The buttons lie outside this widget's layout; show() passes them to the AppDialog frame, while
// refresh() goes on controlling them through the members.
std::vector<QWidget *> ParishDataTransferDialog::actions() const { return {close_, copy_, run_}; }

// Switching is refused during a run. Otherwise both pages keep their contents, so ticks and pasted
// text survive going back and forth.
void ParishDataTransferDialog::setMode(TransferMode mode) {
  if (processing_) return;
  mode_ = mode;
  refresh();
}

// Lists the ticked scopes in table order, whatever order they were ticked in.
QStringList ParishDataTransferDialog::scopes() const {
  QStringList out;
  for (int i = 0; i < 5; ++i)
    if (scope_[i]->isChecked()) out << QString::fromLatin1(kScopes[i][0]);
  return out;
}

// Shows which parish the dump names and asks for the typed confirmation when that is not the
// target. It ends in refresh() because the run button depends on the same text.
void ParishDataTransferDialog::checkPasted() {
  const std::optional<QString> source = dumpParishOf(paste_->toPlainText());
  // A dump that names no parish, or text that is not yet a JSON object, does not count as foreign.
  // For target "p1", a dump with parish_id "p2" does.
  const bool foreign = source && *source != parish_.parishId;
  dumpParish_->setText(source ? QCoreApplication::translate("ParishDataTransferDialog", "Parafia zrzutu: %1").arg(*source) +
                                    (foreign ? QStringLiteral(" — ") + QCoreApplication::translate("ParishDataTransferDialog", "inna niż docelowa (") + parish_.parishId + QLatin1Char(')') : QString())
                              : QString());
  dumpParish_->setStyleSheet(foreign ? QStringLiteral("color: #B45309;") : QStringLiteral("color: #64748B;"));
  confirmLabel_->setVisible(foreign);
  confirmName_->setVisible(foreign);
  refresh();
}

// Sets each widget outright from the current state, so it can be called at any time and as often
// as needed. Whoever changes a state member must call it afterwards, or the screen keeps the old
// picture.
void ParishDataTransferDialog::refresh() {
  const bool exporting = mode_ == TransferMode::exportData;
  // While the constructor runs, the AppDialog around this content has not been created yet, so
  // there is no frame to retitle and the title given in show() stands.
  if (route_ && route_->dialog()) {
    if (auto *frame = qobject_cast<AppDialog *>(route_->dialog())) frame->setWindowTitle(exporting ? QCoreApplication::translate("ParishDataTransferDialog", "Eksport danych") : QCoreApplication::translate("ParishDataTransferDialog", "Import danych"));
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
  // Green is kept for success; progress notes and errors share the grey style.
  status_->setStyleSheet(success_ ? QStringLiteral("QLabel { background: #ECFDF5; color: #065F46; border-radius: 8px; padding: 8px; }")
                                  : QStringLiteral("QLabel { background: #F1F5F9; color: #1E293B; border-radius: 8px; padding: 8px; }"));
  // The counts belong to an export, so they are hidden when the import page is on view and when
  // the dump brought none.
  summary_->setVisible(exporting && success_ && recordCounts_.has_value());
  close_->setText(success_ ? QCoreApplication::translate("ParishDataTransferDialog", "Zamknij") : QCoreApplication::translate("ParishDataTransferDialog", "Anuluj"));
  close_->setEnabled(!processing_);
  copy_->setVisible(success_ && exportedJson_.has_value());
  // Nothing lowers success_ again, so one dialog carries out at most one successful transfer.
  // After a failure the button stays for another try.
  run_->setVisible(!success_);
  // Falling back to the target's own id makes a dump without a parish_id compare equal. With
  // target "p1", a missing id becomes "p1" and is not foreign, while "p2" is.
  const bool foreign = dumpParishOf(paste_->toPlainText()).value_or(parish_.parishId) != parish_.parishId;
  const bool confirmed = !foreign || sameName(confirmName_->text(), parish_.name);
  // An export ignores the paste box. On the import page the button stays enabled for empty or
  // malformed text, so that executeImport() can say what is wrong with it.
  run_->setEnabled(!processing_ && (exporting || confirmed));
  run_->setText(processing_ ? QStringLiteral("Przetwarzanie...") : exporting ? QCoreApplication::translate("ParishDataTransferDialog", "Eksportuj") : QCoreApplication::translate("ParishDataTransferDialog", "Importuj"));
}

// Asks the service for the dump, keeps it as text for the copy button and lists the record counts.
// Nothing is written to disk here; the clipboard is the way out.
QCoro::Task<> ParishDataTransferDialog::executeExport() {
  QPointer<ParishDataTransferDialog> self(this);
  // Raised before the await and, as QCoro tasks start at once, before another click can be
  // handled.
  processing_ = true;
  statusMessage_ = QCoreApplication::translate("ParishDataTransferDialog", "Generowanie zrzutu bazy danych parafii...");
  refresh();
  auto service = container_.read(superadminServiceProvider);
  try {
    QStringList chosen = scopes();
    if (chosen.size() == 5) chosen.clear();  // everything
    auto call = service->exportParishData(parish_.parishId, chosen);
    const Json dump = co_await std::move(call);
    // The dialog may be gone once the dump arrives. dump is a local and still valid, but
    // everything below writes to members.
    if (!self) co_return;
    const Json &counts = superadmin_json::member(dump, "record_counts");
    // Counts that are not an object are treated as missing, which leaves the summary hidden while
    // the export still counts as a success.
    recordCounts_ = counts.is_object() ? std::optional<Json>(counts) : std::nullopt;
    // Kept as indented text, two spaces per level, so the copy button gives exactly this dump
    // without asking the service again.
    exportedJson_ = QString::fromStdString(dump.dump(2));
    processing_ = false;
    success_ = true;
    const Json &tables = superadmin_json::member(dump, "tables");
    statusMessage_ = QCoreApplication::translate("ParishDataTransferDialog", "Pomyślnie wygenerowano pakiet danych!\nTabel: %1, Data: %2")
                         .arg(tables.is_array() ? int(tables.size()) : 9)
                         .arg(superadmin_json::text(dump, "exported_at").value_or(QString()));
    // Rows are added and never removed here. That does not pile up, because the run button is
    // hidden after a success.
    auto *sl = qobject_cast<QVBoxLayout *>(summary_->layout());
    sl->addWidget(console::label(QCoreApplication::translate("ParishDataTransferDialog", "Zestawienie wyeksportowanych rekordów:"), 10, true));
    if (recordCounts_) {
      QString chips;
      // Counts of families 12 and intentions 3 become "families: 12   intentions: 3"; the three
      // spaces after the last entry are trimmed off below.
      for (const auto &[table, n] : recordCounts_->items())
        chips += QString::fromStdString(table) + QStringLiteral(": ") + QString::number(superadmin_json::integer(n)) + QStringLiteral("   ");
      QLabel *list = console::label(chips.trimmed(), 9);
      list->setObjectName(QStringLiteral("transfer_counts"));
      sl->addWidget(list);
    }
    refresh();
  } catch (...) {
    if (!self) co_return;
    // success_ is still false when the request itself fails, so the run button comes back and the
    // operator can try again.
    processing_ = false;
    statusMessage_ = QCoreApplication::translate("ParishDataTransferDialog", "Błąd eksportu: %1").arg(console::errorText(std::current_exception()));
    refresh();
  }
}

// Goes from cheap to costly: empty text, JSON format, parish confirmation, and then the request. A
// rejected dump never reaches the service, and the pasted text stays in the box for correction.
QCoro::Task<> ParishDataTransferDialog::executeImport() {
  QPointer<ParishDataTransferDialog> self(this);
  const QString text = paste_->toPlainText().trimmed();
  // Returns before processing_ is raised, so there is just the message to show.
  if (text.isEmpty()) {
    statusMessage_ = QCoreApplication::translate("ParishDataTransferDialog", "Wklej lub załaduj zrzut JSON danych parafii.");
    refresh();
    co_return;
  }
  processing_ = true;
  statusMessage_ = QCoreApplication::translate("ParishDataTransferDialog", "Weryfikacja schematu i importowanie rekordów...");
  refresh();
  // Declared outside the try block because the checks and the request after it still need the
  // parsed dump.
  Json dump;
  try {
    // The throwing parse is used here, unlike in dumpParishOf(), because its message tells the
    // operator where the text is broken.
    dump = Json::parse(text.toStdString());
    // Valid JSON such as [1, 2] parses but is no dump. Throwing sends it through the same handler
    // as a syntax error.
    if (!dump.is_object()) throw std::invalid_argument("Zrzut danych musi być obiektem JSON (Map).");
  } catch (const std::exception &e) {
    // Each early exit has to lower processing_ and refresh, or the dialog would stay locked. No
    // await has happened yet, so self needs no test here.
    processing_ = false;
    statusMessage_ = QCoreApplication::translate("ParishDataTransferDialog", "Niepoprawny format JSON: %1").arg(QString::fromUtf8(e.what()));
    refresh();
    co_return;
  }
  // A dump of another parish goes in only after its target's name was typed.
  const QString source = superadmin_json::text(dump, "parish_id").value_or(parish_.parishId);
  // The same rule refresh() applies to the button, tested here on the very dump about to be sent,
  // so it holds however this method is reached.
  if (source != parish_.parishId && !sameName(confirmName_->text(), parish_.name)) {
    processing_ = false;
    statusMessage_ = QCoreApplication::translate("ParishDataTransferDialog", "Wpisz pełną nazwę parafii docelowej, aby potwierdzić import zrzutu innej parafii.");
    refresh();
    co_return;
  }
  auto service = container_.read(superadminServiceProvider);
  try {
    // The target is always the parish this dialog was opened for, even when the dump names
    // another.
    auto call = service->importParishData(dump, parish_.parishId);
    const Json result = co_await std::move(call);
    if (!self) co_return;
    // The import may have changed what the overview reports, so it has to be loaded again. This
    // comes after the self test because container_ is reached through the dialog.
    container_.invalidate(superadminParishesOverviewProvider);
    processing_ = false;
    success_ = true;
    // Both values go in through a single arg() call, so a "%2" inside the service's message is not
    // mistaken for the second placeholder.
    statusMessage_ = QCoreApplication::translate("ParishDataTransferDialog", "Import zakończony sukcesem! %1 (zaimportowano rekordów: %2").arg(superadmin_json::text(result, "message").value_or(QString()), superadmin_json::text(result, "records_imported").value_or(QString())) +
                     QLatin1Char(')');
    refresh();
  } catch (...) {
    if (!self) co_return;
    // Unlocks the form with the dump and the typed name still in place, so the import can be
    // repeated.
    processing_ = false;
    statusMessage_ = QCoreApplication::translate("ParishDataTransferDialog", "Błąd importu: %1").arg(console::errorText(std::current_exception()));
    refresh();
  }
}

// Returns the task of showPremiumDialog() directly, with no await of its own. The parish is copied
// into the lambda, while the container is held by pointer and must outlive the dialog.
QCoro::Task<std::optional<bool>> ParishDataTransferDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                                SuperadminParishOverview parish) {
  platform::state::ProviderContainer *c = &container;
  auto builder = [c, parish](ModalRoute *route) -> QWidget * {
    route->setBarrierDismissible(false);
    auto *content = new ParishDataTransferDialog(*c, route, parish);
    AppDialog::Params params;
    // Covers both modes, since the constructor's refresh() could not reach the frame; a later
    // refresh() replaces it with the title of the current mode.
    params.title = QCoreApplication::translate("ParishDataTransferDialog", "Eksport danych / Import danych");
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
