/*
 * Collects the data for a new account, checks it field by field and asks the superadmin service to
 * create it. The chosen role steers the form: relayout() sets captions and shows or hides the
 * parish and institution rows, and validate() asks for institution and diocese by the same rule.
 * chooseParish() copies a parish's name and diocese into the form as a starting point. submit()
 * runs validate() first, raises loading_ for the length of the request, then pops the route with
 * true or shows the error and lets the operator try again.
 */
#include "features/superadmin/presentation/dialogs/manual_account_creation_dialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/feedback/error_handlers.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {
// value is the role string sent to the service, while label is just the caption, translated when
// the box is filled.
struct RoleChoice {
  const char *value;
  const char *label;
};
// relayout() and validate() compare against "pastor", "curia" and "tech_admin" as literals, so a
// value changed here must change there too. The list order is the order in the box.
const RoleChoice kRoles[] = {{"pastor", QT_TRANSLATE_NOOP("DescribedTexts", "🏛️ Parafia / Proboszcz (Administrator)")},
                             {"priest", QT_TRANSLATE_NOOP("DescribedTexts", "✝️ Wikariusz / Duszpasterz")},
                             {"editor", QT_TRANSLATE_NOOP("DescribedTexts", "📝 Kancelista / Sekretarz")},
                             {"curia", QT_TRANSLATE_NOOP("DescribedTexts", "⛪ Kuria / Biskup (Diecezja)")},
                             {"parishioner", QT_TRANSLATE_NOOP("DescribedTexts", "👤 Parafianin (Wierny)")},
                             {"tech_admin", QT_TRANSLATE_NOOP("DescribedTexts", "🛡️ Administrator techniczny")}};

// An empty error line to go under a field. An explicit hide() holds even when the parent is shown,
// so the line takes up no space until setError() gives it a text. The layout it is added to
// supplies its parent.
QLabel *fieldError(const QString &name) {
  auto *l = console::label(QString(), 9, false, console::kRed);
  l->setObjectName(name);
  l->hide();
  return l;
}

// An empty text means "no error" and hides the line, so one call can both raise and clear a
// message.
void setError(QLabel *label, const QString &text) {
  label->setText(text);
  label->setVisible(!text.isEmpty());
}

// At least 8 characters that are not white space (the server asks the same).
bool passwordAccepted(const QString &password) {
  // Spaces may be part of the password but do not count: "ab cd efg" has nine characters and seven
  // that count, so it is refused, while "abcd efgh" has eight that count and passes.
  int visible = 0;
  for (const QChar c : password) visible += !c.isSpace();
  return visible >= 8;
}
}  // namespace

