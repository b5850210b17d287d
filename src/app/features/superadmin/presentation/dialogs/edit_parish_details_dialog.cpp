#include "features/superadmin/presentation/dialogs/edit_parish_details_dialog.h"

#include <QComboBox>
#include <QGridLayout>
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
struct Field {
  const char *key;
  const char *label;
  const char *configKey;
};
const Field kFields[] = {{"name", "Pełna nazwa parafii pw.|Full name of the parish|Nom complet de la paroisse|Nome completo della parrocchia", "name"},
                         {"code", "Kod parafii (np. GD-OKS)|Parish code (e.g. GD-OKS)|Code de la paroisse (p. ex. GD-OKS)|Codice della parrocchia (ad es. GD-OKS)", "parish_code"},
                         {"deanery", "Dekanat|Deanery|Doyenné|Decanato", "deanery"},
                         {"street", "Ulica i numer|Street and number|Rue et numéro|Via e numero", "address_street"},
                         {"postal", "Kod pocztowy|Postcode|Code postal|CAP", "address_postal_code"},
                         {"city", "Miejscowość|Town|Localité|Località", "address_city"},
                         {"phone", "Telefon kancelarii|Office phone|Téléphone du secrétariat|Telefono dell'ufficio", "phone_number"},
                         {"email", "Adres e-mail|E-mail address|Adresse e-mail|Indirizzo e-mail", "email"},
                         {"priest", "Proboszcz / Administrator|Parish priest / administrator|Curé / administrateur|Parroco / amministratore", "parish_priest_name"},
                         {"account", "Numer rachunku bankowego (IBAN)|Bank account number (IBAN)|Numéro de compte bancaire (IBAN)|Numero di conto bancario (IBAN)", "account_number"}};
}  // namespace

EditParishDetailsDialog::EditParishDetailsDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                 SuperadminParishOverview parish, std::optional<Json> configuration, QWidget *parent)
    : QWidget(parent), container_(container), route_(route), parish_(std::move(parish)) {
  setObjectName(QStringLiteral("EditParishDetailsDialog"));
  setMinimumWidth(580);
  const Json config = configuration.value_or(Json::object());
  auto fallback = [this](const QString &key) -> QString {
    if (key == QLatin1String("name")) return parish_.name;
    if (key == QLatin1String("code")) return parish_.parishCode.value_or(QString());
    if (key == QLatin1String("deanery")) return parish_.deanery.value_or(QString());
    if (key == QLatin1String("email")) return parish_.email;
    if (key == QLatin1String("priest")) return parish_.priestName.value_or(QString());
    return QString();
  };
  auto *layout = new QVBoxLayout(this);
  error_ = console::label(QString(), 10, false, console::kRed);
  error_->setObjectName(QStringLiteral("edit_error"));
  error_->hide();
  layout->addWidget(error_);
  auto *grid = new QGridLayout;
  int rowIndex = 0;
  auto section = [&](const QString &title) { grid->addWidget(console::label(title, 11, true), rowIndex++, 0, 1, 2); };
  auto add = [&](int index, int column, int span = 1) {
    const Field &f = kFields[index];
    const QString key = QString::fromLatin1(f.key);
    auto *box = new QWidget;
    auto *bl = new QVBoxLayout(box);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(console::label(pickDescribed(QString::fromUtf8(f.label)), 9, false, console::kMuted));
    auto *edit = new QLineEdit(superadmin_json::text(config, f.configKey).value_or(fallback(key)));
    edit->setObjectName(QStringLiteral("edit_") + key);
    bl->addWidget(edit);
    fields_[key] = edit;
    initial_[key] = edit->text();
    grid->addWidget(box, rowIndex, column, 1, span);
    if (column + span >= 2) ++rowIndex;
  };
  section(tr4("Identyfikacja instancji", "Instance identification", "Identification de l'instance", "Identificazione dell'istanza"));
  add(0, 0, 2);
  add(1, 0);
  add(2, 1);
  diocese_ = new QComboBox;
  diocese_->setObjectName(QStringLiteral("edit_diocese"));
  diocese_->setPlaceholderText(tr4("Wybierz diecezję...", "Choose a diocese...", "Choisissez un diocèse...", "Scegli una diocesi..."));
  for (const QString &d : polishDioceseNames()) diocese_->addItem(d, d);
  selectedDiocese_ = superadmin_json::text(config, "diocese");
  if (!selectedDiocese_) selectedDiocese_ = parish_.diocese;
  // A stored name outside the list stays as it is unless another is chosen.
  if (selectedDiocese_ && diocese_->findData(*selectedDiocese_) < 0) diocese_->addItem(*selectedDiocese_, *selectedDiocese_);
  diocese_->setCurrentIndex(selectedDiocese_ ? diocese_->findData(*selectedDiocese_) : -1);
  connect(diocese_, &QComboBox::activated, this, [this](int i) { selectedDiocese_ = diocese_->itemData(i).toString(); });
  grid->addWidget(console::label(tr4("Diecezja", "Diocese", "Diocèse", "Diocesi"), 9, false, console::kMuted), rowIndex++, 0, 1, 2);
  grid->addWidget(diocese_, rowIndex++, 0, 1, 2);
  section(tr4("Adres kancelarii i kościoła", "Address of the office and the church", "Adresse du secrétariat et de l'église", "Indirizzo dell'ufficio e della chiesa"));
  add(3, 0);
  add(4, 1);
  add(5, 0, 2);
  section(tr4("Kontakt, zarządca i finanse", "Contact, administrator and finances", "Contact, administrateur et finances", "Contatti, amministratore e finanze"));
  add(6, 0);
  add(7, 1);
  add(8, 0, 2);
  add(9, 0, 2);
  layout->addLayout(grid);
  cancel_ = new QPushButton(tr4("Anuluj", "Cancel", "Annuler", "Annulla"));
  cancel_->setObjectName(QStringLiteral("edit_cancel"));
  // The way out reads apart from the primary action.
  cancel_->setProperty("variant", QStringLiteral("outlined"));
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (!saving_ && route_) route_->pop(false);
  });
  save_ = new QPushButton(tr4("Zapisz zmiany", "Save changes", "Enregistrer les modifications", "Salva le modifiche"));
  save_->setObjectName(QStringLiteral("edit_save"));
  connect(save_, &QPushButton::clicked, this, [this] {
    if (!saving_) ErrorHandlers::runDetached(save());
  });
}

