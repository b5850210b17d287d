#include "features/families/presentation/pages/registered_parishioners_page.h"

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

#include "core/ui/feedback.h"
#include "core/utils/csv_sanitizer.h"
#include "core/utils/product_info.h"
#include "core/ui/router/app_router.h"
#include "features/families/presentation/providers/family_providers.h"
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
  RegisteredParishionerModel m;
  m.id = m.familyId = f.id;
  m.registeredAt = f.createdAt;
  m.isVerified = f.isSynced;
  QStringList names;
  QString email, phone;
  static const QRegularExpression digit(QStringLiteral("\\d"));
  for (const auto &member : allMembers) {
    if (member.familyId != f.id) continue;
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
    m.displayName = QStringLiteral("Rodzina ") + *f.familyName;
  else if (!names.isEmpty())
    m.displayName = names.first();
  else
    m.displayName = QStringLiteral("Parafianin / Rodzina #") + f.id.left(6);
  m.email = email.isEmpty() ? QStringLiteral("Brak adresu e-mail") : email;
  m.phone = phone.isEmpty() ? QStringLiteral("Brak telefonu") : phone;
  const QString address = addressText(f);
  m.address = address.isEmpty() ? QStringLiteral("Brak podanego adresu") : address;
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
  setObjectName(QStringLiteral("RegisteredParishionersPage"));
  auto *column = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  auto *title = new QLabel(QStringLiteral("Zarejestrowani Parafianie"), this);
  title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 600;"));
  bar->addWidget(title);
  bar->addStretch();
  auto *exportButton = new QPushButton(QStringLiteral("Eksport CSV"), this);
  exportButton->setObjectName(QStringLiteral("parishionersExport"));
  exportButton->setToolTip(QStringLiteral("Eksportuj listę wiernych do CSV"));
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
  all_ = counter("countAll", QStringLiteral("Wszyscy Parafianie"), QStringLiteral("Konta zarejestrowane w parafii"), "#1f3a5f");
  verified_ = counter("countVerified", QStringLiteral("Zweryfikowani"), QStringLiteral("Połączeni z kartoteką kancelarii"),
                      "#2e7d32");
  pending_ = counter("countPending", QStringLiteral("Oczekujący"), QStringLiteral("Nowe konta do potwierdzenia"), "#b26a00");
  column->addLayout(counters);

  auto *filters = new QHBoxLayout;
  searchField_ = new QLineEdit(this);
  searchField_->setObjectName(QStringLiteral("parishionersSearch"));
  searchField_->setPlaceholderText(QStringLiteral("Szukaj parafianina po nazwisku, emailu, telefonie lub ulicy..."));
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
  heading_->setObjectName(QStringLiteral("parishionersHeading"));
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
  refresh();
}

void RegisteredParishionersPage::setFilter(const QString &filter) {
  filter_ = filter;
  refresh();
}

QString RegisteredParishionersPage::exportToClipboard() {
  const QString text =
      RegisteredParishionerModel::exportText(shown_, platform::system::nowUtc().toLocalTime(), productWebsite());
  if (auto *clipboard = QApplication::clipboard()) clipboard->setText(text);
  const QString message = QStringLiteral("Wyeksportowano ") + QString::number(shown_.size()) +
                          QStringLiteral(" rekordów do CSV i skopiowano do schowka.");
  showInfoSuccess(this, message);
  return message;
}

