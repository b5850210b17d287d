/*
 * Draws the audit log as a filtered, paged table, exports matching entries as CSV and opens a diff
 * or history dialog for a row. Table, action, search text, date range and page offset live in
 * shared providers: the controls write to them, and refresh() watches providers and copies their
 * state back into the widgets. fillTable() rebuilds the rows from the loaded page of entries,
 * while the export reads the same filters and asks the repository directly. The page may be
 * destroyed while an export is pending, so that code checks for it before showing a toast.
 */
#include "features/audit_logs/presentation/pages/audit_logs_page.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/date_pickers.h"
#include "core/widgets/app_dialog.h"
#include "core/widgets/ui_icon.h"
#include "core/widgets/wrap_layout.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_sanitizer.h"
#include "core/widgets/sarvel_toast.h"
#include "core/widgets/zizovoruz_toast_banner.h"
#include "features/audit_logs/domain/repositories/audit_log_repository.h"
#include "features/audit_logs/domain/utils/audit_field_translator.h"
#include "features/audit_logs/presentation/dialogs/record_history_dialog.h"
#include "features/audit_logs/presentation/providers/audit_log_providers.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// Reaches the table, the CSV rows and the diff subtitle through timeText(), so a change here
// alters exported files too.
const QString kTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

// The first string of each pair is the value stored in the provider, the second the label on
// screen. "all" has to stay first, because selectValue() falls back to index 0, and has to keep
// its spelling, because refresh() compares with it and resetFilters() writes it. The labels are
// translated on each call, so they use the translator installed when the page is built, which a
// static constant would miss.
std::vector<std::pair<QString, QString>> tableOptions() {
  return {{"all", QCoreApplication::translate("AuditLogsPage", "Wszystkie kartoteki")},
          {"baptisms", QCoreApplication::translate("AuditLogsPage", "Księga Chrztów")},
          {"confirmations", QCoreApplication::translate("AuditLogsPage", "Księga Bierzmowanych")},
          {"marriages", QCoreApplication::translate("AuditLogsPage", "Księga Ślubów")},
          {"funerals", QCoreApplication::translate("AuditLogsPage", "Księga Zmarłych")},
          {"intentions", QCoreApplication::translate("AuditLogsPage", "Księga Intencji")},
          {"families", QCoreApplication::translate("AuditLogsPage", "Kartoteka Rodzin")},
          {"offerings", QCoreApplication::translate("AuditLogsPage", "Ofiary i Finanse")},
          {"priests", QCoreApplication::translate("AuditLogsPage", "Duszpasterze")},
          {"parish_configurations", QCoreApplication::translate("AuditLogsPage", "Ustawienia Parafii")}};
}

// Value and label pairs as in tableOptions(), with "all" first for the same reasons.
std::vector<std::pair<QString, QString>> actionOptions() {
  return {{"all", QCoreApplication::translate("AuditLogsPage", "Wszystkie operacje")},
          {"create", QCoreApplication::translate("AuditLogsPage", "Utworzenie")},
          {"update", QCoreApplication::translate("AuditLogsPage", "Edycja / Zmiana")},
          {"delete", QCoreApplication::translate("AuditLogsPage", "Usunięcie")},
          {"bulk_delete", QCoreApplication::translate("AuditLogsPage", "Masowe usunięcie")},
          {"rollback", QCoreApplication::translate("AuditLogsPage", "Przywrócenie wersji (Rollback)")},
          {"restore", QCoreApplication::translate("AuditLogsPage", "Przywrócenie z kosza")},
          {"import", QCoreApplication::translate("AuditLogsPage", "Import danych")},
          {"sync_insert", QCoreApplication::translate("AuditLogsPage", "Synchronizacja pobrania")},
          {"sync_update", QCoreApplication::translate("AuditLogsPage", "Synchronizacja aktualizacji")}};
}

