#include "features/families/presentation/widgets/sacrament_link_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/ui/sacrament_visuals.h"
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
  const auto badge = [&](const QString &label, SacramentLinkType type, int index) {
    auto *b = new QPushButton(label, owner);
    b->setObjectName(QStringLiteral("cardBadge_") + QString::fromLatin1(kLinkTabNames[index]) + QLatin1Char('_') + m.id);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 9px; padding: 1px 8px; }")
                         .arg(SacramentVisuals::badgeBorder(label).name()));
    const FamilyMember member = m;
    QObject::connect(b, &QPushButton::clicked, owner, [guard, c, type, member] {
      if (guard) platform::state::detach(SacramentLinkDialog::show(guard, *c, type, member));
    });
    row->addWidget(b);
  };
  badge(QStringLiteral("Chrzty"), SacramentLinkType::baptism, 0);
  badge(QStringLiteral("I Komunia"), SacramentLinkType::firstCommunion, 1);
  badge(QStringLiteral("Bierzmowania"), SacramentLinkType::confirmation, 2);
  if (withMarriage) badge(QStringLiteral("Małżeństwa"), SacramentLinkType::marriage, 3);
  if (m.isDeceased) badge(QStringLiteral("Pogrzeby"), SacramentLinkType::funeral, 4);
  return row;
}

