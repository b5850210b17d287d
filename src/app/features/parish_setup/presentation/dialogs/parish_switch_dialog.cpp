#include "features/parish_setup/presentation/dialogs/parish_switch_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUuid>
#include <QPointer>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/providers/repository_providers.h"
#include "core/providers/supabase_provider.h"
#include "core/widgets/sarvel_toast.h"
#include "features/parish_setup/data/repositories/parish_configuration_repository_impl.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

std::vector<ParishConfiguration> parishSwitchValid(const std::vector<ParishConfiguration> &list) {
  std::vector<ParishConfiguration> out;
  for (const auto &c : list)
    if (!isPlaceholderParishName(c.name())) out.push_back(c);
  return out;
}

bool parishSwitchMatches(const ParishConfiguration &c, const QString &search) {
  if (search.isEmpty()) return true;
  const QString s = search.toLower();
  const auto has = [&s](const std::optional<QString> &v) { return v && v->toLower().contains(s); };
  return c.name().toLower().contains(s) || has(c.shortName()) || has(c.addressCity()) || has(c.parishCode());
}

QLabel *parishSwitchLabel(const QString &text, const QString &name, QWidget *parent, bool bold = false) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  if (bold) label->setStyleSheet(QStringLiteral("font-weight: 700;"));
  return label;
}

std::optional<QString> parishSwitchField(const QLineEdit *field) {
  const QString v = field->text().trimmed();
  if (v.isEmpty()) return std::nullopt;
  return v;
}

QCoro::Task<> newParishCreate(QPointer<NewParishDialog> dialog, platform::state::ProviderContainer *container,
                              std::weak_ptr<bool> alive, ParishConfiguration configuration,
                              std::shared_ptr<platform::backend::SupabaseClient> client, bool signedIn) {
  std::exception_ptr failure;
  try {
    auto repository = container->read(parishConfigurationRepositoryProvider);
    auto creating = repository->createParishConfiguration(configuration);
    co_await creating;
    if (signedIn && client) {
      // The back end makes the first writer of a new parish row its owner.
      try {
        const std::string at = configuration.createdAt().toString(Qt::ISODateWithMs).toStdString();
        Json row = {{"id", configuration.id().toStdString()}, {"name", configuration.name().toStdString()},
                    {"user_id", configuration.userId()->toStdString()}, {"created_at", at},
                    {"updated_at", at}, {"is_deleted", false}};
        auto query = client->from(QStringLiteral("parishes"));
        query.upsert(std::move(row));
        auto sending = query.execute();
        co_await sending;
      } catch (...) {
        // The configuration still travels through its outbox entry.
      }
    }
    if (alive.expired()) co_return;
    container->notifier(currentParishNotifierProvider).selectParish(configuration);
    container->invalidate(userAssignedParishesProvider);
  } catch (...) {
    failure = std::current_exception();
  }
  if (dialog) dialog->finishSubmit(failure, configuration.name());
}

}  // namespace

QString ParishSwitchDialog::formatParishLocation(const ParishConfiguration &c) {
  QStringList parts;
  for (const auto &v : {c.addressStreet(), c.addressCity(), c.diocese()})
    if (v && !v->trimmed().isEmpty()) parts << v->trimmed();
  return parts.isEmpty() ? QStringLiteral("Polska") : parts.join(QStringLiteral(" • "));
}

void ParishSwitchDialog::open(platform::state::ProviderContainer &container, QWidget *context) {
  auto *dialog = new ParishSwitchDialog(container, context ? context->window() : nullptr);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->QDialog::open();
}

