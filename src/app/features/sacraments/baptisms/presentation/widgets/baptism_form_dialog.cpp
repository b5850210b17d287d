/*
 * Builds and runs the form for adding or editing one baptism. The constructor sets the notifier's
 * state, creates the fields and fills them, then defers complete(), which loads the parish, its
 * priests and the used act numbers. Edits flow from a field's callback into
 * baptismFormNotifierProvider, while the text controllers, found by key, hold what is displayed.
 * The place, minister, union and shared-address choices are also kept in members, from which
 * refreshVisibility() derives what is shown. Before saving, checkBeforeSave() compares the dates
 * and applyMinisterSaveRule() settles the minister's name.
 */
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <QShortcut>

#include "core/registers/ui/act_number_proposal.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/forms/field_styles.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/forms/validated_religion_select_field.h"
#include "core/widgets/forms/validated_text_field.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/utils/register_form_support.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/validation/form_validators.h"
#include "features/sacraments/baptisms/presentation/notifiers/baptism_form_notifier.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

using registers::MinisterChoice;
using registers::MinisterOption;
using registers::RegisterFormSupport;

namespace {

// The choices handed to the union drop-down, in this order. The list is static, so it is built
// once and shared by later forms.
const std::vector<ParentsConnectionType> &baptismFormUnionOrder() {
  static const std::vector<ParentsConnectionType> order = {
      ParentsConnectionType::catholicMarriage, ParentsConnectionType::married, ParentsConnectionType::nonCatholicMarriage,
      ParentsConnectionType::noMarriage, ParentsConnectionType::other};
  return order;
}

// Person prefixes of the field keys and their labels.
struct BaptismFormPerson {
  // The key is the stem of the person's field keys, so "father" gives "fatherFirstName" and
  // "fatherAge", and it also selects the notifier's update method. The other members are label
  // texts not yet translated.
  const char *key;
  const char *first;
  const char *last;
  const char *age;
  const char *religion;
  const char *address;
};

}  // namespace

QString BaptismFormDialog::parentsConnectionToString(ParentsConnectionType value) {
  switch (value) {
    case ParentsConnectionType::catholicMarriage:
      return QCoreApplication::translate("BaptismFormDialog", "Małżeństwo katolickie");
    case ParentsConnectionType::married: return QCoreApplication::translate("BaptismFormDialog", "Małżeństwo");
    case ParentsConnectionType::nonCatholicMarriage:
      return QCoreApplication::translate("BaptismFormDialog", "Związek niesakramentalny");
    case ParentsConnectionType::noMarriage: return QCoreApplication::translate("BaptismFormDialog", "Bez ślubu");
    case ParentsConnectionType::other: return QCoreApplication::translate("BaptismFormDialog", "Inne");
  }
  // Reached only for a value outside the cases above. The switch has no default, which lets the
  // compiler warn when a new union type has no text.
  return {};
}

// The dialog owns the controller as its QObject parent, and the map makes it available to
// controller(key). Keys must be unique, since a second insert under the same key would replace the
// first entry. The object name is derived from the key: "fatherAddress" becomes
// "fatherAddressController".
TextEditingController *BaptismFormDialog::addController(const QString &key) {
  auto *c = new TextEditingController(QString(), this);
  c->setObjectName(key + QStringLiteral("Controller"));
  controllers_.insert(key, c);
  return c;
}

// Gives null for an unknown key. Callers use the result without a check, so a key has to be added
// in the constructor before any code asks for it.
TextEditingController *BaptismFormDialog::controller(const QString &key) const { return controllers_.value(key); }