SacramentLinkDialog::SacramentLinkDialog(platform::state::ProviderContainer &container, SacramentLinkType type,
                                         FamilyMember member, ModalRoute *route, QWidget *parent)
    : QWidget(parent), container_(container), member_(std::move(member)), route_(route) {
  setObjectName(QStringLiteral("sacramentLinkDialog"));
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("sacramentLinkTabs"));
  const QStringList labels{QStringLiteral("Chrzest"), QStringLiteral("I Komunia"), QStringLiteral("Bierzmowanie"),
                           QStringLiteral("Ślub"), QStringLiteral("Zgon / Pogrzeb")};
  for (int i = 0; i < 5; ++i) {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("linkTab_") + QString::fromLatin1(kLinkTabNames[i]));
    auto *column = new QVBoxLayout(page);
    column->setSpacing(8);
    column->addWidget(new QLabel(QStringLiteral("Wczytywanie...")));
    scroll->setWidget(page);
    tabs_->addTab(scroll, labels[i]);
    pages_.push_back(column);
  }
  tabs_->setCurrentIndex(int(type));
  tabs_->setFixedHeight(360);
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab:selected { color: #102C57; font-weight: bold; }"));
  auto *close = new QPushButton(QStringLiteral("Zamknij"));
  close->setObjectName(QStringLiteral("linkClose"));
  connect(close, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  AppDialog::Params frame;
  frame.title = QStringLiteral("Sakramenty: ") + member_.firstName + QLatin1Char(' ') + member_.lastName;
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
    const char *title;
    const char *message;
  };
  static const Empty empties[] = {
      {"Brak aktu chrztu w księdze parafialnej",
       "Osoba może być ochrzczona w innej parafii lub akt nie został jeszcze wprowadzony do księgi."},
      {"Brak wpisu I Komunii Świętej w księdze parafialnej",
       "Osoba mogła przystąpić do I Komunii w innej parafii lub wpis nie został jeszcze wprowadzony do księgi."},
      {"Brak aktu bierzmowania w księdze parafialnej", "Sakrament mógł zostać przyjęty w innej parafii lub oczekuje na wpis."},
      {"Brak aktu ślubu w księdze małżeństw",
       "Ślub kościelny mógł zostać zawarty w innej parafii lub osoba jest stanu wolnego."},
  };
  QString title, message;
  if (tab < 4) {
    title = QString::fromUtf8(empties[tab].title);
    message = QString::fromUtf8(empties[tab].message);
  } else if (member_.isDeceased) {
    title = QStringLiteral("Osoba oznaczona jako zmarła (brak wpisu w księdze)");
    message = QStringLiteral("Data zgonu w kartotece: ") + linkOptDate(member_.dateOfDeath);
  } else {
    title = QStringLiteral("Osoba żyjąca");
    message = QStringLiteral("Brak aktu zgonu w księdze zmarłych parafii.");
  }
  auto *box = new QLabel(QStringLiteral("<div align='center'><b style='font-size:14pt'>") + title.toHtmlEscaped() +
                         QStringLiteral("</b><br><span style='color:grey; font-size:12pt'>") + message.toHtmlEscaped() +
                         QStringLiteral("</span></div>"));
  box->setObjectName(QStringLiteral("linkEmpty_") + QString::fromLatin1(kLinkTabNames[tab]));
  box->setWordWrap(true);
  box->setAlignment(Qt::AlignCenter);
  pages_[std::size_t(tab)]->addWidget(box);
  if (tab == 4) {
    auto *mark = new QPushButton(member_.isDeceased ? QStringLiteral("Zmień datę zgonu")
                                                    : QStringLiteral("Oznacz jako zmarłą / podaj datę zgonu"));
    mark->setObjectName(QStringLiteral("linkMarkDeceased"));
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

QCoro::Task<> SacramentLinkDialog::reload() {
  QPointer<SacramentLinkDialog> self(this);
  auto *container = &container_;
  auto database = container->read(appDatabaseProvider);
  const QString f = member_.firstName;
  const QString l = member_.lastName;
  std::vector<std::vector<Card>> found(5);
  // Each edit form reopens the link dialog's queries once it closes.
  const auto editThen = [self, container](auto showEdit) {
    return [self, container, showEdit]() {
      platform::state::detach([](QPointer<SacramentLinkDialog> dialog, platform::state::ProviderContainer *c,
                                 decltype(showEdit) edit) -> QCoro::Task<> {
        if (!dialog) co_return;
        auto editing = edit(dialog, *c);
        co_await editing;
        if (dialog) {
          auto again = dialog->reload();
          co_await again;
        }
      }(self, container, showEdit));
    };
  };
  try {
    const auto &t = database->baptisms();
    sql::SelectQuery q;
    q.where = t.baptizedFirstName().eq(f) && t.baptizedLastName().eq(l);
    auto reading = database->select(t, q);
    for (const auto &row : co_await reading) {
      const Baptism b = BaptismKind::fromRow(row);
      const QString parents =
          b.father().firstName().isEmpty() && b.mother().firstName().isEmpty()
              ? QString()
              : QStringLiteral("• Rodzice: ") + (b.father().firstName() + QLatin1Char(' ') + b.father().lastName()).trimmed() +
                    QStringLiteral(" i ") + (b.mother().firstName() + QLatin1Char(' ') + b.mother().lastName()).trimmed();
      auto edit = [b](QWidget *ctx, platform::state::ProviderContainer &c) {
        return BaptismFormDialog::show(ctx, c, BaptismFormDialog::Input{b, b.parishId(), false});
      };
      auto onEdit = editThen(edit);
      found[0].push_back({b.id(), QStringLiteral("Akt chrztu nr: ") + b.baptismNumber(),
                          QStringLiteral("Data chrztu: ") + fmtDate(b.baptismDate()),
                          {QStringLiteral("• Data urodzenia: ") + linkOptDate(b.birthDate()),
                           linkLine(QStringLiteral("Miejsce urodzenia: "), b.birthPlace()), parents,
                           linkLine(QStringLiteral("Uwagi: "), b.notes())},
                          [self, container, b, onEdit] {
                            if (self) platform::state::detach(BaptismPreviewDialog::show(self, *container, b, onEdit));
                          }});
    }
  } catch (...) {
    found[0].clear();
  }
  if (!self) co_return;
  try {
    const auto &t = database->firstCommunions();
    sql::SelectQuery q;
    q.where = t.firstName().eq(f) && t.lastName().eq(l) && t.isDeleted().eq(false);
    auto reading = database->select(t, q);
    for (const auto &row : co_await reading) {
      const FirstCommunion e = FirstCommunionKind::fromRow(row);
      const QString parents = e.fatherName.value_or(QString()).isEmpty() && e.motherName.value_or(QString()).isEmpty()
                                  ? QString()
                                  : QStringLiteral("• Rodzice: ") + e.fatherName.value_or(QString()) + QLatin1Char(' ') +
                                        e.lastName + QStringLiteral(" i ") + e.motherName.value_or(QString());
      auto edit = [e](QWidget *ctx, platform::state::ProviderContainer &c) {
        return FirstCommunionFormDialog::show(ctx, c, FirstCommunionFormDialog::Input{e, e.parishId, false});
      };
      auto onEdit = editThen(edit);
      found[1].push_back({e.id, e.certificateNumber.isEmpty() ? QStringLiteral("I Komunia Święta")
                                                              : QStringLiteral("Zaświadczenie nr: ") + e.certificateNumber,
                          QStringLiteral("Data: ") + fmtDate(e.communionDate),
                          {e.birthDate ? QStringLiteral("• Data urodzenia: ") + fmtDate(*e.birthDate) : QString(),
                           linkLine(QStringLiteral("Miejsce: "), e.placeOfCommunion),
                           linkLine(QStringLiteral("Szafarz: "), e.celebrantName), parents,
                           linkLine(QStringLiteral("Uwagi: "), e.notes)},
                          [self, container, e, onEdit] {
                            if (self) platform::state::detach(FirstCommunionPreviewDialog::show(self, *container, e, onEdit));
                          }});
    }
  } catch (...) {
    found[1].clear();
  }
  if (!self) co_return;
  try {
    const auto &t = database->confirmations();
    sql::SelectQuery q;
    q.where = t.firstName().eq(f) && t.lastName().eq(l);
    auto reading = database->select(t, q);
    for (const auto &row : co_await reading) {
      const Confirmation e = ConfirmationKind::fromRow(row);
      auto edit = [e](QWidget *ctx, platform::state::ProviderContainer &c) {
        return ConfirmationFormDialog::show(ctx, c, ConfirmationFormDialog::Input{e, e.parishId, false});
      };
      auto onEdit = editThen(edit);
      found[2].push_back({e.id, QStringLiteral("Akt bierzmowania nr: ") + linkOr(e.certificateNumber, QStringLiteral("—")),
                          QStringLiteral("Data: ") + fmtDate(e.dateOfConfirmation),
                          {linkLine(QStringLiteral("Imię z bierzmowania: "), e.confirmationName),
                           linkLine(QStringLiteral("Szafarz: "), e.givenBy), linkLine(QStringLiteral("Świadek: "), e.witness)},
                          [self, container, e, onEdit] {
                            if (self) platform::state::detach(ConfirmationPreviewDialog::show(self, *container, e, onEdit));
                          }});
    }
  } catch (...) {
    found[2].clear();
  }
  if (!self) co_return;
  try {
    const auto &t = database->marriages();
    auto reading = database->select(t, sql::SelectQuery{});
    for (const auto &row : co_await reading) {
      const Marriage m = MarriageKind::fromRow(row);
      if (!spouseMatches(m.husbandFirstName, m.husbandLastName, member_) &&
          !spouseMatches(m.wifeFirstName, m.wifeLastName, member_))
        continue;
      auto edit = [m](QWidget *ctx, platform::state::ProviderContainer &c) {
        return MarriageEditDialog::show(ctx, c, MarriageEditDialog::Input{m, m.parishId, false});
      };
      auto onEdit = editThen(edit);
      found[3].push_back({m.id, QStringLiteral("Akt małżeństwa nr: ") + linkOr(m.certificateNumber, QStringLiteral("—")),
                          QStringLiteral("Data ślubu: ") + fmtDate(m.marriageDate),
                          {QStringLiteral("• Małżonkowie: ") + m.husbandFirstName + QLatin1Char(' ') + m.husbandLastName +
                               QStringLiteral(" i ") + m.wifeFirstName + QLatin1Char(' ') + m.wifeLastName,
                           linkLine(QStringLiteral("Miejsce ślubu: "), m.marriagePlace)},
                          [self, container, m, onEdit] {
                            if (self) platform::state::detach(MarriagePreviewDialog::show(self, *container, m, onEdit));
                          }});
    }
  } catch (...) {
    found[3].clear();
  }
  if (!self) co_return;
  try {
    const auto &t = database->funerals();
    sql::SelectQuery q;
    q.where = t.deceasedFirstName().eq(f) && t.deceasedLastName().eq(l);
    auto reading = database->select(t, q);
    for (const auto &row : co_await reading) {
      const Funeral e = FuneralKind::fromRow(row);
      auto edit = [e](QWidget *ctx, platform::state::ProviderContainer &c) {
        return FuneralFormDialog::show(ctx, c, FuneralFormDialog::Input{e, e.parishId, false});
      };
      auto onEdit = editThen(edit);
      found[4].push_back({e.id, QStringLiteral("Akt zgonu / pogrzebu nr: ") + linkOr(e.funeralActNumber, QStringLiteral("—")),
                          QStringLiteral("Data pogrzebu: ") + fmtDate(e.funeralDate),
                          {QStringLiteral("• Data zgonu: ") + fmtDate(e.deathDate),
                           linkLine(QStringLiteral("Miejsce zgonu: "), e.deathPlace),
                           linkLine(QStringLiteral("Cmentarz / Miejsce spoczynku: "), e.burialPlace),
                           linkLine(QStringLiteral("Przyczyna zgonu: "), e.causeOfDeath)},
                          [self, container, e, onEdit] {
                            if (self) platform::state::detach(FuneralPreviewDialog::show(self, *container, e, onEdit));
                          }});
    }
  } catch (...) {
    found[4].clear();
  }
  if (!self) co_return;
  for (int i = 0; i < 5; ++i) self->fill(i, found[std::size_t(i)]);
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
