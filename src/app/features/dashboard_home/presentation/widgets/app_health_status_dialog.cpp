#include "features/dashboard_home/presentation/widgets/app_health_status_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "core/widgets/modal_route.h"
#include "core/services/network/network_resilience_service.h"
#include "core/services/network/ntp_drift_guard.h"
#include "features/updates/data/auto_update_service.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/widgets/responsive.h"
#include "core/composition/shell_hooks.h"
#include "features/data_sync/application/app_health.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/sync_auditor_service.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

QColor levelColor(HealthLevel level) {
  switch (level) {
    case HealthLevel::ok: return QColor::fromRgba(0xFF10B981);
    case HealthLevel::syncing: return QColor::fromRgba(0xFF3B82F6);
    case HealthLevel::warning: return QColor::fromRgba(0xFFF59E0B);
    case HealthLevel::error: return QColor::fromRgba(0xFFEF4444);
  }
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

QString badgeText(HealthLevel level, bool offline) {
  switch (level) {
    case HealthLevel::ok: return tr4("Zsynchronizowano", "Synchronised", "Synchronisé", "Sincronizzato");
    case HealthLevel::syncing: return QStringLiteral("Sync...");
    case HealthLevel::warning: return offline ? QStringLiteral("Offline") : tr4("W kolejce", "Queued", "En attente", "In coda");
    case HealthLevel::error: return tr4("Błąd!", "Error!", "Erreur !", "Errore!");
  }
  return {};
}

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

QLabel *text(const QString &value, double size, int weight, const QColor &color) {
  auto *l = new QLabel(value);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setFont(appFont(size, weight));
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
  return l;
}

QFrame *tintedCard(const QColor &tint, const QString &name) {
  auto *card = new QFrame;
  card->setObjectName(name);
  card->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 14px; }")
                          .arg(name, cssColor(withOpacity(tint, 0.08)), cssColor(withOpacity(tint, 0.35))));
  return card;
}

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

QString AppHealthStatusDialog::clockText(qint64 offsetMs) {
  const qint64 seconds = offsetMs / 1000;  // toward zero
  if (seconds > -2 && seconds < 2) return {};
  const QString signedSeconds = (seconds > 0 ? QStringLiteral("+") : QString()) + QString::number(seconds);
  return tr4("Wykryto przesunięcie zegara tego komputera o %1s względem serwera. Sarvel automatycznie wyrównuje "
             "timestampy zapisów, gwarantując niezawodną kolejność zmian (LWW) w kancelarii.",
             "This computer's clock is %1 s off the server's. Sarvel evens out the times of the changes it saves, so "
             "that the office's changes keep a reliable order (LWW).",
             "L'horloge de cet ordinateur est décalée de %1 s par rapport au serveur. Sarvel aligne les horodatages des "
             "enregistrements pour garantir un ordre fiable des modifications (LWW).",
             "L'orologio di questo computer è spostato di %1 s rispetto al server. Sarvel allinea gli orari dei "
             "salvataggi per garantire un ordine affidabile delle modifiche (LWW).")
      .arg(signedSeconds);
}

QString AppHealthStatusDialog::updateLine(int state, const QString &latest) {
  switch (AutoUpdateState(state)) {
    case AutoUpdateState::readyToInstall:
      return tr4("Nowa wersja v%1 pobrana w tle – gotowa do zaaplikowania.",
                 "New version v%1 downloaded in the background – ready to apply.",
                 "Nouvelle version v%1 téléchargée en arrière-plan – prête à être appliquée.",
                 "Nuova versione v%1 scaricata in background – pronta da applicare.")
          .arg(latest);
    case AutoUpdateState::downloading:
      return tr4("Trwa ciche pobieranie nowej wersji (%1) w tle...", "Downloading the new version (%1) in the background...",
                 "Téléchargement silencieux de la nouvelle version (%1)...",
                 "Download silenzioso della nuova versione (%1) in corso...")
          .arg(latest);
    case AutoUpdateState::checking: return tr4("Sprawdzanie dostępności nowej wersji...", "Checking for a new version...", "Recherche d'une nouvelle version...", "Ricerca di una nuova versione...");
    default: return tr4("Aplikacja jest aktualna. Ciche aktualizacje są aktywne.", "The application is up to date. Silent updates are on.", "L'application est à jour. Les mises à jour silencieuses sont actives.", "L'applicazione è aggiornata. Gli aggiornamenti silenziosi sono attivi.");
  }
}

