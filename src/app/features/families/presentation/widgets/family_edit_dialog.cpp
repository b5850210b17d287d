/*
 * Builds the form in which a household's header, address and members are created or edited.
 * Typing, dictation and a document scan fill the same inputs, and the last two share one path that
 * marks what they filled and can be undone. A new household lives only in memory until it is saved
 * together with its members. For a stored one, member changes go to the repository at once and
 * come back through a subscription that redraws the lists. Saving checks the inputs, writes the
 * household, then the audit entry, and only then closes with true. Dialogs and writes are awaited,
 * so code that resumes later first checks that the form still exists.
 */
#include "features/families/presentation/widgets/family_edit_dialog.h"

#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/forms/text_editing_controller.h"

#include <QPointer>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/registers/ui/register_form_dialog.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/utils/ui_language.h"
#include "core/registers/ui/dictation_form_binder.h"
#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/composition/feedback.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/families/data/repositories/family_repository_impl.h"
#include "features/families/data/services/family_audit_service.h"
#include "features/families/domain/services/household_roles.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/families/presentation/widgets/family_form_texts.h"
#include "features/families/presentation/widgets/family_member_edit_dialog.h"
#include "features/families/presentation/widgets/sacrament_link_dialog.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Blank input becomes no value, not an empty string, so an optional address part is stored as
// absent. " 12a " gives "12a"; "" and "   " both give nullopt.
std::optional<QString> familyFieldValue(const QLineEdit *field) {
  const QString t = field->text().trimmed();
  return t.isEmpty() ? std::optional<QString>() : std::optional<QString>(t);
}

QLabel *familySectionTitle(const QString &text, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setStyleSheet(QStringLiteral("font-weight: 700; letter-spacing: 1px; color: #5b4a2e;"));
  return l;
}

}  // namespace

