/*
 * Builds the form for one household member and hands the edited copy to a callback; it stores
 * nothing itself. Stored values fill the inputs in the constructor, and submit() checks names and
 * dates, builds the member, calls the callback and closes the route. Dictation and scans both
 * enter through applyDictatedFields(), which saves the field texts once, merges the map and lights
 * the marks of the filled fields. undoDictation() puts those texts back. The chosen role lives in
 * role_, not in the combo box, so code that changes it must also update the box and the role line.
 */
#include "features/families/presentation/widgets/family_member_edit_dialog.h"

#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/registers/ui/register_form_dialog.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/utils/ui_language.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "core/registers/ui/dictation_form_binder.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_date_field.h"
#include "features/families/presentation/widgets/family_form_texts.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// These values are the item data of the group box, in the order shown. A role must be spelt
// exactly like this for findData() to select it.
const char *const kMemberRoles[] = {"parent", "child", "grandparent", "other"};

}  // namespace

QString FamilyMemberEditDialog::roleLabel(const QString &role) {
  if (role == QLatin1String("parent")) return QCoreApplication::translate("FamilyMemberEditDialog", "Rodzice");
  if (role == QLatin1String("child")) return QCoreApplication::translate("FamilyMemberEditDialog", "Dzieci");
  if (role == QLatin1String("grandparent")) return QCoreApplication::translate("FamilyMemberEditDialog", "Dziadkowie");
  return QCoreApplication::translate("FamilyMemberEditDialog", "Inni");
}

// Returns the Polish word to be stored, not a label. Each of the four is also in the list
// familyFunctionLabel() translates, so a new default needs an entry there to be shown in other
// languages.
QString FamilyMemberEditDialog::roleToDefaultFunction(const QString &role) {
  if (role == QLatin1String("parent")) return QStringLiteral("Rodzic");
  if (role == QLatin1String("child")) return QStringLiteral("Dziecko");
  if (role == QLatin1String("grandparent")) return QStringLiteral("Dziadek/Babcia");
  return QStringLiteral("Domownik");
}

QString FamilyMemberEditDialog::roleFromKeywords(const QString &text) {
  // Matching is by stem on lowercased text, so inflected forms are found: "Córka" becomes "córka",
  // contains "córk" and gives "child". Text without a known stem falls through to "other".
  const QString t = text.toLower();
  const auto any = [&t](std::initializer_list<const char *> words) {
    for (const char *w : words)
      if (t.contains(QString::fromUtf8(w))) return true;
    return false;
  };
  if (any({"parent", "rodzic", "ojciec", "matka"})) return QStringLiteral("parent");
  if (any({"child", "dziec", "syn", "córk"})) return QStringLiteral("child");
  if (any({"grandparent", "dziad"})) return QStringLiteral("grandparent");
  return QStringLiteral("other");
}

