#pragma once

// The one screen of the assistant's task list: counts, filters by category
// and completion, tick, delete and open, and new tasks typed or dictated.

#include <QDialog>

#include "features/agent/domain/agent_task_model.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace sarvel {

class AgentTaskDialog : public QDialog {
  Q_OBJECT
 public:
  AgentTaskDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~AgentTaskDialog() override;
  // Opens it over the current screen (not awaited).
  static AgentTaskDialog *show(QWidget *context, platform::state::ProviderContainer &container);

  void submitDictation();
  void toggleDictation();
  void showInput(bool shown);

 private:
  void refresh();
  QWidget *taskCard(const AgentTask &task);

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QLabel *pending_ = nullptr;
  QLabel *urgent_ = nullptr;
  QLabel *done_ = nullptr;
  QPushButton *completedOnly_ = nullptr;
  QWidget *categories_ = nullptr;
  QWidget *inputArea_ = nullptr;
  QPlainTextEdit *input_ = nullptr;
  QLabel *listening_ = nullptr;
  QWidget *listBox_ = nullptr;
  QVBoxLayout *list_ = nullptr;
  QPushButton *dictate_ = nullptr;
  QPushButton *manual_ = nullptr;
  QPushButton *clearDone_ = nullptr;
  bool dictating_ = false;
};

}  // namespace sarvel
