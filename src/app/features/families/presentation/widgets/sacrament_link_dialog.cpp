/*
 * Shows one person's entries from five registers in a tabbed dialog and can record the date of
 * death. Opening it builds five tabs with a placeholder and starts a reload, which queries the
 * registers one after another, turns the rows into cards and then redraws all the tabs at once. A
 * card opens a preview whose edit action shows the form and then runs the reload again. One tab
 * index from 0 to 4 links the enum, the tab names, the labels, the queries and the card builders,
 * so their orders must agree. The work runs in coroutines that may outlast the dialog, so they
 * hold a QPointer to it and test it after a wait.
 */
#include "features/families/presentation/widgets/sacrament_link_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/registers/register_field_roles.h"
#include "core/widgets/visuals/sacrament_visuals.h"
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
#include <QCoreApplication>

namespace sarvel {

namespace sql = platform::sql;

// What a tab needs to draw one entry, whichever register it came from. The strings are ready for
// display, an empty string in lines is left out when drawn, and open runs on a click after the
// Card itself is gone, so it must own what it uses.
struct SacramentLinkDialog::Card {
  QString id;
  QString header;
  QString date;
  QStringList lines;
  std::function<void()> open;
};

namespace {

// Indexed by tab and in the order of SacramentLinkType. The names become part of the widgets'
// object names, such as "linkTab_baptism", so they are not translated.
const char *const kLinkTabNames[] = {"baptism", "firstCommunion", "confirmation", "marriage", "funeral"};

// An absent or blank value gives an empty string, which fill() drops, so no label stands without a
// value. With the label "Uwagi: %1" and the value "abc" the result is "• Uwagi: abc". The value is
// trimmed only for the test and is shown as stored.
QString linkLine(const QString &label, const std::optional<QString> &value) {
  return value && !value->trimmed().isEmpty() ? QStringLiteral("• ") + QString(label).arg(*value) : QString();
}

// A missing date and a date that is present but invalid both come out as "—".
QString linkOptDate(const std::optional<QDateTime> &d) { return d ? SacramentLinkDialog::fmtDate(*d) : QStringLiteral("—"); }

QString linkOr(const QString &v, const QString &empty) { return v.isEmpty() ? empty : v; }

}  // namespace

// The conversion to local time comes before the day is taken, because the two can differ: 23:30
// UTC on 9 March is 10.03 in a zone one hour ahead.
QString SacramentLinkDialog::fmtDate(const QDateTime &when) {
  if (!when.isValid()) return QStringLiteral("—");
  return when.toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

// Both names must match, so a shared surname is not enough. " Anna " and "anna" count as equal,
// while inner spaces and diacritics still make a difference.
bool SacramentLinkDialog::spouseMatches(const QString &first, const QString &last, const FamilyMember &m) {
  return first.trimmed().toLower() == m.firstName.trimmed().toLower() &&
         last.trimmed().toLower() == m.lastName.trimmed().toLower();
}

// The row comes back without a parent, so the caller has to put it into a layout. The buttons
// belong to owner, and they keep a pointer to the container, which must therefore outlive them.
QHBoxLayout *SacramentLinkDialog::badges(QWidget *owner, platform::state::ProviderContainer &container,
                                         const FamilyMember &m, bool withMarriage) {
  auto *row = new QHBoxLayout;
  // The click handlers capture this guard by value, along with a plain pointer to the container,
  // because the references seen by the local lambda end when this function returns.
  QPointer<QWidget> guard(owner);
  auto *c = &container;
  // `colourKey` is the register's Polish name, which picks the badge's colour in every language.
  const auto badge = [&](const QString &colourKey, const QString &label, SacramentLinkType type, int index) {
    auto *b = new QPushButton(label, owner);
    // The member's id keeps the names apart when several members' badges are on one screen, for
    // example "cardBadge_marriage_" followed by the id.
    b->setObjectName(QStringLiteral("cardBadge_") + QString::fromLatin1(kLinkTabNames[index]) + QLatin1Char('_') + m.id);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 9px; padding: 1px 8px; }")
                         .arg(SacramentVisuals::badgeBorder(colourKey).name()));
    // Each button holds its own copy of the member, so the dialog opens with the data as it was
    // when the badges were made. Badges have to be rebuilt to pick up a later change.
    const FamilyMember member = m;
    QObject::connect(b, &QPushButton::clicked, owner, [guard, c, type, member] {
      // The click cannot wait for a coroutine, so the task is detached and the handler returns
      // while the dialog is still open.
      if (guard) platform::state::detach(SacramentLinkDialog::show(guard, *c, type, member));
    });
    row->addWidget(b);
  };
  // The first argument stays untranslated because it is the colour key, and the last is the index
  // into kLinkTabNames, which must equal the value of the enum beside it.
  badge(QStringLiteral("Chrzty"), QCoreApplication::translate("SacramentLinkDialog", "Chrzty"), SacramentLinkType::baptism, 0);
  badge(QStringLiteral("I Komunia"), QCoreApplication::translate("SacramentLinkDialog", "I Komunia"),
        SacramentLinkType::firstCommunion, 1);
  badge(QStringLiteral("Bierzmowania"), QCoreApplication::translate("SacramentLinkDialog", "Bierzmowania"),
        SacramentLinkType::confirmation, 2);
  if (withMarriage)
    badge(QStringLiteral("Małżeństwa"), QCoreApplication::translate("SacramentLinkDialog", "Małżeństwa"), SacramentLinkType::marriage, 3);
  // Only the badge depends on the flag. The dialog has its funeral tab for the living too, and
  // that is where they can be marked as deceased.
  if (m.isDeceased)
    badge(QStringLiteral("Pogrzeby"), QCoreApplication::translate("SacramentLinkDialog", "Pogrzeby"), SacramentLinkType::funeral, 4);
  return row;
}

