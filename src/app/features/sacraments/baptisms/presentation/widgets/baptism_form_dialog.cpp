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
#include "core/error/form_error_state.h"
#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "core/widgets/field_styles.h"
#include "core/widgets/modal_route.h"
#include "core/widgets/text_editing_controller.h"
#include "core/widgets/validated_date_field.h"
#include "core/widgets/validated_religion_select_field.h"
#include "core/widgets/validated_text_field.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/utils/register_form_support.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/widgets/sarvel_toast.h"
#include "core/widgets/app_icons.h"
#include "core/validation/form_validators.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/presentation/notifiers/baptism_form_notifier.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

using registers::MinisterChoice;
using registers::MinisterOption;
using registers::RegisterFormSupport;

namespace {

std::optional<int> baptismFormAge(const QString &text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

QString baptismFormAgeText(const std::optional<int> &age) { return age ? QString::number(*age) : QString(); }

const std::vector<ParentsConnectionType> &baptismFormUnionOrder() {
  static const std::vector<ParentsConnectionType> order = {
      ParentsConnectionType::catholicMarriage, ParentsConnectionType::married, ParentsConnectionType::nonCatholicMarriage,
      ParentsConnectionType::noMarriage, ParentsConnectionType::other};
  return order;
}

// Person prefixes of the field keys and their labels.
struct BaptismFormPerson {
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
  return {};
}

TextEditingController *BaptismFormDialog::addController(const QString &key) {
  auto *c = new TextEditingController(QString(), this);
  c->setObjectName(key + QStringLiteral("Controller"));
  controllers_.insert(key, c);
  return c;
}

TextEditingController *BaptismFormDialog::controller(const QString &key) const { return controllers_.value(key); }

BaptismFormDialog::BaptismFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                                     QWidget *parent)
    : RegisterFormDialog(container, route, parent), input_(std::move(input)), isEdit_(input_.record.has_value()) {
  setObjectName(QStringLiteral("baptismFormDialog"));
  auto &form = container.notifier(baptismFormNotifierProvider);
  form.set(isEdit_ ? input_.record->fields() : form.newForm());
  auto *formState = &form;

  // Every field but the minister list, the place and union drop-downs, the
  // check box and the union's description carries the dictation highlight.
  const auto text = [this](QVBoxLayout *section, ValidatingField *field, const QString &key) {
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
  QPointer<BaptismFormDialog> self(this);
  dictation.onFields = [self](const DictationFields &f) {
    if (self) self->applyDictatedFields(f);
  };
  dictation.onUndo = [self] {
    if (self) self->undoDictation();
  };
  dictation.label = QStringLiteral("Dyktuj treść aktu chrztu");
  dictation.startListening = input_.startDictation;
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
  const Validator baptismDateRule = [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->trimmed().isEmpty()) return QCoreApplication::translate("BaptismFormDialog", "Data chrztu jest wymagana");
    return std::nullopt;
  };
  text(s1, new ValidatedDateField(QStringLiteral("baptismDate"), QCoreApplication::translate("BaptismFormDialog", "Data Chrztu"),
                                  addController(QStringLiteral("baptismDate")), baptismDateRule,
                                  [formState](const QDate &d) {
                                    formState->updateBaptismDate(QDateTime(d, QTime(0, 0), Qt::LocalTime));
                                  }),
       QStringLiteral("baptismDate"));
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
  addController(QStringLiteral("priestTitle"));
  addController(QStringLiteral("priestFirstName"));
  addController(QStringLiteral("priestLastName"));
  text(s2, new ValidatedNameField(QStringLiteral("priestFullName"), QCoreApplication::translate("BaptismFormDialog", "Kapłan udzielający"),
                                  addController(QStringLiteral("priestFullName")),
                                  [this](const QString &v) { onFullNameTyped(v); }),
       QStringLiteral("priestFullName"));
  connect(ministerList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { choosePriest(ministerList_->itemData(index).toString()); });
  s2->addWidget(field_styles::floatingLabel(QCoreApplication::translate("BaptismFormDialog", "Miejsce chrztu"), this));
  placeMode_ = new QComboBox(this);
  placeMode_->setObjectName(QStringLiteral("placeMode"));
  field_styles::applyOutlined(placeMode_);
  placeMode_->addItem(QCoreApplication::translate("BaptismFormDialog", "Bieżąca parafia"), kParishPlace);
  placeMode_->addItem(QCoreApplication::translate("BaptismFormDialog", "Inne"), kOtherPlace);
  s2->addWidget(placeMode_);
  connect(placeMode_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { setPlaceMode(placeMode_->itemData(index).toString()); });
  ValidatedTextField::Options placeOptions;
  placeOptions.validator = FormValidators::required(QCoreApplication::translate("BaptismFormDialog", "Miejsce chrztu"));
  placeOptions.hintText = QCoreApplication::translate("BaptismFormDialog", "nazwa, adres");
  placeOptions.onChanged = [formState](const QString &v) { formState->updateBirthPlace(v); };
  text(s2, new ValidatedTextField(QStringLiteral("birthPlace"), QCoreApplication::translate("BaptismFormDialog", "Miejsce chrztu"),
                                  addController(QStringLiteral("birthPlace")), placeOptions),
       QStringLiteral("birthPlace"));

  // Rodzice dziecka and Chrzestni
  const auto person = [&, formState](QVBoxLayout *section, const BaptismFormPerson &p, bool withMaiden) {
    const QString k = QString::fromUtf8(p.key);
    const auto update = [formState, k](BaptismFormNotifier::PersonChange c) {
      if (k == QLatin1String("father")) formState->updateFather(c);
      else if (k == QLatin1String("mother")) formState->updateMother(c);
      else if (k == QLatin1String("godfather")) formState->updateGodfather(c);
      else formState->updateGodmother(c);
    };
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
                                        [update](const QString &v) { update({.age = baptismFormAge(v)}); }),
         k + QStringLiteral("Age"));
    text(section, new ValidatedReligionSelectField(k + QStringLiteral("Religion"), pickDescribed(QString::fromUtf8(p.religion)),
                                                   addController(k + QStringLiteral("Religion")),
                                                   [update](const QString &v) { update({.religion = v}); }),
         k + QStringLiteral("Religion"));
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
        if (!unionOwner) return;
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
  otherOptions.validator = [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->trimmed().isEmpty()) return QCoreApplication::translate("BaptismFormDialog", "Podaj opis dla pola Inne");
    return std::nullopt;
  };
  otherOptions.onChanged = [formState](const QString &v) { formState->updateParentsConnectionOther(v.trimmed()); };
  text(s3, new ValidatedTextField(QStringLiteral("parentsConnectionOther"), QCoreApplication::translate("BaptismFormDialog", "Inny typ związku (opisz)"),
                                  addController(QStringLiteral("parentsConnectionOther")), otherOptions),
       QStringLiteral("parentsConnectionOther"));
  connect(sameAddress_, &QCheckBox::toggled, this, [this, formState](bool on) {
    if (filling_) return;
    isMotherAddressSameAsFather_ = on;
    formState->updateIsMotherAddressSameAsFather(on);
    const QString address = on ? controller(QStringLiteral("fatherAddress"))->text() : QString();
    controller(QStringLiteral("motherAddress"))->setText(address);
    formState->updateMother({.address = address});
    refreshVisibility();
  });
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
  for (const auto &keys : {QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence(Qt::META | Qt::Key_O)}) {
    auto *open = new QShortcut(keys, this);
    open->setContext(Qt::WidgetWithChildrenShortcut);
    connect(open, &QShortcut::activated, this, &BaptismFormDialog::openOcrSheet);
  }
  finishActions(registerFormSaveLabel(isEdit_), scan);

  // Opening, synchronous part.
  fillControls(BaptismModel(form.state()));
  if (isEdit_) {
    setUnion(input_.record->parentsConnection());
    isMotherAddressSameAsFather_ = input_.record->isMotherAddressSameAsFather();
  } else {
    setUnion(ParentsConnectionType::catholicMarriage);
  }
  filling_ = true;
  sameAddress_->setChecked(isMotherAddressSameAsFather_);
  filling_ = false;
  rebuildMinisterList();
  refreshVisibility();
  container.defer([self] {
    if (self) platform::state::detach(self->completeDetached());
  });
}