ParishSwitchDialog::ParishSwitchDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QDialog(parent), container_(container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("parishSwitchDialog"));
  setModal(true);
  setFixedWidth(580);
  auto *layout = new QVBoxLayout(this);
  auto *header = new QHBoxLayout;
  auto *titles = new QVBoxLayout;
  titles->addWidget(parishSwitchLabel(
      pickText(QStringLiteral("Zarządzanie parafiami i filiami"), QStringLiteral("Parish & Branch Management"),
               QStringLiteral("Gestion des paroisses et succursales"), QStringLiteral("Gestione parrocchie e filiali")),
      QStringLiteral("parishSwitchTitle"), this, true));
  titles->addWidget(parishSwitchLabel(tr4("Wybierz aktywną parafię lub dodaj nową jednostkę duszpasterską", "Choose the active parish or add a new pastoral unit", "Choisissez la paroisse active ou ajoutez une nouvelle unité pastorale", "Scegli la parrocchia attiva o aggiungi una nuova unità pastorale"),
                                      QStringLiteral("parishSwitchSubtitle"), this));
  header->addLayout(titles, 1);
  auto *close = new QPushButton(QStringLiteral("✕"), this);
  close->setObjectName(QStringLiteral("parishSwitchClose"));
  close->setToolTip(tr4("Zamknij", "Close", "Fermer", "Chiudi"));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  header->addWidget(close, 0, Qt::AlignTop);
  layout->addLayout(header);

  body_ = new QVBoxLayout;
  layout->addLayout(body_);
  message_ = parishSwitchLabel(QString(), QStringLiteral("parishSwitchMessage"), this);
  body_->addWidget(message_);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("parishSwitchSearch"));
  search_->setPlaceholderText(tr4("Szukaj parafii lub miejscowości...", "Search for a parish or town...", "Rechercher une paroisse ou une localité...", "Cerca una parrocchia o una località..."));
  connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
    searchText_ = text;
    rebuild();
  });
  body_->addWidget(search_);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("parishSwitchList"));
  list_->setMaximumHeight(320);
  list_->setSpacing(4);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    const int row = list_->row(item);
    if (row >= 0 && row < int(shown_.size())) choose(shown_[row]);
  });
  body_->addWidget(list_);

  auto *footer = new QHBoxLayout;
  footer->addStretch(1);
  auto *add = new QPushButton(tr4("Nowa parafia", "New parish", "Nouvelle paroisse", "Nuova parrocchia"), this);
  add->setObjectName(QStringLiteral("parishSwitchNewParish"));
  add->setToolTip(tr4("Dodaj nową parafię lub kościół filialny do konta", "Add a new parish or a filial church to the account", "Ajouter une nouvelle paroisse ou une église filiale au compte", "Aggiungi una nuova parrocchia o una chiesa filiale all'account"));
  connect(add, &QPushButton::clicked, this, [this] {
    auto *parent = parentWidget();
    auto &container = container_;
    accept();
    auto *dialog = new NewParishDialog(container, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
  });
  footer->addWidget(add);
  layout->addLayout(footer);
  rebuild();
}

