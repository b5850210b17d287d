/*
 * Builds one form for adding and editing a confirmation, and carries its values from opening to
 * storage. The constructor lays out the described fields and the place choice, fills them, then
 * starts complete() for the asynchronous rest. Typing, dictation and scans all write to the
 * controllers of fields_, the last two through applyDictatedFields, which keeps one snapshot for
 * undo. On saving, checkBeforeSave guards the date and the parish, and store builds the entry with
 * entryFromForm and passes it to the list notifier. Whether input_.entry is set decides between
 * add and edit throughout.
 */
#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QUuid>

#include "core/registers/new_record_parish.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "core/registers/ui/act_number_proposal.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "core/registers/ui/dictation_form_binder.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_text_field.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/utils/ui_language.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/parish/providers/parish_context_providers.h"

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/forms/field_styles.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/parish/current_parish_provider.h"
#include "core/widgets/visuals/app_icons.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include "core/sync/outgoing_row.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Item data of the two place choices. They are compared and kept in the undo snapshot instead of
// the translated labels; the parish is index 0 and the other place index 1 wherever the choice is
// set.
const QString kConfirmationParishPlace = QStringLiteral("__parish__");
const QString kConfirmationOtherPlace = QStringLiteral("__other_place__");

}  // namespace

ConfirmationFormDialog::ConfirmationFormDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                               Input input, QWidget *parent)
    : RegisterFormDialog(container, route, parent),
      input_(std::move(input)),
      fields_(this, registers::formFields(ConfirmationKind::fields())) {
  setObjectName(isEdit() ? QStringLiteral("confirmationEditDialog") : QStringLiteral("confirmationFormDialog"));
  // The callbacks hold a guarded pointer, which turns null when the dialog is destroyed, so a late
  // call does nothing.
  QPointer<ConfirmationFormDialog> self(this);
  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("confirmation");
  dictation.onFields = [self](const DictationFields &f) {
    if (self) self->applyDictatedFields(f);
  };
  dictation.onUndo = [self] {
    if (self) self->undoDictation();
  };
  // The button shows its own label for the form type, in the interface language.
  dictation.label = QStringLiteral("Dyktuj treść aktu bierzmowania");
  dictation.startListening = !isEdit() && input_.autoStartDictation;
  // The edit gives the parser no present content.
  if (!isEdit()) dictation.snapshot = [self] { return self ? self->formSnapshot() : QVariantMap(); };
  dictation_ = new InlineDictationButton(dictation, this);
  dictation_->setObjectName(QStringLiteral("formDictate"));
  formColumn()->addWidget(dictation_);
  // The place widgets below need this first: they use the controller and the section of
  // confirmationPlace.
  fields_.build([this](const QString &title) { return addSection(title); });
  // The place: the current parish or another place typed below the choice.
  const QString placeLabel = QCoreApplication::translate("ConfirmationFormDialog", "Miejsce bierzmowania");
  auto *place = new QWidget(this);
  auto *column = new QVBoxLayout(place);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(field_styles::labelGap());
  column->addWidget(field_styles::floatingLabel(placeLabel, place));
  placeOption_ = new QComboBox(place);
  placeOption_->setObjectName(QStringLiteral("placeOption"));
  field_styles::applyOutlined(placeOption_);
  placeOption_->addItem(QCoreApplication::translate("ConfirmationFormDialog", "Bieżąca parafia"),
                        kConfirmationParishPlace);
  placeOption_->addItem(QCoreApplication::translate("ConfirmationFormDialog", "Inne"), kConfirmationOtherPlace);
  column->addWidget(placeOption_);
  ValidatedTextField::Options placeOptions;
  placeOptions.hintText = QCoreApplication::translate("ConfirmationFormDialog", "np. Katedra Wawelska");
  // This field edits the same controller that fields_ reads, so the place text is kept and saved
  // even while the field is hidden.
  placeText_ = new ValidatedTextField(QStringLiteral("confirmationPlace"), placeLabel,
                                      fields_.controller(QStringLiteral("confirmationPlace")), placeOptions);
  placeText_->setObjectName(QStringLiteral("confirmationPlaceField"));
  column->addWidget(placeText_);
  fields_.sectionOf(QStringLiteral("confirmationPlace"))->addWidget(fields_.wrap(place, QStringLiteral("place")));
  // The activated signal comes only from the user's choice, not from setCurrentIndex, so setting
  // the index in code does not run choosePlaceOption again.
  connect(placeOption_, &QComboBox::activated, this, [self](int index) {
    if (self) self->choosePlaceOption(self->placeOption_->itemData(index).toString());
  });
  formColumn()->addStretch(1);
  auto *scan = registerFormScanButton([self] {
    if (self) platform::state::detach(self->openOcrSheet());
  });
  scan->setObjectName(QStringLiteral("formScan"));
  finishActions(registerFormSaveLabel(isEdit()), scan);

  if (const auto &e = input_.entry) {
    registers::fillForm(fields_, ConfirmationKind::fields(), *e);
    // The parish's own place is "Bieżąca parafia"; any other place is "Inne".
    const QString parishName = parishPlaceName();
    const QString place = fields_.text(QStringLiteral("confirmationPlace"));
    // With the parish text "Parafia, Miasto", a stored "Parafia, Miasto" opens as the parish and
    // "Katedra" as another place. An empty stored place also opens as the parish and takes its
    // text, unless the parish is unknown; then the text field is shown.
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
  // Kept last: a QCoro task runs at once up to its first suspension, so for an edit markPristine
  // is already called here, and the fields must be filled by then.
  platform::state::detach(complete());
}

QString ConfirmationFormDialog::parishPlaceName() const {
  // One text for the add and the edit, so that an entry stored with it opens again as the parish.
  QString name;
  // The current parish comes first and the configuration serves only when that name is missing or
  // blank. The result is "name, city", the name alone without a city, or empty without a name,
  // even when the city is known.
  if (const auto parish = container().read(currentParishProvider)) name = parish->name.trimmed();
  if (name.isEmpty())
    if (const auto config = container().read(parishConfigurationProvider)) name = config->name().trimmed();
  if (name.isEmpty()) return {};
  const QString city = container().read(confirmationParishCityProvider).trimmed();
  return city.isEmpty() ? name : name + QStringLiteral(", ") + city;
}

// Changes only the flag and the visibility. The combo index and the text are separate, so callers
// must set all three in step.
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
    // Going back to the parish overwrites a typed place; choosing the other place again then
    // starts from an empty field.
    fields_.setText(QStringLiteral("confirmationPlace"), parishName);
    return;
  }
  setOtherPlace(true);
  // Only the parish's own text is cleared. A different text, such as one already typed, survives
  // choosing "Inne" a second time.
  if (fields_.text(QStringLiteral("confirmationPlace")) == parishName)
    fields_.setText(QStringLiteral("confirmationPlace"), QString());
}

