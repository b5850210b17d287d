#include "features/security/presentation/pages/security_settings_page.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/widgets/app_dialog.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/providers/supabase_provider.h"
#include "core/widgets/error_handlers.h"
#include "core/router/app_router.h"
#include "core/widgets/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "features/auth/presentation/widgets/progress_ring.h"
#include "features/auth/presentation/widgets/toggle_switch.h"
#include "features/security/data/biometric_auth_service.h"
#include "features/security/data/passkey_service.h"
#include "features/security/data/two_factor_auth_service.h"
#include "features/security/data/two_factor_backend_flag.h"
#include "features/security/presentation/providers/session_timeout_providers.h"
#include "features/security/presentation/widgets/biometric_account_setup_dialog.h"
#include "features/security/presentation/widgets/security_page_frame.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {
namespace auth_m = auth_metrics;

namespace {


// One of the page's dialogs: its content and actions are gathered first and
// then shown in an AppDialog on a dialog route.
class PageDialog : public QWidget {
 public:
  PageDialog(QString name, QString title, UiIcon icon) : name_(std::move(name)), title_(std::move(title)), icon_(icon) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(12);
  }
  QVBoxLayout *content() const { return column_; }
  void addAction(QWidget *action) { actions_.push_back(action); }
  void setDismissible(bool dismissible) { dismissible_ = dismissible; }
  void accept() {
    if (auto *route = ModalRoute::of(this)) route->pop(true);
  }
  void reject() {
    if (auto *route = ModalRoute::of(this)) route->pop();
  }
  // True when the dialog was accepted.
  QCoro::Task<bool> exec(QWidget *context) {
    AppDialog::Params params;
    params.title = title_;
    params.leading = makeIconLabel(icon_, auth_m::kIconMedium + 6, currentTheme().scheme.primary, nullptr);
    params.content = this;
    params.actions = actions_;
    params.width = auth_m::kDialogMax;
    const QString name = name_;
    const bool dismissible = dismissible_;
    ModalRoute *route = openPremiumDialog(context, [params, name, dismissible](ModalRoute *) {
      auto *frame = new AppDialog(params);
      frame->setObjectName(name);
      // A dialog that must be answered closes only through its own actions.
      if (auto *close = frame->findChild<QWidget *>(QStringLiteral("appDialogClose")); close && !dismissible)
        close->hide();
      return frame;
    }, name);
    route->setBarrierDismissible(dismissible_);
    RouteOutcomeAwaiter awaiter{route->outcome()};
    const std::any value = co_await awaiter;
    const bool *accepted = std::any_cast<bool>(&value);
    co_return accepted && *accepted;
  }

 private:
  QString name_, title_;
  UiIcon icon_;
  QVBoxLayout *column_;
  std::vector<QWidget *> actions_;
  bool dismissible_ = true;
};

// The page's confirmations all cancel with "Anuluj".
ConfirmDialogOptions confirmOptions(const QString &content, const QString &confirmText, bool destructive) {
  ConfirmDialogOptions options;
  options.content = content;
  options.confirmText = confirmText;
  options.cancelText = tr4("Anuluj", "Cancel", "Annuler", "Annulla");
  options.isDestructive = destructive;
  return options;
}

using platform::state::AsyncValue;

void clearLayout(QLayout *layout) {
  while (QLayoutItem *item = layout->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      // Out of the tree at once, so nothing finds the old controls.
      w->hide();
      w->setParent(nullptr);
      w->deleteLater();
    }
    if (QLayout *l = item->layout()) {
      clearLayout(l);
      delete l;  // the item is the layout itself
      continue;
    }
    delete item;
  }
}

// A section card: icon and bold title, a divider, then the returned body.
QVBoxLayout *addSection(QVBoxLayout *page, QWidget *parent, UiIcon icon, const QString &title, const QString &name) {
  const AppTheme &t = currentTheme();
  QFrame *card = makeCard(parent, name, 18);
  auto *col = static_cast<QVBoxLayout *>(card->layout());
  auto *head = new QHBoxLayout;
  head->setSpacing(10);
  head->addWidget(makeIconLabel(icon, auth_m::kIconMedium, t.scheme.primary, card));
  head->addWidget(makeText(title, t.titleMedium, t.scheme.onSurface, card, name + QStringLiteral("Title"), 700), 1);
  col->addLayout(head);
  col->addWidget(makeDivider(card));
  auto *body = new QVBoxLayout;
  body->setSpacing(10);
  col->addLayout(body);
  page->addWidget(card);
  return body;
}

QVBoxLayout *textColumn(QWidget *parent, const QString &title, const QString &line, const QString &name) {
  const AppTheme &t = currentTheme();
  auto *col = new QVBoxLayout;
  col->setSpacing(2);
  auto *a = makeText(title, t.titleSmall, t.scheme.onSurface, parent, name + QStringLiteral("Title"), 600);
  auto *b = makeText(line, t.bodySmall, t.scheme.onSurfaceVariant, parent, name + QStringLiteral("Subtitle"));
  a->setAttribute(Qt::WA_TransparentForMouseEvents);
  b->setAttribute(Qt::WA_TransparentForMouseEvents);
  col->addWidget(a);
  col->addWidget(b);
  return col;
}