void ParishSwitchDialog::rebuild() {
  if (!list_) return;
  const auto current = ref_.watch(currentParishNotifierProvider);
  const auto assigned = ref_.watch(userAssignedParishesProvider);
  delete single_;
  single_ = nullptr;
  list_->clear();
  shown_.clear();
  message_->hide();
  search_->hide();
  list_->hide();
  if (assigned.hasError()) {
    message_->setText(tr4("Błąd ładowania listy parafii: ", "Error loading the list of parishes: ", "Erreur de chargement de la liste des paroisses : ", "Errore nel caricamento dell'elenco delle parrocchie: ") + describeError(assigned.errorPtr()));
    message_->show();
    return;
  }
  if (!assigned.valueOrNull()) {
    message_->setText(QStringLiteral("…"));
    message_->show();
    return;
  }
  std::vector<ParishConfiguration> entries = parishSwitchValid(*assigned.valueOrNull());
  if (entries.empty() && current && !isPlaceholderParishName(current->name())) entries.push_back(*current);
  if (entries.size() > 1) {
    search_->setVisible(entries.size() > 3);
    list_->show();
    for (const auto &c : entries) {
      if (!parishSwitchMatches(c, searchText_)) continue;
      const bool active = current && current->id() == c.id();
      QString line = c.shortName() && !c.shortName()->isEmpty() ? *c.shortName() : c.name();
      if (c.parishCode() && !c.parishCode()->isEmpty()) line += QStringLiteral("  [") + *c.parishCode() + u']';
      if (active) line += QStringLiteral("  AKTYWNA");
      line += u'\n' + formatParishLocation(c);
      auto *item = new QListWidgetItem(line, list_);
      if (active) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
      }
      shown_.push_back(c);
    }
    return;
  }
  if (entries.empty()) {
    message_->setText(tr4("Brak skonfigurowanej parafii", "No parish set up", "Aucune paroisse configurée", "Nessuna parrocchia configurata"));
    message_->show();
    return;
  }
  const auto &c = entries.front();
  single_ = new QWidget(this);
  single_->setObjectName(QStringLiteral("parishSwitchSingle"));
  auto *card = new QVBoxLayout(single_);
  card->addWidget(parishSwitchLabel(c.name(), QStringLiteral("parishSwitchSingleName"), single_, true));
  if (c.parishCode() && !c.parishCode()->isEmpty())
    card->addWidget(parishSwitchLabel(*c.parishCode(), QStringLiteral("parishSwitchSingleCode"), single_));
  if (c.shortName() && !c.shortName()->trimmed().isEmpty() && c.shortName() != c.name())
    card->addWidget(parishSwitchLabel(*c.shortName(), QStringLiteral("parishSwitchSingleShort"), single_));
  card->addWidget(parishSwitchLabel(formatParishLocation(c), QStringLiteral("parishSwitchSingleLocation"), single_));
  card->addWidget(parishSwitchLabel(tr4("GŁÓWNA PARAFIA", "MAIN PARISH", "PAROISSE PRINCIPALE", "PARROCCHIA PRINCIPALE"), QStringLiteral("parishSwitchSingleBadge"), single_, true));
  card->addWidget(parishSwitchLabel(
      tr4("Ta parafia wczytuje się automatycznie przy każdym uruchomieniu aplikacji. Aby zarządzać drugą "
          "parafią lub kościołem filialnym, kliknij „Nowa parafia”.",
          "This parish loads on every start of the application. To manage a second parish or a filial church, "
          "click “New parish”.",
          "Cette paroisse se charge à chaque démarrage de l'application. Pour gérer une deuxième paroisse ou une "
          "église filiale, cliquez sur « Nouvelle paroisse ».",
          "Questa parrocchia si carica a ogni avvio dell'applicazione. Per gestire una seconda parrocchia o una "
          "chiesa filiale, fai clic su «Nuova parrocchia»."),
      QStringLiteral("parishSwitchSingleNote"), single_));
  body_->addWidget(single_);
}

void ParishSwitchDialog::choose(const ParishConfiguration &configuration) {
  container_.notifier(currentParishNotifierProvider).selectParish(configuration);
  auto *context = parentWidget();
  const QString label =
      configuration.shortName() && !configuration.shortName()->isEmpty() ? *configuration.shortName() : configuration.name();
  accept();
  SarvelToast::success(context, tr4("Przełączono parafię na: ", "Parish switched to: ", "Paroisse changée : ", "Parrocchia cambiata in: ") + label);
}

