// The record's values in and out of the baptism form: filling the controls,
// writing them to the form's state and storing it, and the merge and undo of
// dictated or scanned fields. Apart from the form's construction, so that an
// edit of either half recompiles only that half.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

#include "core/error/form_error_state.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/utils/register_form_support.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_text_field.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/registers/new_record_parish.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/presentation/notifiers/baptism_form_notifier.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "core/sync/outgoing_row.h"

namespace sarvel {

using registers::MinisterChoice;
using registers::RegisterFormSupport;

namespace {

// Moves a baptism entry between three holders: the text controls, the members kept beside them
// (minister, union, address flag, place mode) and the form notifier whose state gets saved. A
// record fills the controls. Dictation and scans share one merge that writes controls and notifier
// together, after keeping a snapshot from which the undo rebuilds both. On saving, the controls
// are read back into the notifier first, because the storing step works from the notifier's state
// and not from the controls. Code that sets a control raises filling_ around the change where it
// must be told apart from the user's typing.
QString baptismFormAgeText(const std::optional<int> &age) { return age ? QString::number(*age) : QString(); }

}  // namespace

// The whole trimmed text has to be a number that fits an int: " 34 " gives 34, while "34 lata", an
// empty text or an overflowing number gives nullopt. Callers can therefore tell an unknown age
// from an age of 0, which a newborn's parent record would never need but the type keeps distinct.
std::optional<int> BaptismFormDialog::ageOf(const QString &text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

// Sets text controls only. The union choice, the same-address box, the place mode and the chosen
// minister's id are not touched here, so they have to be set apart from this call. Optional values
// that are absent become empty texts, which also clears whatever a control held before.
void BaptismFormDialog::fillControls(const Baptism &b) {
  filling_ = true;
  const auto set = [this](const QString &key, const QString &value) { controller(key)->setText(value); };
  set(QStringLiteral("baptismNumber"), b.baptismNumber());
  set(QStringLiteral("baptizedFirstName"), b.baptizedFirstName());
  set(QStringLiteral("baptizedLastName"), b.baptizedLastName());
  set(QStringLiteral("baptismDate"), RegisterFormSupport::displayDate(b.baptismDate()));
  set(QStringLiteral("birthDate"), b.birthDate() ? RegisterFormSupport::displayDate(*b.birthDate()) : QString());
  set(QStringLiteral("birthCertificateNumber"), b.birthCertificateNumber());
  set(QStringLiteral("priestTitle"), b.priest().title().value_or(QString()));
  set(QStringLiteral("priestFirstName"), b.priest().firstName());
  set(QStringLiteral("priestLastName"), b.priest().lastName());
  set(QStringLiteral("priestFullName"), RegisterFormSupport::joinName({b.priest().title().value_or(QString()),
                                                                       b.priest().firstName(), b.priest().lastName()}));
  // A parent and a godparent fill the same five fields.
  const auto person = [&](const QString &k, const auto &p) {
    set(k + QStringLiteral("FirstName"), p.firstName());
    set(k + QStringLiteral("LastName"), p.lastName());
    set(k + QStringLiteral("Age"), baptismFormAgeText(p.age()));
    set(k + QStringLiteral("Religion"), p.religion());
    set(k + QStringLiteral("Address"), p.address());
  };
  // The prefix passed here is joined to suffixes such as "FirstName", so "father" reaches
  // "fatherFirstName". These composed names must stay equal to the keys under which the controls
  // are registered, since controller() is dereferenced without a check.
  person(QStringLiteral("father"), b.father());
  person(QStringLiteral("mother"), b.mother());
  set(QStringLiteral("motherMaidenName"), b.mother().maidenName().value_or(QString()));
  person(QStringLiteral("godfather"), b.godfather());
  person(QStringLiteral("godmother"), b.godmother());
  set(QStringLiteral("priestEntries"), b.priestEntries().value_or(QString()));
  set(QStringLiteral("notes"), b.notes().value_or(QString()));
  set(QStringLiteral("parentsConnectionOther"), b.parentsConnectionOther().value_or(QString()));
  set(QStringLiteral("birthPlace"), b.birthPlace());
  filling_ = false;
}

// Every text is trimmed and passed on even when empty, so a field the user has cleared overwrites
// the old value in the state. This differs from the dictation merge, which hands over just the
// values it received.
void BaptismFormDialog::writeForm() {
  auto &form = container().notifier(baptismFormNotifierProvider);
  const auto t = [this](const char *key) { return controller(QString::fromUtf8(key))->text().trimmed(); };
  form.updateBaptismNumber(t("baptismNumber"));
  form.updateBaptizedFirstName(t("baptizedFirstName"));
  form.updateBaptizedLastName(t("baptizedLastName"));
  // The baptism date reaches the state only when the text parses; otherwise the state keeps the
  // date it had. A parsed date is also written back to its control in the display form, so the
  // user sees the date as it was understood.
  const auto baptism = RegisterFormSupport::parseFlexibleDate(t("baptismDate"));
  if (baptism.date) {
    form.updateBaptismDate(*baptism.date);
    controller(QStringLiteral("baptismDate"))->setText(baptism.display);
  }
  const auto birth = RegisterFormSupport::parseFlexibleDate(t("birthDate"));
  // Unlike the baptism date, the birth date may be absent: a text that is empty or does not parse
  // passes on nullopt and so removes the date from the state.
  form.updateBirthDate(birth.date);
  if (birth.date) controller(QStringLiteral("birthDate"))->setText(birth.display);
  form.updateBirthPlace(t("birthPlace"));
  form.updateBirthCertificateNumber(t("birthCertificateNumber"));
  // The minister is settled by its own rule and not by copying the name controls one by one as for
  // the other people.
  applyMinisterSaveRule();
  const auto person = [&](const char *k) {
    const QString key = QString::fromUtf8(k);
    BaptismFormNotifier::PersonChange c;
    c.firstName = controller(key + QStringLiteral("FirstName"))->text().trimmed();
    c.lastName = controller(key + QStringLiteral("LastName"))->text().trimmed();
    c.religion = controller(key + QStringLiteral("Religion"))->text().trimmed();
    c.address = controller(key + QStringLiteral("Address"))->text().trimmed();
    c.age = ageOf(controller(key + QStringLiteral("Age"))->text());
    return c;
  };
  form.updateFather(person("father"));
  auto mother = person("mother");
  const QString maiden = t("motherMaidenName");
  mother.maidenName = maiden;
  form.updateMother(mother);
  // With no union chosen the state's own value is left alone, as there is no empty value to pass.
  // The free text beside it is written in either case.
  if (union_value_) form.updateParentsConnection(*union_value_);
  form.updateParentsConnectionOther(t("parentsConnectionOther"));
  form.updateGodfather(person("godfather"));
  form.updateGodmother(person("godmother"));
  form.updatePriestEntries(t("priestEntries"));
  form.updateNotes(t("notes"));
}

// Returns nullopt on success and the failure's message otherwise. It relies on writeForm having
// run, since both the patch and the save take their values from the notifier. An edit also
// requires input_.record to be filled, because its parish and id are read here.
QCoro::Task<std::optional<QString>> BaptismFormDialog::store() {
  QPointer<BaptismFormDialog> self(this);
  // The container, the parish and the notifier are taken into locals before the first co_await.
  // Nothing after that point reads a member of the dialog, so the save can go on even when the
  // dialog is gone; keep it so when adding steps.
  auto *container = &this->container();
  // The parish is looked for in three places in order: the one the caller gave, then the edited
  // record's own, then the one for new records. An edit opened without a parish thus stays in the
  // parish it was stored under.
  std::optional<QString> parishId = input_.parishId;
  if (!parishId && isEdit_) parishId = input_.record->parishId();
  if (!parishId) parishId = registers::newRecordParishId(*container);
  auto &form = container->notifier(baptismFormNotifierProvider);
  // The back end takes the edit's patch first; the local save follows whatever it answers.
  if (isEdit_) {
    // The payload is built from the state before the wait, so it carries the same edits as the
    // local save below. The awaited call's outcome is not looked at here.
    auto patching = sendEditPatch(container->read(recordCollaborationProvider), QStringLiteral("baptisms"),
                                  input_.record->id(),
                                  sync::editPatchOf(QStringLiteral("baptisms"),
                                                    BaptismRegister::outboxPayload(BaptismModel(form.state()))));
    co_await patching;
  }
  auto saving = form.saveBaptism(parishId);
  const Result<Unit> result = co_await saving;
  if (result.isFailure()) co_return result.failure().message();
  // The parish's list is read again before the method returns, so the caller continues with a list
  // that has been asked to reload after the save. Without a parish there is no list to reload and
  // the step is left out.
  if (parishId && !parishId->isEmpty()) {
    auto reloading = container->notifier(baptismNotifierProvider).getBaptisms(*parishId);
    co_await reloading;
  }
  co_return std::nullopt;
}

// Tries exact value names first, then Polish word stems in lower case. The order of the stems
// decides texts that hold several of them, so a new stem must be placed with care. Every path
// returns a value, with "other" as the last resort, and the merge relies on this when it
// dereferences the result.
std::optional<ParentsConnectionType> BaptismFormDialog::classifyUnion(const QString &text) {
  // A scanned record names the union by value ("catholicMarriage", "civilMarriage", ...).
  const QString trimmed = text.trimmed();
  for (const auto v : parentsConnectionTypeValues)
    if (trimmed == parentsConnectionTypeName(v)) return v;
  // These names are accepted beside the enum's own and folded into the nearest kind. The
  // comparison is exact and case-sensitive; a differently written name falls through to the stems
  // below.
  if (trimmed == QLatin1String("civilMarriage")) return ParentsConnectionType::nonCatholicMarriage;
  if (trimmed == QLatin1String("cohabitation") || trimmed == QLatin1String("singleMother"))
    return ParentsConnectionType::noMarriage;
  const QString t = text.toLower();
  // Must come before the next test, because "niekatolicki" also contains "katol" and would
  // otherwise count as a Catholic marriage.
  if (t.contains(QLatin1String("niekatol"))) return ParentsConnectionType::nonCatholicMarriage;
  if (t.contains(QLatin1String("katol")) || t.contains(QStringLiteral("kościel")) || t.contains(QLatin1String("kosciel")))
    return ParentsConnectionType::catholicMarriage;
  // Tested before the general words for marriage: "ślub cywilny" holds both "cywil" and "ślub" and
  // has to end as nonCatholicMarriage, not as the unspecific married.
  if (t.contains(QLatin1String("cywil"))) return ParentsConnectionType::nonCatholicMarriage;
  // Also ahead of the marriage words, so that "brak ślubu" gives noMarriage although it contains
  // "ślub".
  if (t.contains(QLatin1String("brak")) || t.contains(QLatin1String("wolny")) || t.contains(QLatin1String("panie")))
    return ParentsConnectionType::noMarriage;
  // Reached only when no church, civil or missing marriage was recognised, as with a bare
  // "małżeństwo". The spellings without Polish letters cover texts typed or read without
  // diacritics.
  if (t.contains(QStringLiteral("małż")) || t.contains(QLatin1String("malz")) || t.contains(QStringLiteral("ślub")) ||
      t.contains(QLatin1String("slub")))
    return ParentsConnectionType::married;
  return ParentsConnectionType::other;
}

// Merges the received fields into the form. Values go to the control and to the notifier at once,
// and touched keys are collected for the highlights. Keys that are missing or empty leave the
// present content alone. The order matters: the child's surname is settled before the parents, and
// the father's address before the mother's.
void BaptismFormDialog::applyDictatedFields(const DictationFields &fields) {
  if (fields.isEmpty()) return;
  // Taken only before the first merge, so one undo goes back past all merges made since, together
  // with anything typed in between. The place mode is kept beside it because formSnapshot does not
  // carry it.
  if (!dictationSnapshot_) {
    dictationSnapshot_ = formSnapshot();
    dictationPlaceMode_ = placeModeValue_;
  }
  auto &form = container().notifier(baptismFormNotifierProvider);
  auto &errors = container().notifier(formErrorProvider);
  // The value of the first key present (even an empty one), or none.
  const auto first = [&](std::initializer_list<const char *> keys) -> std::optional<QString> {
    // The order of the keys is their priority. A present but empty key ends the search: with
    // "first_name" empty and "baptized_first_name" set to "Jan" the result is the empty text, not
    // "Jan". A key whose value yields no text is passed over.
    for (const char *k : keys) {
      const auto it = fields.constFind(QString::fromUtf8(k));
      if (it == fields.constEnd()) continue;
      if (auto text = DictationFormBinder::textOf(it.value())) return text;
    }
    return std::nullopt;
  };
  const auto nonEmpty = [](const std::optional<QString> &v) { return v && !v->isEmpty(); };
  static const QSet<QString> withErrors = {"baptismNumber", "baptizedFirstName", "baptizedLastName", "birthDate",
                                           "birthPlace", "baptismDate", "birthCertificateNumber", "fatherFirstName",
                                           "fatherLastName", "motherFirstName", "motherLastName", "priestFullName"};
  // Records the key for highlighting and drops an error message that belonged to the replaced
  // value. Only the listed keys have their errors cleared; a new field with a checked value has to
  // be added to that list.
  const auto mark = [&](const QString &key) {
    dictated_.insert(key);
    if (withErrors.contains(key)) errors.clearFieldError(key);
  };
  const auto fill = [&](const QString &key, const QString &value) {
    controller(key)->setText(value);
    mark(key);
  };
  // Act number.
  if (auto v = first({"baptism_number", "act_number", "number", "akt_nr"}); nonEmpty(v)) {
    fill(QStringLiteral("baptismNumber"), *v);
    form.updateBaptismNumber(*v);
  }
  // The baptised person's names.
  std::optional<QString> firstName = first({"first_name", "baptized_first_name"});
  std::optional<QString> lastName = first({"last_name", "baptized_last_name"});
  // A whole name is split only when no given name came by itself. "Jan Maria Kowalski" gives "Jan"
  // and "Maria Kowalski"; a single word gives just the given name. A separate last_name, even an
  // empty one, takes precedence over the words left after the split.
  if (!nonEmpty(firstName)) {
    if (const auto whole = first({"baptized_name"})) {
      const QStringList words = whole->trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
      if (!words.isEmpty()) firstName = words.front();
      if (words.size() >= 2 && !lastName) lastName = words.mid(1).join(QLatin1Char(' '));
    }
  }
  if (nonEmpty(firstName)) {
    fill(QStringLiteral("baptizedFirstName"), *firstName);
    form.updateBaptizedFirstName(*firstName);
  }
  if (nonEmpty(lastName)) {
    fill(QStringLiteral("baptizedLastName"), *lastName);
    form.updateBaptizedLastName(*lastName);
  }
  // Text and date are handled apart: the display text is shown whenever there is one, so the user
  // can correct it, but the state changes only when a real date came out of it.
  const auto date = [&](const std::optional<QString> &v, const QString &key, bool birth) {
    if (!nonEmpty(v)) return;
    const auto parsed = RegisterFormSupport::parseFlexibleDate(*v);
    if (!parsed.display.isEmpty()) fill(key, parsed.display);
    if (!parsed.date) return;
    if (birth) form.updateBirthDate(*parsed.date);
    else form.updateBaptismDate(*parsed.date);
  };
  date(first({"birth_date", "dob"}), QStringLiteral("birthDate"), true);
  if (auto v = first({"birth_place", "place", "baptism_place", "city"}); nonEmpty(v)) {
    // The received place is free text, so the mode has to leave the parish default. It is set
    // directly here, and the refresh at the end of the merge brings the controls in line; the undo
    // puts the former mode back.
    placeModeValue_ = kOtherPlace;
    fill(QStringLiteral("birthPlace"), *v);
    form.updateBirthPlace(*v);
  }
  date(first({"event_date", "baptism_date"}), QStringLiteral("baptismDate"), false);
  if (auto v = first({"birth_certificate_number", "usc_act_number", "usc_number", "usc", "act_usc"}); nonEmpty(v)) {
    fill(QStringLiteral("birthCertificateNumber"), *v);
    form.updateBirthCertificateNumber(*v);
  }
  // A person: the values present go to the form state; the others are kept.
  struct DictatedPerson {
    std::optional<QString> firstName, lastName, maidenName, age, religion, address;
  };
  // Fills one person's controls and builds the change for the notifier. The returned flag tells
  // whether there is anything to pass on, so a person not mentioned at all causes no update. Slots
  // left unset in the change mean "keep".
  const auto person = [&](const QString &k, const DictatedPerson &p) {
    BaptismFormNotifier::PersonChange c;
    bool any = false;
    const auto take = [&](const QString &suffix, const std::optional<QString> &v, std::optional<QString> &slot) {
      // An empty value still counts as a mention of the person but neither clears the control nor
      // sets the slot.
      if (!v) return;
      any = true;
      if (v->isEmpty()) return;
      fill(k + suffix, *v);
      slot = *v;
    };
    take(QStringLiteral("FirstName"), p.firstName, c.firstName);
    take(QStringLiteral("LastName"), p.lastName, c.lastName);
    if (k == QLatin1String("mother")) {
      if (p.maidenName) any = true;
      if (nonEmpty(p.maidenName)) {
        fill(QStringLiteral("motherMaidenName"), *p.maidenName);
        c.maidenName = *p.maidenName;
      }
    }
    // The age does not go through take, since it must be a number in the state. "około 30" is
    // shown in the control for the user to correct, yet gives no age and does not by itself count
    // as a change.
    if (nonEmpty(p.age)) {
      fill(k + QStringLiteral("Age"), *p.age);
      if (const auto n = ageOf(*p.age)) {
        c.age = n;
        any = true;
      }
    }
    take(QStringLiteral("Religion"), p.religion, c.religion);
    take(QStringLiteral("Address"), p.address, c.address);
    return std::make_pair(any, c);
  };
  const std::optional<QString> fatherAddress = first({"father_address"});
  // A parent named by the given name alone bears the child's surname in the parent's own form:
  // the father of "Katarzyna Kowalska" is a Kowalski, the mother of "Jan Kowalski" a Kowalska.
  const auto surnameOf = [&lastName](bool masculine) -> std::optional<QString> {
    if (!lastName) return lastName;
    static const std::pair<const char *, const char *> forms[] = {{"cka", "cki"}, {"dzka", "dzki"}, {"ska", "ski"}};
    QString s = *lastName;
    for (const auto &[feminine, male] : forms) {
      const QString from = QString::fromLatin1(masculine ? feminine : male);
      const QString to = QString::fromLatin1(masculine ? male : feminine);
      if (s.endsWith(from)) return s.chopped(from.size()) + to;
    }
    return s;
  };
  // The test is for the key and not for its value, so a father_last_name that was sent empty stops
  // the derivation from the child. A derived surname counts as a present value like a dictated
  // one, and so is filled in, marked and passed to the state. The mother follows the same rule.
  const auto [fatherAny, father] =
      person(QStringLiteral("father"),
             {first({"father_first_name"}), fields.contains(QStringLiteral("father_last_name")) ? first({"father_last_name"}) : surnameOf(true),
              std::nullopt, first({"father_age"}), first({"father_religion"}), fatherAddress});
  if (fatherAny) form.updateFather(father);
  std::optional<QString> motherAddress = first({"mother_address"});
  // A missing mother's address is taken to be the father's, and an equal one is recognised as
  // shared. The box is ticked under filling_ and the notifier told explicitly, then the address is
  // copied so that the mother's own field and state hold it too. This has to precede the mother's
  // update.
  if (nonEmpty(fatherAddress) && (!nonEmpty(motherAddress) || *motherAddress == *fatherAddress)) {
    isMotherAddressSameAsFather_ = true;
    filling_ = true;
    sameAddress_->setChecked(true);
    filling_ = false;
    form.updateIsMotherAddressSameAsFather(true);
    motherAddress = fatherAddress;
  }
  const auto [motherAny, mother] =
      person(QStringLiteral("mother"),
             {first({"mother_first_name"}), fields.contains(QStringLiteral("mother_last_name")) ? first({"mother_last_name"}) : surnameOf(false),
              first({"mother_maiden_name", "maiden_name"}), first({"mother_age"}), first({"mother_religion"}), motherAddress});
  if (motherAny) form.updateMother(mother);
  // Parents' union.
  if (auto v = first({"parents_marriage", "parents_connection", "marriage_type"}); nonEmpty(v)) {
    const auto kind = classifyUnion(*v);
    setUnion(kind);
    form.updateParentsConnection(*kind);
    // A union that fits no known kind keeps its wording in the free text, so nothing the user said
    // is lost in the classification.
    if (*kind == ParentsConnectionType::other) {
      controller(QStringLiteral("parentsConnectionOther"))->setText(*v);
      form.updateParentsConnectionOther(v->trimmed());
    }
    mark(QStringLiteral("parentsConnection"));
  }
  // Godparents.
  const auto [godfatherAny, godfather] =
      person(QStringLiteral("godfather"), {first({"godfather_first_name"}), first({"godfather_last_name"}), std::nullopt,
                                           first({"godfather_age"}), first({"godfather_religion"}),
                                           first({"godfather_address", "godfather_parish"})});
  if (godfatherAny) form.updateGodfather(godfather);
  const auto [godmotherAny, godmother] =
      person(QStringLiteral("godmother"), {first({"godmother_first_name"}), first({"godmother_last_name"}), std::nullopt,
                                           first({"godmother_age"}), first({"godmother_religion"}),
                                           first({"godmother_address", "godmother_parish"})});
  if (godmotherAny) form.updateGodmother(godmother);
  // Minister.
  if (auto v = first({"priest", "priest_full_name", "minister", "celebrant", "szafarz"}); nonEmpty(v)) {
    // A minister on the parish's list is taken as that entry. Any other name switches the choice
    // to "other" and is split into title, given name and surname, while the full-name control
    // keeps the text as received. An empty title goes to the state as absent.
    if (const auto match = MinisterChoice::findMatchingPriest(*v, priests_)) {
      takePriest(*match);
    } else {
      selectedPriestId_ = MinisterChoice::kOther;
      isOtherPriest_ = true;
      const auto parsed = MinisterChoice::parsePriestNameAndTitle(*v);
      controller(QStringLiteral("priestTitle"))->setText(parsed.title);
      controller(QStringLiteral("priestFirstName"))->setText(parsed.firstName);
      controller(QStringLiteral("priestLastName"))->setText(parsed.lastName);
      filling_ = true;
      controller(QStringLiteral("priestFullName"))->setText(*v);
      filling_ = false;
      form.updatePriest(parsed.firstName, parsed.lastName,
                        parsed.title.isEmpty() ? std::nullopt : std::optional<QString>(parsed.title));
    }
    mark(QStringLiteral("priestFullName"));
    // The choice was changed through members above, so the list has to be rebuilt afterwards to
    // show it.
    rebuildMinisterList();
  }
  // Entries and notes are appended to, never replaced.
  const auto append = [&](const std::optional<QString> &v, const QString &key, bool notes) {
    if (!nonEmpty(v)) return;
    const QString incoming = v->trimmed();
    if (incoming.isEmpty()) return;
    const QString current = controller(key)->text().trimmed();
    // Keeps a repeated dictation or scan from adding the same text twice: when "Bierzmowanie 2010"
    // is already there, "bierzmowanie 2010" adds nothing. Otherwise the new text goes on a line of
    // its own below the old one.
    if (!current.isEmpty() && current.toLower().contains(incoming.toLower())) return;
    const QString next = current.isEmpty() ? *v : current + QLatin1Char('\n') + *v;
    fill(key, next);
    if (notes) form.updateNotes(next);
    else form.updatePriestEntries(next);
  };
  append(first({"priest_entries", "annotations"}), QStringLiteral("priestEntries"), false);
  append(first({"notes"}), QStringLiteral("notes"), true);
  refreshVisibility();
  refreshHighlights();
}

// The keys are those of the controls, with one exception: the text of birthPlace is stored under
// "baptismPlace", and undoDictation maps it back. A field added to the merge also has to be added
// here, or the undo cannot restore it.
QVariantMap BaptismFormDialog::formSnapshot() const {
  QVariantMap out;
  const auto text = [&](const char *key, const char *controllerKey = nullptr) {
    out.insert(QString::fromUtf8(key), controller(QString::fromUtf8(controllerKey ? controllerKey : key))->text());
  };
  for (const char *k : {"baptismNumber", "baptizedFirstName", "baptizedLastName", "birthDate"}) text(k);
  text("baptismPlace", "birthPlace");
  for (const char *k : {"baptismDate", "birthCertificateNumber", "fatherFirstName", "fatherLastName", "fatherAge",
                        "fatherReligion", "fatherAddress", "motherFirstName", "motherLastName", "motherMaidenName",
                        "motherAge", "motherReligion", "motherAddress", "godfatherFirstName", "godfatherLastName",
                        "godfatherAge", "godfatherReligion", "godfatherAddress", "godmotherFirstName",
                        "godmotherLastName", "godmotherAge", "godmotherReligion", "godmotherAddress", "priestFullName"})
    text(k);
  // An empty id means no minister is chosen and is stored as a null variant; reading it back with
  // toString gives the empty id again.
  out.insert(QStringLiteral("selectedPriestId"), selectedPriestId_.isEmpty() ? QVariant() : QVariant(selectedPriestId_));
  out.insert(QStringLiteral("isOtherPriest"), isOtherPriest_);
  text("priestEntries");
  text("notes");
  out.insert(QStringLiteral("parentsConnection"),
             union_value_ ? QVariant(parentsConnectionTypeName(*union_value_)) : QVariant());
  text("parentsConnectionOther");
  out.insert(QStringLiteral("isMotherAddressSameAsFather"), isMotherAddressSameAsFather_);
  return out;
}

// Does nothing without a snapshot, so a second call in a row has no effect. The snapshot is copied
// out and dropped first, which lets the next merge take a fresh one from the restored form.
void BaptismFormDialog::undoDictation() {
  if (!dictationSnapshot_) return;
  const QVariantMap snap = *dictationSnapshot_;
  dictationSnapshot_.reset();
  dictated_.clear();
  auto &form = container().notifier(baptismFormNotifierProvider);
  const auto textOf = [&](const QString &key) { return snap.value(key).toString(); };
  filling_ = true;
  for (auto it = snap.cbegin(); it != snap.cend(); ++it) {
    // The snapshot mixes texts with flags. Flags are restored by name further down, and the null
    // check passes over keys that have no text control, such as the minister's id.
    if (it.value().typeId() == QMetaType::Bool) continue;
    const QString key = it.key() == QLatin1String("baptismPlace") ? QStringLiteral("birthPlace") : it.key();
    if (TextEditingController *c = controller(key)) c->setText(it.value().toString());
  }
  filling_ = false;
  form.updateBaptismNumber(textOf(QStringLiteral("baptismNumber")));
  form.updateBaptizedFirstName(textOf(QStringLiteral("baptizedFirstName")));
  form.updateBaptizedLastName(textOf(QStringLiteral("baptizedLastName")));
  form.updateBirthPlace(textOf(QStringLiteral("baptismPlace")));
  form.updateBirthCertificateNumber(textOf(QStringLiteral("birthCertificateNumber")));
  if (const auto d = RegisterFormSupport::parseFlexibleDate(textOf(QStringLiteral("birthDate"))); d.date)
    form.updateBirthDate(*d.date);
  if (const auto d = RegisterFormSupport::parseFlexibleDate(textOf(QStringLiteral("baptismDate"))); d.date)
    form.updateBaptismDate(*d.date);
  const auto person = [&](const QString &k) {
    BaptismFormNotifier::PersonChange c;
    c.firstName = textOf(k + QStringLiteral("FirstName"));
    c.lastName = textOf(k + QStringLiteral("LastName"));
    c.age = ageOf(textOf(k + QStringLiteral("Age")));
    c.religion = textOf(k + QStringLiteral("Religion"));
    c.address = textOf(k + QStringLiteral("Address"));
    return c;
  };
  form.updateFather(person(QStringLiteral("father")));
  auto mother = person(QStringLiteral("mother"));
  mother.maidenName = textOf(QStringLiteral("motherMaidenName"));
  form.updateMother(mother);
  form.updateGodfather(person(QStringLiteral("godfather")));
  form.updateGodmother(person(QStringLiteral("godmother")));
  selectedPriestId_ = snap.value(QStringLiteral("selectedPriestId")).toString();
  isOtherPriest_ = snap.value(QStringLiteral("isOtherPriest"), false).toBool();
  const QVariant unionValue = snap.value(QStringLiteral("parentsConnection"));
  // A null variant stands for "no union chosen" and must not reach the parser; the member and the
  // field are emptied instead.
  if (!unionValue.isNull() && unionValue.isValid()) {
    const auto kind = parseParentsConnectionType(unionValue.toString());
    union_value_ = kind;
    unionField_->setValue(kind);
    form.updateParentsConnection(kind);
  } else {
    union_value_.reset();
    unionField_->setValue(std::nullopt);
  }
  form.updateParentsConnectionOther(textOf(QStringLiteral("parentsConnectionOther")));
  isMotherAddressSameAsFather_ = snap.value(QStringLiteral("isMotherAddressSameAsFather"), false).toBool();
  filling_ = true;
  sameAddress_->setChecked(isMotherAddressSameAsFather_);
  filling_ = false;
  form.updateIsMotherAddressSameAsFather(isMotherAddressSameAsFather_);
  // The place mode is part of what the user saw before the first merge.
  if (!dictationPlaceMode_.isEmpty()) placeModeValue_ = dictationPlaceMode_;
  dictationPlaceMode_.clear();
  rebuildMinisterList();
  refreshVisibility();
  refreshHighlights();
}

void BaptismFormDialog::refreshHighlights() {
  // Sets every highlight both ways, so keys no longer in dictated_ go dark; after an undo has
  // cleared the set, this turns all of them off.
  for (auto it = highlights_.cbegin(); it != highlights_.cend(); ++it) it.value()->setLit(dictated_.contains(it.key()));
}

// A plain entry point for callers that cannot await: the task is detached and its end is not
// reported back.
void BaptismFormDialog::openOcrSheet() { platform::state::detach(openOcrSheetDetached()); }

QCoro::Task<> BaptismFormDialog::openOcrSheetDetached() {
  QPointer<BaptismFormDialog> self(this);
  // The callback runs while the scan is under way, by which time the dialog may have been closed.
  // The QPointer then reads as null and the record is dropped. The callback is a local of the
  // coroutine, so it lives until the awaited scan ends.
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (!self) return;
    {
      // The object covers just the merge: the inner braces end its life before the message is
      // shown, so keep the applyDictatedFields call inside them.
      AiFieldHighlight::ScanFill scanFill;
      self->applyDictatedFields(record.toDictationFields());
    }
    SarvelToast::info(self, QCoreApplication::translate("BaptismFormDialog", "Odczyt ze zdjęcia: Wprowadzono dane aktu chrztu do formularza."), 4000);
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("chrzest"));
  co_await reading;
}


}  // namespace sarvel