BaptismFormDialog::~BaptismFormDialog() {
  if (collaboration_) collaboration_->end();
}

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
  const auto parent = [&](const QString &k, const Parent &p) {
    set(k + QStringLiteral("FirstName"), p.firstName());
    set(k + QStringLiteral("LastName"), p.lastName());
    set(k + QStringLiteral("Age"), baptismFormAgeText(p.age()));
    set(k + QStringLiteral("Religion"), p.religion());
    set(k + QStringLiteral("Address"), p.address());
  };
  parent(QStringLiteral("father"), b.father());
  parent(QStringLiteral("mother"), b.mother());
  set(QStringLiteral("motherMaidenName"), b.mother().maidenName().value_or(QString()));
  const auto godparent = [&](const QString &k, const Godparent &p) {
    set(k + QStringLiteral("FirstName"), p.firstName());
    set(k + QStringLiteral("LastName"), p.lastName());
    set(k + QStringLiteral("Age"), baptismFormAgeText(p.age()));
    set(k + QStringLiteral("Religion"), p.religion());
    set(k + QStringLiteral("Address"), p.address());
  };
  godparent(QStringLiteral("godfather"), b.godfather());
  godparent(QStringLiteral("godmother"), b.godmother());
  set(QStringLiteral("priestEntries"), b.priestEntries().value_or(QString()));
  set(QStringLiteral("notes"), b.notes().value_or(QString()));
  set(QStringLiteral("parentsConnectionOther"), b.parentsConnectionOther().value_or(QString()));
  set(QStringLiteral("birthPlace"), b.birthPlace());
  filling_ = false;
}