// The order matters: pages_ must hold all five columns before reload() is started at the end,
// since filling a tab indexes into it. The parameter member is moved from, so the body reads
// member_. A null route is allowed and leaves the close button without effect.
SacramentLinkDialog::SacramentLinkDialog(platform::state::ProviderContainer &container, SacramentLinkType type,
                                         FamilyMember member, ModalRoute *route, QWidget *parent)
    : QWidget(parent), container_(container), member_(std::move(member)), route_(route) {
  setObjectName(QLatin1StringView("sacramentLinkDialog"));
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QLatin1StringView("sacramentLinkTabs"));
  // In the order of SacramentLinkType, since the loop below pairs each label with the page of the
  // same index.
  const QStringList labels{QCoreApplication::translate("SacramentLinkDialog", "Chrzest"),
                           QCoreApplication::translate("SacramentLinkDialog", "I Komunia"),
                           QCoreApplication::translate("SacramentLinkDialog", "Bierzmowanie"),
                           QCoreApplication::translate("SacramentLinkDialog", "Ślub"),
                           QCoreApplication::translate("SacramentLinkDialog", "Zgon / Pogrzeb")};
  for (int i = 0; i < 5; ++i) {
    auto *scroll = new QScrollArea;
    // Lets the page follow the width of the scroll area, so that cards fill the line and long
    // messages wrap.
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("linkTab_") + QString::fromLatin1(kLinkTabNames[i]));
    auto *column = new QVBoxLayout(page);
    column->setSpacing(8);
    // Stands in until the first reload finishes; fill() removes it with whatever else the column
    // holds.
    column->addWidget(new QLabel(QCoreApplication::translate("SacramentLinkDialog", "Wczytywanie...")));
    // The page gets its layout before this call, as QScrollArea requires: a layout added
    // afterwards would leave the page invisible.
    scroll->setWidget(page);
    tabs_->addTab(scroll, labels[i]);
    // Pushed in tab order, so pages_[i] is the column of tab i.
    pages_.push_back(column);
  }
  // The enum's value is used directly as the tab index, so funeral, the fifth, selects tab 4.
  tabs_->setCurrentIndex(int(type));
  tabs_->setFixedHeight(360);
  tabs_->setStyleSheet(QStringLiteral("QTabBar::tab:selected { color: #102C57; font-weight: bold; }"));
  auto *close = new QPushButton(QCoreApplication::translate("SacramentLinkDialog", "Zamknij"));
  close->setObjectName(QLatin1StringView("linkClose"));
  connect(close, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  AppDialog::Params frame;
  // Only the first name goes through the translated pattern and the last name is appended, which
  // gives "Sakramenty: Anna Nowak".
  frame.title = QCoreApplication::translate("SacramentLinkDialog", "Sakramenty: %1").arg(member_.firstName) + QLatin1Char(' ') + member_.lastName;
  frame.icon = WidgetIcon::document;
  frame.content = tabs_;
  frame.actions = std::vector<QWidget *>{close};
  frame.width = 650;
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new AppDialog(frame, this));
  // A QCoro task starts running at once, up to its first real wait, so this call stays last, when
  // every widget it may touch exists.
  platform::state::detach(reload());
}

