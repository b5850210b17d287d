#include "features/families/presentation/widgets/sacrament_link_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/widgets/app_dialog.h"
#include "core/widgets/modal_route.h"
#include "core/widgets/validated_date_field.h"
#include "core/registers/register_field_roles.h"
#include "core/widgets/sacrament_visuals.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "features/families/data/repositories/family_repository_impl.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_preview_dialog.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_preview_dialog.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_form_dialog.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_preview_dialog.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_preview_dialog.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_preview_dialog.h"
#include "l10n/generated/app_localizations.h"
#include "platform/sql/database.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;

struct SacramentLinkDialog::Card {
  QString id;
  QString header;
  QString date;
  QStringList lines;
  std::function<void()> open;
};

namespace {

const char *const kLinkTabNames[] = {"baptism", "firstCommunion", "confirmation", "marriage", "funeral"};

QString linkLine(const QString &label, const std::optional<QString> &value) {
  return value && !value->trimmed().isEmpty() ? QStringLiteral("• ") + label + *value : QString();
}

QString linkOptDate(const std::optional<QDateTime> &d) { return d ? SacramentLinkDialog::fmtDate(*d) : QStringLiteral("—"); }

QString linkOr(const QString &v, const QString &empty) { return v.isEmpty() ? empty : v; }

}  // namespace

QString SacramentLinkDialog::fmtDate(const QDateTime &when) {
  if (!when.isValid()) return QStringLiteral("—");
  return when.toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

bool SacramentLinkDialog::spouseMatches(const QString &first, const QString &last, const FamilyMember &m) {
  return first.trimmed().toLower() == m.firstName.trimmed().toLower() &&
         last.trimmed().toLower() == m.lastName.trimmed().toLower();
}

QHBoxLayout *SacramentLinkDialog::badges(QWidget *owner, platform::state::ProviderContainer &container,
                                         const FamilyMember &m, bool withMarriage) {
  auto *row = new QHBoxLayout;
  QPointer<QWidget> guard(owner);
  auto *c = &container;
  // `colourKey` is the register's Polish name, which picks the badge's colour in every language.
  const auto badge = [&](const QString &colourKey, const QString &label, SacramentLinkType type, int index) {
    auto *b = new QPushButton(label, owner);
    b->setObjectName(QStringLiteral("cardBadge_") + QString::fromLatin1(kLinkTabNames[index]) + QLatin1Char('_') + m.id);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 9px; padding: 1px 8px; }")
                         .arg(SacramentVisuals::badgeBorder(colourKey).name()));
    const FamilyMember member = m;
    QObject::connect(b, &QPushButton::clicked, owner, [guard, c, type, member] {
      if (guard) platform::state::detach(SacramentLinkDialog::show(guard, *c, type, member));
    });
    row->addWidget(b);
  };
  badge(QStringLiteral("Chrzty"), tr4("Chrzty", "Baptisms", "Baptêmes", "Battesimi"), SacramentLinkType::baptism, 0);
  badge(QStringLiteral("I Komunia"), tr4("I Komunia", "First Communion", "Première communion", "Prima Comunione"),
        SacramentLinkType::firstCommunion, 1);
  badge(QStringLiteral("Bierzmowania"), tr4("Bierzmowania", "Confirmations", "Confirmations", "Cresime"),
        SacramentLinkType::confirmation, 2);
  if (withMarriage)
    badge(QStringLiteral("Małżeństwa"), tr4("Małżeństwa", "Marriages", "Mariages", "Matrimoni"), SacramentLinkType::marriage, 3);
  if (m.isDeceased)
    badge(QStringLiteral("Pogrzeby"), tr4("Pogrzeby", "Funerals", "Obsèques", "Funerali"), SacramentLinkType::funeral, 4);
  return row;
}

