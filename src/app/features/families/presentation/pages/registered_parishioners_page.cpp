#include "features/families/presentation/pages/registered_parishioners_page.h"

#include <QHash>

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/composition/feedback.h"
#include "core/utils/csv_sanitizer.h"
#include "core/utils/product_info.h"
#include "core/router/app_router.h"
#include "features/families/presentation/providers/family_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

namespace sarvel {

QString RegisteredParishionerModel::addressText(const Family &f) {
  QStringList parts;
  const QString street = f.addressStreet.value_or(QString());
  const QString house = f.addressHouseNumber.value_or(QString());
  if (!street.isEmpty() || !house.isEmpty()) {
    QString first = street + QLatin1Char(' ') + house;
    if (f.addressApartmentNumber && !f.addressApartmentNumber->isEmpty())
      first += QLatin1Char('/') + *f.addressApartmentNumber;
    parts << first.trimmed();
  }
  if (f.addressCity && !f.addressCity->isEmpty()) parts << *f.addressCity;
  return parts.join(QStringLiteral(", "));
}

RegisteredParishionerModel RegisteredParishionerModel::of(const Family &f, const std::vector<FamilyMember> &allMembers) {
  std::vector<const FamilyMember *> own;
  for (const auto &member : allMembers)
    if (member.familyId == f.id) own.push_back(&member);
  return ofMembers(f, own);
}

RegisteredParishionerModel RegisteredParishionerModel::ofMembers(const Family &f, const std::vector<const FamilyMember *> &members) {
  RegisteredParishionerModel m;
  m.id = m.familyId = f.id;
  m.registeredAt = f.createdAt;
  m.isVerified = f.isSynced;
  QStringList names;
  QString email, phone;
  static const QRegularExpression digit(QStringLiteral("\\d"));
  for (const FamilyMember *one : members) {
    const FamilyMember &member = *one;
    ++m.memberCount;
    const QString full = (member.firstName + QLatin1Char(' ') + member.lastName).trimmed();
    if (!full.isEmpty()) names << full;
    if (!member.function.isEmpty() && member.function != QStringLiteral("Członek")) m.roles << member.function;
    const QString contact = member.contactInfo.value_or(QString()).trimmed();
    if (contact.isEmpty()) continue;
    if (contact.contains(QLatin1Char('@')) && email.isEmpty())
      email = contact;
    else if (phone.isEmpty() && contact.contains(digit))
      phone = contact;
  }
  if (!names.isEmpty()) m.memberNames = names.join(QStringLiteral(", "));
  if (f.familyName && !f.familyName->isEmpty())
    m.displayName = tr4("Rodzina ", "Family ", "Famille ", "Famiglia ") + *f.familyName;
  else if (!names.isEmpty())
    m.displayName = names.first();
  else
    m.displayName = tr4("Parafianin / Rodzina #", "Parishioner / family #", "Paroissien / famille n° ", "Parrocchiano / famiglia n. ") + f.id.left(6);
  m.email = email.isEmpty() ? tr4("Brak adresu e-mail", "No e-mail address", "Pas d'adresse e-mail", "Nessun indirizzo e-mail") : email;
  m.phone = phone.isEmpty() ? tr4("Brak telefonu", "No telephone", "Pas de téléphone", "Nessun telefono") : phone;
  const QString address = addressText(f);
  m.address = address.isEmpty() ? tr4("Brak podanego adresu", "No address given", "Aucune adresse indiquée", "Nessun indirizzo indicato") : address;
  return m;
}

bool RegisteredParishionerModel::shownFor(const QString &search, const QString &filter) const {
  bool found = search.isEmpty();
  if (!found) {
    const QString s = search.toLower();
    found = displayName.toLower().contains(s) || email.toLower().contains(s) || address.toLower().contains(s) ||
            (memberNames && memberNames->toLower().contains(s)) || phone.contains(search);
  }
  if (!found) return false;
  if (filter == QLatin1String("verified")) return isVerified;
  if (filter == QLatin1String("pending")) return !isVerified;
  return true;
}

QString RegisteredParishionerModel::exportText(const std::vector<RegisteredParishionerModel> &shown, const QDateTime &now,
                                               const QString &portal) {
  QString out;
  out += QStringLiteral("Kartoteka Zarejestrowanych Parafian Sarvel\n");
  out += QStringLiteral("Data wygenerowania: ") + now.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char('\n');
  out += QStringLiteral("Portal: ") + portal + QLatin1Char('\n');
  out += QLatin1Char('\n');
  // The table through the CSV writer: quoted where a cell holds ";", and
  // guarded so that no household's text runs as a spreadsheet formula.
  QList<QVariantList> rows;
  rows << QVariantList{QStringLiteral("Imię i nazwisko / Rodzina"), QStringLiteral("Adres"),
                       QStringLiteral("Data rejestracji"), QStringLiteral("Status weryfikacji"),
                       QStringLiteral("ID Kartoteki"), QStringLiteral("Liczba domowników"), QStringLiteral("Domownicy")};
  for (const auto &m : shown)
    rows << QVariantList{m.displayName, m.address, m.registeredAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")),
                         m.isVerified ? QStringLiteral("Zweryfikowany") : QStringLiteral("Oczekujący"), m.familyId,
                         QString::number(m.memberCount), m.memberNames.value_or(QString())};
  QString table = CsvSanitizer::toCsv(rows, QLatin1Char(';'));
  table.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!table.endsWith(QLatin1Char('\n'))) table += QLatin1Char('\n');
  return out + table;
}