FamilyMemberEditDialog::FamilyMemberEditDialog(QString familyId, FamilyMember member, OnSave onSave, ModalRoute *route,
                                               QWidget *parent)
    : QWidget(parent), familyId_(std::move(familyId)), member_(std::move(member)), onSave_(std::move(onSave)),
      route_(route) {
  setObjectName(QLatin1StringView("familyMemberEditDialog"));
  role_ = member_.memberRole.value_or(QString());
  // A missing role and an empty one both become "other", and saving the form writes that value to
  // the member.
  if (role_.isEmpty()) role_ = QStringLiteral("other");
  auto *inner = new QWidget(this);
  auto *frameColumn = new QVBoxLayout(inner);
  frameColumn->setContentsMargins(0, 0, 0, 0);
  // The form scrolls when the window is lower than the form: squeezed, its
  // fields would cut their text at the top and the bottom.
  auto *scroll = new QScrollArea(inner);
  scroll->setObjectName(QLatin1StringView("memberFormScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  auto *content = new QWidget(scroll);
  // The layout has to be on the content before setWidget(); QScrollArea does not show a widget
  // whose layout is added afterwards.
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  scroll->setWidget(content);
  frameColumn->addWidget(scroll, 1);

  auto *form = new QFormLayout;
  const auto line = [this](const char *name, const QString &text, const QString &hint = {}) {
    auto *e = new QLineEdit(text, this);
    e->setObjectName(QString::fromLatin1(name));
    e->setPlaceholderText(hint);
    return e;
  };
  // A field filled by dictation or a scan is framed with its badge until undone.
  const auto marked = [this](const char *key, QWidget *w) {
    // The mark wraps the input, so it is the mark that goes into the layout. Its key must equal
    // the key the dictation merge uses for the same field, otherwise refreshMarks() never lights
    // it.
    auto *mark = new AiFieldHighlight(w, AiFieldHighlight::defaultBadge(), this);
    mark->setObjectName(QStringLiteral("memberMark_") + QString::fromLatin1(key));
    marks_.insert(QString::fromLatin1(key), mark);
    return mark;
  };
  firstName_ = line("memberFirstName", member_.firstName);
  lastName_ = line("memberLastName", member_.lastName);
  firstNameError_ = new QLabel(this);
  lastNameError_ = new QLabel(this);
  // Both labels stay hidden until submit() finds the name blank, so a new member's form does not
  // open with errors.
  for (auto *error : {firstNameError_, lastNameError_}) {
    error->setStyleSheet(QStringLiteral("color: #c62828;"));
    error->hide();
  }
  auto *names = new QHBoxLayout;
  auto *firstBox = new QVBoxLayout;
  firstBox->addWidget(new QLabel(QCoreApplication::translate("FamilyMemberEditDialog", "Imię *"), this));
  firstBox->addWidget(marked("firstName", firstName_));
  firstBox->addWidget(firstNameError_);
  auto *lastBox = new QVBoxLayout;
  lastBox->addWidget(new QLabel(QCoreApplication::translate("FamilyMemberEditDialog", "Nazwisko *"), this));
  lastBox->addWidget(marked("lastName", lastName_));
  lastBox->addWidget(lastNameError_);
  names->addLayout(firstBox);
  names->addLayout(lastBox);
  column->addLayout(names);

  group_ = new QComboBox(this);
  group_->setObjectName(QLatin1StringView("memberGroup"));
  for (const char *r : kMemberRoles) group_->addItem(roleLabel(QString::fromLatin1(r)), QString::fromLatin1(r));
  // A stored role outside the four shows no choice and is kept.
  group_->setCurrentIndex(group_->findData(role_));
  // The office's own words show in the interface's language and are stored in Polish.
  function_ = line("memberFunction", familyFunctionLabel(member_.function), familyFunctionLabel(roleToDefaultFunction(role_)));
  // The activated signal comes only from the user's choice, not from setCurrentIndex(). Dictation
  // and undo therefore do not pass through here and must refresh the role line themselves.
  connect(group_, &QComboBox::activated, this, [this](int index) {
    role_ = index < 0 ? QStringLiteral("other") : group_->itemData(index).toString();
    // A function already entered is kept when the group changes. Going from "parent" to "child"
    // leaves "Rodzic" in the field, and only the placeholder moves on to "Dziecko".
    if (function_->text().trimmed().isEmpty()) function_->setText(familyFunctionLabel(roleToDefaultFunction(role_)));
    function_->setPlaceholderText(familyFunctionLabel(roleToDefaultFunction(role_)));
    updateRoleLine();
  });
  form->addRow(QCoreApplication::translate("FamilyMemberEditDialog", "Grupa"), marked("role", group_));
  form->addRow(QCoreApplication::translate("FamilyMemberEditDialog", "Funkcja"), marked("function", function_));
  // The application's date field: what is typed stays as typed, and a date it cannot take says why under it.
  const auto dateLine = [this](const char *name, const std::optional<QDateTime> &stored) {
    // The empty text replaces the default dash of familyDateText(), which would otherwise stand in
    // the input as if it had been typed.
    auto *field = new ValidatedDateField(QString::fromLatin1(name), QString(),
                                         new TextEditingController(familyDateText(stored, QString()), this), {}, {}, this);
    // submit() walks this list, so a date field made without this helper would not be checked
    // before saving.
    dateFields_.push_back(field);
    return field;
  };
  auto *birthField = dateLine("memberBirthDate", member_.dateOfBirth);
  auto *weddingField = dateLine("memberWeddingDate", member_.weddingDate);
  // The members point at the line edits inside the date fields, so reading, undo and the
  // controllers treat dates like the other texts. The surrounding fields are needed only for
  // layout and validation.
  birth_ = birthField->input();
  wedding_ = weddingField->input();
  form->addRow(QCoreApplication::translate("FamilyMemberEditDialog", "Data urodzenia"), marked("birthDate", birthField));
  form->addRow(QCoreApplication::translate("FamilyMemberEditDialog", "Data ślubu"), marked("weddingDate", weddingField));
  placeOfBirth_ = line("memberPlaceOfBirth", member_.placeOfBirth.value_or(QString()));
  contact_ = line("memberContact", member_.contactInfo.value_or(QString()));
  form->addRow(QCoreApplication::translate("FamilyMemberEditDialog", "Miejsce urodzenia"), marked("birthPlace", placeOfBirth_));
  form->addRow(QCoreApplication::translate("FamilyMemberEditDialog", "Kontakt / uwagi"), marked("contactInfo", contact_));
  deceased_ = new QCheckBox(QCoreApplication::translate("FamilyMemberEditDialog", "Osoba zmarła"), this);
  deceased_->setObjectName(QLatin1StringView("memberDeceased"));
  deceased_->setChecked(member_.isDeceased);
  auto *deathField = dateLine("memberDeathDate", member_.dateOfDeath);
  death_ = deathField->input();
  auto *deathLabel = new QLabel(QCoreApplication::translate("FamilyMemberEditDialog", "Data śmierci"), this);
  form->addRow(deceased_);
  auto *deathMark = marked("deathDate", deathField);
  form->addRow(deathLabel, deathMark);
  // The label and the marked field are hidden together, so no empty row or lone caption is left
  // for a living person.
  const auto showDeath = [this, deathLabel, deathMark](bool on) {
    deathMark->setVisible(on);
    deathLabel->setVisible(on);
    deceased_->setToolTip(on ? QCoreApplication::translate("FamilyMemberEditDialog", "Zakończono kartotekę osoby.") : QStringLiteral("—"));
  };
  // The box was ticked before its signal was connected, so the starting state has to be applied by
  // hand.
  showDeath(member_.isDeceased);
  connect(deceased_, &QCheckBox::toggled, this, [this, showDeath](bool on) {
    // Unticking discards the date at once. Ticking the box again starts with an empty field, not
    // with the former date.
    if (!on) death_->clear();
    showDeath(on);
  });
  column->addLayout(form);
  roleLine_ = new QLabel(this);
  roleLine_->setObjectName(QLatin1StringView("memberRoleLine"));
  column->addWidget(roleLine_);
  updateRoleLine();

  auto *cancel = new QPushButton(QCoreApplication::translate("FamilyMemberEditDialog", "Anuluj"), this);
  cancel->setObjectName(QLatin1StringView("memberCancel"));
  auto *save = new QPushButton(QCoreApplication::translate("FamilyMemberEditDialog", "Zapisz"), this);
  save->setObjectName(QLatin1StringView("memberSave"));
  save->setDefault(true);
  AppDialog::Params frame;
  frame.title = QCoreApplication::translate("FamilyMemberEditDialog", "Edytuj członka rodziny");
  frame.icon = WidgetIcon::account;
  {
    // The dictation control at the top of the card.
    InlineDictationButton::Params dictation;
    dictation.formType = QStringLiteral("parishioner");
    // The callbacks are held by the button and may be called when the dialog is already gone. The
    // guarded pointer then turns them into no-ops, and the snapshot into an empty map.
    QPointer<FamilyMemberEditDialog> self(this);
    dictation.onFields = [self](const DictationFields &f) {
      if (self) self->applyDictatedFields(f);
    };
    dictation.onUndo = [self] {
      if (self) self->undoDictation();
    };
    dictation.snapshot = [self] { return self ? self->fieldTexts() : QVariantMap(); };
    // The button shows its own caption for the form type, in the interface language.
    dictation.label = QStringLiteral("Dyktuj dane członka rodziny");
    auto *button = new InlineDictationButton(dictation, inner);
    button->setObjectName(QLatin1StringView("memberDictation"));
    // Placed in the outer column above the scroll area, so the button stays in view while the form
    // scrolls.
    frameColumn->insertWidget(0, button);
  }
  QPointer<FamilyMemberEditDialog> self(this);
  auto *scan = registerFormScanButton([self] {
    // A click handler cannot await, so the scan's task is detached and runs on by itself.
    if (self) platform::state::detach(self->openOcrSheet());
  });
  scan->setObjectName(QLatin1StringView("memberScan"));
  frame.content = inner;
  frame.actions = std::vector<QWidget *>{scan, cancel, save};
  frame.width = 620;
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new AppDialog(frame, this));
  // Each controller starts with its field's text at this moment, so the fields must exist and hold
  // the stored values first. applyDictatedFields() writes through these controllers and must not
  // run before they are set.
  first_ = familyFieldController(firstName_);
  last_ = familyFieldController(lastName_);
  functionText_ = familyFieldController(function_);
  birthText_ = familyFieldController(birth_);
  weddingText_ = familyFieldController(wedding_);
  place_ = familyFieldController(placeOfBirth_);
  contactText_ = familyFieldController(contact_);
  deathText_ = familyFieldController(death_);
  // Cancelling only closes the route; the callback is not called, so the caller gets no member.
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  connect(save, &QPushButton::clicked, this, [this] { submit(); });
  setMinimumWidth(480);
  setMaximumWidth(620);
}

void FamilyMemberEditDialog::updateRoleLine() { roleLine_->setText(QCoreApplication::translate("FamilyMemberEditDialog", "Grupa: %1").arg(roleLabel(role_))); }

void FamilyMemberEditDialog::setDateText(QLineEdit *field, const std::optional<QDateTime> &date) {
  field->setText(familyDateText(date, QString()));
}

// Empty text and unreadable text both give no date. submit() validates the date fields beforehand,
// so that a mistyped date is not saved as a missing one.
std::optional<QDateTime> FamilyMemberEditDialog::dateOf(const QLineEdit *field) const {
  return familyDateFromText(field->text());
}

FamilyMember FamilyMemberEditDialog::memberFromFields() const {
  // Starting from the stored member keeps the values that have no input here; only the fields set
  // below are replaced.
  FamilyMember m = member_;
  const auto optionalText = [](const QLineEdit *e) {
    const QString t = e->text().trimmed();
    return t.isEmpty() ? std::optional<QString>() : std::optional<QString>(t);
  };
  m.familyId = familyId_;
  m.firstName = firstName_->text().trimmed();
  m.lastName = lastName_->text().trimmed();
  // The label is turned back into its Polish word before the blank check. A blank field takes the
  // default of the current role, so a member of "child" with no function is stored as "Dziecko".
  const QString function = familyFunctionStored(function_->text().trimmed());
  m.function = function.isEmpty() ? roleToDefaultFunction(role_) : function;
  m.memberRole = role_;
  m.placeOfBirth = optionalText(placeOfBirth_);
  m.contactInfo = optionalText(contact_);
  m.dateOfBirth = dateOf(birth_);
  m.weddingDate = dateOf(wedding_);
  m.isDeceased = deceased_->isChecked();
  // The date counts only while the person is marked as deceased; otherwise a stored date of death
  // is removed.
  m.dateOfDeath = m.isDeceased ? dateOf(death_) : std::nullopt;
  m.updatedAt = platform::system::nowUtc().toUTC();
  // A saved member is marked as not synced even when no field was changed.
  m.isSynced = false;
  return m;
}

bool FamilyMemberEditDialog::submit() {
  const bool firstBlank = firstName_->text().trimmed().isEmpty();
  const bool lastBlank = lastName_->text().trimmed().isEmpty();
  firstNameError_->setText(QStringLiteral("Wymagane"));
  lastNameError_->setText(QStringLiteral("Wymagane"));
  firstNameError_->setVisible(firstBlank);
  lastNameError_->setVisible(lastBlank);
  bool datesRead = true;
  // A true result from validate() means the date was refused. The loop goes on after the first
  // refusal, so the other wrong dates show their messages as well. isVisibleTo() leaves out the
  // death date while its row is hidden, yet does not require the dialog itself to be on screen.
  for (auto *field : dateFields_)
    if (field->isVisibleTo(this) && field->validate()) datesRead = false;
  if (firstBlank || lastBlank || !datesRead) return false;
  const FamilyMember m = memberFromFields();
  // The callback gets the member before the route closes. The result is true once the checks pass,
  // whatever the callback does with the member.
  if (onSave_) onSave_(m);
  if (route_) route_->pop();
  return true;
}

FieldMergeReport FamilyMemberEditDialog::applyDictatedFields(const QVariantMap &map) {
  if (map.isEmpty()) return {};
  // Only the first merge takes the snapshot. After two dictations in a row, undo goes back to the
  // state before the first one, not between them.
  if (!snapshot_) snapshot_ = fieldTexts();
  auto binder = DictationFormBinder::fromMap(filled_, map);
  binder.bindText(first_, QStringLiteral("first_name"), QStringLiteral("firstName"),
                  {QStringLiteral("name"), QStringLiteral("imie"), QStringLiteral("imię")});
  binder.bindText(last_, QStringLiteral("last_name"), QStringLiteral("lastName"),
                  {QStringLiteral("surname"), QStringLiteral("nazwisko")});
  binder.bindText(place_, QStringLiteral("birth_place"), QStringLiteral("birthPlace"),
                  {QStringLiteral("place_of_birth"), QStringLiteral("miejsce_urodzenia")});
  binder.bindText(contactText_, QStringLiteral("contact_info"), QStringLiteral("contactInfo"),
                  {QStringLiteral("phone"), QStringLiteral("email"), QStringLiteral("kontakt"), QStringLiteral("telefon")});
  binder.bindText(functionText_, QStringLiteral("function"), QStringLiteral("function"),
                  {QStringLiteral("rola"), QStringLiteral("funkcja")});
  // A date changes only when the value reads as one.
  const auto dateInto = [](TextEditingController *target) {
    return [target](const QString &value) {
      const auto d = DictationFormBinder::parseFlexibleDate(value);
      // Written in the form familyDateText() uses, so the date looks like a stored one and
      // dateOf() can read it back on saving.
      if (d.date) target->setText(d.date->toString(QStringLiteral("dd.MM.yyyy")));
    };
  };
  binder.bindCustom({QStringLiteral("date_of_birth"), QStringLiteral("data_urodzenia"), QStringLiteral("dob")},
                    QStringLiteral("birth_date"), dateInto(birthText_), true, std::nullopt, QStringLiteral("birthDate"));
  binder.bindCustom({QStringLiteral("date_of_marriage"), QStringLiteral("data_slubu"), QStringLiteral("data_ślubu")},
                    QStringLiteral("wedding_date"), dateInto(weddingText_), true, std::nullopt,
                    QStringLiteral("weddingDate"));
  binder.bindCustom(
      {QStringLiteral("date_of_death"), QStringLiteral("data_zgonu"), QStringLiteral("data_smierci"),
       QStringLiteral("data_śmierci")},
      QStringLiteral("death_date"),
      [this](const QString &value) {
        const auto d = DictationFormBinder::parseFlexibleDate(value);
        // An unreadable date leaves the box as it was, so a person is marked as deceased only
        // together with a date.
        if (!d.date) return;
        deathText_->setText(d.date->toString(QStringLiteral("dd.MM.yyyy")));
        // Ticking the box reveals the row through its toggled handler. That handler clears the
        // date only on unticking, so the text just set survives.
        deceased_->setChecked(true);
      },
      true, std::nullopt, QStringLiteral("deathDate"));
  binder.bindCustom({QStringLiteral("member_role"), QStringLiteral("pozycja_w_rodzinie")}, QStringLiteral("role"),
                    [this](const QString &value) {
                      // The result is one of the four group values, so the box finds an entry. A
                      // value with no known stem moves the member to "other", even if another role
                      // was set before.
                      role_ = roleFromKeywords(value);
                      group_->setCurrentIndex(group_->findData(role_));
                      // Repeats what the group box does on a user's choice, since
                      // setCurrentIndex() does not start that handler. A function already in the
                      // field is kept.
                      if (function_->text().trimmed().isEmpty()) function_->setText(familyFunctionLabel(roleToDefaultFunction(role_)));
                      updateRoleLine();
                    },
                    true, std::nullopt, QStringLiteral("role"));
  const FieldMergeReport report = binder.finish();
  refreshMarks();
  // A merge with nothing to report leaves the previous message in place.
  if (const QString message = announceFamilyMerge(this, report); !message.isEmpty()) lastMerge_ = message;
  return report;
}

// Texts are taken untrimmed, so undo restores them exactly as typed. The keys are shared with
// undoDictation() and differ from the mark keys: "dateOfBirth" here, "birthDate" there.
QVariantMap FamilyMemberEditDialog::fieldTexts() const {
  QVariantMap s;
  s[QStringLiteral("firstName")] = firstName_->text();
  s[QStringLiteral("lastName")] = lastName_->text();
  s[QStringLiteral("function")] = function_->text();
  s[QStringLiteral("placeOfBirth")] = placeOfBirth_->text();
  s[QStringLiteral("contactInfo")] = contact_->text();
  // Saves the role itself and not the box's index, so a stored role outside the four also survives
  // an undo.
  s[QStringLiteral("role")] = role_;
  s[QStringLiteral("dateOfBirth")] = birth_->text();
  s[QStringLiteral("weddingDate")] = wedding_->text();
  s[QStringLiteral("dateOfDeath")] = death_->text();
  s[QStringLiteral("isDeceased")] = deceased_->isChecked();
  return s;
}

void FamilyMemberEditDialog::refreshMarks() {
  // Goes over all marks, so it also puts out those whose key has left the set, as after an undo.
  for (auto it = marks_.cbegin(); it != marks_.cend(); ++it) it.value()->setLit(filled_.contains(it.key()));
}

bool FamilyMemberEditDialog::isMarked(const QString &key) const {
  // An unknown key gives a null pointer, which counts as not marked.
  const auto *mark = marks_.value(key);
  return mark && mark->isLit();
}

QCoro::Task<> FamilyMemberEditDialog::openOcrSheet() {
  // The dialog is opened from several places; the scan reads the application's own services.
  auto *container = platform::state::ProviderContainer::global();
  // Without a global container the scan ends quietly and the form stays as it was.
  if (!container) co_return;
  // The dialog may be closed while the scan is running, so the callback checks this pointer before
  // it touches the form.
  QPointer<FamilyMemberEditDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (self) {
      // Declared before the merge and alive until the block ends, so it spans the whole filling of
      // the fields.
      AiFieldHighlight::ScanFill scanFill;
      self->applyDictatedFields(record.toDictationFields());
    }
  };
  // The callback and the task are locals of the coroutine, so both live until the wait is over.
  // Nothing after the wait uses the dialog, which may be gone by then.
  auto reading = pickAndProcessSingleRecordOcr(this, *container, onRecord, QStringLiteral("rodzina"));
  co_await reading;
}