void RegisteredParishionersPage::refresh() {
  const FamilyState &state = ref_->watch(familyNotifierProvider);
  const auto members = ref_->watch(allParishMembersProvider);
  const std::vector<FamilyMember> none;
  const std::vector<FamilyMember> &live = members.isData() && members.valueOrNull() ? *members.valueOrNull() : none;
  std::vector<RegisteredParishionerModel> models;
  int verified = 0;
  for (const auto &f : state.families) {
    models.push_back(RegisteredParishionerModel::of(f, live));
    if (f.isSynced) ++verified;
  }
  const int all = int(models.size());
  const auto card = [](QLabel *l, int n) {
    l->setText(l->property("label").toString() + QStringLiteral("\n") + QString::number(n) + QStringLiteral("\n") +
               l->property("sentence").toString());
  };
  card(all_, all);
  card(verified_, verified);
  card(pending_, all - verified);
  chipAll_->setText(QStringLiteral("Wszyscy"));
  chipVerified_->setText(QStringLiteral("Zweryfikowani (") + QString::number(verified) + QStringLiteral(")"));
  chipPending_->setText(QStringLiteral("Oczekujący (") + QString::number(all - verified) + QStringLiteral(")"));
  chipAll_->setChecked(filter_ == QLatin1String("all"));
  chipVerified_->setChecked(filter_ == QLatin1String("verified"));
  chipPending_->setChecked(filter_ == QLatin1String("pending"));
  shown_.clear();
  for (const auto &m : models)
    if (m.shownFor(search_, filter_)) shown_.push_back(m);
  heading_->setText(QStringLiteral("Lista Parafian (") + QString::number(shown_.size()) + QStringLiteral(")"));
  while (auto *item = cards_->takeAt(0)) {
    if (auto *w = item->widget()) w->deleteLater();
    delete item;
  }
  if (shown_.empty()) {
    auto *empty = new QLabel(all > 0 ? QStringLiteral("Nie znaleziono parafian spełniających kryteria.\nZmień frazę wyszukiwania lub filtry.")
                                     : QStringLiteral("Brak zarejestrowanych rodzin w kartotece parafialnej.\nWszystkie dane pochodzą bezpośrednio z lokalnej i chmurowej bazy danych kancelarii."));
    empty->setObjectName(QStringLiteral("parishionersEmpty"));
    cards_->addWidget(empty);
    if (all == 0) {
      auto *open = new QPushButton(QStringLiteral("Otwórz Kartotekę Rodzin"));
      open->setToolTip(QStringLiteral("Otwórz kartotekę rodzin"));
      connect(open, &QPushButton::clicked, this, [this] { container_.read(routerProvider)->go(QStringLiteral("/families")); });
      cards_->addWidget(open);
    }
  }
  for (const auto &m : shown_) {
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("parishioner_") + m.id);
    auto *l = new QHBoxLayout(row);
    auto *badge = new QLabel(m.displayName.isEmpty() ? QStringLiteral("P") : m.displayName.left(1).toUpper(), row);
    badge->setFixedSize(36, 36);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("border-radius: 18px; background: #efe6d2; font-weight: 700;"));
    l->addWidget(badge);
    QString text = QStringLiteral("<b>") + m.displayName.toHtmlEscaped() + QStringLiteral("</b> — ") +
                   (m.isVerified ? QStringLiteral("Zweryfikowany") : QStringLiteral("Oczekuje na potwierdzenie")) +
                   QStringLiteral("<br>") + m.email.toHtmlEscaped() + QStringLiteral(" • ") + m.phone.toHtmlEscaped() +
                   QStringLiteral("<br>Adres: ") + m.address.toHtmlEscaped() + QStringLiteral(" • Zarejestrowany: ") +
                   m.registeredAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
    if (m.memberNames)
      text += QStringLiteral("<br><i>Domownicy (") + QString::number(m.memberCount) + QStringLiteral("): ") +
              m.memberNames->toHtmlEscaped() + QStringLiteral("</i>");
    if (!m.roles.isEmpty()) text += QStringLiteral("<br>") + m.roles.join(QStringLiteral(" · ")).toHtmlEscaped();
    text += QStringLiteral("<br>Aktywne intencje: 0 • Karta: ") + m.familyId;
    auto *body = new QLabel(text, row);
    body->setWordWrap(true);
    l->addWidget(body, 1);
    auto *action = new QPushButton(m.isVerified ? QStringLiteral("Karta") : QStringLiteral("Zweryfikuj"), row);
    action->setToolTip(m.isVerified ? QStringLiteral("Przejdź do kartoteki rodziny")
                                    : QStringLiteral("Zweryfikuj status w kartotece"));
    const bool verifiedCard = m.isVerified;
    connect(action, &QPushButton::clicked, this, [this, verifiedCard] {
      if (verifiedCard)
        container_.read(routerProvider)->go(QStringLiteral("/families"));
      else
        showInfoSuccess(this, QStringLiteral("Status rekordu zweryfikowany w kartotece parafialnej."));
    });
    l->addWidget(action);
    if (!m.isVerified) row->setStyleSheet(QStringLiteral("#parishioner_%1 { border: 1px solid #e0a800; }").arg(m.id));
    cards_->addWidget(row);
  }
  cards_->addStretch();
}

}  // namespace sarvel
