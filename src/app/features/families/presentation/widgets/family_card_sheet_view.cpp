/*
 * Draws one household's card as a scrolling sheet with header, couple, children, other residents
 * and pastoral visits, and offers buttons to change them. redraw discards the sheet and builds it
 * anew at construction, after setFamily and when the watched members or versions change. The
 * buttons start detached coroutines that open a dialog, write the result and then add an audit
 * entry. Changed members and visits come back through the watched providers, while new household
 * data has to be handed in through setFamily. Work that goes on after a wait tests a guarded
 * pointer or the shared alive_ flag before it uses the view.
 */
#include "features/families/presentation/widgets/family_card_sheet_view.h"
#include "features/families/presentation/widgets/family_form_texts.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/visuals/sacrament_visuals.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/families/data/datasources/family_card_local_datasource.h"
#include "features/families/data/repositories/family_repository_impl.h"
#include "features/families/domain/services/family_card_rules.h"
#include "features/families/domain/services/household_roles.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/families/presentation/widgets/family_card_history_dialog.h"
#include "features/families/presentation/widgets/family_member_edit_dialog.h"
#include "features/families/presentation/widgets/genealogical_tree_widget.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The kind is passed as a plain int to memberRow and decides the row's mark or number, its
// captions, its tooltips and which details stand under the name.
enum SheetKind { kSheetCouple = 0, kSheetChild = 1, kSheetOther = 2 };

// The text is treated as markup, so a caller has to escape any stored value it puts in. An empty
// name leaves the label without an object name.
QLabel *sheetLabel(const QString &html, const QString &name = {}) {
  auto *l = new QLabel(html);
  if (!name.isEmpty()) l->setObjectName(name);
  l->setWordWrap(true);
  return l;
}

// A section heading stays on one line.
QLabel *sheetHeading(const QString &text, const QString &name = {}) {
  auto *l = new QLabel(QStringLiteral("<b>") + text + QStringLiteral("</b>"));
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

// Escapes both parts itself, so callers pass plain text. Text escaped beforehand would show its
// entities literally.
QLabel *sheetCaption(const QString &caption, const QString &value, const QString &name = {}) {
  return sheetLabel(QStringLiteral("<span style='color:#6b6b6b; font-size:8pt; font-weight:bold'>") +
                        caption.toHtmlEscaped() + QStringLiteral("</span><br>") + value.toHtmlEscaped(),
                    name);
}

QFrame *sheetDivider() {
  auto *line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet(QStringLiteral("color: #e0d8c8;"));
  return line;
}

QPushButton *sheetButton(const QString &text, const QString &name, const QString &tooltip = {}) {
  auto *b = new QPushButton(text);
  b->setObjectName(name);
  if (!tooltip.isEmpty()) b->setToolTip(tooltip);
  return b;
}

QString sheetTrimmed(const QLineEdit *field) { return field->text().trimmed(); }

// Turns an empty field into no value, so that a cleared field is stored as absent and not as an
// empty string. The text should be trimmed beforehand, because blanks alone do not count as empty
// here.
std::optional<QString> sheetValue(const QString &text) {
  return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Compares with the Polish status words as they are stored, so it must be given the badge before
// translation. A word that matches none of the three, including the one for an accepted visit,
// gets the green colour.
QString sheetBadgeColour(const QString &badge) {
  if (badge == QLatin1String("Nieobecni")) return QStringLiteral("#FF8F00");
  if (badge == QLatin1String("Odmowa")) return QStringLiteral("#D32F2F");
  // This word has letters outside Latin-1, so it is compared as a UTF-16 literal; a Latin-1 view
  // of its bytes would not match.
  if (badge == QStringLiteral("Przełożona")) return QStringLiteral("#1976D2");
  return QStringLiteral("#2E7D32");
}

// Uses the same words as sheetBadgeColour, and a new status has to be added to both. Anything else
// gets the tick that goes with green.
QString sheetBadgeSymbol(const QString &badge) {
  if (badge == QLatin1String("Nieobecni")) return QStringLiteral("⊘");
  if (badge == QLatin1String("Odmowa")) return QStringLiteral("✕");
  if (badge == QStringLiteral("Przełożona")) return QStringLiteral("↻");
  return QStringLiteral("✓");
}

// Wraps content and buttons in the common dialog frame and returns the same holder, so a builder
// can end with this call. The layout and the frame become children of holder and go away with it.
QWidget *sheetDialogFrame(QWidget *holder, const QString &title, QWidget *content, std::vector<QWidget *> actions,
                          double width) {
  AppDialog::Params frame;
  frame.title = title;
  frame.icon = WidgetIcon::edit;
  frame.content = content;
  frame.actions = std::move(actions);
  frame.width = width;
  auto *outer = new QVBoxLayout(holder);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new AppDialog(frame, holder));
  return holder;
}

}  // namespace

// Builds the parts that stay for the life of the view: the scroll area and body_, the layout in
// which redraw exchanges the sheet. The container is kept by reference and must outlive the view.
FamilyCardSheetView::FamilyCardSheetView(platform::state::ProviderContainer &container, Family family,
                                         std::function<void()> onPrint, QWidget *parent)
    : QWidget(parent), container_(container), family_(std::move(family)), onPrint_(std::move(onPrint)) {
  setObjectName(QLatin1StringView("familyCardSheet"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget(scroll);
  body_ = new QVBoxLayout(inner);
  scroll->setWidget(inner);
  outer->addWidget(scroll);
  QPointer<FamilyCardSheetView> self(this);
  // Has to exist before the first redraw, which reads the members and versions through it.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [self] {
    if (self) self->redraw();
  });
  redraw();
}

// The flag is lowered first, so a visit still being saved learns that the view is gone. The
// watcher is then dropped explicitly, before the members are destroyed, so that no callback
// reaches a view that is partly taken down.
FamilyCardSheetView::~FamilyCardSheetView() {
  *alive_ = false;
  ref_.reset();
}

// The redraw that follows also watches by the new id, so handing in another household switches the
// members and visits as well.
void FamilyCardSheetView::setFamily(Family family) {
  family_ = std::move(family);
  redraw();
}