QCoro::Task<> BaptismFormDialog::completeDetached() {
  auto completing = complete();
  co_await completing;
}

QCoro::Task<> BaptismFormDialog::complete() {
  QPointer<BaptismFormDialog> self(this);
  auto *container = &this->container();
  auto alive = this->alive();
  auto &form = container->notifier(baptismFormNotifierProvider);
  auto loading = loadRegisterFormContext(*container);
  const registers::RegisterFormContext context = co_await loading;
  if (!self || !*alive) co_return;
  parishText_ = context.parishText;
  priests_ = context.priests;
  // Place.
  if (!isEdit_) {
    placeModeValue_ = kParishPlace;
    if (!parishText_.isEmpty()) {
      controller(QStringLiteral("birthPlace"))->setText(parishText_);
      form.updateBirthPlace(parishText_);
    }
  } else {
    const QString stored = input_.record->birthPlace().trimmed();
    if (!stored.isEmpty() && stored != parishText_) {
      placeModeValue_ = kOtherPlace;
    } else {
      // An entry stored with the parish as its place, or with none as a new one
      // is without a parish text, opens as the add left it: the parish, nothing asked for.
      placeModeValue_ = kParishPlace;
      if (!parishText_.isEmpty()) {
        controller(QStringLiteral("birthPlace"))->setText(parishText_);
        if (stored.isEmpty()) form.updateBirthPlace(parishText_);
      }
    }
  }
  // Minister.
  const auto &minister = form.state().priest;
  // An edit stored without a minister asks for none, as the add did not.
  const bool namedMinister = !minister.firstName().trimmed().isEmpty() || !minister.lastName().trimmed().isEmpty();
  if (!priests_.empty()) {
    if (const auto match = MinisterChoice::matchPriest(priests_, minister.firstName(), minister.lastName(), minister.title())) {
      selectedPriestId_ = match->id;
      isOtherPriest_ = false;
    } else if (!isEdit_) {
      takePriest(*MinisterChoice::defaultPriest(priests_));
    } else if (namedMinister) {
      selectedPriestId_ = MinisterChoice::kOther;
      isOtherPriest_ = true;
    }
  } else if (isEdit_ && namedMinister) {
    selectedPriestId_ = MinisterChoice::kOther;
    isOtherPriest_ = true;
  }
  rebuildMinisterList();
  // Parents.
  filling_ = true;
  sameAddress_->setChecked(form.state().isMotherAddressSameAsFather);
  filling_ = false;
  isMotherAddressSameAsFather_ = form.state().isMotherAddressSameAsFather;
  if (isMotherAddressSameAsFather_)
    controller(QStringLiteral("motherAddress"))->setText(controller(QStringLiteral("fatherAddress"))->text());
  refreshVisibility();
  // Act number.
  if (!isEdit_) {
    auto reading = baptismActNumbers(*container);
    const std::optional<QStringList> numbers = co_await reading;
    if (!self || !*alive) co_return;
    // The proposal follows the baptism's year until the user types a number.
    if (numbers) new registers::ActNumberProposal(controller(QStringLiteral("baptismNumber")),
                                                  controller(QStringLiteral("baptismDate")), *numbers, this);
  }
  completed_ = true;
  markPristine();
  if (isEdit_ && !input_.record->id().isEmpty()) {
    collaboration_ = std::make_unique<RecordCollaborationSession>(container->read(recordCollaborationProvider),
                                                                  QStringLiteral("baptisms"), input_.record->id());
    auto starting = collaboration_->start();
    co_await starting;
  }
}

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
  if (sorted.empty()) {
    ministerList_->addItem(QCoreApplication::translate("BaptismFormDialog", "Inny"), MinisterChoice::kOther);
    ministerHint_->setText(QCoreApplication::translate("BaptismFormDialog", "Brak kapłanów w parafii. Dodaj w Ustawieniach Parafii lub wybierz „Inny”."));
    ministerHint_->show();
    return;
  }
  ministerHint_->hide();
  if (!isEdit_ && selectedPriestId_.isEmpty()) {
    selectedPriestId_ = sorted.front().id;
    isOtherPriest_ = false;
  }
  for (const auto &p : sorted) ministerList_->addItem(MinisterChoice::itemText(p), p.id);
  ministerList_->addItem(QCoreApplication::translate("BaptismFormDialog", "Inny"), MinisterChoice::kOther);
  int index = ministerList_->findData(selectedPriestId_);
  if (index < 0) index = isEdit_ ? ministerList_->count() - 1 : 0;
  ministerList_->setCurrentIndex(index);
}

