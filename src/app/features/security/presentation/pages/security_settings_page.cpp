/*
 * Builds the security settings page and runs its actions: switching the second factor and
 * biometrics, renewing backup codes, managing passkeys and setting the idle logout. The section
 * cards are made once, and three of their bodies are refilled by rebuild() whenever a watched
 * provider changes, so actions change provider state instead of touching the controls. Clicks
 * start detached coroutines that show a dialog, await its result and then call the services. The
 * page can be destroyed during any await, so coroutines hold a QPointer to it and test that before
 * using the page again.
 */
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

#include "core/widgets/dialogs/app_dialog.h"
#include "core/parish/current_parish_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/providers/supabase_provider.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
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
#include <QCoreApplication>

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
  // Actions and the dismissible flag must be set before exec(), which copies them into the
  // dialog's parameters and builder.
  void addAction(QWidget *action) { actions_.push_back(action); }
  void setDismissible(bool dismissible) { dismissible_ = dismissible; }
  void accept() {
    // The route is looked up from the widget's place in the tree; while the dialog is not on a
    // route, nothing happens.
    if (auto *route = ModalRoute::of(this)) route->pop(true);
  }
  void reject() {
    // Pops without a value, which exec() reports as false.
    if (auto *route = ModalRoute::of(this)) route->pop();
  }
  // True when the dialog was accepted.
  QCoro::Task<bool> exec(QWidget *context) {
    // The widget makes itself the content of an AppDialog, opens that on a route and suspends
    // until the route delivers its outcome. The buttons do not return anything themselves:
    // accept() pops the route with true, and that value arrives here.
    AppDialog::Params params;
    params.title = title_;
    params.leading = makeIconLabel(icon_, auth_m::kIconMedium + 6, currentTheme().scheme.primary, nullptr);
    params.content = this;
    params.actions = actions_;
    params.width = auth_m::kDialogMax;
    // The builder gets copies of the name and flag, so it does not depend on this object.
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
    // Hiding the close button is not enough for a dialog that must be answered; a click on the
    // barrier has to be switched off as well.
    route->setBarrierDismissible(dismissible_);
    RouteOutcomeAwaiter awaiter{route->outcome()};
    const std::any value = co_await awaiter;
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so a route closed without a value counts as not accepted.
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
  options.cancelText = QCoreApplication::translate("SecuritySettingsPage", "Anuluj");
  options.isDestructive = destructive;
  return options;
}

using platform::state::AsyncValue;

// Empties a section body before it is filled again. Deleting the layout items alone would leave
// the controls on the page, because a widget belongs to its parent widget and not to the layout,
// so both are taken care of here, down through nested rows.
void clearLayout(QLayout *layout) {
  // takeAt hands over ownership of the item and moves the rest up, so index 0 is right until the
  // layout is empty.
  while (QLayoutItem *item = layout->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      // Out of the tree at once, so nothing finds the old controls.
      w->hide();
      w->setParent(nullptr);
      // Deletion waits for the event loop, so a control that is still handling an event is not
      // destroyed in the middle of it.
      w->deleteLater();
    }
    if (QLayout *l = item->layout()) {
      // Nested layouts are emptied first, since their widgets would otherwise stay behind when the
      // layout is deleted. The continue below prevents a second delete of the same object.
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
  // Relies on makeCard giving the card a QVBoxLayout; with another layout type this cast would be
  // invalid.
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
  // The caller gets the inner layout, not the card's own, so clearing a section leaves its heading
  // and divider alone.
  return body;
}

// Makes the title and subtitle pair shared by action rows and switch rows. The object names derive
// from the given name: "auditLogRow" gives auditLogRowTitle and auditLogRowSubtitle.
QVBoxLayout *textColumn(QWidget *parent, const QString &title, const QString &line, const QString &name) {
  const AppTheme &t = currentTheme();
  auto *col = new QVBoxLayout;
  col->setSpacing(2);
  auto *a = makeText(title, t.titleSmall, t.scheme.onSurface, parent, name + QStringLiteral("Title"), 600);
  auto *b = makeText(line, t.bodySmall, t.scheme.onSurfaceVariant, parent, name + QStringLiteral("Subtitle"));
  // The labels lie on top of the row's button. Without this attribute they would be the target of
  // the mouse events, and not the button beneath them.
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
  // The rule names the row's own object name, so the hover background applies to this button and
  // not to other buttons inside or beside it. The name therefore has to be usable as a style sheet
  // id.
  row->setStyleSheet(QStringLiteral("QPushButton#%1 { background: transparent; border: none; border-radius: 10px;"
                                    " padding: 0; text-align: left; } QPushButton#%1:hover { background: %2; }")
                         .arg(name, cssColor(withOpacity(t.scheme.primary, 0.05))));
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(12);
  auto *i = makeIconLabel(icon, auth_m::kIconMedium, t.scheme.onSurfaceVariant, row);
  // As with the two text lines, the icon must let clicks through to the row; the chevron below
  // gets the same attribute.
  i->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(i);
  layout->addLayout(textColumn(row, title, line, name), 1);
  auto *chev = makeIconLabel(WidgetIcon::chevronRight, auth_m::kIconSmall, t.scheme.onSurfaceVariant, row);
  chev->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(chev);
  row->setMinimumHeight(56);
  return row;
}

// Lays out a toggle made by the caller. The text column takes the spare width through its stretch
// of 1, which keeps the toggle at the right edge.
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
  // The pixmap has dpr times the pixels but is drawn in logical units: at a ratio of 2 it is 40 by
  // 40 pixels, while the coordinates below still run from 0 to 20.
  QPixmap pm(QSize(20, 20) * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(selected ? t.scheme.primary : t.scheme.outline, 2));
  p.setBrush(Qt::NoBrush);
  // The 2-wide pen reaches 1 beyond the ellipse on each side, so the ring covers 1 to 19 and is
  // not cut off at the edge.
  p.drawEllipse(QRectF(2, 2, 16, 16));
  if (selected) {
    p.setPen(Qt::NoPen);
    p.setBrush(t.scheme.primary);
    // The dot runs from 6 to 14 and shares the ring's centre at 10.
    p.drawEllipse(QRectF(6, 6, 8, 8));
  }
  return pm;
}

}  // namespace

