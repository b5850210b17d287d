/*
 * Builds the entry form from the field table of FirstCommunionKind, fills it from an existing
 * entry or with today's date, and stores the result through the list notifier. Dictation and
 * scanning both end in applyDictatedFields, which shares one snapshot and one set of highlighted
 * keys with undoDictation. For a new entry, complete() adds the number proposal once the
 * register's numbers have been read. Callbacks and coroutines hold the dialog through a QPointer,
 * since it can be closed while they wait.
 */
#include "features/sacraments/first_communions/presentation/widgets/first_communion_form_dialog.h"

#include "core/registers/new_record_parish.h"
#include "core/registers/ui/ai_field_highlight.h"
#include <QPushButton>
#include <QUuid>

#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "core/registers/ui/act_number_proposal.h"
#include "core/registers/ui/dictation_form_binder.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/utils/register_form_support.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/utils/ui_language.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

FirstCommunionFormDialog::FirstCommunionFormDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                   Input input, QWidget *parent)
    : RegisterFormDialog(container, route, parent),
      input_(std::move(input)),
      fields_(this, registers::formFields(FirstCommunionKind::fields())) {
  setObjectName(QStringLiteral("firstCommunionFormDialog"));
  // Becomes null when the dialog is destroyed, so a late callback does nothing instead of touching
  // freed memory.
  QPointer<FirstCommunionFormDialog> self(this);
  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("first_communion");
  dictation.onFields = [self](const DictationFields &f) {
    if (self) self->applyDictatedFields(f);
  };
  dictation.onUndo = [self] {
    if (self) self->undoDictation();
  };
  // The button shows its own label for the form type, in the interface language.
  dictation.label = QStringLiteral("Dyktuj treść aktu I Komunii Świętej");
  dictation.startListening = input_.autoStartDictation;
  dictation.snapshot = [self] { return self ? self->formSnapshot() : QVariantMap(); };
  dictation_ = new InlineDictationButton(dictation, this);
  dictation_->setObjectName(QStringLiteral("formDictate"));
  formColumn()->addWidget(dictation_);
  // Widgets join the column in the order they appear: the dictation button, then one section per
  // title, then the stretch that takes up the spare height.
  fields_.build([this](const QString &title) { return addSection(title); });
  formColumn()->addStretch(1);
  auto *scan = registerFormScanButton([self] {
    if (self) platform::state::detach(self->openOcrSheet());
  });
  scan->setObjectName(QStringLiteral("formScan"));
  finishActions(registerFormSaveLabel(isEdit()), scan);
  // A new form starts with today's date in local time. The conversion matters around midnight:
  // 23:30 UTC on 9 May is already 10 May in Poland.
  if (const auto &e = input_.entry)
    registers::fillForm(fields_, FirstCommunionKind::fields(), *e);
  else
    fields_.setText(QStringLiteral("communionDate"),
                    registers::RegisterFormSupport::displayDate(platform::system::nowUtc().toLocalTime()));
  // A constructor can't wait, so the rest runs detached. It starts after the date is filled in,
  // because the number proposal is tied to the date field.
  platform::state::detach(complete());
}

// Picks the parish in a fixed order: the edited entry's own, then the one given by the caller,
// then the one for new records. An empty result means none was found; complete() then proposes no
// number and checkBeforeSave() refuses to save.
QString FirstCommunionFormDialog::parishForSave() const {
  // An edit keeps the entry's own parish, wherever the dialog was opened from.
  if (isEdit() && !input_.entry->parishId.isEmpty()) return input_.entry->parishId;
  if (input_.parishId && !input_.parishId->isEmpty()) return *input_.parishId;
  return registers::newRecordParishId(container()).value_or(QString());
}

