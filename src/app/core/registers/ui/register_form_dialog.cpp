/*
 * Builds the scrolling body and the fixed actions row that a derived form fills, and runs its
 * closing and saving. A derived constructor adds its sections first and calls finishActions()
 * last, which wires the buttons, the dismiss handler and the shortcut. Closing compares the fields
 * with the snapshot in pristine_ and may ask first. Saving goes from field checks through
 * checkBeforeSave() and writeForm() to store(), and pops the route with true on success. The
 * saving_ and asking_ flags keep these two paths from overlapping, and QPointer guards cover a
 * form destroyed while a task waits.
 */
#include "core/registers/ui/register_form_dialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/error/form_error_state.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/forms/form_error_display.h"
#include "core/widgets/forms/form_status_widgets.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/validated_text_field.h"
#include "core/theme/app_theme.h"
#include "core/widgets/visuals/app_icons.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

// An input that takes the focus itself (its inner parts, such as a combo's line edit, are not visited).
bool registerFormIsInput(const QWidget *w) {
  return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
         qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w) ||
         qobject_cast<const QAbstractSpinBox *>(w);
}

// Declared ahead because the widget and layout versions call each other.
void registerFormCollect(QLayout *layout, QList<QWidget *> &out);

void registerFormCollect(QWidget *w, QList<QWidget *> &out) {
  if (registerFormIsInput(w)) {
    // An input that Tab can't reach is left out, and its children are not searched either.
    if (w->focusPolicy() & Qt::TabFocus) out << w;
    return;
  }
  // A scroll area's content is not an item of a layout, so the walk has to step into it by hand.
  if (auto *area = qobject_cast<QScrollArea *>(w)) {
    if (area->widget()) registerFormCollect(area->widget(), out);
    return;
  }
  if (w->layout()) registerFormCollect(w->layout(), out);
}

// The layouts' own order is the order shown: top to bottom, and left to right in a row.
void registerFormCollect(QLayout *layout, QList<QWidget *> &out) {
  // Spacers and stretches are neither a widget nor a layout and fall through both branches.
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    if (QWidget *w = item->widget()) registerFormCollect(w, out);
    else if (QLayout *inner = item->layout()) registerFormCollect(inner, out);
  }
}

}  // namespace

LiquidHoverExpandButton *registerFormScanButton(std::function<void()> onPressed) {
  return new LiquidHoverExpandButton(
      WidgetIcon::scanner,
      QCoreApplication::translate("RegisterFormDialog", "Wczytaj ze skanu"),
      std::move(onPressed),
      LiquidHoverExpandButton::Options{QCoreApplication::translate("RegisterFormDialog", "Wczytaj dane z dokumentu lub skanu papierowego")});
}

QCoro::Task<std::optional<bool>> showRegisterForm(QWidget *context, RegisterFormFrame frame,
                                                  std::function<RegisterFormDialog *(ModalRoute *)> make) {
  // The form gets the same route as its frame, so what it pops ends the whole dialog.
  std::function<QWidget *(ModalRoute *)> builder = [frame, make](ModalRoute *route) -> QWidget * {
    AppDialog::Params p;
    p.title = frame.title;
    p.icon = frame.icon;
    p.content = make(route);
    p.width = frame.width;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(frame.objectName);
    return dialog;
  };
  // bool is the type that close() puts into std::any; the two must change together.
  auto showing = showPremiumDialog<bool>(context, builder);
  co_return co_await showing;
}

QString registerFormSaveLabel(bool edit) {
  return edit ? QCoreApplication::translate("RegisterFormDialog", "Zapisz") : QCoreApplication::translate("RegisterFormDialog", "Dodaj");
}

