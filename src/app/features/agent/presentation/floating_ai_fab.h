#pragma once

// The round assistant button of every in-app page, with its unread badge,
// the working dot and the greeting bubble above it until the user closes it.

#include <QPointer>
#include <QPushButton>

#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLabel;

namespace sarvel {

class FloatingAIFab : public QPushButton {
  Q_OBJECT
 public:
  static constexpr const char *kDismissedKey = "sarvel_agent_bubble_dismissed";
  FloatingAIFab(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  explicit FloatingAIFab(QWidget *parent = nullptr);
  ~FloatingAIFab() override;

  // "9+" from ten on; empty for none.
  static QString badgeText(int unread);
  QWidget *greetingBubble() const { return bubble_; }
  void dismissBubble();

 protected:
  void moveEvent(QMoveEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  void refresh();
  QString bubbleLanguage() const;
  void placeBubble();
  void openFromBubble();

  platform::state::ProviderContainer *container_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  QLabel *badge_ = nullptr;
  QLabel *dot_ = nullptr;
  QPointer<QWidget> bubble_;
  // The languages the bubble was written in: a change of language writes it again.
  QString bubbleLanguage_;
  bool bubbleWanted_ = true;
};

}  // namespace sarvel
