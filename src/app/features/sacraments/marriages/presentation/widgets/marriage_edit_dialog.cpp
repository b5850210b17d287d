#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QUuid>
#include <QVBoxLayout>

#include "core/dictation/ai_field_highlight.h"
#include "core/dictation/inline_dictation_button.h"
#include "core/error/form_error_state.h"
#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/presentation/widgets/text_editing_controller.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/presentation/widgets/validated_religion_select_field.h"
#include "core/presentation/widgets/validated_text_field.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/registers/ui/register_form_support.h"
#include "core/scan/record_scan_service.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/ui/app_icons.h"
#include "core/utils/test_environment.h"
#include "core/utils/ui_language.h"
#include "core/validation/form_validators.h"
#include "core/widgets/sarvel_toast.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

using registers::MinisterChoice;
using registers::MinisterOption;
using registers::RegisterFormSupport;

namespace {

const QString kMarriageNoParish = QStringLiteral("Brak ID parafii! Ukończ konfigurację parafii.");

QString marriageFormLow(const QString &s) { return s.trimmed().toLower(); }

// Snapshot keys of the form's texts and the controllers that hold them.
const std::vector<std::pair<QString, QString>> &marriageFormSnapshotTexts() {
  static const std::vector<std::pair<QString, QString>> keys = {
      {QStringLiteral("date"), QStringLiteral("marriageDate")},
      {QStringLiteral("place"), QStringLiteral("placeOfMarriage")},
      {QStringLiteral("priest"), QStringLiteral("priest")},
      {QStringLiteral("husbandName"), QStringLiteral("husbandName")},
      {QStringLiteral("husbandReligion"), QStringLiteral("husbandReligion")},
      {QStringLiteral("husbandBirthDate"), QStringLiteral("husbandBirthDate")},
      {QStringLiteral("husbandBirthPlace"), QStringLiteral("husbandBirthPlace")},
      {QStringLiteral("wifeName"), QStringLiteral("wifeName")},
      {QStringLiteral("wifeReligion"), QStringLiteral("wifeReligion")},
      {QStringLiteral("wifeBirthDate"), QStringLiteral("wifeBirthDate")},
      {QStringLiteral("wifeBirthPlace"), QStringLiteral("wifeBirthPlace")},
      {QStringLiteral("husbandWitness"), QStringLiteral("husbandWitness")},
      {QStringLiteral("wifeWitness"), QStringLiteral("wifeWitness")},
      {QStringLiteral("notes"), QStringLiteral("notes")},
      {QStringLiteral("certificateNumber"), QStringLiteral("certificateNumber")},
  };
  return keys;
}

QStringList marriageFormKeys(std::initializer_list<const char *> keys) {
  QStringList out;
  for (const char *k : keys) out << QString::fromLatin1(k);
  return out;
}

}  // namespace

MarriageEditDialog::SplitName MarriageEditDialog::splitName(const QString &text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  const QStringList words = text.trimmed().split(blanks, Qt::SkipEmptyParts);
  if (words.isEmpty()) return {};
  return {words.front(), words.mid(1).join(QLatin1Char(' '))};
}

std::optional<MinisterOption> MarriageEditDialog::matchPriestByFullName(const std::vector<MinisterOption> &priests,
                                                                        const QString &text) {
  const QString wanted = marriageFormLow(text);
  if (wanted.isEmpty()) return std::nullopt;
  for (const auto &p : priests) {
    const QString first = p.firstName.trimmed(), last = p.lastName.trimmed();
    if (MinisterChoice::fullName(p).toLower() == wanted || (first + QLatin1Char(' ') + last).toLower() == wanted ||
        (last + QLatin1Char(' ') + first).toLower() == wanted)
      return p;
  }
  return std::nullopt;
}

std::optional<MinisterOption> MarriageEditDialog::matchPriestFuzzy(const std::vector<MinisterOption> &priests,
                                                                   const QString &text) {
  const QString wanted = marriageFormLow(text);
  if (wanted.isEmpty()) return std::nullopt;
  for (const auto &p : priests) {
    const QString last = marriageFormLow(p.lastName);
    if (!last.isEmpty() && wanted.contains(last)) return p;
  }
  return std::nullopt;
}

