#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QUuid>
#include <QVBoxLayout>

#include "core/error/form_error_state.h"
#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/presentation/widgets/text_editing_controller.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/presentation/widgets/validated_religion_select_field.h"
#include "core/presentation/widgets/validated_text_field.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/registers/ui/register_form_support.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/ui/app_icons.h"
#include "core/utils/test_environment.h"
#include "core/validation/form_validators.h"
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
  section->addWidget(field);
}

MarriageEditDialog::MarriageEditDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                                       QWidget *parent)
    : RegisterFormDialog(container, route, parent), input_(std::move(input)), isEdit_(input_.record.has_value()),
      testSwitch_(isTestEnvironment()) {
  setObjectName(QStringLiteral("marriageEditDialog"));
  auto *dictate = new QPushButton(QStringLiteral("Dyktuj akt"), this);
  dictate->setObjectName(QStringLiteral("formDictate"));
  dictate->setToolTip(QStringLiteral("Podyktuj głosowo treść aktu"));
  connect(dictate, &QPushButton::clicked, this, [this] { requestCapture(Capture::dictation); });
  formColumn()->addWidget(dictate, 0, Qt::AlignLeft);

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
  wedding->addWidget(new QLabel(QStringLiteral("Miejsce ślubu"), this));
  placeMode_ = new QComboBox(this);
  placeMode_->setObjectName(QStringLiteral("placeMode"));
  placeMode_->addItem(QStringLiteral("Bieżąca parafia"), kParishPlace);
  placeMode_->addItem(QStringLiteral("Inne"), kOtherPlace);
  wedding->addWidget(placeMode_);
  connect(placeMode_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { choosePlace(placeMode_->itemData(index).toString()); });
  ValidatedTextField::Options placeOptions;
  placeOptions.hintText = QStringLiteral("nazwa, adres");
  addField(wedding,
           new ValidatedTextField(QStringLiteral("placeOfMarriage"), QStringLiteral("Miejsce ślubu"),
                                  addController(QStringLiteral("placeOfMarriage")), placeOptions),
           QStringLiteral("placeOfMarriage"));

  QVBoxLayout *priest = addSection(QStringLiteral("Kapłan"));
  if (testSwitch_) {
    addField(priest,
             new ValidatedTextField(QStringLiteral("priest"), QStringLiteral("Kapłan udzielający"),
                                    addController(QStringLiteral("priest")), ValidatedTextField::Options{}),
             QStringLiteral("priest"));
  } else {
    priest->addWidget(new QLabel(QStringLiteral("Kapłan (parafia)"), this));
    priestList_ = new QComboBox(this);
    priestList_->setObjectName(QStringLiteral("priestList"));
    priest->addWidget(priestList_);
    connect(priestList_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { choosePriest(priestList_->itemData(index).toString()); });
    addField(priest,
             new ValidatedNameField(QStringLiteral("priest"), QStringLiteral("Kapłan udzielający"),
                                    addController(QStringLiteral("priest"))),
             QStringLiteral("priest"));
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
  connect(scan, &QPushButton::clicked, this, [this] { requestCapture(Capture::scan); });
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
    if (self->input_.startDictation) self->requestCapture(Capture::dictation);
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

void MarriageEditDialog::requestCapture(Capture kind) {
  // Dictation and scan filling are served by the shared capture services; until
  // they are wired the request is only recorded.
  captures_.push_back(kind);
  platform::system::printLine(QStringLiteral("[MarriageEditDialog] capture requested: ") +
                              (kind == Capture::dictation ? QStringLiteral("dictation") : QStringLiteral("scan")));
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
    auto updating = repo->updateMarriage(record);
    const Result<Unit> result = co_await updating;
    if (result.isFailure()) co_return result.failure().message();
    // The edit's patch follows the local save; its failure is ignored.
    if (!record.id.isEmpty()) {
      auto collab = container->read(recordCollaborationProvider);
      try {
        auto patching = collab->applyPatch(QStringLiteral("marriages"), record.id, patchOf(record));
        co_await patching;
      } catch (...) {
      }
    }
  }
  platform::state::detach(container->notifier(marriageNotifierProvider).getMarriages(record.parishId));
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