AppHealthStatusDialog::AppHealthStatusDialog(ProviderContainer &container, ModalRoute *route, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { rebuild(); }), route_(route) {
  setObjectName(QStringLiteral("appHealthStatusDialog"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea;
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

void AppHealthStatusDialog::rebuild() {
  while (auto *item = body_->takeAt(0)) {
    if (auto *w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  const AppHealth health = ref_.watch(appHealthProvider);
  const SyncStatus status = ref_.watch(syncStatusProvider);
  const auto connection = ref_.watch(connectionStatusProvider);
  const bool offline = connection.valueOrNull() && *connection.valueOrNull() == ConnectionStatus::offline;
  const auto refused = ref_.watch(outboxErrorRowsProvider);
  const std::vector<OutboxEntryView> rows = refused.valueOrNull() ? *refused.valueOrNull() : std::vector<OutboxEntryView>{};
  const auto drift = ref_.watch(ntpDriftOffsetProvider);
  const qint64 offset = drift.valueOrNull() ? *drift.valueOrNull() : NtpDriftGuard::instance().offsetMs();
  const AutoUpdateStatus update = ref_.watch(autoUpdateStatusProvider);
  const ColorScheme &s = currentTheme().scheme;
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
    QLabel *title = text(tr4("⚠ Kolejka oczekująca na interwencję (", "⚠ Queue waiting for attention (", "⚠ File en attente d'intervention (",
                             "⚠ Coda in attesa di intervento (") +
                             QString::number(rows.size()) + u')', 13,
                         700, QColor::fromRgba(0xFFDC2626));
    title->setObjectName(QStringLiteral("healthOutboxTitle"));
    column->addWidget(title);
    column->addWidget(text(tr4("Poniższe rekordy napotkały błąd walidacji lub klucza obcego podczas wysyłki do bazy chmurowej.", "The records below met a validation or foreign-key error while being sent to the cloud database.", "Les enregistrements ci-dessous ont rencontré une erreur de validation ou de clé étrangère lors de l'envoi vers la base en ligne.", "I record seguenti hanno incontrato un errore di validazione o di chiave esterna durante l'invio al database cloud."),
                           11.5, 500, brandInk()));
    for (size_t i = 0; i < std::min<size_t>(5, rows.size()); ++i) {
      auto *line = new QHBoxLayout;
      auto *icon = new QLabel;
      icon->setPixmap(UiIcon(WidgetIcon::table).pixmap(14, s.onSurfaceVariant, 2.0));
      line->addWidget(icon);
      line->addWidget(text(rows[i].tableName, 11.5, 700, brandInk()));
      QLabel *id = text(QStringLiteral("ID: ") + rows[i].recordId, 11, 500, s.onSurfaceVariant);
      id->setWordWrap(false);
      id->setFont(QFont(QStringLiteral("monospace"), 9));
      id->setMinimumWidth(10);
      line->addWidget(id, 1);
      QLabel *tries = text(tr4("Próby: ", "Attempts: ", "Tentatives : ", "Tentativi: ") + QString::number(rows[i].retries) + QStringLiteral("/10"), 11, 700,
                           QColor::fromRgba(0xFFDC2626));
      tries->setWordWrap(false);
      line->addWidget(tries);
      column->addLayout(line);
    }
    row->addLayout(column, 1);
    auto *buttons = new QVBoxLayout;
    LiquidHoverExpandButton::Options discardLook;
    discardLook.tooltip = tr4("Usuń uszkodzone wpisy z kolejki", "Remove the broken entries from the queue", "Retirer les entrées défectueuses de la file", "Rimuovi le voci difettose dalla coda");
    discardLook.accentColor = QColor::fromRgba(0xFFEF4444);
    auto *discard = new LiquidHoverExpandButton(WidgetIcon::deleteBin, tr4("Wyczyść błędy", "Clear errors", "Effacer les erreurs", "Cancella gli errori"), [self] {
      if (self) self->discardRefused();
    }, discardLook);
    discard->setObjectName(QStringLiteral("healthDiscard"));
    buttons->addWidget(discard);
    LiquidHoverExpandButton::Options retryLook;
    retryLook.tooltip = tr4("Przywróć do kolejki i wyślij ponownie", "Put back in the queue and send again", "Remettre dans la file et renvoyer", "Rimetti in coda e invia di nuovo");
    retryLook.isPrimary = true;
    auto *retry = new LiquidHoverExpandButton(WidgetIcon::refresh, tr4("Ponów próbę", "Try again", "Réessayer", "Riprova"), [self] {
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
  checkLook.tooltip = tr4("Wymuś sprawdzenie nowej wersji", "Check for a new version now", "Vérifier maintenant une nouvelle version", "Verifica subito una nuova versione");
  auto *check = new LiquidHoverExpandButton(WidgetIcon::refresh, tr4("Sprawdź", "Check", "Vérifier", "Verifica"), [self] {
    if (self) self->checkUpdates();
  }, checkLook);
  check->setObjectName(QStringLiteral("healthCheckUpdates"));
  updateRow->addWidget(check);
  body_->addWidget(updateCard);

  // The registers.
  body_->addWidget(sectionLabel(tr4("Status poszczególnych kartotek", "Individual registry status",
                                    "Statut des différents registres", "Stato dei singoli registri")));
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
    badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 9px; padding: 2px 8px;")
                             .arg(cssColor(c), cssColor(withOpacity(c, 0.12))));
    h->addWidget(badge);
    body_->addWidget(row);
  }
  body_->addStretch(1);

  // The synchronise button follows the busy state.
  if (auto *sync = qobject_cast<LiquidHoverExpandButton *>(syncButton_)) {
    const bool busy = status.isPushing || status.isPulling;
    sync->setEnabled(!busy);
    sync->setLabel(busy ? tr4("Wczytywanie...", "Loading...", "Chargement...", "Caricamento in corso...")
                        : tr4("Synchronizuj teraz", "Sync now", "Synchroniser maintenant", "Sincronizza ora"));
  }
}

void AppHealthStatusDialog::discardRefused() {
  QPointer<AppHealthStatusDialog> self(this);
  ProviderContainer *c = &container_;
  // The refused entries are deleted only after a yes: they are changes not yet in the cloud.
  platform::state::detach([](QPointer<AppHealthStatusDialog> self, ProviderContainer *c) -> QCoro::Task<> {
    ConfirmDialogOptions options;
    options.message = tr4("Odrzucone zmiany zostaną usunięte z kolejki i nie trafią do bazy chmurowej.", "The refused changes will be removed from the queue and will not reach the cloud database.", "Les modifications refusées seront retirées de la file et n'atteindront pas la base en ligne.", "Le modifiche rifiutate saranno rimosse dalla coda e non arriveranno al database cloud.");
    options.confirmText = tr4("Wyczyść błędy", "Clear errors", "Effacer les erreurs", "Cancella gli errori");
    auto asking = showCustomConfirmDialog(self, tr4("Usunąć odrzucone wpisy?", "Remove the refused entries?", "Supprimer les entrées refusées ?", "Eliminare le voci rifiutate?"), options);
    const auto answer = co_await asking;
    if (!self || !answer || !*answer) co_return;
    auto service = c->read(improvedSyncServiceProvider);
    auto clearing = service->clearAllFailedOutboxItems();
    co_await clearing;
    if (self) snack(tr4("Wyczyszczono odrzucone rekordy z kolejki.", "The refused records were cleared from the queue.", "Les enregistrements refusés ont été retirés de la file.", "I record rifiutati sono stati rimossi dalla coda."));
  }(self, c));
}

void AppHealthStatusDialog::retryRefused() {
  platform::state::detach([](QPointer<AppHealthStatusDialog> self, ProviderContainer *c) -> QCoro::Task<> {
    auto service = c->read(improvedSyncServiceProvider);
    auto retrying = service->retryAllFailedOutboxItems();
    co_await retrying;
    if (self) snack(tr4("Zresetowano próby. Ponawianie wysyłki...", "Attempts reset. Sending again...", "Tentatives réinitialisées. Nouvel envoi...", "Tentativi azzerati. Nuovo invio..."));
  }(QPointer<AppHealthStatusDialog>(this), &container_));
}

void AppHealthStatusDialog::checkUpdates() {
  snack(tr4("Sprawdzanie dostępności aktualizacji w tle...", "Checking for updates in the background...", "Recherche de mises à jour en arrière-plan...", "Ricerca di aggiornamenti in background..."));
  platform::state::detach([]() -> QCoro::Task<> {
    auto checking = AutoUpdateService::instance().checkForUpdatesSilently();
    co_await checking;
  }());
}

void AppHealthStatusDialog::runAudit() {
  snack(tr4("Uruchamianie audytu spójności danych...", "Starting the data consistency audit...", "Lancement de l'audit de cohérence des données...", "Avvio della verifica di coerenza dei dati..."));
  platform::state::detach([](ProviderContainer *c) -> QCoro::Task<> {
    auto auditor = c->read(syncAuditorServiceProvider);
    auto running = auditor->runAuditAndReconcile(true);
    co_await running;
  }(&container_));
}

void AppHealthStatusDialog::synchronise() {
  const SyncStatus status = container_.read(syncStatusProvider);
  if (status.isPushing || status.isPulling) return;
  snack(tr4("Uruchamianie wymuszonej synchronizacji z serwerem...", "Starting forced synchronization with server...",
            "Démarrage de la synchronisation forcée avec le serveur...", "Avvio della sincronizzazione forzata con il server..."));
  platform::state::detach([](ProviderContainer *c) -> QCoro::Task<> {
    auto service = c->read(improvedSyncServiceProvider);
    auto running = service->synchronizeAll(false);
    co_await running;
  }(&container_));
}

void showAppHealthStatusDialog(QWidget *context, ProviderContainer &container) {
  ProviderContainer *c = &container;
  openPremiumDialog(context, [c, context](ModalRoute *route) -> QWidget * {
    auto *body = new AppHealthStatusDialog(*c, route);
    const double window = screenWidth(context);
    QPointer<AppHealthStatusDialog> b(body);
    auto *note = new QLabel(QStringLiteral("☁ ") + tr4("Baza lokalna działa natychmiastowo w trybie offline-first.",
                                                       "Local database operates instantly in offline-first mode.",
                                                       "La base locale fonctionne instantanément en mode offline-first.",
                                                       "Il database locale opera istantaneamente in modalità offline-first."));
    note->setWordWrap(true);
    note->setFont(appFont(11, 500));
    LiquidHoverExpandButton::Options auditLook;
    auditLook.tooltip = tr4("Uruchom samoleczący audyt spójności", "Run the self-healing consistency audit", "Lancer l'audit de cohérence auto-réparateur", "Avvia la verifica di coerenza con riparazione automatica");
    auto *audit = new LiquidHoverExpandButton(WidgetIcon::shield, tr4("Audyt danych", "Data audit", "Audit des données", "Verifica dei dati"), [b] {
      if (b) b->runAudit();
    }, auditLook);
    audit->setObjectName(QStringLiteral("healthAudit"));
    LiquidHoverExpandButton::Options syncLook;
    syncLook.isPrimary = true;
    syncLook.alwaysExpanded = true;
    syncLook.tooltip = tr4("Synchronizuj teraz", "Sync now", "Synchroniser maintenant", "Sincronizza ora");
    auto *sync = new LiquidHoverExpandButton(WidgetIcon::sync, *syncLook.tooltip, [b] {
      if (b) b->synchronise();
    }, syncLook);
    sync->setObjectName(QStringLiteral("healthSync"));
    auto *close = new QPushButton(tr4("Zamknij", "Close", "Fermer", "Chiudi"));
    close->setObjectName(QStringLiteral("healthClose"));
    QObject::connect(close, &QPushButton::clicked, close, [route] { route->pop(); });
    AppDialog::Params params;
    params.title = tr4("Stan systemu", "System status", "État du système", "Stato del sistema");
    params.subtitle = tr4("Diagnostyka bazy lokalnej SQLite, kolejki outbox i replikacji z chmurą",
                          "Diagnostics of local SQLite database, outbox queue and cloud sync",
                          "Diagnostic de la base SQLite locale, file d'attente outbox et réplication cloud",
                          "Diagnostica del database SQLite locale, coda outbox e replica cloud");
    params.icon = WidgetIcon::checkCircle;
    params.content = body;
    params.actions = std::vector<QWidget *>{note, audit, sync, close};
    params.width = window >= 720 ? 580 : window * 0.95;
    auto *dialog = new AppDialog(params);
    dialog->setObjectName(QStringLiteral("appHealthDialog"));
    body->setSyncButton(sync);
    return dialog;
  });
}

}  // namespace sarvel
