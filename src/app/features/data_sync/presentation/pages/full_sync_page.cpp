/*
 * Shows a full synchronisation while it runs and lets the user sort, filter and export its
 * per-table metrics. The first show starts run(), which awaits the service and then either stores
 * an error and offers a retry, or stores the elapsed time and routes to "/". The sort and filter
 * controls and the provider listeners end in refresh(), which redraws from the member fields and
 * two providers, so state must be changed before it is called. Coroutines track the page through a
 * QPointer and test it after an await before touching a member.
 */
#include "features/data_sync/presentation/pages/full_sync_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/theme/sarvel_tokens.h"
#include "core/router/app_router.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/file_name_utils.h"
#include "features/data_sync/application/full_sync_service.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "data/local/app_database_provider.h"
#include "platform/router/router.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// One table's figures, joined from the separate maps of SyncStatus so that sorting and both
// outputs work on whole rows.
struct FullSyncRow {
  QString table;
  qint64 pushed = 0;
  qint64 pulled = 0;
  qint64 duration = 0;
  qint64 errors = 0;
};

// Tables with a push count, a pulled count or a duration, in order of first appearance.
std::vector<FullSyncRow> fullSyncRows(const SyncStatus &s) {
  // metricTables supplies the order of first appearance. Names found only in the maps are appended
  // after it, because a QMap iterates by key and cannot give that order.
  QStringList names = s.metricTables;
  for (const auto *map : {&s.pushedByTable, &s.pulledByTable, &s.tableDurationsMs})
    for (auto it = map->begin(); it != map->end(); ++it)
      if (!names.contains(it.key())) names << it.key();
  std::vector<FullSyncRow> rows;
  for (const auto &n : names) {
    // A table that has only an error count gets no row. A count of 0 that is present in one of the
    // three maps still makes one.
    if (!s.pushedByTable.contains(n) && !s.pulledByTable.contains(n) && !s.tableDurationsMs.contains(n)) continue;
    rows.push_back({n, s.pushedByTable.value(n, 0), s.pulledByTable.value(n, 0), s.tableDurationsMs.value(n, 0),
                    s.errorsByTable.value(n, 0)});
  }
  return rows;
}

}  // namespace

QStringList FullSyncPage::metricLines(const SyncStatus &status, const QString &sortKey, bool descending,
                                      bool onlyChanged) {
  auto rows = fullSyncRows(status);
  // The filter looks at the two counts only, so a row with a duration or errors but nothing pushed
  // or pulled is hidden.
  if (onlyChanged)
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const FullSyncRow &r) { return !(r.pushed > 0 || r.pulled >= 1); }),
               rows.end());
  // Any key other than "pushed" or "duration" sorts by the pulled count.
  const auto metric = [&sortKey](const FullSyncRow &r) {
    if (sortKey == QLatin1String("pushed")) return r.pushed;
    if (sortKey == QLatin1String("duration")) return r.duration;
    return r.pulled;
  };
  // Rows with equal metrics keep their order of first appearance in both directions, since the
  // comparison is swapped rather than the result reversed. Both comparisons must stay strict: >=
  // or <= would break the ordering std::stable_sort requires.
  std::stable_sort(rows.begin(), rows.end(), [&](const FullSyncRow &a, const FullSyncRow &b) {
    return descending ? metric(a) > metric(b) : metric(a) < metric(b);
  });
  QStringList out;
  for (const auto &r : rows) {
    QString line = r.table + QStringLiteral("  upserts: ") + QString::number(r.pushed) + QStringLiteral("  rows: ") +
                   QCoreApplication::translate("FullSyncPage", "%1  czas: %2 ms  błędy: %3").arg(QString::number(r.pulled), QString::number(r.duration), QString::number(r.errors));
    // The average is the duration per row moved: 250 ms with 3 pushed and 1 pulled gives 250 / 4 =
    // "62.5 ms/w". The guard avoids dividing by zero and leaves the average off when the duration
    // is 0.
    const qint64 sum = r.pushed + r.pulled;
    if (sum >= 1 && r.duration >= 1)
      line += QStringLiteral("  avg: ") + QString::number(double(r.duration) / double(sum), 'f', 1) + QStringLiteral(" ms/w");
    out << line;
  }
  return out;
}