void ConfirmationFormDialog::applyDictatedFields(const QVariantMap &map) {
  if (map.isEmpty()) return;
  // Taken only before the first merge, so several dictations or scans are undone together. The
  // place choice and its flag are added by hand, since undoDictation has to set them back itself.
  if (!snapshot_) {
    QVariantMap snap = fields_.snapshot();
    if (placeOption_) {
      snap.insert(QStringLiteral("selectedPlaceOption"), placeOption_->currentData());
      snap.insert(QStringLiteral("isOtherPlace"), otherPlace_);
    }
    snapshot_ = snap;
  }
  auto binder = DictationFormBinder::fromMap(dictated_, map);
  // Only an add gets an act number proposal, from complete(), so only there may dictation replace
  // one.
  binder.setReplacesProposals(!isEdit());
  const auto list = [](std::initializer_list<const char *> keys) {
    QStringList out;
    for (const char *k : keys) out << QString::fromLatin1(k);
    return out;
  };
  // A parser may send the candidate as one full name or as separate parts. The candidate_name key
  // is therefore listed both as a full name and as a fallback for each part.
  registers::DictatedNameKeys names;
  names.fullNameKeys = list({"candidate_name", "name"});
  names.firstHighlight = QStringLiteral("firstName");
  names.lastHighlight = QStringLiteral("lastName");
  names.firstAlternatives = list({"candidate_first_name", "candidate_name"});
  names.lastAlternatives = list({"candidate_last_name", "candidate_name"});
  names.firstOwnAlternative = QStringLiteral("candidate_first_name");
  names.lastOwnAlternative = QStringLiteral("candidate_last_name");
  registers::bindDictatedNames(binder, map, fields_.controller(QStringLiteral("firstName")),
                               fields_.controller(QStringLiteral("lastName")), names);
  fields_.bind(binder);
  const QStringList placeAlternatives = list({"place_of_confirmation", "place"});
  // A dictated place is another place: the choice turns to "Inne" and the text field shows.
  const auto place = binder.extractValue(QStringLiteral("confirmation_place"), placeAlternatives);
  // A missing or blank dictated place binds nothing, so the present choice and text stay as they
  // are.
  if (place && !place->trimmed().isEmpty()) {
    QPointer<ConfirmationFormDialog> self(this);
    binder.bindCustom(
        placeAlternatives, QStringLiteral("confirmation_place"),
        [self](const QString &v) {
          if (!self) return;
          self->fields_.setText(QStringLiteral("confirmationPlace"), v);
          // Setting the index does not emit activated, so the flag and the text field's visibility
          // are switched by the next call.
          self->placeOption_->setCurrentIndex(1);
          self->setOtherPlace(true);
        },
        fields_.text(QStringLiteral("confirmationPlace")).isEmpty(), std::nullopt, QStringLiteral("place"));
  }
  // The fields keep their own copy of the highlighted keys, so it is replaced before the redraw.
  fields_.highlights() = dictated_;
  fields_.refreshHighlights();
  const FieldMergeReport report = binder.finish();
  // When nothing was populated, corrected or retained there is no toast and lastMerge_ keeps its
  // earlier text. The snapshot stays too, so undo still works.
  if (report.populated + report.corrected + report.retained == 0) return;
  const QString code = languageCodeOf(locale());
  lastMerge_ = report.generateUserMessage(code.isEmpty() ? QStringLiteral("pl") : code);
  SarvelToast::info(this, lastMerge_, 3000);
}