// Builds everything from the current values and carries nothing over from the old sheet. The
// helper lambdas that capture by reference are called within this function; what is connected to
// buttons captures by value instead.
void FamilyCardSheetView::redraw() {
  if (sheet_) {
    // The old sheet is deleted later and not at once, since a redraw may be triggered while one of
    // its own buttons is still handling a click. Hiding it keeps it from being painted together
    // with the new one.
    body_->removeWidget(sheet_);
    sheet_->hide();
    sheet_->deleteLater();
    sheet_ = nullptr;
  }
  while (auto *item = body_->takeAt(0)) delete item;
  // Both providers are watched before any early return. A change in the visits is therefore
  // noticed even while the members are still loading.
  const auto members = ref_->watch(familyMembersProvider(family_.id));
  const auto versions = ref_->watch(familyCardVersionsProvider(family_.id));
  QPointer<FamilyCardSheetView> self(this);
  // Turns a call on the view into a click handler: it tests the guarded pointer, passes the plain
  // pointer on and lets the coroutine run detached.
  const auto run = [self](auto call) {
    return [self, call] {
      if (self) platform::state::detach(call(self.data()));
    };
  };

  sheet_ = new QFrame;
  sheet_->setObjectName(QLatin1StringView("familyCardSheetCard"));
  sheet_->setMaximumWidth(1100);
  sheet_->setStyleSheet(QStringLiteral("#familyCardSheetCard { border: 1px solid #e0d8c8; border-radius: 12px; }"));
  auto *column = new QVBoxLayout(sheet_);
  column->setContentsMargins(24, 20, 24, 20);
  column->setSpacing(12);
  body_->addWidget(sheet_, 0, Qt::AlignHCenter | Qt::AlignTop);
  body_->addStretch();
  // Keeps the sheet between 320 and 1100 wide with 40 to spare, using the view's width at the time
  // of the redraw: 900 gives 860, 300 gives 320 and 1400 gives 1100.
  sheet_->setMinimumWidth(std::min(1100, std::max(320, width() - 40)));

  // Without the members nothing of the card is drawn, not even the header, because the wedding
  // date there is taken from the couple. A failure of the visits is shown in their own section and
  // leaves the rest in place.
  if (members.hasError()) {
    column->addWidget(sheetLabel(QCoreApplication::translate("FamilyCardSheetView", "Błąd wczytywania danych: %1").arg(describeError(members.errorPtr())),
                                 QStringLiteral("cardSheetError")));
    return;
  }
  if (!members.hasValue()) {
    column->addWidget(sheetLabel(QCoreApplication::translate("FamilyCardSheetView", "Wczytywanie..."), QStringLiteral("cardSheetLoading")));
    return;
  }
  const std::vector<FamilyMember> &list = *members.valueOrNull();
  // Splits the members into father, mother, children and others; the sections below take their
  // people from this split and not from the raw list.
  const HouseholdRoles roles = HouseholdRoles::of(list);

  // 1. Header.
  auto *header = new QHBoxLayout;
  auto *names = new QVBoxLayout;
  auto *nameRow = new QHBoxLayout;
  const QString name = family_.familyName.value_or(QString()).trimmed();
  // The name is put in capitals before it is escaped; the other way round, the names of the
  // entities would be capitalised too. A missing or blank name shows as a dash.
  nameRow->addWidget(sheetLabel(QStringLiteral("<span style='color:#6b6b6b; font-size:8pt; font-weight:bold'>") +
                                    QCoreApplication::translate("FamilyCardSheetView", "NAZWISKO RODZINY") +
                                    QStringLiteral("</span><br><span style='font-size:18pt; font-weight:bold'>") +
                                    (name.isEmpty() ? QStringLiteral("—") : name.toUpper().toHtmlEscaped()) +
                                    QStringLiteral("</span>"),
                                QStringLiteral("cardFamilyName")));
  if (family_.attentionRequired) {
    auto *badge = sheetLabel(QCoreApplication::translate("FamilyCardSheetView", "Uwaga"), QStringLiteral("cardAttention"));
    badge->setToolTip(QCoreApplication::translate("FamilyCardSheetView", "Wymaga uwagi duszpasterskiej"));
    badge->setStyleSheet(QStringLiteral("background: #FB8C00; color: white; border-radius: 9px; padding: 2px 8px;"));
    nameRow->addWidget(badge, 0, Qt::AlignBottom);
  }
  nameRow->addStretch();
  names->addLayout(nameRow);
  const QString address = FamilyCardRules::address(family_);
  names->addWidget(sheetCaption(QCoreApplication::translate("FamilyCardSheetView", "ADRES ZAMIESZKANIA"),
                                address.isEmpty() ? QCoreApplication::translate("FamilyCardSheetView", "Brak adresu w kartotece") : address,
                                QStringLiteral("cardAddress")));
  // The household has no wedding date of its own here; it is worked out from the records of the
  // two spouses, either of whom may be missing.
  names->addWidget(sheetCaption(QCoreApplication::translate("FamilyCardSheetView", "DATA ŚLUBU KOŚCIELNEGO"),
                                FamilyCardRules::date(FamilyCardRules::weddingDate(roles.father, roles.mother)),
                                QStringLiteral("cardWedding")));
  header->addLayout(names, 1);
  auto *actions = new QHBoxLayout;
  // Adds a button to the header row and returns it, so the connection can be made in the same
  // statement.
  const auto action = [&actions](const QString &text, const QString &nameId, const QString &tip) {
    auto *b = sheetButton(text, nameId, tip);
    actions->addWidget(b);
    return b;
  };
  connect(action(QCoreApplication::translate("FamilyCardSheetView", "Edytuj"), QStringLiteral("cardEditHeader"), QCoreApplication::translate("FamilyCardSheetView", "Edytuj nagłówek i adres")),
          &QPushButton::clicked, this, run([](FamilyCardSheetView *s) { return s->editFamilyHeader(); }));
  connect(action(QCoreApplication::translate("FamilyCardSheetView", "Drzewo"), QStringLiteral("cardTree"), QCoreApplication::translate("FamilyCardSheetView", "Drzewo genealogiczne rodziny")),
          &QPushButton::clicked, this, run([](FamilyCardSheetView *s) { return s->openTree(); }));
  connect(action(QCoreApplication::translate("FamilyCardSheetView", "Historia"), QStringLiteral("cardHistory"),
                 QCoreApplication::translate("FamilyCardSheetView", "Historia zmian (Dziennik audytu)")),
          &QPushButton::clicked, this, run([](FamilyCardSheetView *s) { return s->openHistory(); }));
  connect(action(QCoreApplication::translate("FamilyCardSheetView", "Drukuj"), QStringLiteral("cardPrint"), QCoreApplication::translate("FamilyCardSheetView", "Drukuj kartę rodziny")),
          &QPushButton::clicked, this, [self] {
            // The callback is optional, and calling an empty std::function would throw, so it is
            // tested along with the view.
            if (self && self->onPrint_) self->onPrint_();
          });
  header->addLayout(actions);
  column->addLayout(header);
  if (!family_.notes.value_or(QString()).isEmpty()) {
    // The closing bold tag is put where the translation has its placeholder, giving "<b>Uwagi
    // duszpasterskie: </b>" with the escaped note appended. The note itself stays out of arg. This
    // relies on the placeholder standing at the end in each translation.
    auto *notes = sheetLabel(QStringLiteral("<b>") + QCoreApplication::translate("FamilyCardSheetView", "Uwagi duszpasterskie: %1").arg(QStringLiteral("</b>")) + family_.notes->toHtmlEscaped(),
                             QStringLiteral("cardNotes"));
    notes->setStyleSheet(QStringLiteral("background: #FFF8E1; border-radius: 8px; padding: 8px;"));
    column->addWidget(notes);
  }
  column->addWidget(sheetDivider());

  // 2. The couple.
  const auto addButton = [this, run](const QString &text, const QString &nameId, const QString &function,
                                     const QString &role) {
    auto *b = sheetButton(text, nameId);
    // Function and role are words stored in the member's record, so callers pass them
    // untranslated; the button's text alone is translated. They are captured by value, since the
    // click comes long after this function has returned.
    connect(b, &QPushButton::clicked, this, run([function, role](FamilyCardSheetView *s) {
              return s->addNewMember(function, role);
            }));
    return b;
  };
  auto *coupleHead = new QHBoxLayout;
  coupleHead->addWidget(sheetHeading(QCoreApplication::translate("FamilyCardSheetView", "RODZICE / GŁOWA DOMU (MAŁŻONKOWIE)")));
  coupleHead->addStretch();
  // The heading offers to add a spouse just while that place is empty, so a household with both
  // spouses shows neither button.
  if (!roles.father)
    coupleHead->addWidget(addButton(QCoreApplication::translate("FamilyCardSheetView", "Dodaj Męża / Ojca"), QStringLiteral("cardAddHusband"),
                                    QStringLiteral("Ojciec / Mąż"), QStringLiteral("parent")));
  if (!roles.mother)
    coupleHead->addWidget(addButton(QCoreApplication::translate("FamilyCardSheetView", "Dodaj Żonę / Matkę"), QStringLiteral("cardAddWife"),
                                    QStringLiteral("Matka / Żona"), QStringLiteral("parent")));
  column->addLayout(coupleHead);
  const auto spouse = [&](const std::optional<FamilyMember> &m, const QString &label, const QString &mark,
                          const QString &slot, const QString &function) {
    // A spouse who is present gets an ordinary member row, where 1 marks the husband and 2 the
    // wife. Otherwise the place is kept with a note and a button to fill it in.
    if (m) {
      column->addWidget(memberRow(*m, kSheetCouple, slot == QLatin1String("husband") ? 1 : 2));
      return;
    }
    auto *row = new QHBoxLayout;
    row->addWidget(sheetLabel(QStringLiteral("<b>") + mark + QStringLiteral("</b>  ") + QCoreApplication::translate("FamilyCardSheetView", "Brak wpisu dla: %1").arg(label),
                              QStringLiteral("cardEmpty_") + slot));
    row->addStretch();
    row->addWidget(addButton(QCoreApplication::translate("FamilyCardSheetView", "Uzupełnij (%1)").arg(mark), QStringLiteral("cardFill_") + slot,
                             function, QStringLiteral("parent")));
    column->addLayout(row);
  };
  spouse(roles.father, QCoreApplication::translate("FamilyCardSheetView", "MĄŻ / OJCIEC"), QCoreApplication::translate("FamilyCardSheetView", "M."), QStringLiteral("husband"),
         QStringLiteral("Ojciec / Mąż"));
  spouse(roles.mother, QCoreApplication::translate("FamilyCardSheetView", "ŻONA / MATKA (panieńskie)"), QCoreApplication::translate("FamilyCardSheetView", "Ż."), QStringLiteral("wife"),
         QStringLiteral("Matka / Żona"));
  column->addWidget(sheetDivider());

  // 3. Children and 4. other residents.
  const auto section = [&](const QString &title, const QString &buttonText, const QString &buttonName,
                           const QString &function, const QString &role, const std::vector<FamilyMember> &people,
                           int kind, const QString &empty, const QString &emptyName) {
    auto *head = new QHBoxLayout;
    // The heading carries the number of people, and its object name is the button's name with
    // "Heading" added.
    head->addWidget(sheetHeading(title + QStringLiteral(" (") + QString::number(people.size()) + QLatin1Char(')'),
                                 buttonName + QStringLiteral("Heading")));
    head->addStretch();
    head->addWidget(addButton(buttonText, buttonName, function, role));
    column->addLayout(head);
    if (people.empty()) column->addWidget(sheetLabel(empty, emptyName));
    int n = 0;
    // The numbers start at 1 and follow the order of the split list. They are positions on the
    // sheet and not stored values, so they shift when a person is added or removed.
    for (const auto &p : people) column->addWidget(memberRow(p, kind, ++n));
    column->addWidget(sheetDivider());
  };
  // The kind passed here must fit the group of people, since memberRow does not check the role of
  // the person it is given.
  section(QCoreApplication::translate("FamilyCardSheetView", "DZIECI"), QCoreApplication::translate("FamilyCardSheetView", "Dodaj dziecko"), QStringLiteral("cardAddChild"),
          QStringLiteral("Dziecko"), QStringLiteral("child"), roles.children, kSheetChild,
          QCoreApplication::translate("FamilyCardSheetView", "Brak wpisanych dzieci w kartotece rodziny."), QStringLiteral("cardNoChildren"));
  section(QCoreApplication::translate("FamilyCardSheetView", "INNI DOMOWNICY / DALSZA RODZINA"), QCoreApplication::translate("FamilyCardSheetView", "Dodaj domownika"),
          QStringLiteral("cardAddOther"), QStringLiteral("Babcia / Dziadek / Lokator"), QStringLiteral("other"),
          roles.others, kSheetOther, QCoreApplication::translate("FamilyCardSheetView", "Brak innych domowników wpisanych pod tym adresem."),
          QStringLiteral("cardNoOthers"));

  // 5. Pastoral visits.
  auto *visitsHead = new QHBoxLayout;
  visitsHead->addWidget(sheetHeading(QCoreApplication::translate("FamilyCardSheetView", "WIZYTY DUSZPASTERSKIE (KOLĘDA)")));
  visitsHead->addStretch();
  auto *record = sheetButton(QCoreApplication::translate("FamilyCardSheetView", "Odnotuj kolędę"), QStringLiteral("cardRecordVisit"),
                             QCoreApplication::translate("FamilyCardSheetView", "Odnotuj wizytę duszpasterską"));
  connect(record, &QPushButton::clicked, this, run([](FamilyCardSheetView *s) { return s->addKoledaVisit(); }));
  visitsHead->addWidget(record);
  column->addLayout(visitsHead);
  // The visits have their own error, loading and empty states, so the members above stay usable
  // whatever happens to this read.
  if (versions.hasError()) {
    column->addWidget(sheetLabel(QCoreApplication::translate("FamilyCardSheetView", "Błąd historii kolęd: %1").arg(describeError(versions.errorPtr())),
                                 QStringLiteral("cardVisitsError")));
  } else if (!versions.hasValue()) {
    column->addWidget(sheetLabel(QCoreApplication::translate("FamilyCardSheetView", "Wczytywanie..."), QStringLiteral("cardVisitsLoading")));
  } else if (versions.valueOrNull()->empty()) {
    column->addWidget(sheetLabel(QCoreApplication::translate("FamilyCardSheetView", "Brak odnotowanych wizyt duszpasterskich w kartotece."),
                                 QStringLiteral("cardNoVisits")));
  } else {
    // The watched list is const, so a copy is sorted, newest year first. The stable sort keeps
    // versions of the same year in the order in which the provider gave them.
    auto sorted = *versions.valueOrNull();
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.year > b.year; });
    for (const auto &v : sorted) {
      // The status is not a field of its own; it is worked out from the version's note, which
      // addKoledaVisit writes with the matching rule. The text shown beside it is the cleaned
      // note.
      const QString badge = FamilyCardRules::statusBadge(v.notes);
      auto *row = new QFrame;
      row->setObjectName(QStringLiteral("cardVisit_") + v.id);
      auto *line = new QHBoxLayout(row);
      line->setContentsMargins(0, 2, 0, 2);
      auto *tag = sheetLabel(QCoreApplication::translate("FamilyCardSheetView", "KOLĘDA %1").arg(QString::number(v.year)));
      tag->setStyleSheet(QStringLiteral("background: #102C57; color: white; border-radius: 6px; padding: 2px 8px;"));
      line->addWidget(tag);
      line->addWidget(sheetLabel(QCoreApplication::translate("FamilyCardSheetView", "Data wizyty: %1").arg(FamilyCardRules::date(v.visitDate))));
      line->addWidget(sheetLabel(FamilyCardRules::cleanedNotes(v.notes), QStringLiteral("cardVisitNotes")), 1);
      // The Polish word itself serves as the key for the translation, and translate returns it
      // unchanged when no entry exists. Colour and symbol are chosen from the untranslated word,
      // so they do not depend on the language.
      auto *status = sheetLabel(sheetBadgeSymbol(badge) + QLatin1Char(' ') +
                                     QCoreApplication::translate("FamilyCardSheetView", badge.toUtf8().constData()),
                                 QStringLiteral("cardVisitBadge"));
      status->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(sheetBadgeColour(badge)));
      line->addWidget(status);
      column->addWidget(row);
    }
  }
}