// Ignores the page's filter and sorting and leaves out the error count. Without metrics the result
// is the header alone, and the last line has no newline. A table "a" with 3 pushed, 1 pulled and
// 250 ms gives "a,3,1,250".
QString FullSyncPage::metricsCsv(const SyncStatus &status) {
  QStringList lines{QStringLiteral("tabela,upserts,rows,czas_ms")};
  for (const auto &r : fullSyncRows(status))
    lines << r.table + QLatin1Char(',') + QString::number(r.pushed) + QLatin1Char(',') + QString::number(r.pulled) +
                 QLatin1Char(',') + QString::number(r.duration);
  return lines.join(QLatin1Char('\n'));
}

// Widgets come first, then the signal connections, the subscriptions and one initial draw.
// refresh() uses the labels and the table layout without null checks, so they must exist before
// anything can call it.
FullSyncPage::FullSyncPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("FullSyncPage"));
  const auto tokens = SarvelTokens::light();
  auto *outer = new QVBoxLayout(this);
  outer->addStretch(1);
  auto *column = new QVBoxLayout;
  column->setSpacing(12);
  auto *spinner = new QProgressBar(this);
  spinner->setObjectName(QStringLiteral("fullSyncSpinner"));
  // A range of 0 to 0 turns the bar into a busy indicator without a percentage.
  spinner->setRange(0, 0);
  spinner->setTextVisible(false);
  spinner->setMaximumWidth(240);
  column->addWidget(spinner, 0, Qt::AlignHCenter);
  auto *wait = new QLabel(QCoreApplication::translate("FullSyncPage", "Prosimy o chwilę cierpliwości, trwa ładowanie danych"), this);
  wait->setObjectName(QStringLiteral("fullSyncWaitText"));
  column->addWidget(wait, 0, Qt::AlignHCenter);
  lastRun_ = new QLabel(this);
  lastRun_->setObjectName(QStringLiteral("fullSyncLastRun"));
  column->addWidget(lastRun_, 0, Qt::AlignHCenter);
  elapsed_ = new QLabel(this);
  elapsed_->setObjectName(QStringLiteral("fullSyncElapsed"));
  column->addWidget(elapsed_, 0, Qt::AlignHCenter);

  auto *controls = new QHBoxLayout;
  sort_ = new QComboBox(this);
  sort_->setObjectName(QStringLiteral("fullSyncSort"));
  // The item data, not the translated text, is the key metricLines() compares. The first item
  // becomes current and matches the initial sortKey_; the checked boxes below likewise match
  // descending_ and onlyChanged_.
  sort_->addItem(QCoreApplication::translate("FullSyncPage", "Sortuj po pobranych"), QStringLiteral("pulled"));
  sort_->addItem(QCoreApplication::translate("FullSyncPage", "Sortuj po upsertach"), QStringLiteral("pushed"));
  sort_->addItem(QCoreApplication::translate("FullSyncPage", "Sortuj po czasie"), QStringLiteral("duration"));
  descendingBox_ = new QCheckBox(QCoreApplication::translate("FullSyncPage", "Malejąco"), this);
  descendingBox_->setObjectName(QStringLiteral("fullSyncDescending"));
  descendingBox_->setChecked(true);
  onlyChangedBox_ = new QCheckBox(QCoreApplication::translate("FullSyncPage", "Tylko zmienione"), this);
  onlyChangedBox_->setObjectName(QStringLiteral("fullSyncOnlyChanged"));
  onlyChangedBox_->setChecked(true);
  controls->addStretch(1);
  controls->addWidget(sort_);
  controls->addWidget(descendingBox_);
  controls->addWidget(onlyChangedBox_);
  controls->addStretch(1);
  column->addLayout(controls);

  outbox_ = new QLabel(this);
  outbox_->setObjectName(QStringLiteral("fullSyncOutbox"));
  column->addWidget(outbox_, 0, Qt::AlignHCenter);
  noMetrics_ = new QLabel(QCoreApplication::translate("FullSyncPage", "Brak danych metryk"), this);
  noMetrics_->setObjectName(QStringLiteral("fullSyncNoMetrics"));
  column->addWidget(noMetrics_, 0, Qt::AlignHCenter);
  tableHolder_ = new QWidget(this);
  tableHolder_->setObjectName(QStringLiteral("fullSyncTableList"));
  tableList_ = new QVBoxLayout(tableHolder_);
  tableList_->setContentsMargins(0, 0, 0, 0);
  column->addWidget(tableHolder_, 0, Qt::AlignHCenter);

  auto *buttons = new QHBoxLayout;
  auto *again = new QPushButton(QCoreApplication::translate("FullSyncPage", "Synchronizuj ponownie"), this);
  again->setObjectName(QStringLiteral("fullSyncAgainButton"));
  auto *csv = new QPushButton(QCoreApplication::translate("FullSyncPage", "Zapisz raport CSV"), this);
  csv->setObjectName(QStringLiteral("fullSyncCsvButton"));
  buttons->addStretch(1);
  buttons->addWidget(again);
  buttons->addWidget(csv);
  buttons->addStretch(1);
  column->addLayout(buttons);

  errorLabel_ = new QLabel(this);
  errorLabel_->setObjectName(QStringLiteral("fullSyncError"));
  errorLabel_->setStyleSheet(QStringLiteral("color: ") + cssColor(tokens.burgundy) + QLatin1Char(';'));
  column->addWidget(errorLabel_, 0, Qt::AlignHCenter);
  retry_ = new QPushButton(QCoreApplication::translate("FullSyncPage", "Spróbuj ponownie"), this);
  retry_->setObjectName(QStringLiteral("fullSyncRetryButton"));
  column->addWidget(retry_, 0, Qt::AlignHCenter);
  outer->addLayout(column);
  outer->addStretch(1);

  // refresh() reads the fields, not the controls, so all three are copied before it runs.
  const auto redraw = [this] {
    sortKey_ = sort_->currentData().toString();
    descending_ = descendingBox_->isChecked();
    onlyChanged_ = onlyChangedBox_->isChecked();
    refresh();
  };
  connect(sort_, &QComboBox::currentIndexChanged, this, redraw);
  connect(descendingBox_, &QCheckBox::toggled, this, redraw);
  connect(onlyChangedBox_, &QCheckBox::toggled, this, redraw);
  auto *c = &container_;
  // Goes through the background controller instead of run(), so this handler neither resets the
  // elapsed time and error nor changes the route. It captures the container, not the page.
  connect(again, &QPushButton::clicked, this, [c] {
    auto controller = c->read(backgroundSyncControllerProvider);
    platform::state::detach([controller]() -> QCoro::Task<> {
      auto running = controller->triggerImmediateSync(QStringLiteral("manual_fullsync_page"), false);
      co_await running;
    });
  });
  // Becomes null when the page is destroyed. The handlers test it at the click and again when the
  // task body starts.
  QPointer<FullSyncPage> self(this);
  connect(csv, &QPushButton::clicked, this, [self] {
    if (!self) return;
    platform::state::detach([self]() -> QCoro::Task<> {
      if (!self) co_return;
      auto exporting = self->exportMetricsCsv();
      co_await exporting;
    });
  });
  connect(retry_, &QPushButton::clicked, this, [self] {
    if (!self) return;
    platform::state::detach([self]() -> QCoro::Task<> {
      if (!self) co_return;
      auto running = self->run();
      co_await running;
    });
  });
  statusSub_ = container_.listen(syncStatusProvider, [self](const auto &, const auto &) {
    if (self) self->refresh();
  });
  metricsSub_ = container_.listen(backgroundSyncMetricsProvider, [self](const auto &, const auto &) {
    if (self) self->refresh();
  });
  refresh();
}