RegisteredParishionersPage::RegisteredParishionersPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QLatin1StringView("RegisteredParishionersPage"));
  auto *column = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  auto *title = new QLabel(tr4("Zarejestrowani Parafianie", "Registered parishioners", "Paroissiens inscrits", "Parrocchiani registrati"), this);
  title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 600;"));
  bar->addWidget(title);
  bar->addStretch();
  auto *exportButton = new QPushButton(tr4("Eksport CSV", "Export CSV", "Export CSV", "Esporta CSV"), this);
  exportButton->setObjectName(QLatin1StringView("parishionersExport"));
  exportButton->setToolTip(tr4("Eksportuj listę wiernych do CSV", "Export the list of the faithful to CSV", "Exporter la liste des fidèles en CSV", "Esporta l'elenco dei fedeli in CSV"));
  connect(exportButton, &QPushButton::clicked, this, [this] { exportToClipboard(); });
  bar->addWidget(exportButton);
  column->addLayout(bar);

  auto *counters = new QHBoxLayout;
  const auto counter = [this, counters](const char *name, const QString &label, const QString &sentence,
                                        const char *colour) {
    auto *card = new QLabel(this);
    card->setObjectName(QString::fromLatin1(name));
    card->setProperty("label", label);
    card->setProperty("sentence", sentence);
    card->setStyleSheet(QStringLiteral("padding: 10px; border: 1px solid %1; border-radius: 10px; color: %1;")
                            .arg(QLatin1String(colour)));
    counters->addWidget(card);
    return card;
  };
  all_ = counter("countAll", tr4("Wszyscy Parafianie", "All parishioners", "Tous les paroissiens", "Tutti i parrocchiani"), tr4("Konta zarejestrowane w parafii", "Accounts registered in the parish", "Comptes inscrits dans la paroisse", "Account registrati nella parrocchia"), "#1f3a5f");
  verified_ = counter("countVerified", tr4("Zweryfikowani", "Verified", "Vérifiés", "Verificati"), tr4("Połączeni z kartoteką kancelarii", "Linked to the office's file", "Liés au fichier du secrétariat", "Collegati allo schedario della segreteria"),
                      "#2e7d32");
  pending_ = counter("countPending", tr4("Oczekujący", "Waiting", "En attente", "In attesa"), tr4("Nowe konta do potwierdzenia", "New accounts to confirm", "Nouveaux comptes à confirmer", "Nuovi account da confermare"), "#b26a00");
  column->addLayout(counters);

  auto *filters = new QHBoxLayout;
  searchField_ = new QLineEdit(this);
  searchField_->setObjectName(QLatin1StringView("parishionersSearch"));
  searchField_->setPlaceholderText(tr4("Szukaj parafianina po nazwisku, emailu, telefonie lub ulicy...", "Search a parishioner by surname, e-mail, phone or street...", "Rechercher un paroissien par nom, e-mail, téléphone ou rue...", "Cerca un parrocchiano per cognome, e-mail, telefono o via..."));
  connect(searchField_, &QLineEdit::textChanged, this, &RegisteredParishionersPage::setSearch);
  filters->addWidget(searchField_, 1);
  const auto chip = [this, filters](const char *name, const QString &filter) {
    auto *b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    connect(b, &QPushButton::clicked, this, [this, filter] { setFilter(filter); });
    filters->addWidget(b);
    return b;
  };
  chipAll_ = chip("filterAll", QStringLiteral("all"));
  chipVerified_ = chip("filterVerified", QStringLiteral("verified"));
  chipPending_ = chip("filterPending", QStringLiteral("pending"));
  column->addLayout(filters);
  heading_ = new QLabel(this);
  heading_->setObjectName(QLatin1StringView("parishionersHeading"));
  column->addWidget(heading_);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  auto *holder = new QWidget(scroll);
  cards_ = new QVBoxLayout(holder);
  scroll->setWidget(holder);
  column->addWidget(scroll, 1);

  QPointer<RegisteredParishionersPage> self(this);
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [self] {
    if (self) self->refresh();
  });
  refresh();
}