// Builds one person's row for any of the three sections. For the couple, number is a marker (1 for
// the husband, any other value for the wife); for children and others it is the position shown
// before the name.
QWidget *FamilyCardSheetView::memberRow(const FamilyMember &m, int kind, int number) {
  auto *row = new QFrame;
  row->setObjectName(QStringLiteral("cardMember_") + m.id);
  row->setStyleSheet(QStringLiteral("#cardMember_%1 { background: #FBF8F2; border-radius: 8px; }").arg(m.id));
  auto *grid = new QHBoxLayout(row);
  grid->setContentsMargins(10, 8, 10, 8);
  if (kind == kSheetCouple) {
    const bool husband = number == 1;
    grid->addWidget(sheetLabel(QStringLiteral("<b>") + QString(husband ? QCoreApplication::translate("FamilyCardSheetView", "M.") : QCoreApplication::translate("FamilyCardSheetView", "Ż.")) +
                               QStringLiteral("</b>")));
  } else {
    grid->addWidget(sheetLabel(QString::number(number) + QLatin1Char('.')));
  }
  // Trimming after joining removes the stray blank when either name is missing. The escaping comes
  // before the tags are added, so the tags themselves still work.
  QString nameHtml = (m.firstName + QLatin1Char(' ') + m.lastName).trimmed().toHtmlEscaped();
  if (m.isDeceased) nameHtml = QStringLiteral("<s>") + nameHtml + QStringLiteral("</s>");
  nameHtml = QStringLiteral("<b>") + nameHtml + QStringLiteral("</b>");
  // This tests the same flag as the strike-through but comes after the bold tag is closed, so the
  // mark and the date of death stand beside the struck name and are not struck themselves.
  if (m.isDeceased)
    nameHtml += QStringLiteral(" <span style='color:#B3261E'>") + QCoreApplication::translate("FamilyCardSheetView", "† Zmarły %1").arg(FamilyCardRules::date(m.dateOfDeath)) +
                QStringLiteral("</span>");
  // A child shows the confirmation name if there is one, because the section already tells what
  // the person is. Spouses and other residents show their function in the household.
  if (kind == kSheetChild) {
    if (!m.confirmationName.value_or(QString()).isEmpty())
      nameHtml += QStringLiteral("<br><small>") + QCoreApplication::translate("FamilyCardSheetView", "Bierzm.: %1").arg(m.confirmationName->toHtmlEscaped()) + QStringLiteral("</small>");
  } else {
    nameHtml += QStringLiteral("<br><small>") + familyFunctionLabel(m.function).toHtmlEscaped() + QStringLiteral("</small>");
  }
  grid->addWidget(sheetLabel(nameHtml, QStringLiteral("cardMemberName")), 2);
  // The day is taken in local time from the application's own clock, so that the age changes at
  // local midnight and not at midnight UTC.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  QString born = FamilyCardRules::date(m.dateOfBirth);
  const QString age = FamilyCardRules::age(m.dateOfBirth, today);
  // The line grows in steps: the date, a blank and the age if one can be given, then a comma and
  // the place of birth. The place is left out for other residents, whose caption mentions no
  // place.
  if (!age.isEmpty()) born += QLatin1Char(' ') + age;
  if (kind != kSheetOther && !m.placeOfBirth.value_or(QString()).isEmpty()) born += QStringLiteral(", ") + *m.placeOfBirth;
  grid->addWidget(sheetCaption(kind == kSheetOther ? QCoreApplication::translate("FamilyCardSheetView", "DATA URODZENIA") : QCoreApplication::translate("FamilyCardSheetView", "DATA I MIEJSCE URODZ."),
                               born, QStringLiteral("cardMemberBorn")),
                  2);
  QPointer<FamilyCardSheetView> self(this);
  auto *badges = SacramentLinkDialog::badges(row, container_, m, kind == kSheetCouple);
  grid->addLayout(badges, 3);
  const QString contact = m.contactInfo.value_or(QString()).trimmed();
  auto *contactLabel = sheetCaption(kind == kSheetChild ? QCoreApplication::translate("FamilyCardSheetView", "SZKOŁA / PRACA / GRUPA") : QCoreApplication::translate("FamilyCardSheetView", "ZAWÓD / UWAGI"),
                                    contact.isEmpty() ? QStringLiteral("—") : contact, QStringLiteral("cardMemberContact"));
  // Limits the height so that a long text in this column does not stretch the whole row.
  contactLabel->setMaximumHeight(48);
  grid->addWidget(contactLabel, 2);
  const QString editText = kind == kSheetCouple ? QCoreApplication::translate("FamilyCardSheetView", "Edytuj dane osoby")
                           : kind == kSheetChild ? QCoreApplication::translate("FamilyCardSheetView", "Edytuj dziecko")
                                                 : QCoreApplication::translate("FamilyCardSheetView", "Edytuj domownika");
  const QString deleteText = kind == kSheetCouple ? QCoreApplication::translate("FamilyCardSheetView", "Usuń osobę")
                             : kind == kSheetChild ? QCoreApplication::translate("FamilyCardSheetView", "Usuń dziecko")
                                                   : QCoreApplication::translate("FamilyCardSheetView", "Usuń domownika");
  auto *edit = sheetButton(QStringLiteral("✎"), QStringLiteral("cardEditMember_") + m.id, editText);
  auto *remove = sheetButton(QStringLiteral("✕"), QStringLiteral("cardDeleteMember_") + m.id, deleteText);
  // The handlers need a copy, since m refers to data of the running redraw and is gone by the time
  // of a click.
  const FamilyMember member = m;
  // Both handlers test the guarded pointer first and then hand their copy to the coroutine, which
  // owns it from there on.
  connect(edit, &QPushButton::clicked, this, [self, member] {
    if (self) platform::state::detach(self->editMember(member));
  });
  connect(remove, &QPushButton::clicked, this, [self, member] {
    if (self) platform::state::detach(self->deleteMember(member));
  });
  grid->addWidget(edit);
  grid->addWidget(remove);
  return row;
}