// Lowercases the action only to compare it, so "Update" and "update" get the same badge. An action
// with no case here keeps its own spelling on grey. The six-digit numbers carry no alpha and
// QColor makes them opaque; fillTable() derives the paler fill and border from them.
std::pair<QString, QColor> badgeOf(const QString &action) {
  const QString a = action.toLower();
  if (a == QLatin1String("create")) return {QCoreApplication::translate("AuditLogsPage", "Utworzono"), QColor(0x2E7D32)};
  if (a == QLatin1String("update")) return {QCoreApplication::translate("AuditLogsPage", "Edycja"), QColor(0x1565C0)};
  if (a == QLatin1String("delete")) return {QCoreApplication::translate("AuditLogsPage", "Usunięto"), QColor(0xC62828)};
  if (a == QLatin1String("bulk_delete")) return {QCoreApplication::translate("AuditLogsPage", "Masowe usunięcie"), QColor(0xD84315)};
  if (a == QLatin1String("rollback")) return {QStringLiteral("Rollback"), QColor(0xEF6C00)};
  if (a == QLatin1String("restore")) return {QCoreApplication::translate("AuditLogsPage", "Przywrócono"), QColor(0x00796B)};
  if (a == QLatin1String("import")) return {QStringLiteral("Import"), QColor(0x283593)};
  return {action, QColor(0x616161)};
}

// Converts before formatting, since the format carries no zone and a UTC value would otherwise
// show UTC hours without saying so.
QString timeText(const QDateTime &t) { return t.toLocalTime().toString(kTimeFormat); }

// Adds the items before the caller can connect to the box. The first addItem() moves the index
// from -1 to 0, and a handler connected by then would write "all" over the stored filter. The
// value travels as item data, where findData() and currentData() find it.
QComboBox *dropdown(const std::vector<std::pair<QString, QString>> &options, const QString &name, QWidget *parent) {
  auto *box = new QComboBox(parent);
  box->setObjectName(name);
  for (const auto &[value, label] : options) box->addItem(label, value);
  return box;
}

// Shows a provider value in the box without telling the page. With signals on, the index change
// would run the filter handler, which writes the provider again and puts the page offset back to 0
// in the middle of refresh(). A value that is not in the list selects the first item.
void selectValue(QComboBox *box, const QString &value) {
  const QSignalBlocker block(box);
  const int i = box->findData(value);
  box->setCurrentIndex(i < 0 ? 0 : i);
}

// Texts, numbers and booleans compare by value; decoded lists and maps never do.
bool sameValue(const Json &a, const Json &b) {
  // A key that holds the list [1] both before and after is therefore still marked as changed in
  // the diff dialog.
  if (a.is_structured() || b.is_structured()) return false;
  return a == b;
}

}  // namespace