// The order matters: the state is set first, then the fields and controllers are created, then
// they are filled from the state, and only then do setUnion() and refreshVisibility() look them up
// by key. What has to be loaded is left to complete().
BaptismFormDialog::BaptismFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                                     QWidget *parent)
    : RegisterFormDialog(container, route, parent), input_(std::move(input)), isEdit_(input_.record.has_value()) {
  setObjectName(QStringLiteral("baptismFormDialog"));
  auto &form = container.notifier(baptismFormNotifierProvider);
  // An edit starts from the record's fields and a new entry from newForm(). This must come before
  // the controls are filled, because they are filled from form.state().
  form.set(isEdit_ ? input_.record->fields() : form.newForm());
  // The field callbacks keep this plain pointer, so the container's notifier has to outlive the
  // dialog.
  auto *formState = &form;

  // Every field but the minister list, the place and union drop-downs, the
  // check box and the union's description carries the dictation highlight.
  const auto text = [this](QVBoxLayout *section, ValidatingField *field, const QString &key) {
    // The map holds the field itself and not its highlight wrapper, so refreshVisibility() shows
    // and hides the field inside the wrapper.
    fields_.insert(key, field);
    if (key == QLatin1String("parentsConnectionOther")) {
      section->addWidget(field);
      return;
    }
    auto *highlight = new AiFieldHighlight(field);
    highlight->setObjectName(key + QStringLiteral("Highlight"));
    highlights_.insert(key, highlight);
    section->addWidget(highlight);
  };

  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("baptism");
  // The dictation button and the scan button keep their callbacks, which may run after the dialog
  // is gone. The QPointer becomes null then and the callbacks do nothing.
  QPointer<BaptismFormDialog> self(this);
  dictation.onFields = [self](const DictationFields &f) {
    if (self) self->applyDictatedFields(f);
  };
  dictation.onUndo = [self] {
    if (self) self->undoDictation();
  };
  dictation.label = QStringLiteral("Dyktuj treść aktu chrztu");
  dictation.startListening = input_.startDictation;
  // Gives an empty map once the dialog has been destroyed.
  dictation.snapshot = [self] { return self ? self->formSnapshot() : QVariantMap(); };
  dictation_ = new InlineDictationButton(dictation, this);
  formColumn()->addWidget(dictation_);
  addSuccessBanner(isEdit_ ? QCoreApplication::translate("BaptismFormDialog", "Chrzest został pomyślnie zaktualizowany")
                           : QCoreApplication::translate("BaptismFormDialog", "Chrzest został pomyślnie dodany"));

  // Dane ochrzczonego
  QVBoxLayout *s1 = addSection(QCoreApplication::translate("BaptismFormDialog", "Dane ochrzczonego"));
  text(s1, new ValidatedSacramentNumberField(QStringLiteral("baptismNumber"), QCoreApplication::translate("BaptismFormDialog", "chrztu"),
                                             addController(QStringLiteral("baptismNumber")),
                                             [formState](const QString &v) { formState->updateBaptismNumber(v); }),
       QStringLiteral("baptismNumber"));
  text(s1, new ValidatedNameField(QStringLiteral("baptizedFirstName"), QCoreApplication::translate("BaptismFormDialog", "Imię Ochrzczonego"),
                                  addController(QStringLiteral("baptizedFirstName")),
                                  [formState](const QString &v) { formState->updateBaptizedFirstName(v); }),
       QStringLiteral("baptizedFirstName"));
  text(s1, new ValidatedNameField(QStringLiteral("baptizedLastName"), QCoreApplication::translate("BaptismFormDialog", "Nazwisko Ochrzczonego"),
                                  addController(QStringLiteral("baptizedLastName")),
                                  [formState](const QString &v) { formState->updateBaptizedLastName(v); }),
       QStringLiteral("baptizedLastName"));
  // This rule refuses only a blank date. The comparison with the birth date needs both fields and
  // is made in checkBeforeSave().
  const Validator baptismDateRule = [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->trimmed().isEmpty()) return QCoreApplication::translate("BaptismFormDialog", "Data chrztu jest wymagana");
    return std::nullopt;
  };
  text(s1, new ValidatedDateField(QStringLiteral("baptismDate"), QCoreApplication::translate("BaptismFormDialog", "Data Chrztu"),
                                  addController(QStringLiteral("baptismDate")), baptismDateRule,
                                  [formState](const QDate &d) {
                                    // The chosen day is kept as its local midnight, the same form
                                    // the filter dialog gives its lower bound.
                                    formState->updateBaptismDate(QDateTime(d, QTime(0, 0), Qt::LocalTime));
                                  }),
       QStringLiteral("baptismDate"));
  // The empty validator leaves the birth date optional; a missing one also switches off the date
  // comparison in checkBeforeSave().
  text(s1, new ValidatedDateField(QStringLiteral("birthDate"), QCoreApplication::translate("BaptismFormDialog", "Data Urodzenia (opcjonalnie)"),
                                  addController(QStringLiteral("birthDate")), {},
                                  [formState](const QDate &d) {
                                    formState->updateBirthDate(QDateTime(d, QTime(0, 0), Qt::LocalTime));
                                  }),
       QStringLiteral("birthDate"));
  text(s1, new ValidatedDocumentNumberField(QStringLiteral("birthCertificateNumber"), QCoreApplication::translate("BaptismFormDialog", "Numer aktu urodzenia"),
                                            addController(QStringLiteral("birthCertificateNumber")),
                                            [formState](const QString &v) { formState->updateBirthCertificateNumber(v); }),
       QStringLiteral("birthCertificateNumber"));

  // Szafarz i miejsce chrztu
  QVBoxLayout *s2 = addSection(QCoreApplication::translate("BaptismFormDialog", "Szafarz i miejsce chrztu"));
  s2->addWidget(field_styles::floatingLabel(QCoreApplication::translate("BaptismFormDialog", "Kapłan (parafia)"), this));
  ministerList_ = new QComboBox(this);
  ministerList_->setObjectName(QStringLiteral("ministerList"));
  field_styles::applyOutlined(ministerList_);
  s2->addWidget(ministerList_);
  ministerHint_ = new QLabel(this);
  ministerHint_->setObjectName(QStringLiteral("ministerHint"));
  ministerHint_->setWordWrap(true);
  s2->addWidget(ministerHint_);
  // These three controllers have no visible field. They hold the parts of the minister's name for
  // takePriest(), choosePriest() and onFullNameTyped(), which use them without a null check.
  addController(QStringLiteral("priestTitle"));
  addController(QStringLiteral("priestFirstName"));
  addController(QStringLiteral("priestLastName"));
  // Typing goes through onFullNameTyped(), which splits the text, instead of straight into the
  // state. refreshVisibility() shows the field only while the minister is not one from the list.
  text(s2, new ValidatedNameField(QStringLiteral("priestFullName"), QCoreApplication::translate("BaptismFormDialog", "Kapłan udzielający"),
                                  addController(QStringLiteral("priestFullName")),
                                  [this](const QString &v) { onFullNameTyped(v); }),
       QStringLiteral("priestFullName"));
  // The activated signal comes from the user's choice alone. With currentIndexChanged,
  // rebuildMinisterList() would trigger choosePriest() while it fills the list and would overwrite
  // the stored minister.
  connect(ministerList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { choosePriest(ministerList_->itemData(index).toString()); });
  s2->addWidget(field_styles::floatingLabel(QCoreApplication::translate("BaptismFormDialog", "Miejsce chrztu"), this));
  placeMode_ = new QComboBox(this);
  placeMode_->setObjectName(QStringLiteral("placeMode"));
  field_styles::applyOutlined(placeMode_);
  // The item data carries the mode and the text is only for display, so the logic does not depend
  // on the translation.
  placeMode_->addItem(QCoreApplication::translate("BaptismFormDialog", "Bieżąca parafia"), kParishPlace);
  placeMode_->addItem(QCoreApplication::translate("BaptismFormDialog", "Inne"), kOtherPlace);
  s2->addWidget(placeMode_);
  connect(placeMode_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { setPlaceMode(placeMode_->itemData(index).toString()); });
  // The place of baptism lives under the key birthPlace and is written with updateBirthPlace(),
  // whatever the key suggests.
  ValidatedTextField::Options placeOptions;
  placeOptions.validator = FormValidators::required(QCoreApplication::translate("BaptismFormDialog", "Miejsce chrztu"));
  placeOptions.hintText = QCoreApplication::translate("BaptismFormDialog", "nazwa, adres");
  placeOptions.onChanged = [formState](const QString &v) { formState->updateBirthPlace(v); };
  text(s2, new ValidatedTextField(QStringLiteral("birthPlace"), QCoreApplication::translate("BaptismFormDialog", "Miejsce chrztu"),
                                  addController(QStringLiteral("birthPlace")), placeOptions),
       QStringLiteral("birthPlace"));

  // Rodzice dziecka and Chrzestni
  const auto person = [&, formState](QVBoxLayout *section, const BaptismFormPerson &p, bool withMaiden) {
    // The callbacks built below outlive this call, so they copy the key and the notifier pointer
    // and do not refer to the local variables.
    const QString k = QString::fromUtf8(p.key);
    // Sends a change to the person the key names; any key other than the first three ends at the
    // godmother. Each field passes a PersonChange in which just its own part is set.
    const auto update = [formState, k](BaptismFormNotifier::PersonChange c) {
      if (k == QLatin1String("father")) formState->updateFather(c);
      else if (k == QLatin1String("mother")) formState->updateMother(c);
      else if (k == QLatin1String("godfather")) formState->updateGodfather(c);
      else formState->updateGodmother(c);
    };
    // The label was only marked for translation where the person is described, so it is looked up
    // here, when the form is built.
    text(section, new ValidatedNameField(k + QStringLiteral("FirstName"), pickDescribed(QString::fromUtf8(p.first)),
                                         addController(k + QStringLiteral("FirstName")),
                                         [update](const QString &v) { update({.firstName = v}); }),
         k + QStringLiteral("FirstName"));
    text(section, new ValidatedNameField(k + QStringLiteral("LastName"), pickDescribed(QString::fromUtf8(p.last)),
                                         addController(k + QStringLiteral("LastName")),
                                         [update](const QString &v) { update({.lastName = v}); }),
         k + QStringLiteral("LastName"));
    if (withMaiden)
      text(section, new ValidatedNameField(QStringLiteral("motherMaidenName"), QCoreApplication::translate("BaptismFormDialog", "Nazwisko Panieńskie Matki"),
                                           addController(QStringLiteral("motherMaidenName")),
                                           [update](const QString &v) { update({.maidenName = v}); }, false),
           QStringLiteral("motherMaidenName"));
    text(section, new ValidatedAgeField(k + QStringLiteral("Age"), pickDescribed(QString::fromUtf8(p.age)),
                                        addController(k + QStringLiteral("Age")),
                                        [update](const QString &v) { update({.age = ageOf(v)}); }),
         k + QStringLiteral("Age"));
    text(section, new ValidatedReligionSelectField(k + QStringLiteral("Religion"), pickDescribed(QString::fromUtf8(p.religion)),
                                                   addController(k + QStringLiteral("Religion")),
                                                   [update](const QString &v) { update({.religion = v}); }),
         k + QStringLiteral("Religion"));
    // The check box exists only after the mother's block has been built. The connection to
    // sameAddress_ further down relies on that.
    if (k == QLatin1String("mother")) {
      sameAddress_ = new QCheckBox(QCoreApplication::translate("BaptismFormDialog", "Adres matki jest taki sam jak ojca"), this);
      sameAddress_->setObjectName(QStringLiteral("motherSameAddress"));
      section->addWidget(sameAddress_);
    }
    text(section, new ValidatedAddressField(k + QStringLiteral("Address"), pickDescribed(QString::fromUtf8(p.address)),
                                            addController(k + QStringLiteral("Address")),
                                            [update](const QString &v) { update({.address = v}); }),
         k + QStringLiteral("Address"));
  };
  QVBoxLayout *s3 = addSection(QCoreApplication::translate("BaptismFormDialog", "Rodzice dziecka"));
  // The father's block also creates the fatherAddress controller, to which the address copying
  // below is connected.
  person(s3, {"father",
              QT_TRANSLATE_NOOP("DescribedTexts", "Imię Ojca"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko Ojca"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Wiek Ojca"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie Ojca"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Adres Ojca")}, false);
  person(s3, {"mother",
              QT_TRANSLATE_NOOP("DescribedTexts", "Imię Matki"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko Matki"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Wiek Matki"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie Matki"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Adres Matki")}, true);
  QPointer<BaptismFormDialog> unionOwner(this);
  unionField_ = new ValidatedDropdownField<ParentsConnectionType>(
      QStringLiteral("parentsConnection"),
      QCoreApplication::translate("BaptismFormDialog", "Małżeństwo rodziców"), std::nullopt,
      baptismFormUnionOrder(), &BaptismFormDialog::parentsConnectionToString,
      [unionOwner, formState](const ParentsConnectionType &v) {
        // The field keeps this callback, so it checks that the dialog still exists before using
        // it.
        if (!unionOwner) return;
        // setUnion() handles the member, the drop-down, the description and the visibility, but
        // does not call updateParentsConnection(); that is why the state is updated separately on
        // the next line.
        unionOwner->setUnion(v);
        formState->updateParentsConnection(v);
      },
      [](const std::optional<ParentsConnectionType> &v) -> std::optional<QString> {
        if (v) return std::nullopt;
        return QCoreApplication::translate("BaptismFormDialog", "Wybierz typ połączenia");
      },
      this);
  union_ = unionField_->combo();
  s3->addWidget(unionField_);
  ValidatedTextField::Options otherOptions;
  // A blank description is refused, including one made of spaces.
  otherOptions.validator = [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->trimmed().isEmpty()) return QCoreApplication::translate("BaptismFormDialog", "Podaj opis dla pola Inne");
    return std::nullopt;
  };
  // The state gets the trimmed text while the field keeps what was typed.
  otherOptions.onChanged = [formState](const QString &v) { formState->updateParentsConnectionOther(v.trimmed()); };
  text(s3, new ValidatedTextField(QStringLiteral("parentsConnectionOther"), QCoreApplication::translate("BaptismFormDialog", "Inny typ związku (opisz)"),
                                  addController(QStringLiteral("parentsConnectionOther")), otherOptions),
       QStringLiteral("parentsConnectionOther"));
  // The toggled signal also comes from setChecked(), so filling_ marks the changes made by the
  // form itself. Without the guard, opening an entry would run this handler and write the mother's
  // address.
  connect(sameAddress_, &QCheckBox::toggled, this, [this, formState](bool on) {
    if (filling_) return;
    isMotherAddressSameAsFather_ = on;
    formState->updateIsMotherAddressSameAsFather(on);
    // Ticking copies the father's address to the mother. Unticking empties hers and does not bring
    // back what stood there before the tick.
    const QString address = on ? controller(QStringLiteral("fatherAddress"))->text() : QString();
    controller(QStringLiteral("motherAddress"))->setText(address);
    formState->updateMother({.address = address});
    refreshVisibility();
  });
  // While the box is ticked, a change of the father's address is carried over to the mother's
  // controller and to the state, so the hidden field does not fall behind.
  connect(controller(QStringLiteral("fatherAddress")), &TextEditingController::textChanged, this,
          [this, formState](const QString &v) {
            if (!isMotherAddressSameAsFather_) return;
            controller(QStringLiteral("motherAddress"))->setText(v);
            formState->updateMother({.address = v});
          });

  QVBoxLayout *s4 = addSection(QCoreApplication::translate("BaptismFormDialog", "Chrzestni"));
  person(s4, {"godfather",
              QT_TRANSLATE_NOOP("DescribedTexts", "Imię Ojca Chrzestnego"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko Ojca Chrzestnego"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Wiek Ojca Chrzestnego"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie Ojca Chrzestnego"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Adres Ojca Chrzestnego")},
         false);
  person(s4, {"godmother",
              QT_TRANSLATE_NOOP("DescribedTexts", "Imię Matki Chrzestnej"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko Matki Chrzestnej"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Wiek Matki Chrzestnej"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Wyznanie Matki Chrzestnej"),
              QT_TRANSLATE_NOOP("DescribedTexts", "Adres Matki Chrzestnej")},
         false);

  QVBoxLayout *s5 = addSection(QCoreApplication::translate("BaptismFormDialog", "Adnotacje i uwagi"));
  ValidatedTextField::Options entriesOptions;
  entriesOptions.maxLines = 3;
  entriesOptions.onChanged = [formState](const QString &v) { formState->updatePriestEntries(v); };
  text(s5, new ValidatedTextField(QStringLiteral("priestEntries"),
                                  QCoreApplication::translate("BaptismFormDialog", "Wpisy (Bierzmowanie, małżeństwa, święceń wyższych, profesje zakonne)"),
                                  addController(QStringLiteral("priestEntries")), entriesOptions),
       QStringLiteral("priestEntries"));
  text(s5, new ValidatedNotesField(QStringLiteral("notes"), QCoreApplication::translate("BaptismFormDialog", "UWAGI"), addController(QStringLiteral("notes")),
                                   [formState](const QString &v) { formState->updateNotes(v); }),
       QStringLiteral("notes"));
  formColumn()->addStretch(1);

  auto *scan = registerFormScanButton([self] {
    if (self) self->openOcrSheet();
  });
  scan->setObjectName(QStringLiteral("formScan"));
  // Qt::CTRL means the Command key on macOS and Qt::META the Control key there, so both sequences
  // are registered. The shortcut context limits them to the time when the focus is inside this
  // dialog.
  for (const auto &keys : {QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence(Qt::META | Qt::Key_O)}) {
    auto *open = new QShortcut(keys, this);
    open->setContext(Qt::WidgetWithChildrenShortcut);
    connect(open, &QShortcut::activated, this, &BaptismFormDialog::openOcrSheet);
  }
  finishActions(registerFormSaveLabel(isEdit_), scan);

  // Opening, synchronous part.
  fillControls(BaptismModel(form.state()));
  // Runs after the controllers have been filled, because setUnion() clears the union's description
  // for any type but other. An edit takes the stored union; a new entry starts with the Catholic
  // marriage.
  if (isEdit_) {
    setUnion(input_.record->parentsConnection());
    isMotherAddressSameAsFather_ = input_.record->isMotherAddressSameAsFather();
  } else {
    setUnion(ParentsConnectionType::catholicMarriage);
  }
  // Keeps the toggled handler quiet while the box takes over the stored value.
  filling_ = true;
  sameAddress_->setChecked(isMotherAddressSameAsFather_);
  filling_ = false;
  // The priests are not loaded yet, so the list shows just "Inny" with the hint until complete()
  // rebuilds it.
  rebuildMinisterList();
  refreshVisibility();
  // The remaining steps wait for stored data, which a constructor cannot do. The dialog may be
  // closed before they start, hence the check.
  container.defer([self] {
    if (self) platform::state::detach(self->completeDetached());
  });
}

