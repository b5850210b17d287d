#pragma once

// The shared dialogs: the standard frame `AppDialog`, the opener
// `showPremiumDialog` (blurred backdrop, fade and scale) and the yes-or-no
// question `showCustomConfirmDialog`.

#include <QFrame>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/ui_icon.h"

class QLabel;
class QPushButton;

namespace sarvel {

class AppDialog : public QFrame {
  Q_OBJECT
 public:
  struct Params {
    QString title;
    std::optional<QString> subtitle;
    QWidget *leading = nullptr;  // shown in the icon box; wins over `icon`
    UiIcon icon;
    QWidget *content = nullptr;
    std::optional<std::vector<QWidget *>> actions;
    double width = 480;
    std::optional<double> height;
  };

  explicit AppDialog(Params params, QWidget *parent = nullptr);

  // The largest size on a screen of this size; the height is fixed only when given.
  static QSize maxSizeFor(QSizeF screen, double width, std::optional<double> height);
  static int paddingFor(double screenWidth);
  static QString closeTooltip();
  bool hasActionRow() const { return actionRow_ != nullptr; }
  int innerPadding() const { return padding_; }

  // Fits the dialog to the screen it is shown on (called by its route).
  Q_INVOKABLE void fitToScreen(const QSize &screen);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  Params params_;
  QWidget *actionRow_ = nullptr;
  int padding_ = 24;
};

// Opens `builder`'s dialog on the root navigator; the builder gets the route,
// which the dialog closes with `ModalRoute::pop(value)`.
ModalRoute *openPremiumDialog(QWidget *context, const std::function<QWidget *(ModalRoute *)> &builder,
                              const QString &name = QString());

// The value the dialog was closed with, or none when it was dismissed.
template <typename T>
QCoro::Task<std::optional<T>> showPremiumDialog(QWidget *context, std::function<QWidget *(ModalRoute *)> builder) {
  ModalRoute *route = openPremiumDialog(context, builder);
  RouteOutcomeAwaiter awaiter{route->outcome()};
  std::any value = co_await awaiter;
  if (const T *v = std::any_cast<T>(&value)) co_return std::optional<T>(*v);
  co_return std::nullopt;
}

struct ConfirmDialogOptions {
  std::optional<QString> message;
  std::optional<QString> content;
  std::optional<QString> confirmText;
  std::optional<QString> confirmLabel;
  std::optional<QString> cancelText;
  std::optional<QString> cancelLabel;
  UiIcon icon;
  bool isDestructive = true;

  QString body() const { return content.value_or(message.value_or(QString())); }
  QString confirm() const;
  QString cancel() const;
};

// The card of the confirmation question.
class ConfirmDialogCard : public QFrame {
  Q_OBJECT
 public:
  ConfirmDialogCard(const QString &title, const ConfirmDialogOptions &options, ModalRoute *route,
                    QWidget *parent = nullptr);
  bool hasBadge() const { return badge_ != nullptr; }
  QPushButton *confirmButton() const { return confirm_; }

 private:
  QWidget *badge_ = nullptr;
  QPushButton *confirm_ = nullptr;
};

ModalRoute *openConfirmDialog(QWidget *context, const QString &title, const ConfirmDialogOptions &options);
// True when confirmed, false when cancelled, none when dismissed by a tap outside.
QCoro::Task<std::optional<bool>> showCustomConfirmDialog(QWidget *context, QString title,
                                                         ConfirmDialogOptions options = {});

}  // namespace sarvel
