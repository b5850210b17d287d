#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QUuid>

#include "core/dictation/inline_dictation_button.h"
#include "core/presentation/widgets/liquid_hover_expand_button.h"
#include "core/scan/record_scan_service.h"
#include "core/utils/ui_language.h"
#include "core/widgets/sarvel_toast.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"

#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/field_styles.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/ui/app_icons.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

// A section's lines: one field, or several side by side.
using ConfirmationFormLine = std::vector<EntryFieldDef>;
using ConfirmationFormSection = std::pair<QString, std::vector<ConfirmationFormLine>>;

const QString kConfirmationParishPlace = QStringLiteral("__parish__");
const QString kConfirmationOtherPlace = QStringLiteral("__other_place__");

// The one layout of the add and the edit: the same sections, fields, rules and keys.
// The place of the confirmation follows its section's lines (the choice and the text).
std::vector<ConfirmationFormSection> confirmationSections() {
  using R = EntryFieldRule;
  return {
      {QStringLiteral("Kandydat"),
       {{{QStringLiteral("firstName"), QStringLiteral("Imię"), R::name}},
        {{QStringLiteral("lastName"), QStringLiteral("Nazwisko"), R::name}},
        {{QStringLiteral("confirmationName"), QStringLiteral("Imię z bierzmowania (Patron)")}},
        {{QStringLiteral("birthDate"), QStringLiteral("Data urodzenia"), R::date},
         {QStringLiteral("birthPlace"), QStringLiteral("Miejsce urodzenia"), R::none, QStringLiteral("np. Zakopane")}}}},
      // The date is what the entry is filed by: a blank one is a field error, never today.
      {QStringLiteral("Bierzmowanie"),
       {{{QStringLiteral("confirmationDate"), QStringLiteral("Data bierzmowania"), R::requiredDate}}}},
      {QStringLiteral("Dane w księdze"),
       {{{QStringLiteral("certificateNumber"), QStringLiteral("świadectwa"), R::actNumber}},
        {{QStringLiteral("bookNumber"), QStringLiteral("Numer księgi"), R::none, QStringLiteral("np. 15")},
         {QStringLiteral("pageNumber"), QStringLiteral("Numer strony"), R::none, QStringLiteral("np. 45")},
         {QStringLiteral("entryNumberInBook"), QStringLiteral("Numer wpisu w księdze"), R::none,
          QStringLiteral("np. 123"), QStringLiteral("entryNumber")}}}},
      {QStringLiteral("Biskup udzielający"),
       {{{QStringLiteral("bishopPerforming"), QStringLiteral("Biskup udzielający"), R::name,
          QStringLiteral("np. bp Jan Kowalski")}}}},
      {QStringLiteral("Świadek"),
       {{{QStringLiteral("witnessName"), QStringLiteral("Imię i nazwisko świadka"), R::name}},
        {{QStringLiteral("witnessOriginParish"), QStringLiteral("Parafia pochodzenia świadka"), R::none,
          QStringLiteral("np. Parafia Św. Marii"), QStringLiteral("witnessParish")}}}},
      {QStringLiteral("Uwagi"), {{{QStringLiteral("notes"), QStringLiteral("Uwagi"), R::notes}}}},
  };
}

void confirmationFormAddLines(RegisterEntryFields &fields, QVBoxLayout *section,
                              const std::vector<ConfirmationFormLine> &lines) {
  for (const auto &line : lines) {
    if (line.size() == 1) fields.add(section, line.front());
    else fields.addRow(section, line);
  }
}

}  // namespace

