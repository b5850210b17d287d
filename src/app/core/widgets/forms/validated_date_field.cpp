/*
 * Runs a date field in which the day can be typed or picked from a calendar, keeping the line
 * edit, an optional controller and the form's callback in step. Typing goes through typed and a
 * picked day through applyDate; both mark the text as the user's, report the day and clear old
 * errors. Changes made to the controller elsewhere flow back into the line. Complaints about the
 * text come from dateProblem, when editing ends, and from validate, which asks the form's own
 * validator first. A time after the day is set aside for reading and kept when another day is
 * picked.
 */
#include "core/widgets/forms/validated_date_field.h"

#include <QAction>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QStyle>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/forms/date_pickers.h"
#include "core/widgets/forms/field_styles.h"
#include "core/widgets/forms/form_error_display.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/utils/register_form_support.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/forms/typed_by_user.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {
namespace widget_m = widget_metrics;
namespace {

// The default picker: a calendar in a shared dialog.
QCoro::Task<std::optional<QDate>> calendarPicker(QWidget *context, QDate initial, QDate first, QDate last) {
  // The dates are captured by value, because calendarPicker is no coroutine itself: it returns the
  // task at once and its parameters end with it.
  auto builder = [initial, first, last](ModalRoute *route) -> QWidget * {
    auto *calendar = new QCalendarWidget();
    calendar->setObjectName(QStringLiteral("datePickerCalendar"));
    // Must come before the width is worked out below, which measures the day names in the
    // calendar's locale.
    useInterfaceLocale(calendar);
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(initial);
    calendar->setGridVisible(false);
    // No week numbers: their column left the day names too little room ("ni..." for Sunday).
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The month bar is filled with the brand colour; its month and year read in the colour drawn on it
    // (the application's dark text was black on dark blue there).
    const AppTheme &theme = currentTheme();
    QColor hover = theme.scheme.onPrimary;
    hover.setAlphaF(0.15f);
    calendar->setStyleSheet(
        QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; }"
                       " QCalendarWidget QToolButton { color: %2; background: transparent; border: none;"
                       " padding: 4px 8px; font-weight: 700; }"
                       " QCalendarWidget QToolButton:hover { background: %3; border-radius: 6px; }")
            .arg(cssColor(theme.scheme.primary), cssColor(theme.scheme.onPrimary), cssColor(hover)));
    auto *cancel = new QPushButton(QCoreApplication::translate("ValidatedDateField", "Anuluj"));
    cancel->setObjectName(QStringLiteral("datePickerCancel"));
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("datePickerOk"));
    // The buttons hold the route by a guarded pointer, so a click after the route is gone does
    // nothing. OK hands the selected day to the route as its result.
    QPointer<ModalRoute> r(route);
    QObject::connect(cancel, &QPushButton::clicked, calendar, [r] {
      if (r) r->pop();
    });
    QObject::connect(ok, &QPushButton::clicked, calendar, [r, calendar] {
      if (r) r->pop(calendar->selectedDate());
    });
    AppDialog::Params params;
    params.title = QCoreApplication::translate("ValidatedDateField", "Wybierz datę");
    params.icon = WidgetIcon::calendar;
    params.content = calendar;
    params.actions = std::vector<QWidget *>{cancel, ok};
    // Wide enough for the longest day name in bold with the cells' margins ("niedz." was cut to "ni...").
    QFont bold = calendar->font();
    bold.setBold(true);
    const QFontMetrics names(bold);
    int widest = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
      widest = std::max(widest, names.horizontalAdvance(calendar->locale().dayName(day, QLocale::ShortFormat)));
    // Seven columns, each with 20 for margins, plus 64 around them, but at least 420. A widest
    // name of 24 gives 7 * 44 + 64 = 372, so 420 is used; one of 40 gives 7 * 60 + 64 = 484.
    params.width = std::max(420, 7 * (widest + 20) + 64);
    return new AppDialog(params);
  };
  return showPremiumDialog<QDate>(context, builder);
}

}  // namespace