// Writes the entry for the household the view shows at the moment of the call. It reads members of
// the view, so callers coming back from a wait have to test their guarded pointer first.
QCoro::Task<> FamilyCardSheetView::logAudit(QString action, QString description) {
  auto logging = logFamilyAction(container_, std::move(action), std::move(description), family_.id, family_.parishId);
  co_await logging;
}

// Lets the user record a pastoral visit, which stores a new yearly version made from the previous
// one. The view does not redraw by hand afterwards, because the watched versions bring the new
// visit in.
QCoro::Task<> FamilyCardSheetView::addKoledaVisit() {
  QPointer<FamilyCardSheetView> self(this);
  auto *container = &container_;
  // Dialog and saving work on this copy, so the visit goes to the household for which the dialog
  // was opened, even if setFamily changes the view in the meantime.
  const Family family = family_;
  const auto alive = alive_;
  std::function<QWidget *(ModalRoute *)> build = [container, family, alive](ModalRoute *route) -> QWidget * {
    auto *holder = new QWidget;
    holder->setObjectName(QLatin1StringView("koledaVisitDialog"));
    auto *content = new QWidget;
    auto *form = new QVBoxLayout(content);
    const QDateTime now = platform::system::nowUtc().toLocalTime();
    auto *year = new QLineEdit(QString::number(now.date().year()));
    year->setObjectName(QLatin1StringView("visitYear"));
    year->setInputMethodHints(Qt::ImhDigitsOnly);
    form->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Rok kolędy")));
    form->addWidget(year);
    // The chosen moment is shared between the date button's handler and the save handler, so a
    // picked day reaches the save without being read back from the button's text.
    auto date = std::make_shared<QDateTime>(now);
    auto *dateButton = new QPushButton(FamilyCardRules::date(*date));
    dateButton->setObjectName(QLatin1StringView("visitDate"));
    form->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Data wizyty")));
    form->addWidget(dateButton);
    QPointer<QPushButton> dateGuard(dateButton);
    QObject::connect(dateButton, &QPushButton::clicked, dateButton, [dateGuard, date] {
      // The coroutine lambda captures nothing and gets its data as arguments, which are copied
      // into its frame. Captures would belong to the temporary lambda, which is gone once the
      // coroutine first suspends.
      platform::state::detach([](QPointer<QPushButton> button, std::shared_ptr<QDateTime> chosen) -> QCoro::Task<> {
        const QDate today = platform::system::nowUtc().toLocalTime().date();
        // A visit may be dated up to 365 days ahead, unlike the history filters, which end at
        // today.
        auto picking = ValidatedDateField::picker()(button, chosen->date(), QDate(2000, 1, 1), today.addDays(365));
        const std::optional<QDate> picked = co_await picking;
        if (!button || !picked) co_return;
        *chosen = QDateTime(*picked, chosen->time(), Qt::LocalTime);
        // The day alone was exchanged above and the time of day kept: opened at 14:35, a dialog in
        // which 3 January is picked holds 3 January 14:35.
        button->setText(FamilyCardRules::date(*chosen));
      }(dateGuard, date));
    });
    form->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Status wizyty:")));
    // Two to a row, so that a narrow sheet cuts no word; the chosen one is filled.
    auto *chips = new QGridLayout;
    auto *group = new QButtonGroup(holder);
    group->setExclusive(true);
    // The stored words stay Polish (they are written into the visit's note); the chips say them in the interface's language.
    const QStringList words = FamilyCardRules::visitStatusWords();
    const QStringList shown{QCoreApplication::translate("FamilyCardSheetView", "Przyjęto"), QCoreApplication::translate("FamilyCardSheetView", "Nieobecni"),
                            QCoreApplication::translate("FamilyCardSheetView", "Odmowa"), QCoreApplication::translate("FamilyCardSheetView", "Przełożona")};
    // Stored words and shown texts are paired by position, so both lists must keep the same order.
    // A word without a translated partner is shown as it is.
    for (int i = 0; i < words.size(); ++i) {
      auto *chip = new QPushButton(shown.value(i, words[i]));
      chip->setObjectName(QStringLiteral("visitStatus_") + QString::number(i));
      chip->setCheckable(true);
      // The first status is checked from the start; since the group is exclusive, a click changes
      // the choice but does not clear it.
      chip->setChecked(i == 0);
      chip->setStyleSheet(QStringLiteral(
          "QPushButton { background: transparent; color: #102C57; border: 1px solid #b9b2a4; border-radius: 14px; "
          "padding: 5px 12px; } QPushButton:checked { background: #102C57; color: white; border-color: #102C57; }"));
      // The button's id is its index in words, and the save handler uses it to find the word
      // again.
      group->addButton(chip, i);
      // Fills two columns row by row: index 0 goes to row 0, column 0, and index 3 to row 1,
      // column 1.
      chips->addWidget(chip, i / 2, i % 2);
    }
    form->addLayout(chips);
    form->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Ustalenia kolędowe / Uwagi")));
    auto *notes = new QPlainTextEdit;
    notes->setObjectName(QLatin1StringView("visitNotes"));
    notes->setPlaceholderText(QCoreApplication::translate("FamilyCardSheetView", "np. Błogosławieństwo domu, rozmowa o bierzmowaniu, intencje"));
    notes->setFixedHeight(72);
    form->addWidget(notes);
    auto *cancel = sheetButton(QCoreApplication::translate("FamilyCardSheetView", "Anuluj"), QStringLiteral("visitCancel"));
    auto *save = sheetButton(QCoreApplication::translate("FamilyCardSheetView", "Zapisz kolędę"), QStringLiteral("visitSave"));
    QObject::connect(cancel, &QPushButton::clicked, holder, [route] { route->pop(); });
    QPointer<QWidget> holderGuard(holder);
    // Everything is captured by value: the widget pointers, the shared date and the guard. With
    // holder as the context object, the handler goes away together with the fields it reads.
    QObject::connect(save, &QPushButton::clicked, holder, [=] {
      bool ok = false;
      const int typed = year->text().trimmed().toInt(&ok);
      // Text that is not a whole number, an empty field included, falls back to the current local
      // year without a message.
      const int chosenYear = ok ? typed : platform::system::nowUtc().toLocalTime().date().year();
      // checkedId is -1 when nothing is checked; the lower limit turns that into 0 and so into the
      // first status.
      const QString word = words.value(std::max(0, group->checkedId()));
      // Status word and remarks are joined into one note, from which redraw later works out the
      // badge and the cleaned text.
      const QString note = FamilyCardRules::visitNote(word, notes->toPlainText());
      const QDateTime when = *date;
      // The saving runs detached and gets all it needs as arguments, so it depends on neither the
      // handler's captures nor the fields once the click is over.
      platform::state::detach([](platform::state::ProviderContainer *c, Family f, QString n, QDateTime at, int y,
                                 QString status, QPointer<QWidget> dialog, ModalRoute *r,
                                 std::shared_ptr<bool> life) -> QCoro::Task<> {
        // A failed copy writes no audit entry and leaves the dialog open.
        auto creating = c->read(familyCardRepositoryProvider)->createVersionCopyPrevious(f.id, n, at, y);
        co_await creating;
        // The view's flag is tested here and not the dialog's guard. If the dialog alone was
        // closed during the copy, the visit has been stored and still gets its audit entry; if the
        // view is gone, the container pointer is left alone.
        if (!*life) co_return;
        auto logging = logFamilyAction(*c, QStringLiteral("create"),
                                       QStringLiteral("Odnotowano wizytę duszpasterską (kolędę) za rok ") +
                                           QString::number(y) + QStringLiteral(": ") + status,
                                       f.id, f.parishId);
        co_await logging;
        // The guard keeps the route from being popped for a dialog that has been destroyed while
        // the writes were running.
        if (dialog) r->pop(true);
      }(container, family, note, when, chosenYear, word, holderGuard, route, alive));
    });
    return sheetDialogFrame(holder, QCoreApplication::translate("FamilyCardSheetView", "Odnotuj wizytę duszpasterską (Kolędę)"), content, {cancel, save}, 520);
  };
  auto showing = showPremiumDialog<bool>(this, build);
  co_await showing;
}