// The order matters: the inputs must exist before their text controllers are made, and membersBox_
// before anything calls rebuildMembers(). The family is kept as a copy, while the container is
// kept by reference and must outlive the dialog.
FamilyEditDialog::FamilyEditDialog(platform::state::ProviderContainer &container, Family family, bool isNew,
                                   ModalRoute *route, QWidget *parent, bool startDictation)
    : QWidget(parent), container_(container), family_(std::move(family)), isNew_(isNew), route_(route) {
  setObjectName(QLatin1StringView("familyEditDialog"));
  auto *inner = new QWidget(this);
  auto *column = new QVBoxLayout(inner);
  column->setContentsMargins(0, 0, 0, 0);

  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *content = new QWidget(scroll);
  auto *body = new QVBoxLayout(content);
  scroll->setWidget(content);
  column->addWidget(scroll, 1);

  auto *card = new QFrame(content);
  card->setObjectName(QLatin1StringView("familyHeaderCard"));
  card->setFrameShape(QFrame::StyledPanel);
  auto *grid = new QGridLayout(card);
  grid->addWidget(familySectionTitle(QCoreApplication::translate("FamilyEditDialog", "DANE KARTOTEKI I ADRES ZAMIESZKANIA"), card), 0, 0, 1, 4);
  const auto field = [card](const char *name, const std::optional<QString> &value, const QString &hint) {
    auto *e = new QLineEdit(value.value_or(QString()), card);
    e->setObjectName(QString::fromLatin1(name));
    e->setPlaceholderText(hint);
    return e;
  };
  // A field filled by dictation or a scan is framed with its badge until undone.
  const auto marked = [this, card](const char *key, QWidget *w, const QString &badge) {
    // The key ties three places together: marks_ here, the mark key given to the binder in
    // applyDictatedFields() and the lookup in refreshMarks(). A key spelled differently in one of
    // them leaves that frame unlit.
    auto *mark = new AiFieldHighlight(w, badge, card);
    mark->setObjectName(QStringLiteral("familyMark_") + QString::fromLatin1(key));
    marks_.insert(QString::fromLatin1(key), mark);
    return mark;
  };
  const QString fromAssistant = QCoreApplication::translate("FamilyEditDialog", "Uzupełniono z asystenta");
  const QString filledIn = QCoreApplication::translate("FamilyEditDialog", "Uzupełniono");
  const auto labelled = [card](const QString &label, QWidget *w) {
    auto *box = new QWidget(card);
    auto *l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(label, box));
    l->addWidget(w);
    return box;
  };
  name_ = field("familyName", family_.familyName, QCoreApplication::translate("FamilyEditDialog", "np. KOWALSCY / NOWAKOWIE"));
  // The application's date field: a date it cannot take says why and keeps the stored one.
  weddingBox_ = new ValidatedDateField(QStringLiteral("familyWeddingDate"), QString(),
                                       new TextEditingController(QString(), this), {}, {}, card);
  // The line edit inside the date field. Its text is what the dialog reads and writes, while
  // weddingBox_ does the validation and holds the picker.
  weddingField_ = weddingBox_->input();
  weddingField_->setPlaceholderText(QStringLiteral("—"));
  // Church weddings from 1920 to a year ahead; without a date the calendar opens in 2010.
  weddingBox_->setPickerRange(QDate(1920, 1, 1), platform::system::nowUtc().toLocalTime().date().addDays(365));
  weddingBox_->setPickerOpeningDay(QDate(2010, 1, 1));
  weddingField_->setClearButtonEnabled(true);
  street_ = field("familyStreet", family_.addressStreet, QString());
  house_ = field("familyHouse", family_.addressHouseNumber, QString());
  house_->setFixedWidth(95);
  apartment_ = field("familyApartment", family_.addressApartmentNumber, QString());
  apartment_->setFixedWidth(95);
  postal_ = field("familyPostalCode", family_.addressPostalCode, QString());
  postal_->setFixedWidth(130);
  city_ = field("familyCity", family_.addressCity, QString());
  notes_ = field("familyNotes", family_.notes, QString());
  attention_ = new QCheckBox(QCoreApplication::translate("FamilyEditDialog", "Szczególna uwaga — Wymaga troski duszpasterskiej"), card);
  attention_->setObjectName(QLatin1StringView("familyAttention"));
  attention_->setChecked(family_.attentionRequired);
  grid->addWidget(labelled(QCoreApplication::translate("FamilyEditDialog", "Nazwisko Rodziny *"), marked("familyName", name_, fromAssistant)), 1, 0, 1, 3);
  grid->addWidget(labelled(QCoreApplication::translate("FamilyEditDialog", "Data ślubu kościelnego"), weddingBox_), 1, 3);
  grid->addWidget(labelled(QCoreApplication::translate("FamilyEditDialog", "Ulica"), marked("street", street_, fromAssistant)), 2, 0, 1, 2);
  grid->addWidget(labelled(QCoreApplication::translate("FamilyEditDialog", "Nr domu"), marked("house", house_, filledIn)), 2, 2);
  grid->addWidget(labelled(QCoreApplication::translate("FamilyEditDialog", "Nr lokalu"), marked("apartment", apartment_, filledIn)), 2, 3);
  grid->addWidget(labelled(QCoreApplication::translate("FamilyEditDialog", "Kod pocztowy"), marked("postalCode", postal_, filledIn)), 3, 0);
  grid->addWidget(labelled(QCoreApplication::translate("FamilyEditDialog", "Miejscowość"), marked("city", city_, filledIn)), 3, 1, 1, 3);
  grid->addWidget(labelled(QCoreApplication::translate("FamilyEditDialog", "Uwagi duszpasterskie / Notatki"), marked("notes", notes_, filledIn)), 4, 0, 1, 3);
  grid->addWidget(attention_, 4, 3);
  body->addWidget(card);
  // Typed, picked in the calendar or emptied by the clear button: members added next take it.
  connect(weddingField_, &QLineEdit::textChanged, this, [this](const QString &text) {
    // Runs for changes made in code too. Empty text drops the date. Text equal to the held date as
    // shown returns early, so a date given by setWeddingDate() stays as it was given and is not
    // replaced by one parsed back from the text. Half-typed text that does not parse leaves the
    // last good date in place.
    const QString typed = text.trimmed();
    if (typed.isEmpty()) wedding_.reset();
    else if (typed == familyDateText(wedding_, QString())) return;  // the date held, as shown
    else if (const auto read = familyDateFromText(typed)) wedding_ = read;
  });

  // A holder of its own for the member cards, so rebuildMembers() can empty its layout without
  // touching the header inputs and what has been typed there.
  auto *membersHolder = new QWidget(content);
  membersBox_ = new QVBoxLayout(membersHolder);
  membersBox_->setContentsMargins(0, 0, 0, 0);
  body->addWidget(membersHolder);
  body->addStretch();

  error_ = new QLabel(this);
  error_->setObjectName(QLatin1StringView("familyEditError"));
  error_->setStyleSheet(QStringLiteral("color: #c62828;"));
  error_->setWordWrap(true);
  error_->hide();
  column->addWidget(error_);
  auto *cancel = new QPushButton(QCoreApplication::translate("FamilyEditDialog", "Anuluj"), this);
  cancel->setObjectName(QLatin1StringView("familyCancel"));
  save_ = new QPushButton(isNew_ ? QCoreApplication::translate("FamilyEditDialog", "Utwórz kartotekę") : QCoreApplication::translate("FamilyEditDialog", "Zapisz zmiany"), this);
  save_->setObjectName(QLatin1StringView("familySave"));
  save_->setDefault(true);
  AppDialog::Params frame;
  frame.title = isNew_ ? QCoreApplication::translate("FamilyEditDialog", "Nowa Karta Rodziny") : QCoreApplication::translate("FamilyEditDialog", "Edycja Kartoteki Rodziny");
  frame.subtitle = QCoreApplication::translate("FamilyEditDialog", "Oficjalna Karta Parafialna / Karta Kolędowa");
  frame.icon = WidgetIcon::account;
  {
    // The dictation control at the top of the card.
    InlineDictationButton::Params dictation;
    dictation.formType = QStringLiteral("family");
    // The callbacks below are handed to the dictation and scan buttons, so they hold a guarded
    // pointer and do nothing once the dialog is gone; the snapshot then is an empty map.
    QPointer<FamilyEditDialog> self(this);
    dictation.onFields = [self](const DictationFields &f) {
      if (self) self->applyDictatedFields(f);
    };
    dictation.onUndo = [self] {
      if (self) self->undoDictation();
    };
    dictation.startListening = startDictation;
    dictation.snapshot = [self] { return self ? self->fieldTexts() : QVariantMap(); };
    // The button shows its own caption for the form type, in the interface language.
    dictation.label = QStringLiteral("Dyktuj dane rodziny");
    auto *button = new InlineDictationButton(dictation, inner);
    button->setObjectName(QLatin1StringView("familyDictation"));
    auto *scan = registerFormScanButton([self] {
      if (self) platform::state::detach(self->openOcrSheet());
    });
    scan->setObjectName(QLatin1StringView("familyScan"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(button, 1, Qt::AlignTop);
    bar->addWidget(scan, 0, Qt::AlignTop);
    // Position 0 of the outer column, above the scroll area, keeps dictation and scanning in view
    // while the form scrolls.
    column->insertLayout(0, bar);
  }
  frame.content = inner;
  frame.actions = std::vector<QWidget *>{cancel, save_};
  frame.width = 960;
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new AppDialog(frame, this));
  // Pops without a value, which open() turns into false. It only closes the form: member changes
  // of a stored household have gone to the repository by then.
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  connect(save_, &QPushButton::clicked, this, [this] {
    // The small wrapper awaits the Task<bool> and drops its answer, giving detach() a plain
    // Task<>. The outcome is not lost, since save() shows errors and closes the dialog itself.
    platform::state::detach([](QCoro::Task<bool> saving) -> QCoro::Task<> { co_await saving; }(save()));
  });

  // The dictation binder writes through these controllers, one for each text input that dictation
  // or a scan may fill.
  nameText_ = familyFieldController(name_);
  streetText_ = familyFieldController(street_);
  houseText_ = familyFieldController(house_);
  apartmentText_ = familyFieldController(apartment_);
  postalText_ = familyFieldController(postal_);
  cityText_ = familyFieldController(city_);
  notesText_ = familyFieldController(notes_);

  if (!isNew_) {
    // A stored household's members follow the store.
    QPointer<FamilyEditDialog> self(this);
    auto repository = container_.read(familyRepositoryProvider);
    // This subscription is what redraws a stored household after a member is added, edited or
    // deleted. A failed result keeps the members last received and only redraws them, so an error
    // does not empty the lists.
    watching_ = repository->watchMembers(family_.id).listen([self](const Result<std::vector<FamilyMember>> &r) {
      if (!self) return;
      if (r.isSuccess()) self->members_ = r.value();
      self->rebuildMembers();
    });
  }
  if (isNew_) {
    name_->setFocus();
    // Once shown: a new household lives in the parish's town unless the form already names one.
    QTimer::singleShot(0, this, [this] { fillParishTown(); });
  }
  // The first drawing: a new household has no subscription to trigger one, and without this call
  // its form would have no parent slots and no add buttons.
  rebuildMembers();
  scroll->setMinimumHeight(480);
  setMinimumWidth(560);
  setMaximumWidth(960);
}