// There is no session for a new entry, nor for a form closed before complete() got that far.
BaptismFormDialog::~BaptismFormDialog() {
  if (collaboration_) collaboration_->end();
}

QCoro::Task<> BaptismFormDialog::completeDetached() {
  auto completing = complete();
  co_await completing;
}

// Second part of the opening, in a fixed order: place, minister, addresses, act number, then the
// pristine mark and the collaboration session. The dialog can be destroyed during any wait, so
// members may be touched after one only once the guard has passed.
QCoro::Task<> BaptismFormDialog::complete() {
  QPointer<BaptismFormDialog> self(this);
  // The container, the alive flag and the guard are fetched before the first wait, because
  // afterwards this may no longer be valid.
  auto *container = &this->container();
  auto alive = this->alive();
  auto &form = container->notifier(baptismFormNotifierProvider);
  auto loading = loadRegisterFormContext(*container);
  const registers::RegisterFormContext context = co_await loading;
  // Nothing of the form may be used past this point once it is closed.
  if (!self || !*alive) co_return;
  parishText_ = context.parishText;
  priests_ = context.priests;
  // Place.
  if (!isEdit_) {
    // A new entry takes the parish as its place. With an empty parish text the mode is still the
    // parish, but neither the controller nor the state is written.
    placeModeValue_ = kParishPlace;
    if (!parishText_.isEmpty()) {
      controller(QStringLiteral("birthPlace"))->setText(parishText_);
      form.updateBirthPlace(parishText_);
    }
  } else {
    const QString stored = input_.record->birthPlace().trimmed();
    // A stored place different from the parish text opens as "Inne" and keeps its own text: with
    // the parish text "Parafia A", a stored "Kaplica B" stays visible and editable.
    if (!stored.isEmpty() && stored != parishText_) {
      placeModeValue_ = kOtherPlace;
    } else {
      // An entry stored with the parish as its place, or with none as a new one
      // is without a parish text, opens as the add left it: the parish, nothing asked for.
      placeModeValue_ = kParishPlace;
      if (!parishText_.isEmpty()) {
        controller(QStringLiteral("birthPlace"))->setText(parishText_);
        // A stored place equal to the parish text is already in the state; only an empty one has
        // to be written there.
        if (stored.isEmpty()) form.updateBirthPlace(parishText_);
      }
    }
  }
  // Minister.
  const auto &minister = form.state().priest;
  // An edit stored without a minister asks for none, as the add did not.
  const bool namedMinister = !minister.firstName().trimmed().isEmpty() || !minister.lastName().trimmed().isEmpty();
  // A listed priest who matches the name wins. Otherwise a new entry takes the default priest, and
  // an edit with a name opens as "Inny" with that name. An edit without a name keeps
  // selectedPriestId_ empty and isOtherPriest_ unchanged, so the name field is not brought up.
  if (!priests_.empty()) {
    if (const auto match = MinisterChoice::matchPriest(priests_, minister.firstName(), minister.lastName(), minister.title())) {
      // Only the identifier is taken here; the priest's names reach the state in
      // applyMinisterSaveRule().
      selectedPriestId_ = match->id;
      isOtherPriest_ = false;
    } else if (!isEdit_) {
      // The result is dereferenced without a check, which relies on the test above that priests_
      // is not empty.
      takePriest(*MinisterChoice::defaultPriest(priests_));
    } else if (namedMinister) {
      selectedPriestId_ = MinisterChoice::kOther;
      isOtherPriest_ = true;
    }
  } else if (isEdit_ && namedMinister) {
    selectedPriestId_ = MinisterChoice::kOther;
    isOtherPriest_ = true;
  }
  // Comes after the choice of the minister, because the list selects its row by selectedPriestId_.
  rebuildMinisterList();
  // Parents.
  filling_ = true;
  // The value is read from the state and not from the record, because the user may have ticked the
  // box while the data was loading.
  sameAddress_->setChecked(form.state().isMotherAddressSameAsFather);
  filling_ = false;
  isMotherAddressSameAsFather_ = form.state().isMotherAddressSameAsFather;
  if (isMotherAddressSameAsFather_)
    controller(QStringLiteral("motherAddress"))->setText(controller(QStringLiteral("fatherAddress"))->text());
  refreshVisibility();
  // Act number.
  if (!isEdit_) {
    // Only a new entry gets a number proposed; an edit keeps its own. An absent list means that
    // nothing is proposed, and then no ActNumberProposal is created.
    auto reading = baptismActNumbers(*container);
    const std::optional<QStringList> numbers = co_await reading;
    // This was a second wait, so the dialog has to be checked again before its controllers are
    // used.
    if (!self || !*alive) co_return;
    // The proposal follows the baptism's year until the user types a number.
    if (numbers) new registers::ActNumberProposal(controller(QStringLiteral("baptismNumber")),
                                                  controller(QStringLiteral("baptismDate")), *numbers, this);
  }
  completed_ = true;
  // Has to follow the filling above, so that the values set by the form itself do not count as the
  // user's changes.
  markPristine();
  // The session is tied to a stored record, so it needs an edit with an identifier. The destructor
  // ends it.
  if (isEdit_ && !input_.record->id().isEmpty()) {
    collaboration_ = std::make_unique<RecordCollaborationSession>(container->read(recordCollaborationProvider),
                                                                  QStringLiteral("baptisms"), input_.record->id());
    auto starting = collaboration_->start();
    // Nothing of the dialog is used after this wait, so no further check follows.
    co_await starting;
  }
}

