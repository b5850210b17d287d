/*
 * Builds a dialog that asks for the account password, runs a biometric check and then has the auth
 * notifier save the e-mail and password. A static step makes the widgets first, and the private
 * constructor keeps their pointers and wires the buttons. The enable button starts a coroutine
 * that locks the dialog while it works; success pops the route with true, and a failure unlocks
 * the dialog for another try. As the dialog can vanish during a wait, the coroutine works from
 * local copies and guarded pointers.
 */
#include "features/security/presentation/widgets/biometric_account_setup_dialog.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/feedback/error_handlers.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "features/security/data/biometric_auth_service.h"
#include "features/security/presentation/providers/session_email_provider.h"
#include "l10n/generated/app_localizations.h"
#include "l10n/catalogues.h"

namespace sarvel {
namespace auth_m = auth_metrics;

namespace {

// Without a loaded localization the language falls back to Polish.
UiLang currentLang() {
  const AppLocalizations *l10n = AppLocalizations::of();
  return byLocalizationClass(l10n ? l10n->localeName() : QStringLiteral("pl"));
}


}  // namespace

// Static, because it runs before the dialog object exists: AppDialog takes the finished Params in
// its constructor. The content and both buttons start without a parent and are handed over through
// those Params, while the same pointers are returned beside them for the members.
BiometricAccountSetupDialog::Parts BiometricAccountSetupDialog::makeParts(platform::state::ProviderContainer &container,
                                                                         UiLang lang) {
  const AppTheme &theme = currentTheme();
  Parts p;
  auto *content = new QWidget;
  auto *col = new QVBoxLayout(content);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(12);
  col->addWidget(makeText(
      catalogueOf(lang).translate("BiometricAccountSetupDialog", "Aktywujesz szybkie logowanie biometryczne (Face ID / Touch ID / Odcisk Palca) dla konta:"),
      theme.bodyMedium, theme.scheme.onSurfaceVariant, content, QStringLiteral("biometricSetupIntro")));

  const auto email = container.read(sessionEmailProvider)();
  auto *account = new QFrame(content);
  account->setObjectName(QStringLiteral("biometricSetupAccount"));
  // The selector names the object because a QLabel is a QFrame too: a plain QFrame rule would also
  // tint the icon and the e-mail label inside.
  account->setStyleSheet(QStringLiteral("QFrame#biometricSetupAccount { background: %1; border-radius: 10px; }")
                             .arg(cssColor(withOpacity(theme.scheme.primary, 0.06))));
  auto *row = new QHBoxLayout(account);
  row->setContentsMargins(12, 10, 12, 10);
  row->addWidget(makeIconLabel(WidgetIcon::account, auth_m::kIconMedium, theme.scheme.primary, account));
  auto *emailLabel = new QLabel(account);
  emailLabel->setObjectName(QStringLiteral("biometricSetupEmail"));
  emailLabel->setFont(appFont(theme.titleSmall.size, 600));
  // A missing and an empty e-mail both show the placeholder word. The label decides nothing:
  // setUp() reads the address again and does not go on without one.
  const QString shown = email && !email->isEmpty() ? *email : QStringLiteral("Account");
  // The text is cut to the dialog's width less 120 pixels, measured with the label's own font, so
  // setFont() has to come first. The tooltip keeps the full address.
  emailLabel->setText(emailLabel->fontMetrics().elidedText(shown, Qt::ElideRight, auth_m::kDialogMax - 120));
  emailLabel->setToolTip(shown);
  row->addWidget(emailLabel, 1);
  col->addWidget(account);

  col->addWidget(makeText(
      catalogueOf(lang).translate("BiometricAccountSetupDialog", "Potwierdź hasło do swojego konta, aby zapisać je w bezpiecznym magazynie urządzenia:"),
      theme.bodyMedium, theme.scheme.onSurfaceVariant, content, QStringLiteral("biometricSetupRequest")));
  col->addWidget(makeText(catalogueOf(lang).translate("BiometricAccountSetupDialog", "Hasło do konta"),
                          theme.labelLarge, theme.fieldLabel, content, QStringLiteral("biometricSetupPasswordLabel")));
  p.password = new QLineEdit(content);
  p.password->setObjectName(QStringLiteral("biometricSetupPassword"));
  p.password->setEchoMode(QLineEdit::Password);
  p.password->addAction(UiIcon(WidgetIcon::lock).icon(24, theme.scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
  auto *eye = p.password->addAction(UiIcon(WidgetIcon::eyeOff).icon(24, theme.scheme.onSurfaceVariant),
                                   QLineEdit::TrailingPosition);
  eye->setObjectName(QStringLiteral("biometricSetupPasswordEye"));
  QLineEdit *field = p.password;
  // The mode before the click decides: hidden text becomes readable and the icon changes with it,
  // and the next click reverses both. The field is the context object, so the connection ends with
  // it.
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

  p.cancel = makeButton(catalogueOf(lang).translate("BiometricAccountSetupDialog", "Anuluj"), ButtonLook::text, nullptr,
                       QStringLiteral("biometricSetupCancel"));
  p.enable = makeButton(catalogueOf(lang).translate("BiometricAccountSetupDialog", "Włącz biometrię"),
                       ButtonLook::filled, nullptr, QStringLiteral("biometricSetupEnable"), WidgetIcon::fingerprint);
  p.params.title = catalogueOf(lang).translate("BiometricAccountSetupDialog", "Konfiguracja biometrii");
  p.params.leading = makeIconLabel(WidgetIcon::fingerprint, auth_m::kIconMedium + 6, theme.scheme.primary, nullptr);
  p.params.content = content;
  p.params.actions = std::vector<QWidget *>{p.cancel, p.enable};
  p.params.width = auth_m::kDialogMax;
  return p;
}

// Delegating lets makeParts() run once, before the base class is constructed, and serve both
// AppDialog and the members.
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
  // The enable button stays clickable during a check and only changes its text, so settingUp_ is
  // what stops a second run.
  connect(enable_, &QPushButton::clicked, this, [this] {
    if (!settingUp_) ErrorHandlers::runDetached(setUp());
  });
}

void BiometricAccountSetupDialog::finish(bool enabled) {
  if (auto *route = ModalRoute::of(this)) route->pop(enabled);
}

// setUp() switches this on before its first wait and off again on failure; after a success the
// dialog is popped instead. The close button belongs to the base frame, so it is looked up by name
// and may be absent.
void BiometricAccountSetupDialog::setSettingUp(bool on) {
  settingUp_ = on;
  cancel_->setEnabled(!on);
  // While the check runs, neither the barrier nor Escape closes the dialog.
  if (auto *route = ModalRoute::of(this)) route->setBarrierDismissible(!on);
  if (auto *close = findChild<QAbstractButton *>(QStringLiteral("appDialogClose"))) close->setEnabled(!on);
  enable_->setText(on ? catalogueOf(lang_).translate("BiometricAccountSetupDialog", "Aktywowanie...")
                      : catalogueOf(lang_).translate("BiometricAccountSetupDialog", "Włącz biometrię"));
}

// Each co_await can resume after the dialog has been destroyed. The container pointer and the
// language are therefore copied beforehand, and self is tested before the dialog is used again.
QCoro::Task<> BiometricAccountSetupDialog::setUp() {
  QPointer<BiometricAccountSetupDialog> self(this);
  const QString password = password_->text().trimmed();
  // The text was trimmed above, so a password of spaces only is refused here as empty, before
  // anything is locked.
  if (password.isEmpty()) {
    passwordError_->setText(catalogueOf(lang_).translate("BiometricAccountSetupDialog", "Wpisz hasło do konta"));
    passwordError_->show();
    co_return;
  }
  passwordError_->hide();
  setSettingUp(true);
  platform::state::ProviderContainer *container = &container_;
  const UiLang lang = lang_;
  ModalRoute *route = ModalRoute::of(this);
  // The success message is shown after the dialog has been popped, so it needs the widget beneath;
  // that one is guarded too, as it may also go during a wait.
  QWidget *context = route ? route->parentWidget() : parentWidget();
  QPointer<QWidget> contextGuard(context);
  try {
    const auto email = container->read(sessionEmailProvider)();
    if (!email || email->isEmpty()) {
      // Nothing has been awaited yet, so this is still valid here.
      SarvelToast::error(this, catalogueOf(lang).translate("BiometricAccountSetupDialog", "Nie odnaleziono adresu e-mail zalogowanego użytkownika."));
    } else {
      auto service = container->read(biometricAuthServiceProvider);
      auto typeName = service->getBiometricTypeName();
      const QString type = co_await typeName;
      const QString reason =
          catalogueOf(lang).translate("BiometricAccountSetupDialog", "Potwierdź tożsamość biometrią (%1), aby aktywować szybkie logowanie").arg(type);
      auto prompt = service->authenticate(reason);
      const bool confirmed = co_await prompt;
      if (!confirmed) {
        if (self)
          SarvelToast::error(self, catalogueOf(lang).translate("BiometricAccountSetupDialog", "Weryfikacja biometryczna została anulowana lub nie powiodła się."));
      } else {
        // Credentials are saved before the flag is set: if saving throws, the catch below reports
        // it and the flag stays as it was. If only the dialog has gone, both steps still complete.
        auto save = container->notifier(authNotifierProvider).saveBiometricCredentials(*email, password);
        co_await save;
        container->notifier(isBiometricEnabledProvider).set(true);
        const QString success =
            catalogueOf(lang).translate("BiometricAccountSetupDialog", "%1 została pomyślnie aktywowana dla konta %2!").arg(type, *email);
        if (self) self->finish(true);
        SarvelToast::success(contextGuard ? contextGuard.data() : nullptr, success);
        // Leaves before the unlocking at the end, since the dialog has already been popped.
        co_return;
      }
    }
  } catch (const std::exception &e) {
    SarvelToast::error(self ? static_cast<QWidget *>(self.data()) : contextGuard.data(),
                       QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
  }
  // Reached after a missing e-mail, a refused check or an exception; the typed password stays in
  // the field for the next try.
  if (self) self->setSettingUp(false);
}

}  // namespace sarvel