// Coroutines waiting on a write hold their own copy of alive_, so the flag outlives the dialog and
// tells them not to touch it. Cancelling the subscription stops further member lists from
// arriving.
FamilyEditDialog::~FamilyEditDialog() {
  *alive_ = false;
  watching_.cancel();
}

// Resolves to true only when save() closed the dialog after both the write and the audit entry
// went through; closing without a value gives false. The container is used by reference throughout
// the wait and must stay alive until then.
QCoro::Task<bool> FamilyEditDialog::open(QWidget *context, platform::state::ProviderContainer &container, Family family,
                                         bool isNew, bool startDictation) {
  std::function<QWidget *(ModalRoute *)> build = [&container, family, isNew, startDictation](ModalRoute *route) -> QWidget * {
    return new FamilyEditDialog(container, family, isNew, route, nullptr, startDictation);
  };
  auto showing = showPremiumDialog<bool>(context, build);
  const auto result = co_await showing;
  co_return result.value_or(false);
}

// Town and postal code are filled as a pair. If the town input already holds text the method stops
// before the postal code, so the parish's code is not put beside another town. If only the postal
// code is already there, the town is filled and the code kept. Without a parish configuration, or
// with a blank town in it, nothing changes.
void FamilyEditDialog::fillParishTown() {
  const std::optional<ParishConfiguration> parish = container_.read(parishConfigurationProvider);
  if (!parish) return;
  const QString city = parish->addressCity().value_or(QString()).trimmed();
  if (city.isEmpty() || !city_->text().isEmpty()) return;
  city_->setText(city);
  const QString postal = parish->addressPostalCode().value_or(QString()).trimmed();
  if (postal_->text().isEmpty() && !postal.isEmpty()) postal_->setText(postal);
}

// In Qt isVisible() also needs the parents to be shown, so this is empty while the dialog itself
// is hidden, even if a message has been set.
QString FamilyEditDialog::errorText() const { return error_->isVisible() ? error_->text() : QString(); }

// The date is stored before the text changes. The textChanged handler then recognises the text as
// the held date and returns, leaving the value exactly as passed in, including its time of day.
// Without a date both the value and the input are cleared.
void FamilyEditDialog::setWeddingDate(std::optional<QDateTime> date) {
  wedding_ = std::move(date);
  weddingField_->setText(familyDateText(wedding_, QString()));
}

// Prepares the draft that the member dialog opens with. The surname is the one standing in the
// input now, saved or not. Only a parent takes the household's wedding date: with 12 June 1999
// held, a new "parent" starts with that date and a new "child" without it.
FamilyMember FamilyEditDialog::newMember(const QString &function, const QString &role) const {
  FamilyMember m = FamilyMember::initial(family_.id);
  m.memberRole = role;
  m.function = function;
  m.lastName = name_->text().trimmed();
  if (role == QLatin1String("parent")) m.weddingDate = wedding_;
  return m;
}