SacramentLinkDialog::~SacramentLinkDialog() { *alive_ = false; }

// Expects a column that fill() has just cleared, since it only adds widgets. Tabs 0 to 3 have
// fixed texts, while the funeral tab chooses by the member's state.
void SacramentLinkDialog::showEmpty(int tab) {
  struct Empty {
    QString title;
    QString message;
  };
  // Four entries for tabs 0 to 3 in tab order; index 4 would be out of range, hence the test
  // below.
  const Empty empties[] = {
      {QCoreApplication::translate("SacramentLinkDialog", "Brak aktu chrztu w księdze parafialnej"),
       QCoreApplication::translate("SacramentLinkDialog", "Osoba może być ochrzczona w innej parafii lub akt nie został jeszcze wprowadzony do księgi.")},
      {QCoreApplication::translate("SacramentLinkDialog", "Brak wpisu I Komunii Świętej w księdze parafialnej"),
       QCoreApplication::translate("SacramentLinkDialog", "Osoba mogła przystąpić do I Komunii w innej parafii lub wpis nie został jeszcze wprowadzony do księgi.")},
      {QCoreApplication::translate("SacramentLinkDialog", "Brak aktu bierzmowania w księdze parafialnej"),
       QCoreApplication::translate("SacramentLinkDialog", "Sakrament mógł zostać przyjęty w innej parafii lub oczekuje na wpis.")},
      {QCoreApplication::translate("SacramentLinkDialog", "Brak aktu ślubu w księdze małżeństw"),
       QCoreApplication::translate("SacramentLinkDialog", "Ślub kościelny mógł zostać zawarty w innej parafii lub osoba jest stanu wolnego.")},
  };
  QString title, message;
  if (tab < 4) {
    title = empties[tab].title;
    message = empties[tab].message;
  } else if (member_.isDeceased) {
    title = QCoreApplication::translate("SacramentLinkDialog", "Osoba oznaczona jako zmarła (brak wpisu w księdze)");
    // The register has no entry, so the date comes from the member's own record, with "—" if none
    // is stored there.
    message = QCoreApplication::translate("SacramentLinkDialog", "Data zgonu w kartotece: %1").arg(linkOptDate(member_.dateOfDeath));
  } else {
    title = QCoreApplication::translate("SacramentLinkDialog", "Osoba żyjąca");
    message = QCoreApplication::translate("SacramentLinkDialog", "Brak aktu zgonu w księdze zmarłych parafii.");
  }
  // The label renders this as rich text, so both strings are escaped; otherwise a "<" or "&" in a
  // translation would be read as markup.
  auto *box = new QLabel(QStringLiteral("<div align='center'><b style='font-size:14pt'>") + title.toHtmlEscaped() +
                         QStringLiteral("</b><br><span style='color:grey; font-size:12pt'>") + message.toHtmlEscaped() +
                         QStringLiteral("</span></div>"));
  box->setObjectName(QStringLiteral("linkEmpty_") + QString::fromLatin1(kLinkTabNames[tab]));
  box->setWordWrap(true);
  box->setAlignment(Qt::AlignCenter);
  pages_[std::size_t(tab)]->addWidget(box);
  // The button exists only while the register has no funeral entry, because fill() comes here only
  // for an empty list. A member already marked as deceased gets the same action under a label
  // about changing the date.
  if (tab == 4) {
    auto *mark = new QPushButton(member_.isDeceased ? QCoreApplication::translate("SacramentLinkDialog", "Zmień datę zgonu")
                                                    : QCoreApplication::translate("SacramentLinkDialog", "Oznacz jako zmarłą / podaj datę zgonu"));
    mark->setObjectName(QLatin1StringView("linkMarkDeceased"));
    QPointer<SacramentLinkDialog> self(this);
    connect(mark, &QPushButton::clicked, this, [self] {
      if (self) platform::state::detach(self->markDeceased());
    });
    pages_[std::size_t(tab)]->addWidget(mark, 0, Qt::AlignHCenter);
  }
  // Takes up the free height so that the text stays at the top. It is a layout item without a
  // widget, which fill() also removes.
  pages_[std::size_t(tab)]->addStretch();
}