ConfirmationFormDialog::ConfirmationFormDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                               Input input, QWidget *parent)
    : RegisterFormDialog(container, route, parent), input_(std::move(input)), fields_(this) {
  setObjectName(isEdit() ? QStringLiteral("confirmationEditDialog") : QStringLiteral("confirmationFormDialog"));
  QPointer<ConfirmationFormDialog> self(this);
  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("confirmation");
  dictation.onFields = [self](const DictationFields &f) {
    if (self) self->applyDictatedFields(f);
  };
  dictation.onUndo = [self] {
    if (self) self->undoDictation();
  };
  dictation.label = QStringLiteral("Dyktuj treść aktu bierzmowania");
  dictation.startListening = !isEdit() && input_.autoStartDictation;
  // The edit gives the parser no present content.
  if (!isEdit()) dictation.snapshot = [self] { return self ? self->formSnapshot() : QVariantMap(); };
  dictation_ = new InlineDictationButton(dictation, this);
  dictation_->setObjectName(QStringLiteral("formDictate"));
  formColumn()->addWidget(dictation_);
  for (const auto &[title, lines] : confirmationSections()) {
    QVBoxLayout *section = addSection(title);
    confirmationFormAddLines(fields_, section, lines);
    if (title != QStringLiteral("Bierzmowanie")) continue;
    // The place: the current parish or another place typed below the choice.
    auto *place = new QWidget(this);
    auto *column = new QVBoxLayout(place);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(field_styles::labelGap());
    column->addWidget(field_styles::floatingLabel(QStringLiteral("Miejsce bierzmowania"), place));
    placeOption_ = new QComboBox(place);
    placeOption_->setObjectName(QStringLiteral("placeOption"));
    field_styles::applyOutlined(placeOption_);
    placeOption_->addItem(QStringLiteral("Bieżąca parafia"), kConfirmationParishPlace);
    placeOption_->addItem(QStringLiteral("Inne"), kConfirmationOtherPlace);
    column->addWidget(placeOption_);
    placeText_ = fields_.addBare({QStringLiteral("confirmationPlace"), QStringLiteral("Miejsce bierzmowania"),
                                  EntryFieldRule::none, QStringLiteral("np. Katedra Wawelska")});
    column->addWidget(placeText_);
    section->addWidget(fields_.wrap(place, QStringLiteral("place")));
  }
  connect(placeOption_, &QComboBox::activated, this, [self](int index) {
    if (self) self->choosePlaceOption(self->placeOption_->itemData(index).toString());
  });
  formColumn()->addStretch(1);
  auto *scan = new LiquidHoverExpandButton(
      WidgetIcon::scanner, QStringLiteral("Wczytaj ze skanu"),
      [self] {
        if (self) platform::state::detach(self->openOcrSheet());
      },
      LiquidHoverExpandButton::Options{QStringLiteral("Wczytaj dane z dokumentu lub skanu papierowego")});
  scan->setObjectName(QStringLiteral("formScan"));
  finishActions(isEdit() ? QStringLiteral("Zapisz") : QStringLiteral("Dodaj"), scan);

  if (const auto &e = input_.entry) {
    fields_.setText(QStringLiteral("certificateNumber"), e->certificateNumber);
    fields_.setOptional(QStringLiteral("bookNumber"), e->bookNumber);
    fields_.setOptional(QStringLiteral("pageNumber"), e->pageNumber);
    fields_.setOptional(QStringLiteral("entryNumberInBook"), e->entryNumberInBook);
    fields_.setText(QStringLiteral("firstName"), e->firstName);
    fields_.setText(QStringLiteral("lastName"), e->lastName);
    fields_.setOptional(QStringLiteral("confirmationName"), e->confirmationName);
    fields_.setDate(QStringLiteral("birthDate"), e->birthDate);
    fields_.setOptional(QStringLiteral("birthPlace"), e->birthPlace);
    fields_.setDate(QStringLiteral("confirmationDate"), e->dateOfConfirmation);
    fields_.setOptional(QStringLiteral("confirmationPlace"), e->placeOfConfirmation);
    fields_.setOptional(QStringLiteral("bishopPerforming"), e->givenBy);
    fields_.setOptional(QStringLiteral("witnessName"), e->witness);
    fields_.setOptional(QStringLiteral("witnessOriginParish"), e->witnessOriginParish);
    fields_.setOptional(QStringLiteral("notes"), e->notes);
    // The parish's own place is "Bieżąca parafia"; any other place is "Inne".
    const QString parishName = parishPlaceName();
    const QString place = fields_.text(QStringLiteral("confirmationPlace"));
    const bool other = parishName.isEmpty() || (!place.isEmpty() && place != parishName);
    if (!other && place.isEmpty()) fields_.setText(QStringLiteral("confirmationPlace"), parishName);
    placeOption_->setCurrentIndex(other ? 1 : 0);
    setOtherPlace(other);
  } else {
    // A new entry takes the parish as its place; without one the place is typed.
    const QString parishName = parishPlaceName();
    fields_.setText(QStringLiteral("confirmationPlace"), parishName);
    placeOption_->setCurrentIndex(parishName.isEmpty() ? 1 : 0);
    setOtherPlace(parishName.isEmpty());
  }
  platform::state::detach(complete());
}