void BaptismFormDialog::takePriest(const MinisterOption &p) {
  selectedPriestId_ = p.id;
  isOtherPriest_ = false;
  controller(QStringLiteral("priestTitle"))->setText(p.title.value_or(QString()));
  controller(QStringLiteral("priestFirstName"))->setText(p.firstName);
  controller(QStringLiteral("priestLastName"))->setText(p.lastName);
  filling_ = true;
  controller(QStringLiteral("priestFullName"))->setText(MinisterChoice::fullName(p));
  filling_ = false;
  container().notifier(baptismFormNotifierProvider).updatePriest(p.firstName, p.lastName, p.title);
}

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
    if (!chosen && !priests_.empty()) chosen = priests_.front();
    takePriest(chosen.value_or(MinisterOption{}));
  }
  refreshVisibility();
}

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
  form.updatePriest(first, last, std::nullopt);
}

void BaptismFormDialog::setUnion(std::optional<ParentsConnectionType> value) {
  union_value_ = value;
  unionField_->setValue(value);
  if (value) {
    if (*value != ParentsConnectionType::other) controller(QStringLiteral("parentsConnectionOther"))->setText(QString());
  }
  refreshVisibility();
}

void BaptismFormDialog::refreshVisibility() {
  fields_.value(QStringLiteral("priestFullName"))->setVisible(isOtherPriest_);
  fields_.value(QStringLiteral("birthPlace"))->setVisible(placeModeValue_ == kOtherPlace);
  placeMode_->setCurrentIndex(placeMode_->findData(placeModeValue_));
  fields_.value(QStringLiteral("motherAddress"))->setVisible(!isMotherAddressSameAsFather_);
  fields_.value(QStringLiteral("parentsConnectionOther"))
      ->setVisible(union_value_ && *union_value_ == ParentsConnectionType::other);
}

std::optional<QString> BaptismFormDialog::checkBeforeSave() {
  const auto birth = RegisterFormSupport::parseFlexibleDate(controller(QStringLiteral("birthDate"))->text());
  const auto baptism = RegisterFormSupport::parseFlexibleDate(controller(QStringLiteral("baptismDate"))->text());
  if (birth.date && baptism.date && baptism.date->date() < birth.date->date())
    return QCoreApplication::translate("BaptismFormDialog", "Data chrztu nie może być wcześniejsza niż data urodzenia dziecka.");
  return std::nullopt;
}

void BaptismFormDialog::applyMinisterSaveRule() {
  auto &form = container().notifier(baptismFormNotifierProvider);
  if (isOtherPriest_ || selectedPriestId_ == MinisterChoice::kOther) {
    const auto parsed = MinisterChoice::parsePriestNameAndTitle(controller(QStringLiteral("priestFullName"))->text());
    form.updatePriest(parsed.firstName, parsed.lastName,
                      parsed.title.isEmpty() ? std::nullopt : std::optional<QString>(parsed.title));
    return;
  }
  for (const auto &p : priests_)
    if (p.id == selectedPriestId_) {
      form.updatePriest(p.firstName, p.lastName, p.title);
      return;
    }
}

