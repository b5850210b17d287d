/*
 * Builds the system health dialog: a scrolling body of status cards, a footer of action buttons,
 * and the calls those buttons make. The body is drawn from watched providers, and rebuild() throws
 * away its widgets and lays out new ones from the current values. The footer buttons belong to the
 * surrounding dialog, so they survive a rebuild, and the synchronise button is handed to the body
 * so that rebuild() can keep its label and enabled state current. Actions run as detached
 * coroutines that can outlive the dialog, which is why they carry guarded pointers or only the
 * container. The body has to exist before the footer buttons, because their handlers point at it.
 */
#include "features/dashboard_home/presentation/widgets/app_health_status_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/services/network/network_resilience_service.h"
#include "core/services/network/ntp_drift_guard.h"
#include "features/updates/data/auto_update_service.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/widgets/layout/responsive.h"
#include "core/composition/shell_hooks.h"
#include "features/data_sync/application/app_health.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/sync_auditor_service.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// The overall card and the module badges both take their colour from here, so a level looks the
// same in both places. The values are ARGB, with FF as full opacity; callers derive the paler
// fills and borders through withOpacity().
QColor levelColor(HealthLevel level) {
  switch (level) {
    case HealthLevel::ok: return QColor::fromRgba(0xFF10B981);
    case HealthLevel::syncing: return QColor::fromRgba(0xFF3B82F6);
    case HealthLevel::warning: return QColor::fromRgba(0xFFF59E0B);
    case HealthLevel::error: return QColor::fromRgba(0xFFEF4444);
  }
  // Reached only by a value outside the four enumerators, which then looks like ok.
  return QColor::fromRgba(0xFF10B981);
}

UiIcon levelIcon(HealthLevel level) {
  switch (level) {
    case HealthLevel::ok: return WidgetIcon::checkCircle;
    case HealthLevel::syncing: return WidgetIcon::sync;
    case HealthLevel::warning: return WidgetIcon::warning;
    case HealthLevel::error: return WidgetIcon::errorOutline;
  }
  return WidgetIcon::checkCircle;
}

// Only the warning level looks at the connection: offline it reads "Offline", otherwise it says
// that changes are queued. The other levels give the same text whether or not there is a
// connection.
QString badgeText(HealthLevel level, bool offline) {
  switch (level) {
    case HealthLevel::ok: return QCoreApplication::translate("AppHealthStatusDialog", "Zsynchronizowano");
    case HealthLevel::syncing: return QStringLiteral("Sync...");
    case HealthLevel::warning: return offline ? QStringLiteral("Offline") : QCoreApplication::translate("AppHealthStatusDialog", "W kolejce");
    case HealthLevel::error: return QCoreApplication::translate("AppHealthStatusDialog", "Błąd!");
  }
  return {};
}

// Matches case-sensitive fragments of the icon name, and the first hit wins, so the order matters.
// A name such as "local_fire_department" matches "fire"; one holding both "cloud" and "church"
// would get the cloud icon. A name without a known fragment gets the table icon.
UiIcon moduleIcon(const QString &name) {
  if (name.contains(QLatin1String("cloud")) || name.contains(QLatin1String("storage"))) return WidgetIcon::cloudUpload;
  if (name.contains(QLatin1String("family"))) return AppIcon::familyRestroom;
  if (name.contains(QLatin1String("water"))) return AppIcon::waterDrop;
  if (name.contains(QLatin1String("fire"))) return AppIcon::fireDepartment;
  if (name.contains(QLatin1String("favorite")) || name.contains(QLatin1String("heart"))) return AppIcon::favoriteBorder;
  if (name.contains(QLatin1String("church"))) return AppIcon::church;
  if (name.contains(QLatin1String("calendar"))) return AppIcon::editCalendar;
  if (name.contains(QLatin1String("wallet")) || name.contains(QLatin1String("money"))) return AppIcon::wallet;
  return WidgetIcon::table;
}