// The callback given to ref_ runs when a watched provider changes and only queues a rebuild. The
// cards have to exist before rebuild() at the end, because it clears and fills the body layouts
// stored here.
SecuritySettingsPage::SecuritySettingsPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { scheduleRebuild(); }) {
  setObjectName(QStringLiteral("securitySettingsPage"));
  auto *frame = new SecurityPageFrame(container, QCoreApplication::translate("SecuritySettingsPage", "Bezpieczeństwo i logowanie"),
                                      QStringLiteral("securitySettings"), this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  QVBoxLayout *body = frame->body();

  // These three bodies are kept in members since their content depends on providers. The session
  // and audit sections below are filled once and stay as they are.
  twoFactorBody_ = addSection(body, this, AppIcon::security, QCoreApplication::translate("SecuritySettingsPage", "Weryfikacja dwuetapowa (2FA)"),
                              QStringLiteral("twoFactorSection"));
  biometricBody_ = addSection(body, this, WidgetIcon::fingerprint, QCoreApplication::translate("SecuritySettingsPage", "Logowanie biometryczne"),
                              QStringLiteral("biometricSection"));
  passkeyBody_ = addSection(body, this, WidgetIcon::key, QCoreApplication::translate("SecuritySettingsPage", "Klucze zabezpieczeń i Passkey (FIDO2 / WebAuthn)"),
                            QStringLiteral("passkeySection"));

  QVBoxLayout *session =
      addSection(body, this, WidgetIcon::history, QCoreApplication::translate("SecuritySettingsPage", "Kontrola sesji"), QStringLiteral("sessionSection"));
  auto *timeout = actionRow(this, WidgetIcon::timer, QCoreApplication::translate("SecuritySettingsPage", "Automatyczne wylogowanie po bezczynności"),
                            QCoreApplication::translate("SecuritySettingsPage", "Zabezpiecz aplikację w razie odejścia od stanowiska"),
                            QStringLiteral("sessionTimeoutRow"));
  // A click handler cannot await, so the coroutine is handed to runDetached; the page's other
  // asynchronous actions start the same way.
  connect(timeout, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(configureSessionTimeout()); });
  session->addWidget(timeout);

  QVBoxLayout *audit = addSection(body, this, WidgetIcon::history, QCoreApplication::translate("SecuritySettingsPage", "Dziennik aktywności i audyt"),
                                  QStringLiteral("auditSection"));
  auto *auditRow = actionRow(this, WidgetIcon::list, QCoreApplication::translate("SecuritySettingsPage", "Przeglądaj dziennik zdarzeń"),
                             QCoreApplication::translate("SecuritySettingsPage", "Rejestr logowań i operacji na danych parafii"), QStringLiteral("auditLogRow"));
  platform::state::ProviderContainer *c = &container_;
  connect(auditRow, &QPushButton::clicked, this, [c] { c->read(routerProvider)->push(QStringLiteral("/settings/audit-logs")); });
  audit->addWidget(auditRow);
  body->addStretch(1);

  // The first content shows what the providers hold now. The status check then runs on its own,
  // and if it changes the provider, the watch brings about another rebuild.
  rebuild();
  ErrorHandlers::runDetached(check2FAStatus());
}

// The ref's callback captures this page, so the watches end before the members are destroyed.
SecuritySettingsPage::~SecuritySettingsPage() { ref_.unwatchAll(); }

// With nobody signed in this gives the fallback id, not an empty one.
// TwoFactorAuthService::saveSecret refuses that id.
QString SecuritySettingsPage::userId() const {
  const auto user = signedInUser(container_.read(authNotifierProvider));
  return user ? user->id : QString::fromLatin1(TwoFactorAuthService::kFallbackUserId);
}

QString SecuritySettingsPage::email() const {
  const auto user = signedInUser(container_.read(authNotifierProvider));
  return user ? user->email : QString();
}

// Reading the parish provider may throw; that case, a missing parish and an empty name all lead to
// the fallback name, so callers always have a text to pass on.
QString SecuritySettingsPage::parishName() const {
  try {
    const auto parish = container_.read(currentParishProvider);
    if (parish && !parish->name.isEmpty()) return parish->name;
  } catch (const std::exception &) {
    // No parish context: the neutral name.
  }
  return kFallbackParishName;
}

// Merges several provider changes into one rebuild: when three watched values change before the
// event loop runs again, the first call queues the work and the other two return at the flag.
void SecuritySettingsPage::scheduleRebuild() {
  if (rebuildPending_) return;
  rebuildPending_ = true;
  QPointer<SecuritySettingsPage> self(this);
  QMetaObject::invokeMethod(
      this,
      [self] {
        if (!self) return;
        // Cleared before rebuilding, so a change that arrives during rebuild() queues a new pass
        // and is not lost.
        self->rebuildPending_ = false;
        self->rebuild();
      },
      Qt::QueuedConnection);
}