// Replaces the whole content of one tab and may be called any number of times. An empty list leads
// to the explanatory text instead of cards.
void SacramentLinkDialog::fill(int tab, const std::vector<Card> &cards) {
  QVBoxLayout *column = pages_[std::size_t(tab)];
  // takeAt(0) shifts the remaining items down and returns null once the column is empty, which
  // ends the loop.
  while (auto *item = column->takeAt(0)) {
    if (auto *w = item->widget()) {
      // The widget remains a child of the page after leaving the layout, so it is hidden at once;
      // it would otherwise show over the new cards until the event loop deletes it.
      w->hide();
      w->deleteLater();
    }
    // takeAt hands over ownership of the layout item, and deleting that item does not delete its
    // widget.
    delete item;
  }
  if (cards.empty()) {
    showEmpty(tab);
    return;
  }
  for (const Card &c : cards) {
    // The first line of the button joins header and date, and the detail lines follow it, each on
    // its own line and without the empty ones.
    QStringList lines{c.header + QStringLiteral("    ") + c.date + QStringLiteral("  ›")};
    for (const QString &l : c.lines)
      if (!l.isEmpty()) lines << l;
    auto *card = new QPushButton(lines.join(QLatin1Char('\n')));
    card->setObjectName(QStringLiteral("linkCard_") + QString::fromLatin1(kLinkTabNames[tab]) + QLatin1Char('_') + c.id);
    card->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px; border: 1px solid #d8d2c4; "
                                       "border-radius: 8px; }"));
    // Copied because the cards belong to the running reload and are gone by the time of a click.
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

// Builds the callback that a preview runs for editing. It can be called more than once, and each
// call starts its own wait on the form.
std::function<void()> linkEditThen(QPointer<SacramentLinkDialog> self, platform::state::ProviderContainer *container,
                                   LinkEditCall showEdit) {
  return [self, container, showEdit]() {
    // The coroutine takes its data as parameters, which are copied into its frame. Captures would
    // live in the temporary lambda object, which is destroyed while the form is still open.
    platform::state::detach([](QPointer<SacramentLinkDialog> dialog, platform::state::ProviderContainer *c,
                               LinkEditCall edit) -> QCoro::Task<> {
      if (!dialog) co_return;
      auto editing = edit(dialog, *c);
      // The form's result is not looked at, so the tabs are queried again after a cancelled edit
      // as well.
      co_await editing;
      // The dialog may have been closed while the form was open, and then there is nothing to
      // redraw.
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
  // Points at a table of the database given to linkQuery, which must stay alive as long as this is
  // used; reload() keeps its handle across the wait.
  const sql::Table *table;
  sql::SelectQuery query;
};

// The tab index selects both the table and the condition. The two must belong together, because
// linkCards() later maps the rows with the kind of the same index.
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
      // A second condition joins the name here, so first communions flagged as deleted give no
      // card.
      q.where = registers::personNamed(t, FirstCommunionKind::fields(), f, l) && t.isDeleted().eq(false);
      return {&t, q};
    }
    case 2: {
      const auto &t = database.confirmations();
      q.where = registers::personNamed(t, ConfirmationKind::fields(), f, l);
      return {&t, q};
    }
    case 3:
      // The query stays without a condition, so the whole register is read and linkCards() sorts
      // out the entries by spouse.
      return {&database.marriages(), q};
    // Stands for tab 4 and gives the switch a return on every path.
    default: {
      const auto &t = database.funerals();
      q.where = registers::personNamed(t, FuneralKind::fields(), f, l);
      return {&t, q};
    }
  }
}

}  // namespace