// The label is returned without a parent; adding it to a layout that is installed on a widget
// gives it an owner. A caller that replaces the style sheet also loses the colour set here.
QLabel *text(const QString &value, double size, int weight, const QColor &color) {
  auto *l = new QLabel(value);
  // Titles, table names and record ids come from data, so a value with angle brackets must show as
  // typed and not be detected as rich text.
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setFont(appFont(size, weight));
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
  return l;
}

// The style sheet selects by object name because QLabel is itself a QFrame: a bare QFrame rule
// would draw a border around every label inside the card. The name therefore has to be usable as a
// style sheet id, and renaming the card later would drop its style.
QFrame *tintedCard(const QColor &tint, const QString &name) {
  auto *card = new QFrame;
  card->setObjectName(name);
  card->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 14px; }")
                          .arg(name, cssColor(withOpacity(tint, 0.08)), cssColor(withOpacity(tint, 0.35))));
  return card;
}

// The toast hook may be unset, in which case the message is dropped and the action that sent it
// carries on.
void snack(const QString &message) {
  if (const auto &toast = shellHooks().showToast) toast(ToastKind::info, message, 2000);
}

QLabel *sectionLabel(const QString &value) {
  QLabel *l = text(value.toUpper(), 10.5, 700, currentTheme().scheme.onSurfaceVariant);
  QFont f = l->font();
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  l->setFont(f);
  return l;
}

}  // namespace

// Returns an empty string when the drift is under two whole seconds either way, and rebuild() then
// leaves the clock card out. Division cuts toward zero, so 1999 ms and -1999 ms both become one
// second and stay silent, while 2000 ms gives "+2" and -2500 ms gives "-2".
QString AppHealthStatusDialog::clockText(qint64 offsetMs) {
  const qint64 seconds = offsetMs / 1000;  // toward zero
  if (seconds > -2 && seconds < 2) return {};
  // QString::number() writes the minus sign itself, so only a positive value needs a sign added.
  const QString signedSeconds = (seconds > 0 ? QStringLiteral("+") : QString()) + QString::number(seconds);
  return QCoreApplication::translate("AppHealthStatusDialog", "Wykryto przesunięcie zegara tego komputera o %1s względem serwera. Sarvel automatycznie wyrównuje "
             "timestampy zapisów, gwarantując niezawodną kolejność zmian (LWW) w kancelarii.")
      .arg(signedSeconds);
}

// The state arrives as an int, cast from AutoUpdateState by rebuild() and cast back here. Only the
// first two texts use the version number. Every state other than the three named ones shares the
// default line.
QString AppHealthStatusDialog::updateLine(int state, const QString &latest) {
  switch (AutoUpdateState(state)) {
    case AutoUpdateState::readyToInstall:
      return QCoreApplication::translate("AppHealthStatusDialog", "Nowa wersja v%1 pobrana w tle – gotowa do zaaplikowania.")
          .arg(latest);
    case AutoUpdateState::downloading:
      return QCoreApplication::translate("AppHealthStatusDialog", "Trwa ciche pobieranie nowej wersji (%1) w tle...")
          .arg(latest);
    case AutoUpdateState::checking: return QCoreApplication::translate("AppHealthStatusDialog", "Sprawdzanie dostępności nowej wersji...");
    default: return QCoreApplication::translate("AppHealthStatusDialog", "Aplikacja jest aktualna. Ciche aktualizacje są aktywne.");
  }
}

