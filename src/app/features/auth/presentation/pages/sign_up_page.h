#pragma once

// Registers a new parish office: one account (the office's e-mail and a
// password) whose metadata describe the parish and make the account its
// pastor. The parish data can be filled in from the directory.

#include <QWidget>
#include <optional>

#include "features/auth/domain/entities/user.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/widgets/auth_text_field.h"
#include "features/auth/presentation/widgets/parish_directory_lookup.h"
#include "platform/state/widget_ref.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace sarvel {

class AuthButton;
class AuthTextField;
class FadingNote;

class SignUpPage : public QWidget {
  Q_OBJECT
 public:
  explicit SignUpPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~SignUpPage() override;

  bool emailsMatch() const { return emailsMatch_; }
  bool passwordsMatch() const { return passwordsMatch_; }
  bool filledFromDirectory() const { return filledFromDirectory_; }
  std::optional<QString> normalizedEmail() const { return normalizedEmail_; }
  // The options shown for the directory search.
  QList<ParishDirectoryEntry> options() const { return options_; }
  void chooseOption(int index);

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  AuthTextField *addField(const QString &name, const QString &label, const QString &hint, AuthKeyboard keyboard,
                          AuthTextField::FieldValidator validator, bool obscured = false);
  void handleMatchValidation();
  void updateMatchDecorations();
  // Marks the password rules that the typed password meets.
  void updatePasswordRules();
  void onSearchChanged(const QString &text);
  void fillParishFromDirectory(const ParishDirectoryEntry &entry);
  void onPostalCodeChanged(const QString &text);
  void onAuthChanged(const AuthState &state);
  void openLink(const QString &path);
  QCoro::Task<> signUp();
  void refresh();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  RegistrationType registrationType_ = RegistrationType::parish;
  std::optional<QString> normalizedPhone_;
  std::optional<QString> normalizedEmail_;
  bool termsAccepted_ = false;
  bool passwordHidden_ = true;
  bool confirmationHidden_ = true;
  bool emailsMatch_ = true;
  bool passwordsMatch_ = true;
  bool filledFromDirectory_ = false;
  QList<ParishDirectoryEntry> options_;

  QFrame *card_ = nullptr;
  QLineEdit *search_ = nullptr;
  QListWidget *optionsList_ = nullptr;
  QFrame *filledNote_ = nullptr;
  AuthTextField *fullName_ = nullptr, *shortName_ = nullptr, *city_ = nullptr, *postalCode_ = nullptr,
                *street_ = nullptr, *diocese_ = nullptr, *deanery_ = nullptr, *nip_ = nullptr, *regon_ = nullptr,
                *bank_ = nullptr, *email_ = nullptr, *repeatEmail_ = nullptr, *phone_ = nullptr,
                *password_ = nullptr, *confirmation_ = nullptr;
  QList<AuthTextField *> fields_;  // top to bottom, the order of validation
  QList<QLabel *> ruleIcons_, ruleTexts_;
  FadingNote *emailNote_ = nullptr;
  FadingNote *passwordNote_ = nullptr;
  QCheckBox *terms_ = nullptr;
  AuthButton *submit_ = nullptr;
  QPushButton *google_ = nullptr;
};

}  // namespace sarvel