// A tappable row with an icon, two lines and a chevron.
QPushButton *actionRow(QWidget *parent, UiIcon icon, const QString &title, const QString &line, const QString &name) {
  const AppTheme &t = currentTheme();
  auto *row = new QPushButton(parent);
  row->setObjectName(name);
  row->setCursor(Qt::PointingHandCursor);
  row->setStyleSheet(QStringLiteral("QPushButton#%1 { background: transparent; border: none; border-radius: 10px;"
                                    " padding: 0; text-align: left; } QPushButton#%1:hover { background: %2; }")
                         .arg(name, cssColor(withOpacity(t.scheme.primary, 0.05))));
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(12);
  auto *i = makeIconLabel(icon, auth_m::kIconMedium, t.scheme.onSurfaceVariant, row);
  i->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(i);
  layout->addLayout(textColumn(row, title, line, name), 1);
  auto *chev = makeIconLabel(WidgetIcon::chevronRight, auth_m::kIconSmall, t.scheme.onSurfaceVariant, row);
  chev->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(chev);
  row->setMinimumHeight(56);
  return row;
}

QHBoxLayout *switchRow(QWidget *parent, const QString &title, const QString &line, ToggleSwitch *toggle,
                       const QString &name) {
  auto *row = new QHBoxLayout;
  row->setSpacing(12);
  row->addLayout(textColumn(parent, title, line, name), 1);
  row->addWidget(toggle, 0, Qt::AlignVCenter);
  return row;
}

QString shortTime(const QDateTime &t) { return t.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

// The round marker of a timeout option.
QPixmap markerPixmap(bool selected, qreal dpr) {
  const AppTheme &t = currentTheme();
  QPixmap pm(QSize(20, 20) * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(selected ? t.scheme.primary : t.scheme.outline, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(2, 2, 16, 16));
  if (selected) {
    p.setPen(Qt::NoPen);
    p.setBrush(t.scheme.primary);
    p.drawEllipse(QRectF(6, 6, 8, 8));
  }
  return pm;
}

}  // namespace

SecuritySettingsPage::SecuritySettingsPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { scheduleRebuild(); }) {
  setObjectName(QStringLiteral("securitySettingsPage"));
  auto *frame = new SecurityPageFrame(container, tr4("Bezpieczeństwo i logowanie", "Security and sign-in", "Sécurité et connexion", "Sicurezza e accesso"),
                                      QStringLiteral("securitySettings"), this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  QVBoxLayout *body = frame->body();

  twoFactorBody_ = addSection(body, this, AppIcon::security, tr4("Weryfikacja dwuetapowa (2FA)", "Two-step verification (2FA)", "Validation en deux étapes (2FA)", "Verifica in due passaggi (2FA)"),
                              QStringLiteral("twoFactorSection"));
  biometricBody_ = addSection(body, this, WidgetIcon::fingerprint, tr4("Logowanie biometryczne", "Biometric sign-in", "Connexion biométrique", "Accesso biometrico"),
                              QStringLiteral("biometricSection"));
  passkeyBody_ = addSection(body, this, WidgetIcon::key, tr4("Klucze zabezpieczeń i Passkey (FIDO2 / WebAuthn)", "Security keys and passkeys (FIDO2 / WebAuthn)", "Clés de sécurité et clés d'accès (FIDO2 / WebAuthn)", "Chiavi di sicurezza e passkey (FIDO2 / WebAuthn)"),
                            QStringLiteral("passkeySection"));

  QVBoxLayout *session =
      addSection(body, this, WidgetIcon::history, tr4("Kontrola sesji", "Session control", "Contrôle des sessions", "Controllo della sessione"), QStringLiteral("sessionSection"));
  auto *timeout = actionRow(this, WidgetIcon::timer, tr4("Automatyczne wylogowanie po bezczynności", "Automatic sign-out when idle", "Déconnexion automatique après inactivité", "Disconnessione automatica per inattività"),
                            tr4("Zabezpiecz aplikację w razie odejścia od stanowiska", "Protects the application when you leave your desk", "Protège l'application quand vous quittez votre poste", "Protegge l'applicazione quando ti allontani"),
                            QStringLiteral("sessionTimeoutRow"));
  connect(timeout, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(configureSessionTimeout()); });
  session->addWidget(timeout);

  QVBoxLayout *audit = addSection(body, this, WidgetIcon::history, tr4("Dziennik aktywności i audyt", "Activity log and audit", "Journal d'activité et audit", "Registro attività e audit"),
                                  QStringLiteral("auditSection"));
  auto *auditRow = actionRow(this, WidgetIcon::list, tr4("Przeglądaj dziennik zdarzeń", "Browse the event log", "Consulter le journal des événements", "Consulta il registro degli eventi"),
                             tr4("Rejestr logowań i operacji na danych parafii", "Record of sign-ins and operations on parish data", "Registre des connexions et des opérations sur les données", "Registro degli accessi e delle operazioni sui dati"), QStringLiteral("auditLogRow"));
  platform::state::ProviderContainer *c = &container_;
  connect(auditRow, &QPushButton::clicked, this, [c] { c->read(routerProvider)->push(QStringLiteral("/settings/audit-logs")); });
  audit->addWidget(auditRow);
  body->addStretch(1);

  rebuild();
  ErrorHandlers::runDetached(check2FAStatus());
}

SecuritySettingsPage::~SecuritySettingsPage() { ref_.unwatchAll(); }

QString SecuritySettingsPage::userId() const {
  const auto user = signedInUser(container_.read(authNotifierProvider));
  return user ? user->id : QString::fromLatin1(TwoFactorAuthService::kFallbackUserId);
}

QString SecuritySettingsPage::email() const {
  const auto user = signedInUser(container_.read(authNotifierProvider));
  return user ? user->email : QString();
}

QString SecuritySettingsPage::parishName() const {
  try {
    const auto parish = container_.read(currentParishProvider);
    if (parish && !parish->name.isEmpty()) return parish->name;
  } catch (const std::exception &) {
    // No parish context: the neutral name.
  }
  return kFallbackParishName;
}