QString ConfirmationFormDialog::parishPlaceName() const {
  // One text for the add and the edit, so that an entry stored with it opens again as the parish.
  QString name;
  if (const auto parish = container().read(currentParishProvider)) name = parish->name.trimmed();
  if (name.isEmpty())
    if (const auto config = container().read(parishConfigurationProvider)) name = config->name().trimmed();
  if (name.isEmpty()) return {};
  const QString city = container().read(confirmationParishCityProvider).trimmed();
  return city.isEmpty() ? name : name + QStringLiteral(", ") + city;
}

void ConfirmationFormDialog::setOtherPlace(bool on) {
  otherPlace_ = on;
  if (placeText_) placeText_->setVisible(on);
}

void ConfirmationFormDialog::choosePlaceOption(const QString &value) {
  if (!placeOption_) return;
  const QString parishName = parishPlaceName();
  placeOption_->setCurrentIndex(value == kConfirmationOtherPlace ? 1 : 0);
  if (value == kConfirmationParishPlace) {
    setOtherPlace(false);
    fields_.setText(QStringLiteral("confirmationPlace"), parishName);
    return;
  }
  setOtherPlace(true);
  if (fields_.text(QStringLiteral("confirmationPlace")) == parishName)
    fields_.setText(QStringLiteral("confirmationPlace"), QString());
}

QVariantMap ConfirmationFormDialog::formSnapshot() const {
  static const std::pair<const char *, const char *> keys[] = {
      {"firstName", "firstName"},         {"lastName", "lastName"},         {"confirmationName", "confirmationName"},
      {"birthDate", "birthDate"},         {"birthPlace", "birthPlace"},     {"date", "confirmationDate"},
      {"place", "confirmationPlace"},     {"certificateNumber", "certificateNumber"},
      {"bookNumber", "bookNumber"},       {"pageNumber", "pageNumber"},     {"entryNumber", "entryNumberInBook"},
      {"bishop", "bishopPerforming"},     {"witnessName", "witnessName"},   {"witnessParish", "witnessOriginParish"},
      {"notes", "notes"}};
  QVariantMap out;
  for (const auto &[snapshotKey, field] : keys)
    out.insert(QString::fromLatin1(snapshotKey), fields_.controller(QString::fromLatin1(field))->text());
  return out;
}

