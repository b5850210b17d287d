#include "features/superadmin/presentation/pages/superadmin_parish_detail_page.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "core/widgets/error_handlers.h"
#include "core/router/app_router.h"
#include "core/widgets/sarvel_toast.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/dialogs/confirm_restore_tenant_dialog.h"
#include "features/superadmin/presentation/dialogs/edit_parish_details_dialog.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {
using namespace console;
using platform::state::AsyncValue;

QLabel *centred(const QString &text, const QColor &color = QColor(), const QString &name = {}) {
  QLabel *l = label(text, 11, false, color);
  l->setAlignment(Qt::AlignCenter);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

const std::pair<const char *, const char *> kCountStrip[] = {
    {"Chrzty|Baptisms|Baptêmes|Battesimi", "baptisms"},   {"Bierzmowania|Confirmations|Confirmations|Cresime", "confirmations"}, {"Małżeństwa|Marriages|Mariages|Matrimoni", "marriages"}, {"Zgony|Deaths|Décès|Decessi", "funerals"},
    {"Intencje|Intentions|Intentions|Intenzioni", "intentions"}, {"Ofiary|Offerings|Offrandes|Offerte", "offerings"},        {"Rodziny|Families|Familles|Famiglie", "families"},     {"Kapłani|Priests|Prêtres|Sacerdoti", "priests"}};
}  // namespace