// Choosing the parish replaces whatever place was typed. Choosing the other mode empties the field
// only if it still holds the parish text, so a different place already there survives.
void BaptismFormDialog::setPlaceMode(const QString &mode) {
  placeModeValue_ = mode;
  auto &form = container().notifier(baptismFormNotifierProvider);
  if (mode == kParishPlace) {
    controller(QStringLiteral("birthPlace"))->setText(parishText_);
    form.updateBirthPlace(parishText_);
  } else if (controller(QStringLiteral("birthPlace"))->text().trimmed() == parishText_) {
    controller(QStringLiteral("birthPlace"))->setText(QString());
  }
  refreshVisibility();
}

void BaptismFormDialog::rebuildMinisterList() {
  ministerList_->clear();
  const auto sorted = MinisterChoice::sorted(priests_);
  // Without priests "Inny" is the one choice, and the hint tells where priests are added.
  // selectedPriestId_ is left as it was.
  if (sorted.empty()) {
    ministerList_->addItem(QCoreApplication::translate("BaptismFormDialog", "Inny"), MinisterChoice::kOther);
    ministerHint_->setText(QCoreApplication::translate("BaptismFormDialog", "Brak kapłanów w parafii. Dodaj w Ustawieniach Parafii lub wybierz „Inny”."));
    ministerHint_->show();
    return;
  }
  ministerHint_->hide();
  // A new entry with no choice yet gets the first priest of the sorted list. The identifier is
  // enough, since applyMinisterSaveRule() looks the names up by it.
  if (!isEdit_ && selectedPriestId_.isEmpty()) {
    selectedPriestId_ = sorted.front().id;
    isOtherPriest_ = false;
  }
  for (const auto &p : sorted) ministerList_->addItem(MinisterChoice::itemText(p), p.id);
  ministerList_->addItem(QCoreApplication::translate("BaptismFormDialog", "Inny"), MinisterChoice::kOther);
  int index = ministerList_->findData(selectedPriestId_);
  // findData() gives -1 when the identifier is not in the list. An edit then shows the last row,
  // "Inny", and a new entry the first. With three priests the rows are 0 to 2, "Inny" is 3 and
  // count() is 4, so an edit lands on 3.
  if (index < 0) index = isEdit_ ? ministerList_->count() - 1 : 0;
  ministerList_->setCurrentIndex(index);
}

