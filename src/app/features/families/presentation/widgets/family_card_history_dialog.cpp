/*
 * Shows the archived yearly versions of one household's card and its audit log on two tabs, and
 * opens a short summary of a version on request. The constructor builds the fixed frame once,
 * creates the watcher and fills the lists; after that a change in a watched provider or a new set
 * of filters leads back to redraw, which rewrites the filter controls from filters_ and rebuilds
 * both lists. The filters act on the audit list alone. The date picker and the summary run as
 * coroutines that may outlast the dialog, so both hold a guarded pointer and test it after
 * waiting.
 */
#include "features/families/presentation/widgets/family_card_history_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/validated_date_field.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/family_card_couples_table.h"
#include "data/local/tables/family_card_people_table.h"
#include "features/families/presentation/providers/family_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/sql/database.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Sets the order of the choices in the entity box, below the "Wszystkie" entry. Each type travels
// as its int in the item data, so reordering this table does not disturb the filter. A type left
// out here cannot be chosen, and a filter set to it from code would find no matching item and
// leave the box blank.
const AuditEntityType kHistoryTypes[] = {
    AuditEntityType::family,           AuditEntityType::familyMember,          AuditEntityType::familyCard,
    AuditEntityType::familyCardVersion, AuditEntityType::familyCardPerson,     AuditEntityType::familyCardCouple,
    AuditEntityType::familyCardChild,  AuditEntityType::familyCardOtherResident, AuditEntityType::familyCardReport};
const AuditAction kHistoryActions[] = {AuditAction::create, AuditAction::update, AuditAction::delete_, AuditAction::view,
                                       AuditAction::export_, AuditAction::print,  AuditAction::restore};

// Both pointers refer to string literals, so nothing has to be freed. The symbol is UTF-8 and must
// be read with fromUtf8; the colour is plain ASCII in the #RRGGBB form that QColor parses.
struct HistoryActionLook {
  const char *symbol;
  const char *colour;
};

// Chooses the round icon of an audit entry. The switch has no default branch, which lets a
// compiler warn when a new action is added without a look of its own.
HistoryActionLook historyLook(AuditAction a) {
  switch (a) {
    case AuditAction::create: return {"+", "#4CAF50"};
    case AuditAction::update: return {"✎", "#102C57"};
    case AuditAction::delete_: return {"✕", "#B3261E"};
    case AuditAction::view: return {"◉", "#9E9E9E"};
    case AuditAction::export_: return {"⭳", "#FF9800"};
    case AuditAction::print: return {"⎙", "#2196F3"};
    case AuditAction::restore: return {"↺", "#009688"};
  }
  // Reached when the value matches no case, for example a number cast to the enum; such an entry
  // gets the same look as an update.
  return {"✎", "#102C57"};
}