NewParishDialog::NewParishDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QDialog(parent), container_(container) {
  setObjectName(QStringLiteral("newParishDialog"));
  setModal(true);
  setFixedWidth(620);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(parishSwitchLabel(tr4("Dodaj nową parafię lub kościół", "Add a new parish or church", "Ajouter une nouvelle paroisse ou église", "Aggiungi una nuova parrocchia o chiesa"), QStringLiteral("newParishTitle"),
                                      this, true));
  layout->addWidget(parishSwitchLabel(
      tr4("Powstanie osobna jednostka duszpasterska z własnymi księgami.", "A separate pastoral unit with its own books will be created.", "Une unité pastorale distincte avec ses propres registres sera créée.", "Sarà creata un'unità pastorale separata con i propri registri."), QStringLiteral("newParishSubtitle"), this));
  error_ = parishSwitchLabel(QString(), QStringLiteral("newParishError"), this);
  error_->setStyleSheet(QStringLiteral("color: #b3261e;"));
  error_->hide();
  layout->addWidget(error_);
  struct NewParishField {
    const char *name, *label, *hint;
  };
  // Each text as "pl|en|fr|it".
  const NewParishField entries[] = {
      {"newParishName", "Pełna nazwa parafii *|Full name of the parish *|Nom complet de la paroisse *|Nome completo della parrocchia *",
       "np. Parafia Rzymskokatolicka pw. św. Wojciecha|e.g. Parafia Rzymskokatolicka pw. św. Wojciecha|"
       "p. ex. Parafia Rzymskokatolicka pw. św. Wojciecha|es. Parafia Rzymskokatolicka pw. św. Wojciecha"},
      {"newParishShortName",
       "Nazwa skrócona (do nagłówków i menu)|Short name (for headers and the menu)|Nom abrégé (en-têtes et menu)|"
       "Nome breve (intestazioni e menu)",
       "np. Parafia św. Wojciecha|e.g. Parafia św. Wojciecha|p. ex. Parafia św. Wojciecha|es. Parafia św. Wojciecha"},
      {"newParishDiocese", "Diecezja|Diocese|Diocèse|Diocesi",
       "np. Archidiecezja Poznańska|e.g. Archidiecezja Poznańska|p. ex. Archidiecezja Poznańska|es. Archidiecezja Poznańska"},
      {"newParishDeanery", "Dekanat|Deanery|Doyenné|Decanato",
       "np. Dekanat Poznań-Stare Miasto|e.g. Dekanat Poznań-Stare Miasto|p. ex. Dekanat Poznań-Stare Miasto|"
       "es. Dekanat Poznań-Stare Miasto"},
      {"newParishStreet", "Ulica i numer|Street and number|Rue et numéro|Via e numero civico",
       "np. ul. Kościelna 1|e.g. ul. Kościelna 1|p. ex. ul. Kościelna 1|es. ul. Kościelna 1"},
      {"newParishPostalCode", "Kod pocztowy|Postcode|Code postal|CAP", "00-000"},
      {"newParishCity", "Miejscowość|Town|Localité|Località", "np. Poznań|e.g. Poznań|p. ex. Poznań|es. Poznań"},
      {"newParishPhone", "Telefon kancelarii|Office phone|Téléphone du secrétariat|Telefono della segreteria", "+48 123 456 789"},
      {"newParishEmail", "Adres e-mail parafii|Parish e-mail address|Adresse e-mail de la paroisse|Indirizzo e-mail della parrocchia",
       "kancelaria@parafia.pl"},
  };
  auto *grid = new QGridLayout;
  layout->addWidget(parishSwitchLabel(tr4("DANE GŁÓWNE", "MAIN DETAILS", "DONNÉES PRINCIPALES", "DATI PRINCIPALI"), QStringLiteral("newParishMainSection"), this, true));
  int row = 0;
  for (const auto &entry : entries) {
    if (QLatin1String(entry.name) == QLatin1String("newParishStreet")) {
      layout->addLayout(grid);
      grid = new QGridLayout;
      layout->addWidget(parishSwitchLabel(tr4("ADRES I KONTAKT", "ADDRESS AND CONTACT", "ADRESSE ET CONTACT", "INDIRIZZO E CONTATTI"), QStringLiteral("newParishAddressSection"), this, true));
      row = 0;
    }
    grid->addWidget(new QLabel(pickDescribed(QString::fromUtf8(entry.label)), this), row, 0);
    auto *field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(entry.name));
    field->setPlaceholderText(pickDescribed(QString::fromUtf8(entry.hint)));
    grid->addWidget(field, row, 1);
    fields_.push_back(field);
    ++row;
    if (fields_.size() == 1) {
      nameError_ = parishSwitchLabel(tr4("Podaj nazwę parafii", "Enter the parish name", "Saisissez le nom de la paroisse", "Inserisci il nome della parrocchia"), QStringLiteral("newParishNameError"), this);
      nameError_->setStyleSheet(QStringLiteral("color: #b3261e;"));
      nameError_->hide();
      grid->addWidget(nameError_, row++, 1);
    }
  }
  layout->addLayout(grid);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cancel_ = new QPushButton(tr4("Anuluj", "Cancel", "Annuler", "Annulla"), this);
  cancel_->setObjectName(QStringLiteral("newParishCancel"));
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  create_ = new QPushButton(tr4("Utwórz parafię", "Create parish", "Créer la paroisse", "Crea la parrocchia"), this);
  create_->setObjectName(QStringLiteral("newParishCreate"));
  connect(create_, &QPushButton::clicked, this, &NewParishDialog::submit);
  buttons->addWidget(cancel_);
  buttons->addWidget(create_);
  layout->addLayout(buttons);
}