QCoro::Task<> FirstCommunionFormDialog::complete() {
  QPointer<FirstCommunionFormDialog> self(this);
  // An edited entry keeps the number it has, and without a parish there is no register to count
  // in.
  if (isEdit() || parishForSave().isEmpty()) co_return;
  auto reading = registerActNumbersOf(container(), container().read(firstCommunionScreenRepositoryProvider));
  const std::optional<QStringList> numbers = co_await reading;
  // The dialog may have been closed during the read; its members must not be used after that.
  if (!self) co_return;
  // The proposal follows the communion's year until the user types a number.
  if (numbers)
    new registers::ActNumberProposal(fields_.controller(QStringLiteral("certificateNumber")),
                                     fields_.controller(QStringLiteral("communionDate")), *numbers, this);
  // Comes after the proposal is attached, and also runs when no numbers could be read.
  markPristine();
}

// Returns the message that stops the save, or nullopt to let it go on. The date is checked first,
// so a form lacking both date and parish reports the date.
std::optional<QString> FirstCommunionFormDialog::checkBeforeSave() {
  if (!fields_.date(QStringLiteral("communionDate")))
    return QCoreApplication::translate("FirstCommunionFormDialog", "Wybierz datę I Komunii Świętej");
  if (parishForSave().isEmpty())
    return QCoreApplication::translate("FirstCommunionFormDialog", "Nie wybrano aktywnej parafii.");
  return std::nullopt;
}

// Entry point for both dictated and scanned data, which may arrive several times while the form is
// open.
void FirstCommunionFormDialog::applyDictatedFields(const QVariantMap &map) {
  if (map.isEmpty()) return;
  // Taken only before the first merge, so one undo goes back past all merges since then. After a
  // dictation followed by a scan, it brings back the texts from before the dictation, and typing
  // done in between is reverted too.
  if (!snapshot_) snapshot_ = fields_.snapshot();
  auto binder = DictationFormBinder::fromMap(dictated_, map);
  // Only a new form holds proposed values, such as today's date and the act number, so only there
  // may dictation replace them.
  binder.setReplacesProposals(!isEdit());
  const auto list = [](std::initializer_list<const char *> keys) {
    QStringList out;
    for (const char *k : keys) out << QString::fromLatin1(k);
    return out;
  };
  // The names are bound apart from the other fields because one full name may have to fill two of
  // them. That is why candidate_name is listed as a full name and as an alternative for both the
  // first and the last name.
  registers::DictatedNameKeys names;
  names.fullNameKeys = list({"candidate_name", "child_name", "name"});
  names.firstHighlight = QStringLiteral("firstName");
  names.lastHighlight = QStringLiteral("lastName");
  names.firstAlternatives = list({"child_first_name", "candidate_name"});
  names.lastAlternatives = list({"child_last_name", "candidate_name"});
  names.firstOwnAlternative = QStringLiteral("child_first_name");
  names.lastOwnAlternative = QStringLiteral("child_last_name");
  registers::bindDictatedNames(binder, map, fields_.controller(QStringLiteral("firstName")),
                               fields_.controller(QStringLiteral("lastName")), names);
  fields_.bind(binder);
  // Copied after the names and the fields are bound, then redrawn, so the marks shown match the
  // keys collected in this merge.
  fields_.highlights() = dictated_;
  fields_.refreshHighlights();
  const FieldMergeReport report = binder.finish();
  // When no field was filled, corrected or retained there is nothing to tell the user, and the
  // previous merge message stays.
  if (report.populated + report.corrected + report.retained == 0) return;
  const QString code = languageCodeOf(locale());
  lastMerge_ = report.generateUserMessage(code.isEmpty() ? QStringLiteral("pl") : code);
  SarvelToast::info(this, lastMerge_, 3000);
}

void FirstCommunionFormDialog::undoDictation() {
  if (!snapshot_) return;
  // The exchange empties the snapshot while restoring it: a second undo does nothing, and the next
  // merge takes a fresh one.
  fields_.restore(*std::exchange(snapshot_, std::nullopt));
  dictated_.clear();
  fields_.highlights().clear();
  fields_.refreshHighlights();
}