void ConfirmationFormDialog::applyDictatedFields(const QVariantMap &map) {
  if (map.isEmpty()) return;
  if (!snapshot_) {
    QVariantMap snap = fields_.snapshot();
    if (placeOption_) {
      snap.insert(QStringLiteral("selectedPlaceOption"), placeOption_->currentData());
      snap.insert(QStringLiteral("isOtherPlace"), otherPlace_);
    }
    snapshot_ = snap;
  }
  auto binder = DictationFormBinder::fromMap(dictated_, map);
  const auto c = [this](const char *key) { return fields_.controller(QString::fromLatin1(key)); };
  const auto list = [](std::initializer_list<const char *> keys) {
    QStringList out;
    for (const char *k : keys) out << QString::fromLatin1(k);
    return out;
  };
  binder.bindText(c("certificateNumber"), QStringLiteral("certificate_number"), QStringLiteral("certificateNumber"),
                  list({"act_number", "number", "confirmation_number", "akt_nr"}));
  binder.bindText(c("bookNumber"), QStringLiteral("book_number"), QStringLiteral("bookNumber"), list({"book", "tom"}));
  binder.bindText(c("pageNumber"), QStringLiteral("page_number"), QStringLiteral("pageNumber"),
                  list({"page", "strona", "folium"}));
  binder.bindText(c("entryNumberInBook"), QStringLiteral("entry_number_in_book"), QStringLiteral("entryNumber"),
                  list({"entry_number", "entry", "pozycja"}));
  DictatedNameKeys names;
  names.fullNameKeys = list({"candidate_name", "name"});
  names.firstHighlight = QStringLiteral("firstName");
  names.lastHighlight = QStringLiteral("lastName");
  names.firstAlternatives = list({"candidate_first_name", "candidate_name"});
  names.lastAlternatives = list({"candidate_last_name", "candidate_name"});
  names.firstOwnAlternative = QStringLiteral("candidate_first_name");
  names.lastOwnAlternative = QStringLiteral("candidate_last_name");
  bindDictatedNames(binder, map, c("firstName"), c("lastName"), names);
  binder.bindText(c("confirmationName"), QStringLiteral("patron_name"), QStringLiteral("confirmationName"),
                  list({"confirmation_name", "patron"}));
  binder.bindText(c("witnessName"), QStringLiteral("witness_name"), QStringLiteral("witnessName"), list({"witness"}));
  binder.bindText(c("witnessOriginParish"), QStringLiteral("witness_origin_parish"), QStringLiteral("witnessParish"),
                  list({"witness_parish"}));
  binder.bindText(c("bishopPerforming"), QStringLiteral("bishop_performing"), QStringLiteral("bishopPerforming"),
                  list({"bishop", "given_by", "priest", "celebrant", "szafarz"}));
  const QStringList placeAlternatives = list({"place_of_confirmation", "place"});
  // A dictated place is another place: the choice turns to "Inne" and the text field shows.
  const auto place = binder.extractValue(QStringLiteral("confirmation_place"), placeAlternatives);
  if (place && !place->trimmed().isEmpty()) {
    QPointer<ConfirmationFormDialog> self(this);
    binder.bindCustom(
        placeAlternatives, QStringLiteral("confirmation_place"),
        [self](const QString &v) {
          if (!self) return;
          self->fields_.setText(QStringLiteral("confirmationPlace"), v);
          self->placeOption_->setCurrentIndex(1);
          self->setOtherPlace(true);
        },
        fields_.text(QStringLiteral("confirmationPlace")).isEmpty(), std::nullopt, QStringLiteral("place"));
  }
  binder.bindDate(list({"confirmation_date", "event_date", "date"}), c("confirmationDate"),
                  QStringLiteral("date_of_confirmation"), QStringLiteral("confirmationDate"));
  binder.bindDate(list({"dob", "date_of_birth"}), c("birthDate"), QStringLiteral("birth_date"),
                  QStringLiteral("birthDate"));
  binder.bindText(c("birthPlace"), QStringLiteral("birth_place"), QStringLiteral("birthPlace"), list({"place_of_birth"}));
  binder.bindNotes(list({"comments", "uwagi", "adnotacje"}), c("notes"));
  fields_.showHighlights(dictated_);
  const FieldMergeReport report = binder.finish();
  if (report.populated + report.corrected + report.retained == 0) return;
  const QString code = languageCodeOf(locale());
  lastMerge_ = report.generateUserMessage(code.isEmpty() ? QStringLiteral("pl") : code);
  SarvelToast::info(this, lastMerge_, 3000);
}

void ConfirmationFormDialog::undoDictation() {
  if (!snapshot_) return;
  const QVariantMap snap = *std::exchange(snapshot_, std::nullopt);
  fields_.restore(snap);
  if (placeOption_) {
    placeOption_->setCurrentIndex(snap.value(QStringLiteral("selectedPlaceOption")).toString() == kConfirmationOtherPlace
                                      ? 1
                                      : 0);
    setOtherPlace(snap.value(QStringLiteral("isOtherPlace"), false).toBool());
  }
  dictated_.clear();
  fields_.showHighlights(dictated_);
}

QCoro::Task<> ConfirmationFormDialog::openOcrSheet() {
  QPointer<ConfirmationFormDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (self) self->applyDictatedFields(record.toDictationFields());
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("bierzmowanie"));
  co_await reading;
}

ConfirmationFormDialog::~ConfirmationFormDialog() {
  if (collaboration_) collaboration_->end();
}

QCoro::Task<> ConfirmationFormDialog::complete() {
  QPointer<ConfirmationFormDialog> self(this);
  auto &c = container();
  if (isEdit()) {
    markPristine();
    if (input_.entry->id.isEmpty()) co_return;
    collaboration_ = std::make_unique<RecordCollaborationSession>(c.read(recordCollaborationProvider),
                                                                  QStringLiteral("confirmations"), input_.entry->id);
    auto starting = collaboration_->start();
    co_await starting;
    co_return;
  }
  auto proposing = suggestNextConfirmationNumber(c);
  const QString proposal = co_await proposing;
  if (!self) co_return;
  // A number typed before the proposal arrived stays.
  if (fields_.controller(QStringLiteral("certificateNumber"))->text().isEmpty() && !proposal.isEmpty())
    fields_.setText(QStringLiteral("certificateNumber"), proposal);
  markPristine();
}