// Refills the three variable sections completely. Controls from the previous pass are gone
// afterwards, so no pointer to them may be kept across a rebuild.
void SecuritySettingsPage::rebuild() {
  buildTwoFactor();
  buildBiometrics();
  buildPasskeys();
}

void SecuritySettingsPage::buildTwoFactor() {
  clearLayout(twoFactorBody_);
  // Any state other than on draws the switch as off.
  const bool enabled = ref_.watch(is2FAEnabledProvider) == TwoFactorState::on;
  auto *toggle = new ToggleSwitch(QStringLiteral("twoFactorSwitch"), enabled, this);
  platform::state::ProviderContainer *c = &container_;
  // The handler starts an action and leaves the provider to decide what the switch shows: after a
  // successful change, the provider triggers a rebuild with a new toggle in the new position.
  connect(toggle, &ToggleSwitch::requested, this, [this, c](bool on) {
    if (on) {
      // The switch turns on only once the set-up page has succeeded.
      c->read(routerProvider)->push(QStringLiteral("/security/setup-2fa"));
    } else {
      ErrorHandlers::runDetached(disable2FA());
    }
  });
  twoFactorBody_->addLayout(switchRow(this, QCoreApplication::translate("SecuritySettingsPage", "Weryfikacja dwuetapowa (2FA)"),
                                      QCoreApplication::translate("SecuritySettingsPage", "Wymagaj kodu jednorazowego przy każdym logowaniu"), toggle,
                                      QStringLiteral("twoFactorSwitchRow")));
  // New backup codes make sense only beside an active second factor, so the row is absent while it
  // is off.
  if (enabled) {
    auto *regen = actionRow(this, WidgetIcon::refresh, QCoreApplication::translate("SecuritySettingsPage", "Wygeneruj nowe kody zapasowe"),
                            QCoreApplication::translate("SecuritySettingsPage", "Zastąp dotychczasowe kody odzyskiwania dostępu"),
                            QStringLiteral("regenerateBackupCodesRow"));
    connect(regen, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(regenerateBackupCodes()); });
    twoFactorBody_->addWidget(regen);
  }
}

// Shows one of three contents: a spinner while the type is being found out, a note when it failed
// or has no value, and otherwise the switch. The early returns guarantee a value for
// requireValue() further down.
void SecuritySettingsPage::buildBiometrics() {
  clearLayout(biometricBody_);
  const AppTheme &t = currentTheme();
  const AsyncValue<QString> type = ref_.watch(biometricTypeProvider);
  if (type.isLoading()) {
    auto *row = new QHBoxLayout;
    row->addWidget(new ProgressRing(auth_m::kSmallRing, 2, t.scheme.primary, this));
    row->addWidget(makeText(QCoreApplication::translate("SecuritySettingsPage", "Sprawdzanie dostępności biometrii…"), t.bodyMedium,
                            t.scheme.onSurfaceVariant, this, QStringLiteral("biometricChecking")),
                   1);
    biometricBody_->addLayout(row);
    return;
  }
  // An unsupported device is thus shown as a plain note without a switch, whatever the error was;
  // its text is not displayed.
  if (type.hasError() || !type.hasValue()) {
    auto *row = new QHBoxLayout;
    row->addWidget(makeIconLabel(WidgetIcon::cancel, auth_m::kIconMedium, t.scheme.error, this));
    row->addWidget(makeText(QCoreApplication::translate("SecuritySettingsPage", "Biometria niedostępna na tym urządzeniu"), t.bodyMedium,
                            t.scheme.onSurfaceVariant, this, QStringLiteral("biometricUnavailable")),
                   1);
    biometricBody_->addLayout(row);
    return;
  }
  const bool enabled = ref_.watch(isBiometricEnabledProvider);
  auto *toggle = new ToggleSwitch(QStringLiteral("biometricSwitch"), enabled, this);
  // Both directions go through a coroutine. Turning on opens the set-up dialog, while turning off
  // clears the stored sign-in.
  connect(toggle, &ToggleSwitch::requested, this, [this](bool on) {
    ErrorHandlers::runDetached(on ? enableBiometrics() : disableBiometrics());
  });
  biometricBody_->addLayout(switchRow(this, QCoreApplication::translate("SecuritySettingsPage", "Włącz %1").arg(type.requireValue()),
                                      QCoreApplication::translate("SecuritySettingsPage", "Szybkie logowanie odciskiem palca lub skanem twarzy"), toggle,
                                      QStringLiteral("biometricSwitchRow")));
}

