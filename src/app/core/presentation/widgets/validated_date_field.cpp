/*
 * Combines a read-only line edit with an asynchronous date picker. A left click caught by the
 * event filter starts pickDate, which waits for the picker and hands a confirmed date to
 * applyDate; that writes the text, tells the owner and clears the field's shared error. With a
 * text controller, its text is what gets validated and the line edit mirrors it; without one, the
 * line edit holds the only copy. The picker is a replaceable function shared by all the fields.
 */
#include "core/presentation/widgets/validated_date_field.h"

#include <QAction>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/field_styles.h"
#include "core/presentation/widgets/form_error_display.h"
#include "core/presentation/widgets/text_editing_controller.h"
#include "core/presentation/widgets/ui_icon.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace m = widget_metrics;
namespace {

// The default picker: a calendar in a shared dialog.
QCoro::Task<std::optional<QDate>> calendarPicker(QWidget *context, QDate initial, QDate first, QDate last) {
  // The dates are captured by value because the dialog code calls this builder, not the function
  // that received them.
  auto builder = [initial, first, last](ModalRoute *route) -> QWidget * {
    auto *calendar = new QCalendarWidget();
    calendar->setObjectName(QStringLiteral("datePickerCalendar"));
    // The range is set before the selection, so the initial date is taken against the right
    // limits.
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(initial);
    calendar->setGridVisible(false);
    auto *cancel = new QPushButton(pickText(QStringLiteral("Anuluj"), QStringLiteral("Cancel"),
                                            QStringLiteral("Annuler"), QStringLiteral("Annulla")));
    cancel->setObjectName(QStringLiteral("datePickerCancel"));
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("datePickerOk"));
    // The route may be gone by the time a button is clicked, so it is held weakly and checked on
    // each click.
    QPointer<ModalRoute> r(route);
    QObject::connect(cancel, &QPushButton::clicked, calendar, [r] {
      if (r) r->pop();
    });
    // With the calendar as context object the connection ends when the calendar is destroyed,
    // which keeps the captured pointer valid. Cancel pops without a date, OK with the selected
    // one.
    QObject::connect(ok, &QPushButton::clicked, calendar, [r, calendar] {
      if (r) r->pop(calendar->selectedDate());
    });
    AppDialog::Params params;
    params.title = pickText(QStringLiteral("Wybierz datę"), QStringLiteral("Select date"),
                            QStringLiteral("Choisir une date"), QStringLiteral("Seleziona data"));
    params.icon = WidgetIcon::calendar;
    params.content = calendar;
    params.actions = std::vector<QWidget *>{cancel, ok};
    params.width = 420;
    return new AppDialog(params);
  };
  auto dialog = showPremiumDialog<QDate>(context, builder);
  co_return co_await dialog;
}

}  // namespace

ValidatedDateField::Picker &ValidatedDateField::picker() {
  // Returned by reference, so an assignment through picker() changes the picker for every field in
  // the process until it is set back.
  static Picker p = calendarPicker;
  return p;
}

ValidatedDateField::ValidatedDateField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                                       Validator validator, std::function<void(const QDate &)> onDateSelected,
                                       QWidget *parent)
    : ValidatingField(parent),
      fieldKey_(fieldKey),
      controller_(controller),
      validator_(std::move(validator)),
      onDateSelected_(std::move(onDateSelected)) {
  setObjectName(fieldKey + QStringLiteral("Field"));
  auto [field, column] = field_styles::fieldColumn(label, this);
  line_ = new QLineEdit(controller_ ? controller_->text() : QString(), field);
  line_->setObjectName(fieldKey);
  line_->setReadOnly(true);
  line_->setCursor(Qt::PointingHandCursor);
  line_->setAccessibleName(label);
  line_->addAction(QIcon(UiIcon(WidgetIcon::calendar).pixmap(18, currentTheme().scheme.primary, devicePixelRatioF())),
                   QLineEdit::TrailingPosition);
  // The line edit receives the mouse events itself, so the field has to watch them through a
  // filter.
  line_->installEventFilter(this);
  field_styles::applyOutlined(line_);
  column->addWidget(line_);
  validation_ = field_styles::validationLabel(fieldKey, field);
  column->addWidget(validation_);
  if (controller_) {
    connect(controller_, &TextEditingController::textChanged, this, [this](const QString &t) {
      // After applyDate the line already shows the text, so the echo from the controller is
      // dropped here.
      if (line_->text() != t) line_->setText(t);
    });
  }
  field_styles::placeInErrorDisplay(this, fieldKey, field);
}

bool ValidatedDateField::eventFilter(QObject *watched, QEvent *event) {
  // The type test must come first, as it is what makes the cast to a mouse event valid.
  if (watched == line_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    pickDate();
    return true;
  }
  return ValidatingField::eventFilter(watched, event);
}

QCoro::Task<> ValidatedDateField::pickDate() {
  // A second tap while a picker is open ends here, so one field never shows two pickers.
  if (picking_) co_return;
  picking_ = true;
  QPointer<ValidatedDateField> self(this);
  // The picker always opens at today, whatever the field holds.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  auto picking = picker()(this, today, kFirstDate, kLastDate);
  const std::optional<QDate> chosen = co_await picking;
  // The field can be destroyed while the picker is open; no member may be touched after the wait
  // before this check.
  if (!self) co_return;
  // Reset before the date is applied, so an owner's callback may open the picker again. A
  // cancelled picker leaves the old text as it was.
  self->picking_ = false;
  if (chosen && chosen->isValid()) self->applyDate(*chosen);
}

void ValidatedDateField::applyDate(const QDate &date) {
  const QString text = date.toString(QStringLiteral("dd.MM.yyyy"));
  line_->setText(text);
  // Line and controller are both written before the callback runs, so the owner reads the new text
  // there: 5 March 2024 is already "05.03.2024".
  if (controller_) controller_->setText(text);
  if (onDateSelected_) onDateSelected_(date);
  clearSharedFieldError(fieldKey_);
}

std::optional<QString> ValidatedDateField::validate() {
  std::optional<QString> message;
  // The validator gets the text, not a QDate, and an untouched field passes whatever the
  // controller held. Without a validator the message stays empty and the field counts as valid.
  if (validator_) message = validator_(controller_ ? controller_->text() : line_->text());
  field_styles::showValidation(validation_, message);
  return message;
}

}  // namespace sarvel
