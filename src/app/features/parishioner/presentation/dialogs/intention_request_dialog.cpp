/*
 * Shows the dialog for ordering a Mass intention and gives back the request once it was sent, or
 * nothing. The widgets, the loaded Mass times and the sending flag live in one shared form, held
 * by the dialog's callbacks and by two detached tasks. One task loads the times and refills the
 * time box; the other checks the input, sends it and closes the route with the request as its
 * result. Either task can outlast the dialog, so widgets are checked again after a wait.
 */
#include "features/parishioner/presentation/dialogs/intention_request_dialog.h"

#include <QComboBox>
#include <QUuid>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "core/widgets/forms/date_pickers.h"
#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/providers/supabase_provider.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// Shared by pointer, so it survives the dialog; the QPointers do not own the widgets and turn null
// when Qt deletes them. The schedule starts empty and is filled when loading succeeds.
struct IntentionRequestForm {
  QPointer<QDateEdit> day;
  QPointer<QComboBox> time;
  QPointer<QPlainTextEdit> text;
  QPointer<QLabel> problem;
  QPointer<QWidget> submit;
  std::shared_ptr<std::vector<ParishMassScheduleEntry>> schedule = std::make_shared<std::vector<ParishMassScheduleEntry>>();
  bool submitting = false;
};

// The day's Mass times of the parish; the first one still ahead when it is today.
void fillTimes(IntentionRequestForm &form) {
  // The times may arrive when the dialog is already gone, and then there is nothing to fill.
  if (!form.time || !form.day) return;
  const QDate day = form.day->date();
  const QStringList times = massTimesOn(*form.schedule, day);
  // This runs again on each date change and after loading, so the earlier day's times have to go
  // first.
  form.time->clear();
  form.time->addItems(times);
  // With no known times the box becomes a free text field. This must precede the lineEdit() call
  // below, which returns null while the box is not editable.
  form.time->setEditable(times.isEmpty());
  if (times.isEmpty()) {
    form.time->lineEdit()->setPlaceholderText(QCoreApplication::translate("IntentionRequestDialog", "Godzina (GG:MM), jeśli znana"));
    return;
  }
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  // Opened at 10:00 with Masses at 07:30, 12:00 and 18:00, the box shows 12:00. For a later day
  // the first time stays selected.
  if (day == now.date())
    if (const auto next = nextMassOn(*form.schedule, now)) form.time->setCurrentText(next->toString(QStringLiteral("HH:mm")));
}

// The form is held by value so that it lives through the wait, and the route is guarded because
// the dialog can close meanwhile.
QCoro::Task<> submitIntentionRequest(ProviderContainer *container, std::shared_ptr<IntentionRequestForm> form,
                                     QPointer<ModalRoute> route) {
  // A second press while sending is ignored, and a null text field means the widgets are gone.
  if (form->submitting || !form->text) co_return;
  const QString text = form->text->toPlainText().trimmed();
  if (text.isEmpty()) {
    form->problem->setText(QCoreApplication::translate("IntentionRequestDialog", "Wpisz treść intencji."));
    form->problem->show();
    co_return;
  }
  const QString time = form->time->currentText().trimmed();
  // The time may stay empty, but a typed one such as 25:00 is stopped here, before anything is
  // sent.
  if (!time.isEmpty() && !QTime::fromString(time, QStringLiteral("HH:mm")).isValid()) {
    form->problem->setText(QCoreApplication::translate("IntentionRequestDialog", "Podaj godzinę w postaci GG:MM."));
    form->problem->show();
    co_return;
  }
  form->problem->hide();
  ParishionerRequest request;
  // Each attempt gets a new id, also when the same text is sent again after a failure.
  request.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  request.parishId = container->read(activeVisitedParishProvider).parishId;
  request.kind = QStringLiteral("intention");
  request.intentionText = text;
  request.requestedDate = form->day->date();
  request.requestedTime = time;
  // Set before the first wait, so no second press can slip in between.
  form->submitting = true;
  form->submit->setEnabled(false);
  // The error is kept and handled later, so that the flag and the button are reset on success and
  // failure alike.
  std::exception_ptr failure;
  try {
    // This local pointer keeps the client alive during the wait, as the call below gets only a
    // bare one.
    std::shared_ptr<platform::backend::SupabaseClient> client = container->read(supabaseProvider);
    co_await submitParishionerRequest(client.get(), request);
  } catch (...) {
    failure = std::current_exception();
  }
  // From here on the dialog may have been closed, so each widget is tested before use.
  form->submitting = false;
  if (form->submit) form->submit->setEnabled(true);
  if (failure) {
    // The dialog keeps what was typed for another try.
    const QString message = QCoreApplication::translate("IntentionRequestDialog", "Nie udało się zamówić intencji: %1").arg(describeError(failure));
    if (form->problem) {
      form->problem->setText(message);
      form->problem->show();
    }
    // The toast also reaches a user who has closed the dialog; the hook may be unset and is tested
    // first.
    if (const auto &toast = shellHooks().showToast) toast(ToastKind::error, message, 6000);
    co_return;
  }
  // The route's result must be a ParishionerRequest, the exact type that
  // showIntentionRequestDialog looks for.
  if (route) route->pop(request);
}

}  // namespace