// Empties a list before it is filled again. takeAt gives up the layout item but not the widget it
// holds, so the two are released separately; a stretch has no widget and loses just its item.
void historyClear(QVBoxLayout *list) {
  while (auto *item = list->takeAt(0)) {
    if (auto *w = item->widget()) {
      // deleteLater takes effect when control returns to the event loop. Without hiding it first,
      // the old row could still be painted among the new ones until then.
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
}

QLabel *historyCentred(const QString &text, const QString &name) {
  auto *l = new QLabel(text);
  l->setObjectName(name);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  return l;
}

QString historyErrorText(const std::exception_ptr &e) { return QCoreApplication::translate("FamilyCardHistoryDialog", "Błąd: %1").arg(describeError(e)); }

}  // namespace

// The emptiness and validity tests come first, so the date is taken from a real moment. The
// conversion to local time comes before the day is cut out: 23:30 UTC on 5 January reads 06.01 in
// a zone one hour ahead.
QString FamilyCardHistoryDialog::dateText(const std::optional<QDateTime> &when) {
  if (!when || !when->isValid() || when->date().year() == 0) return QStringLiteral("—");
  return when->toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

// Every set filter must match for an entry to be kept, and an unset one lets everything through.
// Both date bounds are strict and are compared in local time. With from and to both on 10 June, an
// entry of 10 June 15:20 stays, while one of 11 June 00:00 is dropped. The result holds copies, so
// it does not depend on the source list afterwards.
std::vector<FamilyAuditLog> FamilyCardHistoryDialog::filtered(const std::vector<FamilyAuditLog> &entries,
                                                              const FamilyAuditFilters &f) {
  std::vector<FamilyAuditLog> out;
  for (const auto &e : entries) {
    const QDateTime at = e.timestamp.toLocalTime();
    if (f.from && !(at > QDateTime(*f.from, QTime(0, 0), Qt::LocalTime))) continue;
    if (f.to && !(at < QDateTime(*f.to, QTime(0, 0), Qt::LocalTime).addSecs(24 * 3600))) continue;
    if (f.entityType && e.entityType != *f.entityType) continue;
    if (f.action && e.action != *f.action) continue;
    out.push_back(e);
  }
  return out;
}

// The container is kept by reference and must outlive the dialog. The order of the steps matters:
// redraw writes to the buttons, boxes and both list layouts and reads through ref_, so all of them
// have to exist before it is called at the end.
FamilyCardHistoryDialog::FamilyCardHistoryDialog(platform::state::ProviderContainer &container, QString familyId,
                                                 ModalRoute *route, QWidget *parent)
    : QWidget(parent), container_(container), familyId_(std::move(familyId)), route_(route) {
  setObjectName(QLatin1StringView("familyCardHistoryDialog"));
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  auto *bar = new QHBoxLayout;
  fromButton_ = new QPushButton(content);
  fromButton_->setObjectName(QLatin1StringView("historyFrom"));
  toButton_ = new QPushButton(content);
  toButton_->setObjectName(QLatin1StringView("historyTo"));
  entityBox_ = new QComboBox(content);
  entityBox_->setObjectName(QLatin1StringView("historyEntityType"));
  entityBox_->setToolTip(QCoreApplication::translate("FamilyCardHistoryDialog", "Typ encji"));
  // The data value -1 stands for no filter. The entry is added first because redraw selects index
  // 0 when no type is set; the action box follows the same rule.
  entityBox_->addItem(QCoreApplication::translate("FamilyCardHistoryDialog", "Wszystkie"), -1);
  for (const auto t : kHistoryTypes) entityBox_->addItem(AuditEntityTypeExtension::displayText(t), int(t));
  actionBox_ = new QComboBox(content);
  actionBox_->setObjectName(QLatin1StringView("historyAction"));
  actionBox_->setToolTip(QCoreApplication::translate("FamilyCardHistoryDialog", "Akcja"));
  actionBox_->addItem(QCoreApplication::translate("FamilyCardHistoryDialog", "Wszystkie"), -1);
  for (const auto a : kHistoryActions) actionBox_->addItem(AuditActionExtension::label(a), int(a));
  clearButton_ = new QPushButton(QCoreApplication::translate("FamilyCardHistoryDialog", "Wyczyść filtry"), content);
  clearButton_->setObjectName(QLatin1StringView("historyClearFilters"));
  bar->addWidget(fromButton_);
  bar->addWidget(toButton_);
  bar->addWidget(entityBox_);
  bar->addWidget(actionBox_);
  bar->addWidget(clearButton_);
  bar->addStretch();
  column->addLayout(bar);
  // The click handlers and the watcher's callback share this guarded pointer, which turns null
  // once the dialog is destroyed.
  QPointer<FamilyCardHistoryDialog> self(this);
  connect(fromButton_, &QPushButton::clicked, this, [self] {
    // A slot cannot wait for a coroutine, so detach lets the picking run on by itself after the
    // click has been handled.
    if (self) platform::state::detach(self->pickDate(true));
  });
  connect(toButton_, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->pickDate(false));
  });
  // The activated signal comes from a choice made by the user and not from setCurrentIndex. That
  // is why redraw can set the box from filters_ without starting this handler again.
  connect(entityBox_, &QComboBox::activated, this, [this](int i) {
    FamilyAuditFilters f = filters_;
    const int v = entityBox_->itemData(i).toInt();
    // Turns the item data back into a filter: -1 becomes nullopt, and a value of zero or more
    // becomes the enum value that was stored with the item.
    f.entityType = v < 0 ? std::nullopt : std::optional(AuditEntityType(v));
    setFilters(f);
  });
  connect(actionBox_, &QComboBox::activated, this, [this](int i) {
    FamilyAuditFilters f = filters_;
    const int v = actionBox_->itemData(i).toInt();
    f.action = v < 0 ? std::nullopt : std::optional(AuditAction(v));
    setFilters(f);
  });
  connect(clearButton_, &QPushButton::clicked, this, [this] { setFilters({}); });

  tabs_ = new QTabWidget(content);
  tabs_->setObjectName(QLatin1StringView("historyTabs"));
  // Adds one scrolling tab and returns the layout that the redraw functions fill. The inner widget
  // gets its layout before setWidget, as QScrollArea requires if the content is to be shown.
  const auto listTab = [this](const QString &title, const QString &name) {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *inner = new QWidget;
    inner->setObjectName(name);
    auto *list = new QVBoxLayout(inner);
    scroll->setWidget(inner);
    tabs_->addTab(scroll, title);
    return list;
  };
  versionsList_ = listTab(QCoreApplication::translate("FamilyCardHistoryDialog", "Wersje kartoteki"), QStringLiteral("historyVersions"));
  auditList_ = listTab(QCoreApplication::translate("FamilyCardHistoryDialog", "Historia zmian"), QStringLiteral("historyAudit"));
  column->addWidget(tabs_, 1);

  AppDialog::Params frame;
  frame.title = QCoreApplication::translate("FamilyCardHistoryDialog", "Historia kartoteki rodzinnej");
  frame.subtitle = QCoreApplication::translate("FamilyCardHistoryDialog", "Wersje archiwalne i rejestr zmian");
  frame.icon = WidgetIcon::history;
  frame.content = content;
  frame.width = 900;
  frame.height = 600;
  content->setMinimumHeight(520);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new AppDialog(frame, this));

  // Must come before the first redraw, since the lists are read through it. Later changes in the
  // watched providers arrive in this callback.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [self] {
    if (self) self->redraw();
  });
  redraw();
}

