#pragma once

// What the toolkit's dialogs share: the opener of a dialog route, the awaited
// answer of a route, the card, buttons and labels.

#include <QFrame>
#include <QPushButton>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/ui_icon.h"

class QLabel;

namespace sarvel {

// Opens the builder's dialog on the root navigator, as the premium dialogs do.
ModalRoute *openToolkitDialog(QWidget *context, const std::function<QWidget *(ModalRoute *)> &builder,
                              bool dismissible, const QString &name);

// The value the route was closed with, or none when it was dismissed.
template <typename T>
QCoro::Task<std::optional<T>> routeAnswer(ModalRoute *route) {
  RouteOutcomeAwaiter awaiter{route->outcome()};
  std::any value = co_await awaiter;
  if (const T *v = std::any_cast<T>(&value)) co_return std::optional<T>(*v);
  co_return std::nullopt;
}

enum class ButtonVariant { filled, outlined, text };

QPushButton *toolkitButton(const QString &text, ButtonVariant variant, std::optional<UiIcon> icon = std::nullopt,
                           std::optional<QColor> colour = std::nullopt, QWidget *parent = nullptr);
// The rounded card on the theme's surface colour, at most maxWidth wide.
QFrame *dialogCard(const QString &objectName, int maxWidth, QWidget *parent = nullptr);
QLabel *textLabel(const QString &text, double pixelSize, int weight, const QColor &colour, QWidget *parent = nullptr);
QLabel *iconLabel(UiIcon icon, int size, const QColor &colour, QWidget *parent = nullptr);
// An icon centred in a lightly tinted circle.
QLabel *tintedIconCircle(UiIcon icon, int diameter, int iconSize, const QColor &colour, QWidget *parent = nullptr);
// A lightly tinted, framed box in a colour.
QFrame *tintedBox(const QString &objectName, const QColor &colour, QWidget *parent = nullptr);

}  // namespace sarvel
