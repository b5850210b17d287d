#include "features/superadmin/presentation/dialogs/manual_account_creation_dialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/app_dialog.h"
#include "core/widgets/error_handlers.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {
struct RoleChoice {
  const char *value;
  const char *label;
};
const RoleChoice kRoles[] = {{"pastor", "\U0001F3DB\uFE0F Parafia / Proboszcz (Administrator)|\U0001F3DB\uFE0F Parish / parish priest (administrator)|\U0001F3DB\uFE0F Paroisse / curé (administrateur)|\U0001F3DB\uFE0F Parrocchia / parroco (amministratore)"},
                             {"priest", "\u271D\uFE0F Wikariusz / Duszpasterz|\u271D\uFE0F Curate / pastor|\u271D\uFE0F Vicaire / prêtre|\u271D\uFE0F Vicario / sacerdote"},
                             {"editor", "\U0001F4DD Kancelista / Sekretarz|\U0001F4DD Office clerk / secretary|\U0001F4DD Employé du secrétariat / secrétaire|\U0001F4DD Impiegato / segretario"},
                             {"curia", "\u26EA Kuria / Biskup (Diecezja)|\u26EA Curia / bishop (diocese)|\u26EA Curie / évêque (diocèse)|\u26EA Curia / vescovo (diocesi)"},
                             {"parishioner", "\U0001F464 Parafianin (Wierny)|\U0001F464 Parishioner (faithful)|\U0001F464 Paroissien (fidèle)|\U0001F464 Parrocchiano (fedele)"},
                             {"tech_admin", "\U0001F6E1\uFE0F Administrator techniczny|\U0001F6E1\uFE0F Technical administrator|\U0001F6E1\uFE0F Administrateur technique|\U0001F6E1\uFE0F Amministratore tecnico"}};

QLabel *fieldError(const QString &name) {
  auto *l = console::label(QString(), 9, false, console::kRed);
  l->setObjectName(name);
  l->hide();
  return l;
}

void setError(QLabel *label, const QString &text) {
  label->setText(text);
  label->setVisible(!text.isEmpty());
}

// At least 8 characters that are not white space (the server asks the same).
bool passwordAccepted(const QString &password) {
  int visible = 0;
  for (const QChar c : password) visible += !c.isSpace();
  return visible >= 8;
}
}  // namespace