Json MarriageEditDialog::patchOf(const Marriage &m) {
  // The row as the back end names its columns; bookkeeping, times and banns are not part of a patch.
  Json row = SyncSchemaMapper::mapLocalToRemote(QStringLiteral("marriages"), MarriageLocalDatasourceImpl::outboxPayload(m));
  for (const char *key : {"id", "parish_id", "is_deleted", "updated_at", "created_at", "banns_published_dates"})
    row.erase(key);
  return row;
}

TextEditingController *MarriageEditDialog::addController(const QString &key) {
  auto *c = new TextEditingController(QString(), this);
  c->setObjectName(key + QStringLiteral("Controller"));
  controllers_.insert(key, c);
  return c;
}

TextEditingController *MarriageEditDialog::controller(const QString &key) const { return controllers_.value(key); }

void MarriageEditDialog::addField(QVBoxLayout *section, ValidatingField *field, const QString &key) {
  fields_.insert(key, field);
  addHighlighted(section, field, key == QLatin1String("marriageDate") ? QStringLiteral("date") : key);
}

void MarriageEditDialog::addHighlighted(QVBoxLayout *section, QWidget *inner, const QString &highlightKey) {
  auto *frame = new AiFieldHighlight(inner);
  frame->setObjectName(highlightKey + QStringLiteral("Highlight"));
  highlights_.insert(highlightKey, frame);
  section->addWidget(frame);
}

