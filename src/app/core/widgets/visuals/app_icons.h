#pragma once

// The icons of the frame, drawn with the painter so that no icon font or
// image set is needed.

#include <QColor>
#include <QPixmap>

namespace sarvel {

enum class AppIcon {
  dashboard, home, editCalendar, calendarMonth, print, familyRestroom, waterDrop, fireDepartment, favoriteBorder,
  church, circleOutline, menuBook, people, folder, markEmailRead, wallet, volunteerActivism, dns, accountBalance,
  creditCard, security, settings, supportAgent, logout, addCircle, menu, swapHoriz, arrowDown, assistant, ihs, close, barChart
};

QPixmap iconPixmap(AppIcon icon, int size, const QColor &color, qreal devicePixelRatio = 1.0);

}  // namespace sarvel