ManualAccountCreationDialog::ManualAccountCreationDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                         const QString &initialRole, const QString &initialDiocese, QWidget *parent)
    : QWidget(parent), container_(container), route_(route) {
  setObjectName(QStringLiteral("ManualAccountCreationDialog"));
  setMinimumWidth(520);
  selectedRole_ = initialRole.isEmpty() ? QStringLiteral("pastor") : initialRole;
  if (!initialDiocese.isEmpty()) selectedDiocese_ = initialDiocese;
  auto *layout = new QVBoxLayout(this);
  error_ = console::label(QString(), 10, false, console::kRed);
  error_->setObjectName(QStringLiteral("account_dialog_error"));
  error_->setStyleSheet(QStringLiteral("QLabel { color: #B91C1C; background: #FEF2F2; border: 1px solid #FCA5A5; border-radius: 8px; padding: 8px; }"));
  error_->hide();
  layout->addWidget(error_);
  layout->addWidget(console::label(tr4("Typ konta:", "Account type:", "Type de compte :", "Tipo di account:"), 10, true));
  role_ = new QComboBox;
  role_->setObjectName(QStringLiteral("account_role"));
  role_->setAccessibleName(tr4("Rola", "Role", "Rôle", "Ruolo"));
  for (const auto &r : kRoles) role_->addItem(pickDescribed(QString::fromUtf8(r.label)), QString::fromLatin1(r.value));
  role_->setCurrentIndex(std::max(0, role_->findData(selectedRole_)));
  connect(role_, &QComboBox::activated, this, [this](int i) {
    selectedRole_ = role_->itemData(i).toString();
    relayout();
  });
  layout->addWidget(role_);
  parishLabel_ = console::label(tr4("Przypisana parafia:", "Assigned parish:", "Paroisse attribuée :", "Parrocchia assegnata:"), 10, true);
  layout->addWidget(parishLabel_);
  parish_ = new QComboBox;
  parish_->setObjectName(QStringLiteral("account_parish"));
  parish_->setPlaceholderText(tr4("Wybierz parafię...", "Choose a parish...", "Choisissez une paroisse...", "Scegli una parrocchia..."));
  parish_->addItem(tr4("Brak przypisania (ogólne)", "Not assigned (general)", "Sans rattachement (général)", "Nessuna assegnazione (generale)"), QString());
  const auto overview = container_.read(superadminParishesOverviewProvider);
  if (overview.isData())
    for (const auto &p : *overview.valueOrNull()) parish_->addItem(p.name, p.parishId);
  connect(parish_, &QComboBox::activated, this, [this](int i) { chooseParish(i); });
  layout->addWidget(parish_);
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
  layout->addWidget(console::label(tr4("Diecezja", "Diocese", "Diocèse", "Diocesi"), 10));
  diocese_ = new QComboBox;
  diocese_->setObjectName(QStringLiteral("account_diocese"));
  diocese_->setPlaceholderText(tr4("Wybierz diecezję...", "Choose a diocese...", "Choisissez un diocèse...", "Scegli una diocesi..."));
  for (const QString &d : polishDioceseNames()) diocese_->addItem(d, d);
  // A preset outside the list stays the choice and is sent as it is.
  if (selectedDiocese_ && diocese_->findData(*selectedDiocese_) < 0) diocese_->addItem(*selectedDiocese_, *selectedDiocese_);
  diocese_->setCurrentIndex(selectedDiocese_ ? diocese_->findData(*selectedDiocese_) : -1);
  connect(diocese_, &QComboBox::activated, this, [this](int i) { selectedDiocese_ = diocese_->itemData(i).toString(); });
  layout->addWidget(diocese_);
  dioceseError_ = fieldError(QStringLiteral("account_diocese_error"));
  layout->addWidget(dioceseError_);
  layout->addWidget(console::label(tr4("Adres e-mail", "E-mail address", "Adresse e-mail", "Indirizzo e-mail"), 10));
  email_ = new QLineEdit;
  email_->setObjectName(QStringLiteral("account_email"));
  email_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
  layout->addWidget(email_);
  emailError_ = fieldError(QStringLiteral("account_email_error"));
  layout->addWidget(emailError_);
  layout->addWidget(console::label(tr4("Hasło (min. 8 znaków)", "Password (at least 8 characters)", "Mot de passe (8 caractères min.)", "Password (almeno 8 caratteri)"), 10));
  password_ = new QLineEdit;
  password_->setObjectName(QStringLiteral("account_password"));
  password_->setEchoMode(QLineEdit::Password);
  layout->addWidget(password_);
  passwordError_ = fieldError(QStringLiteral("account_password_error"));
  layout->addWidget(passwordError_);
  layout->addWidget(console::label(tr4("Telefon (opcjonalnie)", "Phone (optional)", "Téléphone (facultatif)", "Telefono (facoltativo)"), 10));
  phone_ = new QLineEdit;
  phone_->setObjectName(QStringLiteral("account_phone"));
  phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
  layout->addWidget(phone_);

  cancel_ = new QPushButton(tr4("Anuluj", "Cancel", "Annuler", "Annulla"));
  cancel_->setObjectName(QStringLiteral("account_cancel"));
  // The way out reads apart from the primary action.
  cancel_->setProperty("variant", QStringLiteral("outlined"));
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (!loading_ && route_) route_->pop(false);
  });
  submit_ = new QPushButton(tr4("Utwórz konto", "Create account", "Créer le compte", "Crea account"));
  submit_->setObjectName(QStringLiteral("account_submit"));
  submit_->setDefault(true);
  connect(submit_, &QPushButton::clicked, this, [this] {
    if (!loading_) ErrorHandlers::runDetached(submit());
  });
  relayout();
}

QWidget *ManualAccountCreationDialog::cancelButton() const { return cancel_; }
QWidget *ManualAccountCreationDialog::submitButton() const { return submit_; }

void ManualAccountCreationDialog::relayout() {
  const bool showParish = selectedRole_ != QLatin1String("curia") && selectedRole_ != QLatin1String("tech_admin");
  parishLabel_->setVisible(showParish);
  parish_->setVisible(showParish);
  nameLabel_->setText(selectedRole_ == QLatin1String("pastor")  ? tr4("Imię i nazwisko proboszcza", "Parish priest's full name", "Nom et prénom du curé", "Nome e cognome del parroco")
                      : selectedRole_ == QLatin1String("curia") ? tr4("Imię i nazwisko biskupa / kanclerza", "Full name of the bishop / chancellor", "Nom et prénom de l'évêque / du chancelier", "Nome e cognome del vescovo / cancelliere")
                                                                : tr4("Imię i nazwisko", "Full name", "Nom et prénom", "Nome e cognome"));
  const bool showInstitution = selectedRole_ == QLatin1String("pastor") || selectedRole_ == QLatin1String("curia");
  institutionLabel_->setVisible(showInstitution);
  institution_->setVisible(showInstitution);
  if (!showInstitution) institutionError_->hide();
  institutionLabel_->setText(selectedRole_ == QLatin1String("curia") ? tr4("Nazwa kurii (np. Kuria Metropolitalna)", "Curia name (e.g. Metropolitan Curia)", "Nom de la curie (p. ex. curie métropolitaine)", "Nome della curia (ad es. Curia metropolitana)")
                                                                     : tr4("Nazwa parafii (np. Parafia św. Jana)", "Parish name (e.g. St John's Parish)", "Nom de la paroisse (p. ex. paroisse Saint-Jean)", "Nome della parrocchia (ad es. Parrocchia di San Giovanni)"));
  submit_->setText(loading_ ? tr4("Tworzenie...", "Creating...", "Création...", "Creazione...") : tr4("Utwórz konto", "Create account", "Créer le compte", "Crea account"));
  submit_->setEnabled(!loading_);
  cancel_->setEnabled(!loading_);
}