MarriageEditDialog::MarriageEditDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                                       QWidget *parent)
    : RegisterFormDialog(container, route, parent), input_(std::move(input)), isEdit_(input_.record.has_value()),
      testSwitch_(isTestEnvironment()) {
  setObjectName(QStringLiteral("marriageEditDialog"));
  QPointer<MarriageEditDialog> guard(this);
  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("marriage");
  dictation.onFields = [guard](const DictationFields &f) {
    if (guard) guard->applyDictatedFields(f);
  };
  dictation.onUndo = [guard] {
    if (guard) guard->undoDictation();
  };
  dictation.label = QStringLiteral("Dyktuj treść aktu małżeństwa");
  dictation.startListening = input_.startDictation;
  dictation.snapshot = [guard] { return guard ? guard->formSnapshot() : QVariantMap(); };
  dictation_ = new InlineDictationButton(dictation, this);
  formColumn()->addWidget(dictation_);

  QVBoxLayout *book = addSection(QStringLiteral("Dane w księdze"));
  ValidatedTextField::Options numberOptions;
  numberOptions.validator = FormValidators::required(QStringLiteral("Numer aktu"));
  addField(book,
           new ValidatedTextField(QStringLiteral("certificateNumber"), QStringLiteral("Numer aktu"),
                                  addController(QStringLiteral("certificateNumber")), numberOptions),
           QStringLiteral("certificateNumber"));

  QVBoxLayout *wedding = addSection(QStringLiteral("Ślub"));
  // A date that does not read is refused here rather than stored as some other day.
  const Validator dateRule = [](const std::optional<QString> &v) -> std::optional<QString> {
    if (!v || v->trimmed().isEmpty()) return QStringLiteral("Data ślubu jest wymagane");
    if (!RegisterFormSupport::parseFlexibleDate(*v).date)
      return QStringLiteral("Data ślubu ma nieprawidłowy format (dd.MM.rrrr)");
    return std::nullopt;
  };
  addField(wedding,
           new ValidatedDateField(QStringLiteral("marriageDate"), QStringLiteral("Data ślubu"),
                                  addController(QStringLiteral("marriageDate")), dateRule),
           QStringLiteral("marriageDate"));
  // The place's choice and its text light up together.
  auto *placeBox = new QWidget(this);
  auto *placeColumn = new QVBoxLayout(placeBox);
  placeColumn->setContentsMargins(0, 0, 0, 0);
  placeColumn->addWidget(new QLabel(QStringLiteral("Miejsce ślubu"), placeBox));
  placeMode_ = new QComboBox(placeBox);
  placeMode_->setObjectName(QStringLiteral("placeMode"));
  placeMode_->addItem(QStringLiteral("Bieżąca parafia"), kParishPlace);
  placeMode_->addItem(QStringLiteral("Inne"), kOtherPlace);
  placeColumn->addWidget(placeMode_);
  connect(placeMode_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { choosePlace(placeMode_->itemData(index).toString()); });
  ValidatedTextField::Options placeOptions;
  placeOptions.hintText = QStringLiteral("nazwa, adres");
  auto *placeField = new ValidatedTextField(QStringLiteral("placeOfMarriage"), QStringLiteral("Miejsce ślubu"),
                                            addController(QStringLiteral("placeOfMarriage")), placeOptions);
  fields_.insert(QStringLiteral("placeOfMarriage"), placeField);
  placeColumn->addWidget(placeField);
  addHighlighted(wedding, placeBox, QStringLiteral("place"));

  QVBoxLayout *priest = addSection(QStringLiteral("Kapłan"));
  if (testSwitch_) {
    addField(priest,
             new ValidatedTextField(QStringLiteral("priest"), QStringLiteral("Kapłan udzielający"),
                                    addController(QStringLiteral("priest")), ValidatedTextField::Options{}),
             QStringLiteral("priest"));
  } else {
    auto *priestBox = new QWidget(this);
    auto *priestColumn = new QVBoxLayout(priestBox);
    priestColumn->setContentsMargins(0, 0, 0, 0);
    priestColumn->addWidget(new QLabel(QStringLiteral("Kapłan (parafia)"), priestBox));
    priestList_ = new QComboBox(priestBox);
    priestList_->setObjectName(QStringLiteral("priestList"));
    priestColumn->addWidget(priestList_);
    connect(priestList_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { choosePriest(priestList_->itemData(index).toString()); });
    auto *priestField = new ValidatedNameField(QStringLiteral("priest"), QStringLiteral("Kapłan udzielający"),
                                               addController(QStringLiteral("priest")));
    fields_.insert(QStringLiteral("priest"), priestField);
    priestColumn->addWidget(priestField);
    addHighlighted(priest, priestBox, QStringLiteral("priest"));
  }

  const auto spouse = [this](const QString &title, const QString &k, const QString &who, const QString &whose) {
    QVBoxLayout *s = addSection(title);
    addField(s, new ValidatedNameField(k + QStringLiteral("Name"), who + QStringLiteral(" (Imię i nazwisko)"),
                                       addController(k + QStringLiteral("Name"))),
             k + QStringLiteral("Name"));
    addField(s, new ValidatedReligionSelectField(k + QStringLiteral("Religion"), QStringLiteral("Wyznanie ") + whose,
                                                 addController(k + QStringLiteral("Religion"))),
             k + QStringLiteral("Religion"));
    addField(s, new ValidatedDateField(k + QStringLiteral("BirthDate"), QStringLiteral("Data urodzenia ") + whose,
                                       addController(k + QStringLiteral("BirthDate"))),
             k + QStringLiteral("BirthDate"));
    addField(s, new ValidatedTextField(k + QStringLiteral("BirthPlace"), QStringLiteral("Miejsce urodzenia ") + whose,
                                       addController(k + QStringLiteral("BirthPlace")), ValidatedTextField::Options{}),
             k + QStringLiteral("BirthPlace"));
  };
  spouse(QStringLiteral("Pan Młody"), QStringLiteral("husband"), QStringLiteral("Pan Młody"),
         QStringLiteral("Pana Młodego"));
  spouse(QStringLiteral("Panna Młoda"), QStringLiteral("wife"), QStringLiteral("Panna Młoda"),
         QStringLiteral("Panny Młodej"));

  QVBoxLayout *witnesses = addSection(QStringLiteral("Świadkowie"));
  addField(witnesses,
           new ValidatedTextField(QStringLiteral("husbandWitness"), QStringLiteral("Świadek I"),
                                  addController(QStringLiteral("husbandWitness")), ValidatedTextField::Options{}),
           QStringLiteral("husbandWitness"));
  addField(witnesses,
           new ValidatedTextField(QStringLiteral("wifeWitness"), QStringLiteral("Świadek II"),
                                  addController(QStringLiteral("wifeWitness")), ValidatedTextField::Options{}),
           QStringLiteral("wifeWitness"));

  QVBoxLayout *remarks = addSection(QStringLiteral("Uwagi"));
  addField(remarks,
           new ValidatedNotesField(QStringLiteral("notes"), QStringLiteral("Notatki"), addController(QStringLiteral("notes"))),
           QStringLiteral("notes"));
  formColumn()->addStretch(1);

  auto *scan = new QPushButton(QStringLiteral("Wczytaj ze skanu"), this);
  scan->setObjectName(QStringLiteral("formScan"));
  scan->setToolTip(QStringLiteral("Wczytaj dane z dokumentu lub skanu papierowego"));
  connect(scan, &QPushButton::clicked, this, &MarriageEditDialog::openOcrSheet);
  finishActions(QStringLiteral("Zapisz"), scan);

  // Opening, synchronous part.
  Marriage start;
  if (isEdit_) {
    start = *input_.record;
  } else {
    start.marriageDate = platform::system::nowUtc().toLocalTime();
  }
  fillControls(start);
  if (isEdit_) {
    selectedPlaceOption_ = kOtherPlace;
    isOtherPlace_ = true;
  } else {
    selectedPlaceOption_ = kParishPlace;
  }
  selectedPriestId_ = MinisterChoice::kOther;
  isOtherPriest_ = true;
  rebuildPriestList();
  refreshVisibility();
  QPointer<MarriageEditDialog> self(this);
  container.defer([self] {
    if (!self) return;
    platform::state::detach(self->completeDetached());
  });
}