void BaptismFormDialog::writeForm() {
  auto &form = container().notifier(baptismFormNotifierProvider);
  const auto t = [this](const char *key) { return controller(QString::fromUtf8(key))->text().trimmed(); };
  form.updateBaptismNumber(t("baptismNumber"));
  form.updateBaptizedFirstName(t("baptizedFirstName"));
  form.updateBaptizedLastName(t("baptizedLastName"));
  const auto baptism = RegisterFormSupport::parseFlexibleDate(t("baptismDate"));
  if (baptism.date) {
    form.updateBaptismDate(*baptism.date);
    controller(QStringLiteral("baptismDate"))->setText(baptism.display);
  }
  const auto birth = RegisterFormSupport::parseFlexibleDate(t("birthDate"));
  form.updateBirthDate(birth.date);
  if (birth.date) controller(QStringLiteral("birthDate"))->setText(birth.display);
  form.updateBirthPlace(t("birthPlace"));
  form.updateBirthCertificateNumber(t("birthCertificateNumber"));
  applyMinisterSaveRule();
  const auto person = [&](const char *k) {
    const QString key = QString::fromUtf8(k);
    BaptismFormNotifier::PersonChange c;
    c.firstName = controller(key + QStringLiteral("FirstName"))->text().trimmed();
    c.lastName = controller(key + QStringLiteral("LastName"))->text().trimmed();
    c.religion = controller(key + QStringLiteral("Religion"))->text().trimmed();
    c.address = controller(key + QStringLiteral("Address"))->text().trimmed();
    c.age = baptismFormAge(controller(key + QStringLiteral("Age"))->text());
    return c;
  };
  form.updateFather(person("father"));
  auto mother = person("mother");
  const QString maiden = t("motherMaidenName");
  mother.maidenName = maiden;
  form.updateMother(mother);
  if (union_value_) form.updateParentsConnection(*union_value_);
  form.updateParentsConnectionOther(t("parentsConnectionOther"));
  form.updateGodfather(person("godfather"));
  form.updateGodmother(person("godmother"));
  form.updatePriestEntries(t("priestEntries"));
  form.updateNotes(t("notes"));
}

QCoro::Task<std::optional<QString>> BaptismFormDialog::store() {
  QPointer<BaptismFormDialog> self(this);
  auto *container = &this->container();
  std::optional<QString> parishId = input_.parishId;
  if (!parishId && isEdit_) parishId = input_.record->parishId();
  if (!parishId) parishId = container->read(activeParishIdProvider);
  auto &form = container->notifier(baptismFormNotifierProvider);
  // The back end takes the edit's patch first; the local save follows whatever it answers.
  if (isEdit_) {
    auto patching = sendEditPatch(container->read(recordCollaborationProvider), QStringLiteral("baptisms"),
                                  input_.record->id(), BaptismRegister::outboxPayload(BaptismModel(form.state())));
    co_await patching;
  }
  auto saving = form.saveBaptism(parishId);
  const Result<Unit> result = co_await saving;
  if (result.isFailure()) co_return result.failure().message();
  if (parishId && !parishId->isEmpty()) {
    auto reloading = container->notifier(baptismNotifierProvider).getBaptisms(*parishId);
    co_await reloading;
  }
  co_return std::nullopt;
}

std::optional<ParentsConnectionType> BaptismFormDialog::classifyUnion(const QString &text) {
  // A scanned record names the union by value ("catholicMarriage", "civilMarriage", ...).
  const QString trimmed = text.trimmed();
  for (const auto v : parentsConnectionTypeValues)
    if (trimmed == parentsConnectionTypeName(v)) return v;
  if (trimmed == QLatin1String("civilMarriage")) return ParentsConnectionType::nonCatholicMarriage;
  if (trimmed == QLatin1String("cohabitation") || trimmed == QLatin1String("singleMother"))
    return ParentsConnectionType::noMarriage;
  const QString t = text.toLower();
  if (t.contains(QLatin1String("niekatol"))) return ParentsConnectionType::nonCatholicMarriage;
  if (t.contains(QLatin1String("katol")) || t.contains(QStringLiteral("kościel")) || t.contains(QLatin1String("kosciel")))
    return ParentsConnectionType::catholicMarriage;
  if (t.contains(QLatin1String("cywil"))) return ParentsConnectionType::nonCatholicMarriage;
  if (t.contains(QLatin1String("brak")) || t.contains(QLatin1String("wolny")) || t.contains(QLatin1String("panie")))
    return ParentsConnectionType::noMarriage;
  if (t.contains(QStringLiteral("małż")) || t.contains(QLatin1String("malz")) || t.contains(QStringLiteral("ślub")) ||
      t.contains(QLatin1String("slub")))
    return ParentsConnectionType::married;
  return ParentsConnectionType::other;
}