// Returns a reference to one function shared by all date fields, so assigning to it replaces the
// calendar for every field from then on.
ValidatedDateField::Picker &ValidatedDateField::picker() {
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
  // The key itself switches this rule on: one that contains "birth" or "death" in any letter case,
  // such as "childBirthDate", sets notFuture for the check in dateProblem. Renaming such a key
  // therefore changes what the field accepts.
  rules_.notFuture = fieldKey.contains(QLatin1String("birth"), Qt::CaseInsensitive) ||
                     fieldKey.contains(QLatin1String("death"), Qt::CaseInsensitive);
  auto [field, column] = field_styles::fieldColumn(label, this);
  // A field of a form that labels its rows itself.
  if (label.isEmpty())
    if (auto *floating = field->findChild<QLabel *>(QStringLiteral("fieldLabel"), Qt::FindDirectChildrenOnly))
      floating->hide();
  // The controller may be null; the field then starts empty and the line edit alone holds the
  // text.
  line_ = new QLineEdit(controller_ ? controller_->text() : QString(), field);
  line_->setObjectName(fieldKey);
  line_->setAccessibleName(label);
  line_->setPlaceholderText(QCoreApplication::translate("ValidatedDateField", "dd.mm.rrrr"));
  calendarAction_ = line_->addAction(
      QIcon(UiIcon(WidgetIcon::calendar).pixmap(18, currentTheme().scheme.primary, devicePixelRatioF())),
      QLineEdit::TrailingPosition);
  calendarAction_->setObjectName(fieldKey + QStringLiteral("Calendar"));
  calendarAction_->setToolTip(QCoreApplication::translate("ValidatedDateField", "Wybierz datę"));
  connect(calendarAction_, &QAction::triggered, this, [this] { pickDate(); });
  // textEdited is sent for the user's edits but not for setText, so a text put in by the
  // controller or by applyDate does not run typed and is not marked as typed there.
  connect(line_, &QLineEdit::textEdited, this, &ValidatedDateField::typed);
  // The reason shows once the user leaves the field, not at every key.
  connect(line_, &QLineEdit::editingFinished, this, [this] {
    const QString text = line_->text();
    // Only ever shows a problem: a text without one leaves the label alone, so a message from
    // validator_ is not wiped merely by leaving the field.
    if (const auto problem = dateProblem(text)) field_styles::showValidation(validation_, problem);
  });
  line_->installEventFilter(this);
  field_styles::applyOutlined(line_);
  column->addWidget(line_);
  validation_ = field_styles::validationLabel(fieldKey, field);
  column->addWidget(validation_);
  field_styles::markRequiredWhen(field, validator_);
  if (controller_) {
    // The comparison ends the round trip: a typed text goes to the controller and comes back
    // equal, so setText is skipped and the cursor stays where the user is typing.
    connect(controller_, &TextEditingController::textChanged, this, [this](const QString &t) {
      if (line_->text() != t) line_->setText(t);
    });
  }
  field_styles::placeInErrorDisplay(this, fieldKey, field);
}

// Opens the calendar on F4 or Alt+Down. Returning true keeps the key from the line edit; all other
// events go on to the base class.
bool ValidatedDateField::eventFilter(QObject *watched, QEvent *event) {
  if (watched == line_ && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier)) {
      pickDate();
      return true;
    }
  }
  return ValidatingField::eventFilter(watched, event);
}

namespace {

// A time typed or stored after the day ("12.05.2024 11:30"): kept when another day is chosen.
QString dateFieldTimeSuffix(const QString &text) {
  // Captures the space as well: "12.05.2024 11:30" gives " 11:30", so cutting off that many
  // characters leaves "12.05.2024", and adding it to a new day needs no separator. A text with the
  // day alone gives an empty string.
  static const QRegularExpression time(QStringLiteral("\\s+\\d{1,2}[:.]\\d{2}$"));
  const auto m = time.match(text.trimmed());
  return m.hasMatch() ? m.captured(0) : QString();
}

}  // namespace

// Trims before cutting, because the suffix is measured on the trimmed text and a trailing space
// would shift the cut. Returns nullopt when what remains cannot be read as a valid date.
std::optional<QDate> ValidatedDateField::readDay(const QString &text) {
  QString day = text.trimmed();
  day.chop(dateFieldTimeSuffix(day).size());
  const auto read = registers::RegisterFormSupport::parseFlexibleDate(day);
  if (!read.date || !read.date->isValid()) return std::nullopt;
  return read.date->date();
}