SuperadminParishDetailPage::SuperadminParishDetailPage(platform::state::ProviderContainer &container, QString parishId, QWidget *parent)
    : QWidget(parent),
      container_(container),
      ref_(container, [this] {
        if (rebuildQueued_) return;
        rebuildQueued_ = true;
        QTimer::singleShot(0, this, [this] {
          rebuildQueued_ = false;
          rebuild();
        });
      }),
      parishId_(std::move(parishId)) {
  setObjectName(QStringLiteral("SuperadminParishDetailPage"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  stack_ = new QStackedWidget;
  message_ = centred(QString(), QColor(), QStringLiteral("parish_page_message"));
  stack_->addWidget(message_);
  layout->addWidget(stack_);
  rebuild();
}

SuperadminParishOverview SuperadminParishDetailPage::fallbackEntry(const QString &parishId) {
  SuperadminParishOverview e;
  e.parishId = parishId;
  e.name = tr4("Parafia (", "Parish (", "Paroisse (", "Parrocchia (") + parishId + QLatin1Char(')');
  e.email = QString::fromUtf8(kNoAccountEmail);
  e.healthStatus = QStringLiteral("healthy");
  e.registrationStatus = QStringLiteral("active");
  e.onboardingProgress = 1.0;
  e.canon535Score = 100;
  return e;
}

QString SuperadminParishDetailPage::ageText(const QDateTime &date, const QDateTime &now) {
  const qint64 days = date.secsTo(now) / 86400;
  if (days == 0) return tr4("Dziś", "Today", "Aujourd'hui", "Oggi");
  if (days == 1) return tr4("Wczoraj", "Yesterday", "Hier", "Ieri");
  return QString::number(days) + tr4(" dni temu", " days ago", " jours plus tôt", " giorni fa");
}

void SuperadminParishDetailPage::buildFrame() {
  frameBuilt_ = true;
  page_ = new QWidget;
  auto *layout = new QVBoxLayout(page_);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *header = new QFrame;
  header->setObjectName(QStringLiteral("parish_page_header"));
  header->setStyleSheet(QStringLiteral("QFrame#parish_page_header { background: white; border-bottom: 1px solid #E2E8F0; }"));
  auto *h = new QHBoxLayout(header);
  auto *back = new LiquidHoverExpandButton(WidgetIcon::undo, QString(),
                                           [this] { container_.read(routerProvider)->go(QStringLiteral("/admin/core")); },
                                           LiquidHoverExpandButton::Options{.tooltip = tr4("Powrót do administracji", "Back to administration", "Retour à l'administration", "Torna all'amministrazione")});
  back->setObjectName(QStringLiteral("parish_page_back"));
  h->addWidget(back);
  auto *titles = new QVBoxLayout;
  auto *titleRow = new QHBoxLayout;
  title_ = label(QString(), 14, true);
  title_->setObjectName(QStringLiteral("parish_page_title"));
  titleRow->addWidget(title_);
  code_ = pill(QString(), kNavy, QStringLiteral("parish_page_code"));
  titleRow->addWidget(code_);
  titleRow->addStretch(1);
  titles->addLayout(titleRow);
  subtitle_ = label(QString(), 9, false, kMuted);
  subtitle_->setObjectName(QStringLiteral("parish_page_subtitle"));
  titles->addWidget(subtitle_);
  h->addLayout(titles, 1);
  auto *edit = new LiquidHoverExpandButton(WidgetIcon::edit, tr4("Edytuj dane", "Edit details", "Modifier les données", "Modifica i dati"),
                                           [this] { ErrorHandlers::runDetached(showEditParishDetailsDialog(entry_)); },
                                           LiquidHoverExpandButton::Options{.tooltip = tr4("Edytuj dane parafii", "Edit the parish details", "Modifier les données de la paroisse", "Modifica i dati della parrocchia"), .alwaysExpanded = true});
  edit->setObjectName(QStringLiteral("parish_page_edit"));
  h->addWidget(edit);
  snapshotButton_ = new LiquidHoverExpandButton(
      WidgetIcon::cloudUpload, tr4("Kopia zapasowa", "Backup", "Sauvegarde", "Backup"),
      [this] {
        if (!creatingSnapshot_) ErrorHandlers::runDetached(handleCreateManualSnapshot(entry_.name));
      },
      LiquidHoverExpandButton::Options{.tooltip = tr4("Utwórz natychmiastową kopię", "Make a backup now", "Faire une sauvegarde immédiate", "Esegui subito un backup"), .isPrimary = true, .alwaysExpanded = true});
  snapshotButton_->setObjectName(QStringLiteral("parish_page_snapshot"));
  h->addWidget(snapshotButton_);
  auto *refresh = new LiquidHoverExpandButton(
      WidgetIcon::refresh, tr4("Odśwież", "Refresh", "Actualiser", "Aggiorna"),
      [this] {
        container_.invalidate(parishBackupsProvider(parishId_));
        container_.invalidate(parishIncidentsProvider(std::optional<QString>(parishId_)));
        container_.invalidate(parishAuditLogsProvider(parishId_));
      },
      LiquidHoverExpandButton::Options{.tooltip = tr4("Odśwież dane parafii", "Refresh the parish data", "Actualiser les données de la paroisse", "Aggiorna i dati della parrocchia"), .alwaysExpanded = true});
  refresh->setObjectName(QStringLiteral("parish_page_refresh"));
  h->addWidget(refresh);
  layout->addWidget(header);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("parish_page_tabs"));
  for (int i = 0; i < 4; ++i) {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget;
    auto *il = new QVBoxLayout(inner);
    il->setContentsMargins(24, 20, 24, 20);
    auto *dynamic = new QWidget;
    tabContent_[i] = new QVBoxLayout(dynamic);
    tabContent_[i]->setContentsMargins(0, 0, 0, 0);
    tabContent_[i]->setSpacing(12);
    il->addWidget(dynamic);
    if (i == 1) {
      // The e-mail field keeps its text across redraws.
      newOwner_ = new QLineEdit;
      newOwner_->setObjectName(QStringLiteral("parish_new_owner"));
      newOwner_->setPlaceholderText(tr4("np. nowy.proboszcz@parafia.pl", "e.g. new.priest@parish.org", "p. ex. nouveau.cure@paroisse.fr", "ad es. nuovo.parroco@parrocchia.it"));
      newOwner_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    }
    il->addStretch(1);
    scroll->setWidget(inner);
    tabs_->addTab(scroll, QString());
  }
  layout->addWidget(tabs_, 1);
  stack_->addWidget(page_);
}

void SuperadminParishDetailPage::rebuild() {
  bool isOperator = false;
  try {
    isOperator = ref_.watch(isSuperadminUserProvider);
  } catch (...) {
  }
  if (!isOperator) {
    message_->setText(tr4("Dostęp zabroniony. Wymagane uprawnienia superusera.", "Access denied. Superuser rights are required.", "Accès refusé. Les droits de super-utilisateur sont requis.", "Accesso negato. Servono i permessi di superutente."));
    message_->setStyleSheet(QStringLiteral("color: #EF4444;"));
    stack_->setCurrentWidget(message_);
    return;
  }
  const AsyncValue<QList<SuperadminParishOverview>> overview = ref_.watch(superadminParishesOverviewProvider);
  if (!overview.valueOrNull() && overview.hasError()) {
    message_->setText(tr4("Błąd: ", "Error: ", "Erreur : ", "Errore: ") + overview.errorText());
    message_->setStyleSheet(QStringLiteral("color: #EF4444;"));
    stack_->setCurrentWidget(message_);
    return;
  }
  if (!overview.valueOrNull()) {
    message_->setText(tr4("Ładowanie...", "Loading...", "Chargement...", "Caricamento..."));
    message_->setStyleSheet(QStringLiteral("color: #64748B;"));
    stack_->setCurrentWidget(message_);
    return;
  }
  if (!frameBuilt_) buildFrame();
  entry_ = fallbackEntry(parishId_);
  for (const auto &p : *overview.valueOrNull())
    if (p.parishId == parishId_) {
      entry_ = p;
      break;
    }
  title_->setText(entry_.name);
  code_->setText(entry_.parishCode.value_or(QString()));
  code_->setVisible(entry_.parishCode.has_value() && !entry_.parishCode->isEmpty());
  subtitle_->setText(entry_.diocese.value_or(tr4("Diecezja n/d", "Diocese n/a", "Diocèse n/d", "Diocesi n/d")) + tr4(" • Administrator: ", " • Administrator: ", " • Administrateur : ", " • Amministratore: ") + entry_.email);
  snapshotButton_->setEnabled(!creatingSnapshot_);
  tabs_->setTabText(0, tr4("Kopie 7D (%1)", "7-day backups (%1)", "Sauvegardes 7 j (%1)", "Backup 7 gg (%1)").arg(entry_.backupCount7d));
  tabs_->setTabText(1, tr4("Konto i Własność", "Account and ownership", "Compte et propriété", "Account e proprietà"));
  tabs_->setTabText(2, tr4("Incydenty (%1)", "Incidents (%1)", "Incidents (%1)", "Incidenti (%1)").arg(entry_.openIncidentsCount));
  tabs_->setTabText(3, tr4("Dziennik", "Log", "Journal", "Registro"));
  stack_->setCurrentWidget(page_);
  // The ownership tab's card owns the e-mail field: take it out before the redraw.
  if (newOwner_) newOwner_->setParent(nullptr);
  clearLayout(tabContent_[0]);
  tabContent_[0]->addWidget(buildBackupsTimelineTab(entry_.name));
  clearLayout(tabContent_[1]);
  tabContent_[1]->addWidget(buildOwnershipTab(entry_));
  clearLayout(tabContent_[2]);
  tabContent_[2]->addWidget(buildIncidentsTab());
  clearLayout(tabContent_[3]);
  tabContent_[3]->addWidget(buildAuditLogsTab());
}

QWidget *SuperadminParishDetailPage::buildBackupsTimelineTab(const QString &parishName) {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(12);
  const AsyncValue<QList<ParishBackupSnapshot>> value = ref_.watch(parishBackupsProvider(parishId_));
  if (value.isLoading()) {
    col->addWidget(centred(tr4("Ładowanie...", "Loading...", "Chargement...", "Caricamento...")));
    return w;
  }
  if (value.hasError()) {
    col->addWidget(centred(tr4("Błąd pobierania punktów przywracania: ", "Loading the restore points failed: ", "Échec du chargement des points de restauration : ", "Caricamento dei punti di ripristino non riuscito: ") + value.errorText(), kRed, QStringLiteral("backups_error")));
    return w;
  }
  const QList<ParishBackupSnapshot> &list = *value.valueOrNull();
  if (list.isEmpty()) {
    col->addWidget(centred(tr4("Brak dostępnych kopii dla tej parafii", "No backups for this parish", "Aucune sauvegarde pour cette paroisse", "Nessun backup per questa parrocchia"), QColor(), QStringLiteral("backups_none")));
    col->addWidget(centred(tr4("Kopie dzienne są tworzone automatycznie co noc lub po kliknięciu \"Kopia zapasowa\".", "Daily backups are made every night or when you click \"Backup\".", "Les sauvegardes quotidiennes sont faites chaque nuit ou en cliquant sur « Sauvegarde ».", "I backup giornalieri si creano ogni notte o facendo clic su \"Backup\"."), kMuted));
    return w;
  }
  auto *info = new QWidget;
  auto *il = new QVBoxLayout(info);
  il->setContentsMargins(0, 0, 0, 0);
  il->addWidget(label(tr4("Okno odtwarzania 7-dniowego", "7-day restore window", "Fenêtre de restauration de 7 jours", "Finestra di ripristino di 7 giorni"), 11, true, kNavy));
  il->addWidget(label(tr4("Kopie bazy danych dla tej parafii są utrzymywane przez 7 dni od momentu utworzenia. Każda operacja Restore jest bezpieczna i tworzy natychmiastowy snapshot ratunkowy pre_restore (retencja 14 dni).", "This parish's database copies are kept for 7 days after they are made. Every restore is safe and first makes a pre_restore rescue snapshot (kept 14 days).", "Les copies de la base de cette paroisse sont conservées 7 jours. Chaque restauration est sûre et crée d'abord un instantané de secours pre_restore (conservé 14 jours).", "Le copie del database di questa parrocchia sono conservate 7 giorni. Ogni ripristino è sicuro e crea prima un'istantanea di emergenza pre_restore (conservata 14 giorni)."),
                      9, false, kMuted));
  col->addWidget(glassCard(info, 14));
  const QLocale pl(QLocale::Polish, QLocale::Poland);
  const QDateTime now = QDateTime::currentDateTime();
  for (const ParishBackupSnapshot &s : list) {
    auto *body = new QWidget;
    auto *bl = new QVBoxLayout(body);
    bl->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(UiIcon(s.isPreRestoreSafety() ? WidgetIcon::shield : WidgetIcon::table).pixmap(20, s.isPreRestoreSafety() ? kGold : kNavy));
    top->addWidget(icon);
    top->addWidget(nameLabel(pl.toString(s.backupDate, QStringLiteral("dddd, dd MMMM yyyy")), 11));
    top->addWidget(pill(ageText(s.backupDate, now), kNavy, QStringLiteral("snapshot_age")));
    if (s.isPreRestoreSafety()) top->addWidget(pill(tr4("Kopia ratunkowa", "Rescue copy", "Copie de secours", "Copia di emergenza"), kGold, QStringLiteral("snapshot_rescue")));
    top->addStretch(1);
    const ParishBackupSnapshot snapshot = s;
    const QString name = parishName;
    auto *restore = new LiquidHoverExpandButton(
        WidgetIcon::history, tr4("Przywróć", "Restore", "Restaurer", "Ripristina"),
        [this, snapshot, name] { ErrorHandlers::runDetached(handleTriggerRestore(snapshot, name)); },
        LiquidHoverExpandButton::Options{.tooltip = tr4("Przywróć tę kopię zapasową", "Restore this backup", "Restaurer cette sauvegarde", "Ripristina questo backup"), .isPrimary = true, .alwaysExpanded = true});
    restore->setObjectName(QStringLiteral("snapshot_restore"));
    top->addWidget(restore);
    bl->addLayout(top);
    bl->addWidget(label(tr4("Godzina zrzutu: ", "Snapshot time: ", "Heure de l'instantané : ", "Ora dell'istantanea: ") + s.createdAt.toString(QStringLiteral("HH:mm:ss")) + tr4(" • Utworzył: ", " • Made by: ", " • Créé par : ", " • Creato da: ") + s.createdBy,
                        9, false, kMuted));
    QString strip;
    for (const auto &[text, key] : kCountStrip)
      strip += pickDescribed(QString::fromUtf8(text)) + QStringLiteral(": ") + QString::number(s.countOf(QString::fromLatin1(key))) + QStringLiteral("   ");
    QLabel *counts = label(strip.trimmed(), 9);
    counts->setObjectName(QStringLiteral("snapshot_counts"));
    bl->addWidget(counts);
    QFrame *card = glassCard(body, 14);
    card->setObjectName(s.isPreRestoreSafety() ? QStringLiteral("snapshot_card_rescue") : QStringLiteral("snapshot_card"));
    card->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: %2; border-radius: 14px; }")
                            .arg(card->objectName(), s.isPreRestoreSafety() ? QStringLiteral("1.5px solid #C5A059") : QStringLiteral("1px solid #E2E8F0")));
    col->addWidget(card);
  }
  return w;
}