// The heading and the add button come first and stay available while the list is loading or after
// it failed; the returns below end just the list part.
void SecuritySettingsPage::buildPasskeys() {
  clearLayout(passkeyBody_);
  const AppTheme &t = currentTheme();
  auto *head = new QHBoxLayout;
  head->setSpacing(12);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(makeText(QCoreApplication::translate("SecuritySettingsPage", "Klucze fizyczne i logowanie bezhasłowe"), t.titleSmall, t.scheme.onSurface,
                            this, QStringLiteral("passkeyHeading"), 700));
  texts->addWidget(makeText(QCoreApplication::translate("SecuritySettingsPage", "Loguj się błyskawicznie kluczem Touch ID, Face ID, Windows Hello lub "
                                           "tokenem USB (YubiKey)"),
                            t.bodySmall, t.scheme.onSurfaceVariant, this, QStringLiteral("passkeyIntro")));
  head->addLayout(texts, 1);
  auto *add = makeButton(QCoreApplication::translate("SecuritySettingsPage", "Nowy klucz"), ButtonLook::filled, this, QStringLiteral("passkeyAddButton"),
                         AppIcon::addCircle);
  connect(add, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(showAddPasskeyDialog()); });
  head->addWidget(add, 0, Qt::AlignVCenter);
  passkeyBody_->addLayout(head);

  const QString uid = userId();
  if (uid.isEmpty()) {
    passkeyBody_->addWidget(makeNote(WidgetIcon::info,
                                     QCoreApplication::translate("SecuritySettingsPage", "Brak zarejestrowanych kluczy Passkey. Kliknij „Nowy klucz”, aby "
                                                    "dodać to urządzenie."),
                                     t.scheme.primary, withOpacity(t.scheme.primary, 0.05), this,
                                     QStringLiteral("passkeyEmpty")));
    return;
  }
  // The provider is keyed by user id, so another user's list is a separate entry. The add and
  // remove actions invalidate the same key, which makes this section load again.
  const AsyncValue<QList<PasskeyModel>> records = ref_.watch(userPasskeysProvider(uid));
  if (records.isLoading()) {
    passkeyBody_->addWidget(new ProgressRing(auth_m::kButtonRing, 2, t.scheme.primary, this), 0, Qt::AlignHCenter);
    return;
  }
  if (records.hasError()) {
    passkeyBody_->addWidget(makeText(QCoreApplication::translate("SecuritySettingsPage", "Błąd odczytu kluczy: %1").arg(records.errorText()), t.bodyMedium,
                                     t.scheme.error, this, QStringLiteral("passkeyError")));
    return;
  }
  // Loading and error have returned above, so a value is expected here.
  const QList<PasskeyModel> list = records.requireValue();
  if (list.isEmpty()) {
    passkeyBody_->addWidget(makeNote(WidgetIcon::info,
                                     QCoreApplication::translate("SecuritySettingsPage", "Brak zarejestrowanych kluczy Passkey. Kliknij „Nowy klucz”, aby "
                                                    "dodać to urządzenie."),
                                     t.scheme.primary, withOpacity(t.scheme.primary, 0.05), this,
                                     QStringLiteral("passkeyEmpty")));
    return;
  }
  for (int i = 0; i < list.size(); ++i) {
    const PasskeyModel &r = list[i];
    // Dividers go between rows: three records get two dividers, a single one gets none.
    if (i > 0) passkeyBody_->addWidget(makeDivider(this));
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("passkeyRow_") + r.id);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(12);
    // Only "security_key" gets the USB icon; "platform" and any unknown type fall back to the
    // fingerprint. The string must match the one that showAddPasskeyDialog stores.
    auto *icon = makeIconLabel(r.type == QLatin1String("security_key") ? WidgetIcon::usb : WidgetIcon::fingerprint,
                               auth_m::kIconMedium, t.scheme.primary, row);
    icon->setObjectName(QStringLiteral("passkeyIcon_") + r.id);
    // Keeps the chosen icon readable as text on the label, because the drawn picture itself does
    // not tell which one it is.
    icon->setProperty("iconKind", r.type == QLatin1String("security_key") ? QStringLiteral("usb")
                                                                            : QStringLiteral("fingerprint"));
    h->addWidget(icon);
    QString line = QCoreApplication::translate("SecuritySettingsPage", "Dodano: %1").arg(shortTime(r.createdAt));
    // The last use is optional, and a key without one shows just the date it was added.
    if (r.lastUsedAt) line += QStringLiteral(" • ") + QCoreApplication::translate("SecuritySettingsPage", "Ostatnio: %1").arg(shortTime(*r.lastUsedAt));
    auto *col = new QVBoxLayout;
    col->setSpacing(2);
    col->addWidget(makeText(r.name, t.titleSmall, t.scheme.onSurface, row, QStringLiteral("passkeyName_") + r.id, 700));
    col->addWidget(makeText(line, t.bodySmall, t.scheme.onSurfaceVariant, row, QStringLiteral("passkeyDates_") + r.id));
    h->addLayout(col, 1);
    auto *remove = new QPushButton(row);
    remove->setObjectName(QStringLiteral("passkeyRemove_") + r.id);
    remove->setToolTip(QCoreApplication::translate("SecuritySettingsPage", "Usuń klucz Passkey"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setIcon(UiIcon(WidgetIcon::deleteBin).icon(24, t.scheme.error));
    remove->setIconSize(QSize(auth_m::kIconMedium, auth_m::kIconMedium));
    remove->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; padding: 6px; }"));
    // The handler runs long after this function has returned, when r and the list are gone, so it
    // captures a copy of the record.
    const PasskeyModel copy = r;
    connect(remove, &QPushButton::clicked, this, [this, copy] { ErrorHandlers::runDetached(removePasskey(copy)); });
    h->addWidget(remove);
    passkeyBody_->addWidget(row);
  }
}