// Runs at each edit by the user. Old messages, the field's own and the shared one, go at once,
// while onDateSelected_ is called only when the text can be read as a day; a half-typed text that
// cannot be read reports nothing.
void ValidatedDateField::typed(const QString &text) {
  if (controller_) markTypedByUser(controller_, text);
  field_styles::showValidation(validation_, std::nullopt);
  clearSharedFieldError(fieldKey_);
  if (const auto day = readDay(text); day && onDateSelected_) onDateSelected_(*day);
}

QCoro::Task<> ValidatedDateField::pickDate() {
  // One calendar at a time: while a picker is open, further clicks or keys return here.
  if (picking_) co_return;
  picking_ = true;
  // The field can be destroyed while the dialog is open, so after the co_await no member may be
  // touched before self is checked.
  QPointer<ValidatedDateField> self(this);
  // The calendar shows the field's day; an empty or unreadable field opens at the opening day, else today.
  const QDate fallback = openingDay_.isValid() ? openingDay_ : platform::system::nowUtc().toLocalTime().date();
  // The fallback for today uses the local day, not the UTC one: at 23:30 UTC, two hours ahead, it
  // is already tomorrow. The result is then moved into the range, so a day after last_ opens the
  // calendar at last_.
  const QDate initial = readDay(line_->text()).value_or(fallback);
  auto picking = picker()(this, qBound(first_, initial, last_), first_, last_);
  const std::optional<QDate> chosen = co_await picking;
  if (!self) co_return;
  self->picking_ = false;
  if (chosen && chosen->isValid()) self->applyDate(*chosen);
  // Focus returns to the line whether or not a day was chosen; without a choice the text stays as
  // it was.
  self->line_->setFocus(Qt::OtherFocusReason);
}

// Keeps first_ <= last_, which qBound in pickDate relies on: a range from 10 May to 1 May becomes
// 10 May alone. It limits the calendar, not typed dates, which dateProblem checks against rules_.
void ValidatedDateField::setPickerRange(QDate first, QDate last) {
  first_ = first;
  last_ = std::max(first, last);
}

// Does by hand what typed does for an edit, since setText does not send textEdited. The time is
// read from the old text before it is replaced: picking 3 June 2024 over "12.05.2024 11:30" gives
// "03.06.2024 11:30". The line is set before the controller, so the controller's signal finds it
// already equal.
void ValidatedDateField::applyDate(const QDate &date) {
  const QString text = date.toString(QStringLiteral("dd.MM.yyyy")) + dateFieldTimeSuffix(line_->text());
  line_->setText(text);
  if (controller_) markTypedByUser(controller_, text);
  if (onDateSelected_) onDateSelected_(date);
  field_styles::showValidation(validation_, std::nullopt);
  clearSharedFieldError(fieldKey_);
}

// Gives the message for a text that is not an acceptable day, or nullopt. An empty text is no
// problem here; whether the field may be empty is for validator_ to say. The second, flexible
// reading is tried only for an unreadable text, so a day that was read but breaks rules_ keeps its
// message.
std::optional<QString> ValidatedDateField::dateProblem(const QString &text) const {
  QString day = text.trimmed();
  if (day.isEmpty()) return std::nullopt;
  day.chop(dateFieldTimeSuffix(day).size());
  const TypedDate typed = readTypedDate(day, rules_);
  if (typed.ok()) return std::nullopt;
  // ISO texts (a stored or dictated value) read by the form's flexible reading.
  if (typed.status == TypedDate::Status::unreadable && readDay(day)) return std::nullopt;
  return typed.message();
}

std::optional<QString> ValidatedDateField::validate() {
  // The controller's text is the one judged when there is a controller. dateProblem is asked only
  // if validator_ had no complaint, so one message shows at a time.
  const QString text = controller_ ? controller_->text() : line_->text();
  std::optional<QString> message;
  if (validator_) message = validator_(text);
  // A typed text that names no day is never stored as some other date.
  if (!message) message = dateProblem(text);
  field_styles::showValidation(validation_, message);
  line_->setProperty("invalid", message.has_value());
  // Changing a property does not restyle a widget by itself; unpolish and polish make the style
  // sheet match the invalid rule again, so the border follows the result.
  line_->style()->unpolish(line_);
  line_->style()->polish(line_);
  return message;
}

}  // namespace sarvel