// Creates the widgets from top to bottom and leaves role-dependent captions and visibility to
// relayout(). The container is kept by reference and must outlive the dialog.
ManualAccountCreationDialog::ManualAccountCreationDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                         const QString &initialRole, const QString &initialDiocese, QWidget *parent)
    : QWidget(parent), container_(container), route_(route) {
  setObjectName(QStringLiteral("ManualAccountCreationDialog"));
  setMinimumWidth(520);
  selectedRole_ = initialRole.isEmpty() ? QStringLiteral("pastor") : initialRole;
  // An empty preset leaves the optional unset, which is what validate() takes as "no diocese
  // chosen".
  if (!initialDiocese.isEmpty()) selectedDiocese_ = initialDiocese;
  auto *layout = new QVBoxLayout(this);
  error_ = console::label(QString(), 10, false, console::kRed);
  error_->setObjectName(QStringLiteral("account_dialog_error"));
  error_->setStyleSheet(QStringLiteral("QLabel { color: #B91C1C; background: #FEF2F2; border: 1px solid #FCA5A5; border-radius: 8px; padding: 8px; }"));
  error_->hide();
  layout->addWidget(error_);
  layout->addWidget(console::label(QCoreApplication::translate("ManualAccountCreationDialog", "Typ konta:"), 10, true));
  role_ = new QComboBox;
  role_->setObjectName(QStringLiteral("account_role"));
  role_->setAccessibleName(QCoreApplication::translate("ManualAccountCreationDialog", "Rola"));
  for (const auto &r : kRoles) role_->addItem(pickDescribed(QString::fromUtf8(r.label)), QString::fromLatin1(r.value));
  role_->setCurrentIndex(std::max(0, role_->findData(selectedRole_)));
  // The activated signal comes from the user's choice and not from setCurrentIndex above, so the
  // first relayout() has to be called by hand at the end of the constructor.
  connect(role_, &QComboBox::activated, this, [this](int i) {
    selectedRole_ = role_->itemData(i).toString();
    relayout();
  });
  layout->addWidget(role_);
  parishLabel_ = console::label(QCoreApplication::translate("ManualAccountCreationDialog", "Przypisana parafia:"), 10, true);
  layout->addWidget(parishLabel_);
  parish_ = new QComboBox;
  parish_->setObjectName(QStringLiteral("account_parish"));
  parish_->setPlaceholderText(QCoreApplication::translate("ManualAccountCreationDialog", "Wybierz parafię..."));
  // The empty id marks "no parish"; chooseParish() turns it into an unset selectedParishId_.
  parish_->addItem(QCoreApplication::translate("ManualAccountCreationDialog", "Brak przypisania (ogólne)"), QString());
  // Read once, while the dialog is being built. If the overview has no data at that moment, the
  // box offers just the unassigned entry, and an account can still be created without a parish.
  const auto overview = container_.read(superadminParishesOverviewProvider);
  if (overview.isData())
    for (const auto &p : *overview.valueOrNull()) parish_->addItem(p.name, p.parishId);
  connect(parish_, &QComboBox::activated, this, [this](int i) { chooseParish(i); });
  layout->addWidget(parish_);
  // Caption left empty here, because relayout() picks it by role.
  nameLabel_ = console::label(QString(), 10);
  layout->addWidget(nameLabel_);
  name_ = new QLineEdit;
  name_->setObjectName(QStringLiteral("account_name"));
  layout->addWidget(name_);
  nameError_ = fieldError(QStringLiteral("account_name_error"));
  layout->addWidget(nameError_);
  institutionLabel_ = console::label(QString(), 10);
  layout->addWidget(institutionLabel_);
  institution_ = new QLineEdit;
  institution_->setObjectName(QStringLiteral("account_institution"));
  layout->addWidget(institution_);
  institutionError_ = fieldError(QStringLiteral("account_institution_error"));
  layout->addWidget(institutionError_);
  layout->addWidget(console::label(QCoreApplication::translate("ManualAccountCreationDialog", "Diecezja"), 10));
  diocese_ = new QComboBox;
  diocese_->setObjectName(QStringLiteral("account_diocese"));
  diocese_->setPlaceholderText(QCoreApplication::translate("ManualAccountCreationDialog", "Wybierz diecezję..."));
  for (const QString &d : polishDioceseNames()) diocese_->addItem(d, d);
  // A preset outside the list stays the choice and is sent as it is.
  if (selectedDiocese_ && diocese_->findData(*selectedDiocese_) < 0) diocese_->addItem(*selectedDiocese_, *selectedDiocese_);
  // With no preset the index is -1 and the placeholder shows. A preset was added to the box just
  // above if needed, so findData() finds it.
  diocese_->setCurrentIndex(selectedDiocese_ ? diocese_->findData(*selectedDiocese_) : -1);
  connect(diocese_, &QComboBox::activated, this, [this](int i) { selectedDiocese_ = diocese_->itemData(i).toString(); });
  layout->addWidget(diocese_);
  dioceseError_ = fieldError(QStringLiteral("account_diocese_error"));
  layout->addWidget(dioceseError_);
  layout->addWidget(console::label(QCoreApplication::translate("ManualAccountCreationDialog", "Adres e-mail"), 10));
  email_ = new QLineEdit;
  email_->setObjectName(QStringLiteral("account_email"));
  email_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
  layout->addWidget(email_);
  emailError_ = fieldError(QStringLiteral("account_email_error"));
  layout->addWidget(emailError_);
  layout->addWidget(console::label(QCoreApplication::translate("ManualAccountCreationDialog", "Hasło (min. 8 znaków)"), 10));
  password_ = new QLineEdit;
  password_->setObjectName(QStringLiteral("account_password"));
  password_->setEchoMode(QLineEdit::Password);
  layout->addWidget(password_);
  passwordError_ = fieldError(QStringLiteral("account_password_error"));
  layout->addWidget(passwordError_);
  layout->addWidget(console::label(QCoreApplication::translate("ManualAccountCreationDialog", "Telefon (opcjonalnie)"), 10));
  phone_ = new QLineEdit;
  phone_->setObjectName(QStringLiteral("account_phone"));
  phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
  layout->addWidget(phone_);

  // The buttons stay out of this layout; show() fetches them through cancelButton() and
  // submitButton() and gives them to the AppDialog frame.
  cancel_ = new QPushButton(QCoreApplication::translate("ManualAccountCreationDialog", "Anuluj"));
  cancel_->setObjectName(QStringLiteral("account_cancel"));
  // The way out reads apart from the primary action.
  cancel_->setProperty("variant", QStringLiteral("outlined"));
  connect(cancel_, &QPushButton::clicked, this, [this] {
    // While a request runs the dialog may not be closed from here, since the outcome would then
    // have nowhere to appear.
    if (!loading_ && route_) route_->pop(false);
  });
  submit_ = new QPushButton(QCoreApplication::translate("ManualAccountCreationDialog", "Utwórz konto"));
  submit_->setObjectName(QStringLiteral("account_submit"));
  submit_->setDefault(true);
  connect(submit_, &QPushButton::clicked, this, [this] {
    // submit() raises loading_ before its first suspension and QCoro tasks start at once, so a
    // second click cannot send a second request.
    if (!loading_) ErrorHandlers::runDetached(submit());
  });
  // Comes last because it touches widgets made all the way through the constructor. The rows it
  // shows must already have a parent, as a widget made visible without one opens as a window of
  // its own.
  relayout();
}