// Builds and connects the widgets once. Filters already set in the container are not read along
// the way; the refresh() call at the end brings them into the dropdowns and the date button.
AuditLogsPage::AuditLogsPage(ProviderContainer &container, QWidget *parent) : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("auditLogsPage"));
  const auto &scheme = currentTheme().scheme;
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 16);
  column->setSpacing(12);

  auto *titleRow = new QHBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("AuditLogsPage", "Dziennik zdarzeń"), this);
  title->setObjectName(QStringLiteral("auditTitle"));
  QFont big = title->font();
  big.setBold(true);
  big = scaledFont(big, 1.6);
  title->setFont(big);
  titleRow->addWidget(title, 1);
  auto *refreshButton = new QPushButton(QCoreApplication::translate("AuditLogsPage", "Odśwież"), this);
  refreshButton->setObjectName(QStringLiteral("auditRefresh"));
  refreshButton->setToolTip(QCoreApplication::translate("AuditLogsPage", "Odśwież wpisy"));
  refreshButton->setIcon(UiIcon(WidgetIcon::refresh).icon(16, scheme.primary));
  // The list and the total are separate providers and are dropped together. With only the list
  // reloaded, the count label and the state of the next button would still rest on the old total.
  connect(refreshButton, &QPushButton::clicked, this, [this] {
    container_.invalidate(filteredAuditLogsProvider);
    container_.invalidate(auditLogsTotalCountProvider);
  });
  auto *exportButton = new QPushButton(QCoreApplication::translate("AuditLogsPage", "Eksportuj do CSV"), this);
  exportButton->setObjectName(QStringLiteral("auditExport"));
  exportButton->setToolTip(QCoreApplication::translate("AuditLogsPage", "Eksportuj dziennik do CSV"));
  exportButton->setIcon(UiIcon(WidgetIcon::download).icon(16, scheme.primary));
  // A click handler cannot await, so the export task is detached and reports its own outcome in a
  // toast.
  connect(exportButton, &QPushButton::clicked, this, [this] { platform::state::detach(exportToCsv()); });
  titleRow->addWidget(refreshButton);
  titleRow->addWidget(exportButton);
  refreshButton_ = refreshButton;
  exportButton_ = exportButton;
  title_ = title;
  title->setMinimumWidth(0);
  // Ignored lets the layout shrink the title below the width of its text, so a long title in a
  // large font does not set the minimum width of the page.
  title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  column->addLayout(titleRow);

  auto *filters = new QWidget(this);
  auto *wrap = new WrapLayout(10, 8, filters);
  search_ = new QLineEdit(filters);
  search_->setObjectName(QStringLiteral("auditSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("AuditLogsPage", "Szukaj w logach..."));
  search_->setMinimumWidth(240);
  search_->addAction(UiIcon(WidgetIcon::search).icon(16, scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
  // The typed text becomes the query only on Enter. The offset goes back to 0 because the new
  // result may have fewer entries than the old offset, which would show an empty page.
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    container_.notifier(auditSearchQueryProvider).set(search_->text());
    container_.notifier(auditPageOffsetProvider).set(0);
  });
  // Typing changes no provider, so refresh() is called by hand to show or hide the clear and reset
  // buttons.
  connect(search_, &QLineEdit::textChanged, this, [this] { refresh(); });
  wrap->addWidget(search_);
  clearSearch_ = new QToolButton(filters);
  clearSearch_->setObjectName(QStringLiteral("auditSearchClear"));
  clearSearch_->setText(QStringLiteral("×"));
  clearSearch_->setAutoRaise(true);
  connect(clearSearch_, &QToolButton::clicked, this, [this] {
    search_->clear();
    container_.notifier(auditSearchQueryProvider).set(QString());
  });
  wrap->addWidget(clearSearch_);
  // Puts the label and its dropdown in one box, so that the wrapping layout moves them to the next
  // row together. The dropdown is created under filters and changes parent here.
  auto labelled = [filters, wrap](const QString &label, QWidget *w) {
    auto *box = new QWidget(filters);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(label, box));
    w->setParent(box);
    row->addWidget(w);
    wrap->addWidget(box);
  };
  tableFilter_ = dropdown(tableOptions(), QStringLiteral("auditTableFilter"), filters);
  // Runs for a choice made by the user, not for the index set in refresh(), which blocks signals.
  // The first page is selected for the same reason as after a search.
  connect(tableFilter_, &QComboBox::currentIndexChanged, this, [this] {
    container_.notifier(auditTableFilterProvider).set(tableFilter_->currentData().toString());
    container_.notifier(auditPageOffsetProvider).set(0);
  });
  labelled(QCoreApplication::translate("AuditLogsPage", "Kartoteka"), tableFilter_);
  actionFilter_ = dropdown(actionOptions(), QStringLiteral("auditActionFilter"), filters);
  connect(actionFilter_, &QComboBox::currentIndexChanged, this, [this] {
    container_.notifier(auditActionFilterProvider).set(actionFilter_->currentData().toString());
    container_.notifier(auditPageOffsetProvider).set(0);
  });
  labelled(QCoreApplication::translate("AuditLogsPage", "Typ akcji"), actionFilter_);
  dateRange_ = new QPushButton(filters);
  dateRange_->setObjectName(QStringLiteral("auditDateRange"));
  dateRange_->setIcon(UiIcon(WidgetIcon::calendar).icon(16, scheme.primary));
  connect(dateRange_, &QPushButton::clicked, this, &AuditLogsPage::pickDateRange);
  wrap->addWidget(dateRange_);
  reset_ = new QPushButton(QCoreApplication::translate("AuditLogsPage", "Resetuj filtry"), filters);
  reset_->setObjectName(QStringLiteral("auditResetFilters"));
  connect(reset_, &QPushButton::clicked, this, &AuditLogsPage::resetFilters);
  wrap->addWidget(reset_);
  column->addWidget(filters);

  auto *summary = new QHBoxLayout;
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("auditCount"));
  range_ = new QLabel(this);
  range_->setObjectName(QStringLiteral("auditRange"));
  count_->setWordWrap(true);
  range_->setWordWrap(true);
  // As with the title, the width of the count text must not hold the page open; the label wraps
  // and takes what the range label leaves.
  count_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  summary->addWidget(count_, 1);
  summary->addWidget(range_);
  column->addLayout(summary);
  column->addWidget(new ZizovoruzToastBanner(this));

  body_ = new QStackedWidget(this);
  message_ = new QLabel(body_);
  message_->setObjectName(QStringLiteral("auditMessage"));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  table_ = new QTableWidget(body_);
  table_->setObjectName(QStringLiteral("auditTable"));
  table_->setColumnCount(6);
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("AuditLogsPage", "Data i godzina"), QCoreApplication::translate("AuditLogsPage", "Użytkownik"),
                                     QCoreApplication::translate("AuditLogsPage", "Akcja"), QCoreApplication::translate("AuditLogsPage", "Kartoteka / Zasób"),
                                     QCoreApplication::translate("AuditLogsPage", "ID Rekordu"), QCoreApplication::translate("AuditLogsPage", "Szczegóły / Wersje")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Column 1, the user, takes the spare width while the other columns fit their contents. This has
  // to follow the call for all sections, which would otherwise override it.
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // The order of these two calls fixes the indexes used in refresh(): 0 is the message, 1 the
  // table.
  body_->addWidget(message_);
  body_->addWidget(table_);
  column->addWidget(body_, 1);

  auto *paging = new QHBoxLayout;
  paging->addStretch(1);
  previous_ = new QPushButton(QCoreApplication::translate("AuditLogsPage", "‹ Poprzednia strona"), this);
  previous_->setObjectName(QStringLiteral("auditPrevious"));
  next_ = new QPushButton(QCoreApplication::translate("AuditLogsPage", "Następna strona ›"), this);
  next_->setObjectName(QStringLiteral("auditNext"));
  // The step back stops at 0: with a limit of 50, offset 100 becomes 50, and offset 30 becomes 0
  // rather than -20.
  connect(previous_, &QPushButton::clicked, this, [this] {
    const int limit = container_.read(auditPageLimitProvider);
    container_.notifier(auditPageOffsetProvider).update([limit](const int &o) { return std::max(0, o - limit); });
  });
  // Has no upper bound of its own and relies on refresh() disabling the button on the last page.
  connect(next_, &QPushButton::clicked, this, [this] {
    const int limit = container_.read(auditPageLimitProvider);
    container_.notifier(auditPageOffsetProvider).update([limit](const int &o) { return o + limit; });
  });
  paging->addWidget(previous_);
  paging->addWidget(next_);
  column->addLayout(paging);

  // Comes last because refresh() touches nearly all the widgets above and also needs ref_ itself
  // to watch the providers. The direct call afterwards makes the first watches, without which no
  // later change would reach the page.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [this] { refresh(); });
  refresh();
}