RegisterFormDialog::RegisterFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent)
    : QWidget(parent), container_(&container), route_(route) {
  setObjectName(QStringLiteral("registerFormDialog"));
  // finishActions() casts the widget's layout back to QVBoxLayout, so this one must stay of that
  // type.
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll_ = scroll;
  scroll->setObjectName(QStringLiteral("registerFormScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The fields take the focus, not the area around them.
  scroll->setFocusPolicy(Qt::NoFocus);
  auto *inner = new QWidget(scroll);
  inner->setObjectName(QStringLiteral("registerFormBody"));
  column_ = new QVBoxLayout(inner);
  column_->setContentsMargins(0, 0, 8, 0);
  column_->setSpacing(10);
  // Must stay the first item of the column: addSuccessBanner() inserts at index 1, counting on it.
  column_->addWidget(new FormErrorDisplay(std::nullopt, nullptr, inner));
  scroll->setWidget(inner);
  // While a save runs the fields stand dimmed under the spinner.
  outer->addWidget(new FormLoadingIndicator(scroll, QCoreApplication::translate("RegisterFormDialog", "Zapisywanie..."),
                                            this),
                   1);
  // The error state is shared through the container, so a message left by an earlier form would
  // otherwise show in this one.
  container.notifier(formErrorProvider).reset();
}

void RegisterFormDialog::addSuccessBanner(const QString &message) {
  auto *errors = &container_->notifier(formErrorProvider);
  auto *banner = new FormSuccessMessage(message, [errors] { errors->clearSuccess(); }, column_->parentWidget());
  // Under the general error, above the fields.
  column_->insertWidget(1, banner);
}

// Sections stand in the order of the calls. Fields go into the returned layout, not into the
// column, or they would land below the section.
QVBoxLayout *RegisterFormDialog::addSection(const QString &title) {
  auto *heading = new QLabel(title, column_->parentWidget());
  heading->setFont(appFont(15, 700));
  heading->setStyleSheet(QStringLiteral("color:%1;margin-top:8px;").arg(currentTheme().scheme.primary.name()));
  column_->addWidget(heading);
  auto *section = new QVBoxLayout;
  section->setSpacing(8);
  column_->addLayout(section);
  return section;
}

void RegisterFormDialog::finishActions(const QString &saveLabel, QWidget *extraAction) {
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  if (extraAction) row->addWidget(extraAction);
  cancelButton_ = new QPushButton(
      QCoreApplication::translate("RegisterFormDialog", "Anuluj"),
      this);
  cancelButton_->setObjectName(QStringLiteral("formCancel"));
  saveButton_ = new QPushButton(saveLabel, this);
  saveButton_->setObjectName(QStringLiteral("formSave"));
  saveButton_->setDefault(true);
  row->addWidget(cancelButton_);
  row->addWidget(saveButton_);
  // Added to the outer layout, so the actions stay in view while the fields scroll.
  static_cast<QVBoxLayout *>(layout())->addLayout(row);
  QPointer<RegisterFormDialog> self(this);
  connect(cancelButton_, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->requestClose());
  });
  // The route holds this handler itself, so it goes through the guarded pointer; close() takes it
  // off again.
  if (route_)
    route_->setDismissHandler([self] {
      if (self) platform::state::detach(self->requestClose());
    });
  // Shared by the button and Ctrl+S. Disabling the button does not stop the shortcut, hence the
  // test of saving_.
  const auto startSave = [self] {
    if (self && !self->saving_) platform::state::detach(self->saveDetached());
  };
  connect(saveButton_, &QPushButton::clicked, this, startSave);
  auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  // The shortcut fires only while the focus is in this form or one of its children.
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  connect(shortcut, &QShortcut::activated, this, startSave);
  settleInputs();
  // Until the form says its defaults are in, what it shows once shown counts as unchanged.
  QTimer::singleShot(0, this, [self] {
    if (self && !self->pristine_) self->markPristine();
  });
}

QList<QWidget *> RegisterFormDialog::inputsInVisualOrder() const {
  QList<QWidget *> out;
  // The walk starts at the outer layout, where the actions row was added last, so its buttons come
  // after the fields.
  if (layout()) registerFormCollect(layout(), out);
  return out;
}