FullSyncPage::~FullSyncPage() { *alive_ = false; }

// A widget can be shown repeatedly, but only the first show starts a run. The flag is set before
// the task so that a further show cannot start a second one.
void FullSyncPage::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (started_) return;
  started_ = true;
  QPointer<FullSyncPage> self(this);
  platform::state::detach([self]() -> QCoro::Task<> {
    if (!self) co_return;
    auto running = self->run();
    co_await running;
  });
}

// Clearing the last outcome and redrawing also hides the retry button, so it cannot be clicked
// again during the run it started.
QCoro::Task<> FullSyncPage::run() {
  QPointer<FullSyncPage> self(this);
  auto *c = &container_;
  error_.reset();
  elapsedMs_.reset();
  refresh();
  // Monotonic time keeps a change of the wall clock out of the measurement: 5000 to 6200 gives
  // 1200 ms.
  const qint64 started = platform::system::timeSource().monotonicMs();
  // Kept in a local because the page may be gone when the await throws; error_ may be written only
  // after self has been tested.
  std::optional<QString> failure;
  try {
    auto service = c->read(fullSyncServiceProvider);
    auto running = service->runBlocking();
    co_await running;
  } catch (...) {
    failure = platform::state::describeEscapedError(std::current_exception());
  }
  if (!self) co_return;
  if (failure) {
    error_ = failure;
    refresh();
    co_return;
  }
  elapsedMs_ = platform::system::timeSource().monotonicMs() - started;
  refresh();
  try {
    // Nothing after this call touches the page, because leaving the route may destroy it. If
    // routing throws, the page stays with its elapsed time shown.
    c->read(routerProvider)->go(QStringLiteral("/"));
  } catch (...) {
  }
}