// Edits name, address, attention flag and notes in one dialog and stores them through the
// notifier, whose list then takes up the change. The view's own family_ is not touched here.
QCoro::Task<> FamilyCardSheetView::editFamilyHeader() {
  QPointer<FamilyCardSheetView> self(this);
  auto *container = &container_;
  // This copy fills the fields and is also the base of the saved record, so whatever the dialog
  // does not offer is kept as it was when the dialog opened.
  const Family family = family_;
  std::function<QWidget *(ModalRoute *)> build = [container, family](ModalRoute *route) -> QWidget * {
    auto *holder = new QWidget;
    holder->setObjectName(QLatin1StringView("familyHeaderDialog"));
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    // Makes a field from an optional value; an absent value starts as empty text and, if left so,
    // is absent again on saving.
    const auto field = [content](const QString &name, const std::optional<QString> &value, const QString &hint = {}) {
      auto *e = new QLineEdit(value.value_or(QString()), content);
      e->setObjectName(name);
      e->setPlaceholderText(hint);
      return e;
    };
    auto *name = field(QStringLiteral("headerName"), family.familyName, QStringLiteral("np. Kowalscy / Nowakowie"));
    auto *street = field(QStringLiteral("headerStreet"), family.addressStreet);
    auto *house = field(QStringLiteral("headerHouse"), family.addressHouseNumber);
    auto *flat = field(QStringLiteral("headerApartment"), family.addressApartmentNumber);
    auto *postal = field(QStringLiteral("headerPostal"), family.addressPostalCode);
    auto *city = field(QStringLiteral("headerCity"), family.addressCity);
    // The address grid has three columns, with captions in the even rows and their fields in the
    // row below. The name spans all three columns and the town the last two.
    grid->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Nazwisko rodziny *")), 0, 0, 1, 3);
    grid->addWidget(name, 1, 0, 1, 3);
    grid->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Ulica")), 2, 0);
    grid->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Nr domu")), 2, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Nr lokalu")), 2, 2);
    grid->addWidget(street, 3, 0);
    grid->addWidget(house, 3, 1);
    grid->addWidget(flat, 3, 2);
    grid->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Kod pocztowy")), 4, 0);
    grid->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Miejscowość / Miasto")), 4, 1, 1, 2);
    grid->addWidget(postal, 5, 0);
    grid->addWidget(city, 5, 1, 1, 2);
    auto *attention = new QCheckBox(QCoreApplication::translate("FamilyCardSheetView", "Oznacz flagą uwagi duszpasterskiej"), content);
    attention->setObjectName(QLatin1StringView("headerAttention"));
    attention->setChecked(family.attentionRequired);
    grid->addWidget(attention, 6, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("<small>") + QCoreApplication::translate("FamilyCardSheetView", "Wyróżnia rodzinę na liście kartotek") + QStringLiteral("</small>")), 7, 0, 1, 3);
    auto *notes = new QPlainTextEdit(family.notes.value_or(QString()), content);
    notes->setObjectName(QLatin1StringView("headerNotes"));
    notes->setPlaceholderText(QCoreApplication::translate("FamilyCardSheetView", "np. wizyty chorych, sytuacja rodzinna, kontakt"));
    notes->setFixedHeight(72);
    grid->addWidget(new QLabel(QCoreApplication::translate("FamilyCardSheetView", "Uwagi duszpasterskie / Inne dane")), 8, 0, 1, 3);
    grid->addWidget(notes, 9, 0, 1, 3);
    auto *cancel = sheetButton(QCoreApplication::translate("FamilyCardSheetView", "Anuluj"), QStringLiteral("headerCancel"));
    auto *save = sheetButton(QCoreApplication::translate("FamilyCardSheetView", "Zapisz zmiany"), QStringLiteral("headerSave"));
    QObject::connect(cancel, &QPushButton::clicked, holder, [route] { route->pop(); });
    QPointer<QWidget> guard(holder);
    QObject::connect(save, &QPushButton::clicked, holder, [=] {
      // Starting from the full record matters: a newly made one would lose the id, the parish and
      // everything else that has no field here.
      Family changed = family;
      changed.familyName = sheetTrimmed(name);
      // A field emptied by the user is emptied in the record too.
      changed.addressStreet = sheetValue(sheetTrimmed(street));
      changed.addressHouseNumber = sheetValue(sheetTrimmed(house));
      changed.addressApartmentNumber = sheetValue(sheetTrimmed(flat));
      changed.addressPostalCode = sheetValue(sheetTrimmed(postal));
      changed.addressCity = sheetValue(sheetTrimmed(city));
      changed.notes = sheetValue(notes->toPlainText().trimmed());
      changed.attentionRequired = attention->isChecked();
      // The time of the change is stored in UTC; it is turned into local time where it is shown.
      changed.updatedAt = platform::system::nowUtc();
      platform::state::detach([](platform::state::ProviderContainer *c, Family f, QPointer<QWidget> dialog,
                                 ModalRoute *r) -> QCoro::Task<> {
        // The notifier reports success as a bool and keeps the message of a failure in its state,
        // which is why the error text is read from there further down.
        auto updating = c->notifier(familyNotifierProvider).updateFamily(f);
        const bool stored = co_await updating;
        if (stored) {
          // The entry is written after a successful update, so a failed one leaves no trace in the
          // log. It is written even if the dialog has been closed meanwhile, as it needs just the
          // container and the copied household.
          auto logging = logFamilyAction(*c, QStringLiteral("update"),
                                         QStringLiteral("Zaktualizowano dane nagłówka/adresu rodziny: ") +
                                             f.familyName.value_or(QString()),
                                         f.id, f.parishId);
          co_await logging;
        } else if (dialog) {
          // The toast needs a living widget, hence the test of the guard. The general text is used
          // when the state holds no message.
          SarvelToast::error(dialog, c->read(familyNotifierProvider).errorMessage.value_or(
                                         QCoreApplication::translate("FamilyCardSheetView", "Nie udało się zapisać zmian rodziny.")));
        }
        // The dialog closes after a failure as well as after a success, and the value handed back
        // tells which of the two it was.
        if (dialog) r->pop(stored);
      }(container, changed, guard, route));
    });
    return sheetDialogFrame(holder, QCoreApplication::translate("FamilyCardSheetView", "Edytuj nagłówek i adres rodziny"), content, {cancel, save}, 600);
  };
  auto showing = showPremiumDialog<bool>(this, build);
  co_await showing;
}