RegisteredParishionersPage::~RegisteredParishionersPage() = default;

void RegisteredParishionersPage::setSearch(const QString &text) {
  search_ = text;
  if (modelsBuilt_) showFiltered(); else refresh();
}

void RegisteredParishionersPage::setFilter(const QString &filter) {
  filter_ = filter;
  if (modelsBuilt_) showFiltered(); else refresh();
}

QString RegisteredParishionersPage::exportToClipboard() {
  const QString text =
      RegisteredParishionerModel::exportText(shown_, platform::system::nowUtc().toLocalTime(), productWebsite());
  if (auto *clipboard = QApplication::clipboard()) clipboard->setText(text);
  const QString message = tr4("Wyeksportowano %1 rekordów do CSV i skopiowano do schowka.", "%1 records exported to CSV and copied to the clipboard.",
                              "%1 enregistrements exportés en CSV et copiés dans le presse-papiers.",
                              "%1 record esportati in CSV e copiati negli appunti.")
                              .arg(shown_.size());
  showInfoSuccess(this, message);
  return message;
}

void RegisteredParishionersPage::refresh() {
  const FamilyState &state = ref_->watch(familyNotifierProvider);
  const auto members = ref_->watch(allParishMembersProvider);
  const std::vector<FamilyMember> none;
  const std::vector<FamilyMember> &live = members.isData() && members.valueOrNull() ? *members.valueOrNull() : none;
  // The cards' data are made when the households or the members change (this
  // is the watch's call), each household with its own members; a keystroke or
  // a filter only filters them (showFiltered).
  {
    QHash<QString, std::vector<const FamilyMember *>> byFamily;
    byFamily.reserve(qsizetype(state.rows().size()));
    for (const auto &member : live) byFamily[member.familyId].push_back(&member);
    static const std::vector<const FamilyMember *> noMembers;
    models_.clear();
    models_.reserve(state.rows().size());
    verified_Count = 0;
    for (const auto &f : state.rows()) {
      const auto it = byFamily.constFind(f.id);
      models_.push_back(RegisteredParishionerModel::ofMembers(f, it == byFamily.constEnd() ? noMembers : *it));
      if (f.isSynced) ++verified_Count;
    }
    modelsBuilt_ = true;
    rowsBuilt_ = false;
  }
  showFiltered();
}