// Defaulted in this file, where widget_ref.h is included and ref_ can be destroyed with its full
// type.
AuditLogsPage::~AuditLogsPage() = default;

// Switches the page to a compact form below 600 pixels: at 599 the two top buttons keep only their
// icons, at 600 their text returns. Their tooltips still name the actions in the compact form.
void AuditLogsPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const bool narrow = event->size().width() < 600;
  // Returns when neither the mode nor the labels need to change, so dragging the window edge does
  // not lay the page out again at each step. The second test lets the code go on when narrow_
  // already matches but the button text does not.
  if (narrow == narrow_ && !refreshButton_->text().isEmpty() != narrow) return;
  narrow_ = narrow;
  refreshButton_->setText(narrow ? QString() : QCoreApplication::translate("AuditLogsPage", "Odśwież"));
  exportButton_->setText(narrow ? QString() : QCoreApplication::translate("AuditLogsPage", "Eksportuj do CSV"));
  layout()->setContentsMargins(narrow ? 12 : 24, 20, narrow ? 12 : 24, 16);
}

// Gives the table a compact id, with a dash for a missing or empty one. Ids of up to 12 characters
// stay whole; one of 13 becomes its first 8 and three dots, 11 in all, so a cut id is always
// shorter than the original.
QString AuditLogsPage::shortRecordId(const std::optional<QString> &id) {
  if (!id || id->isEmpty()) return QStringLiteral("-");
  return id->size() > 12 ? id->left(8) + QStringLiteral("...") : *id;
}