QWidget *SuperadminParishDetailPage::buildOwnershipTab(const SuperadminParishOverview &entry) {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(12);
  auto *owner = new QWidget;
  auto *ol = new QVBoxLayout(owner);
  ol->setContentsMargins(0, 0, 0, 0);
  QLabel *ownerLine = label(tr4("Właściciel bazy: ", "Database owner: ", "Propriétaire de la base : ", "Proprietario del database: ") + entry.email, 11, true);
  ownerLine->setObjectName(QStringLiteral("parish_owner"));
  ol->addWidget(ownerLine);
  ol->addWidget(label(tr4("ID Parafii: ", "Parish ID: ", "ID de la paroisse : ", "ID della parrocchia: ") + entry.parishId + tr4(" • Kod: ", " • Code: ", " • Code : ", " • Codice: ") + entry.parishCode.value_or(QStringLiteral("brak")), 9, false, kMuted));
  ol->addWidget(pill(tr4("Zarejestrowana", "Registered", "Enregistrée", "Registrata"), kGreen));
  ol->addWidget(label(tr4("Zgodnie z zasadami bezpieczeństwa i RODO każda parafia w systemie Sarvel posiada unikalnego właściciela w katalogu ogólnopolskim. Zmiana zarządcy wymaga autoryzacji Superadmina.", "Under the security rules and the GDPR every parish in Sarvel has one owner in the national directory. Changing the administrator needs a superadmin's authorisation.", "Selon les règles de sécurité et le RGPD, chaque paroisse de Sarvel a un propriétaire unique dans l'annuaire national. Changer d'administrateur exige l'autorisation d'un super-administrateur.", "Secondo le regole di sicurezza e il GDPR ogni parrocchia in Sarvel ha un unico proprietario nell'elenco nazionale. Cambiare amministratore richiede l'autorizzazione di un superamministratore."),
                      9, false, kMuted));
  col->addWidget(glassCard(owner, 16));
  col->addWidget(label(tr4("Przepisanie własności parafii (Zmiana zarządcy)", "Transfer the parish's ownership (change of administrator)", "Transfert de la propriété de la paroisse (changement d'administrateur)", "Trasferimento della proprietà della parrocchia (cambio di amministratore)"), 12, true));
  col->addWidget(label(tr4("Użyj tej opcji, gdy nastąpiła zmiana proboszcza, administratora kancelarii lub parafia zmieniła oficjalny adres e-mail logowania.", "Use this when the parish priest or office administrator changed, or the parish changed its official sign-in e-mail.", "Utilisez cette option lors d'un changement de curé ou d'administrateur du secrétariat, ou si la paroisse a changé son e-mail de connexion officiel.", "Usa questa opzione quando cambia il parroco o l'amministratore dell'ufficio, o la parrocchia cambia l'e-mail ufficiale di accesso."),
                       9, false, kMuted));
  auto *transferBody = new QWidget;
  auto *tl = new QVBoxLayout(transferBody);
  tl->setContentsMargins(0, 0, 0, 0);
  tl->addWidget(label(tr4("Nowy adres e-mail proboszcza / administratora", "New e-mail of the parish priest / administrator", "Nouvel e-mail du curé / de l'administrateur", "Nuova e-mail del parroco / dell'amministratore"), 9, false, kMuted));
  tl->addWidget(newOwner_);
  const SuperadminParishOverview target = entry;
  auto *transfer = new LiquidHoverExpandButton(
      AppIcon::swapHoriz, transferring_ ? QStringLiteral("Przepisywanie...") : tr4("Przepisz konto", "Transfer account", "Transférer le compte", "Trasferisci account"),
      transferring_ ? std::function<void()>() : [this, target] { ErrorHandlers::runDetached(handleTransferOwnership(target)); },
      LiquidHoverExpandButton::Options{.tooltip = tr4("Przepisz prawa administratora do tej bazy", "Transfer the administrator rights of this database", "Transférer les droits d'administrateur de cette base", "Trasferisci i diritti di amministratore di questo database"), .isPrimary = true, .alwaysExpanded = true});
  transfer->setObjectName(QStringLiteral("parish_transfer_owner"));
  tl->addWidget(transfer, 0, Qt::AlignRight);
  col->addWidget(glassCard(transferBody, 16));
  col->addWidget(label(tr4("Odblokowanie w katalogu ogólnopolskim (Reset Claim)", "Release in the national directory (reset claim)", "Déblocage dans l'annuaire national (reset claim)", "Sblocco nell'elenco nazionale (reset claim)"), 12, true));
  col->addWidget(label(tr4("Jeśli rejestracja została przerwana, anulowana lub parafia została zresetowana, możesz zwolnić roszczenie (claim) w katalogu 10 000+ parafii, aby umożliwić ponowną konfigurację.", "If the registration was interrupted or cancelled, or the parish was reset, you can release its claim in the directory of 10,000+ parishes so that it can be set up again.", "Si l'inscription a été interrompue ou annulée, ou la paroisse réinitialisée, vous pouvez libérer sa revendication dans l'annuaire de plus de 10 000 paroisses pour permettre une nouvelle configuration.", "Se la registrazione è stata interrotta o annullata, o la parrocchia azzerata, puoi liberare la rivendicazione nell'elenco di oltre 10.000 parrocchie per consentire una nuova configurazione."),
                       9, false, kMuted));
  auto *unlockBody = new QWidget;
  auto *ul = new QHBoxLayout(unlockBody);
  ul->setContentsMargins(0, 0, 0, 0);
  auto *texts = new QVBoxLayout;
  texts->addWidget(label(tr4("Zwolnij blokadę pojedynczej rejestracji", "Release the single-registration lock", "Lever le verrou d'inscription unique", "Sblocca il vincolo di registrazione unica"), 10, true));
  texts->addWidget(label(tr4("Zdejmuje flagę is_claimed z rekordu tej parafii w ogólnopolskiej bazie danych.", "Clears the is_claimed flag of this parish in the national database.", "Retire l'indicateur is_claimed de cette paroisse dans la base nationale.", "Rimuove il flag is_claimed di questa parrocchia nel database nazionale."), 9, false, kMuted));
  ul->addLayout(texts, 1);
  auto *unlock = new LiquidHoverExpandButton(
      WidgetIcon::lockReset, unlocking_ ? QStringLiteral("Odblokowywanie...") : tr4("Odblokuj parafię", "Release the parish", "Débloquer la paroisse", "Sblocca la parrocchia"),
      unlocking_ ? std::function<void()>() : [this, target] { ErrorHandlers::runDetached(handleUnlockClaim(target)); },
      LiquidHoverExpandButton::Options{.tooltip = tr4("Zwolnij blokadę roszczenia w katalogu", "Release the claim lock in the directory", "Lever le verrou de revendication dans l'annuaire", "Sblocca la rivendicazione nell'elenco"), .isPrimary = true, .alwaysExpanded = true});
  unlock->setObjectName(QStringLiteral("parish_unlock"));
  ul->addWidget(unlock);
  QFrame *card = glassCard(unlockBody, 16);
  card->setObjectName(QStringLiteral("unlock_card"));
  card->setStyleSheet(QStringLiteral("QFrame#unlock_card { background: white; border: 1px solid #FB923C; border-radius: 14px; }"));
  col->addWidget(card);
  return w;
}

