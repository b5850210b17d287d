#pragma once

// The assistant's panel and floating button as the frame places them. The
// assistant subsystem replaces their content.

#include <QFrame>
#include <QPushButton>
#include <functional>

namespace sarvel {

class AgentSheet : public QFrame {
  Q_OBJECT
 public:
  AgentSheet(bool docked, std::function<void()> onClose, QWidget *parent = nullptr);
};

class FloatingAIFab : public QPushButton {
  Q_OBJECT
 public:
  explicit FloatingAIFab(QWidget *parent = nullptr);
};

}  // namespace sarvel