void ConfirmationFormDialog::undoDictation() {
  if (!snapshot_) return;
  // Taking the snapshot out makes the undo work once; a second call returns early, and the next
  // merge records a new starting point.
  const QVariantMap snap = *std::exchange(snapshot_, std::nullopt);
  fields_.restore(snap);
  if (placeOption_) {
    placeOption_->setCurrentIndex(snap.value(QStringLiteral("selectedPlaceOption")).toString() == kConfirmationOtherPlace
                                      ? 1
                                      : 0);
    setOtherPlace(snap.value(QStringLiteral("isOtherPlace"), false).toBool());
  }
  // Both sets are emptied, since the next merge starts its binder from dictated_ and would
  // otherwise carry the undone marks along.
  dictated_.clear();
  fields_.highlights().clear();
  fields_.refreshHighlights();
}

QCoro::Task<> ConfirmationFormDialog::openOcrSheet() {
  QPointer<ConfirmationFormDialog> self(this);
  // The record is turned into the same map a dictation gives, so a scan shares its merging,
  // highlights and undo. It may arrive after the dialog has closed, hence the check.
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (self) {
      AiFieldHighlight::ScanFill scanFill;
      self->applyDictatedFields(record.toDictationFields());
    }
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("bierzmowanie"));
  co_await reading;
}

ConfirmationFormDialog::~ConfirmationFormDialog() {
  // There is a session only for an edit whose entry has an id; for an add the pointer stays null.
  if (collaboration_) collaboration_->end();
}

QCoro::Task<> ConfirmationFormDialog::complete() {
  QPointer<ConfirmationFormDialog> self(this);
  auto &c = container();
  if (isEdit()) {
    // The stored values are already in the fields, so the edit is marked before any waiting. The
    // add is marked only after its number proposal is set up.
    markPristine();
    if (input_.entry->id.isEmpty()) co_return;
    collaboration_ = std::make_unique<RecordCollaborationSession>(c.read(recordCollaborationProvider),
                                                                  QStringLiteral("confirmations"), input_.entry->id);
    auto starting = collaboration_->start();
    co_await starting;
    // Nothing of the dialog is touched after the wait, so this branch needs no check that it still
    // exists.
    co_return;
  }
  auto reading = registerActNumbersOf(c, c.read(confirmationScreenRepositoryProvider));
  const std::optional<QStringList> numbers = co_await reading;
  // The dialog may have been closed while the numbers were read; its fields must not be used
  // before this check.
  if (!self) co_return;
  // A number typed before the proposal arrived stays; the proposal follows the confirmation's year.
  if (numbers)
    new registers::ActNumberProposal(fields_.controller(QStringLiteral("certificateNumber")),
                                     fields_.controller(QStringLiteral("confirmationDate")), *numbers, this);
  markPristine();
}

QString ConfirmationFormDialog::parishForSave() const {
  // An edit keeps the entry's own parish, wherever the dialog was opened from.
  if (isEdit() && !input_.entry->parishId.isEmpty()) return input_.entry->parishId;
  // A parish given by the caller wins over the general lookup. An empty result means no parish,
  // which checkBeforeSave turns into a message.
  if (input_.parishId) return *input_.parishId;
  return registers::newRecordParishId(container()).value_or(QString());
}