QWidget *ManualAccountCreationDialog::cancelButton() const { return cancel_; }
QWidget *ManualAccountCreationDialog::submitButton() const { return submit_; }

// Derives captions, visibility and button states from selectedRole_ and loading_. Call it after
// changing either one; it sets each state outright, so repeated calls do no harm.
void ManualAccountCreationDialog::relayout() {
  // From the fixed list, pastor, priest, editor and parishioner get the parish row; curia and
  // tech_admin do not.
  const bool showParish = selectedRole_ != QLatin1String("curia") && selectedRole_ != QLatin1String("tech_admin");
  parishLabel_->setVisible(showParish);
  parish_->setVisible(showParish);
  nameLabel_->setText(selectedRole_ == QLatin1String("pastor")  ? QCoreApplication::translate("ManualAccountCreationDialog", "Imię i nazwisko proboszcza")
                      : selectedRole_ == QLatin1String("curia") ? QCoreApplication::translate("ManualAccountCreationDialog", "Imię i nazwisko biskupa / kanclerza")
                                                                : QCoreApplication::translate("ManualAccountCreationDialog", "Imię i nazwisko"));
  // validate() repeats this condition and the two must agree. If it asked for an institution while
  // the row was hidden, the form would refuse to submit with its message beside an invisible
  // field.
  const bool showInstitution = selectedRole_ == QLatin1String("pastor") || selectedRole_ == QLatin1String("curia");
  institutionLabel_->setVisible(showInstitution);
  institution_->setVisible(showInstitution);
  // Without this, a message left by an earlier check would stay on screen after its field is gone.
  // When the row comes back the message waits for the next validate().
  if (!showInstitution) institutionError_->hide();
  institutionLabel_->setText(selectedRole_ == QLatin1String("curia") ? QCoreApplication::translate("ManualAccountCreationDialog", "Nazwa kurii (np. Kuria Metropolitalna)")
                                                                     : QCoreApplication::translate("ManualAccountCreationDialog", "Nazwa parafii (np. Parafia św. Jana)"));
  submit_->setText(loading_ ? QCoreApplication::translate("ManualAccountCreationDialog", "Tworzenie...") : QCoreApplication::translate("ManualAccountCreationDialog", "Utwórz konto"));
  submit_->setEnabled(!loading_);
  cancel_->setEnabled(!loading_);
}

// Stores the chosen parish's id and prefills institution and diocese from the overview. Both
// remain editable afterwards, and a later choice overwrites them again.
void ManualAccountCreationDialog::chooseParish(int index) {
  const QString id = parish_->itemData(index).toString();
  selectedParishId_ = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
  // Going back to "no parish" drops the id but keeps the institution and diocese already in the
  // form.
  if (id.isEmpty()) return;
  // Read afresh, because the overview may have changed since the box was filled. If it has no data
  // now, or the id is no longer in it, the id is still kept and the other fields stay as they are.
  const auto overview = container_.read(superadminParishesOverviewProvider);
  if (!overview.isData()) return;
  for (const auto &p : *overview.valueOrNull()) {
    if (p.parishId != id) continue;
    institution_->setText(p.name);
    // A parish with no recorded diocese leaves the current choice alone.
    if (p.diocese && !p.diocese->isEmpty()) {
      selectedDiocese_ = *p.diocese;
      // The name has to be in the box before it can be selected; otherwise findData() gives -1 and
      // the box would look empty while selectedDiocese_ holds a value.
      if (diocese_->findData(*p.diocese) < 0) diocese_->addItem(*p.diocese, *p.diocese);
      diocese_->setCurrentIndex(diocese_->findData(*p.diocese));
    }
    break;
  }
}