// Throws the member cards away and draws them again from members_. Code that changes members_ has
// to call it afterwards, as nothing here watches the vector.
void FamilyEditDialog::rebuildMembers() {
  // takeAt() hands over the layout item, so it is deleted by hand. The widget goes through
  // deleteLater(), which lets an event still being handled by one of its buttons finish first.
  while (auto *item = membersBox_->takeAt(0)) {
    if (auto *w = item->widget()) w->deleteLater();
    delete item;
  }
  // One split of members_ feeds all the cards, so the counts in the headings and the rows below
  // them agree.
  const HouseholdRoles roles = HouseholdRoles::of(members_);
  auto *parents = new QFrame;
  parents->setObjectName(QLatin1StringView("familyParentsCard"));
  parents->setFrameShape(QFrame::StyledPanel);
  auto *p = new QVBoxLayout(parents);
  p->addWidget(familySectionTitle(QCoreApplication::translate("FamilyEditDialog", "RODZICE / GŁOWA DOMU (MAŁŻONKOWIE)"), parents));
  p->addWidget(parentSlot(QCoreApplication::translate("FamilyEditDialog", "MĄŻ / OJCIEC"), QStringLiteral("M"),
                          QCoreApplication::translate("FamilyEditDialog", "M."), roles.father, QStringLiteral("Ojciec / Mąż")));
  p->addWidget(parentSlot(QCoreApplication::translate("FamilyEditDialog", "ŻONA / MATKA (panieńskie)"),
                          QStringLiteral("Ż"), QCoreApplication::translate("FamilyEditDialog", "Ż."), roles.mother,
                          QStringLiteral("Matka / Żona")));
  membersBox_->addWidget(parents);

  // Shared by the children's card and the other residents' card. The object name of the add button
  // is derived from the card's: "familyChildrenCard" gives "familyChildrenCardAdd".
  const auto listCard = [this](const char *name, const QString &title, const std::vector<FamilyMember> &list,
                               const QString &button, const QString &function, const QString &role,
                               const QString &empty) {
    auto *card = new QFrame;
    card->setObjectName(QString::fromLatin1(name));
    card->setFrameShape(QFrame::StyledPanel);
    auto *l = new QVBoxLayout(card);
    auto *head = new QHBoxLayout;
    head->addWidget(familySectionTitle(title, card));
    head->addStretch();
    auto *add = new QPushButton(button, card);
    add->setObjectName(QString::fromLatin1(name) + QStringLiteral("Add"));
    // Function and role are captured by value, because the click comes long after the references
    // passed to this lambda have ended.
    connect(add, &QPushButton::clicked, this, [this, function, role] { addMemberVia(function, role); });
    head->addWidget(add);
    l->addLayout(head);
    if (list.empty()) l->addWidget(new QLabel(empty, card));
    // Numbering starts at 1 in each list: two children and one other resident show as 1., 2. and
    // again 1.
    for (std::size_t i = 0; i < list.size(); ++i) l->addWidget(memberRow(int(i) + 1, list[i]));
    return card;
  };
  membersBox_->addWidget(listCard("familyChildrenCard",
                                  QCoreApplication::translate("FamilyEditDialog", "DZIECI (") + QString::number(roles.children.size()) + QStringLiteral(")"),
                                  roles.children, QCoreApplication::translate("FamilyEditDialog", "Dodaj dziecko"), QStringLiteral("Dziecko"),
                                  QStringLiteral("child"),
                                  QCoreApplication::translate("FamilyEditDialog", "Brak wpisanych dzieci w kartotece rodziny. Kliknij przycisk powyżej, aby dodać dziecko.")));
  membersBox_->addWidget(listCard("familyOthersCard",
                                  QCoreApplication::translate("FamilyEditDialog", "INNI DOMOWNICY / DALSZA RODZINA (") +
                                      QString::number(roles.others.size()) + QStringLiteral(")"),
                                  roles.others, QCoreApplication::translate("FamilyEditDialog", "Dodaj domownika"), QStringLiteral("Domownik"),
                                  QStringLiteral("other"), QCoreApplication::translate("FamilyEditDialog", "Brak innych domowników pod tym adresem.")));
}

// One place for one spouse, drawn in two ways: a prompt with a button to fill it, or the person
// with edit and delete buttons. The key only makes the object names, so "M" gives fillParent_M
// when empty and parentSlot_M when filled.
QWidget *FamilyEditDialog::parentSlot(const QString &title, const QString &key, const QString &letter,
                                      const std::optional<FamilyMember> &member, const QString &function) {
  auto *slot = new QWidget;
  auto *l = new QHBoxLayout(slot);
  auto *avatar = new QLabel(letter, slot);
  avatar->setFixedSize(32, 32);
  avatar->setAlignment(Qt::AlignCenter);
  avatar->setStyleSheet(QStringLiteral("border-radius: 16px; background: #efe6d2; font-weight: 700;"));
  l->addWidget(avatar);
  if (!member) {
    l->addWidget(new QLabel(QCoreApplication::translate("FamilyEditDialog", "Brak wpisu dla: %1").arg(title), slot), 1);
    auto *fill = new QPushButton(QCoreApplication::translate("FamilyEditDialog", "Uzupełnij (") + letter + QStringLiteral(")"), slot);
    fill->setObjectName(QStringLiteral("fillParent_") + key);
    // The role is fixed to "parent", which makes newMember() copy the wedding date into the draft;
    // the function tells husband from wife.
    connect(fill, &QPushButton::clicked, this, [this, function] { addMemberVia(function, QStringLiteral("parent")); });
    l->addWidget(fill);
    return slot;
  }
  // The age is counted to today's local date, not the UTC one, which can differ by a day around
  // midnight.
  QString line = familyDateText(member->dateOfBirth) + QLatin1Char(' ') +
                 familyAgeText(member->dateOfBirth, platform::system::nowUtc().toLocalTime().date());
  // An absent and an empty place are treated alike and leave the line as it is. Passing this test
  // also means the optional holds a value, so it can be dereferenced.
  if (!member->placeOfBirth.value_or(QString()).isEmpty()) line += QCoreApplication::translate("FamilyEditDialog", ", m. ur. %1").arg(*member->placeOfBirth);
  auto *text = new QLabel(title + QStringLiteral("\n") + (member->firstName + QLatin1Char(' ') + member->lastName).toUpper() +
                              QStringLiteral("\n") + line,
                          slot);
  text->setObjectName(QStringLiteral("parentSlot_") + key);
  l->addWidget(text, 1);
  auto *edit = new QPushButton(QCoreApplication::translate("FamilyEditDialog", "Edytuj dane"), slot);
  auto *remove = new QPushButton(QCoreApplication::translate("FamilyEditDialog", "Usuń osobę"), slot);
  // A copy for the two buttons: the member passed in belongs to the roles computed in
  // rebuildMembers() and is gone when that method returns.
  const FamilyMember m = *member;
  connect(edit, &QPushButton::clicked, this, [this, m] { editMemberVia(m); });
  connect(remove, &QPushButton::clicked, this, [this, m] { confirmDelete(m); });
  l->addWidget(edit);
  l->addWidget(remove);
  return slot;
}