// Prepares a blank member with the function and role of the pressed button and with the family
// name as last name, which the user can change in the dialog. Nothing is stored until the dialog
// hands back a person.
QCoro::Task<> FamilyCardSheetView::addNewMember(QString function, QString memberRole) {
  FamilyMember member = FamilyMember::initial(family_.id);
  member.memberRole = memberRole;
  member.function = function;
  member.lastName = family_.familyName.value_or(QString());
  QPointer<FamilyCardSheetView> self(this);
  // Carries the result out of the dialog: the callback fills it, and it stays empty when the
  // dialog is closed without saving. Being shared, it remains valid for whichever of dialog and
  // coroutine lasts longer.
  auto edited = std::make_shared<std::optional<FamilyMember>>();
  const QString familyId = family_.id;
  std::function<QWidget *(ModalRoute *)> build = [familyId, member, edited](ModalRoute *route) -> QWidget * {
    return new FamilyMemberEditDialog(familyId, member, [edited](const FamilyMember &m) { *edited = m; }, route);
  };
  auto showing = showPremiumDialog<bool>(this, build);
  co_await showing;
  // Ends quietly after a cancelled dialog. The view is tested as well, since it may have been
  // closed while the dialog was open.
  if (!self || !*edited) co_return;
  const FamilyMember m = **edited;
  auto adding = self->container_.read(familyRepositoryProvider)->addMember(m);
  const auto result = co_await adding;
  // The database work is a second wait, so the view is tested again before the toast and the audit
  // entry use it.
  if (!self) co_return;
  if (!result.isSuccess()) {
    SarvelToast::error(self, result.failure().message());
    co_return;
  }
  // Reached after a successful write alone. The new person appears on the sheet through the
  // watched members, so no redraw is asked for here.
  auto logging = self->logAudit(QStringLiteral("create"), QStringLiteral("Dodano członka rodziny: ") + m.firstName +
                                                              QLatin1Char(' ') + m.lastName + QStringLiteral(" (") +
                                                              m.function + QLatin1Char(')'));
  co_await logging;
}