std::optional<QString> ConfirmationFormDialog::checkBeforeSave() {
  // The first unmet condition is the one reported, the date before the parish; none lets the save
  // go on.
  if (!fields_.date(QStringLiteral("confirmationDate")))
    return QCoreApplication::translate("ConfirmationFormDialog", "Wybierz datę bierzmowania");
  if (parishForSave().isEmpty())
    return isEdit() ? QCoreApplication::translate("ConfirmationFormDialog", "Brak przypisanej parafii. Ukończ konfigurację parafii.")
                    : QCoreApplication::translate("ConfirmationFormDialog", "Brak ID parafii");
  return std::nullopt;
}

Confirmation ConfirmationFormDialog::entryFromForm() const {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  // Starts from a blank entry for an edit too: the id, parish and creation time are carried over
  // by hand, and the rest comes from the described fields. A new field outside that description
  // needs its own line here.
  Confirmation e;
  // Each call for an add makes a new id, so two calls describe two different entries; store calls
  // this once and uses that one entry throughout.
  e.id = isEdit() ? input_.entry->id : QUuid::createUuid().toString(QUuid::WithoutBraces);
  e.parishId = parishForSave();
  registers::readForm(fields_, ConfirmationKind::fields(), e, now, registers::FormReading::trimmed);
  // The add keeps blank texts as empty ones, the edit as none.
  if (!isEdit())
    for (std::optional<QString> *text : {&e.placeOfConfirmation, &e.bookNumber, &e.pageNumber, &e.entryNumberInBook,
                                         &e.givenBy, &e.witness, &e.witnessOriginParish, &e.notes})
      if (!*text) *text = QString();
  e.createdAt = isEdit() ? input_.entry->createdAt : now;
  e.updatedAt = now;
  // Set for both add and edit, so an edited entry is stored as unsynchronised even though its
  // patch was sent beforehand.
  e.isSynced = false;
  e.isDeleted = false;
  return e;
}

QCoro::Task<std::optional<QString>> ConfirmationFormDialog::store() {
  QPointer<ConfirmationFormDialog> self(this);
  // The container, entry, mode and notifier are taken into locals before the first wait, and the
  // later steps use only these, not the dialog's members.
  auto *c = &container();
  const Confirmation entry = entryFromForm();
  const bool edit = isEdit();
  auto &notifier = c->notifier(confirmationNotifierProvider);
  // The back end takes the edit's patch first, in its column shape; the local save follows whatever it answers.
  if (edit) {
    auto patching = sendEditPatch(
        c->read(recordCollaborationProvider), QStringLiteral("confirmations"), entry.id,
        sync::editPatchOf(QStringLiteral("confirmations"), ConfirmationRegister::outboxPayload(entry)));
    co_await patching;
  }
  auto writing = edit ? notifier.update(entry) : notifier.add(entry);
  co_await writing;
  // The outcome is read from the list state, because the awaited write's own result is not used.
  // An error gives its message, or a general one when it has none, and skips the reload.
  const ConfirmationState state = c->read(confirmationNotifierProvider);
  if (state.status == ConfirmationStatus::error)
    co_return state.errorMessage.value_or(
        QCoreApplication::translate("ConfirmationFormDialog", "Wystąpił błąd zapisu"));
  // Reloads the parish the entry was stored under, which for an edit can differ from the one the
  // dialog was opened with.
  auto reloading = notifier.reload(entry.parishId);
  co_await reloading;
  co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> ConfirmationFormDialog::show(QWidget *context,
                                                              platform::state::ProviderContainer &container,
                                                              Input input) {
  RegisterFormFrame frame;
  frame.title = input.entry
                    ? QCoreApplication::translate("ConfirmationFormDialog", "Edycja bierzmowania")
                    : QCoreApplication::translate("ConfirmationFormDialog", "Dodaj bierzmowanie");
  frame.icon = AppIcon::church;
  frame.width = 640;
  frame.objectName = input.entry ? QStringLiteral("confirmationEditFrame") : QStringLiteral("confirmationFormFrame");
  // This function is no coroutine, so its locals end when it returns. The factory therefore holds
  // its own copy of the input, but only a reference to the container, which must outlive the
  // dialog.
  std::function<RegisterFormDialog *(ModalRoute *)> make = [&container, input](ModalRoute *route) {
    return new ConfirmationFormDialog(container, route, input);
  };
  return showRegisterForm(context, std::move(frame), std::move(make));
}

}  // namespace sarvel