void SecuritySettingsPage::scheduleRebuild() {
  if (rebuildPending_) return;
  rebuildPending_ = true;
  QPointer<SecuritySettingsPage> self(this);
  QMetaObject::invokeMethod(
      this,
      [self] {
        if (!self) return;
        self->rebuildPending_ = false;
        self->rebuild();
      },
      Qt::QueuedConnection);
}

void SecuritySettingsPage::rebuild() {
  buildTwoFactor();
  buildBiometrics();
  buildPasskeys();
}

void SecuritySettingsPage::buildTwoFactor() {
  clearLayout(twoFactorBody_);
  const bool enabled = ref_.watch(is2FAEnabledProvider) == TwoFactorState::on;
  auto *toggle = new ToggleSwitch(QStringLiteral("twoFactorSwitch"), enabled, this);
  platform::state::ProviderContainer *c = &container_;
  connect(toggle, &ToggleSwitch::requested, this, [this, c](bool on) {
    if (on) {
      // The switch turns on only once the set-up page has succeeded.
      c->read(routerProvider)->push(QStringLiteral("/security/setup-2fa"));
    } else {
      ErrorHandlers::runDetached(disable2FA());
    }
  });
  twoFactorBody_->addLayout(switchRow(this, tr4("Weryfikacja dwuetapowa (2FA)", "Two-step verification (2FA)", "Validation en deux étapes (2FA)", "Verifica in due passaggi (2FA)"),
                                      tr4("Wymagaj kodu jednorazowego przy każdym logowaniu", "Ask for a one-time code at every sign-in", "Exiger un code à usage unique à chaque connexion", "Richiedi un codice monouso a ogni accesso"), toggle,
                                      QStringLiteral("twoFactorSwitchRow")));
  if (enabled) {
    auto *regen = actionRow(this, WidgetIcon::refresh, tr4("Wygeneruj nowe kody zapasowe", "Generate new backup codes", "Générer de nouveaux codes de secours", "Genera nuovi codici di riserva"),
                            tr4("Zastąp dotychczasowe kody odzyskiwania dostępu", "Replaces the current recovery codes", "Remplace les codes de récupération actuels", "Sostituisce gli attuali codici di recupero"),
                            QStringLiteral("regenerateBackupCodesRow"));
    connect(regen, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(regenerateBackupCodes()); });
    twoFactorBody_->addWidget(regen);
  }
}

void SecuritySettingsPage::buildBiometrics() {
  clearLayout(biometricBody_);
  const AppTheme &t = currentTheme();
  const AsyncValue<QString> type = ref_.watch(biometricTypeProvider);
  if (type.isLoading()) {
    auto *row = new QHBoxLayout;
    row->addWidget(new ProgressRing(auth_m::kSmallRing, 2, t.scheme.primary, this));
    row->addWidget(makeText(tr4("Sprawdzanie dostępności biometrii…", "Checking for biometrics…", "Vérification de la biométrie…", "Verifica della biometria…"), t.bodyMedium,
                            t.scheme.onSurfaceVariant, this, QStringLiteral("biometricChecking")),
                   1);
    biometricBody_->addLayout(row);
    return;
  }
  if (type.hasError() || !type.hasValue()) {
    auto *row = new QHBoxLayout;
    row->addWidget(makeIconLabel(WidgetIcon::cancel, auth_m::kIconMedium, t.scheme.error, this));
    row->addWidget(makeText(tr4("Biometria niedostępna na tym urządzeniu", "Biometrics are not available on this device", "Biométrie indisponible sur cet appareil", "Biometria non disponibile su questo dispositivo"), t.bodyMedium,
                            t.scheme.onSurfaceVariant, this, QStringLiteral("biometricUnavailable")),
                   1);
    biometricBody_->addLayout(row);
    return;
  }
  const bool enabled = ref_.watch(isBiometricEnabledProvider);
  auto *toggle = new ToggleSwitch(QStringLiteral("biometricSwitch"), enabled, this);
  connect(toggle, &ToggleSwitch::requested, this, [this](bool on) {
    ErrorHandlers::runDetached(on ? enableBiometrics() : disableBiometrics());
  });
  biometricBody_->addLayout(switchRow(this, tr4("Włącz ", "Turn on ", "Activer ", "Attiva ") + type.requireValue(),
                                      tr4("Szybkie logowanie odciskiem palca lub skanem twarzy", "Quick sign-in with a fingerprint or face scan", "Connexion rapide par empreinte digitale ou visage", "Accesso rapido con impronta digitale o volto"), toggle,
                                      QStringLiteral("biometricSwitchRow")));
}