// Ends the watching while all other members still exist. Left to the automatic order, filters_,
// declared after ref_, would be destroyed first, and a late callback could reach a dialog that is
// half gone.
FamilyCardHistoryDialog::~FamilyCardHistoryDialog() { ref_.reset(); }

// Replaces the whole set at once, so a caller that wants to change one filter starts from a copy
// of the current set. The controls follow through redraw, which makes a call from code look the
// same as a choice by the user.
void FamilyCardHistoryDialog::setFilters(FamilyAuditFilters filters) {
  filters_ = std::move(filters);
  redraw();
}

// Opens the picker on the filter's present day, or on today when it is unset, and allows days from
// 1 January 2000 to today. Cancelling leaves the filters as they were.
QCoro::Task<> FamilyCardHistoryDialog::pickDate(bool from) {
  QPointer<FamilyCardHistoryDialog> self(this);
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  const std::optional<QDate> current = from ? filters_.from : filters_.to;
  auto picking = ValidatedDateField::picker()(this, current.value_or(today), QDate(2000, 1, 1), today);
  const std::optional<QDate> chosen = co_await picking;
  if (!self || !chosen) co_return;
  // The copy is taken after the wait and not before it, so other filters changed while the picker
  // was open are kept.
  FamilyAuditFilters f = self->filters_;
  (from ? f.from : f.to) = *chosen;
  self->setFilters(f);
}

void FamilyCardHistoryDialog::redraw() {
  fromButton_->setText(filters_.from ? QCoreApplication::translate("FamilyCardHistoryDialog", "Od: %1").arg(filters_.from->toString(QStringLiteral("dd.MM.yyyy")))
                                     : QCoreApplication::translate("FamilyCardHistoryDialog", "Data od"));
  toButton_->setText(filters_.to ? QCoreApplication::translate("FamilyCardHistoryDialog", "Do: %1").arg(filters_.to->toString(QStringLiteral("dd.MM.yyyy")))
                                 : QCoreApplication::translate("FamilyCardHistoryDialog", "Data do"));
  // findData looks up the index from the stored enum number, so it does not matter where in the
  // box the item stands.
  entityBox_->setCurrentIndex(filters_.entityType ? entityBox_->findData(int(*filters_.entityType)) : 0);
  actionBox_->setCurrentIndex(filters_.action ? actionBox_->findData(int(*filters_.action)) : 0);
  clearButton_->setVisible(filters_.any());
  redrawVersions();
  redrawAudit();
}