QWidget *SuperadminParishDetailPage::buildIncidentsTab() {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(12);
  const AsyncValue<QList<SystemIncidentEntry>> value = ref_.watch(parishIncidentsProvider(std::optional<QString>(parishId_)));
  if (value.isLoading()) {
    col->addWidget(centred(tr4("Ładowanie...", "Loading...", "Chargement...", "Caricamento...")));
    return w;
  }
  if (value.hasError()) {
    col->addWidget(centred(tr4("Błąd incydentów: ", "Loading incidents failed: ", "Échec du chargement des incidents : ", "Caricamento degli incidenti non riuscito: ") + value.errorText(), kRed, QStringLiteral("parish_incidents_error")));
    return w;
  }
  if (value.valueOrNull()->isEmpty()) {
    col->addWidget(centred(tr4("Brak zarejestrowanych incydentów dla tej parafii", "No incidents recorded for this parish", "Aucun incident enregistré pour cette paroisse", "Nessun incidente registrato per questa parrocchia"), kGreen, QStringLiteral("parish_incidents_none")));
    col->addWidget(centred(tr4("Wszystkie operacje, integralność i synchronizacja przebiegają prawidłowo.", "All operations, integrity and synchronisation are fine.", "Toutes les opérations, l'intégrité et la synchronisation se déroulent correctement.", "Tutte le operazioni, l'integrità e la sincronizzazione procedono regolarmente."), kMuted));
    return w;
  }
  for (const SystemIncidentEntry &e : *value.valueOrNull()) {
    auto *body = new QWidget;
    auto *bl = new QVBoxLayout(body);
    bl->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    const QColor accent = e.isCritical() ? kRed : e.isWarning() ? kAmber : kNavy;
    auto *icon = new QLabel;
    icon->setPixmap(UiIcon(e.isCritical() ? WidgetIcon::errorOutline : WidgetIcon::warning).pixmap(18, accent));
    top->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->addWidget(label(e.title, 10, true));
    texts->addWidget(label(e.createdAt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), 9, false, kMuted));
    top->addLayout(texts, 1);
    if (e.resolved) {
      top->addWidget(pill(tr4("Rozwiązany", "Resolved", "Résolu", "Risolto"), kGreen, QStringLiteral("parish_incident_resolved")));
    } else {
      const QString id = e.id;
      auto *resolve = new LiquidHoverExpandButton(
          WidgetIcon::checkCircle, tr4("Rozwiąż", "Resolve", "Résoudre", "Risolvi"), [this, id] { ErrorHandlers::runDetached(handleResolveIncident(id)); },
          LiquidHoverExpandButton::Options{.tooltip = tr4("Oznacz incydent jako rozwiązany", "Mark the incident as resolved", "Marquer l'incident comme résolu", "Segna l'incidente come risolto"), .isPrimary = true, .alwaysExpanded = true});
      resolve->setObjectName(QStringLiteral("parish_incident_resolve"));
      top->addWidget(resolve);
    }
    bl->addLayout(top);
    if (e.details.is_object() && !e.details.empty()) {
      QString lines;
      for (const auto &[k, v] : e.details.items())
        lines += QString::fromStdString(k) + QStringLiteral(": ") +
                 (v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump())) + QLatin1Char('\n');
      QLabel *details = label(lines.trimmed(), 9);
      details->setObjectName(QStringLiteral("parish_incident_details"));
      details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      bl->addWidget(details);
    }
    col->addWidget(glassCard(body, 14));
  }
  return w;
}