// Brings the whole page in line with the providers. The values are watched first, which also
// registers the page for the next change, and the widgets are set afterwards. It can run at any
// time and repeatedly, so nothing here may write to a provider.
void AuditLogsPage::refresh() {
  const QString tableValue = ref_->watch(auditTableFilterProvider);
  const QString actionValue = ref_->watch(auditActionFilterProvider);
  const auto range = ref_->watch(auditDateRangeProvider);
  const int offset = ref_->watch(auditPageOffsetProvider);
  const int limit = ref_->watch(auditPageLimitProvider);
  const auto total = ref_->watch(auditLogsTotalCountProvider);
  const auto logs = ref_->watch(filteredAuditLogsProvider);

  selectValue(tableFilter_, tableValue);
  selectValue(actionFilter_, actionValue);
  clearSearch_->setVisible(!search_->text().isEmpty());
  dateRange_->setText(range ? range->start.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(" - ") +
                                  range->end.toString(QStringLiteral("dd.MM.yy"))
                            : QCoreApplication::translate("AuditLogsPage", "Zakres dat"));
  // Also looks at the text in the search box, so the button appears for text typed but not yet
  // submitted, which resetFilters() clears as well.
  reset_->setVisible(tableValue != QLatin1String("all") || actionValue != QLatin1String("all") || range ||
                     !search_->text().isEmpty());

  // requireValue() is reached only once loading and error are ruled out. A failed count leaves the
  // label blank and does not stop the list below from showing.
  if (total.isLoading()) count_->setText(QCoreApplication::translate("AuditLogsPage", "Ładowanie liczby wpisów..."));
  else if (total.hasError()) count_->clear();
  else count_->setText(QCoreApplication::translate("AuditLogsPage", "Łącznie znaleziono: %1 zdarzeń").arg(total.requireValue()));
  // The offset counts from 0 and the label from 1: offset 100 with a limit of 50 reads 101 - 150.
  range_->setText(QCoreApplication::translate("AuditLogsPage", "Wyświetlanie wpisów %1 - %2")
                      .arg(offset + 1)
                      .arg(offset + limit));
  // An unknown total counts as 0, which keeps the next button disabled until the count arrives.
  // With 120 entries and a limit of 50, offset 50 allows another step since 100 < 120, and offset
  // 100 does not since 150 is past the end.
  const int knownTotal = total.isData() ? total.requireValue() : 0;
  previous_->setEnabled(offset >= 1);
  next_->setEnabled(offset + limit < knownTotal);

  // The list has its own loading and error state, apart from the total. The empty case is caught
  // before fillTable(), so the user sees a message and not a bare header row.
  if (logs.isLoading()) {
    message_->setText(QCoreApplication::translate("AuditLogsPage", "Ładowanie..."));
    body_->setCurrentIndex(0);
  } else if (logs.hasError()) {
    message_->setText(QCoreApplication::translate("AuditLogsPage", "Błąd ładowania dziennika: %1").arg(logs.errorText()));
    body_->setCurrentIndex(0);
  } else if (logs.requireValue().empty()) {
    message_->setText(QCoreApplication::translate("AuditLogsPage", "Brak wpisów w dzienniku zdarzeń dla wybranych filtrów."));
    body_->setCurrentIndex(0);
  } else {
    fillTable(logs.requireValue());
    body_->setCurrentIndex(1);
  }
}

// Replaces the contents of each row on every call. The table owns the items and cell widgets given
// to it and disposes of the old ones when new ones are set, so no pointer to a badge or button may
// be kept between calls.
void AuditLogsPage::fillTable(const std::vector<AuditLogEntry> &entries) {
  // Also drops the surplus rows when this page is shorter than the last one.
  table_->setRowCount(int(entries.size()));
  const QFont mono(QStringLiteral("monospace"));
  for (int r = 0; r < int(entries.size()); ++r) {
    const auto &e = entries[std::size_t(r)];
    table_->setItem(r, 0, new QTableWidgetItem(timeText(e.createdAt)));
    table_->setItem(r, 1, new QTableWidgetItem(e.userLabel()));
    const auto [badgeText, colour] = badgeOf(e.action);
    auto *badge = new QLabel(badgeText);
    badge->setObjectName(QStringLiteral("auditBadge"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: 8px; "
                                        "padding: 2px 8px; font-weight: 700; }")
                             .arg(cssColor(colour), cssColor(withOpacity(colour, 0.15)), cssColor(withOpacity(colour, 0.3))));
    // The badge was created without a parent; the table adopts it here.
    table_->setCellWidget(r, 2, badge);
    auto *tableItem = new QTableWidgetItem(e.tableLabel());
    QFont semi = tableItem->font();
    semi.setWeight(QFont::DemiBold);
    tableItem->setFont(semi);
    table_->setItem(r, 3, tableItem);
    auto *idItem = new QTableWidgetItem(shortRecordId(e.recordId));
    idItem->setFont(mono);
    table_->setItem(r, 4, idItem);

    auto *actions = new QWidget;
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(4, 0, 4, 0);
    auto *diff = new QToolButton(actions);
    diff->setObjectName(QStringLiteral("auditDiff_%1").arg(r));
    diff->setToolTip(QCoreApplication::translate("AuditLogsPage", "Podgląd zmian (Diff)"));
    diff->setIcon(UiIcon(WidgetIcon::eye).icon(16, currentTheme().scheme.primary));
    // Captures a copy of the entry, since the vector belongs to the caller and can be gone by the
    // time of the click.
    connect(diff, &QToolButton::clicked, this, [this, e] { platform::state::detach(showDiffDialog(e)); });
    row->addWidget(diff);
    // Without a record id there is no history to look up, and the handler below dereferences the
    // id unchecked, so this test must stay around it.
    if (e.recordId && !e.recordId->isEmpty()) {
      auto *history = new QToolButton(actions);
      history->setObjectName(QStringLiteral("auditHistory_%1").arg(r));
      history->setToolTip(QCoreApplication::translate("AuditLogsPage", "Historia wpisu i przywracanie zmian"));
      history->setIcon(UiIcon(WidgetIcon::history).icon(16, currentTheme().scheme.primary));
      ProviderContainer *container = &container_;
      connect(history, &QToolButton::clicked, this, [this, container, e] {
        platform::state::detach(RecordHistoryDialog::show(this, *container, *e.recordId,
                                                          e.tableLabel() + QStringLiteral(" • ") + *e.recordId,
                                                          e.affectedTable));
      });
      row->addWidget(history);
    }
    row->addStretch(1);
    table_->setCellWidget(r, 5, actions);
  }
}