// Shows one of four things: the error, a loading line, a note that there are no versions, or the
// cards. Each early return relies on the list having been cleared first.
void FamilyCardHistoryDialog::redrawVersions() {
  historyClear(versionsList_);
  // Besides giving the present value, watching is what brings the dialog back to redraw when the
  // versions change.
  const auto versions = ref_->watch(familyCardVersionsProvider(familyId_));
  if (versions.hasError()) {
    versionsList_->addWidget(historyCentred(historyErrorText(versions.errorPtr()), QStringLiteral("historyVersionsError")));
    return;
  }
  if (!versions.hasValue()) {
    versionsList_->addWidget(historyCentred(QCoreApplication::translate("FamilyCardHistoryDialog", "Wczytywanie..."), QStringLiteral("historyVersionsLoading")));
    return;
  }
  const auto &list = *versions.valueOrNull();
  if (list.empty()) {
    versionsList_->addWidget(historyCentred(QCoreApplication::translate("FamilyCardHistoryDialog", "Brak wersji kartoteki"), QStringLiteral("historyNoVersions")));
    versionsList_->addStretch();
    return;
  }
  // The first version is taken for the current one and gets the tinted background and the chip.
  // This rests on the provider delivering the newest year first; the list is not sorted here.
  bool first = true;
  for (const auto &v : list) {
    auto *card = new QFrame;
    // The style sheet below selects by this very name, so border and background apply to the card
    // and are not passed on to the labels inside it. Name and selector must change together.
    card->setObjectName(QStringLiteral("historyVersion_") + v.id);
    card->setStyleSheet(first ? QStringLiteral("#historyVersion_%1 { background: rgba(214,227,255,0.3); border: 1px solid "
                                               "#c8c8d0; border-radius: 8px; }")
                                    .arg(v.id)
                              : QStringLiteral("#historyVersion_%1 { border: 1px solid #c8c8d0; border-radius: 8px; }").arg(v.id));
    auto *row = new QHBoxLayout(card);
    auto *year = new QLabel(QString::number(v.year));
    // A fixed square of 44 with a corner radius of 22 gives a circle; the two numbers belong
    // together.
    year->setFixedSize(44, 44);
    year->setAlignment(Qt::AlignCenter);
    year->setStyleSheet(QStringLiteral("border-radius: 22px; background: #102C57; color: white; font-weight: bold;"));
    row->addWidget(year);
    QStringList lines{QStringLiteral("<b>") + QCoreApplication::translate("FamilyCardHistoryDialog", "Rok %1").arg(v.year) + QStringLiteral("</b>"),
                      QCoreApplication::translate("FamilyCardHistoryDialog", "Wizyta: %1").arg(dateText(v.visitDate)),
                      QStringLiteral("<small>") + QCoreApplication::translate("FamilyCardHistoryDialog", "Utworzono: %1").arg(dateText(v.createdAt)) + QStringLiteral("</small>")};
    // The note is free text inside a label that renders markup, so it is escaped; otherwise a "<"
    // in it would be read as the start of a tag.
    if (!v.notes.value_or(QString()).isEmpty())
      lines << QStringLiteral("<small><i>Notatki: ") + v.notes->toHtmlEscaped() + QStringLiteral("</i></small>");
    auto *text = new QLabel(lines.join(QStringLiteral("<br>")));
    text->setWordWrap(true);
    row->addWidget(text, 1);
    if (first) {
      auto *chip = new QLabel(QCoreApplication::translate("FamilyCardHistoryDialog", "Aktualna"));
      chip->setObjectName(QLatin1StringView("historyCurrentChip"));
      chip->setStyleSheet(QStringLiteral("background: #102C57; color: white; border-radius: 10px; padding: 2px 10px;"));
      row->addWidget(chip);
    }
    auto *open = new QPushButton(QStringLiteral("⟲"));
    open->setObjectName(QStringLiteral("historyVersionOpen_") + v.id);
    open->setToolTip(QCoreApplication::translate("FamilyCardHistoryDialog", "Historia wersji"));
    QPointer<FamilyCardHistoryDialog> self(this);
    // The handler keeps its own copy, because the list being walked here does not last until the
    // click.
    const auto version = v;
    connect(open, &QPushButton::clicked, this, [self, version] {
      if (self) platform::state::detach(self->showVersionSummary(version));
    });
    row->addWidget(open);
    versionsList_->addWidget(card);
    first = false;
  }
  versionsList_->addStretch();
}