// Serves both the row's edit button and a tap in the family tree. The member comes by value,
// because a redraw during the dialog may remove the row that started it.
QCoro::Task<> FamilyCardSheetView::editMember(FamilyMember member) {
  QPointer<FamilyCardSheetView> self(this);
  auto edited = std::make_shared<std::optional<FamilyMember>>();
  const QString familyId = family_.id;
  std::function<QWidget *(ModalRoute *)> build = [familyId, member, edited](ModalRoute *route) -> QWidget * {
    return new FamilyMemberEditDialog(familyId, member, [edited](const FamilyMember &m) { *edited = m; }, route);
  };
  auto showing = showPremiumDialog<bool>(this, build);
  co_await showing;
  if (!self || !*edited) co_return;
  // From here on the edited person is used and no longer the one passed in, so the audit entry
  // names the person as stored, with a changed name already in it.
  const FamilyMember m = **edited;
  auto updating = self->container_.read(familyRepositoryProvider)->updateMember(m);
  const auto result = co_await updating;
  if (!self) co_return;
  if (!result.isSuccess()) {
    SarvelToast::error(self, result.failure().message());
    co_return;
  }
  auto logging = self->logAudit(QStringLiteral("update"), QStringLiteral("Zaktualizowano dane członka: ") + m.firstName +
                                                              QLatin1Char(' ') + m.lastName);
  co_await logging;
}