void RegisterFormDialog::settleInputs() {
  const QList<QWidget *> inputs = inputsInVisualOrder();
  // Links neighbours in pairs: three inputs give two calls, first to second and second to third.
  // None or one gives no call.
  for (int i = 0; i + 1 < inputs.size(); ++i) QWidget::setTabOrder(inputs[i], inputs[i + 1]);
  for (QWidget *w : inputs)
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
      // A choice is changed by a click or the keyboard, never by scrolling past it.
      combo->setFocusPolicy(Qt::StrongFocus);
      // This method runs again on each show, so the filter is taken off before it is installed.
      combo->removeEventFilter(this);
      combo->installEventFilter(this);
    }
}

bool RegisterFormDialog::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched)) {
    // The wheel moves the form's scroll bar instead, and returning true keeps the event from the
    // combo, whose choice would otherwise change.
    QCoreApplication::sendEvent(scroll_->verticalScrollBar(), event);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Replaces the scroll area's share of the height with the body's: a hint of 300 with 200 for the
// area and 700 for the body becomes 800, plus the frame's two edges, which are 0 wide here.
QSize RegisterFormDialog::sizeHint() const {
  QSize hint = QWidget::sizeHint();
  if (QWidget *body = scroll_->widget())
    hint.setHeight(hint.height() - scroll_->sizeHint().height() + body->sizeHint().height() + 2 * scroll_->frameWidth());
  return hint;
}

void RegisterFormDialog::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Picks up fields that were added after finishActions() had set the Tab order.
  settleInputs();
}

// One "name=value" text per field, hidden ones included; a ticked box named x gives "x=1". A spin
// box is covered through its inner line edit. As whole lists are compared, a field added or
// removed later also counts as a change.
QStringList RegisterFormDialog::formValues() const {
  QStringList out;
  for (QWidget *w : scroll_->widget()->findChildren<QWidget *>()) {
    const QString name = w->objectName();
    if (auto *line = qobject_cast<QLineEdit *>(w)) {
      // A combo's own line edit repeats the combo's text.
      if (!qobject_cast<QComboBox *>(line->parentWidget())) out << name + QLatin1Char('=') + line->text();
    } else if (auto *lines = qobject_cast<QPlainTextEdit *>(w)) {
      out << name + QLatin1Char('=') + lines->toPlainText();
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
      out << name + QLatin1Char('=') + combo->currentText();
    } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
      out << name + (box->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0"));
    }
  }
  return out;
}

void RegisterFormDialog::markPristine() { pristine_ = formValues(); }

// Before the first snapshot there is nothing to compare with, so the form counts as unchanged.
bool RegisterFormDialog::hasChanges() const { return pristine_ && formValues() != *pristine_; }

QCoro::Task<> RegisterFormDialog::requestClose() {
  QPointer<RegisterFormDialog> self(this);
  // A second Escape must not open a second question, and a form can't be closed while its save
  // runs.
  if (asking_ || saving_) co_return;
  if (!hasChanges()) {
    close(std::nullopt);
    co_return;
  }
  asking_ = true;
  ConfirmDialogOptions options;
  options.message = QCoreApplication::translate("RegisterFormDialog", "Wprowadzone dane nie zostały zapisane. Zamknięcie formularza usunie je.");
  options.confirmText = QCoreApplication::translate("RegisterFormDialog", "Odrzuć zmiany");
  options.cancelText = QCoreApplication::translate("RegisterFormDialog", "Wróć do formularza");
  auto asking = showCustomConfirmDialog(
      this,
      QCoreApplication::translate("RegisterFormDialog", "Odrzucić zmiany?"),
      options);
  const std::optional<bool> answer = co_await asking;
  // The form may have been destroyed while the question was open.
  if (!self) co_return;
  self->asking_ = false;
  // Leaving the question without an answer counts as going back to the form.
  if (answer.value_or(false)) self->close(std::nullopt);
}