// Copies a listed priest into the name controllers and the state, and marks the choice as not
// "Inny". Callers refresh the visibility themselves.
void BaptismFormDialog::takePriest(const MinisterOption &p) {
  selectedPriestId_ = p.id;
  isOtherPriest_ = false;
  controller(QStringLiteral("priestTitle"))->setText(p.title.value_or(QString()));
  controller(QStringLiteral("priestFirstName"))->setText(p.firstName);
  controller(QStringLiteral("priestLastName"))->setText(p.lastName);
  // Without the flag, setting the text could reach onFullNameTyped(), which splits the name anew
  // and drops the title.
  filling_ = true;
  controller(QStringLiteral("priestFullName"))->setText(MinisterChoice::fullName(p));
  filling_ = false;
  container().notifier(baptismFormNotifierProvider).updatePriest(p.firstName, p.lastName, p.title);
}

// Takes the item data of the chosen row: a priest's identifier, or kOther. "Inny" empties the name
// parts in the controllers and in the state, so the previous priest's name is not carried into the
// free field.
void BaptismFormDialog::choosePriest(const QString &value) {
  selectedPriestId_ = value;
  isOtherPriest_ = value == MinisterChoice::kOther;
  if (isOtherPriest_) {
    for (const char *k : {"priestTitle", "priestFirstName", "priestLastName", "priestFullName"})
      controller(QString::fromUtf8(k))->setText(QString());
    container().notifier(baptismFormNotifierProvider).updatePriest(QString(), QString(), std::nullopt);
  } else {
    std::optional<MinisterOption> chosen;
    for (const auto &p : priests_)
      if (p.id == value) chosen = p;
    // An unknown identifier falls back to the first loaded priest. With no priests at all, an
    // empty option is taken, which clears the names.
    if (!chosen && !priests_.empty()) chosen = priests_.front();
    takePriest(chosen.value_or(MinisterOption{}));
  }
  refreshVisibility();
}