// Returns the filters to the state in which refresh() hides the reset button, then goes to the
// first page.
void AuditLogsPage::resetFilters() {
  search_->clear();
  // Clearing the box emits textChanged but not returnPressed, so the submitted query has to be
  // emptied separately.
  container_.notifier(auditSearchQueryProvider).set(QString());
  container_.notifier(auditTableFilterProvider).set(QStringLiteral("all"));
  container_.notifier(auditActionFilterProvider).set(QStringLiteral("all"));
  container_.notifier(auditDateRangeProvider).set(std::nullopt);
  container_.notifier(auditPageOffsetProvider).set(0);
}

// Asks for a start and an end date and stores them only if the dialog is accepted. It returns as
// soon as the dialog is open; the result arrives in the finished handler.
void AuditLogsPage::pickDateRange() {
  auto *dialog = new QDialog(this);
  dialog->setObjectName(QStringLiteral("auditDateRangePicker"));
  dialog->setWindowTitle(QCoreApplication::translate("AuditLogsPage", "Zakres dat"));
  auto *form = new QFormLayout(dialog);
  const QDate first(2020, 1, 1);
  // The latest date on offer is 365 days after today in local time, so entries can be filtered
  // into the coming year.
  const QDate last = platform::system::nowUtc().toLocalTime().date().addDays(365);
  const auto current = container_.read(auditDateRangeProvider);
  auto *from = makeDateEdit(current ? current->start : platform::system::nowUtc().toLocalTime().date(), dialog);
  auto *to = makeDateEdit(current ? current->end : platform::system::nowUtc().toLocalTime().date(), dialog);
  for (auto *edit : {from, to}) {
    // Applied after the initial dates are set, so a stored date outside the limits is pulled to
    // the nearest one.
    edit->setDateRange(first, last);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  }
  form->addRow(QCoreApplication::translate("AuditLogsPage", "Od"), from);
  form->addRow(QCoreApplication::translate("AuditLogsPage", "Do"), to);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QPointer<AuditLogsPage> self(this);
  connect(dialog, &QDialog::finished, this, [self, dialog, from, to](int result) {
    // Runs for both outcomes, so a cancelled dialog is not left behind as a child of the page.
    // Deletion waits for the event loop, which is why the two editors can still be read below.
    dialog->deleteLater();
    if (!self || result != QDialog::Accepted) return;
    // The fields may be filled in either order: the 10th in the first and the 3rd in the second
    // are stored as the 3rd to the 10th.
    const QDate a = std::min(from->date(), to->date()), b = std::max(from->date(), to->date());
    self->container_.notifier(auditDateRangeProvider).set(AuditDateRange{a, b});
    self->container_.notifier(auditPageOffsetProvider).set(0);
  });
  dialog->open();
}