// The callback given to ref_ is what ties provider changes to rebuild(). The first watches are
// made by the rebuild() call at the end, so body_ must be set before it.
AppHealthStatusDialog::AppHealthStatusDialog(ProviderContainer &container, ModalRoute *route, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { rebuild(); }), route_(route) {
  setObjectName(QStringLiteral("appHealthStatusDialog"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea;
  // Lets the inner widget follow the width of the viewport, so the wrapped labels reflow and the
  // content scrolls once it is too tall.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget;
  body_ = new QVBoxLayout(inner);
  body_->setContentsMargins(0, 0, 4, 0);
  body_->setSpacing(12);
  scroll->setWidget(inner);
  outer->addWidget(scroll, 1);
  rebuild();
}

// Empties body_ and fills it again from top to bottom, so nothing may keep a plain pointer to a
// widget in it across calls. Widget state such as hover or focus does not carry over.
void AppHealthStatusDialog::rebuild() {
  // takeAt() hands over ownership of the layout item, so the item is deleted here. The closing
  // stretch has no widget, hence the check.
  while (auto *item = body_->takeAt(0)) {
    if (auto *w = item->widget()) {
      // deleteLater() waits for the event loop, so a button whose own click led to this rebuild is
      // not destroyed while its handler is still running. Until then the old widget would stay
      // painted over the new content, so it is hidden first.
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  // Every value shown in the body is read through watch() and not read(), because that is what
  // subscribes the dialog to later changes. A new section that depends on a provider needs the
  // same.
  const AppHealth health = ref_.watch(appHealthProvider);
  const SyncStatus status = ref_.watch(syncStatusProvider);
  const auto connection = ref_.watch(connectionStatusProvider);
  // A connection state that has no value yet counts as online, so the badges do not say "Offline"
  // before the first result.
  const bool offline = connection.valueOrNull() && *connection.valueOrNull() == ConnectionStatus::offline;
  const auto refused = ref_.watch(outboxErrorRowsProvider);
  // With no value yet the list is empty, which hides the whole outbox card instead of showing a
  // count of zero.
  const std::vector<OutboxEntryView> rows = refused.valueOrNull() ? *refused.valueOrNull() : std::vector<OutboxEntryView>{};
  const auto drift = ref_.watch(ntpDriftOffsetProvider);
  // Until the provider delivers a value, the offset currently held by the guard is used.
  const qint64 offset = drift.valueOrNull() ? *drift.valueOrNull() : NtpDriftGuard::instance().offsetMs();
  const AutoUpdateStatus update = ref_.watch(autoUpdateStatusProvider);
  const ColorScheme &s = currentTheme().scheme;
  // The button handlers capture this guarded pointer and test it, so a click that arrives after
  // the dialog is gone does nothing.
  QPointer<AppHealthStatusDialog> self(this);

  // Overall.
  const QColor lc = levelColor(health.level);
  QFrame *overall = tintedCard(lc, QStringLiteral("healthOverall"));
  auto *overallRow = new QHBoxLayout(overall);
  auto *overallIcon = new QLabel;
  overallIcon->setPixmap(levelIcon(health.level).pixmap(28, lc, 2.0));
  overallRow->addWidget(overallIcon, 0, Qt::AlignTop);
  auto *overallTexts = new QVBoxLayout;
  overallTexts->addWidget(text(health.title, 14, 700, lc));
  overallTexts->addWidget(text(health.description, 12, 500, brandInk()));
  overallRow->addLayout(overallTexts, 1);
  body_->addWidget(overall);

  // Clock.
  const QString clock = clockText(offset);
  if (!clock.isEmpty()) {
    QFrame *card = tintedCard(QColor::fromRgba(0xFF3B82F6), QStringLiteral("healthClock"));
    auto *column = new QVBoxLayout(card);
    column->addWidget(text(QStringLiteral("🕒 Kompensacja zegara systemowego (NTP Guard)"), 13, 700, QColor::fromRgba(0xFF2563EB)));
    QLabel *t = text(clock, 12, 500, brandInk());
    t->setObjectName(QStringLiteral("healthClockText"));
    column->addWidget(t);
    body_->addWidget(card);
  }

  // Refused outbox entries.
  if (!rows.empty()) {
    QFrame *card = tintedCard(QColor::fromRgba(0xFFEF4444), QStringLiteral("healthOutbox"));
    auto *row = new QHBoxLayout(card);
    auto *column = new QVBoxLayout;
    // The title counts all refused entries while the list below stops at five: with 12 entries it
    // says 12 and shows five lines.
    QLabel *title = text(QCoreApplication::translate("AppHealthStatusDialog", "⚠ Kolejka oczekująca na interwencję (") +
                             QString::number(rows.size()) + u')', 13,
                         700, QColor::fromRgba(0xFFDC2626));
    title->setObjectName(QStringLiteral("healthOutboxTitle"));
    column->addWidget(title);
    column->addWidget(text(QCoreApplication::translate("AppHealthStatusDialog", "Poniższe rekordy napotkały błąd walidacji lub klucza obcego podczas wysyłki do bazy chmurowej."),
                           11.5, 500, brandInk()));
    // The explicit size_t is needed because the literal 5 is an int and std::min wants both
    // arguments of one type.
    for (size_t i = 0; i < std::min<size_t>(5, rows.size()); ++i) {
      auto *line = new QHBoxLayout;
      auto *icon = new QLabel;
      icon->setPixmap(UiIcon(WidgetIcon::table).pixmap(14, s.onSurfaceVariant, 2.0));
      line->addWidget(icon);
      line->addWidget(text(rows[i].tableName, 11.5, 700, brandInk()));
      QLabel *id = text(QStringLiteral("ID: ") + rows[i].recordId, 11, 500, s.onSurfaceVariant);
      // An id is one long word. Without wrapping it would force its full width on the row, so the
      // small explicit minimum lets the layout squeeze the label and clip the text, leaving room
      // for the table name and the retry count.
      id->setWordWrap(false);
      id->setFont(QFont(QStringLiteral("monospace"), 9));
      id->setMinimumWidth(10);
      line->addWidget(id, 1);
      QLabel *tries = text(QCoreApplication::translate("AppHealthStatusDialog", "Próby: %1/10").arg(rows[i].retries), 11, 700,
                           QColor::fromRgba(0xFFDC2626));
      tries->setWordWrap(false);
      line->addWidget(tries);
      column->addLayout(line);
    }
    row->addLayout(column, 1);
    auto *buttons = new QVBoxLayout;
    LiquidHoverExpandButton::Options discardLook;
    discardLook.tooltip = QCoreApplication::translate("AppHealthStatusDialog", "Usuń uszkodzone wpisy z kolejki");
    discardLook.accentColor = QColor::fromRgba(0xFFEF4444);
    // Only asks discardRefused() to start; the confirmation happens there, so this button deletes
    // nothing by itself.
    auto *discard = new LiquidHoverExpandButton(WidgetIcon::deleteBin, QCoreApplication::translate("AppHealthStatusDialog", "Wyczyść błędy"), [self] {
      if (self) self->discardRefused();
    }, discardLook);
    discard->setObjectName(QStringLiteral("healthDiscard"));
    buttons->addWidget(discard);
    LiquidHoverExpandButton::Options retryLook;
    retryLook.tooltip = QCoreApplication::translate("AppHealthStatusDialog", "Przywróć do kolejki i wyślij ponownie");
    retryLook.isPrimary = true;
    auto *retry = new LiquidHoverExpandButton(WidgetIcon::refresh, QCoreApplication::translate("AppHealthStatusDialog", "Ponów próbę"), [self] {
      if (self) self->retryRefused();
    }, retryLook);
    retry->setObjectName(QStringLiteral("healthRetryOutbox"));
    buttons->addWidget(retry);
    buttons->addStretch(1);
    row->addLayout(buttons);
    body_->addWidget(card);
  }

  // Version and updates.
  body_->addWidget(sectionLabel(QStringLiteral("WERSJA I AKTUALIZACJE W TLE")));
  // The defaults serve every state that is neither a finished nor a running download. Those two
  // states change colour and icon together, and the border takes the accent only for them.
  QColor accent = s.primary;
  UiIcon updateIcon = WidgetIcon::checkCircle;
  if (update.state == AutoUpdateState::readyToInstall) {
    accent = QColor::fromRgba(0xFF10B981);
    updateIcon = WidgetIcon::download;
  } else if (update.state == AutoUpdateState::downloading) {
    accent = QColor::fromRgba(0xFF0284C7);
    updateIcon = WidgetIcon::cloudUpload;
  }
  const bool accented = update.state == AutoUpdateState::readyToInstall || update.state == AutoUpdateState::downloading;
  auto *updateCard = new QFrame;
  updateCard->setObjectName(QStringLiteral("healthUpdate"));
  // Selects by id for the same reason as tintedCard(): the labels inside must not inherit the
  // border.
  updateCard->setStyleSheet(QStringLiteral("QFrame#healthUpdate { border: 1px solid %1; border-radius: 14px; }")
                                .arg(cssColor(accented ? accent : withOpacity(s.outline, 0.3))));
  auto *updateRow = new QHBoxLayout(updateCard);
  auto *ui = new QLabel;
  ui->setPixmap(updateIcon.pixmap(22, accent, 2.0));
  updateRow->addWidget(ui);
  auto *updateTexts = new QVBoxLayout;
  updateTexts->addWidget(text(QStringLiteral("Sarvel v") + update.currentVersion + QStringLiteral(" (kompilacja ") +
                                  QString::number(update.currentBuildNumber) + u')',
                              13, 700, brandInk()));
  QLabel *line = text(updateLine(int(update.state), update.latestVersion.value_or(QString())), 11.5, 500,
                      update.state == AutoUpdateState::readyToInstall ? accent : s.onSurfaceVariant);
  line->setObjectName(QStringLiteral("healthUpdateLine"));
  updateTexts->addWidget(line);
  updateRow->addLayout(updateTexts, 1);
  LiquidHoverExpandButton::Options checkLook;
  checkLook.tooltip = QCoreApplication::translate("AppHealthStatusDialog", "Wymuś sprawdzenie nowej wersji");
  auto *check = new LiquidHoverExpandButton(WidgetIcon::refresh, QCoreApplication::translate("AppHealthStatusDialog", "Sprawdź"), [self] {
    if (self) self->checkUpdates();
  }, checkLook);
  check->setObjectName(QStringLiteral("healthCheckUpdates"));
  updateRow->addWidget(check);
  body_->addWidget(updateCard);

  // The registers.
  body_->addWidget(sectionLabel(QCoreApplication::translate("AppHealthStatusDialog", "Status poszczególnych kartotek")));
  // Rows appear in the order in which the health value lists its modules.
  for (const ModuleHealthStatus &module : health.modules) {
    auto *row = new QFrame;
    row->setObjectName(QStringLiteral("healthModule"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(6, 4, 6, 4);
    auto *icon = new QLabel;
    icon->setPixmap(moduleIcon(module.icon).pixmap(18, s.primary, 2.0));
    h->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(text(module.title, 12.5, 700, brandInk()));
    texts->addWidget(text(module.message, 11, 500, s.onSurfaceVariant));
    h->addLayout(texts, 1);
    const QColor c = levelColor(module.level);
    QLabel *badge = text(badgeText(module.level, offline), 10.5, 700, c);
    badge->setObjectName(QStringLiteral("healthModuleBadge"));
    badge->setWordWrap(false);
    // Setting a style sheet replaces the one from text(), so the text colour has to be repeated
    // next to the fill and padding.
    badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 9px; padding: 2px 8px;")
                             .arg(cssColor(c), cssColor(withOpacity(c, 0.12))));
    h->addWidget(badge);
    body_->addWidget(row);
  }
  // Takes up the spare height so that the cards stay packed at the top when the content is shorter
  // than the dialog.
  body_->addStretch(1);

  // The synchronise button follows the busy state.
  if (auto *sync = qobject_cast<LiquidHoverExpandButton *>(syncButton_)) {
    // Pushing or pulling alone is enough to lock the button; synchronise() applies the same test.
    const bool busy = status.isPushing || status.isPulling;
    sync->setEnabled(!busy);
    sync->setLabel(busy ? QCoreApplication::translate("AppHealthStatusDialog", "Wczytywanie...")
                        : QCoreApplication::translate("AppHealthStatusDialog", "Synchronizuj teraz"));
  }
}

// Asks first, then clears the refused entries through the sync service and reports with a toast.
// Control returns to the caller at once, as the work goes on in a detached coroutine.
void AppHealthStatusDialog::discardRefused() {
  QPointer<AppHealthStatusDialog> self(this);
  // The coroutine lambda takes its data as parameters and captures nothing. Parameters are copied
  // into the coroutine frame, whereas captures live in the lambda object, which is gone by the end
  // of the statement while the coroutine may still be suspended.
  ProviderContainer *c = &container_;
  // The refused entries are deleted only after a yes: they are changes not yet in the cloud.
  platform::state::detach([](QPointer<AppHealthStatusDialog> self, ProviderContainer *c) -> QCoro::Task<> {
    ConfirmDialogOptions options;
    options.message = QCoreApplication::translate("AppHealthStatusDialog", "Odrzucone zmiany zostaną usunięte z kolejki i nie trafią do bazy chmurowej.");
    options.confirmText = QCoreApplication::translate("AppHealthStatusDialog", "Wyczyść błędy");
    auto asking = showCustomConfirmDialog(self, QCoreApplication::translate("AppHealthStatusDialog", "Usunąć odrzucone wpisy?"), options);
    const auto answer = co_await asking;
    // Dismissing the question without an answer counts as no. The dialog may also have closed
    // while the question was open, and then nothing is deleted and the container is not touched.
    if (!self || !answer || !*answer) co_return;
    auto service = c->read(improvedSyncServiceProvider);
    auto clearing = service->clearAllFailedOutboxItems();
    co_await clearing;
    // Closing the dialog during the clearing does not stop it; only the toast is skipped.
    if (self) snack(QCoreApplication::translate("AppHealthStatusDialog", "Wyczyszczono odrzucone rekordy z kolejki."));
  }(self, c));
}

// Needs no confirmation, unlike discardRefused(), because it puts the entries back in the queue
// instead of deleting them. The service is held in a local so that it stays available across the
// await.
void AppHealthStatusDialog::retryRefused() {
  platform::state::detach([](QPointer<AppHealthStatusDialog> self, ProviderContainer *c) -> QCoro::Task<> {
    auto service = c->read(improvedSyncServiceProvider);
    auto retrying = service->retryAllFailedOutboxItems();
    co_await retrying;
    if (self) snack(QCoreApplication::translate("AppHealthStatusDialog", "Zresetowano próby. Ponawianie wysyłki..."));
  }(QPointer<AppHealthStatusDialog>(this), &container_));
}

// The toast comes before the check starts, and no result is read here: the update card is drawn
// from autoUpdateStatusProvider. The coroutine uses neither the dialog nor the container, so it
// needs no guard.
void AppHealthStatusDialog::checkUpdates() {
  snack(QCoreApplication::translate("AppHealthStatusDialog", "Sprawdzanie dostępności aktualizacji w tle..."));
  platform::state::detach([]() -> QCoro::Task<> {
    auto checking = AutoUpdateService::instance().checkForUpdatesSilently();
    co_await checking;
  }());
}

// The coroutine holds only the container, so an audit goes on after the dialog is closed. The
// container has to outlive it, since the pointer is not guarded.
void AppHealthStatusDialog::runAudit() {
  snack(QCoreApplication::translate("AppHealthStatusDialog", "Uruchamianie audytu spójności danych..."));
  platform::state::detach([](ProviderContainer *c) -> QCoro::Task<> {
    auto auditor = c->read(syncAuditorServiceProvider);
    auto running = auditor->runAuditAndReconcile(true);
    co_await running;
  }(&container_));
}

// Reads the status at the moment of the click with read(), as no subscription is wanted here. The
// test repeats the button's disabled state because a run may have begun before the button was
// updated; in that case the click is ignored without a toast.
void AppHealthStatusDialog::synchronise() {
  const SyncStatus status = container_.read(syncStatusProvider);
  if (status.isPushing || status.isPulling) return;
  snack(QCoreApplication::translate("AppHealthStatusDialog", "Uruchamianie wymuszonej synchronizacji z serwerem..."));
  platform::state::detach([](ProviderContainer *c) -> QCoro::Task<> {
    auto service = c->read(improvedSyncServiceProvider);
    auto running = service->synchronizeAll(false);
    co_await running;
  }(&container_));
}

// Opens the modal and assembles body, footer and frame inside the builder. The context widget and
// the container are captured as plain pointers, so both must be alive when the builder runs.
void showAppHealthStatusDialog(QWidget *context, ProviderContainer &container) {
  ProviderContainer *c = &container;
  openPremiumDialog(context, [c, context](ModalRoute *route) -> QWidget * {
    auto *body = new AppHealthStatusDialog(*c, route);
    const double window = screenWidth(context);
    // The footer buttons live outside the body, so their handlers check this guarded pointer
    // before calling into it.
    QPointer<AppHealthStatusDialog> b(body);
    auto *note = new QLabel(QStringLiteral("☁ ") + QCoreApplication::translate("AppHealthStatusDialog", "Baza lokalna działa natychmiastowo w trybie offline-first."));
    note->setWordWrap(true);
    note->setFont(appFont(11, 500));
    LiquidHoverExpandButton::Options auditLook;
    auditLook.tooltip = QCoreApplication::translate("AppHealthStatusDialog", "Uruchom samoleczący audyt spójności");
    auto *audit = new LiquidHoverExpandButton(WidgetIcon::shield, QCoreApplication::translate("AppHealthStatusDialog", "Audyt danych"), [b] {
      if (b) b->runAudit();
    }, auditLook);
    audit->setObjectName(QStringLiteral("healthAudit"));
    LiquidHoverExpandButton::Options syncLook;
    syncLook.isPrimary = true;
    syncLook.alwaysExpanded = true;
    syncLook.tooltip = QCoreApplication::translate("AppHealthStatusDialog", "Synchronizuj teraz");
    // The label reuses the tooltip text, so the tooltip must be set before it is dereferenced
    // here. rebuild() later swaps the label while a synchronisation is running.
    auto *sync = new LiquidHoverExpandButton(WidgetIcon::sync, *syncLook.tooltip, [b] {
      if (b) b->synchronise();
    }, syncLook);
    sync->setObjectName(QStringLiteral("healthSync"));
    auto *close = new QPushButton(QCoreApplication::translate("AppHealthStatusDialog", "Zamknij"));
    close->setObjectName(QStringLiteral("healthClose"));
    // The button is also the receiver, so the connection ends with it. Closing goes through the
    // route rather than hiding the widget.
    QObject::connect(close, &QPushButton::clicked, close, [route] { route->pop(); });
    AppDialog::Params params;
    params.title = QCoreApplication::translate("AppHealthStatusDialog", "Stan systemu");
    params.subtitle = QCoreApplication::translate("AppHealthStatusDialog", "Diagnostyka bazy lokalnej SQLite, kolejki outbox i replikacji z chmurą");
    params.icon = WidgetIcon::checkCircle;
    params.content = body;
    params.actions = std::vector<QWidget *>{note, audit, sync, close};
    // From 720 pixels the dialog has a fixed width; below that it takes 95 percent of the window.
    // A window of 1280 gives 580, one of 400 gives 380.
    params.width = window >= 720 ? 580 : window * 0.95;
    auto *dialog = new AppDialog(params);
    dialog->setObjectName(QStringLiteral("appHealthDialog"));
    // From here on rebuild() can reach the button, so leaving this call out would freeze its label
    // and enabled state.
    body->setSyncButton(sync);
    return dialog;
  });
}

}  // namespace sarvel