void FamilyMemberEditDialog::undoDictation() {
  // With no merge to undo the call does nothing, so a second undo in a row leaves later typing
  // alone.
  if (!snapshot_) return;
  const QVariantMap &s = *snapshot_;
  // The fields return to their texts from before the first merge, which also drops what was typed
  // by hand since then. The controllers follow through the fields' change signals.
  firstName_->setText(s.value(QStringLiteral("firstName")).toString());
  lastName_->setText(s.value(QStringLiteral("lastName")).toString());
  function_->setText(s.value(QStringLiteral("function")).toString());
  placeOfBirth_->setText(s.value(QStringLiteral("placeOfBirth")).toString());
  contact_->setText(s.value(QStringLiteral("contactInfo")).toString());
  birth_->setText(s.value(QStringLiteral("dateOfBirth")).toString());
  wedding_->setText(s.value(QStringLiteral("weddingDate")).toString());
  death_->setText(s.value(QStringLiteral("dateOfDeath")).toString());
  role_ = s.value(QStringLiteral("role"), QStringLiteral("other")).toString();
  group_->setCurrentIndex(group_->findData(role_));
  // Comes after the death date on purpose. If the box goes back to ticked, the restored date
  // stays; if it goes back to unticked, the toggled handler clears the date and hides the row.
  deceased_->setChecked(s.value(QStringLiteral("isDeceased")).toBool());
  updateRoleLine();
  filled_.clear();
  // The reference s points into the snapshot, so the reset must follow the last read. With it
  // gone, the next merge takes a fresh one.
  snapshot_.reset();
  refreshMarks();
}

}  // namespace sarvel