// Draws a child or another resident. The edit and delete buttons carry a copy of the member as it
// was when the row was drawn; a later change reaches them only through a new rebuildMembers().
QWidget *FamilyEditDialog::memberRow(int position, const FamilyMember &member) {
  auto *row = new QWidget;
  row->setObjectName(QStringLiteral("memberRow_") + member.id);
  // Two lines: the person with its actions, then the sacraments' badges. On
  // one line a household's first child pushed the form wider than the dialog.
  auto *lines = new QVBoxLayout(row);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(4);
  auto *l = new QHBoxLayout;
  lines->addLayout(l);
  l->addWidget(new QLabel(QString::number(position) + QLatin1Char('.'), row));
  QString name = member.firstName + QLatin1Char(' ') + member.lastName;
  if (member.isDeceased) name += QStringLiteral("  ") + QCoreApplication::translate("FamilyEditDialog", "† Zm.");
  auto *text = new QLabel(name + QStringLiteral("\n") + familyDateText(member.dateOfBirth) + QLatin1Char(' ') +
                              familyAgeText(member.dateOfBirth, platform::system::nowUtc().toLocalTime().date()),
                          row);
  text->setWordWrap(true);
  l->addWidget(text, 1);
  // A member stored without a function still gets a caption, the default one for the role. Only
  // the label uses this fallback; the badges further down look at the stored function.
  const QString role = !member.function.isEmpty() ? member.function
                                                  : FamilyMemberEditDialog::roleToDefaultFunction(member.memberRole.value_or(QString()));
  auto *roleText = new QLabel(familyFunctionLabel(role), row);
  roleText->setObjectName(QStringLiteral("familyMemberRowRole"));
  l->addWidget(roleText);
  // Lower case makes the search for "mąż" and "żona" below independent of how the function was
  // written: "Ojciec / Mąż" becomes "ojciec / mąż" and matches.
  const QString function = member.function.toLower();
  auto *edit = new QPushButton(QCoreApplication::translate("FamilyEditDialog", "Edytuj dane"), row);
  auto *remove = new QPushButton(QCoreApplication::translate("FamilyEditDialog", "Usuń osobę"), row);
  connect(edit, &QPushButton::clicked, this, [this, member] { editMemberVia(member); });
  connect(remove, &QPushButton::clicked, this, [this, member] { confirmDelete(member); });
  l->addWidget(edit);
  l->addWidget(remove);
  auto *badges = new QHBoxLayout;
  badges->setContentsMargins(0, 0, 0, 0);
  // The last argument is true for a member with the role "parent" and also for one whose function
  // names a husband or wife, so a spouse recorded under another role is treated the same way. A
  // missing role counts as not a parent.
  badges->addLayout(SacramentLinkDialog::badges(row, container_, member,
                                                member.memberRole.value_or(QString()) == QLatin1String("parent") ||
                                                    function.contains(QStringLiteral("mąż")) ||
                                                    function.contains(QStringLiteral("żona"))));
  badges->addStretch();
  lines->addLayout(badges);
  return row;
}

// Opens the member dialog on a draft made at the moment of the click. The saved member comes back
// through the callback into memberAdded(), so the dialog's own answer is awaited but not used.
void FamilyEditDialog::addMemberVia(const QString &function, const QString &role) {
  QPointer<FamilyEditDialog> self(this);
  const FamilyMember start = newMember(function, role);
  const QString familyId = family_.id;
  std::function<QWidget *(ModalRoute *)> build = [self, start, familyId](ModalRoute *route) -> QWidget * {
    return new FamilyMemberEditDialog(familyId, start, [self](const FamilyMember &m) {
      if (self) platform::state::detach(self->memberAdded(m));
    }, route);
  };
  // The lambda captures nothing and takes what it needs as parameters. Parameters are copied into
  // the coroutine's frame, while captures would vanish with the temporary lambda as soon as the
  // coroutine is suspended.
  platform::state::detach([](QWidget *context, std::function<QWidget *(ModalRoute *)> b) -> QCoro::Task<> {
    auto showing = showPremiumDialog<bool>(context, b);
    co_await showing;
  }(this, build));
}

// Works like addMemberVia(), but starts from the existing member and reports to memberEdited(),
// which finds the entry again by its id.
void FamilyEditDialog::editMemberVia(const FamilyMember &member) {
  QPointer<FamilyEditDialog> self(this);
  const QString familyId = family_.id;
  std::function<QWidget *(ModalRoute *)> build = [self, member, familyId](ModalRoute *route) -> QWidget * {
    return new FamilyMemberEditDialog(familyId, member, [self](const FamilyMember &m) {
      if (self) platform::state::detach(self->memberEdited(m));
    }, route);
  };
  platform::state::detach([](QWidget *context, std::function<QWidget *(ModalRoute *)> b) -> QCoro::Task<> {
    auto showing = showPremiumDialog<bool>(context, b);
    co_await showing;
  }(this, build));
}