// Keeps the name parts and the state in step with the free text while the user types. The last
// word becomes the last name and the rest the first name: "A B C" gives "A B" and "C", and a
// single word gives an empty first name.
void BaptismFormDialog::onFullNameTyped(const QString &text) {
  if (filling_) return;
  const QString t = text.trimmed();
  auto &form = container().notifier(baptismFormNotifierProvider);
  if (t.isEmpty()) {
    controller(QStringLiteral("priestFirstName"))->setText(QString());
    controller(QStringLiteral("priestLastName"))->setText(QString());
    form.updatePriest(QString(), QString(), std::nullopt);
    return;
  }
  const QStringList words = t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  const QString last = words.back();
  const QString first = words.mid(0, words.size() - 1).join(QLatin1Char(' '));
  controller(QStringLiteral("priestFirstName"))->setText(first);
  controller(QStringLiteral("priestLastName"))->setText(last);
  // The title is left out while typing, so a typed "ks. A B" has "ks. A" as its first name for
  // now. applyMinisterSaveRule() separates the title when saving.
  form.updatePriest(first, last, std::nullopt);
}

// Brings the member, the drop-down and the dependent field into line. It needs unionField_ and the
// fields that refreshVisibility() looks up, so the constructor calls it after building them.
void BaptismFormDialog::setUnion(std::optional<ParentsConnectionType> value) {
  union_value_ = value;
  unionField_->setValue(value);
  if (value) {
    // The description belongs to the type other alone. It is emptied for the remaining types and
    // kept when no type is chosen.
    if (*value != ParentsConnectionType::other) controller(QStringLiteral("parentsConnectionOther"))->setText(QString());
  }
  refreshVisibility();
}