QWidget *SuperadminParishDetailPage::buildAuditLogsTab() {
  auto *w = new QWidget;
  auto *col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(8);
  const AsyncValue<QList<Json>> value = ref_.watch(parishAuditLogsProvider(parishId_));
  if (value.isLoading()) {
    col->addWidget(centred(tr4("Ładowanie...", "Loading...", "Chargement...", "Caricamento...")));
    return w;
  }
  if (value.hasError()) {
    col->addWidget(centred(tr4("Błąd dziennika: ", "Loading the log failed: ", "Échec du chargement du journal : ", "Caricamento del registro non riuscito: ") + value.errorText(), kRed, QStringLiteral("audit_error")));
    return w;
  }
  if (value.valueOrNull()->isEmpty()) {
    col->addWidget(centred(tr4("Brak wpisów w dzienniku audytowym dla tej parafii.", "No audit log entries for this parish.", "Aucune entrée du journal d'audit pour cette paroisse.", "Nessuna voce del registro di controllo per questa parrocchia."), QColor(), QStringLiteral("audit_none")));
    return w;
  }
  for (const Json &e : *value.valueOrNull()) {
    auto *r = new QWidget;
    r->setObjectName(QStringLiteral("audit_row"));
    auto *rl = new QHBoxLayout(r);
    rl->setContentsMargins(0, 0, 0, 0);
    const QString action = superadmin_json::text(e, "action").value_or(QStringLiteral("action")).toUpper();
    const QColor colour = action.contains(QLatin1String("DELETE"))   ? kRed
                          : action.contains(QLatin1String("UPDATE")) ? kAmber
                          : action.contains(QLatin1String("INSERT")) ? kGreen
                                                                     : kNavy;
    QLabel *badge = pill(action, colour, QStringLiteral("audit_action"));
    badge->setProperty("colour", colour.name());
    rl->addWidget(badge);
    rl->addWidget(label(superadmin_json::text(e, "affected_table").value_or(QStringLiteral("unknown")), 10));
    rl->addWidget(label(tr4("przez ", "by ", "par ", "da ") + superadmin_json::text(e, "user_email").value_or(QStringLiteral("system")), 9, false, kMuted), 1);
    const auto at = superadmin_json::dateTime(superadmin_json::member(e, "created_at"));
    QLabel *time = label(at ? at->toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QStringLiteral("-"), 9, false, kMuted);
    time->setObjectName(QStringLiteral("audit_time"));
    rl->addWidget(time);
    col->addWidget(glassCard(r, 10));
  }
  return w;
}