void NewParishDialog::submit() {
  if (submitting_) return;
  if (fields_[0]->text().trimmed().isEmpty()) {
    nameError_->show();
    return;
  }
  nameError_->hide();
  submitting_ = true;
  error_->hide();
  cancel_->setEnabled(false);
  create_->setEnabled(false);
  create_->setText(QStringLiteral("Tworzenie..."));

  const auto client = currentSupabaseClient();
  const auto user = client ? client->auth().currentUser() : std::nullopt;
  const QDateTime now = platform::system::nowUtc().toUTC();
  ParishConfiguration::Modules modules;
  for (const char *key : {"baptisms", "confirmations", "marriages", "funerals", "intentions", "documents"})
    modules.insert(QLatin1String(key), true);
  std::optional<QString> email = parishSwitchField(fields_[8]);
  if (!email && user && !user->email.isEmpty()) email = user->email;
  const ParishConfiguration configuration({.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                                           .userId = user ? std::optional<QString>(user->id) : std::nullopt,
                                           .name = fields_[0]->text().trimmed(),
                                           .shortName = parishSwitchField(fields_[1]),
                                           .diocese = parishSwitchField(fields_[2]),
                                           .deanery = parishSwitchField(fields_[3]),
                                           .addressStreet = parishSwitchField(fields_[4]),
                                           .addressCity = parishSwitchField(fields_[6]),
                                           .addressPostalCode = parishSwitchField(fields_[5]),
                                           .addressCountry = QStringLiteral("Polska"),
                                           .phoneNumber = parishSwitchField(fields_[7]),
                                           .email = email,
                                           .pdfStylePreference = QStringLiteral("classic"),
                                           .modulesEnabled = modules,
                                           .createdAt = now,
                                           .updatedAt = now,
                                           .isSynced = false,
                                           .isDeleted = false});
  platform::state::detach(newParishCreate(QPointer<NewParishDialog>(this), &container_, container_.lifetime(),
                                          configuration, client, user && !user->id.isEmpty()));
}

void NewParishDialog::finishSubmit(std::exception_ptr failure, const QString &name) {
  if (failure) {
    submitting_ = false;
    cancel_->setEnabled(true);
    create_->setEnabled(true);
    create_->setText(tr4("Utwórz parafię", "Create parish", "Créer la paroisse", "Crea la parrocchia"));
    error_->setText(tr4("Błąd podczas tworzenia parafii: ", "Error while creating the parish: ", "Erreur lors de la création de la paroisse : ", "Errore durante la creazione della parrocchia: ") + describeError(failure));
    error_->show();
    return;
  }
  auto *context = parentWidget();
  accept();
  SarvelToast::success(context, tr4("Pomyślnie dodano parafię „%1”.", "Parish “%1” added.", "Paroisse « %1 » ajoutée.",
                                    "Parrocchia «%1» aggiunta.")
                                    .arg(name));
}


}  // namespace sarvel