// Finds out whether the second factor is on and publishes the result for the switch. The keychain
// is asked first, so a device with its own copy of the secret needs no request to the server.
QCoro::Task<> SecuritySettingsPage::check2FAStatus() {
  QPointer<SecuritySettingsPage> self(this);
  const auto user = signedInUser(container_.read(authNotifierProvider));
  // Without a signed-in user the provider keeps its present state.
  if (!user) co_return;
  platform::state::ProviderContainer *c = &container_;
  auto service = c->read(twoFactorAuthServiceProvider);
  const QString id = user->id;
  auto read = service->is2FAEnabled(id);
  bool enabled = co_await read;
  // The back end's factor is on too where this keychain holds no copy.
  const auto client = currentSupabaseClient();
  // The server is asked only when the keychain has no secret and the client's session belongs to
  // this very user; readBackendTwoFactorFlag would throw for another user's session.
  if (!enabled && hasBackendSession(client, id)) {
    try {
      auto remote = readBackendTwoFactorFlag(client, id);
      enabled = co_await remote;
    } catch (const std::exception &e) {
      platform::system::printLine(QStringLiteral("[Security] Back-end second factor not read: ") + QString::fromUtf8(e.what()));
    }
  }
  // Either await may outlast the page. The container is reached through the page, so nothing
  // further is done once the page is gone.
  if (!self) co_return;
  // The section watches this provider, so a new value redraws the switch and adds or drops the
  // backup code row.
  c->notifier(is2FAEnabledProvider).set(enabled ? TwoFactorState::on : TwoFactorState::off);
}

// The gate before a change to the second factor: a yes or no question, then a dialog for a current
// code, then the check of that code. It returns true only when the code was accepted; cancelling,
// closing a dialog, a failed check and a destroyed page give false. Failed checks are reported to
// the user here, so callers just stop on false.
QCoro::Task<bool> SecuritySettingsPage::confirmSecondFactorChange(QString title, QString content, QString confirmText,
                                                                  bool destructive) {
  QPointer<SecuritySettingsPage> self(this);
  auto ask = showCustomConfirmDialog(this, title, confirmOptions(content, confirmText, destructive));
  const std::optional<bool> confirmed = co_await ask;
  // A question closed without an answer may come back empty, and that counts as no.
  if (!confirmed.value_or(false) || !self) co_return false;
  const AppTheme &t = currentTheme();
  auto *dialog = new PageDialog(QStringLiteral("currentCodeDialog"), QCoreApplication::translate("SecuritySettingsPage", "Potwierdź aktualnym kodem"), AppIcon::security);
  dialog->content()->addWidget(makeText(QCoreApplication::translate("SecuritySettingsPage", "Wpisz aktualny kod z aplikacji uwierzytelniającej lub jeden "
                                                       "z kodów zapasowych."),
                                        t.bodyMedium, t.scheme.onSurfaceVariant, dialog,
                                        QStringLiteral("currentCodeDialogContent")));
  auto *input = new QLineEdit(dialog);
  input->setObjectName(QStringLiteral("currentCodeInput"));
  input->setPlaceholderText(QStringLiteral("000000"));
  input->setMaxLength(auth_m::kBackupMaxLength);
  dialog->content()->addWidget(input);
  auto *cancel = makeButton(QCoreApplication::translate("SecuritySettingsPage", "Anuluj"), ButtonLook::text, dialog, QStringLiteral("currentCodeCancel"));
  auto *confirm = makeButton(QCoreApplication::translate("SecuritySettingsPage", "Potwierdź"), ButtonLook::filled, dialog, QStringLiteral("currentCodeConfirm"));
  dialog->addAction(cancel);
  dialog->addAction(confirm);
  // The text is handed over through shared storage, so reading it after the dialog has closed does
  // not depend on the input field still existing.
  auto code = std::make_shared<QString>();
  connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->reject(); });
  connect(confirm, &QPushButton::clicked, dialog, [dialog, input, code] {
    *code = input->text();
    dialog->accept();
  });
  // Enter clicks the confirm button, so both ways run the same handler that copies the text before
  // closing.
  connect(input, &QLineEdit::returnPressed, confirm, &QPushButton::click);
  auto running = dialog->exec(this);
  const bool entered = co_await running;
  if (!self || !entered) co_return false;
  platform::state::ProviderContainer *c = &container_;
  auto service = c->read(twoFactorAuthServiceProvider);
  bool accepted = false;
  const QString id = userId();
  const auto client = currentSupabaseClient();
  // Codes are often typed in groups: "123 456" becomes six characters and so passes the length
  // test below.
  QString cleaned = code->trimmed();
  cleaned.remove(u' ');
  bool onBackend = false;
  // Settles which side holds the factor before the code is spent on a check. Without a matching
  // session, onBackend stays false and the device's own copy is used.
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
      // The uncleaned text is passed, since the service cleans it itself. A backup code accepted
      // here is used up, and a wrong code counts towards the user's waiting time.
      auto check = service->verifyCodeForUser(id, *code);
      accepted = co_await check;
    }
  } catch (const TwoFactorThrottledError &e) {
    failure = QCoreApplication::translate("SecuritySettingsPage", "Zbyt wiele nieudanych prób. Spróbuj ponownie za %1 s.").arg(e.secondsLeft());
  } catch (const std::exception &e) {
    failure = QCoreApplication::translate("SecuritySettingsPage", "Błąd podczas weryfikacji: %1").arg(QString::fromUtf8(e.what()));
  }
  // A check that could not be carried out gets its own message and returns here, so the user is
  // not told in addition that the code was wrong.
  if (!failure.isEmpty()) {
    if (self) SarvelToast::error(self, failure);
    co_return false;
  }
  if (!self) co_return false;
  if (!accepted) SarvelToast::error(self, QCoreApplication::translate("SecuritySettingsPage", "Niepoprawny kod 2FA. Spróbuj ponownie."));
  co_return accepted;
}