// Goes through the same four states as the versions. The filtering happens in memory on the
// watched log, so a new filter needs no new query of its own. An empty log and filters that match
// nothing give the same message.
void FamilyCardHistoryDialog::redrawAudit() {
  historyClear(auditList_);
  const auto logs = ref_->watch(familyAuditLogsForFamilyProvider(familyId_));
  if (logs.hasError()) {
    auditList_->addWidget(historyCentred(historyErrorText(logs.errorPtr()), QStringLiteral("historyAuditError")));
    return;
  }
  if (!logs.hasValue()) {
    auditList_->addWidget(historyCentred(QCoreApplication::translate("FamilyCardHistoryDialog", "Wczytywanie..."), QStringLiteral("historyAuditLoading")));
    return;
  }
  const auto kept = filtered(*logs.valueOrNull(), filters_);
  if (kept.empty()) {
    auditList_->addWidget(historyCentred(QCoreApplication::translate("FamilyCardHistoryDialog", "Brak wpisów w historii"), QStringLiteral("historyNoEntries")));
    auditList_->addStretch();
    return;
  }
  for (const auto &e : kept) {
    const HistoryActionLook look = historyLook(e.action);
    auto *tile = new QFrame;
    tile->setObjectName(QStringLiteral("historyEntry_") + e.id);
    tile->setStyleSheet(QStringLiteral("#historyEntry_%1 { border: 1px solid #e0dcd0; border-radius: 8px; }").arg(e.id));
    auto *row = new QHBoxLayout(tile);
    auto *icon = new QLabel(QString::fromUtf8(look.symbol));
    icon->setFixedSize(36, 36);
    icon->setAlignment(Qt::AlignCenter);
    // Parsing the colour allows one value to serve twice: "#4CAF50" becomes the background
    // rgba(76,175,80,0.2) and, through name(), the solid colour of the symbol.
    const QColor c(QString::fromLatin1(look.colour));
    icon->setStyleSheet(QStringLiteral("border-radius: 18px; background: rgba(%1,%2,%3,0.2); color: %4; font-weight: bold;")
                            .arg(c.red())
                            .arg(c.green())
                            .arg(c.blue())
                            .arg(c.name()));
    row->addWidget(icon);
    QStringList lines{QStringLiteral("<b>") + AuditActionExtension::label(e.action) + QStringLiteral(" — ") +
                          AuditEntityTypeExtension::displayText(e.entityType) + QStringLiteral("</b>"),
                      QStringLiteral("<small>") + e.timestamp.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) +
                          QStringLiteral("</small>")};
    if (e.userName)
      lines << QStringLiteral("<small><i>") + QCoreApplication::translate("FamilyCardHistoryDialog", "Użytkownik: %1").arg(e.userName->toHtmlEscaped()) + QStringLiteral("</i></small>");
    if (!e.description.value_or(QString()).isEmpty())
      lines << QStringLiteral("<small>") + e.description->toHtmlEscaped() + QStringLiteral("</small>");
    auto *text = new QLabel(lines.join(QStringLiteral("<br>")));
    text->setObjectName(QLatin1StringView("historyEntryText"));
    text->setWordWrap(true);
    row->addWidget(text, 1);
    auditList_->addWidget(tile);
  }
  auditList_->addStretch();
}