MarriageEditDialog::~MarriageEditDialog() {
  if (collaboration_) collaboration_->end();
}

void MarriageEditDialog::fillControls(const Marriage &m) {
  const auto set = [this](const QString &key, const QString &value) { controller(key)->setText(value); };
  const auto date = [](const std::optional<QDateTime> &d) {
    return d ? RegisterFormSupport::displayDate(*d) : QString();
  };
  set(QStringLiteral("certificateNumber"), m.certificateNumber);
  set(QStringLiteral("marriageDate"), m.marriageDate.isValid() ? RegisterFormSupport::displayDate(m.marriageDate) : QString());
  set(QStringLiteral("placeOfMarriage"), m.marriagePlace.value_or(QString()));
  set(QStringLiteral("priest"), m.priestPerforming.value_or(QString()));
  set(QStringLiteral("husbandName"), (m.husbandFirstName + QLatin1Char(' ') + m.husbandLastName).trimmed());
  set(QStringLiteral("husbandReligion"), m.husbandReligion.value_or(QString()));
  set(QStringLiteral("husbandBirthDate"), date(m.husbandBirthDate));
  set(QStringLiteral("husbandBirthPlace"), m.husbandBirthPlace.value_or(QString()));
  set(QStringLiteral("wifeName"), (m.wifeFirstName + QLatin1Char(' ') + m.wifeLastName).trimmed());
  set(QStringLiteral("wifeReligion"), m.wifeReligion.value_or(QString()));
  set(QStringLiteral("wifeBirthDate"), date(m.wifeBirthDate));
  set(QStringLiteral("wifeBirthPlace"), m.wifeBirthPlace.value_or(QString()));
  set(QStringLiteral("husbandWitness"), m.husbandWitnessName.value_or(QString()));
  set(QStringLiteral("wifeWitness"), m.wifeWitnessName.value_or(QString()));
  set(QStringLiteral("notes"), m.notes.value_or(QString()));
}

QCoro::Task<> MarriageEditDialog::completeDetached() {
  auto completing = complete();
  co_await completing;
}