// Turns the second factor off after the question and the code check. The server's factors, the
// keychain entries and the provider states are changed in that order, and an exception at one step
// prevents the later ones.
QCoro::Task<> SecuritySettingsPage::disable2FA() {
  QPointer<SecuritySettingsPage> self(this);
  auto confirmed = confirmSecondFactorChange(
      QCoreApplication::translate("SecuritySettingsPage", "Wyłączyć weryfikację 2FA?"),
      QCoreApplication::translate("SecuritySettingsPage", "Czy na pewno chcesz wyłączyć dwuskładnikową autoryzację? Logowanie będzie chronione wyłącznie "
                     "hasłem głównym."),
      QCoreApplication::translate("SecuritySettingsPage", "Wyłącz 2FA"), true);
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
  // Removes the secret together with the backup codes, so a later set-up starts without old
  // entries.
  auto remove = service->deleteSecret(id);
  co_await remove;
  // The states are set even when the page has gone, because the factor no longer exists by then;
  // just the toast needs the page.
  c->notifier(is2FAEnabledProvider).set(TwoFactorState::off);
  // A check passed earlier in this session belonged to the removed factor and must not count for a
  // new one.
  c->notifier(is2FAVerifiedInSessionProvider).set(false);
  if (self) SarvelToast::info(self, QCoreApplication::translate("SecuritySettingsPage", "Weryfikacja dwuetapowa została wyłączona"));
}

// Replaces the backup codes after the question and the code check, then shows the new ones. The
// old codes stay valid until the new ones are stored.
QCoro::Task<> SecuritySettingsPage::regenerateBackupCodes() {
  QPointer<SecuritySettingsPage> self(this);
  auto confirmed = confirmSecondFactorChange(
      QCoreApplication::translate("SecuritySettingsPage", "Wygenerować nowe kody zapasowe?"),
      QCoreApplication::translate("SecuritySettingsPage", "Wszystkie wcześniej wygenerowane kody zapasowe przestaną działać natychmiast po utworzeniu "
                     "nowych."),
      QCoreApplication::translate("SecuritySettingsPage", "Generuj nowe"), false);
  if (!co_await confirmed || !self) co_return;
  platform::state::ProviderContainer *c = &container_;
  auto service = c->read(twoFactorAuthServiceProvider);
  // One set is made for both sides, so the codes shown at the end are the same ones the server and
  // the keychain receive.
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
      // The server comes before the keychain: if it refuses the codes, the exception ends the
      // function here and the device keeps its old set.
      auto storeRemote = storeBackendRecoveryCodes(client, codes);
      co_await storeRemote;
    }
  }
  if (!self) co_return;
  // The service stores hashes, so the plain codes exist just in this coroutine and the dialog that
  // follows.
  auto save = service->saveBackupCodes(userId(), codes);
  co_await save;
  if (!self) co_return;

  const AppTheme &t = currentTheme();
  auto *dialog = new PageDialog(QStringLiteral("backupCodesDialog"), QCoreApplication::translate("SecuritySettingsPage", "Nowe kody zapasowe"), WidgetIcon::key);
  // The codes cannot be shown again from the stored hashes, so a stray click on the barrier must
  // not close the dialog; the button below confirms that they were saved.
  dialog->setDismissible(false);
  dialog->content()->addWidget(makeText(
      QCoreApplication::translate("SecuritySettingsPage", "Zapisz te kody w bezpiecznym miejscu. Każdy kod może być użyty tylko raz:"), t.bodyMedium,
      t.scheme.onSurfaceVariant, dialog, QStringLiteral("backupCodesDialogContent")));
  auto *box = new QLabel(codes.join(QLatin1Char('\n')), dialog);
  box->setObjectName(QStringLiteral("backupCodesList"));
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  // If the named font is not installed, the hint asks Qt for another fixed-width font, which keeps
  // the codes aligned.
  mono.setStyleHint(QFont::Monospace);
  mono.setPixelSize(15);
  mono.setBold(true);
  box->setFont(mono);
  // Lets the user select the codes with the mouse to copy them; a plain label does not allow that.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px; padding: 12px;")
                         .arg(cssColor(withOpacity(t.scheme.primary, 0.05))));
  dialog->content()->addWidget(box);
  auto *done = makeButton(QCoreApplication::translate("SecuritySettingsPage", "Zapisałem kody"), ButtonLook::filled, dialog,
                          QStringLiteral("backupCodesSaved"), WidgetIcon::check);
  dialog->addAction(done);
  connect(done, &QPushButton::clicked, dialog, [dialog] { dialog->accept(); });
  auto shown = dialog->exec(this);
  co_await shown;
}

// Opens the set-up dialog and ignores its result. The switch follows isBiometricEnabledProvider,
// so cancelling the dialog needs no handling here.
QCoro::Task<> SecuritySettingsPage::enableBiometrics() {
  platform::state::ProviderContainer *c = &container_;
  auto shown = showPremiumDialog<bool>(this, [c](ModalRoute *) { return new BiometricAccountSetupDialog(*c); });
  co_await shown;
}

// Switches the flag off before the first await, so the page reacts at once and does not wait for
// the keychain. Then both halves of the stored sign-in, identifier and password, are removed.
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

