/*
 * Builds the add and edit form of a funeral entry and carries its texts to the stored record. The
 * constructor lays out the described fields, fills them from the stored entry or with today's
 * dates, and defers complete(), which loads the parish context and adds defaults where fields are
 * still blank. Dictation and page scans both end in applyDictatedFields(), which takes a snapshot
 * first so that undoDictation() can bring the old texts back. Saving runs through store(), which
 * reads the form with buildEntry() and hands the entry to the funeral notifier. The two
 * publication flags have no text field here, so they travel in members beside the form.
 */
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"

#include "core/registers/ui/ai_field_highlight.h"
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include "core/registers/ui/act_number_proposal.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/error/exceptions.h"
#include "core/error/form_error_state.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/registers/register_field_roles.h"
#include "core/registers/ui/record_collaboration.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/utils/iso8601_text.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/registers/new_record_parish.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_input.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include "core/sync/outgoing_row.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The form's key of the funeral's field with that role.
QString funeralFormKey(registers::FieldRole role) { return registers::roleFormKey(FuneralKind::fields(), role); }

}  // namespace

// The provider holds a function rather than an identifier, so each call gives a new one, written
// as 36 characters with hyphens and no braces.
const platform::state::Provider<std::function<QString()>> uuidProvider(
    "uuidProvider", [](const platform::state::Ref &) -> std::function<QString()> {
      return [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    });

// The member order matters: isEdit_ is worked out from input_, because the parameter has already
// been moved from by then.
FuneralFormDialog::FuneralFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                                     QWidget *parent)
    : RegisterFormDialog(container, route, parent),
      input_(std::move(input)),
      isEdit_(input_.funeral.has_value()),
      fields_(this, registers::formFields(FuneralKind::fields())) {
  setObjectName(QStringLiteral("funeralFormDialog"));
  // Made once: a retried save writes the same entry again, never a second one.
  id_ = isEdit_ ? input_.funeral->id : container.read(uuidProvider)();

  // The callbacks below can outlive the dialog, so they hold this guarded pointer and do nothing
  // once it reads null.
  QPointer<FuneralFormDialog> self(this);
  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("funeral");
  dictation.onFields = [self](const DictationFields &f) {
    if (self) self->applyDictatedFields(f);
  };
  dictation.onUndo = [self] {
    if (self) self->undoDictation();
  };
  dictation.label = QStringLiteral("Dyktuj treść aktu zgonu / pogrzebu");
  dictation.startListening = input_.autoStartDictation;
  // Copies the form's texts into a variant map under their snapshot keys. A dialog that is already
  // gone gives an empty map.
  dictation.snapshot = [self] {
    QVariantMap out;
    if (!self) return out;
    const QMap<QString, QString> snap = self->formSnapshot();
    for (auto it = snap.cbegin(); it != snap.cend(); ++it) out.insert(it.key(), it.value());
    return out;
  };
  dictation_ = new InlineDictationButton(dictation, this);
  formColumn()->addWidget(dictation_);

  // The fields decide which sections they need and ask for them by title; the dialog supplies the
  // place through addSection. The stretch goes in afterwards so that spare height gathers below
  // the last section.
  fields_.build([this](const QString &title) { return addSection(title); });
  formColumn()->addStretch(1);

  auto *scan = registerFormScanButton([self] {
    if (self) platform::state::detach(self->openOcrSheet());
  });
  scan->setObjectName(QStringLiteral("funeralFormScan"));
  finishActions(registerFormSaveLabel(isEdit_), scan);

  if (isEdit_) {
    fillFrom(*input_.funeral);
  } else {
    // The day is taken in local time: at 23:30 UTC, a user two hours ahead already gets the next
    // day's date.
    const QDate today = platform::system::nowUtc().toLocalTime().date();
    controller(QStringLiteral("deathDate"))->setText(today.toString(QStringLiteral("dd.MM.yyyy")));
    // The main date also carries a time, so a new entry starts at noon, for example "05.03.2025
    // 12:00", a text in the "dd.MM.yyyy HH:mm" form the save can read.
    controller(funeralFormKey(registers::FieldRole::MainDate))
        ->setText(today.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 12:00"));
  }
  // The loading starts from a deferred call instead of inside the constructor. The guard covers a
  // dialog closed before that call comes.
  container.defer([self] {
    if (self) platform::state::detach(self->complete());
  });
}

FuneralFormDialog::~FuneralFormDialog() {
  // The session is null for a new entry, and for an edit closed before complete() reached its last
  // step.
  if (collaboration_) collaboration_->end();
}

// The general fill runs first and the priest field is then written again, because its text joins
// two stored values: title "ks." and name "Jan Kowalski" show as "ks. Jan Kowalski". Swapping the
// two steps would lose the title.
void FuneralFormDialog::fillFrom(const Funeral &f) {
  registers::fillForm(fields_, FuneralKind::fields(), f);
  controller(funeralFormKey(registers::FieldRole::Minister))
      ->setText(FuneralFormInput::storedPriestText(
          f.priestTitle, registers::roleOptional(FuneralKind::fields(), f, registers::FieldRole::Minister)));
  allowOnline_ = f.allowOnlineIntentions;
  published_ = f.isPublishedOnWeb;
}

// The dialog may be closed during any wait here, so self and alive are checked after a wait before
// members are touched again. The container pointer is fetched up front for use between the waits.
QCoro::Task<> FuneralFormDialog::complete() {
  QPointer<FuneralFormDialog> self(this);
  auto *container = &this->container();
  auto alive = this->alive();
  auto loading = loadRegisterFormContext(*container);
  const registers::RegisterFormContext context = co_await loading;
  if (!self || !*alive) co_return;
  // Read once: a priest list that arrives later is not taken.
  priests_ = context.priests;
  // Defaults go into blank fields and leave typed or stored text alone. This also holds for an
  // edit: a stored entry without a diocese or burial place gets the parish's values in the form.
  if (controller(QStringLiteral("diocese"))->text().trimmed().isEmpty() && !context.diocese.trimmed().isEmpty())
    controller(QStringLiteral("diocese"))->setText(context.diocese);
  auto *place = controller(funeralFormKey(registers::FieldRole::Place));
  if (place->text().trimmed().isEmpty() && !context.parishName.trimmed().isEmpty()) place->setText(context.parishName);
  // The main priest and the act number are proposed for new entries alone; an edit keeps what was
  // stored, even a blank.
  if (!isEdit_) {
    auto *priest = controller(funeralFormKey(registers::FieldRole::Minister));
    if (priest->text().trimmed().isEmpty())
      if (const auto main = registers::MinisterChoice::defaultPriest(priests_))
        priest->setText(FuneralFormInput::priestText(*main));
    auto reading = registerActNumbersOf(*container, container->read(funeralScreenRepositoryProvider));
    // No value means the numbers could not be had and no proposal is made. An empty list is still
    // a value, so a register without entries gets its proposal. The proposal object has the dialog
    // as parent and goes away with it.
    const std::optional<QStringList> numbers = co_await reading;
    if (!self || !*alive) co_return;
    // The proposal follows the funeral's year until the user types a number.
    if (numbers)
      new registers::ActNumberProposal(controller(funeralFormKey(registers::FieldRole::ActNumber)),
                                       controller(funeralFormKey(registers::FieldRole::MainDate)), *numbers, this);
  }
  // Set before the collaboration session starts, so isCompleted() tells that the defaults are in
  // place, not that the session is running.
  completed_ = true;
  // Must follow the fills above, so that the parish defaults belong to the state marked as
  // untouched.
  markPristine();
  // A new entry has no stored record to share yet, so the session is made for edits alone. Nothing
  // after the last wait touches the dialog, which is why no further check follows.
  if (isEdit_ && !id_.isEmpty()) {
    collaboration_ = std::make_unique<RecordCollaborationSession>(container->read(recordCollaborationProvider),
                                                                  QStringLiteral("funerals"), id_, false);
    auto starting = collaboration_->start();
    co_await starting;
  }
}

// The caller's parish wins, then the stored entry's, then the one for new records. An empty
// identifier counts as missing in the first two steps. The last step may still give nothing:
// store() refuses to save then, while buildEntry() writes an empty parish.
std::optional<QString> FuneralFormDialog::resolveParish() const {
  if (input_.parishId && !input_.parishId->isEmpty()) return input_.parishId;
  if (isEdit_ && !input_.funeral->parishId.isEmpty()) return input_.funeral->parishId;
  return registers::newRecordParishId(container());
}

Funeral FuneralFormDialog::buildEntry() const {
  // One reading of the clock serves the form's date reader and both timestamps, so a new entry has
  // equal creation and update times.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Funeral f;
  registers::readForm(fields_, FuneralKind::fields(), f, now);
  f.id = id_;
  f.parishId = resolveParish().value_or(QString());
  // The hidden texts keep the stored entry's when the form has none.
  if (f.priestTitle.isEmpty() && isEdit_) f.priestTitle = input_.funeral->priestTitle;
  // As with the title above, an edit cannot blank the diocese by leaving the text empty.
  if (f.diocese.isEmpty() && isEdit_) f.diocese = input_.funeral->diocese;
  f.allowOnlineIntentions = allowOnline_;
  f.isPublishedOnWeb = published_;
  f.createdAt = isEdit_ ? input_.funeral->createdAt : now;
  f.updatedAt = now;
  // Each save marks the entry as not yet synchronised, also when the stored one was, because its
  // content may now differ from the cloud's.
  f.isSynced = false;
  f.isDeleted = false;
  return f;
}

Json FuneralFormDialog::patchOf(const Funeral &f) {
  return sync::editPatchOf(QStringLiteral("funerals"), FuneralRegister::outboxPayload(f));
}

// The result is the error text to show, or nothing on success. From the first wait on, the code
// works with locals alone (container, notifier, entry, parish) and no longer with members.
QCoro::Task<std::optional<QString>> FuneralFormDialog::store() {
  QPointer<FuneralFormDialog> self(this);
  auto *container = &this->container();
  const std::optional<QString> parish = resolveParish();
  // Checked before the entry is built, because buildEntry() turns a missing parish into an empty
  // text without complaint.
  if (!parish || parish->isEmpty()) co_return QCoreApplication::translate("FuneralFormDialog", "Nie udało się pobrać ID parafii. Spróbuj ponownie.");
  const Funeral entry = buildEntry();
  auto &notifier = container->notifier(funeralNotifierProvider);
  if (!isEdit_) {
    auto adding = notifier.add(entry);
    co_await adding;
  } else {
    // The back end takes the edit's patch first; the local save follows whatever it answers.
    auto patching = sendEditPatch(container->read(recordCollaborationProvider), QStringLiteral("funerals"), id_,
                                  patchOf(entry));
    co_await patching;
    auto updating = notifier.update(entry);
    co_await updating;
  }
  // The outcome of add or update is read from the notifier's state. The message is the state's own
  // text, then its raw error, then the general sentence.
  const FuneralState state = container->read(funeralNotifierProvider);
  if (state.status == FuneralStatus::error)
    co_return state.errorMessage.value_or(state.error.value_or(QCoreApplication::translate("FuneralFormDialog", "Wystąpił błąd podczas zapisu aktu zgonu.")));
  // The entry is stored by now, so a failed refresh of the list is swallowed; letting it through
  // would report a completed save as failed.
  try {
    auto reloading = notifier.reload(*parish);
    co_await reloading;
  } catch (...) {
  }
  co_return std::nullopt;
}

// The result is keyed by snapshot key, while the controllers are found by field key.
// undoDictation() reads it back with the same translation, so both must walk the same key list.
QMap<QString, QString> FuneralFormDialog::formSnapshot() const {
  QMap<QString, QString> out;
  for (const auto &key : FuneralFormInput::snapshotKeys())
    out.insert(key, controller(FuneralFormInput::fieldKeyOf(key))->text());
  return out;
}

// An empty map returns before the snapshot is taken, so it leaves the earlier undo point alone.
// Otherwise the snapshot must come before the first setText, or undo would bring back the dictated
// texts.
void FuneralFormDialog::applyDictatedFields(const QVariantMap &fields) {
  if (fields.isEmpty()) return;
  fields_.takeSnapshot(formSnapshot());
  const FuneralFormInput::Merge merged = FuneralFormInput::merge(fields, fields_.texts(), priests_);
  auto &errors = container().notifier(formErrorProvider);
  for (auto it = merged.texts.cbegin(); it != merged.texts.cend(); ++it) {
    controller(it.key())->setText(it.value());
    // A new text makes the old complaint about that field out of date.
    errors.clearFieldError(it.key());
  }
  fields_.highlights().unite(merged.highlights);
  // A flag changes when the map names it; silence keeps the present setting.
  if (merged.allowOnlineIntentions) allowOnline_ = *merged.allowOnlineIntentions;
  if (merged.isPublishedOnWeb) published_ = *merged.isPublishedOnWeb;
  fields_.refreshHighlights();
}

void FuneralFormDialog::undoDictation() {
  // Without a snapshot there is nothing to undo. With one, the loop resets every snapshot field,
  // so text typed after the dictation is replaced as well.
  const auto snap = fields_.releaseSnapshot();
  if (!snap) return;
  for (const auto &key : FuneralFormInput::snapshotKeys())
    controller(FuneralFormInput::fieldKeyOf(key))->setText(snap->value(key));
  fields_.highlights().clear();
  fields_.refreshHighlights();
}

QCoro::Task<> FuneralFormDialog::openOcrSheet() {
  QPointer<FuneralFormDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (!self) return;
    {
      // This object lives for the inner block alone, so its effect covers the field fill and has
      // ended when the message is shown.
      AiFieldHighlight::ScanFill scanFill;
      // The scanned record is turned into a dictation map and so gets the same snapshot, merge,
      // highlights and undo as speech.
      self->applyDictatedFields(record.toDictationFields());
    }
    // Also when the record filled nothing: the reading itself ended.
    SarvelToast::info(self, QCoreApplication::translate("FuneralFormDialog", "Odczyt ze zdjęcia: Wprowadzono dane aktu zgonu do formularza."), 4000);
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("zgon"));
  co_await reading;
}

QCoro::Task<std::optional<bool>> FuneralFormDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                         Input input) {
  RegisterFormFrame frame;
  frame.title = input.funeral
                    ? QCoreApplication::translate("FuneralFormDialog", "Edycja pogrzebu")
                    : QCoreApplication::translate("FuneralFormDialog", "Dodaj pogrzeb");
  frame.icon = AppIcon::church;
  frame.width = 680;
  frame.objectName = QStringLiteral("funeralFormFrame");
  // This function is no coroutine and returns before the form closes, so the factory keeps its own
  // copy of the input. The container is held by reference and must outlive the factory.
  std::function<RegisterFormDialog *(ModalRoute *)> make = [&container, input](ModalRoute *route) {
    return new FuneralFormDialog(container, route, input);
  };
  return showRegisterForm(context, std::move(frame), std::move(make));
}

}  // namespace sarvel
