#pragma once

// The 24-hour time picker of the schedule and series editors, and the
// "HH:mm" text a picked time is stored as.

#include <QDate>
#include <QTime>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace sarvel {

// The confirmed time, or none when cancelled; an invalid initial time starts empty. Tests and hosts may replace it.
using MassTimePicker = std::function<QCoro::Task<std::optional<QTime>>(QWidget *context, QTime initial)>;
MassTimePicker &massTimePicker();

// A stored time text: two-digit hour, ":", two-digit minute.
QString massTimeText(const QTime &time);
// The picker's start for a stored text: "H:m" with two integers, else 07:00.
QTime massTimeInitial(const QString &text);

}  // namespace sarvel