void RegisteredParishionersPage::showFiltered() {
  const std::vector<RegisteredParishionerModel> &models = models_;
  const int verified = verified_Count;
  const int all = int(models.size());
  const auto card = [](QLabel *l, int n) {
    l->setText(l->property("label").toString() + QStringLiteral("\n") + QString::number(n) + QStringLiteral("\n") +
               l->property("sentence").toString());
  };
  card(all_, all);
  card(verified_, verified);
  card(pending_, all - verified);
  chipAll_->setText(tr4("Wszyscy", "All", "Tous", "Tutti"));
  chipVerified_->setText(tr4("Zweryfikowani (", "Verified (", "Vérifiés (", "Verificati (") + QString::number(verified) + QStringLiteral(")"));
  chipPending_->setText(tr4("Oczekujący (", "Waiting (", "En attente (", "In attesa (") + QString::number(all - verified) + QStringLiteral(")"));
  chipAll_->setChecked(filter_ == QLatin1String("all"));
  chipVerified_->setChecked(filter_ == QLatin1String("verified"));
  chipPending_->setChecked(filter_ == QLatin1String("pending"));
  shown_.clear();
  for (const auto &m : models)
    if (m.shownFor(search_, filter_)) shown_.push_back(m);
  heading_->setText(tr4("Lista Parafian (", "Parishioners (", "Paroissiens (", "Parrocchiani (") + QString::number(shown_.size()) + QStringLiteral(")"));
  // The household rows are made once per change of the data and then only
  // shown or hidden: a keystroke made and laid out thousands of rows anew.
  for (QWidget *w : extras_) {
    cards_->removeWidget(w);
    w->deleteLater();
  }
  extras_.clear();
  if (!rowsBuilt_) {
    while (auto *item = cards_->takeAt(0)) {
      if (auto *w = item->widget()) w->deleteLater();
      delete item;
    }
    rows_.clear();
    rows_.reserve(models.size());
    for (const auto &m : models) {
      QWidget *row = makeRow(m);
      row->setVisible(false);
      cards_->addWidget(row);
      rows_.push_back(row);
    }
    cards_->addStretch();
    rowsBuilt_ = true;
  }
  for (std::size_t i = 0; i < models.size() && i < rows_.size(); ++i) rows_[i]->setVisible(models[i].shownFor(search_, filter_));
  if (shown_.empty()) {
    auto *empty = new QLabel(all > 0 ? tr4("Nie znaleziono parafian spełniających kryteria.\nZmień frazę wyszukiwania lub filtry.",
                                           "No parishioners match the criteria.\nChange the search words or the filters.",
                                           "Aucun paroissien ne correspond aux critères.\nModifiez la recherche ou les filtres.",
                                           "Nessun parrocchiano corrisponde ai criteri.\nCambia la ricerca o i filtri.")
                                     : tr4("Brak zarejestrowanych rodzin w kartotece parafialnej.\nWszystkie dane pochodzą bezpośrednio z lokalnej i chmurowej bazy danych kancelarii.",
                                           "No registered families in the parish file.\nAll data come straight from the office's local and cloud database.",
                                           "Aucune famille inscrite dans le fichier paroissial.\nToutes les données viennent de la base locale et en ligne du secrétariat.",
                                           "Nessuna famiglia registrata nello schedario parrocchiale.\nTutti i dati provengono dal database locale e cloud della segreteria."));
    empty->setObjectName(QLatin1StringView("parishionersEmpty"));
    cards_->insertWidget(0, empty);
    extras_.push_back(empty);
    if (all == 0) {
      auto *open = new QPushButton(tr4("Otwórz Kartotekę Rodzin", "Open the family file", "Ouvrir le fichier des familles", "Apri lo schedario delle famiglie"));
      open->setToolTip(tr4("Otwórz kartotekę rodzin", "Open the family file", "Ouvrir le fichier des familles", "Apri lo schedario delle famiglie"));
      connect(open, &QPushButton::clicked, this, [this] { container_.read(routerProvider)->go(QStringLiteral("/families")); });
      cards_->insertWidget(1, open);
      extras_.push_back(open);
    }
  }
}