void SecuritySettingsPage::buildPasskeys() {
  clearLayout(passkeyBody_);
  const AppTheme &t = currentTheme();
  auto *head = new QHBoxLayout;
  head->setSpacing(12);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(makeText(tr4("Klucze fizyczne i logowanie bezhasłowe", "Physical keys and password-free sign-in", "Clés physiques et connexion sans mot de passe", "Chiavi fisiche e accesso senza password"), t.titleSmall, t.scheme.onSurface,
                            this, QStringLiteral("passkeyHeading"), 700));
  texts->addWidget(makeText(tr4("Loguj się błyskawicznie kluczem Touch ID, Face ID, Windows Hello lub "
                                           "tokenem USB (YubiKey)", "Sign in instantly with Touch ID, Face ID, Windows Hello or a USB token (YubiKey)", "Connectez-vous instantanément avec Touch ID, Face ID, Windows Hello ou un jeton USB (YubiKey)", "Accedi all'istante con Touch ID, Face ID, Windows Hello o un token USB (YubiKey)"),
                            t.bodySmall, t.scheme.onSurfaceVariant, this, QStringLiteral("passkeyIntro")));
  head->addLayout(texts, 1);
  auto *add = makeButton(tr4("Nowy klucz", "New key", "Nouvelle clé", "Nuova chiave"), ButtonLook::filled, this, QStringLiteral("passkeyAddButton"),
                         AppIcon::addCircle);
  connect(add, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(showAddPasskeyDialog()); });
  head->addWidget(add, 0, Qt::AlignVCenter);
  passkeyBody_->addLayout(head);

  const QString uid = userId();
  if (uid.isEmpty()) {
    passkeyBody_->addWidget(makeNote(WidgetIcon::info,
                                     tr4("Brak zarejestrowanych kluczy Passkey. Kliknij „Nowy klucz”, aby "
                                                    "dodać to urządzenie.", "No passkeys registered. Click “New key” to add this device.", "Aucune clé d'accès enregistrée. Cliquez sur « Nouvelle clé » pour ajouter cet appareil.", "Nessuna passkey registrata. Fai clic su «Nuova chiave» per aggiungere questo dispositivo."),
                                     t.scheme.primary, withOpacity(t.scheme.primary, 0.05), this,
                                     QStringLiteral("passkeyEmpty")));
    return;
  }
  const AsyncValue<QList<PasskeyModel>> records = ref_.watch(userPasskeysProvider(uid));
  if (records.isLoading()) {
    passkeyBody_->addWidget(new ProgressRing(auth_m::kButtonRing, 2, t.scheme.primary, this), 0, Qt::AlignHCenter);
    return;
  }
  if (records.hasError()) {
    passkeyBody_->addWidget(makeText(tr4("Błąd odczytu kluczy: ", "Could not read the keys: ", "Impossible de lire les clés : ", "Impossibile leggere le chiavi: ") + records.errorText(), t.bodyMedium,
                                     t.scheme.error, this, QStringLiteral("passkeyError")));
    return;
  }
  const QList<PasskeyModel> list = records.requireValue();
  if (list.isEmpty()) {
    passkeyBody_->addWidget(makeNote(WidgetIcon::info,
                                     tr4("Brak zarejestrowanych kluczy Passkey. Kliknij „Nowy klucz”, aby "
                                                    "dodać to urządzenie.", "No passkeys registered. Click “New key” to add this device.", "Aucune clé d'accès enregistrée. Cliquez sur « Nouvelle clé » pour ajouter cet appareil.", "Nessuna passkey registrata. Fai clic su «Nuova chiave» per aggiungere questo dispositivo."),
                                     t.scheme.primary, withOpacity(t.scheme.primary, 0.05), this,
                                     QStringLiteral("passkeyEmpty")));
    return;
  }
  for (int i = 0; i < list.size(); ++i) {
    const PasskeyModel &r = list[i];
    if (i > 0) passkeyBody_->addWidget(makeDivider(this));
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("passkeyRow_") + r.id);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(12);
    auto *icon = makeIconLabel(r.type == QLatin1String("security_key") ? WidgetIcon::usb : WidgetIcon::fingerprint,
                               auth_m::kIconMedium, t.scheme.primary, row);
    icon->setObjectName(QStringLiteral("passkeyIcon_") + r.id);
    icon->setProperty("iconKind", r.type == QLatin1String("security_key") ? QStringLiteral("usb")
                                                                            : QStringLiteral("fingerprint"));
    h->addWidget(icon);
    QString line = tr4("Dodano: ", "Added: ", "Ajoutée : ", "Aggiunta: ") + shortTime(r.createdAt);
    if (r.lastUsedAt) line += tr4(" • Ostatnio: ", " • Last used: ", " • Dernière utilisation : ", " • Ultimo uso: ") + shortTime(*r.lastUsedAt);
    auto *col = new QVBoxLayout;
    col->setSpacing(2);
    col->addWidget(makeText(r.name, t.titleSmall, t.scheme.onSurface, row, QStringLiteral("passkeyName_") + r.id, 700));
    col->addWidget(makeText(line, t.bodySmall, t.scheme.onSurfaceVariant, row, QStringLiteral("passkeyDates_") + r.id));
    h->addLayout(col, 1);
    auto *remove = new QPushButton(row);
    remove->setObjectName(QStringLiteral("passkeyRemove_") + r.id);
    remove->setToolTip(tr4("Usuń klucz Passkey", "Remove the passkey", "Supprimer la clé d'accès", "Rimuovi la passkey"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setIcon(UiIcon(WidgetIcon::deleteBin).icon(24, t.scheme.error));
    remove->setIconSize(QSize(auth_m::kIconMedium, auth_m::kIconMedium));
    remove->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; padding: 6px; }"));
    const PasskeyModel copy = r;
    connect(remove, &QPushButton::clicked, this, [this, copy] { ErrorHandlers::runDetached(removePasskey(copy)); });
    h->addWidget(remove);
    passkeyBody_->addWidget(row);
  }
}

QCoro::Task<> SecuritySettingsPage::check2FAStatus() {
  QPointer<SecuritySettingsPage> self(this);
  const auto user = signedInUser(container_.read(authNotifierProvider));
  if (!user) co_return;
  platform::state::ProviderContainer *c = &container_;
  auto service = c->read(twoFactorAuthServiceProvider);
  const QString id = user->id;
  auto read = service->is2FAEnabled(id);
  bool enabled = co_await read;
  // The back end's factor is on too where this keychain holds no copy.
  const auto client = currentSupabaseClient();
  if (!enabled && hasBackendSession(client, id)) {
    try {
      auto remote = readBackendTwoFactorFlag(client, id);
      enabled = co_await remote;
    } catch (const std::exception &e) {
      platform::system::printLine(QStringLiteral("[Security] Back-end second factor not read: ") + QString::fromUtf8(e.what()));
    }
  }
  if (!self) co_return;
  c->notifier(is2FAEnabledProvider).set(enabled ? TwoFactorState::on : TwoFactorState::off);
}