// Asks first and deletes only on a clear yes; a question closed without an answer counts as no.
// The coroutine has its own copy of the member, since a redraw may remove the row while the
// question is open.
void FamilyEditDialog::confirmDelete(const FamilyMember &member) {
  QPointer<FamilyEditDialog> self(this);
  platform::state::detach([](QPointer<FamilyEditDialog> self, FamilyMember m) -> QCoro::Task<> {
    ConfirmDialogOptions options;
    options.content = QCoreApplication::translate("FamilyEditDialog", "Czy na pewno chcesz usunąć z kartoteki: %1").arg(m.firstName) + QLatin1Char(' ') +
                      m.lastName + QStringLiteral(" (") + familyFunctionLabel(m.function) + QStringLiteral(")?");
    options.confirmLabel = QCoreApplication::translate("FamilyEditDialog", "Usuń");
    options.isDestructive = true;
    auto asking = showCustomConfirmDialog(self, QCoreApplication::translate("FamilyEditDialog", "Potwierdź usunięcie"), options);
    const auto answer = co_await asking;
    // The form may have been closed while the question was open, so the pointer is tested before
    // memberDeleted() is called on it.
    if (!self || !answer.value_or(false)) co_return;
    auto deleting = self->memberDeleted(m.id);
    co_await deleting;
  }(self, member));
}

// A new member's wedding date is taken over only if the household has none: with 1998 held, adding
// someone with 1999 keeps 1998. A new household collects members in memory for save(). For a
// stored one the repository is written at once, and the redraw comes from the subscription, not
// from here.
QCoro::Task<> FamilyEditDialog::memberAdded(FamilyMember member) {
  auto alive = alive_;
  if (member.weddingDate && !wedding_) setWeddingDate(member.weddingDate);
  if (isNew_) {
    members_.push_back(member);
    rebuildMembers();
    co_return;
  }
  auto repository = container_.read(familyRepositoryProvider);
  auto adding = repository->addMember(std::move(member));
  co_await adding;
}

// Unlike adding, an edit overrides the household's date whenever the member has one: with 1998
// held, an edit that brings 1999 sets 1999. A member without a date leaves the held one alone.
QCoro::Task<> FamilyEditDialog::memberEdited(FamilyMember member) {
  auto alive = alive_;
  if (member.weddingDate) setWeddingDate(member.weddingDate);
  if (isNew_) {
    // The edited member replaces the one with the same id at the same place, so the order of the
    // list is kept. An id that is not in the list changes nothing.
    for (auto &m : members_)
      if (m.id == member.id) m = member;
    rebuildMembers();
    co_return;
  }
  auto repository = container_.read(familyRepositoryProvider);
  auto updating = repository->updateMember(std::move(member));
  co_await updating;
}

// Takes only the id. In a new household the entry just leaves the vector, as nothing has been
// stored yet; otherwise the repository deletes it and the subscription brings the shorter list.
QCoro::Task<> FamilyEditDialog::memberDeleted(QString memberId) {
  auto alive = alive_;
  if (isNew_) {
    std::erase_if(members_, [&memberId](const FamilyMember &m) { return m.id == memberId; });
    rebuildMembers();
    co_return;
  }
  auto repository = container_.read(familyRepositoryProvider);
  auto deleting = repository->deleteMember(std::move(memberId));
  co_await deleting;
}

// The family and parish ids come from the caller, because save() may have filled in a parish on
// its own copy that family_ does not have.
QCoro::Task<> FamilyEditDialog::logAudit(QString action, QString description, QString familyId, QString parishId) {
  auto logging = logFamilyAction(container_, std::move(action), std::move(description), std::move(familyId),
                                 std::move(parishId));
  co_await logging;
}

