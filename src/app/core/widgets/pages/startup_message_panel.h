#pragma once

// The layout of the three start-up error screens: a white area holding, in
// the centre, an icon, a bold title and a message. No buttons: the window
// stays on it until the user closes it.

#include <QColor>
#include <QWidget>

namespace sarvel {

class StartupIcon : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { security, warning, cloudOff, errorOutline };
  StartupIcon(Kind kind, QColor color, QWidget *parent = nullptr);
  QSize sizeHint() const override { return {48, 48}; }
  Kind kind() const { return kind_; }

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  Kind kind_;
  QColor color_;
};

class StartupMessagePanel : public QWidget {
  Q_OBJECT
 public:
  StartupMessagePanel(StartupIcon::Kind icon, QColor iconColor, const QString &title, const QString &message,
                      QWidget *parent = nullptr);
  QString title() const { return title_; }
  QString message() const { return message_; }
  StartupIcon::Kind iconKind() const { return icon_; }

 private:
  QString title_;
  QString message_;
  StartupIcon::Kind icon_;
};

}  // namespace sarvel