// Runs every check instead of stopping at the first failure, so the operator sees all the messages
// at once. Each check also clears its own line when the field is now valid.
bool ManualAccountCreationDialog::validate() {
  bool ok = true;
  auto check = [&ok](QLabel *label, bool valid, const QString &message) {
    setError(label, valid ? QString() : message);
    // Once false, ok stays false whatever the later checks say.
    ok = ok && valid;
  };
  check(nameError_, !name_->text().trimmed().isEmpty(), QCoreApplication::translate("ManualAccountCreationDialog", "Pole Imię i nazwisko jest wymagane"));
  const bool institutionShown = selectedRole_ == QLatin1String("pastor") || selectedRole_ == QLatin1String("curia");
  // A role without the institution row passes with no look at the text. For "priest"
  // institutionShown is false, so the condition is true at once and the line stays hidden.
  check(institutionError_, !institutionShown || !institution_->text().trimmed().isEmpty(), QCoreApplication::translate("ManualAccountCreationDialog", "Pole Nazwa jednostki jest wymagane"));
  // The diocese box is visible for each role but required just for pastor and curia.
  check(dioceseError_, !institutionShown || selectedDiocese_.has_value(), QCoreApplication::translate("ManualAccountCreationDialog", "Wybierz diecezję"));
  check(emailError_, email_->text().contains(QLatin1Char('@')), QCoreApplication::translate("ManualAccountCreationDialog", "Podaj poprawny email"));
  check(passwordError_, passwordAccepted(password_->text()), QCoreApplication::translate("ManualAccountCreationDialog", "Hasło musi mieć co najmniej 8 znaków innych niż spacje"));
  return ok;
}

// Validates, sends and closes. Until loading_ is raised nothing has changed except the field
// messages, so a failed check simply returns.
QCoro::Task<> ManualAccountCreationDialog::submit() {
  if (!validate()) co_return;
  // The dialog may be destroyed during the await below; a null self then means that no member may
  // be read or written.
  QPointer<ManualAccountCreationDialog> self(this);
  loading_ = true;
  error_->hide();
  relayout();
  Json metadata = Json::object();
  // toStdString() yields UTF-8, which the JSON type expects, so Polish letters survive.
  metadata["institution_name"] = institution_->text().trimmed().toStdString();
  metadata["diocese"] = selectedDiocese_.value_or(QString()).toStdString();
  metadata["phone"] = phone_->text().trimmed().toStdString();
  metadata["created_by"] = "superadmin";
  metadata["created_at"] = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
  // The id is left out altogether when no parish is chosen, whereas a missing diocese or phone
  // goes as an empty string.
  if (selectedParishId_ && !selectedParishId_->isEmpty()) metadata["parish_id"] = selectedParishId_->toStdString();
  auto service = container_.read(superadminServiceProvider);
  // Taken untrimmed, unlike the e-mail and name: spaces at either end belong to the password, and
  // validate() looked at the same untrimmed text.
  const QString password = password_->text();
  try {
    auto call = service->createManualAccount(email_->text().trimmed(), name_->text().trimmed(), password, selectedRole_, metadata);
    co_await std::move(call);
    // self comes first in the test because route_ is a member. loading_ stays raised on success,
    // so the buttons remain off while the dialog closes.
    if (self && route_) route_->pop(true);
  } catch (...) {
    if (!self) co_return;
    error_->setText(console::errorText(std::current_exception()));
    error_->show();
    // Lowered before relayout(), which then enables both buttons again. The typed values are still
    // in the form for another try.
    loading_ = false;
    relayout();
  }
}

// Has no await of its own and returns the task of showPremiumDialog() directly. The lambda holds
// the role and diocese by value and the container by pointer, so the container must outlive the
// dialog.
QCoro::Task<std::optional<bool>> ManualAccountCreationDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                                   QString initialRole, QString initialDiocese) {
  platform::state::ProviderContainer *c = &container;
  auto builder = [c, initialRole, initialDiocese](ModalRoute *route) -> QWidget * {
    route->setBarrierDismissible(false);
    auto *content = new ManualAccountCreationDialog(*c, route, initialRole, initialDiocese);
    AppDialog::Params params;
    params.title = QCoreApplication::translate("ManualAccountCreationDialog", "Nowe konto");
    params.subtitle = QCoreApplication::translate("ManualAccountCreationDialog", "Ręczne utworzenie konta użytkownika w systemie");
    params.icon = WidgetIcon::account;
    params.content = content;
    params.actions = std::vector<QWidget *>{content->cancelButton(), content->submitButton()};
    params.width = 580;
    return new AppDialog(params);
  };
  return showPremiumDialog<bool>(context, builder);
}

}  // namespace sarvel