QWidget *RegisteredParishionersPage::makeRow(const RegisteredParishionerModel &m) {
  auto *row = new QWidget;
  row->setObjectName(QStringLiteral("parishioner_") + m.id);
  auto *l = new QHBoxLayout(row);
  auto *badge = new QLabel(m.displayName.isEmpty() ? QStringLiteral("P") : m.displayName.left(1).toUpper(), row);
  badge->setFixedSize(36, 36);
  badge->setAlignment(Qt::AlignCenter);
  badge->setStyleSheet(QStringLiteral("border-radius: 18px; background: #efe6d2; font-weight: 700;"));
  l->addWidget(badge);
  QString text = QStringLiteral("<b>") + m.displayName.toHtmlEscaped() + QStringLiteral("</b> — ") +
                 (m.isVerified ? tr4("Zweryfikowany", "Verified", "Vérifié", "Verificato") : tr4("Oczekuje na potwierdzenie", "Waiting for confirmation", "En attente de confirmation", "In attesa di conferma")) +
                 QStringLiteral("<br>") + m.email.toHtmlEscaped() + QStringLiteral(" • ") + m.phone.toHtmlEscaped() +
                 QStringLiteral("<br>") + tr4("Adres: ", "Address: ", "Adresse : ", "Indirizzo: ") + m.address.toHtmlEscaped() + QStringLiteral(" • ") + tr4("Zarejestrowany: ", "Registered: ", "Inscrit : ", "Registrato: ") +
                 m.registeredAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
  if (m.memberNames)
    text += QStringLiteral("<br><i>") + tr4("Domownicy (", "Household members (", "Membres du foyer (", "Familiari (") + QString::number(m.memberCount) + QStringLiteral("): ") +
            m.memberNames->toHtmlEscaped() + QStringLiteral("</i>");
  if (!m.roles.isEmpty()) text += QStringLiteral("<br>") + m.roles.join(QStringLiteral(" · ")).toHtmlEscaped();
  text += QStringLiteral("<br>") + tr4("Aktywne intencje: 0 • Karta: ", "Active intentions: 0 • Card: ", "Intentions actives : 0 • Fiche : ", "Intenzioni attive: 0 • Scheda: ") + m.familyId;
  auto *body = new QLabel(text, row);
  body->setWordWrap(true);
  l->addWidget(body, 1);
  auto *action = new QPushButton(m.isVerified ? tr4("Karta", "Card", "Fiche", "Scheda") : tr4("Zweryfikuj", "Verify", "Vérifier", "Verifica"), row);
  action->setToolTip(m.isVerified ? tr4("Przejdź do kartoteki rodziny", "Go to the family card", "Aller à la fiche familiale", "Vai alla scheda della famiglia")
                                  : tr4("Zweryfikuj status w kartotece", "Verify the status in the file", "Vérifier le statut dans le fichier", "Verifica lo stato nello schedario"));
  const bool verifiedCard = m.isVerified;
  connect(action, &QPushButton::clicked, this, [this, verifiedCard] {
    if (verifiedCard)
      container_.read(routerProvider)->go(QStringLiteral("/families"));
    else
      showInfoSuccess(this, tr4("Status rekordu zweryfikowany w kartotece parafialnej.", "The record's status was verified in the parish file.", "Le statut de l'enregistrement a été vérifié dans le fichier paroissial.", "Lo stato del record è stato verificato nello schedario parrocchiale."));
  });
  l->addWidget(action);
  if (!m.isVerified) row->setStyleSheet(QStringLiteral("#parishioner_%1 { border: 1px solid #e0a800; }").arg(m.id));
  return row;
}

}  // namespace sarvel