// Derives the display from isOtherPriest_, placeModeValue_, isMotherAddressSameAsFather_ and
// union_value_ without changing them, so it can be repeated freely. Code that changes one of the
// four has to call it afterwards.
void BaptismFormDialog::refreshVisibility() {
  fields_.value(QStringLiteral("priestFullName"))->setVisible(isOtherPriest_);
  fields_.value(QStringLiteral("birthPlace"))->setVisible(placeModeValue_ == kOtherPlace);
  // Setting the index in code does not emit activated, so this does not call setPlaceMode() again.
  placeMode_->setCurrentIndex(placeMode_->findData(placeModeValue_));
  fields_.value(QStringLiteral("motherAddress"))->setVisible(!isMotherAddressSameAsFather_);
  fields_.value(QStringLiteral("parentsConnectionOther"))
      ->setVisible(union_value_ && *union_value_ == ParentsConnectionType::other);
}

std::optional<QString> BaptismFormDialog::checkBeforeSave() {
  const auto birth = RegisterFormSupport::parseFlexibleDate(controller(QStringLiteral("birthDate"))->text());
  const auto baptism = RegisterFormSupport::parseFlexibleDate(controller(QStringLiteral("baptismDate"))->text());
  // The days are compared without their time. A birth and a baptism both on 10 May pass, while a
  // baptism on 9 May gives the message. If either date is missing or cannot be read, there is
  // nothing to compare and the check passes.
  if (birth.date && baptism.date && baptism.date->date() < birth.date->date())
    return QCoreApplication::translate("BaptismFormDialog", "Data chrztu nie może być wcześniejsza niż data urodzenia dziecka.");
  return std::nullopt;
}