// Counts the people and couples of the version that are not marked deleted, then shows them with
// its dates and notes. The version is taken by value, so the coroutine owns it across both reads
// even if the list behind it is rebuilt.
QCoro::Task<> FamilyCardHistoryDialog::showVersionSummary(data::local::FamilyCardVersion version) {
  QPointer<FamilyCardHistoryDialog> self(this);
  auto database = container_.read(appDatabaseProvider);
  const auto &people = database->familyCardPeople();
  platform::sql::SelectQuery pq;
  pq.where = people.versionId().eq(version.id) && people.isDeleted().eq(false);
  // Raw rows, mapped here: no query coroutine of these tables' own.
  auto readingPeople = database->selectRaw(people, pq);
  const platform::sql::QueryResult peopleRows = co_await readingPeople;
  const auto persons = data::local::FamilyCardPeopleTable::mapAll(peopleRows, people.info());
  const auto &couples = database->familyCardCouples();
  platform::sql::SelectQuery cq;
  cq.where = couples.versionId().eq(version.id) && couples.isDeleted().eq(false);
  auto readingCouples = database->selectRaw(couples, cq);
  const platform::sql::QueryResult coupleRows = co_await readingCouples;
  const auto pairs = data::local::FamilyCardCouplesTable::mapAll(coupleRows, couples.info());
  // One test after both reads is enough: between the waits the code uses the local database handle
  // and no member of the dialog.
  if (!self) co_return;
  const int personCount = int(persons.size());
  const int coupleCount = int(pairs.size());
  // The builder captures values alone and no pointer to the history dialog; dateText can be called
  // from it because it is static.
  std::function<QWidget *(ModalRoute *)> build = [version, personCount, coupleCount](ModalRoute *route) -> QWidget * {
    auto *holder = new QWidget;
    holder->setObjectName(QLatin1StringView("versionSummaryDialog"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    const auto info = [column](const QString &label, const QString &value) {
      auto *row = new QHBoxLayout;
      auto *l = new QLabel(QStringLiteral("<b>") + label + QStringLiteral(":</b>"));
      l->setFixedWidth(150);
      auto *v = new QLabel(value);
      // The name contains the translated label, so it changes with the language of the interface.
      v->setObjectName(QStringLiteral("summary_") + label);
      v->setWordWrap(true);
      row->addWidget(l);
      row->addWidget(v, 1);
      row->setContentsMargins(0, 4, 0, 4);
      column->addLayout(row);
    };
    info(QCoreApplication::translate("FamilyCardHistoryDialog", "Wizyta duszpasterska"), dateText(version.visitDate));
    info(QCoreApplication::translate("FamilyCardHistoryDialog", "Utworzono"), dateText(version.createdAt));
    info(QCoreApplication::translate("FamilyCardHistoryDialog", "Ostatnia aktualizacja"), dateText(version.updatedAt));
    info(QCoreApplication::translate("FamilyCardHistoryDialog", "Liczba osób"), QString::number(personCount));
    info(QCoreApplication::translate("FamilyCardHistoryDialog", "Liczba małżeństw"), QString::number(coupleCount));
    if (!version.notes.value_or(QString()).isEmpty()) info(QCoreApplication::translate("FamilyCardHistoryDialog", "Notatki"), *version.notes);
    column->addStretch();
    auto *close = new QPushButton(QCoreApplication::translate("FamilyCardHistoryDialog", "Zamknij"));
    close->setObjectName(QLatin1StringView("summaryClose"));
    // With holder as the context object, the connection ends together with the summary, and the
    // route is not called for a dialog that is gone.
    QObject::connect(close, &QPushButton::clicked, holder, [route] { route->pop(); });
    AppDialog::Params frame;
    frame.title = QCoreApplication::translate("FamilyCardHistoryDialog", "Szczegóły wersji %1").arg(QString::number(version.year));
    frame.subtitle = QCoreApplication::translate("FamilyCardHistoryDialog", "Podsumowanie stanu kartoteki");
    frame.icon = WidgetIcon::history;
    frame.content = content;
    frame.actions = std::vector<QWidget *>{close};
    frame.width = 500;
    auto *outer = new QVBoxLayout(holder);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AppDialog(frame, holder));
    return holder;
  };
  // The summary is opened without being awaited, so this coroutine ends while the summary is still
  // on the screen.
  openPremiumDialog(self, build);
}

// Completes when the dialog is closed; its result is not used. The builder refers to the container
// by reference, so the container has to live until the dialog has been built and closed.
QCoro::Task<> FamilyCardHistoryDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                            QString familyId) {
  std::function<QWidget *(ModalRoute *)> build = [&container, familyId](ModalRoute *route) -> QWidget * {
    return new FamilyCardHistoryDialog(container, familyId, route);
  };
  auto showing = showPremiumDialog<bool>(context, build);
  co_await showing;
}

}  // namespace sarvel