QCoro::Task<bool> SecuritySettingsPage::confirmSecondFactorChange(QString title, QString content, QString confirmText,
                                                                  bool destructive) {
  QPointer<SecuritySettingsPage> self(this);
  auto ask = showCustomConfirmDialog(this, title, confirmOptions(content, confirmText, destructive));
  const std::optional<bool> confirmed = co_await ask;
  if (!confirmed.value_or(false) || !self) co_return false;
  const AppTheme &t = currentTheme();
  auto *dialog = new PageDialog(QStringLiteral("currentCodeDialog"), tr4("Potwierdź aktualnym kodem", "Confirm with the current code", "Confirmer avec le code actuel", "Conferma con il codice attuale"), AppIcon::security);
  dialog->content()->addWidget(makeText(tr4("Wpisz aktualny kod z aplikacji uwierzytelniającej lub jeden "
                                                       "z kodów zapasowych.", "Enter the current code from the authenticator app or one of the backup codes.", "Saisissez le code actuel de l'application d'authentification ou un des codes de secours.", "Inserisci il codice attuale dell'app di autenticazione o uno dei codici di riserva."),
                                        t.bodyMedium, t.scheme.onSurfaceVariant, dialog,
                                        QStringLiteral("currentCodeDialogContent")));
  auto *input = new QLineEdit(dialog);
  input->setObjectName(QStringLiteral("currentCodeInput"));
  input->setPlaceholderText(QStringLiteral("000000"));
  input->setMaxLength(auth_m::kBackupMaxLength);
  dialog->content()->addWidget(input);
  auto *cancel = makeButton(tr4("Anuluj", "Cancel", "Annuler", "Annulla"), ButtonLook::text, dialog, QStringLiteral("currentCodeCancel"));
  auto *confirm = makeButton(tr4("Potwierdź", "Confirm", "Confirmer", "Conferma"), ButtonLook::filled, dialog, QStringLiteral("currentCodeConfirm"));
  dialog->addAction(cancel);
  dialog->addAction(confirm);
  auto code = std::make_shared<QString>();
  connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->reject(); });
  connect(confirm, &QPushButton::clicked, dialog, [dialog, input, code] {
    *code = input->text();
    dialog->accept();
  });
  connect(input, &QLineEdit::returnPressed, confirm, &QPushButton::click);
  auto running = dialog->exec(this);
  const bool entered = co_await running;
  if (!self || !entered) co_return false;
  platform::state::ProviderContainer *c = &container_;
  auto service = c->read(twoFactorAuthServiceProvider);
  bool accepted = false;
  const QString id = userId();
  const auto client = currentSupabaseClient();
  QString cleaned = code->trimmed();
  cleaned.remove(u' ');
  bool onBackend = false;
  if (hasBackendSession(client, id)) {
    try {
      auto remote = readBackendTwoFactorFlag(client, id);
      onBackend = co_await remote;
    } catch (const std::exception &e) {
      platform::system::printLine(QStringLiteral("[Security] Back-end second factor not read: ") + QString::fromUtf8(e.what()));
    }
  }
  QString failure;
  try {
    if (onBackend && cleaned.size() == auth_m::kTotpLength) {
      // The back end's check also renews this session's aal2, which changing the factor needs.
      auto check = verifyBackendFactor(client, QString(), cleaned);
      accepted = co_await check;
    } else if (!onBackend) {
      auto check = service->verifyCodeForUser(id, *code);
      accepted = co_await check;
    }
  } catch (const TwoFactorThrottledError &e) {
    failure = tr4("Zbyt wiele nieudanych prób. Spróbuj ponownie za %1 s.", "Too many failed attempts. Try again in %1 s.", "Trop de tentatives échouées. Réessayez dans %1 s.", "Troppi tentativi falliti. Riprova tra %1 s.").arg(e.secondsLeft());
  } catch (const std::exception &e) {
    failure = tr4("Błąd podczas weryfikacji: ", "Verification error: ", "Erreur de vérification : ", "Errore durante la verifica: ") +
              QString::fromUtf8(e.what());
  }
  if (!failure.isEmpty()) {
    if (self) SarvelToast::error(self, failure);
    co_return false;
  }
  if (!self) co_return false;
  if (!accepted) SarvelToast::error(self, tr4("Niepoprawny kod 2FA. Spróbuj ponownie.", "Wrong 2FA code. Try again.", "Code 2FA incorrect. Réessayez.", "Codice 2FA errato. Riprova."));
  co_return accepted;
}