// Asks for a name and a kind of key, then has the passkey service register it. Nothing is stored
// until the confirm button was used; the biometric confirmation, where there is one, is part of
// registerPasskey and comes after the dialog has closed.
QCoro::Task<> SecuritySettingsPage::showAddPasskeyDialog() {
  QPointer<SecuritySettingsPage> self(this);
  // Read once and used for both the registration and the refresh, so both concern the same user
  // even if the sign-in changes while the dialog is open.
  const QString uid = userId();
  if (uid.isEmpty()) {
    SarvelToast::warning(this, QCoreApplication::translate("SecuritySettingsPage", "Zaloguj się, aby zarejestrować klucz Passkey"));
    co_return;
  }
  const AppTheme &t = currentTheme();
  auto *dialog = new PageDialog(QStringLiteral("addPasskeyDialog"), QCoreApplication::translate("SecuritySettingsPage", "Zarejestruj klucz Passkey"), WidgetIcon::key);
  dialog->content()->addWidget(makeText(QCoreApplication::translate("SecuritySettingsPage", "Dodaj sprzętowy klucz uwierzytelniający (FIDO2 / WebAuthn) "
                                                       "powiązany z biometrią urządzenia lub fizycznym tokenem."),
                                        t.bodyMedium, t.scheme.onSurfaceVariant, dialog,
                                        QStringLiteral("addPasskeyDialogContent")));
  dialog->content()->addWidget(makeText(QCoreApplication::translate("SecuritySettingsPage", "Nazwa klucza / urządzenia"), t.labelLarge, t.fieldLabel,
                                        dialog, QStringLiteral("passkeyNameLabel")));
  auto *name = new QLineEdit(QCoreApplication::translate("SecuritySettingsPage", "Klucz Sarvel"), dialog);
  name->setObjectName(QStringLiteral("passkeyNameInput"));
  name->setPlaceholderText(QCoreApplication::translate("SecuritySettingsPage", "np. MacBook Pro Touch ID, YubiKey 5 NFC"));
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
  // Captures by reference, which is fine because it is called just below, while the locals it uses
  // still exist. It must not be kept for a signal handler.
  auto segment = [&](const QString &text, UiIcon icon, const QString &objectName) {
    auto *b = new QPushButton(icon.icon(24, t.scheme.primary), text, dialog);
    b->setObjectName(objectName);
    b->setCheckable(true);
    b->setStyleSheet(segmentCss);
    group->addButton(b);
    segments->addWidget(b, 1);
    return b;
  };
  auto *platformKey = segment(QCoreApplication::translate("SecuritySettingsPage", "Biometria"), WidgetIcon::fingerprint, QStringLiteral("passkeyTypePlatform"));
  segment(QCoreApplication::translate("SecuritySettingsPage", "Klucz USB"), WidgetIcon::usb, QStringLiteral("passkeyTypeSecurityKey"));
  // One segment is checked from the start and the exclusive group keeps exactly one checked, so
  // the confirm handler can read an unchecked platform key as the USB choice.
  platformKey->setChecked(true);
  group->setExclusive(true);
  dialog->content()->addLayout(segments);
  auto *cancel = makeButton(QCoreApplication::translate("SecuritySettingsPage", "Anuluj"), ButtonLook::text, dialog, QStringLiteral("addPasskeyCancel"));
  auto *confirm = makeButton(QCoreApplication::translate("SecuritySettingsPage", "Autoryzuj i dodaj"), ButtonLook::filled, dialog,
                             QStringLiteral("addPasskeyConfirm"), WidgetIcon::check);
  dialog->addAction(cancel);
  dialog->addAction(confirm);
  struct Choice {
    QString name;
    QString type;
  };
  // Shared by this coroutine and the confirm handler, so the values remain readable after the
  // dialog and its controls are gone.
  auto choice = std::make_shared<Choice>();
  connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->reject(); });
  connect(confirm, &QPushButton::clicked, dialog, [dialog, name, platformKey, choice] {
    choice->name = name->text();
    // These two strings are stored in the record, and buildPasskeys compares them when it picks
    // the icon.
    choice->type = platformKey->isChecked() ? QStringLiteral("platform") : QStringLiteral("security_key");
    dialog->accept();
  });
  auto shown = dialog->exec(this);
  // Leaves on cancel as well as on a destroyed page; parishName() and email() below still need the
  // page.
  if (!co_await shown || !self) co_return;

  platform::state::ProviderContainer *c = &container_;
  auto service = c->read(passkeyServiceProvider);
  // A refused biometric confirmation or a keychain error arrives as an exception and ends as a
  // toast, with the list left as it was.
  try {
    auto adding = service->registerPasskey(choice->name.trimmed(), parishName(), choice->type, email(), uid);
    co_await adding;
    // Done without testing the page, as the cached list is out of date either way and another page
    // may show it next.
    c->invalidate(userPasskeysProvider(uid));
    if (self) SarvelToast::success(self, QCoreApplication::translate("SecuritySettingsPage", "Klucz Passkey został pomyślnie zarejestrowany ✓"));
  } catch (const std::exception &e) {
    if (self)
      SarvelToast::error(self, QCoreApplication::translate("SecuritySettingsPage", "Nie udało się zarejestrować klucza: %1").arg(QString::fromUtf8(e.what())));
  }
}