SacramentLinkDialog::SacramentLinkDialog(platform::state::ProviderContainer &container, SacramentLinkType type,
                                         FamilyMember member, ModalRoute *route, QWidget *parent)
    : QWidget(parent), container_(container), member_(std::move(member)), route_(route) {
  setObjectName(QLatin1StringView("sacramentLinkDialog"));
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QLatin1StringView("sacramentLinkTabs"));
  const QStringList labels{tr4("Chrzest", "Baptism", "Baptême", "Battesimo"),
                           tr4("I Komunia", "First Communion", "Première communion", "Prima Comunione"),
                           tr4("Bierzmowanie", "Confirmation", "Confirmation", "Cresima"),
                           tr4("Ślub", "Marriage", "Mariage", "Matrimonio"),
                           tr4("Zgon / Pogrzeb", "Death / Funeral", "Décès / Obsèques", "Morte / Funerale")};
  for (int i = 0; i < 5; ++i) {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("linkTab_") + QString::fromLatin1(kLinkTabNames[i]));
    auto *column = new QVBoxLayout(page);
    column->setSpacing(8);
    column->addWidget(new QLabel(tr4("Wczytywanie...", "Loading...", "Chargement...", "Caricamento...")));
    scroll->setWidget(page);
    tabs_->addTab(scroll, labels[i]);
    pages_.push_back(column);
  }
  tabs_->setCurrentIndex(int(type));
  tabs_->setFixedHeight(360);
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab:selected { color: #102C57; font-weight: bold; }"));
  auto *close = new QPushButton(tr4("Zamknij", "Close", "Fermer", "Chiudi"));
  close->setObjectName(QLatin1StringView("linkClose"));
  connect(close, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  AppDialog::Params frame;
  frame.title = tr4("Sakramenty: ", "Sacraments: ", "Sacrements : ", "Sacramenti: ") + member_.firstName + QLatin1Char(' ') + member_.lastName;
  frame.icon = WidgetIcon::document;
  frame.content = tabs_;
  frame.actions = std::vector<QWidget *>{close};
  frame.width = 650;
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new AppDialog(frame, this));
  platform::state::detach(reload());
}

SacramentLinkDialog::~SacramentLinkDialog() { *alive_ = false; }

void SacramentLinkDialog::showEmpty(int tab) {
  struct Empty {
    QString title;
    QString message;
  };
  const Empty empties[] = {
      {tr4("Brak aktu chrztu w księdze parafialnej", "No baptism record in the parish book",
           "Aucun acte de baptême au registre paroissial", "Nessun atto di battesimo nel registro parrocchiale"),
       tr4("Osoba może być ochrzczona w innej parafii lub akt nie został jeszcze wprowadzony do księgi.",
           "The person may have been baptised in another parish, or the record is not in the book yet.",
           "La personne a pu être baptisée dans une autre paroisse, ou l'acte n'est pas encore saisi.",
           "La persona può essere stata battezzata in un'altra parrocchia, o l'atto non è ancora registrato.")},
      {tr4("Brak wpisu I Komunii Świętej w księdze parafialnej", "No First Holy Communion entry in the parish book",
           "Aucune première communion au registre paroissial", "Nessuna Prima Comunione nel registro parrocchiale"),
       tr4("Osoba mogła przystąpić do I Komunii w innej parafii lub wpis nie został jeszcze wprowadzony do księgi.",
           "The person may have received First Communion in another parish, or the entry is not in the book yet.",
           "La personne a pu faire sa première communion dans une autre paroisse, ou la fiche n'est pas encore saisie.",
           "La persona può aver ricevuto la Prima Comunione in un'altra parrocchia, o la scheda non è ancora registrata.")},
      {tr4("Brak aktu bierzmowania w księdze parafialnej", "No confirmation record in the parish book",
           "Aucun acte de confirmation au registre paroissial", "Nessun atto di cresima nel registro parrocchiale"),
       tr4("Sakrament mógł zostać przyjęty w innej parafii lub oczekuje na wpis.",
           "The sacrament may have been received in another parish, or it waits to be entered.",
           "Le sacrement a pu être reçu dans une autre paroisse, ou il attend d'être saisi.",
           "Il sacramento può essere stato ricevuto in un'altra parrocchia, o attende di essere registrato.")},
      {tr4("Brak aktu ślubu w księdze małżeństw", "No marriage record in the book of marriages",
           "Aucun acte de mariage au registre des mariages", "Nessun atto di matrimonio nel registro dei matrimoni"),
       tr4("Ślub kościelny mógł zostać zawarty w innej parafii lub osoba jest stanu wolnego.",
           "The church wedding may have taken place in another parish, or the person is single.",
           "Le mariage religieux a pu avoir lieu dans une autre paroisse, ou la personne est célibataire.",
           "Il matrimonio religioso può essere stato celebrato in un'altra parrocchia, o la persona è nubile/celibe.")},
  };
  QString title, message;
  if (tab < 4) {
    title = empties[tab].title;
    message = empties[tab].message;
  } else if (member_.isDeceased) {
    title = tr4("Osoba oznaczona jako zmarła (brak wpisu w księdze)", "Person marked as deceased (no entry in the book)", "Personne marquée comme décédée (aucun acte au registre)", "Persona segnata come defunta (nessun atto nel registro)");
    message = tr4("Data zgonu w kartotece: ", "Date of death on the card: ", "Date du décès sur la fiche : ", "Data del decesso nella scheda: ") + linkOptDate(member_.dateOfDeath);
  } else {
    title = tr4("Osoba żyjąca", "Living person", "Personne vivante", "Persona vivente");
    message = tr4("Brak aktu zgonu w księdze zmarłych parafii.", "No death record in the parish's book of the dead.", "Aucun acte de décès au registre des défunts.", "Nessun atto di morte nel registro dei defunti.");
  }
  auto *box = new QLabel(QStringLiteral("<div align='center'><b style='font-size:14pt'>") + title.toHtmlEscaped() +
                         QStringLiteral("</b><br><span style='color:grey; font-size:12pt'>") + message.toHtmlEscaped() +
                         QStringLiteral("</span></div>"));
  box->setObjectName(QStringLiteral("linkEmpty_") + QString::fromLatin1(kLinkTabNames[tab]));
  box->setWordWrap(true);
  box->setAlignment(Qt::AlignCenter);
  pages_[std::size_t(tab)]->addWidget(box);
  if (tab == 4) {
    auto *mark = new QPushButton(member_.isDeceased ? tr4("Zmień datę zgonu", "Change the date of death", "Modifier la date du décès", "Cambia la data del decesso")
                                                    : tr4("Oznacz jako zmarłą / podaj datę zgonu", "Mark as deceased / give the date of death", "Marquer comme décédée / indiquer la date du décès", "Segna come defunta / indica la data del decesso"));
    mark->setObjectName(QLatin1StringView("linkMarkDeceased"));
    QPointer<SacramentLinkDialog> self(this);
    connect(mark, &QPushButton::clicked, this, [self] {
      if (self) platform::state::detach(self->markDeceased());
    });
    pages_[std::size_t(tab)]->addWidget(mark, 0, Qt::AlignHCenter);
  }
  pages_[std::size_t(tab)]->addStretch();
}