// Returns when the route has its outcome. The container is used through a pointer by the callbacks
// and the detached tasks, so it must outlive them all.
QCoro::Task<std::optional<ParishionerRequest>> showIntentionRequestDialog(QWidget *context, ProviderContainer &container) {
  ProviderContainer *c = &container;
  auto form = std::make_shared<IntentionRequestForm>();
  const QString parishId = container.read(activeVisitedParishProvider).parishId;
  auto build = [c, form](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(QCoreApplication::translate("IntentionRequestDialog", "Dzień Mszy Świętej"), content));
    form->day = makeDateEdit(platform::system::nowUtc().toLocalTime().date(), content);
    form->day->setObjectName(QStringLiteral("intentionRequestDay"));
    // Past days cannot be chosen.
    form->day->setMinimumDate(platform::system::nowUtc().toLocalTime().date());
    form->day->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    v->addWidget(form->day);
    v->addWidget(new QLabel(QCoreApplication::translate("IntentionRequestDialog", "Godzina Mszy"), content));
    form->time = new QComboBox(content);
    form->time->setObjectName(QStringLiteral("intentionRequestTime"));
    v->addWidget(form->time);
    v->addWidget(new QLabel(QCoreApplication::translate("IntentionRequestDialog", "Treść intencji"), content));
    form->text = new QPlainTextEdit(content);
    form->text->setObjectName(QStringLiteral("intentionRequestText"));
    form->text->setPlaceholderText(QCoreApplication::translate("IntentionRequestDialog", "Na przykład: Za śp. Jana Kowalskiego w 1. rocznicę śmierci"));
    form->text->setFixedHeight(96);
    // Tab moves on to the next field instead of being typed into the text.
    form->text->setTabChangesFocus(true);
    v->addWidget(form->text);
    form->problem = new QLabel(content);
    form->problem->setObjectName(QStringLiteral("intentionRequestProblem"));
    form->problem->setWordWrap(true);
    form->problem->setStyleSheet(QStringLiteral("color: #DC2626;"));
    form->problem->hide();
    v->addWidget(form->problem);
    // With content as the context object the connection ends when the dialog's content is deleted,
    // and with it the hold on the form.
    QObject::connect(form->day, &QDateEdit::dateChanged, content, [form] { fillTimes(*form); });
    // Sets up the time box at once; while the schedule is empty it is a free text field.
    fillTimes(*form);

    auto *cancel = new LiquidHoverExpandButton(WidgetIcon::cancel, QCoreApplication::translate("IntentionRequestDialog", "Anuluj"), [route] { route->pop(); });
    cancel->setObjectName(QStringLiteral("intentionRequestCancel"));
    LiquidHoverExpandButton::Options look;
    look.isPrimary = true;
    look.alwaysExpanded = true;
    // Sending goes on after the click, so its callback carries a guarded route, while cancel uses
    // the route at once.
    QPointer<ModalRoute> guarded(route);
    auto *submit = new LiquidHoverExpandButton(
        WidgetIcon::send, QCoreApplication::translate("IntentionRequestDialog", "Zamów intencję"),
        [c, form, guarded] { platform::state::detach(submitIntentionRequest(c, form, guarded)); }, look);
    submit->setObjectName(QStringLiteral("intentionRequestSubmit"));
    form->submit = submit;
    AppDialog::Params p;
    p.title = QCoreApplication::translate("IntentionRequestDialog", "Zamów intencję mszalną");
    p.subtitle = QCoreApplication::translate("IntentionRequestDialog", "Kancelaria parafialna potwierdzi termin");
    p.icon = WidgetIcon::calendar;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel, submit};
    p.width = 520;
    auto *dialog = new AppDialog(std::move(p));
    dialog->setObjectName(QStringLiteral("intentionRequestDialog"));
    return dialog;
  };
  ModalRoute *route = openPremiumDialog(context, build, QStringLiteral("intentionRequestRoute"));
  // The parish's Mass times arrive while the dialog is open.
  auto loadTimes = [](ProviderContainer *c, std::shared_ptr<IntentionRequestForm> form, QString parishId) -> QCoro::Task<> {
    try {
      std::shared_ptr<platform::backend::SupabaseClient> client = c->read(supabaseProvider);
      auto loading = loadParishMassSchedule(client.get(), parishId);
      *form->schedule = co_await loading;
    } catch (...) {
      // A failure to load is not shown, because an intention can be ordered without the list.
      co_return;  // the time stays free to type
    }
    fillTimes(*form);
  };
  // The loader captures nothing and takes its values as parameters, which are copied into the
  // coroutine. Captures would belong to the lambda object, which is gone if loading outlasts this
  // function.
  platform::state::detach(loadTimes(c, form, parishId));
  RouteOutcomeAwaiter awaiter{route->outcome()};
  // Waits here until the dialog's route is closed, by sending, cancelling or otherwise.
  std::any value = co_await awaiter;
  // The pointer form of any_cast gives null for any other type instead of throwing, so a close
  // without a request ends in nullopt.
  if (const auto *request = std::any_cast<ParishionerRequest>(&value)) co_return *request;
  co_return std::nullopt;
}

}  // namespace sarvel