QCoro::Task<> MarriageEditDialog::complete() {
  QPointer<MarriageEditDialog> self(this);
  auto *container = &this->container();
  auto alive = this->alive();
  RegisterFormContextLoader loader = container->read(registerFormContextProvider);
  registers::RegisterFormContext context;
  try {
    auto loading = loader();
    context = co_await loading;
  } catch (...) {
  }
  if (!self || !*alive) co_return;
  parishText_ = context.parishText.trimmed();
  priests_ = context.priests;
  if (!testSwitch_) {
    // Place.
    if (!isEdit_) {
      if (!parishText_.isEmpty()) {
        selectedPlaceOption_ = kParishPlace;
        isOtherPlace_ = false;
        controller(QStringLiteral("placeOfMarriage"))->setText(parishText_);
      } else {
        selectedPlaceOption_ = kOtherPlace;
        isOtherPlace_ = true;
      }
    } else {
      const QString stored = input_.record->marriagePlace.value_or(QString()).trimmed();
      const bool parish = !parishText_.isEmpty() && !stored.isEmpty() && stored == parishText_;
      selectedPlaceOption_ = parish ? kParishPlace : kOtherPlace;
      isOtherPlace_ = !parish;
    }
    // Priest.
    if (!isEdit_) {
      if (const auto chosen = MinisterChoice::defaultPriest(priests_)) {
        selectedPriestId_ = chosen->id;
        isOtherPriest_ = false;
        controller(QStringLiteral("priest"))->setText(MinisterChoice::fullName(*chosen));
      }
    } else if (const auto match = matchPriestByFullName(priests_, input_.record->priestPerforming.value_or(QString()))) {
      selectedPriestId_ = match->id;
      isOtherPriest_ = false;
      controller(QStringLiteral("priest"))->setText(MinisterChoice::fullName(*match));
    }
  }
  rebuildPriestList();
  refreshVisibility();
  if (!isEdit_) {
    auto suggesting = suggestNextMarriageNumber(*container);
    const QString suggestion = co_await suggesting;
    if (!self || !*alive) co_return;
    // A number typed before the proposal arrived stays.
    if (!suggestion.isEmpty() && controller(QStringLiteral("certificateNumber"))->text().isEmpty())
      controller(QStringLiteral("certificateNumber"))->setText(suggestion);
  }
  completed_ = true;
  markPristine();
  if (isEdit_ && !input_.record->id.isEmpty()) {
    collaboration_ = std::make_unique<RecordCollaborationSession>(container->read(recordCollaborationProvider),
                                                                  QStringLiteral("marriages"), input_.record->id, false);
    auto starting = collaboration_->start();
    co_await starting;
  }
}

void MarriageEditDialog::choosePlace(const QString &mode) {
  selectedPlaceOption_ = mode;
  auto *place = controller(QStringLiteral("placeOfMarriage"));
  if (mode == kParishPlace) {
    isOtherPlace_ = false;
    place->setText(parishText_);
  } else {
    isOtherPlace_ = true;
    if (place->text().trimmed() == parishText_) place->setText(QString());
  }
  refreshVisibility();
}

void MarriageEditDialog::choosePriest(const QString &value) {
  selectedPriestId_ = value;
  isOtherPriest_ = value.isEmpty() || value == MinisterChoice::kOther;
  if (!isOtherPriest_) {
    const auto sorted = MinisterChoice::sorted(priests_);
    std::optional<MinisterOption> chosen;
    for (const auto &p : sorted)
      if (p.id == value) chosen = p;
    if (!chosen && !sorted.empty()) chosen = sorted.front();
    if (chosen) controller(QStringLiteral("priest"))->setText(MinisterChoice::fullName(*chosen));
  }
  refreshVisibility();
}

void MarriageEditDialog::rebuildPriestList() {
  if (!priestList_) return;
  priestList_->clear();
  for (const auto &p : MinisterChoice::sorted(priests_)) priestList_->addItem(MinisterChoice::fullName(p), p.id);
  priestList_->addItem(QStringLiteral("Inny"), MinisterChoice::kOther);
  const int index = priestList_->findData(selectedPriestId_);
  priestList_->setCurrentIndex(index < 0 ? priestList_->count() - 1 : index);
}

void MarriageEditDialog::refreshVisibility() {
  fields_.value(QStringLiteral("priest"))->setVisible(testSwitch_ || isOtherPriest_);
  fields_.value(QStringLiteral("placeOfMarriage"))->setVisible(testSwitch_ || isOtherPlace_);
  placeMode_->setCurrentIndex(placeMode_->findData(selectedPlaceOption_));
  placeMode_->setVisible(!testSwitch_);
}

QVariantMap MarriageEditDialog::formSnapshot() const {
  QVariantMap snap;
  for (const auto &[key, ctl] : marriageFormSnapshotTexts()) snap.insert(key, controller(ctl)->text());
  snap.insert(QStringLiteral("selectedPlaceOption"), selectedPlaceOption_);
  snap.insert(QStringLiteral("isOtherPlace"), isOtherPlace_);
  snap.insert(QStringLiteral("selectedPriestId"), selectedPriestId_);
  snap.insert(QStringLiteral("isOtherPriest"), isOtherPriest_);
  return snap;
}