QCoro::Task<> SecuritySettingsPage::disable2FA() {
  QPointer<SecuritySettingsPage> self(this);
  auto confirmed = confirmSecondFactorChange(
      tr4("Wyłączyć weryfikację 2FA?", "Turn off 2FA?", "Désactiver la 2FA ?", "Disattivare la 2FA?"),
      tr4("Czy na pewno chcesz wyłączyć dwuskładnikową autoryzację? Logowanie będzie chronione wyłącznie "
                     "hasłem głównym.", "Do you really want to turn off two-factor authentication? Sign-in will be protected by the main password only.", "Voulez-vous vraiment désactiver la double authentification ? La connexion ne sera protégée que par le mot de passe principal.", "Vuoi davvero disattivare l'autenticazione a due fattori? L'accesso sarà protetto solo dalla password principale."),
      tr4("Wyłącz 2FA", "Turn off 2FA", "Désactiver la 2FA", "Disattiva la 2FA"), true);
  if (!co_await confirmed || !self) co_return;
  platform::state::ProviderContainer *c = &container_;
  auto service = c->read(twoFactorAuthServiceProvider);
  const QString id = userId();
  const auto client = currentSupabaseClient();
  // The back end's factor goes first: a failure there leaves the second factor on.
  if (hasBackendSession(client, id)) {
    auto unenroll = unenrollBackendFactors(client);
    co_await unenroll;
  }
  auto remove = service->deleteSecret(id);
  co_await remove;
  c->notifier(is2FAEnabledProvider).set(TwoFactorState::off);
  c->notifier(is2FAVerifiedInSessionProvider).set(false);
  if (self) SarvelToast::info(self, tr4("Weryfikacja dwuetapowa została wyłączona", "Two-step verification has been turned off", "La validation en deux étapes a été désactivée", "La verifica in due passaggi è stata disattivata"));
}

QCoro::Task<> SecuritySettingsPage::regenerateBackupCodes() {
  QPointer<SecuritySettingsPage> self(this);
  auto confirmed = confirmSecondFactorChange(
      tr4("Wygenerować nowe kody zapasowe?", "Generate new backup codes?", "Générer de nouveaux codes de secours ?", "Generare nuovi codici di riserva?"),
      tr4("Wszystkie wcześniej wygenerowane kody zapasowe przestaną działać natychmiast po utworzeniu "
                     "nowych.", "All backup codes generated before stop working as soon as the new ones are created.", "Tous les codes de secours générés auparavant cesseront de fonctionner dès la création des nouveaux.", "Tutti i codici di riserva generati prima smetteranno di funzionare appena creati quelli nuovi."),
      tr4("Generuj nowe", "Generate new", "Générer", "Genera nuovi"), false);
  if (!co_await confirmed || !self) co_return;
  platform::state::ProviderContainer *c = &container_;
  auto service = c->read(twoFactorAuthServiceProvider);
  const QStringList codes = TwoFactorAuthService::generateBackupCodes();
  const auto client = currentSupabaseClient();
  if (hasBackendSession(client, userId())) {
    bool onBackend = false;
    try {
      auto remote = readBackendTwoFactorFlag(client, userId());
      onBackend = co_await remote;
    } catch (const std::exception &e) {
      platform::system::printLine(QStringLiteral("[Security] Back-end second factor not read: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    if (onBackend) {
      auto storeRemote = storeBackendRecoveryCodes(client, codes);
      co_await storeRemote;
    }
  }
  if (!self) co_return;
  auto save = service->saveBackupCodes(userId(), codes);
  co_await save;
  if (!self) co_return;

  const AppTheme &t = currentTheme();
  auto *dialog = new PageDialog(QStringLiteral("backupCodesDialog"), tr4("Nowe kody zapasowe", "New backup codes", "Nouveaux codes de secours", "Nuovi codici di riserva"), WidgetIcon::key);
  dialog->setDismissible(false);
  dialog->content()->addWidget(makeText(
      tr4("Zapisz te kody w bezpiecznym miejscu. Każdy kod może być użyty tylko raz:", "Keep these codes in a safe place. Each code can be used only once:", "Conservez ces codes en lieu sûr. Chaque code ne sert qu'une fois :", "Conserva questi codici in un luogo sicuro. Ogni codice vale una sola volta:"), t.bodyMedium,
      t.scheme.onSurfaceVariant, dialog, QStringLiteral("backupCodesDialogContent")));
  auto *box = new QLabel(codes.join(QLatin1Char('\n')), dialog);
  box->setObjectName(QStringLiteral("backupCodesList"));
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::Monospace);
  mono.setPixelSize(15);
  mono.setBold(true);
  box->setFont(mono);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 12px;")
                         .arg(cssColor(withOpacity(t.scheme.primary, 0.05))));
  dialog->content()->addWidget(box);
  auto *done = makeButton(tr4("Zapisałem kody", "I have saved the codes", "J'ai noté les codes", "Ho salvato i codici"), ButtonLook::filled, dialog,
                          QStringLiteral("backupCodesSaved"), WidgetIcon::check);
  dialog->addAction(done);
  connect(done, &QPushButton::clicked, dialog, [dialog] { dialog->accept(); });
  auto shown = dialog->exec(this);
  co_await shown;
}

QCoro::Task<> SecuritySettingsPage::enableBiometrics() {
  platform::state::ProviderContainer *c = &container_;
  auto shown = showPremiumDialog<bool>(this, [c](ModalRoute *) { return new BiometricAccountSetupDialog(*c); });
  co_await shown;
}

QCoro::Task<> SecuritySettingsPage::disableBiometrics() {
  platform::state::ProviderContainer *c = &container_;
  c->notifier(isBiometricEnabledProvider).set(false);
  // Nothing of the stored sign-in stays behind once biometrics are off.
  auto storage = c->read(secureStorageProvider);
  auto removeIdentifier = storage->remove(QStringLiteral("biometric_identifier"));
  co_await removeIdentifier;
  auto removePassword = storage->remove(QStringLiteral("biometric_password"));
  co_await removePassword;
}