// The list comes in the order of the object tree, which need not be the order on screen, so
// positions are compared: of (300, 40) and (0, 40) the second wins. Each field must lie inside the
// scroll body, as mapTo() needs an ancestor.
void RegisterFormDialog::revealFirstError(const QList<ValidatingField *> &failed) {
  // The first one shown from the top, then from the left.
  QWidget *body = scroll_->widget();
  ValidatingField *first = nullptr;
  QPoint firstAt;
  for (ValidatingField *field : failed) {
    const QPoint at = field->mapTo(body, QPoint(0, 0));
    if (!first || at.y() < firstAt.y() || (at.y() == firstAt.y() && at.x() < firstAt.x())) {
      first = field;
      firstAt = at;
    }
  }
  if (!first) return;
  // Keeps 48 pixels of vertical margin around the field.
  scroll_->ensureWidgetVisible(first, 0, 48);
  // The field is a wrapper, so the focus goes to the first visible input inside it.
  for (QWidget *w : inputsInVisualOrder())
    if (first->isAncestorOf(w) && w->isVisibleTo(this)) {
      w->setFocus(Qt::OtherFocusReason);
      break;
    }
}

// Clears the flag behind alive(), so that code holding a copy can tell the form has closed even
// after it is destroyed. Without a route that is all it does.
void RegisterFormDialog::close(std::optional<bool> result) {
  *alive_ = false;
  // Removed before the pop, so a later dismissal can't start requestClose() again. A null result
  // pops without a value, which is how a cancel differs from a stored entry.
  if (route_) route_->setDismissHandler({});
  if (!route_) return;
  if (result) route_->pop(std::any(*result));
  else route_->pop();
}

// Drops the bool, giving the plain task that the button and the shortcut detach.
QCoro::Task<> RegisterFormDialog::saveDetached() {
  auto saving = save();
  co_await saving;
}

QCoro::Task<bool> RegisterFormDialog::save() {
  QPointer<RegisterFormDialog> self(this);
  if (saving_) co_return false;
  // Only the fields shown are checked; hidden ones (another place, a listed minister) are not asked for.
  QList<ValidatingField *> failed;
  // Validation does not stop at the first failure: revealFirstError() needs them all to find the
  // topmost.
  for (auto *field : findChildren<ValidatingField *>())
    if (field->isVisibleTo(this) && field->validate()) failed << field;
  if (!failed.isEmpty()) {
    revealFirstError(failed);
    co_return false;
  }
  auto &errors = container_->notifier(formErrorProvider);
  if (const auto stop = checkBeforeSave()) {
    errors.setGeneralError(*stop);
    // The general error stands at the top of the column, so the form scrolls up to show it.
    scroll_->verticalScrollBar()->setValue(0);
    co_return false;
  }
  // Reached only once every check has passed, so a refused save never calls it.
  writeForm();
  // There is no co_await between the test of saving_ above and this line, so a second call can't
  // slip in between.
  saving_ = true;
  saveButton_->setEnabled(false);
  // Shared with the action below, because the outcome is still read after the form itself may be
  // gone.
  auto stored = std::make_shared<bool>(false);
  ConsumerFormErrorHandler handler(*container_, [self] { return !self.isNull(); });
  // A coroutine lambda's captures live in the lambda object, not in the coroutine's frame, so it
  // is kept in a named local until the co_await below has ended.
  std::function<QCoro::Task<>()> action = [self, stored]() -> QCoro::Task<> {
    if (!self) co_return;
    auto storing = self->store();
    const std::optional<QString> failure = co_await storing;
    // A failure text leaves as an exception for the form handler, and the flag stays false.
    if (failure) throw QString(*failure);
    *stored = true;
  };
  auto running = handler.handleFormError(action);
  co_await running;
  // Past this point members are used; a form destroyed during the store only reports the outcome.
  if (!self) co_return *stored;
  saving_ = false;
  saveButton_->setEnabled(true);
  // The dialog closes only on success; after a failure it stays open with its fields and an
  // enabled button for another try.
  if (*stored) close(true);
  else scroll_->verticalScrollBar()->setValue(0);  // the failure stands above the fields
  co_return *stored;
}

}  // namespace sarvel
