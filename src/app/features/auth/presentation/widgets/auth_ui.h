#pragma once

// Small builders shared by the accounts and security screens: labels in the
// theme's text styles, cards, buttons, icon labels, and the plain dialogs
// they open (window-modal, awaited without blocking).

#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "core/theme/app_theme.h"
#include "features/auth/presentation/widgets/auth_icons.h"

class QLabel;
class QFrame;
class QPushButton;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace sarvel {

QLabel *makeText(const QString &text, const TextStyle &style, const QColor &color, QWidget *parent,
                 const QString &name = QString(), int weight = -1);
QLabel *makeIconLabel(AuthIcon icon, int size, const QColor &color, QWidget *parent);
// A rounded surface card with the given inner padding.
QFrame *makeCard(QWidget *parent, const QString &name, int padding);
QFrame *makeDivider(QWidget *parent);
// The width of a centred card: its largest width, less on a narrow window.
int fittedCardWidth(int windowWidth, int maxWidth);
// Adds a card centred across the column, keeping its wrapped texts' full height.
void addCentred(QBoxLayout *column, QWidget *card);
// Button looks: filled, outlined, text (link) and destructive.
enum class ButtonLook { filled, outlined, text, destructive };
QPushButton *makeButton(const QString &text, ButtonLook look, QWidget *parent, const QString &name,
                        std::optional<AuthIcon> icon = std::nullopt);
// A tinted box with an icon and a wrapped text (information, warning, error notes).
QFrame *makeNote(AuthIcon icon, const QString &text, const QColor &ink, const QColor &fill, QWidget *parent,
                 const QString &name);

// A dialog with a title row and room for content and actions.
class AuthDialog : public QDialog {
  Q_OBJECT
 public:
  AuthDialog(QWidget *parent, const QString &name, const QString &title, std::optional<AuthIcon> icon = std::nullopt,
             const QString &subtitle = QString(), int maxWidth = 0);
  QVBoxLayout *content() const { return content_; }
  QHBoxLayout *actions() const { return actions_; }
  // A tap outside or Escape does nothing when not dismissible.
  void setDismissible(bool dismissible) { dismissible_ = dismissible; }

 protected:
  void reject() override;

 private:
  QVBoxLayout *content_;
  QHBoxLayout *actions_;
  bool dismissible_ = true;
};

// Opens the dialog window-modal and completes with its result when it closes;
// the dialog deletes itself afterwards.
QCoro::Task<int> execAsync(QDialog *dialog);

}  // namespace sarvel