void ManualAccountCreationDialog::chooseParish(int index) {
  const QString id = parish_->itemData(index).toString();
  selectedParishId_ = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
  if (id.isEmpty()) return;
  const auto overview = container_.read(superadminParishesOverviewProvider);
  if (!overview.isData()) return;
  for (const auto &p : *overview.valueOrNull()) {
    if (p.parishId != id) continue;
    institution_->setText(p.name);
    if (p.diocese && !p.diocese->isEmpty()) {
      selectedDiocese_ = *p.diocese;
      if (diocese_->findData(*p.diocese) < 0) diocese_->addItem(*p.diocese, *p.diocese);
      diocese_->setCurrentIndex(diocese_->findData(*p.diocese));
    }
    break;
  }
}

bool ManualAccountCreationDialog::validate() {
  bool ok = true;
  auto check = [&ok](QLabel *label, bool valid, const QString &message) {
    setError(label, valid ? QString() : message);
    ok = ok && valid;
  };
  check(nameError_, !name_->text().trimmed().isEmpty(), tr4("Pole Imię i nazwisko jest wymagane", "The full name is required", "Le nom et prénom sont obligatoires", "Nome e cognome sono obbligatori"));
  const bool institutionShown = selectedRole_ == QLatin1String("pastor") || selectedRole_ == QLatin1String("curia");
  check(institutionError_, !institutionShown || !institution_->text().trimmed().isEmpty(), tr4("Pole Nazwa jednostki jest wymagane", "The institution name is required", "Le nom de l'entité est obligatoire", "Il nome dell'ente è obbligatorio"));
  check(dioceseError_, !institutionShown || selectedDiocese_.has_value(), tr4("Wybierz diecezję", "Choose a diocese", "Choisissez un diocèse", "Scegli una diocesi"));
  check(emailError_, email_->text().contains(QLatin1Char('@')), tr4("Podaj poprawny email", "Enter a valid e-mail", "Saisissez un e-mail valide", "Inserisci un'e-mail valida"));
  check(passwordError_, passwordAccepted(password_->text()), tr4("Hasło musi mieć co najmniej 8 znaków innych niż spacje", "The password must have at least 8 characters other than spaces", "Le mot de passe doit comporter au moins 8 caractères hors espaces", "La password deve avere almeno 8 caratteri diversi dagli spazi"));
  return ok;
}

QCoro::Task<> ManualAccountCreationDialog::submit() {
  if (!validate()) co_return;
  QPointer<ManualAccountCreationDialog> self(this);
  loading_ = true;
  error_->hide();
  relayout();
  Json metadata = Json::object();
  metadata["institution_name"] = institution_->text().trimmed().toStdString();
  metadata["diocese"] = selectedDiocese_.value_or(QString()).toStdString();
  metadata["phone"] = phone_->text().trimmed().toStdString();
  metadata["created_by"] = "superadmin";
  metadata["created_at"] = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
  if (selectedParishId_ && !selectedParishId_->isEmpty()) metadata["parish_id"] = selectedParishId_->toStdString();
  auto service = container_.read(superadminServiceProvider);
  const QString password = password_->text();
  try {
    auto call = service->createManualAccount(email_->text().trimmed(), name_->text().trimmed(), password, selectedRole_, metadata);
    co_await std::move(call);
    if (self && route_) route_->pop(true);
  } catch (...) {
    if (!self) co_return;
    error_->setText(console::errorText(std::current_exception()));
    error_->show();
    loading_ = false;
    relayout();
  }
}

QCoro::Task<std::optional<bool>> ManualAccountCreationDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                                   QString initialRole, QString initialDiocese) {
  platform::state::ProviderContainer *c = &container;
  auto builder = [c, initialRole, initialDiocese](ModalRoute *route) -> QWidget * {
    route->setBarrierDismissible(false);
    auto *content = new ManualAccountCreationDialog(*c, route, initialRole, initialDiocese);
    AppDialog::Params params;
    params.title = tr4("Nowe konto", "New account", "Nouveau compte", "Nuovo account");
    params.subtitle = tr4("Ręczne utworzenie konta użytkownika w systemie", "Create a user account by hand", "Création manuelle d'un compte utilisateur", "Creazione manuale di un account utente");
    params.icon = WidgetIcon::account;
    params.content = content;
    params.actions = std::vector<QWidget *>{content->cancelButton(), content->submitButton()};
    params.width = 580;
    return new AppDialog(params);
  };
  return showPremiumDialog<bool>(context, builder);
}

}  // namespace sarvel