QCoro::Task<> SuperadminParishDetailPage::handleCreateManualSnapshot(QString parishName) {
  QPointer<SuperadminParishDetailPage> self(this);
  creatingSnapshot_ = true;
  snapshotButton_->setEnabled(false);
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->createParishSnapshot(parishId_);
    co_await std::move(call);
    container_.invalidate(parishBackupsProvider(parishId_));
    container_.invalidate(superadminParishesOverviewProvider);
    if (self) SarvelToast::success(self, tr4("Pomyślnie utworzono natychmiastowy snapshot dla: ", "A snapshot was made for: ", "Instantané créé pour : ", "Istantanea creata per: ") + parishName + QLatin1Char('.'));
  } catch (...) {
    if (self) SarvelToast::error(self, tr4("Błąd podczas tworzenia kopii: ", "Making the backup failed: ", "Échec de la sauvegarde : ", "Backup non riuscito: ") + console::errorText(std::current_exception()));
  }
  if (!self) co_return;
  creatingSnapshot_ = false;
  snapshotButton_->setEnabled(true);
}

QCoro::Task<> SuperadminParishDetailPage::handleTriggerRestore(ParishBackupSnapshot snapshot, QString parishName) {
  QPointer<SuperadminParishDetailPage> self(this);
  auto service = container_.read(superadminServiceProvider);
  const QString parish = parishId_;
  const QString snapshotId = snapshot.id;
  ConfirmRestoreTenantDialog::Restore restore = [service, snapshotId, parish]() -> QCoro::Task<> {
    auto call = service->restoreParishSnapshot(snapshotId, parish);
    co_await std::move(call);
  };
  auto shown = ConfirmRestoreTenantDialog::show(this, parishName, snapshot, restore);
  const std::optional<bool> result = co_await std::move(shown);
  if (result != true) co_return;
  container_.invalidate(parishBackupsProvider(parish));
  container_.invalidate(parishIncidentsProvider(std::optional<QString>(parish)));
  container_.invalidate(superadminParishesOverviewProvider);
  if (self)
    SarvelToast::success(self, tr4("Baza parafii %1 została pomyślnie przywrócona ze snapshotu z dnia %2! Utworzono kopię ratunkową pre_restore.",
                               "The database of %1 was restored from the snapshot of %2. A pre_restore rescue copy was made.",
                               "La base de %1 a été restaurée à partir de l'instantané du %2. Une copie de secours pre_restore a été créée.",
                               "Il database di %1 è stato ripristinato dall'istantanea del %2. È stata creata una copia di emergenza pre_restore.")
                               .arg(parishName, snapshot.backupDate.toString(QStringLiteral("dd.MM.yyyy"))),
                         5000);
}