QCoro::Task<> SecuritySettingsPage::showAddPasskeyDialog() {
  QPointer<SecuritySettingsPage> self(this);
  const QString uid = userId();
  if (uid.isEmpty()) {
    SarvelToast::warning(this, tr4("Zaloguj się, aby zarejestrować klucz Passkey", "Sign in to register a passkey", "Connectez-vous pour enregistrer une clé d'accès", "Accedi per registrare una passkey"));
    co_return;
  }
  const AppTheme &t = currentTheme();
  auto *dialog = new PageDialog(QStringLiteral("addPasskeyDialog"), tr4("Zarejestruj klucz Passkey", "Register a passkey", "Enregistrer une clé d'accès", "Registra una passkey"), WidgetIcon::key);
  dialog->content()->addWidget(makeText(tr4("Dodaj sprzętowy klucz uwierzytelniający (FIDO2 / WebAuthn) "
                                                       "powiązany z biometrią urządzenia lub fizycznym tokenem.", "Add a hardware authentication key (FIDO2 / WebAuthn) tied to the device's biometrics or a physical token.", "Ajoutez une clé d'authentification matérielle (FIDO2 / WebAuthn) liée à la biométrie de l'appareil ou à un jeton physique.", "Aggiungi una chiave di autenticazione hardware (FIDO2 / WebAuthn) legata alla biometria del dispositivo o a un token fisico."),
                                        t.bodyMedium, t.scheme.onSurfaceVariant, dialog,
                                        QStringLiteral("addPasskeyDialogContent")));
  dialog->content()->addWidget(makeText(tr4("Nazwa klucza / urządzenia", "Key / device name", "Nom de la clé / de l'appareil", "Nome della chiave / del dispositivo"), t.labelLarge, t.fieldLabel,
                                        dialog, QStringLiteral("passkeyNameLabel")));
  auto *name = new QLineEdit(tr4("Klucz Sarvel", "Sarvel key", "Clé Sarvel", "Chiave Sarvel"), dialog);
  name->setObjectName(QStringLiteral("passkeyNameInput"));
  name->setPlaceholderText(tr4("np. MacBook Pro Touch ID, YubiKey 5 NFC", "e.g. MacBook Pro Touch ID, YubiKey 5 NFC", "ex. MacBook Pro Touch ID, YubiKey 5 NFC", "es. MacBook Pro Touch ID, YubiKey 5 NFC"));
  name->addAction(UiIcon(WidgetIcon::label).icon(24, t.scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
  dialog->content()->addWidget(name);
  auto *segments = new QHBoxLayout;
  segments->setSpacing(0);
  auto *group = new QButtonGroup(dialog);
  const QString segmentCss =
      QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; padding: 8px 14px;"
                     " font-weight: 600; } QPushButton:checked { background: %3; color: %4; }")
          .arg(cssColor(t.scheme.onSurface), cssColor(t.scheme.outline), cssColor(withOpacity(t.scheme.primary, 0.15)),
               cssColor(t.scheme.primary));
  auto segment = [&](const QString &text, UiIcon icon, const QString &objectName) {
    auto *b = new QPushButton(icon.icon(24, t.scheme.primary), text, dialog);
    b->setObjectName(objectName);
    b->setCheckable(true);
    b->setStyleSheet(segmentCss);
    group->addButton(b);
    segments->addWidget(b, 1);
    return b;
  };
  auto *platformKey = segment(tr4("Biometria", "Biometrics", "Biométrie", "Biometria"), WidgetIcon::fingerprint, QStringLiteral("passkeyTypePlatform"));
  segment(tr4("Klucz USB", "USB key", "Clé USB", "Chiave USB"), WidgetIcon::usb, QStringLiteral("passkeyTypeSecurityKey"));
  platformKey->setChecked(true);
  group->setExclusive(true);
  dialog->content()->addLayout(segments);
  auto *cancel = makeButton(tr4("Anuluj", "Cancel", "Annuler", "Annulla"), ButtonLook::text, dialog, QStringLiteral("addPasskeyCancel"));
  auto *confirm = makeButton(tr4("Autoryzuj i dodaj", "Authorise and add", "Autoriser et ajouter", "Autorizza e aggiungi"), ButtonLook::filled, dialog,
                             QStringLiteral("addPasskeyConfirm"), WidgetIcon::check);
  dialog->addAction(cancel);
  dialog->addAction(confirm);
  struct Choice {
    QString name;
    QString type;
  };
  auto choice = std::make_shared<Choice>();
  connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->reject(); });
  connect(confirm, &QPushButton::clicked, dialog, [dialog, name, platformKey, choice] {
    choice->name = name->text();
    choice->type = platformKey->isChecked() ? QStringLiteral("platform") : QStringLiteral("security_key");
    dialog->accept();
  });
  auto shown = dialog->exec(this);
  if (!co_await shown || !self) co_return;

  platform::state::ProviderContainer *c = &container_;
  auto service = c->read(passkeyServiceProvider);
  try {
    auto adding = service->registerPasskey(choice->name.trimmed(), parishName(), choice->type, email(), uid);
    co_await adding;
    c->invalidate(userPasskeysProvider(uid));
    if (self) SarvelToast::success(self, tr4("Klucz Passkey został pomyślnie zarejestrowany ✓", "The passkey has been registered ✓", "La clé d'accès a été enregistrée ✓", "La passkey è stata registrata ✓"));
  } catch (const std::exception &e) {
    if (self)
      SarvelToast::error(self, tr4("Nie udało się zarejestrować klucza: ", "Could not register the key: ", "Impossible d'enregistrer la clé : ", "Impossibile registrare la chiave: ") + QString::fromUtf8(e.what()));
  }
}