// Takes the record by value: the coroutine keeps its own copy while it waits, although a rebuild
// may meanwhile destroy the row that started it.
QCoro::Task<> SecuritySettingsPage::removePasskey(PasskeyModel record) {
  QPointer<SecuritySettingsPage> self(this);
  auto ask = showCustomConfirmDialog(
      this, QCoreApplication::translate("SecuritySettingsPage", "Usunąć klucz Passkey?"),
      confirmOptions(QCoreApplication::translate("SecuritySettingsPage", "Czy na pewno chcesz usunąć klucz \"") + record.name +
                         QCoreApplication::translate("SecuritySettingsPage", "\"? Nie będzie można użyć go do logowania."),
                     QCoreApplication::translate("SecuritySettingsPage", "Usuń klucz"), true));
  const std::optional<bool> confirmed = co_await ask;
  if (!confirmed.value_or(false) || !self) co_return;
  platform::state::ProviderContainer *c = &container_;
  const QString uid = userId();
  auto service = c->read(passkeyServiceProvider);
  // The id selects the record to remove, since names are free text and may occur twice. If this
  // throws, the list is not invalidated and no success message appears.
  auto removing = service->removePasskey(parishName(), record.id, email(), uid);
  co_await removing;
  c->invalidate(userPasskeysProvider(uid));
  if (self) SarvelToast::info(self, QCoreApplication::translate("SecuritySettingsPage", "Klucz Passkey został usunięty"));
}

// Lets the user pick the idle time in a dialog and writes it to the provider on save. The choice
// lives in a shared integer until then, so cancelling leaves the setting untouched.
QCoro::Task<> SecuritySettingsPage::configureSessionTimeout() {
  QPointer<SecuritySettingsPage> self(this);
  platform::state::ProviderContainer *c = &container_;
  const AppTheme &t = currentTheme();
  // Starts from the setting in force. If that is none of the offered values, say 7, no option is
  // marked, and saving without a click writes 7 back.
  auto selected = std::make_shared<int>(c->read(sessionTimeoutProvider));
  auto *dialog = new PageDialog(QStringLiteral("sessionTimeoutDialog"), QCoreApplication::translate("SecuritySettingsPage", "Automatyczne wylogowanie"), WidgetIcon::timer);
  dialog->content()->addWidget(makeText(QCoreApplication::translate("SecuritySettingsPage", "Wybierz czas bezczynności, po którym nastąpi wylogowanie z "
                                                       "systemu:"),
                                        t.bodyMedium, t.scheme.onSurfaceVariant, dialog,
                                        QStringLiteral("sessionTimeoutDialogContent")));
  struct Option {
    QString label;
    int minutes;
  };
  // The number is the value that gets stored, in minutes; 0 stands for no automatic logout.
  const Option options[] = {
      {QCoreApplication::translate("SecuritySettingsPage", "2 minuty"), 2},
      {QCoreApplication::translate("SecuritySettingsPage", "5 minut (Domyślnie)"), 5},
      {QCoreApplication::translate("SecuritySettingsPage", "10 minut"), 10},
      {QCoreApplication::translate("SecuritySettingsPage", "Nigdy (Nie zalecane)"), 0}};
  // Filled in the loop below but already captured by refresh. Sharing the vector lets each click
  // handler see the rows that are added after it was connected.
  auto rows = std::make_shared<std::vector<std::pair<int, QPushButton *>>>();
  // Redraws all options from the one selected value, so the old mark disappears without anyone
  // tracking which row had it. With 5 selected, the row for 5 gets the filled marker and bold text
  // and the others lose both.
  auto refresh = [rows, selected, dialog] {
    for (auto &[minutes, row] : *rows) {
      const bool on = minutes == *selected;
      row->setProperty("selected", on);
      // Found by object name, so the names "marker" and "label" given in the loop below must stay
      // the same; the results are used without a null test.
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
    // Marker and label cover the button and must let the mouse through, or a click on the text
    // would not select the option.
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->addWidget(marker);
    auto *label = makeText(o.label, t.bodyLarge, t.scheme.onSurface, row, QStringLiteral("label"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->addWidget(label, 1);
    // Copied for the click handler, because o refers to a local array.
    const int minutes = o.minutes;
    connect(row, &QPushButton::clicked, dialog, [selected, minutes, refresh] {
      *selected = minutes;
      refresh();
    });
    rows->push_back({o.minutes, row});
    dialog->content()->addWidget(row);
  }
  // The markers have no picture until this first call, which also shows the current setting.
  refresh();
  auto *cancel = makeButton(QCoreApplication::translate("SecuritySettingsPage", "Anuluj"), ButtonLook::text, dialog, QStringLiteral("sessionTimeoutCancel"));
  auto *save = makeButton(QCoreApplication::translate("SecuritySettingsPage", "Zapisz"), ButtonLook::filled, dialog, QStringLiteral("sessionTimeoutSave"),
                          WidgetIcon::save);
  dialog->addAction(cancel);
  dialog->addAction(save);
  connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->reject(); });
  // Saving just closes the dialog with true; the value is read from the shared integer after the
  // await.
  connect(save, &QPushButton::clicked, dialog, [dialog] { dialog->accept(); });
  auto shown = dialog->exec(this);
  if (!co_await shown || !self) co_return;
  const int minutes = *selected;
  c->notifier(sessionTimeoutProvider).set(minutes);
  // Zero gets its own message, since "0 min" would read as an immediate logout.
  SarvelToast::success(self, minutes == 0 ? QCoreApplication::translate("SecuritySettingsPage", "Automatyczne wylogowanie wyłączone")
                                          : QCoreApplication::translate("SecuritySettingsPage", "Automatyczne wylogowanie ustawione na: %1 min").arg(minutes));
}

}  // namespace sarvel