QCoro::Task<> SuperadminParishDetailPage::handleResolveIncident(QString id) {
  QPointer<SuperadminParishDetailPage> self(this);
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->resolveIncident(id);
    co_await std::move(call);
    container_.invalidate(parishIncidentsProvider(std::optional<QString>(parishId_)));
    container_.invalidate(superadminParishesOverviewProvider);
    if (self) SarvelToast::success(self, tr4("Incydent został pomyślnie oznaczony jako rozwiązany.", "The incident was marked as resolved.", "L'incident a été marqué comme résolu.", "L'incidente è stato segnato come risolto."), 4000);
  } catch (...) {
    if (self) SarvelToast::error(self, tr4("Błąd: ", "Error: ", "Erreur : ", "Errore: ") + console::errorText(std::current_exception()));
  }
}

QCoro::Task<> SuperadminParishDetailPage::handleTransferOwnership(SuperadminParishOverview entry) {
  QPointer<SuperadminParishDetailPage> self(this);
  const QString email = newOwner_->text().trimmed();
  if (email.isEmpty() || !email.contains(QLatin1Char('@'))) {
    SarvelToast::error(this, tr4("Wprowadź poprawny adres e-mail nowego właściciela parafii.", "Enter a valid e-mail of the parish's new owner.", "Saisissez un e-mail valide du nouveau propriétaire de la paroisse.", "Inserisci un'e-mail valida del nuovo proprietario della parrocchia."));
    co_return;
  }
  ConfirmDialogOptions options;
  options.content = tr4("Czy na pewno chcesz przenieść zarządzanie parafią \"%1\" na adres %2?\n\nDotychczasowy zarządca (%3) utraci "
                        "bezpośredni dostęp administratora.",
                        "Do you really want to transfer the management of the parish \"%1\" to %2?\n\nThe current administrator "
                        "(%3) will lose direct administrator access.",
                        "Voulez-vous vraiment transférer la gestion de la paroisse « %1 » à %2 ?\n\nL'administrateur actuel (%3) "
                        "perdra son accès direct d'administrateur.",
                        "Vuoi davvero trasferire la gestione della parrocchia \"%1\" a %2?\n\nL'attuale amministratore (%3) "
                        "perderà l'accesso diretto da amministratore.")
                        .arg(entry.name, email, entry.email);
  options.confirmText = tr4("Przepisz konto", "Transfer account", "Transférer le compte", "Trasferisci account");
  options.cancelText = tr4("Anuluj", "Cancel", "Annuler", "Annulla");
  options.isDestructive = false;
  auto ask = showCustomConfirmDialog(this, tr4("Potwierdzenie przepisania parafii", "Confirm the parish transfer", "Confirmer le transfert de la paroisse", "Conferma il trasferimento della parrocchia"), options);
  const std::optional<bool> confirmed = co_await std::move(ask);
  if (!self || confirmed != true) co_return;
  transferring_ = true;
  rebuild();
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->transferParishOwnership(email, entry.parishId);
    const Json result = co_await std::move(call);
    container_.invalidate(superadminParishesOverviewProvider);
    if (self) {
      newOwner_->clear();
      SarvelToast::success(self, superadmin_json::member(result, "message").is_string() ? *superadmin_json::text(result, "message")
                                                                                         : tr4("Pomyślnie przepisano własność parafii.", "The parish's ownership was transferred.", "La propriété de la paroisse a été transférée.", "La proprietà della parrocchia è stata trasferita."));
    }
  } catch (...) {
    if (self) SarvelToast::error(self, tr4("Błąd podczas przepisania konta: ", "Transferring the account failed: ", "Échec du transfert du compte : ", "Trasferimento dell'account non riuscito: ") + console::errorText(std::current_exception()));
  }
  if (!self) co_return;
  transferring_ = false;
  rebuild();
}