// Turns entries into CSV text with one header row and eight columns; the cells of a row must keep
// the order of the header. Record ids are written in full, unlike in the table, and a missing id
// or JSON value becomes an empty cell.
QString AuditLogsPage::exportCsvText(const std::vector<AuditLogEntry> &entries) {
  QList<QVariantList> rows;
  // The headings are plain literals and not translated, so a file has the same column names in
  // each interface language.
  rows.append({QStringLiteral("ID Zdarzenia"), QStringLiteral("Data i Czas"), QStringLiteral("Użytkownik"),
               QStringLiteral("Akcja"), QStringLiteral("Kartoteka / Zasób"), QStringLiteral("ID Rekordu"),
               QStringLiteral("Stare Wartości (JSON)"), QStringLiteral("Nowe Wartości (JSON)")});
  for (const auto &e : entries)
    rows.append({e.id, timeText(e.createdAt), e.userLabel(), e.actionLabel(), e.tableLabel(),
                 e.recordId.value_or(QString()), e.oldValuesJson.value_or(QString()),
                 e.newValuesJson.value_or(QString())});
  return CsvSanitizer::toCsv(rows, QLatin1Char(';'));
}

// Takes the time as an argument, so the name depends on nothing else. It is exact to the minute:
// an export at 14:07 ends in _1407.csv, and a second one in that minute gets the same name.
QString AuditLogsPage::exportFileName(const QDateTime &localNow) {
  return QStringLiteral("dziennik_zdarzen_audit_log_") + localNow.toString(QStringLiteral("yyyyMMdd_HHmm")) +
         QStringLiteral(".csv");
}

// Reads the providers before the first wait, so the file follows the filters as they were at the
// click, even if the user changes them while it is being written. The search text is the submitted
// query, not what stands in the box.
QCoro::Task<> AuditLogsPage::exportToCsv() {
  QPointer<AuditLogsPage> self(this);
  ProviderContainer *container = &container_;
  auto repository = container->read(auditLogRepositoryProvider);
  AuditLogQuery query;
  query.tableFilter = container->read(auditTableFilterProvider);
  query.actionFilter = container->read(auditActionFilterProvider);
  query.searchText = container->read(auditSearchQueryProvider);
  if (const auto range = container->read(auditDateRangeProvider)) {
    query.startDate = range->start;
    query.endDate = range->end;
  }
  // With no parish configuration loaded, parishId keeps the default of the query.
  if (const auto configuration = container->read(parishConfigurationProvider)) query.parishId = configuration->id();
  try {
    // The newest 5000 matching entries, whatever page is shown.
    auto reading = repository->getLogs(query, 5000, 0);
    // The page can be closed during this wait or the one for saving, so both toasts test self
    // first.
    const auto entries = co_await reading;
    const QString name = exportFileName(platform::system::nowUtc().toLocalTime());
    auto saving = CrossPlatformFileSaver::saveCsv(exportCsvText(entries), name);
    const auto path = co_await saving;
    // No path means that no file was reported as saved, and the export then ends without a
    // message.
    if (path && self) SarvelToast::success(self, QCoreApplication::translate("AuditLogsPage", "Wyeksportowano dziennik zdarzeń: %1").arg(name));
  } catch (const std::exception &e) {
    // Shown, not lost in the log: the page stays as it was.
    if (self) SarvelToast::error(self, QCoreApplication::translate("AuditLogsPage", "Eksport dziennika nie powiódł się: %1").arg(QString::fromUtf8(e.what())));
  }
}