QString ConfirmationFormDialog::parishForSave() const {
  // An edit keeps the entry's own parish, wherever the dialog was opened from.
  if (isEdit() && !input_.entry->parishId.isEmpty()) return input_.entry->parishId;
  if (input_.parishId) return *input_.parishId;
  return container().read(activeParishIdProvider).value_or(QString());
}

std::optional<QString> ConfirmationFormDialog::checkBeforeSave() {
  if (!fields_.date(QStringLiteral("confirmationDate"))) return QStringLiteral("Wybierz datę bierzmowania");
  if (parishForSave().isEmpty())
    return isEdit() ? QStringLiteral("Brak przypisanej parafii. Ukończ konfigurację parafii.")
                    : QStringLiteral("Brak ID parafii");
  return std::nullopt;
}

Confirmation ConfirmationFormDialog::entryFromForm() const {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Confirmation e;
  e.id = isEdit() ? input_.entry->id : QUuid::createUuid().toString(QUuid::WithoutBraces);
  e.parishId = parishForSave();
  e.firstName = fields_.text(QStringLiteral("firstName"));
  e.lastName = fields_.text(QStringLiteral("lastName"));
  e.confirmationName = fields_.optionalText(QStringLiteral("confirmationName"));
  e.birthPlace = fields_.optionalText(QStringLiteral("birthPlace"));
  e.dateOfConfirmation = fields_.date(QStringLiteral("confirmationDate")).value_or(QDateTime());
  e.birthDate = fields_.date(QStringLiteral("birthDate"));
  e.certificateNumber = fields_.text(QStringLiteral("certificateNumber"));
  // The add keeps blank texts as empty ones, the edit as none.
  const auto text = [this](const char *key) -> std::optional<QString> {
    const QString k = QString::fromLatin1(key);
    return isEdit() ? fields_.optionalText(k) : std::optional<QString>(fields_.text(k));
  };
  e.placeOfConfirmation = text("confirmationPlace");
  e.bookNumber = text("bookNumber");
  e.pageNumber = text("pageNumber");
  e.entryNumberInBook = text("entryNumberInBook");
  e.givenBy = text("bishopPerforming");
  e.witness = text("witnessName");
  e.witnessOriginParish = text("witnessOriginParish");
  e.notes = text("notes");
  e.createdAt = isEdit() ? input_.entry->createdAt : now;
  e.updatedAt = now;
  e.isSynced = false;
  e.isDeleted = false;
  return e;
}

QCoro::Task<std::optional<QString>> ConfirmationFormDialog::store() {
  QPointer<ConfirmationFormDialog> self(this);
  auto *c = &container();
  const Confirmation entry = entryFromForm();
  const bool edit = isEdit();
  auto &notifier = c->notifier(confirmationNotifierProvider);
  // The back end takes the edit's patch first, in its column shape; the local save follows whatever it answers.
  if (edit) {
    auto patching = sendEditPatch(
        c->read(recordCollaborationProvider), QStringLiteral("confirmations"), entry.id,
        SyncSchemaMapper::mapLocalToRemote(QStringLiteral("confirmations"), ConfirmationRegister::outboxPayload(entry)));
    co_await patching;
  }
  auto writing = edit ? notifier.update(entry) : notifier.add(entry);
  co_await writing;
  const ConfirmationState state = c->read(confirmationNotifierProvider);
  if (state.status == ConfirmationStatus::error)
    co_return state.errorMessage.value_or(QStringLiteral("Wystąpił błąd zapisu"));
  auto reloading = notifier.reload(entry.parishId);
  co_await reloading;
  co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> ConfirmationFormDialog::show(QWidget *context,
                                                              platform::state::ProviderContainer &container,
                                                              Input input) {
  std::function<QWidget *(ModalRoute *)> builder = [&container, input](ModalRoute *route) -> QWidget * {
    auto *content = new ConfirmationFormDialog(container, route, input);
    AppDialog::Params p;
    p.title = input.entry ? QStringLiteral("Edycja bierzmowania") : QStringLiteral("Dodaj bierzmowanie");
    p.icon = AppIcon::church;
    p.content = content;
    p.width = 640;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(input.entry ? QStringLiteral("confirmationEditFrame") : QStringLiteral("confirmationFormFrame"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_return co_await showing;
}

}  // namespace sarvel