void SacramentLinkDialog::fill(int tab, const std::vector<Card> &cards) {
  QVBoxLayout *column = pages_[std::size_t(tab)];
  while (auto *item = column->takeAt(0)) {
    if (auto *w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  if (cards.empty()) {
    showEmpty(tab);
    return;
  }
  for (const Card &c : cards) {
    QStringList lines{c.header + QStringLiteral("    ") + c.date + QStringLiteral("  ›")};
    for (const QString &l : c.lines)
      if (!l.isEmpty()) lines << l;
    auto *card = new QPushButton(lines.join(QLatin1Char('\n')));
    card->setObjectName(QStringLiteral("linkCard_") + QString::fromLatin1(kLinkTabNames[tab]) + QLatin1Char('_') + c.id);
    card->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px; border: 1px solid #d8d2c4; "
                                       "border-radius: 8px; }"));
    const auto open = c.open;
    connect(card, &QPushButton::clicked, this, [open] { open(); });
    column->addWidget(card);
  }
  column->addStretch();
}

namespace {

// Each edit form reopens the link dialog's queries once it closes. The form
// is passed type-erased so that this wait is one coroutine for all five kinds.
using LinkEditCall = std::function<QCoro::Task<std::optional<bool>>(QWidget *, platform::state::ProviderContainer &)>;

std::function<void()> linkEditThen(QPointer<SacramentLinkDialog> self, platform::state::ProviderContainer *container,
                                   LinkEditCall showEdit) {
  return [self, container, showEdit]() {
    platform::state::detach([](QPointer<SacramentLinkDialog> dialog, platform::state::ProviderContainer *c,
                               LinkEditCall edit) -> QCoro::Task<> {
      if (!dialog) co_return;
      auto editing = edit(dialog, *c);
      co_await editing;
      if (dialog) {
        auto again = dialog->reload();
        co_await again;
      }
    }(self, container, showEdit));
  };
}

// The query of a tab's register: the entries under the member's name (the
// marriages all, matched by either spouse when drawn).
struct LinkQuery {
  const sql::Table *table;
  sql::SelectQuery query;
};

LinkQuery linkQuery(const data::local::AppDatabase &database, int tab, const QString &f, const QString &l) {
  sql::SelectQuery q;
  switch (tab) {
    case 0: {
      const auto &t = database.baptisms();
      q.where = registers::personNamed(t, BaptismColumnsKind::fields(), f, l);
      return {&t, q};
    }
    case 1: {
      const auto &t = database.firstCommunions();
      q.where = registers::personNamed(t, FirstCommunionKind::fields(), f, l) && t.isDeleted().eq(false);
      return {&t, q};
    }
    case 2: {
      const auto &t = database.confirmations();
      q.where = registers::personNamed(t, ConfirmationKind::fields(), f, l);
      return {&t, q};
    }
    case 3:
      return {&database.marriages(), q};
    default: {
      const auto &t = database.funerals();
      q.where = registers::personNamed(t, FuneralKind::fields(), f, l);
      return {&t, q};
    }
  }
}

}  // namespace