// Shows the old and new values of one entry side by side. The entry comes by value so that it
// lives in the coroutine: the button that started it, and the copy in its handler, may be deleted
// when the table is refilled.
QCoro::Task<> AuditLogsPage::showDiffDialog(AuditLogEntry entry) {
  std::vector<std::string> keys;
  const Json oldValues = entry.oldValues.value_or(Json::object());
  const Json newValues = entry.newValues.value_or(Json::object());
  // Collects the union of both key sets, with the old keys first and then those found only in the
  // new values: a, b before and b, c after give a, b, c. Created and deleted records have one side
  // missing, and their keys come from the other.
  for (auto it = oldValues.begin(); it != oldValues.end(); ++it) keys.push_back(it.key());
  for (auto it = newValues.begin(); it != newValues.end(); ++it)
    if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) keys.push_back(it.key());

  // Captures copies of all it needs and not the page, so it does not depend on when it is called.
  auto builder = [entry, keys, oldValues, newValues](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    content->setFixedHeight(480);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    if (!keys.empty()) {
      auto *scroll = new QScrollArea(content);
      // Keeps the rows as wide as the visible area, so long values wrap and the list scrolls
      // downwards.
      scroll->setWidgetResizable(true);
      scroll->setFrameShape(QFrame::NoFrame);
      auto *rows = new QWidget(scroll);
      rows->setObjectName(QStringLiteral("diffRows"));
      auto *list = new QVBoxLayout(rows);
      for (const auto &key : keys) {
        // A null value stands in for a key missing on one side. A key that is absent before and
        // null after therefore counts as unchanged. It is const like the two objects, so the
        // choices below bind references and copy nothing.
        const Json none;
        const Json &before = oldValues.contains(key) ? oldValues.at(key) : none;
        const Json &after = newValues.contains(key) ? newValues.at(key) : none;
        const bool changed = !sameValue(before, after);
        auto *row = new QWidget(rows);
        row->setObjectName(changed ? QStringLiteral("diffRowChanged") : QStringLiteral("diffRow"));
        row->setAttribute(Qt::WA_StyledBackground);
        // The selector names the row itself, so its labels do not each paint the tint again. An
        // alpha of 26 out of 255 is about 10 percent.
        if (changed) row->setStyleSheet(QStringLiteral("#diffRowChanged { background: rgba(255, 193, 7, 26); }"));
        auto *h = new QHBoxLayout(row);
        auto *label = new QLabel(AuditFieldTranslator::translate(QString::fromStdString(key)), row);
        label->setFixedWidth(200);
        QFont f = label->font();
        f.setBold(changed);
        label->setFont(f);
        auto *oldLabel = new QLabel(AuditFieldTranslator::formatValue(before), row);
        auto *newLabel = new QLabel(AuditFieldTranslator::formatValue(after), row);
        oldLabel->setWordWrap(true);
        newLabel->setWordWrap(true);
        oldLabel->setStyleSheet(changed ? QStringLiteral("color: #C62828;") : QStringLiteral("color: #757575;"));
        newLabel->setStyleSheet(changed ? QStringLiteral("color: #2E7D32; font-weight: 700;")
                                        : QStringLiteral("color: #757575;"));
        h->addWidget(label);
        h->addWidget(oldLabel, 1);
        h->addWidget(new QLabel(QStringLiteral("→"), row));
        h->addWidget(newLabel, 1);
        list->addWidget(row);
        auto *line = new QFrame(rows);
        line->setFrameShape(QFrame::HLine);
        list->addWidget(line);
      }
      list->addStretch(1);
      scroll->setWidget(rows);
      column->addWidget(scroll);
    } else {
      auto *text = new QLabel(content);
      text->setObjectName(QStringLiteral("diffRaw"));
      text->setWordWrap(true);
      text->setTextInteractionFlags(Qt::TextSelectableByMouse);
      text->setAlignment(Qt::AlignCenter);
      // Reached when neither side gave a key, for instance when only the raw text is present; that
      // text is then shown as it is. Each part fills its own placeholder before the two are
      // joined, so a "%1" inside the old JSON cannot be replaced by the new one.
      if (!entry.oldValuesJson && !entry.newValuesJson)
        text->setText(QCoreApplication::translate("AuditLogsPage", "Brak zarejestrowanych szczegółów wartości dla tego wpisu."));
      else
        text->setText(QCoreApplication::translate("AuditLogsPage", "Stare wartości: %1").arg(entry.oldValuesJson.value_or(QStringLiteral("-"))) +
                      QCoreApplication::translate("AuditLogsPage", "\n\nNowe wartości: %1").arg(entry.newValuesJson.value_or(QStringLiteral("-"))));
      column->addWidget(text);
    }
    auto *close = new QPushButton(QCoreApplication::translate("AuditLogsPage", "Zamknij"));
    close->setObjectName(QStringLiteral("diffClose"));
    // The route is the context of the connection as well as its target, so the connection ends
    // with it.
    QObject::connect(close, &QPushButton::clicked, route, [route] { route->pop(); });
    AppDialog::Params params;
    params.title = QCoreApplication::translate("AuditLogsPage", "Porównanie zmian (Diff)");
    params.subtitle = entry.actionLabel() + QStringLiteral(" • ") + entry.tableLabel() + QStringLiteral(" • ID: ") +
                      (entry.recordId && !entry.recordId->isEmpty() ? *entry.recordId : QStringLiteral("-")) +
                      QStringLiteral(" • ") + timeText(entry.createdAt);
    params.icon = WidgetIcon::table;
    params.content = content;
    params.actions = std::vector<QWidget *>{close};
    params.width = 780;
    auto *dialog = new AppDialog(params);
    dialog->setObjectName(QStringLiteral("auditDiffDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(this, builder);
  // Waits until the dialog is closed and then ends. The result is ignored, and no member of the
  // page is used after this point.
  co_await showing;
}

}  // namespace sarvel
