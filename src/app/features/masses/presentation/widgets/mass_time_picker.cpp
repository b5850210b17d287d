#include "features/masses/presentation/widgets/mass_time_picker.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/presentation/widgets/app_dialog.h"

namespace sarvel {

namespace {

QCoro::Task<std::optional<QTime>> massTimeDialogPicker(QWidget *context, QTime initial) {
  std::function<QWidget *(ModalRoute *)> builder = [initial](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *edit = new QTimeEdit(initial.isValid() ? initial : QTime(7, 0), content);
    edit->setObjectName(QStringLiteral("massTimePickerEdit"));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    column->addWidget(edit);
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"));
    cancel->setObjectName(QStringLiteral("massTimePickerCancel"));
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("massTimePickerOk"));
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    QObject::connect(ok, &QPushButton::clicked, route, [route, edit] { route->pop(std::any(edit->time())); });
    AppDialog::Params params;
    params.title = QStringLiteral("Wybierz godzinę");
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
  static MassTimePicker picker = massTimeDialogPicker;
  return picker;
}

QString massTimeText(const QTime &time) {
  return QStringLiteral("%1:%2").arg(time.hour(), 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QTime massTimeInitial(const QString &text) {
  const QStringList parts = text.split(QLatin1Char(':'));
  if (parts.size() == 2) {
    bool okHour = false, okMinute = false;
    const int hour = parts[0].trimmed().toInt(&okHour);
    const int minute = parts[1].trimmed().toInt(&okMinute);
    if (okHour && okMinute && QTime::isValid(hour, minute, 0)) return QTime(hour, minute);
  }
  return QTime(7, 0);
}

}  // namespace sarvel