QCoro::Task<> SuperadminParishDetailPage::handleUnlockClaim(SuperadminParishOverview entry) {
  QPointer<SuperadminParishDetailPage> self(this);
  ConfirmDialogOptions options;
  options.content = tr4("Czy chcesz zdjąć blokadę pojedynczej rejestracji dla parafii \"%1\" w ogólnopolskim katalogu?",
                        "Do you want to release the single-registration lock of the parish \"%1\" in the national directory?",
                        "Voulez-vous lever le verrou d'inscription unique de la paroisse « %1 » dans l'annuaire national ?",
                        "Vuoi sbloccare il vincolo di registrazione unica della parrocchia \"%1\" nell'elenco nazionale?")
                        .arg(entry.name);
  options.confirmText = tr4("Odblokuj", "Release", "Débloquer", "Sblocca");
  options.cancelText = tr4("Anuluj", "Cancel", "Annuler", "Annulla");
  options.isDestructive = false;
  auto ask = showCustomConfirmDialog(this, tr4("Zdjęcie blokady katalogu", "Release the directory lock", "Levée du verrou de l'annuaire", "Sblocco dell'elenco"), options);
  const std::optional<bool> confirmed = co_await std::move(ask);
  if (!self || confirmed != true) co_return;
  unlocking_ = true;
  rebuild();
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->unlockParishClaim(entry.parishId);
    const Json result = co_await std::move(call);
    if (self)
      SarvelToast::success(self, superadmin_json::member(result, "message").is_string() ? *superadmin_json::text(result, "message")
                                                                                         : tr4("Blokada rejestracji została zdjęta.", "The registration lock was released.", "Le verrou d'inscription a été levé.", "Il vincolo di registrazione è stato rimosso."));
  } catch (...) {
    if (self) SarvelToast::error(self, tr4("Błąd podczas odblokowywania: ", "Releasing failed: ", "Échec du déblocage : ", "Sblocco non riuscito: ") + console::errorText(std::current_exception()));
  }
  if (!self) co_return;
  unlocking_ = false;
  rebuild();
}

QCoro::Task<> SuperadminParishDetailPage::showEditParishDetailsDialog(SuperadminParishOverview entry) {
  QPointer<SuperadminParishDetailPage> self(this);
  auto shown = EditParishDetailsDialog::show(this, container_, entry);
  const std::optional<bool> saved = co_await std::move(shown);
  if (!self || saved != true) co_return;
  container_.invalidate(superadminParishesOverviewProvider);
  SarvelToast::success(self, tr4("Dane parafii zostały pomyślnie zaktualizowane.", "The parish details were updated.", "Les données de la paroisse ont été mises à jour.", "I dati della parrocchia sono stati aggiornati."), 4000);
}

}  // namespace sarvel
