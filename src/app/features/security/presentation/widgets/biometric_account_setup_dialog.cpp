#include "features/security/presentation/widgets/biometric_account_setup_dialog.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/error_handlers.h"
#include "core/widgets/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "features/security/data/biometric_auth_service.h"
#include "features/security/presentation/providers/session_email_provider.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {
namespace auth_m = auth_metrics;

namespace {

UiLang currentLang() {
  const AppLocalizations *l10n = AppLocalizations::of();
  return byLocalizationClass(l10n ? l10n->localeName() : QStringLiteral("pl"));
}

QString t(UiLang lang, const char *pl, const char *en, const char *it, const char *fr) {
  return tr4(lang, pl, en, it, fr);
}

}  // namespace

BiometricAccountSetupDialog::Parts BiometricAccountSetupDialog::makeParts(platform::state::ProviderContainer &container,
                                                                         UiLang lang) {
  const AppTheme &theme = currentTheme();
  Parts p;
  auto *content = new QWidget;
  auto *col = new QVBoxLayout(content);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(12);
  col->addWidget(makeText(
      t(lang, "Aktywujesz szybkie logowanie biometryczne (Face ID / Touch ID / Odcisk Palca) dla konta:",
        "You are enabling quick biometric login (Face ID / Touch ID / Fingerprint) for account:",
        "Stai attivando l'accesso biometrico rapido (Face ID / Touch ID / Impronta digitale) per l'account:",
        "Vous activez la connexion biométrique rapide (Face ID / Touch ID / Empreinte digitale) pour le compte :"),
      theme.bodyMedium, theme.scheme.onSurfaceVariant, content, QStringLiteral("biometricSetupIntro")));

  const auto email = container.read(sessionEmailProvider)();
  auto *account = new QFrame(content);
  account->setObjectName(QStringLiteral("biometricSetupAccount"));
  account->setStyleSheet(QStringLiteral("QFrame#biometricSetupAccount { background: %1; border-radius: 10px; }")
                             .arg(cssColor(withOpacity(theme.scheme.primary, 0.06))));
  auto *row = new QHBoxLayout(account);
  row->setContentsMargins(12, 10, 12, 10);
  row->addWidget(makeIconLabel(WidgetIcon::account, auth_m::kIconMedium, theme.scheme.primary, account));
  auto *emailLabel = new QLabel(account);
  emailLabel->setObjectName(QStringLiteral("biometricSetupEmail"));
  emailLabel->setFont(appFont(theme.titleSmall.size, 600));
  const QString shown = email && !email->isEmpty() ? *email : QStringLiteral("Account");
  emailLabel->setText(emailLabel->fontMetrics().elidedText(shown, Qt::ElideRight, auth_m::kDialogMax - 120));
  emailLabel->setToolTip(shown);
  row->addWidget(emailLabel, 1);
  col->addWidget(account);

  col->addWidget(makeText(
      t(lang, "Potwierdź hasło do swojego konta, aby zapisać je w bezpiecznym magazynie urządzenia:",
        "Confirm your account password to save it in the secure device vault:",
        "Conferma la password del tuo account per salvarla nell'archivio sicuro del dispositivo:",
        "Confirmez le mot de passe de votre compte pour l'enregistrer dans le trousseau sécurisé :"),
      theme.bodyMedium, theme.scheme.onSurfaceVariant, content, QStringLiteral("biometricSetupRequest")));
  col->addWidget(makeText(t(lang, "Hasło do konta", "Account Password", "Password dell'account", "Mot de passe du compte"),
                          theme.labelLarge, theme.fieldLabel, content, QStringLiteral("biometricSetupPasswordLabel")));
  p.password = new QLineEdit(content);
  p.password->setObjectName(QStringLiteral("biometricSetupPassword"));
  p.password->setEchoMode(QLineEdit::Password);
  p.password->addAction(UiIcon(WidgetIcon::lock).icon(24, theme.scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
  auto *eye = p.password->addAction(UiIcon(WidgetIcon::eyeOff).icon(24, theme.scheme.onSurfaceVariant),
                                   QLineEdit::TrailingPosition);
  eye->setObjectName(QStringLiteral("biometricSetupPasswordEye"));
  QLineEdit *field = p.password;
  QObject::connect(eye, &QAction::triggered, field, [field, eye] {
    const bool hidden = field->echoMode() == QLineEdit::Password;
    field->setEchoMode(hidden ? QLineEdit::Normal : QLineEdit::Password);
    eye->setIcon(UiIcon(hidden ? WidgetIcon::eye : WidgetIcon::eyeOff)
                     .icon(24, currentTheme().scheme.onSurfaceVariant));
  });
  col->addWidget(p.password);
  p.passwordError = makeText(QString(), theme.bodySmall, theme.scheme.error, content,
                            QStringLiteral("biometricSetupPasswordError"));
  p.passwordError->hide();
  col->addWidget(p.passwordError);

  p.cancel = makeButton(t(lang, "Anuluj", "Cancel", "Annulla", "Annuler"), ButtonLook::text, nullptr,
                       QStringLiteral("biometricSetupCancel"));
  p.enable = makeButton(t(lang, "Włącz biometrię", "Enable Biometrics", "Abilita biometria", "Activer la biométrie"),
                       ButtonLook::filled, nullptr, QStringLiteral("biometricSetupEnable"), WidgetIcon::fingerprint);
  p.params.title = tr4(lang, "Konfiguracja biometrii", "Biometrics Setup", "Configurazione biometria",
                       "Authentification biométrique");
  p.params.leading = makeIconLabel(WidgetIcon::fingerprint, auth_m::kIconMedium + 6, theme.scheme.primary, nullptr);
  p.params.content = content;
  p.params.actions = std::vector<QWidget *>{p.cancel, p.enable};
  p.params.width = auth_m::kDialogMax;
  return p;
}

BiometricAccountSetupDialog::BiometricAccountSetupDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : BiometricAccountSetupDialog(container, currentLang(), makeParts(container, currentLang()), parent) {}

BiometricAccountSetupDialog::BiometricAccountSetupDialog(platform::state::ProviderContainer &container, UiLang lang,
                                                         Parts parts, QWidget *parent)
    : AppDialog(parts.params, parent),
      container_(container),
      lang_(lang),
      password_(parts.password),
      passwordError_(parts.passwordError),
      cancel_(parts.cancel),
      enable_(parts.enable) {
  setObjectName(QStringLiteral("biometricSetupDialog"));
  connect(cancel_, &QPushButton::clicked, this, [this] { finish(false); });
  connect(enable_, &QPushButton::clicked, this, [this] {
    if (!settingUp_) ErrorHandlers::runDetached(setUp());
  });
}

void BiometricAccountSetupDialog::finish(bool enabled) {
  if (auto *route = ModalRoute::of(this)) route->pop(enabled);
}

void BiometricAccountSetupDialog::setSettingUp(bool on) {
  settingUp_ = on;
  cancel_->setEnabled(!on);
  // While the check runs, neither the barrier nor Escape closes the dialog.
  if (auto *route = ModalRoute::of(this)) route->setBarrierDismissible(!on);
  if (auto *close = findChild<QAbstractButton *>(QStringLiteral("appDialogClose"))) close->setEnabled(!on);
  enable_->setText(on ? t(lang_, "Aktywowanie...", "Activating...", "Attivazione...", "Activation...")
                      : t(lang_, "Włącz biometrię", "Enable Biometrics", "Abilita biometria", "Activer la biométrie"));
}

QCoro::Task<> BiometricAccountSetupDialog::setUp() {
  QPointer<BiometricAccountSetupDialog> self(this);
  const QString password = password_->text().trimmed();
  if (password.isEmpty()) {
    passwordError_->setText(t(lang_, "Wpisz hasło do konta", "Enter your account password",
                              "Inserisci la password dell'account", "Saisissez le mot de passe de votre compte"));
    passwordError_->show();
    co_return;
  }
  passwordError_->hide();
  setSettingUp(true);
  platform::state::ProviderContainer *container = &container_;
  const UiLang lang = lang_;
  ModalRoute *route = ModalRoute::of(this);
  QWidget *context = route ? route->parentWidget() : parentWidget();
  QPointer<QWidget> contextGuard(context);
  try {
    const auto email = container->read(sessionEmailProvider)();
    if (!email || email->isEmpty()) {
      SarvelToast::error(this, t(lang, "Nie odnaleziono adresu e-mail zalogowanego użytkownika.",
                                 "Logged-in user email address not found.",
                                 "Indirizzo email dell'utente connesso non trovato.", "Utilisateur introuvable"));
    } else {
      auto service = container->read(biometricAuthServiceProvider);
      auto typeName = service->getBiometricTypeName();
      const QString type = co_await typeName;
      QString reason;
      switch (lang) {
        case UiLang::Pl: reason = QStringLiteral("Potwierdź tożsamość biometrią (") + type + QStringLiteral("), aby aktywować szybkie logowanie"); break;
        case UiLang::It: reason = QStringLiteral("Conferma l'identità con la biometria (") + type + QStringLiteral(") per abilitare l'accesso rapido"); break;
        case UiLang::Fr: reason = QStringLiteral("Authentifiez-vous avec ") + type + QStringLiteral(" pour vous connecter"); break;
        case UiLang::En: reason = QStringLiteral("Confirm identity with biometrics (") + type + QStringLiteral(") to enable fast login"); break;
      }
      auto prompt = service->authenticate(reason);
      const bool confirmed = co_await prompt;
      if (!confirmed) {
        if (self)
          SarvelToast::error(self, t(lang, "Weryfikacja biometryczna została anulowana lub nie powiodła się.",
                                     "Biometric verification was cancelled or failed.",
                                     "La verifica biometrica è stata annullata o non è riuscita.",
                                     "Connexion biométrique annulée ou échouée"));
      } else {
        auto save = container->notifier(authNotifierProvider).saveBiometricCredentials(*email, password);
        co_await save;
        container->notifier(isBiometricEnabledProvider).set(true);
        QString success;
        switch (lang) {
          case UiLang::Pl: success = type + QStringLiteral(" została pomyślnie aktywowana dla konta ") + *email + QStringLiteral("!"); break;
          case UiLang::It: success = type + QStringLiteral(" è stata abilitata con successo per l'account ") + *email + QStringLiteral("!"); break;
          case UiLang::Fr: success = QStringLiteral("Authentification ") + type + QStringLiteral(" réussie pour ") + *email; break;
          case UiLang::En: success = type + QStringLiteral(" was successfully enabled for account ") + *email + QStringLiteral("!"); break;
        }
        if (self) self->finish(true);
        SarvelToast::success(contextGuard ? contextGuard.data() : nullptr, success);
        co_return;
      }
    }
  } catch (const std::exception &e) {
    SarvelToast::error(self ? static_cast<QWidget *>(self.data()) : contextGuard.data(),
                       QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
  }
  if (self) self->setSettingUp(false);
}

}  // namespace sarvel