// Returns true only if the household and the audit entry were both written. The checks come first
// and leave the form as it is; from saving_ on, an exit that keeps the dialog open must release
// both the flag and the button, or the user could not try again.
QCoro::Task<bool> FamilyEditDialog::save() {
  QPointer<FamilyEditDialog> self(this);
  auto alive = alive_;
  const QString name = name_->text().trimmed();
  if (name.isEmpty()) {
    showWarning(this, QCoreApplication::translate("FamilyEditDialog", "Nazwisko rodziny jest wymagane."));
    error_->setText(QCoreApplication::translate("FamilyEditDialog", "Nazwisko rodziny jest wymagane."));
    error_->show();
    co_return false;
  }
  // The message comes from the date field itself; text it rejects stops the save before anything
  // is written.
  if (const auto problem = weddingBox_->validate()) {
    error_->setText(QCoreApplication::translate("FamilyEditDialog", "Data ślubu: %1").arg(*problem));
    error_->show();
    co_return false;
  }
  // Brings wedding_ in line with the input once more. If the write fails the dialog stays open,
  // and a parent added then takes this date.
  if (const QString typed = weddingField_->text().trimmed(); typed.isEmpty()) wedding_.reset();
  else if (const auto read = familyDateFromText(typed)) wedding_ = read;
  // Turns away a second save while the first one is waiting. The disabled button stops further
  // clicks; the flag also covers direct calls to save().
  if (saving_) co_return false;
  saving_ = true;
  save_->setEnabled(false);
  error_->hide();
  // The edits go into a copy, so after a failed write family_ is still as it was opened and the
  // next attempt starts from the same base.
  Family f = family_;
  // A parish already on the record is kept. Only an empty one takes the active parish, and it
  // stays empty when there is none.
  if (f.parishId.isEmpty()) f.parishId = container_.read(activeParishIdProvider).value_or(QString());
  f.familyName = name;
  f.addressStreet = familyFieldValue(street_);
  f.addressHouseNumber = familyFieldValue(house_);
  f.addressApartmentNumber = familyFieldValue(apartment_);
  f.addressPostalCode = familyFieldValue(postal_);
  f.addressCity = familyFieldValue(city_);
  f.notes = familyFieldValue(notes_);
  f.attentionRequired = attention_->isChecked();
  // Set on each save, whether or not a field has changed: the time of change in UTC, and the
  // record no longer counted as synced.
  f.updatedAt = platform::system::nowUtc().toUTC();
  f.isSynced = false;
  auto &notifier = container_.notifier(familyNotifierProvider);
  // Failure is told by the optional holding a value, not by its text, so an empty message still
  // counts as a failed write.
  std::optional<QString> failure;
  QString description, toast;
  // Counted before the wait, since members_ cannot be read if the dialog is closed meanwhile. The
  // texts built after the write need only this number and the copied name.
  const int count = int(members_.size());
  if (isNew_) {
    // The household and its members in one transaction: both or neither.
    auto writing = notifier.addFamilyWithMembers(f, members_);
    failure = co_await writing;
    // The audit text is fixed Polish, while the toast below goes through translate() and follows
    // the interface language. The count in %n also picks the plural form there.
    description = QStringLiteral("Utworzono nową kartotekę rodziny: ") + name + QStringLiteral(" z liczbą osób: ") +
                  QString::number(count);
    toast = QCoreApplication::translate("FamilyEditDialog", "Pomyślnie utworzono kartotekę rodziny: %1").arg(name) + QStringLiteral(" (") +
            QCoreApplication::translate("FamilyEditDialog", "%n osób).", nullptr, count);
  } else {
    auto writing = notifier.updateFamily(f);
    const bool ok = co_await writing;
    // After the wait the notifier is asked whether it is still mounted before its state is read;
    // if it is not, the failure is reported without a message.
    if (!ok) failure = notifier.mounted() ? notifier.state().errorMessage.value_or(QString()) : QString();
    description = QStringLiteral("Zaktualizowano dane kartoteki rodziny: ") + name;
    toast = QCoreApplication::translate("FamilyEditDialog", "Zaktualizowano kartotekę rodziny: %1").arg(name) + QStringLiteral(".");
  }
  // Since the write only locals and the notifier have been used; from here on the dialog's own
  // fields are touched, so this test has to come first. False here means that the form was gone,
  // and says nothing about the write.
  if (!*alive || !self) co_return false;
  if (failure) {
    // Nothing more is written: no members, no audit entry; the dialog stays open.
    saving_ = false;
    save_->setEnabled(true);
    error_->setText(QCoreApplication::translate("FamilyEditDialog", "Błąd podczas zapisywania: %1").arg(*failure));
    error_->show();
    showInfoError(this, error_->text());
    co_return false;
  }
  // The household is already stored at this point. If the audit entry throws, the dialog stays
  // open, shows the reason and can be used again. The text is made inside the handler because
  // std::current_exception() is only set there.
  try {
    auto logging = logAudit(isNew_ ? QStringLiteral("create") : QStringLiteral("update"), description, f.id, f.parishId);
    co_await logging;
  } catch (...) {
    if (!*alive || !self) co_return false;
    saving_ = false;
    save_->setEnabled(true);
    error_->setText(QCoreApplication::translate("FamilyEditDialog", "Błąd podczas zapisywania: %1").arg(describeError(std::current_exception())));
    error_->show();
    co_return false;
  }
  if (!*alive || !self) co_return true;
  showInfoSuccess(this, toast);
  saving_ = false;
  // Comes last because popping may end the dialog: the toast, which needs this, and the flag are
  // dealt with before. The true passed here is what open() returns.
  if (route_) route_->pop(true);
  co_return true;
}