// Writes the final minister into the state. For "Inny" the full text is parsed again, this time
// with its title, which replaces the rough split made by onFullNameTyped().
void BaptismFormDialog::applyMinisterSaveRule() {
  auto &form = container().notifier(baptismFormNotifierProvider);
  if (isOtherPriest_ || selectedPriestId_ == MinisterChoice::kOther) {
    const auto parsed = MinisterChoice::parsePriestNameAndTitle(controller(QStringLiteral("priestFullName"))->text());
    // An empty title is stored as absent, not as an empty text.
    form.updatePriest(parsed.firstName, parsed.lastName,
                      parsed.title.isEmpty() ? std::nullopt : std::optional<QString>(parsed.title));
    return;
  }
  // For a listed priest the names come from the parish's list, so an edit takes over the spelling
  // used there. If no identifier matches, as in an edit without a minister, the state stays as it
  // is.
  for (const auto &p : priests_)
    if (p.id == selectedPriestId_) {
      form.updatePriest(p.firstName, p.lastName, p.title);
      return;
    }
}

// Is not a coroutine itself: it prepares the frame and returns the task of showRegisterForm(). A
// record in the input decides between the edit title and the new-entry title, as it does for
// isEdit_ in the constructor.
QCoro::Task<std::optional<bool>> BaptismFormDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                         Input input) {
  RegisterFormFrame frame;
  frame.title = input.record
                    ? QCoreApplication::translate("BaptismFormDialog", "Edycja chrztu")
                    : QCoreApplication::translate("BaptismFormDialog", "Nowy chrzest");
  frame.icon = AppIcon::waterDrop;
  frame.width = 640;
  frame.objectName = QStringLiteral("baptismFormFrame");
  // The factory copies the input, because it may run after this function has returned. The
  // container is held by reference and has to outlive the form.
  std::function<RegisterFormDialog *(ModalRoute *)> make = [&container, input](ModalRoute *route) {
    return new BaptismFormDialog(container, route, input);
  };
  return showRegisterForm(context, std::move(frame), std::move(make));
}

}  // namespace sarvel