void MarriageEditDialog::applyDictatedFields(const DictationFields &fields) {
  if (fields.isEmpty()) return;
  if (!dictationSnapshot_) dictationSnapshot_ = formSnapshot();
  DictationFormBinder binder = DictationFormBinder::fromMap(dictated_, fields);
  const auto ctl = [this](const char *key) { return controller(QString::fromLatin1(key)); };
  const auto nonEmpty = [](const std::optional<QString> &v) { return v && !v->trimmed().isEmpty(); };

  binder.bindText(ctl("certificateNumber"), QStringLiteral("certificate_number"), QStringLiteral("certificateNumber"),
                  marriageFormKeys({"act_number", "number", "marriage_number", "akt_nr"}));
  binder.bindDate(marriageFormKeys({"wedding_date", "marriage_date", "date_of_marriage", "date"}), ctl("marriageDate"),
                  QStringLiteral("event_date"), QStringLiteral("date"));

  // Place: a value naming this parish becomes the parish's own text under "Bieżąca parafia".
  const QStringList placeKeys = marriageFormKeys({"wedding_place", "marriage_place", "place_of_marriage", "event_place"});
  if (const auto place = binder.extractValue(QStringLiteral("place"), placeKeys); nonEmpty(place)) {
    QString incoming = place->trimmed();
    const QString lower = incoming.toLower();
    const bool namesParish =
        lower.contains(QStringLiteral("tutejsz")) || lower.contains(QStringLiteral("bieżąc")) ||
        (!parishText_.isEmpty() && (parishText_.compare(incoming, Qt::CaseInsensitive) == 0 ||
                                    parishText_.contains(incoming, Qt::CaseInsensitive)));
    const bool useParish = namesParish && !parishText_.isEmpty();
    if (useParish) incoming = parishText_;
    binder.bindCustom(
        placeKeys, QStringLiteral("place"),
        [this, useParish](const QString &value) {
          selectedPlaceOption_ = useParish ? kParishPlace : kOtherPlace;
          isOtherPlace_ = !useParish;
          controller(QStringLiteral("placeOfMarriage"))->setText(value);
        },
        ctl("placeOfMarriage")->text().trimmed().isEmpty(), incoming, QStringLiteral("place"));
  }

  // Priest: a parish priest by full name, else by last name; otherwise typed under "Inny".
  const QStringList priestKeys =
      marriageFormKeys({"celebrant", "priest_full_name", "given_by", "priest_performing", "szafarz"});
  if (const auto priest = binder.extractValue(QStringLiteral("priest"), priestKeys); nonEmpty(priest)) {
    const QString incoming = priest->trimmed();
    std::optional<MinisterOption> match = matchPriestByFullName(priests_, incoming);
    if (!match) match = matchPriestFuzzy(priests_, incoming);
    binder.bindCustom(
        priestKeys, QStringLiteral("priest"),
        [this, match](const QString &value) {
          selectedPriestId_ = match ? match->id : MinisterChoice::kOther;
          isOtherPriest_ = !match;
          controller(QStringLiteral("priest"))->setText(match ? MinisterChoice::fullName(*match) : value);
        },
        ctl("priest")->text().trimmed().isEmpty(), incoming, QStringLiteral("priest"));
  }

  const auto spouse = [&](const QString &role, const QString &alias, const QString &field) {
    const auto text = [&](const QStringList &keys) {
      const auto v = binder.extractValue(keys.front(), keys.mid(1));
      return nonEmpty(v) ? v->trimmed() : QString();
    };
    QString full = text({role + QStringLiteral("_name"), alias + QStringLiteral("_name"), role + QStringLiteral("_full_name")});
    if (full.isEmpty()) {
      const QString first = text({role + QStringLiteral("_first_name"), alias + QStringLiteral("_first_name")});
      const QString last = text({role + QStringLiteral("_last_name"), alias + QStringLiteral("_last_name")});
      if (!first.isEmpty()) full = last.isEmpty() ? first : first + QLatin1Char(' ') + last;
    }
    if (!full.isEmpty()) {
      TextEditingController *name = controller(field + QStringLiteral("Name"));
      const bool wasEmpty = name->text().trimmed().isEmpty();
      binder.bindText(name, role + QStringLiteral("_name"), field + QStringLiteral("Name"),
                      {role + QStringLiteral("_first_name"), role + QStringLiteral("_last_name"),
                       alias + QStringLiteral("_name"), alias + QStringLiteral("_first_name"),
                       alias + QStringLiteral("_last_name")});
      // A field that was empty before this merge takes the whole name, not just the part the text bind found first.
      if (wasEmpty || name->text().trimmed().isEmpty() ||
          binder.isCorrectionIntended(role + QStringLiteral("_name"),
                                      {role + QStringLiteral("_first_name"), role + QStringLiteral("_last_name"),
                                       alias + QStringLiteral("_name")}))
        name->setText(full);
    }
    binder.bindText(controller(field + QStringLiteral("Religion")), role + QStringLiteral("_religion"),
                    field + QStringLiteral("Religion"), {alias + QStringLiteral("_religion")});
    binder.bindDate({alias + QStringLiteral("_birth_date"), alias + QStringLiteral("_dob"), role + QStringLiteral("_dob")},
                    controller(field + QStringLiteral("BirthDate")), role + QStringLiteral("_birth_date"),
                    field + QStringLiteral("BirthDate"));
    binder.bindText(controller(field + QStringLiteral("BirthPlace")), role + QStringLiteral("_birth_place"),
                    field + QStringLiteral("BirthPlace"),
                    {alias + QStringLiteral("_birth_place"), role + QStringLiteral("_birthplace")});
  };
  spouse(QStringLiteral("groom"), QStringLiteral("husband"), QStringLiteral("husband"));
  spouse(QStringLiteral("bride"), QStringLiteral("wife"), QStringLiteral("wife"));

  binder.bindText(ctl("husbandWitness"), QStringLiteral("husband_witness"), QStringLiteral("husbandWitness"),
                  marriageFormKeys({"witness_1", "first_witness", "witness_husband"}));
  binder.bindText(ctl("wifeWitness"), QStringLiteral("wife_witness"), QStringLiteral("wifeWitness"),
                  marriageFormKeys({"witness_2", "second_witness", "witness_wife"}));
  // Both witnesses in one value, only into two empty fields.
  if (ctl("husbandWitness")->text().isEmpty() && ctl("wifeWitness")->text().isEmpty()) {
    const auto both = DictationFormBinder::textOf(fields.value(QStringLiteral("witnesses")));
    if (both && !both->isEmpty()) {
      static const QRegularExpression separators(QStringLiteral(",|\\boraz\\b|\\bi\\b"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
      const QStringList pieces = both->split(separators);
      if (!pieces.isEmpty() && !pieces[0].trimmed().isEmpty()) {
        ctl("husbandWitness")->setText(pieces[0].trimmed());
        dictated_.insert(QStringLiteral("husbandWitness"));
      }
      if (pieces.size() >= 2 && !pieces[1].trimmed().isEmpty()) {
        ctl("wifeWitness")->setText(pieces[1].trimmed());
        dictated_.insert(QStringLiteral("wifeWitness"));
      }
    }
  }
  binder.bindNotes(marriageFormKeys({"comments", "uwagi", "adnotacje", "dispensation", "banns"}), ctl("notes"));

  const FieldMergeReport report = binder.finish();
  rebuildPriestList();
  refreshVisibility();
  refreshHighlights();
  if (report.populated + report.corrected + report.retained > 0)
    SarvelToast::info(this, report.generateUserMessage(languageCodeOf(QLocale())));
}

void MarriageEditDialog::undoDictation() {
  if (!dictationSnapshot_) return;
  const QVariantMap snap = *dictationSnapshot_;
  dictationSnapshot_.reset();
  dictated_.clear();
  for (const auto &[key, ctl] : marriageFormSnapshotTexts()) controller(ctl)->setText(snap.value(key).toString());
  selectedPlaceOption_ = snap.value(QStringLiteral("selectedPlaceOption")).toString();
  selectedPriestId_ = snap.value(QStringLiteral("selectedPriestId")).toString();
  isOtherPlace_ = snap.value(QStringLiteral("isOtherPlace"), false).toBool();
  isOtherPriest_ = snap.value(QStringLiteral("isOtherPriest"), false).toBool();
  rebuildPriestList();
  refreshVisibility();
  refreshHighlights();
}

void MarriageEditDialog::refreshHighlights() {
  for (auto it = highlights_.cbegin(); it != highlights_.cend(); ++it) it.value()->setLit(dictated_.contains(it.key()));
}

void MarriageEditDialog::openOcrSheet() { platform::state::detach(openOcrSheetDetached()); }

QCoro::Task<> MarriageEditDialog::openOcrSheetDetached() {
  QPointer<MarriageEditDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (self) self->applyDictatedFields(record.toDictationFields());
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("slub"));
  co_await reading;
}

std::optional<QString> MarriageEditDialog::optionalText(const QString &key) const {
  const QString text = controller(key)->text();
  if (text.isEmpty()) return std::nullopt;
  return text;
}

std::optional<QDateTime> MarriageEditDialog::optionalDate(const QString &key) const {
  return RegisterFormSupport::parseFlexibleDate(controller(key)->text()).date;
}

Marriage MarriageEditDialog::fromForm(const Marriage &base) const {
  // Every field is taken from the form as it stands: an emptied optional field clears the stored value.
  Marriage m = base;
  const SplitName husband = splitName(controller(QStringLiteral("husbandName"))->text());
  const SplitName wife = splitName(controller(QStringLiteral("wifeName"))->text());
  m.husbandFirstName = husband.firstName;
  m.husbandLastName = husband.lastName;
  m.wifeFirstName = wife.firstName;
  m.wifeLastName = wife.lastName;
  m.husbandReligion = optionalText(QStringLiteral("husbandReligion"));
  m.husbandBirthDate = optionalDate(QStringLiteral("husbandBirthDate"));
  m.husbandBirthPlace = optionalText(QStringLiteral("husbandBirthPlace"));
  m.wifeReligion = optionalText(QStringLiteral("wifeReligion"));
  m.wifeBirthDate = optionalDate(QStringLiteral("wifeBirthDate"));
  m.wifeBirthPlace = optionalText(QStringLiteral("wifeBirthPlace"));
  m.marriagePlace = optionalText(QStringLiteral("placeOfMarriage"));
  m.priestPerforming = optionalText(QStringLiteral("priest"));
  m.husbandWitnessName = optionalText(QStringLiteral("husbandWitness"));
  m.wifeWitnessName = optionalText(QStringLiteral("wifeWitness"));
  m.notes = optionalText(QStringLiteral("notes"));
  m.certificateNumber = controller(QStringLiteral("certificateNumber"))->text();
  // The field rule refused a date that does not read, so this one does.
  if (const auto date = optionalDate(QStringLiteral("marriageDate"))) m.marriageDate = *date;
  m.updatedAt = platform::system::nowUtc().toLocalTime();
  m.isSynced = false;
  return m;
}

QCoro::Task<std::optional<QString>> MarriageEditDialog::store() {
  QPointer<MarriageEditDialog> self(this);
  auto *container = &this->container();
  auto repo = container->read(marriageScreenRepositoryProvider);
  Marriage record;
  if (!isEdit_) {
    std::optional<QString> parishId = input_.parishId;
    if (!parishId && testSwitch_) parishId = QStringLiteral("test-parish-id");
    if (!parishId) parishId = container->read(activeParishIdProvider);
    if (!parishId || parishId->isEmpty()) co_return kMarriageNoParish;
    Marriage fresh;
    fresh.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    fresh.parishId = *parishId;
    fresh.createdAt = platform::system::nowUtc().toLocalTime();
    fresh.isDeleted = false;
    record = fromForm(fresh);
    record.createdAt = record.updatedAt;
    auto adding = repo->addMarriage(record);
    const Result<Unit> result = co_await adding;
    if (result.isFailure()) co_return result.failure().message();
  } else {
    if (input_.record->parishId.isEmpty()) co_return kMarriageNoParish;
    record = fromForm(*input_.record);
    // The back end takes the edit's patch first; the local save follows whatever it answers.
    auto patching = sendEditPatch(container->read(recordCollaborationProvider), QStringLiteral("marriages"), record.id,
                                  patchOf(record));
    co_await patching;
    auto updating = repo->updateMarriage(record);
    const Result<Unit> result = co_await updating;
    if (result.isFailure()) co_return result.failure().message();
  }
  platform::state::detach(container->notifier(marriageNotifierProvider).reload(record.parishId));
  co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> MarriageEditDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                          Input input) {
  std::function<QWidget *(ModalRoute *)> builder = [&container, input](ModalRoute *route) -> QWidget * {
    auto *content = new MarriageEditDialog(container, route, input);
    AppDialog::Params p;
    p.title = input.record ? QStringLiteral("Edytuj wpis ślubu") : QStringLiteral("Dodaj wpis ślubu");
    p.icon = AppIcon::favoriteBorder;
    p.content = content;
    p.width = 640;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("marriageEditFrame"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_return co_await showing;
}

}  // namespace sarvel