// Collects the cards of all tabs first and draws them together, so the old content stays visible
// until the last register has been read. The names come from member_ as it was when the dialog
// opened.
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
      // Kept as a named local, since its table is needed again after the wait.
      const LinkQuery query = linkQuery(*database, tab, f, l);
      auto reading = database->selectRaw(*query.table, query.query);
      const sql::QueryResult rows = co_await reading;
      // While the query ran the dialog may have been deleted, and linkCards() uses its members.
      if (!self) co_return;
      found[std::size_t(tab)] = self->linkCards(tab, *query.table, rows);
    } catch (...) {
      // A failure while reading or mapping one register ends here, so the other tabs still load.
      // This tab then gets the same text as one without entries.
      found[std::size_t(tab)].clear();
    }
    // The handler above may also run after the dialog is gone, so the guard is tested on this path
    // too.
    if (!self) co_return;
  }
  // No wait lies between these calls, so the test above holds for all five.
  for (int i = 0; i < 5; ++i) self->fill(i, found[std::size_t(i)]);
}

// Must get the rows of the table that belongs to tab, because the index alone decides how they are
// mapped. Every case takes the same path: row to entity, entity to an edit callback, then a card
// whose open action shows the preview with that callback.
std::vector<SacramentLinkDialog::Card> SacramentLinkDialog::linkCards(int tab, const platform::sql::Table &table,
                                                                      const platform::sql::QueryResult &rows) {
  // The card actions outlive this call, so they capture the guard and a copy of the entry rather
  // than references to anything local.
  QPointer<SacramentLinkDialog> self(this);
  auto *container = &container_;
  std::vector<Card> cards;
  switch (tab) {
    case 0:
      for (const auto &row : BaptismKind::Table::mapAll(rows, table.info())) {
        const Baptism b = BaptismKind::fromRow(row);
        // The line is left out only when both first names are empty. With Jan and Maria Nowak it
        // reads "• Rodzice: Jan Nowak i Maria Nowak", and trimming removes the space left by a
        // missing half of a name.
        const QString parents =
            b.father().firstName().isEmpty() && b.mother().firstName().isEmpty()
                ? QString()
                : QCoreApplication::translate("SacramentLinkDialog", "• Rodzice: %1").arg((b.father().firstName() + QLatin1Char(' ') + b.father().lastName()).trimmed()) +
                      QStringLiteral(" i ") + (b.mother().firstName() + QLatin1Char(' ') + b.mother().lastName()).trimmed();
        auto edit = [b](QWidget *ctx, platform::state::ProviderContainer &c) {
          return BaptismFormDialog::show(ctx, c, BaptismFormDialog::Input{b, b.parishId(), false});
        };
        // The lambda, specific to this kind, turns into the type-erased LinkEditCall here, so the
        // waiting and reloading are shared by all kinds.
        auto onEdit = linkEditThen(self, container, edit);
        cards.push_back({b.id(), QCoreApplication::translate("SacramentLinkDialog", "Akt chrztu nr: %1").arg(b.baptismNumber()),
                         QCoreApplication::translate("SacramentLinkDialog", "Data chrztu: %1").arg(fmtDate(b.baptismDate())),
                         {QCoreApplication::translate("SacramentLinkDialog", "• Data urodzenia: %1").arg(linkOptDate(b.birthDate())),
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Miejsce urodzenia: %1"), b.birthPlace()), parents,
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Uwagi: %1"), b.notes())},
                         [self, container, b, onEdit] {
                           if (self) platform::state::detach(BaptismPreviewDialog::show(self, *container, b, onEdit));
                         }});
      }
      break;
    case 1:
      for (const auto &row : FirstCommunionKind::Table::mapAll(rows, table.info())) {
        const FirstCommunion e = FirstCommunionKind::fromRow(row);
        // The father's first name is followed by the last name of the entry itself and the mother
        // appears by first name alone, as in "• Rodzice: Jan Nowak i Maria".
        const QString parents = e.fatherName.value_or(QString()).isEmpty() && e.motherName.value_or(QString()).isEmpty()
                                    ? QString()
                                    : QCoreApplication::translate("SacramentLinkDialog", "• Rodzice: %1").arg(e.fatherName.value_or(QString())) + QLatin1Char(' ') +
                                          e.lastName + QStringLiteral(" i ") + e.motherName.value_or(QString());
        auto edit = [e](QWidget *ctx, platform::state::ProviderContainer &c) {
          return FirstCommunionFormDialog::show(ctx, c, FirstCommunionFormDialog::Input{e, e.parishId, false});
        };
        auto onEdit = linkEditThen(self, container, edit);
        // Without a certificate number the header falls back to the sacrament's name, so it does
        // not end in an empty number.
        cards.push_back({e.id, e.certificateNumber.isEmpty() ? QCoreApplication::translate("SacramentLinkDialog", "I Komunia Święta")
                                                             : QCoreApplication::translate("SacramentLinkDialog", "Zaświadczenie nr: %1").arg(e.certificateNumber),
                         QCoreApplication::translate("SacramentLinkDialog", "Data: %1").arg(fmtDate(e.communionDate)),
                         {e.birthDate ? QCoreApplication::translate("SacramentLinkDialog", "• Data urodzenia: %1").arg(fmtDate(*e.birthDate)) : QString(),
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Miejsce: %1"), e.placeOfCommunion),
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Szafarz: %1"), e.celebrantName), parents,
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Uwagi: %1"), e.notes)},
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
        cards.push_back({e.id, QCoreApplication::translate("SacramentLinkDialog", "Akt bierzmowania nr: %1").arg(linkOr(e.certificateNumber, QStringLiteral("—"))),
                         QCoreApplication::translate("SacramentLinkDialog", "Data: %1").arg(fmtDate(e.dateOfConfirmation)),
                         {linkLine(QCoreApplication::translate("SacramentLinkDialog", "Imię z bierzmowania: %1"), e.confirmationName),
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Szafarz: %1"), e.givenBy), linkLine(QCoreApplication::translate("SacramentLinkDialog", "Świadek: %1"), e.witness)},
                         [self, container, e, onEdit] {
                           if (self) platform::state::detach(ConfirmationPreviewDialog::show(self, *container, e, onEdit));
                         }});
      }
      break;
    case 3:
      for (const auto &row : MarriageKind::Table::mapAll(rows, table.info())) {
        const Marriage m = MarriageKind::fromRow(row);
        // The query did not narrow the marriages, so this is where the others drop out. An entry
        // is kept if the member matches the husband or the wife, with both names compared against
        // the same spouse.
        if (!spouseMatches(m.husbandFirstName, m.husbandLastName, member_) &&
            !spouseMatches(m.wifeFirstName, m.wifeLastName, member_))
          continue;
        auto edit = [m](QWidget *ctx, platform::state::ProviderContainer &c) {
          return MarriageEditDialog::show(ctx, c, MarriageEditDialog::Input{m, m.parishId, false});
        };
        auto onEdit = linkEditThen(self, container, edit);
        cards.push_back({m.id, QCoreApplication::translate("SacramentLinkDialog", "Akt małżeństwa nr: %1").arg(linkOr(m.certificateNumber, QStringLiteral("—"))),
                         QCoreApplication::translate("SacramentLinkDialog", "Data ślubu: %1").arg(fmtDate(m.marriageDate)),
                         {QCoreApplication::translate("SacramentLinkDialog", "• Małżonkowie: %1").arg(m.husbandFirstName) + QLatin1Char(' ') + m.husbandLastName +
                              QStringLiteral(" i ") + m.wifeFirstName + QLatin1Char(' ') + m.wifeLastName,
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Miejsce ślubu: %1"), m.marriagePlace)},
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
        // The act number, funeral date, places and cause are looked up by role through the kind's
        // field list, while the id and the date of death are read straight from the entry.
        cards.push_back({e.id, QCoreApplication::translate("SacramentLinkDialog", "Akt zgonu / pogrzebu nr: %1").arg(linkOr(registers::roleText(fields, e, registers::FieldRole::ActNumber), QStringLiteral("—"))),
                         QCoreApplication::translate("SacramentLinkDialog", "Data pogrzebu: %1").arg(fmtDate(registers::roleDate(fields, e))),
                         {QCoreApplication::translate("SacramentLinkDialog", "• Data zgonu: %1").arg(fmtDate(e.deathDate)),
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Miejsce zgonu: %1"), registers::roleOptional(fields, e, registers::FieldRole::DeathPlace)),
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Cmentarz / Miejsce spoczynku: %1"), registers::roleOptional(fields, e, registers::FieldRole::Place)),
                          linkLine(QCoreApplication::translate("SacramentLinkDialog", "Przyczyna zgonu: %1"), registers::roleOptional(fields, e, registers::FieldRole::DeathCause))},
                         [self, container, e, onEdit] {
                           if (self) platform::state::detach(FuneralPreviewDialog::show(self, *container, e, onEdit));
                         }});
      }
      break;
  }
  return cards;
}

// Asks for a date, stores a changed copy of the member and closes the dialog. Cancelling the
// picker leaves the record as it was.
QCoro::Task<> SacramentLinkDialog::markDeceased() {
  QPointer<SacramentLinkDialog> self(this);
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  // Opens the picker on the stored date of death if there is one, so a correction starts from it,
  // and otherwise on today. Both are local days, like the dates shown in the tabs.
  const QDate initial = member_.dateOfDeath ? member_.dateOfDeath->toLocalTime().date() : today;
  // Today is the upper limit, which keeps future dates of death out of the choice.
  auto picking = ValidatedDateField::picker()(this, initial, QDate(1900, 1, 1), today);
  const std::optional<QDate> chosen = co_await picking;
  // Covers two outcomes of the wait: the dialog was deleted meanwhile, or no date was chosen. In
  // both nothing is written.
  if (!self || !chosen) co_return;
  // The changes go into a copy, so member_ keeps its old values even if the update fails.
  FamilyMember copy = self->member_;
  copy.isDeceased = true;
  // Midnight in local time, so that converting back to local time for display gives the chosen day
  // again.
  copy.dateOfDeath = QDateTime(*chosen, QTime(0, 0), Qt::LocalTime);
  copy.updatedAt = platform::system::nowUtc();
  auto repository = self->container_.read(familyRepositoryProvider);
  auto updating = repository->updateMember(copy);
  co_await updating;
  // Reached only once the update has returned without throwing. The dialog may have closed during
  // that wait, and without a route there is nothing to pop.
  if (self && self->route_) self->route_->pop();
}

// The member is taken by value, so the coroutine's frame owns it for as long as the dialog is
// open. The container is held by reference and must outlive the dialog.
QCoro::Task<> SacramentLinkDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                        SacramentLinkType type, FamilyMember member) {
  // The route exists only when the dialog is being built, so it is passed in here; the dialog
  // needs it to close itself.
  std::function<QWidget *(ModalRoute *)> build = [&container, type, member](ModalRoute *route) -> QWidget * {
    return new SacramentLinkDialog(container, type, member, route);
  };
  auto showing = showPremiumDialog<bool>(context, build);
  // The result is dropped, so callers learn only that the dialog has closed.
  co_await showing;
}

}  // namespace sarvel