// The common entry for dictation and scans. Each input is offered under one main field name and
// several other spellings, Polish ones among them. An empty map returns early, before a snapshot
// is taken, so it leaves nothing to undo.
FieldMergeReport FamilyEditDialog::applyDictatedFields(const QVariantMap &map) {
  if (map.isEmpty()) return {};
  // Taken only before the first fill. If dictation sets the street and a scan then sets the town,
  // one undo goes back to the texts from before both.
  if (!snapshot_) snapshot_ = fieldTexts();
  // The binder works on filled_, the set of mark keys that refreshMarks() reads once binding is
  // finished.
  auto binder = DictationFormBinder::fromMap(filled_, map);
  binder.bindText(nameText_, QStringLiteral("family_name"), QStringLiteral("familyName"),
                  {QStringLiteral("family"), QStringLiteral("nazwisko"), QStringLiteral("last_name"),
                   QStringLiteral("nazwa_rodziny")});
  binder.bindText(streetText_, QStringLiteral("street"), QStringLiteral("street"),
                  {QStringLiteral("address_street"), QStringLiteral("ulica")});
  binder.bindText(houseText_, QStringLiteral("house_number"), QStringLiteral("house"),
                  {QStringLiteral("house"), QStringLiteral("nr_domu"), QStringLiteral("numer_domu")});
  binder.bindText(apartmentText_, QStringLiteral("apartment_number"), QStringLiteral("apartment"),
                  {QStringLiteral("apartment"), QStringLiteral("nr_mieszkania"), QStringLiteral("numer_mieszkania"),
                   QStringLiteral("lokal"), QStringLiteral("flat")});
  binder.bindText(postalText_, QStringLiteral("postal_code"), QStringLiteral("postalCode"),
                  {QStringLiteral("zip"), QStringLiteral("zip_code"), QStringLiteral("kod_pocztowy"), QStringLiteral("kod")});
  binder.bindText(cityText_, QStringLiteral("city"), QStringLiteral("city"),
                  {QStringLiteral("town"), QStringLiteral("miasto"), QStringLiteral("miejscowosc"),
                   QStringLiteral("miejscowość")});
  binder.bindNotes({QStringLiteral("notes"), QStringLiteral("comments"), QStringLiteral("uwagi"), QStringLiteral("opis")},
                   notesText_);
  binder.bindCustom({QStringLiteral("date_of_marriage"), QStringLiteral("data_slubu"), QStringLiteral("data_ślubu"),
                     QStringLiteral("slub")},
                    QStringLiteral("wedding_date"),
                    [this](const QString &value) {
                      const auto d = DictationFormBinder::parseFlexibleDate(value);
                      // A date that cannot be parsed leaves the wedding date alone. A parsed one
                      // is taken as local midnight and goes through setWeddingDate(), so the input
                      // and wedding_ change together.
                      if (d.date) setWeddingDate(QDateTime(*d.date, QTime(0, 0), Qt::LocalTime));
                    },
                    true, std::nullopt, QStringLiteral("weddingDate"));
  // Dictation may add whole members to a household not stored yet.
  const QVariant list = map.value(QStringLiteral("members"));
  // For a stored household a list of members is ignored. Elements that are not maps are skipped
  // one by one, without giving up the rest of the list.
  if (isNew_ && list.typeId() == QMetaType::QVariantList) {
    for (const QVariant &element : list.toList()) {
      if (element.typeId() != QMetaType::QVariantMap) continue;
      const QVariantMap e = element.toMap();
      // Tries the keys in the given order and takes the first that yields text; if none does, the
      // result is an empty string, which the checks below treat as missing.
      const auto textOf = [&e](std::initializer_list<const char *> keys) {
        for (const char *k : keys)
          if (const auto v = DictationFormBinder::textOf(e.value(QString::fromLatin1(k)))) return *v;
        return QString();
      };
      const QString first = textOf({"first_name", "name"});
      // The first name is the one thing that cannot be filled in from elsewhere, so an entry
      // without it is dropped.
      if (first.isEmpty()) continue;
      QString last = textOf({"last_name", "surname"});
      // Falls back on the family name input. This block stands after the binding of family_name,
      // so a surname given in the same dictation can serve here.
      if (last.isEmpty()) last = name_->text().trimmed();
      QString role = textOf({"role"});
      if (role.isEmpty()) role = QStringLiteral("other");
      QString function = textOf({"function", "rola"});
      // The function follows from the role when it is not given. {name: "Anna", role: "child"}
      // becomes Anna with the family's surname and the function "Dziecko"; with no role as well
      // she would be "other" and "Domownik".
      if (function.isEmpty())
        function = role == QLatin1String("parent")  ? QStringLiteral("Rodzic")
                   : role == QLatin1String("child") ? QStringLiteral("Dziecko")
                                                    : QStringLiteral("Domownik");
      FamilyMember m = FamilyMember::initial(family_.id);
      m.firstName = first;
      m.lastName = last;
      m.memberRole = role;
      m.function = function;
      m.weddingDate = wedding_;
      members_.push_back(m);
    }
    // One redraw after the whole list, not one for each person.
    rebuildMembers();
  }
  const FieldMergeReport report = binder.finish();
  // Has to follow the binding, since the frames are lit from the keys collected in filled_. Only a
  // merge that produced a message replaces lastMerge_.
  refreshMarks();
  if (const QString message = announceFamilyMerge(this, report); !message.isEmpty()) lastMerge_ = message;
  return report;
}

// The texts are taken as typed, without trimming, so undo restores them exactly. undoDictation()
// reads the same keys; an input added here must be added there too.
QVariantMap FamilyEditDialog::fieldTexts() const {
  QVariantMap s;
  s[QStringLiteral("familyName")] = name_->text();
  s[QStringLiteral("street")] = street_->text();
  s[QStringLiteral("house")] = house_->text();
  s[QStringLiteral("apartment")] = apartment_->text();
  s[QStringLiteral("postalCode")] = postal_->text();
  s[QStringLiteral("city")] = city_->text();
  s[QStringLiteral("notes")] = notes_->text();
  return s;
}

// Sets each frame from filled_ in both directions, so it lights new fills and also puts out frames
// whose key has been removed.
void FamilyEditDialog::refreshMarks() {
  for (auto it = marks_.cbegin(); it != marks_.cend(); ++it) it.value()->setLit(filled_.contains(it.key()));
}

// An unknown key yields a null pointer from the map and so answers false.
bool FamilyEditDialog::isMarked(const QString &key) const {
  const auto *mark = marks_.value(key);
  return mark && mark->isLit();
}

// A scanned record is turned into dictation fields and goes through applyDictatedFields(), so
// scans get the same marks, the same member handling and the same undo.
QCoro::Task<> FamilyEditDialog::openOcrSheet() {
  QPointer<FamilyEditDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (self) {
      // Looks unused, but the object lives until the end of the block and so spans the call below;
      // it must stay declared before that call.
      AiFieldHighlight::ScanFill scanFill;
      self->applyDictatedFields(record.toDictationFields());
    }
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container_, onRecord, QStringLiteral("rodzina"));
  co_await reading;
}

// Puts back the texts from before the first fill, which also replaces anything typed into these
// inputs since. Without a snapshot it does nothing, so a second undo has no effect.
void FamilyEditDialog::undoDictation() {
  if (!snapshot_) return;
  const QVariantMap &s = *snapshot_;
  name_->setText(s.value(QStringLiteral("familyName")).toString());
  street_->setText(s.value(QStringLiteral("street")).toString());
  house_->setText(s.value(QStringLiteral("house")).toString());
  apartment_->setText(s.value(QStringLiteral("apartment")).toString());
  postal_->setText(s.value(QStringLiteral("postalCode")).toString());
  city_->setText(s.value(QStringLiteral("city")).toString());
  notes_->setText(s.value(QStringLiteral("notes")).toString());
  // The order counts: s refers into snapshot_, so the reset has to wait until the last text is
  // read, and filled_ must be empty before refreshMarks() for the frames to go out.
  filled_.clear();
  snapshot_.reset();
  refreshMarks();
}

}  // namespace sarvel
