#pragma once

// The assistant's task list of this device, kept in the preference store
// under the database scope of the signed-in user.

#include <vector>

#include "features/agent/domain/agent_task_model.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class AgentTaskNotifier : public platform::state::Notifier<AgentTaskState> {
 public:
  static constexpr const char *kStorageKey = "sarvel_agent_tasks_v1";
  AgentTaskState build() override;

  void addTasks(const std::vector<AgentTask> &tasks);
  void removeTasks(const QStringList &ids);
  void toggleCompleted(const QString &id);
  void deleteTask(const QString &id);
  void clearCompleted();
  void setCategoryFilter(std::optional<AgentTaskCategory> category);
  void toggleShowCompleted(bool value);

 private:
  void saveTasks();
  QString storageKey() const;
  QString scope_;
};

extern const platform::state::NotifierProvider<AgentTaskNotifier> agentTaskProvider;

}  // namespace sarvel