QCoro::Task<> FirstCommunionFormDialog::openOcrSheet() {
  QPointer<FirstCommunionFormDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (self) {
      // Lives until the end of this block and so spans the whole merge below; it has to stay
      // declared before that call.
      AiFieldHighlight::ScanFill scanFill;
      self->applyDictatedFields(record.toDictationFields());
    }
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("komunia"));
  co_await reading;
}

// Builds a complete entry from the form. A new one gets a fresh UUID on each call, so calling this
// twice yields two different ids; store() therefore calls it once and reuses the result.
FirstCommunion FirstCommunionFormDialog::entryFromForm() const {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  FirstCommunion e;
  e.id = isEdit() ? input_.entry->id : QUuid::createUuid().toString(QUuid::WithoutBraces);
  e.parishId = parishForSave();
  registers::readForm(fields_, FirstCommunionKind::fields(), e, now, registers::FormReading::trimmed);
  // An edit keeps its creation time and moves only updatedAt; clearing isSynced marks the stored
  // change as not yet sent.
  e.createdAt = isEdit() ? input_.entry->createdAt : now;
  e.updatedAt = now;
  e.isSynced = false;
  e.isDeleted = false;
  return e;
}

QCoro::Task<std::optional<QString>> FirstCommunionFormDialog::store() {
  QPointer<FirstCommunionFormDialog> self(this);
  // The container, the entry and the edit flag are taken before the first wait, because the dialog
  // may be gone afterwards. The container itself must outlive this task.
  auto *c = &container();
  const FirstCommunion entry = entryFromForm();
  const bool edit = isEdit();
  auto &notifier = c->notifier(firstCommunionNotifierProvider);
  auto writing = edit ? notifier.update(entry) : notifier.add(entry);
  co_await writing;
  // The outcome of the write is read from the notifier's state, not from the awaited call, so this
  // has to follow the write and precede the reload.
  const FirstCommunionState state = c->read(firstCommunionNotifierProvider);
  if (state.status == FirstCommunionStatus::error)
    co_return state.errorMessage.value_or(
        QCoreApplication::translate("FirstCommunionFormDialog", "Wystąpił błąd zapisu"));
  // Reloads the parish the entry was saved under, which for an edit can differ from the one the
  // dialog was opened with.
  auto reloading = notifier.reload(entry.parishId);
  co_await reloading;
  // The message goes to the parent widget when there is one, so it can stay visible after the
  // dialog closes. If the dialog is already gone the save still counts as successful.
  if (self && !isTestEnvironment())
    SarvelToast::success(parentWidget() ? parentWidget() : this,
                         edit ? QCoreApplication::translate("FirstCommunionFormDialog", "Zaktualizowano wpis I Komunii")
                              : QCoreApplication::translate("FirstCommunionFormDialog", "Zapisano wpis I Komunii"));
  co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> FirstCommunionFormDialog::show(QWidget *context,
                                                                platform::state::ProviderContainer &container,
                                                                Input input) {
  RegisterFormFrame frame;
  frame.title = input.entry
                    ? QCoreApplication::translate("FirstCommunionFormDialog", "Edytuj I Komunię Świętą")
                    : QCoreApplication::translate("FirstCommunionFormDialog", "Dodaj I Komunię Świętą");
  frame.icon = AppIcon::ihs;
  frame.width = 640;
  frame.objectName = QStringLiteral("firstCommunionFormFrame");
  // The factory copies the input but refers to the container, which must therefore live as long as
  // the dialog. The route is known only once the frame calls back.
  std::function<RegisterFormDialog *(ModalRoute *)> make = [&container, input](ModalRoute *route) {
    return new FirstCommunionFormDialog(container, route, input);
  };
  return showRegisterForm(context, std::move(frame), std::move(make));
}

}  // namespace sarvel