QCoro::Task<> SecuritySettingsPage::removePasskey(PasskeyModel record) {
  QPointer<SecuritySettingsPage> self(this);
  auto ask = showCustomConfirmDialog(
      this, tr4("Usunąć klucz Passkey?", "Remove the passkey?", "Supprimer la clé d'accès ?", "Rimuovere la passkey?"),
      confirmOptions(tr4("Czy na pewno chcesz usunąć klucz \"", "Do you really want to remove the key \"", "Voulez-vous vraiment supprimer la clé « ", "Vuoi davvero rimuovere la chiave «") + record.name +
                         tr4("\"? Nie będzie można użyć go do logowania.", "\"? It can no longer be used to sign in.", " » ? Elle ne pourra plus servir à se connecter.", "»? Non potrà più essere usata per accedere."),
                     tr4("Usuń klucz", "Remove key", "Supprimer la clé", "Rimuovi la chiave"), true));
  const std::optional<bool> confirmed = co_await ask;
  if (!confirmed.value_or(false) || !self) co_return;
  platform::state::ProviderContainer *c = &container_;
  const QString uid = userId();
  auto service = c->read(passkeyServiceProvider);
  auto removing = service->removePasskey(parishName(), record.id, email(), uid);
  co_await removing;
  c->invalidate(userPasskeysProvider(uid));
  if (self) SarvelToast::info(self, tr4("Klucz Passkey został usunięty", "The passkey has been removed", "La clé d'accès a été supprimée", "La passkey è stata rimossa"));
}

QCoro::Task<> SecuritySettingsPage::configureSessionTimeout() {
  QPointer<SecuritySettingsPage> self(this);
  platform::state::ProviderContainer *c = &container_;
  const AppTheme &t = currentTheme();
  auto selected = std::make_shared<int>(c->read(sessionTimeoutProvider));
  auto *dialog = new PageDialog(QStringLiteral("sessionTimeoutDialog"), tr4("Automatyczne wylogowanie", "Automatic sign-out", "Déconnexion automatique", "Disconnessione automatica"), WidgetIcon::timer);
  dialog->content()->addWidget(makeText(tr4("Wybierz czas bezczynności, po którym nastąpi wylogowanie z "
                                                       "systemu:", "Choose the idle time after which you are signed out:", "Choisissez la durée d'inactivité avant la déconnexion :", "Scegli il tempo di inattività dopo cui avviene la disconnessione:"),
                                        t.bodyMedium, t.scheme.onSurfaceVariant, dialog,
                                        QStringLiteral("sessionTimeoutDialogContent")));
  struct Option {
    QString label;
    int minutes;
  };
  const Option options[] = {
      {tr4("2 minuty", "2 minutes", "2 minutes", "2 minuti"), 2},
      {tr4("5 minut (Domyślnie)", "5 minutes (default)", "5 minutes (par défaut)", "5 minuti (predefinito)"), 5},
      {tr4("10 minut", "10 minutes", "10 minutes", "10 minuti"), 10},
      {tr4("Nigdy (Nie zalecane)", "Never (not recommended)", "Jamais (déconseillé)", "Mai (sconsigliato)"), 0}};
  auto rows = std::make_shared<std::vector<std::pair<int, QPushButton *>>>();
  auto refresh = [rows, selected, dialog] {
    for (auto &[minutes, row] : *rows) {
      const bool on = minutes == *selected;
      row->setProperty("selected", on);
      row->findChild<QLabel *>(QStringLiteral("marker"))->setPixmap(markerPixmap(on, dialog->devicePixelRatioF()));
      QLabel *label = row->findChild<QLabel *>(QStringLiteral("label"));
      QFont f = label->font();
      f.setBold(on);
      label->setFont(f);
    }
  };
  for (const Option &o : options) {
    auto *row = new QPushButton(dialog);
    row->setObjectName(QStringLiteral("timeoutOption%1").arg(o.minutes));
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(44);
    row->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; text-align: left; }"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(6, 4, 6, 4);
    auto *marker = new QLabel(row);
    marker->setObjectName(QStringLiteral("marker"));
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->addWidget(marker);
    auto *label = makeText(o.label, t.bodyLarge, t.scheme.onSurface, row, QStringLiteral("label"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->addWidget(label, 1);
    const int minutes = o.minutes;
    connect(row, &QPushButton::clicked, dialog, [selected, minutes, refresh] {
      *selected = minutes;
      refresh();
    });
    rows->push_back({o.minutes, row});
    dialog->content()->addWidget(row);
  }
  refresh();
  auto *cancel = makeButton(tr4("Anuluj", "Cancel", "Annuler", "Annulla"), ButtonLook::text, dialog, QStringLiteral("sessionTimeoutCancel"));
  auto *save = makeButton(tr4("Zapisz", "Save", "Enregistrer", "Salva"), ButtonLook::filled, dialog, QStringLiteral("sessionTimeoutSave"),
                          WidgetIcon::save);
  dialog->addAction(cancel);
  dialog->addAction(save);
  connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->reject(); });
  connect(save, &QPushButton::clicked, dialog, [dialog] { dialog->accept(); });
  auto shown = dialog->exec(this);
  if (!co_await shown || !self) co_return;
  const int minutes = *selected;
  c->notifier(sessionTimeoutProvider).set(minutes);
  SarvelToast::success(self, minutes == 0 ? tr4("Automatyczne wylogowanie wyłączone", "Automatic sign-out turned off", "Déconnexion automatique désactivée", "Disconnessione automatica disattivata")
                                          : tr4("Automatyczne wylogowanie ustawione na: %1 min", "Automatic sign-out set to: %1 min", "Déconnexion automatique réglée sur : %1 min", "Disconnessione automatica impostata a: %1 min").arg(minutes));
}

}  // namespace sarvel