QCoro::Task<> FullSyncPage::exportMetricsCsv() {
  QPointer<FullSyncPage> self(this);
  auto *c = &container_;
  try {
    // The text is built before the first await, so the file holds the metrics from the start of
    // the export even if they change while the dialog is open.
    const QString text = metricsCsv(c->read(syncStatusProvider));
    QString name;
    try {
      // The current configuration as stored on the device; the export never waits for the back end.
      auto database = c->read(appDatabaseProvider);
      auto reading = database->customSelect(QStringLiteral(
          "SELECT name FROM parish_configurations WHERE is_deleted = 0 ORDER BY updated_at DESC LIMIT 1"));
      const auto rows = co_await reading;
      // The name only feeds the suggested file name. With no row, a non-text value or a failed
      // query it stays unset and the export goes on.
      if (!rows.empty() && rows.row(0).at(0).isText()) name = rows.row(0).at(0).text();
    } catch (...) {
    }
    if (!self) co_return;
    const QString suggested = FileNameUtils::csvSuggestedName(QStringLiteral("raport_sync"), name);
    auto picking = FileDialogs::instance().pickSavePath(suggested, QStringLiteral("CSV"), {QStringLiteral("csv")});
    const auto path = co_await picking;
    // Without a chosen path nothing is written. Only locals are used from here on, so the page may
    // disappear while the dialog is open.
    if (!path) co_return;
    QFile file(*path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text.toUtf8());
  } catch (...) {
    // A failed export is not shown on the page.
  }
}

void FullSyncPage::refresh() {
  const auto status = container_.read(syncStatusProvider);
  const auto metrics = container_.read(backgroundSyncMetricsProvider);
  lastRun_->setText(QCoreApplication::translate("FullSyncPage", "Ostatnia synchronizacja: upserts=") + QString::number(metrics.lastPushed) +
                    QStringLiteral(", rows=") + QString::number(metrics.lastPulled));
  elapsed_->setVisible(elapsedMs_.has_value());
  if (elapsedMs_) elapsed_->setText(QCoreApplication::translate("FullSyncPage", "Czas pełnej synchronizacji: %1 ms").arg(*elapsedMs_));
  outbox_->setText(QStringLiteral("Outbox: queued=") + QString::number(status.outboxQueued) + QStringLiteral(" sent=") +
                   QString::number(status.outboxProcessed) + QStringLiteral(" errors=") +
                   QString::number(status.outboxErrors));
  // takeAt() hands over the item, and a layout item does not own its widget, so both are deleted
  // here.
  while (auto *item = tableList_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const QStringList lines = metricLines(status, sortKey_, descending_, onlyChanged_);
  noMetrics_->setVisible(lines.isEmpty());
  tableHolder_->setVisible(!lines.isEmpty());
  int i = 0;
  for (const auto &line : lines) {
    auto *label = new QLabel(line, tableHolder_);
    // The number is the position on screen, so after a new sort the same name can belong to
    // another table.
    label->setObjectName(QStringLiteral("fullSyncTableRow_%1").arg(i++));
    tableList_->addWidget(label);
    label->show();
  }
  errorLabel_->setVisible(error_.has_value());
  retry_->setVisible(error_.has_value());
  if (error_) errorLabel_->setText(*error_);
  // Rows come and go with every change: place them now, not at the next event.
  if (layout()) layout()->activate();
}

}  // namespace sarvel