QCoro::Task<> SacramentLinkDialog::reload() {
  QPointer<SacramentLinkDialog> self(this);
  auto database = container_.read(appDatabaseProvider);
  const QString f = member_.firstName;
  const QString l = member_.lastName;
  std::vector<std::vector<Card>> found(5);
  // The five registers one after another, read as plain rows: the rows become
  // cards outside this coroutine, which waits alike for every register.
  for (int tab = 0; tab < 5; ++tab) {
    try {
      const LinkQuery query = linkQuery(*database, tab, f, l);
      auto reading = database->selectRaw(*query.table, query.query);
      const sql::QueryResult rows = co_await reading;
      if (!self) co_return;
      found[std::size_t(tab)] = self->linkCards(tab, *query.table, rows);
    } catch (...) {
      found[std::size_t(tab)].clear();
    }
    if (!self) co_return;
  }
  for (int i = 0; i < 5; ++i) self->fill(i, found[std::size_t(i)]);
}

std::vector<SacramentLinkDialog::Card> SacramentLinkDialog::linkCards(int tab, const platform::sql::Table &table,
                                                                      const platform::sql::QueryResult &rows) {
  QPointer<SacramentLinkDialog> self(this);
  auto *container = &container_;
  std::vector<Card> cards;
  switch (tab) {
    case 0:
      for (const auto &row : BaptismKind::Table::mapAll(rows, table.info())) {
        const Baptism b = BaptismKind::fromRow(row);
        const QString parents =
            b.father().firstName().isEmpty() && b.mother().firstName().isEmpty()
                ? QString()
                : tr4("• Rodzice: ", "• Parents: ", "• Parents : ", "• Genitori: ") + (b.father().firstName() + QLatin1Char(' ') + b.father().lastName()).trimmed() +
                      QStringLiteral(" i ") + (b.mother().firstName() + QLatin1Char(' ') + b.mother().lastName()).trimmed();
        auto edit = [b](QWidget *ctx, platform::state::ProviderContainer &c) {
          return BaptismFormDialog::show(ctx, c, BaptismFormDialog::Input{b, b.parishId(), false});
        };
        auto onEdit = linkEditThen(self, container, edit);
        cards.push_back({b.id(), tr4("Akt chrztu nr: ", "Baptism record no.: ", "Acte de baptême n° : ", "Atto di battesimo n.: ") + b.baptismNumber(),
                         tr4("Data chrztu: ", "Baptism date: ", "Date du baptême : ", "Data del battesimo: ") + fmtDate(b.baptismDate()),
                         {tr4("• Data urodzenia: ", "• Date of birth: ", "• Date de naissance : ", "• Data di nascita: ") + linkOptDate(b.birthDate()),
                          linkLine(tr4("Miejsce urodzenia: ", "Place of birth: ", "Lieu de naissance : ", "Luogo di nascita: "), b.birthPlace()), parents,
                          linkLine(tr4("Uwagi: ", "Notes: ", "Remarques : ", "Note: "), b.notes())},
                         [self, container, b, onEdit] {
                           if (self) platform::state::detach(BaptismPreviewDialog::show(self, *container, b, onEdit));
                         }});
      }
      break;
    case 1:
      for (const auto &row : FirstCommunionKind::Table::mapAll(rows, table.info())) {
        const FirstCommunion e = FirstCommunionKind::fromRow(row);
        const QString parents = e.fatherName.value_or(QString()).isEmpty() && e.motherName.value_or(QString()).isEmpty()
                                    ? QString()
                                    : tr4("• Rodzice: ", "• Parents: ", "• Parents : ", "• Genitori: ") + e.fatherName.value_or(QString()) + QLatin1Char(' ') +
                                          e.lastName + QStringLiteral(" i ") + e.motherName.value_or(QString());
        auto edit = [e](QWidget *ctx, platform::state::ProviderContainer &c) {
          return FirstCommunionFormDialog::show(ctx, c, FirstCommunionFormDialog::Input{e, e.parishId, false});
        };
        auto onEdit = linkEditThen(self, container, edit);
        cards.push_back({e.id, e.certificateNumber.isEmpty() ? tr4("I Komunia Święta", "First Holy Communion", "Première communion", "Prima Comunione")
                                                             : tr4("Zaświadczenie nr: ", "Certificate no.: ", "Certificat n° : ", "Certificato n.: ") + e.certificateNumber,
                         tr4("Data: ", "Date: ", "Date : ", "Data: ") + fmtDate(e.communionDate),
                         {e.birthDate ? tr4("• Data urodzenia: ", "• Date of birth: ", "• Date de naissance : ", "• Data di nascita: ") + fmtDate(*e.birthDate) : QString(),
                          linkLine(tr4("Miejsce: ", "Place: ", "Lieu : ", "Luogo: "), e.placeOfCommunion),
                          linkLine(tr4("Szafarz: ", "Minister: ", "Ministre : ", "Ministro: "), e.celebrantName), parents,
                          linkLine(tr4("Uwagi: ", "Notes: ", "Remarques : ", "Note: "), e.notes)},
                         [self, container, e, onEdit] {
                           if (self) platform::state::detach(FirstCommunionPreviewDialog::show(self, *container, e, onEdit));
                         }});
      }
      break;
    case 2:
      for (const auto &row : ConfirmationKind::Table::mapAll(rows, table.info())) {
        const Confirmation e = ConfirmationKind::fromRow(row);
        auto edit = [e](QWidget *ctx, platform::state::ProviderContainer &c) {
          return ConfirmationFormDialog::show(ctx, c, ConfirmationFormDialog::Input{e, e.parishId, false});
        };
        auto onEdit = linkEditThen(self, container, edit);
        cards.push_back({e.id, tr4("Akt bierzmowania nr: ", "Confirmation record no.: ", "Acte de confirmation n° : ", "Atto di cresima n.: ") + linkOr(e.certificateNumber, QStringLiteral("—")),
                         tr4("Data: ", "Date: ", "Date : ", "Data: ") + fmtDate(e.dateOfConfirmation),
                         {linkLine(tr4("Imię z bierzmowania: ", "Confirmation name: ", "Nom de confirmation : ", "Nome di cresima: "), e.confirmationName),
                          linkLine(tr4("Szafarz: ", "Minister: ", "Ministre : ", "Ministro: "), e.givenBy), linkLine(tr4("Świadek: ", "Sponsor: ", "Parrain : ", "Padrino: "), e.witness)},
                         [self, container, e, onEdit] {
                           if (self) platform::state::detach(ConfirmationPreviewDialog::show(self, *container, e, onEdit));
                         }});
      }
      break;
    case 3:
      for (const auto &row : MarriageKind::Table::mapAll(rows, table.info())) {
        const Marriage m = MarriageKind::fromRow(row);
        if (!spouseMatches(m.husbandFirstName, m.husbandLastName, member_) &&
            !spouseMatches(m.wifeFirstName, m.wifeLastName, member_))
          continue;
        auto edit = [m](QWidget *ctx, platform::state::ProviderContainer &c) {
          return MarriageEditDialog::show(ctx, c, MarriageEditDialog::Input{m, m.parishId, false});
        };
        auto onEdit = linkEditThen(self, container, edit);
        cards.push_back({m.id, tr4("Akt małżeństwa nr: ", "Marriage record no.: ", "Acte de mariage n° : ", "Atto di matrimonio n.: ") + linkOr(m.certificateNumber, QStringLiteral("—")),
                         tr4("Data ślubu: ", "Wedding date: ", "Date du mariage : ", "Data del matrimonio: ") + fmtDate(m.marriageDate),
                         {tr4("• Małżonkowie: ", "• Spouses: ", "• Époux : ", "• Coniugi: ") + m.husbandFirstName + QLatin1Char(' ') + m.husbandLastName +
                              QStringLiteral(" i ") + m.wifeFirstName + QLatin1Char(' ') + m.wifeLastName,
                          linkLine(tr4("Miejsce ślubu: ", "Place of the wedding: ", "Lieu du mariage : ", "Luogo del matrimonio: "), m.marriagePlace)},
                         [self, container, m, onEdit] {
                           if (self) platform::state::detach(MarriagePreviewDialog::show(self, *container, m, onEdit));
                         }});
      }
      break;
    default:
      for (const auto &row : FuneralKind::Table::mapAll(rows, table.info())) {
        const Funeral e = FuneralKind::fromRow(row);
        const auto &fields = FuneralKind::fields();
        auto edit = [e](QWidget *ctx, platform::state::ProviderContainer &c) {
          return FuneralFormDialog::show(ctx, c, FuneralFormDialog::Input{e, e.parishId, false});
        };
        auto onEdit = linkEditThen(self, container, edit);
        cards.push_back({e.id, tr4("Akt zgonu / pogrzebu nr: ", "Death / funeral record no.: ", "Acte de décès / d'obsèques n° : ", "Atto di morte / funerale n.: ") + linkOr(registers::roleText(fields, e, registers::FieldRole::ActNumber), QStringLiteral("—")),
                         tr4("Data pogrzebu: ", "Funeral date: ", "Date des obsèques : ", "Data del funerale: ") + fmtDate(registers::roleDate(fields, e)),
                         {tr4("• Data zgonu: ", "• Date of death: ", "• Date du décès : ", "• Data del decesso: ") + fmtDate(e.deathDate),
                          linkLine(tr4("Miejsce zgonu: ", "Place of death: ", "Lieu du décès : ", "Luogo del decesso: "), registers::roleOptional(fields, e, registers::FieldRole::DeathPlace)),
                          linkLine(tr4("Cmentarz / Miejsce spoczynku: ", "Cemetery / resting place: ", "Cimetière / lieu de sépulture : ", "Cimitero / luogo di sepoltura: "), registers::roleOptional(fields, e, registers::FieldRole::Place)),
                          linkLine(tr4("Przyczyna zgonu: ", "Cause of death: ", "Cause du décès : ", "Causa del decesso: "), registers::roleOptional(fields, e, registers::FieldRole::DeathCause))},
                         [self, container, e, onEdit] {
                           if (self) platform::state::detach(FuneralPreviewDialog::show(self, *container, e, onEdit));
                         }});
      }
      break;
  }
  return cards;
}

QCoro::Task<> SacramentLinkDialog::markDeceased() {
  QPointer<SacramentLinkDialog> self(this);
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  const QDate initial = member_.dateOfDeath ? member_.dateOfDeath->toLocalTime().date() : today;
  auto picking = ValidatedDateField::picker()(this, initial, QDate(1900, 1, 1), today);
  const std::optional<QDate> chosen = co_await picking;
  if (!self || !chosen) co_return;
  FamilyMember copy = self->member_;
  copy.isDeceased = true;
  copy.dateOfDeath = QDateTime(*chosen, QTime(0, 0), Qt::LocalTime);
  copy.updatedAt = platform::system::nowUtc();
  auto repository = self->container_.read(familyRepositoryProvider);
  auto updating = repository->updateMember(copy);
  co_await updating;
  if (self && self->route_) self->route_->pop();
}

QCoro::Task<> SacramentLinkDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                        SacramentLinkType type, FamilyMember member) {
  std::function<QWidget *(ModalRoute *)> build = [&container, type, member](ModalRoute *route) -> QWidget * {
    return new SacramentLinkDialog(container, type, member, route);
  };
  auto showing = showPremiumDialog<bool>(context, build);
  co_await showing;
}

}  // namespace sarvel