void EditParishDetailsDialog::refresh() {
  cancel_->setEnabled(!saving_);
  save_->setEnabled(!saving_);
  save_->setText(saving_ ? QStringLiteral("Zapisywanie...") : tr4("Zapisz zmiany", "Save changes", "Enregistrer les modifications", "Salva le modifiche"));
}

QCoro::Task<> EditParishDetailsDialog::save() {
  const QString name = fields_[QStringLiteral("name")]->text().trimmed();
  if (name.isEmpty()) {
    error_->setText(tr4("Nazwa parafii nie może być pusta.", "The parish name cannot be empty.", "Le nom de la paroisse ne peut pas être vide.", "Il nome della parrocchia non può essere vuoto."));
    error_->show();
    co_return;
  }
  QPointer<EditParishDetailsDialog> self(this);
  saving_ = true;
  error_->hide();
  refresh();
  // A filled field is sent trimmed; a field the operator emptied is sent empty,
  // which clears it; a field that was empty and stayed so is left out.
  auto value = [this](const char *key) -> std::optional<QString> {
    const QString k = QString::fromLatin1(key);
    const QString now = fields_[k]->text().trimmed();
    if (!now.isEmpty()) return now;
    if (!initial_[k].trimmed().isEmpty()) return QString();
    return std::nullopt;
  };
  ParishDetailsUpdate update;
  update.name = name;
  update.parishCode = value("code");
  update.deanery = value("deanery");
  update.diocese = selectedDiocese_;
  update.street = value("street");
  update.postalCode = value("postal");
  update.city = value("city");
  update.phone = value("phone");
  update.email = value("email");
  update.priestName = value("priest");
  update.accountNumber = value("account");
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->updateParishDetails(parish_.parishId, update);
    co_await std::move(call);
    if (self && route_) route_->pop(true);
  } catch (...) {
    if (!self) co_return;
    saving_ = false;
    error_->setText(tr4("Błąd zapisu: ", "Saving failed: ", "Échec de l'enregistrement : ", "Salvataggio non riuscito: ") + console::errorText(std::current_exception()));
    error_->show();
    refresh();
  }
}

QCoro::Task<std::optional<bool>> EditParishDetailsDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                               SuperadminParishOverview parish) {
  QPointer<QWidget> page(context);
  auto service = container.read(superadminServiceProvider);
  std::optional<Json> configuration;
  try {
    auto read = service->getParishConfiguration(parish.parishId);
    configuration = co_await std::move(read);
  } catch (...) {
    configuration.reset();  // opens with the overview's values
  }
  if (!page) co_return std::nullopt;
  platform::state::ProviderContainer *c = &container;
  auto builder = [c, parish, configuration](ModalRoute *route) -> QWidget * {
    route->setBarrierDismissible(false);
    auto *content = new EditParishDetailsDialog(*c, route, parish, configuration);
    AppDialog::Params params;
    params.title = tr4("Edycja danych parafii", "Edit parish details", "Modifier les données de la paroisse", "Modifica i dati della parrocchia");
    params.subtitle = tr4("Panel zarządzania danymi parafialnymi Sarvel", "Sarvel parish data management", "Gestion des données paroissiales Sarvel", "Gestione dei dati parrocchiali Sarvel");
    params.icon = WidgetIcon::edit;
    params.content = content;
    params.actions = content->actions();
    params.width = 640;
    return new AppDialog(params);
  };
  auto shown = showPremiumDialog<bool>(page, builder);
  co_return co_await std::move(shown);
}

}  // namespace sarvel