// Asks first and deletes by id. The names in the question and in the audit entry come from the
// copy passed in, so they are still at hand after the record has been deleted.
QCoro::Task<> FamilyCardSheetView::deleteMember(FamilyMember member) {
  QPointer<FamilyCardSheetView> self(this);
  ConfirmDialogOptions options;
  options.content = QCoreApplication::translate("FamilyCardSheetView", "Czy na pewno chcesz usunąć członka rodziny: %1").arg(member.firstName) + QLatin1Char(' ') +
                    member.lastName + QLatin1Char('?');
  options.confirmText = QCoreApplication::translate("FamilyCardSheetView", "Usuń");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("FamilyCardSheetView", "Potwierdź usunięcie"), options);
  const auto answer = co_await asking;
  // The answer is optional: a dialog closed without a choice gives no value, which counts as a
  // refusal.
  if (!self || !answer.value_or(false)) co_return;
  auto deleting = self->container_.read(familyRepositoryProvider)->deleteMember(member.id);
  const auto result = co_await deleting;
  if (!self) co_return;
  // A failed deletion is shown to the user and leaves no audit entry, as with adding and editing.
  if (!result.isSuccess()) {
    SarvelToast::error(self, result.failure().message());
    co_return;
  }
  auto logging = self->logAudit(QStringLiteral("delete"), QStringLiteral("Usunięto członka rodziny: ") + member.firstName +
                                                              QLatin1Char(' ') + member.lastName);
  co_await logging;
}

// The tree gets the members as they are now and does not follow later changes. While they are
// still loading, or after a failed read, it opens with an empty list.
QCoro::Task<> FamilyCardSheetView::openTree() {
  QPointer<FamilyCardSheetView> self(this);
  const auto members = container_.read(familyMembersProvider(family_.id)).valueOrNull().value_or(std::vector<FamilyMember>());
  auto tapped = std::make_shared<std::optional<FamilyMember>>();
  std::function<QWidget *(ModalRoute *)> build = [members, tapped](ModalRoute *route) -> QWidget * {
    auto *holder = new QWidget;
    holder->setObjectName(QLatin1StringView("familyTreeDialog"));
    auto *tree = new GenealogicalTreeWidget(members, [tapped, route](const FamilyMember &m) {
      *tapped = m;
      // The person is stored just before the route is closed; the coroutine waiting for the dialog
      // reads tapped once it resumes, so the order must stay.
      route->pop(true);
    });
    tree->setMinimumHeight(520);
    auto *close = sheetButton(QCoreApplication::translate("FamilyCardSheetView", "Zamknij"), QStringLiteral("treeClose"));
    QObject::connect(close, &QPushButton::clicked, holder, [route] { route->pop(); });
    return sheetDialogFrame(holder, QCoreApplication::translate("FamilyCardSheetView", "Drzewo genealogiczne rodziny"), tree, {close}, 860);
  };
  auto showing = showPremiumDialog<bool>(this, build);
  co_await showing;
  // Nothing is set when the tree was left through its close button, and the coroutine ends there.
  if (!self || !*tapped) co_return;
  // The tree is already closed at this point, so the edit dialog opens over the sheet and the
  // usual path of saving and logging follows.
  auto editing = self->editMember(**tapped);
  co_await editing;
}

// Waits until the history is closed. Nothing of the view is used afterwards, so no guard is needed
// here.
QCoro::Task<> FamilyCardSheetView::openHistory() {
  auto showing = FamilyCardHistoryDialog::show(this, container_, family_.id);
  co_await showing;
}

// The member is moved into the dialog's call, which is the last use of it here; nothing is read
// from the view after the wait.
QCoro::Task<> FamilyCardSheetView::openSacrament(SacramentLinkType type, FamilyMember member) {
  auto showing = SacramentLinkDialog::show(this, container_, type, std::move(member));
  co_await showing;
}

}  // namespace sarvel
