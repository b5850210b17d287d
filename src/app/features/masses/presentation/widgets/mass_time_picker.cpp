/*
 * Asks for a time of day in a small dialog and converts between times and their stored text. The
 * dialog is reached through a replaceable function, so callers go through massTimePicker() and
 * await its result. Confirming closes the route with a valid time; cancelling closes it without a
 * value, which the caller sees as none.
 */
#include "features/masses/presentation/widgets/mass_time_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

QCoro::Task<std::optional<QTime>> massTimeDialogPicker(QWidget *context, QTime initial) {
  std::function<QWidget *(ModalRoute *)> builder = [initial](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    // Typed as four digits ("1830" is 18:30); empty unless the caller knows the time.
    auto *edit = new QLineEdit(content);
    edit->setObjectName(QStringLiteral("massTimePickerEdit"));
    // The mask takes digits only and supplies the colon. Blanks are left out of text(), so an
    // untouched field reads ":", the value the cursor handler below compares with.
    edit->setInputMask(QStringLiteral("99:99;_"));
    edit->setText(initial.isValid() ? massTimeText(initial) : QString());
    edit->setCursorPosition(0);
    // A click into the empty field lands wherever the pointer was, after the colon as
    // often as not, and the digits typed then fill the minutes: start at the hour.
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [edit](int, int now) {
      if (now > 0 && edit->text() == QLatin1String(":")) edit->setCursorPosition(0);
    });
    column->addWidget(edit);
    auto *invalid = new QLabel(QCoreApplication::translate("MassTimePicker", "Podaj godzinę jako GG:MM"),
                               content);
    invalid->setObjectName(QStringLiteral("massTimePickerInvalid"));
    invalid->hide();
    column->addWidget(invalid);
    auto *cancel = new QPushButton(QCoreApplication::translate("MassTimePicker", "Anuluj"));
    cancel->setObjectName(QStringLiteral("massTimePickerCancel"));
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("massTimePickerOk"));
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    const auto confirm = [route, edit, invalid] {
      // The mask checks only the shape: "25:00" fits it but is no time, so the hint appears and
      // the dialog stays open.
      const QTime time = QTime::fromString(edit->text(), QStringLiteral("HH:mm"));
      if (!time.isValid()) {
        invalid->show();
        edit->setFocus();
        return;
      }
      route->pop(std::any(time));
    };
    QObject::connect(ok, &QPushButton::clicked, route, confirm);
    // With an input mask, Qt emits returnPressed only once the mask is filled, so Enter on a
    // half-typed time does nothing, whereas OK shows the hint.
    QObject::connect(edit, &QLineEdit::returnPressed, route, confirm);
    // textEdited fires for the user's typing, not for setText, so the hint goes away at the first
    // correction.
    QObject::connect(edit, &QLineEdit::textEdited, invalid, &QWidget::hide);
    AppDialog::Params params;
    params.title = QCoreApplication::translate("MassTimePicker", "Wybierz godzinę");
    params.icon = WidgetIcon::timer;
    params.content = content;
    params.actions = std::vector<QWidget *>{cancel, ok};
    params.width = 320;
    auto *dialog = new AppDialog(std::move(params));
    dialog->setObjectName(QStringLiteral("massTimePicker"));
    return dialog;
  };
  auto waiting = showPremiumDialog<QTime>(context, builder);
  co_return co_await waiting;
}

}  // namespace

MassTimePicker &massTimePicker() {
  // Returned by reference: assigning to it replaces the picker for later callers in the whole
  // process.
  static MassTimePicker picker = massTimeDialogPicker;
  return picker;
}

QString massTimeText(const QTime &time) {
  // Both parts are padded to two digits, so 7:05 becomes "07:05".
  return QStringLiteral("%1:%2").arg(time.hour(), 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QTime massTimeInitial(const QString &text) {
  const QStringList parts = text.split(QLatin1Char(':'));
  if (parts.size() == 2) {
    bool okHour = false, okMinute = false;
    const int hour = parts[0].trimmed().toInt(&okHour);
    const int minute = parts[1].trimmed().toInt(&okMinute);
    // " 7:5 " gives 07:05. "24:00", "7" and "07:30:00" fail the range or the part count and give
    // the default below.
    if (okHour && okMinute && QTime::isValid(hour, minute, 0)) return QTime(hour, minute);
  }
  return QTime(7, 0);
}

}  // namespace sarvel
