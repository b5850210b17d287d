/*
 * Holds the assistant's task list in memory and mirrors it to the preference store as one JSON
 * array. Building loads the list for the current user scope. Methods that change tasks build a new
 * list, set the state and then save, in that order, because saving reads the state. The category
 * filter and the choice to show completed tasks are not saved.
 */
#include "features/agent/application/agent_task_provider.h"

#include "core/services/platform/platform_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "platform/storage/preferences.h"

namespace sarvel {

const platform::state::NotifierProvider<AgentTaskNotifier> agentTaskProvider("agentTaskProvider");

namespace {

// The list is read whole or not at all: one entry that throws empties the result. Missing, empty
// or non-array text also gives no tasks.
std::vector<AgentTask> loadStoredTasks(const platform::storage::Preferences &prefs, const QString &key) {
  std::vector<AgentTask> out;
  const auto text = prefs.getString(key);
  if (!text || text->isEmpty()) return out;
  const auto parsed = json::tryParse(*text);
  if (!parsed || !parsed->is_array()) return out;
  try {
    for (const Json &e : *parsed) out.push_back(AgentTask::fromJson(e));
  } catch (const std::exception &) {
    return {};
  }
  return out;
}

}  // namespace

QString AgentTaskNotifier::storageKey() const {
  // Tasks of one signed-in user are not shown to the next.
  return QString::fromLatin1(kStorageKey) + QLatin1Char('.') + scope_;
}

AgentTaskState AgentTaskNotifier::build() {
  // Set first, because storageKey uses it to find this user's list.
  scope_ = ref().watch(currentDatabaseScopeProvider);
  AgentTaskState s;
  if (auto prefs = ref().read(preferencesProvider)) s.tasks = loadStoredTasks(*prefs, storageKey());
  s.isLoading = false;
  return s;
}

void AgentTaskNotifier::saveTasks() {
  try {
    auto prefs = ref().read(preferencesProvider);
    if (!prefs) return;
    Json list = Json::array();
    for (const auto &t : state().tasks) list.push_back(t.toJson());
    prefs->setString(storageKey(), json::dump(list));
  } catch (const std::exception &) {
    // A full or locked store keeps the list for this run only.
  }
}

void AgentTaskNotifier::addTasks(const std::vector<AgentTask> &tasks) {
  if (tasks.empty()) return;
  // New tasks go in front and keep their own order: adding a and b to a list holding c gives a, b,
  // c.
  std::vector<AgentTask> next = tasks;
  next.insert(next.end(), state().tasks.begin(), state().tasks.end());
  setState(state().copyWith(std::move(next)));
  saveTasks();
}

void AgentTaskNotifier::removeTasks(const QStringList &ids) {
  std::vector<AgentTask> next;
  for (const auto &t : state().tasks)
    if (!ids.contains(t.id)) next.push_back(t);
  setState(state().copyWith(std::move(next)));
  saveTasks();
}

void AgentTaskNotifier::toggleCompleted(const QString &id) {
  std::vector<AgentTask> next = state().tasks;
  for (auto &t : next)
    if (t.id == id) t = t.copyWith(!t.isCompleted);
  setState(state().copyWith(std::move(next)));
  saveTasks();
}

void AgentTaskNotifier::deleteTask(const QString &id) { removeTasks({id}); }

void AgentTaskNotifier::clearCompleted() {
  std::vector<AgentTask> next;
  for (const auto &t : state().tasks)
    if (!t.isCompleted) next.push_back(t);
  setState(state().copyWith(std::move(next)));
  saveTasks();
}

void AgentTaskNotifier::setCategoryFilter(std::optional<AgentTaskCategory> category) {
  // The filter is passed as a function so that clearing it differs from leaving it alone: a
  // function returning nullopt clears it, while the empty one passed by toggleShowCompleted stands
  // for no change.
  setState(state().copyWith(std::nullopt, [category] { return category; }));
}

// Sets the value it is given; it does not flip the current one.
void AgentTaskNotifier::toggleShowCompleted(bool value) { setState(state().copyWith(std::nullopt, {}, value)); }

}  // namespace sarvel
