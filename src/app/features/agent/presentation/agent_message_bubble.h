#pragma once

// One message of the assistant conversation: the user's own text at the
// right; every other message at the left with its reasoning, tools, light
// mark-up, action chips, proposal cards and a metadata row.

#include <QFrame>
#include <QString>
#include <functional>

#include "features/agent/domain/agent_models.h"

namespace sarvel {

struct AgentBubbleCallbacks {
  std::function<void(const QString &text)> onPrompt;
  std::function<void(const QString &messageId, const QString &actionId)> onConfirm;
  std::function<void(const QString &messageId, const QString &actionId)> onReject;
  std::function<bool(const QString &messageId, const QString &actionId)> isRunning;
  std::function<void(const QString &route)> onNavigate;
  std::function<void()> onOpenTasks;
};

class AgentMessageBubble : public QFrame {
  Q_OBJECT
 public:
  AgentMessageBubble(const AgentMessage &message, AgentBubbleCallbacks callbacks, QWidget *parent = nullptr);

  // The metadata text: "1.2s · 350 tok", empty when nothing was measured.
  static QString metadataText(const AgentMessage &message);
  static QString humanizeToolName(const QString &name);
  // The look of every part of a bubble; a parent that carries it spares
  // each bubble its own.
  static QString styleSheet();
  // Draws one more of the marks every bubble shows (colour emoji and the
  // emblem, slow the first time) ahead of the first bubble; whether all
  // are drawn.
  static bool prepareMark(qreal dpr);
  static QString timeText(const AgentMessage &message) { return message.createdAt.toString(QStringLiteral("HH:mm")); }

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void enterEvent(QEnterEvent *event) override;

 private:
  void buildUser(const AgentMessage &m);
  void buildAssistant(const AgentMessage &m);
  QWidget *formattedText(const QString &content);
  QWidget *actionChips(const AgentMessage &m);
  QWidget *proposalCard(const AgentMessage &m, const AgentAction &a);
  void tapAction(const AgentMessage &m, const AgentAction &a);
  void fitToWindow();

  AgentBubbleCallbacks callbacks_;
  QFrame *bubble_ = nullptr;
  bool selectable_ = false;
};

}  // namespace sarvel