void BaptismFormDialog::applyDictatedFields(const DictationFields &fields) {
  if (fields.isEmpty()) return;
  if (!dictationSnapshot_) {
    dictationSnapshot_ = formSnapshot();
    dictationPlaceMode_ = placeModeValue_;
  }
  auto &form = container().notifier(baptismFormNotifierProvider);
  auto &errors = container().notifier(formErrorProvider);
  // The value of the first key present (even an empty one), or none.
  const auto first = [&](std::initializer_list<const char *> keys) -> std::optional<QString> {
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
  const auto person = [&](const QString &k, const DictatedPerson &p) {
    BaptismFormNotifier::PersonChange c;
    bool any = false;
    const auto take = [&](const QString &suffix, const std::optional<QString> &v, std::optional<QString> &slot) {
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
    if (nonEmpty(p.age)) {
      fill(k + QStringLiteral("Age"), *p.age);
      if (const auto n = baptismFormAge(*p.age)) {
        c.age = n;
        any = true;
      }
    }
    take(QStringLiteral("Religion"), p.religion, c.religion);
    take(QStringLiteral("Address"), p.address, c.address);
    return std::make_pair(any, c);
  };
  const std::optional<QString> fatherAddress = first({"father_address"});
  const auto [fatherAny, father] =
      person(QStringLiteral("father"),
             {first({"father_first_name"}), fields.contains(QStringLiteral("father_last_name")) ? first({"father_last_name"}) : lastName,
              std::nullopt, first({"father_age"}), first({"father_religion"}), fatherAddress});
  if (fatherAny) form.updateFather(father);
  std::optional<QString> motherAddress = first({"mother_address"});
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
             {first({"mother_first_name"}), fields.contains(QStringLiteral("mother_last_name")) ? first({"mother_last_name"}) : lastName,
              first({"mother_maiden_name", "maiden_name"}), first({"mother_age"}), first({"mother_religion"}), motherAddress});
  if (motherAny) form.updateMother(mother);
  // Parents' union.
  if (auto v = first({"parents_marriage", "parents_connection", "marriage_type"}); nonEmpty(v)) {
    const auto kind = classifyUnion(*v);
    setUnion(kind);
    form.updateParentsConnection(*kind);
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
    rebuildMinisterList();
  }
  // Entries and notes are appended to, never replaced.
  const auto append = [&](const std::optional<QString> &v, const QString &key, bool notes) {
    if (!nonEmpty(v)) return;
    const QString incoming = v->trimmed();
    if (incoming.isEmpty()) return;
    const QString current = controller(key)->text().trimmed();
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

void BaptismFormDialog::undoDictation() {
  if (!dictationSnapshot_) return;
  const QVariantMap snap = *dictationSnapshot_;
  dictationSnapshot_.reset();
  dictated_.clear();
  auto &form = container().notifier(baptismFormNotifierProvider);
  const auto textOf = [&](const QString &key) { return snap.value(key).toString(); };
  filling_ = true;
  for (auto it = snap.cbegin(); it != snap.cend(); ++it) {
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
    c.age = baptismFormAge(textOf(k + QStringLiteral("Age")));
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
  for (auto it = highlights_.cbegin(); it != highlights_.cend(); ++it) it.value()->setLit(dictated_.contains(it.key()));
}

void BaptismFormDialog::openOcrSheet() { platform::state::detach(openOcrSheetDetached()); }

QCoro::Task<> BaptismFormDialog::openOcrSheetDetached() {
  QPointer<BaptismFormDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (!self) return;
    self->applyDictatedFields(record.toDictationFields());
    SarvelToast::info(self, QCoreApplication::translate("BaptismFormDialog", "Odczyt ze zdjęcia: Wprowadzono dane aktu chrztu do formularza."), 4000);
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("chrzest"));
  co_await reading;
}

QCoro::Task<std::optional<bool>> BaptismFormDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                         Input input) {
  RegisterFormFrame frame;
  frame.title = input.record
                    ? QCoreApplication::translate("BaptismFormDialog", "Edycja chrztu")
                    : QCoreApplication::translate("BaptismFormDialog", "Nowy chrzest");
  frame.icon = AppIcon::waterDrop;
  frame.width = 640;
  frame.objectName = QStringLiteral("baptismFormFrame");
  std::function<RegisterFormDialog *(ModalRoute *)> make = [&container, input](ModalRoute *route) {
    return new BaptismFormDialog(container, route, input);
  };
  return showRegisterForm(context, std::move(frame), std::move(make));
}

}  // namespace sarvel
