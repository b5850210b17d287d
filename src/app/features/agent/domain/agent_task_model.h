#pragma once

// The assistant's task list: one task, its category and priority, and the
// list state with its filtered and sorted view.

#include <QColor>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/json/json.h"

namespace sarvel {

// `daruzavare` keeps its stored name; on screen it reads "Kancelaria i Metryki".
enum class AgentTaskCategory { daruzavare, liturgia, duszpasterstwo, gospodarcze, ogolne };
enum class AgentTaskPriority { p1Pilne, p2Wazne, p3Standard, p4Notatka };

inline constexpr AgentTaskCategory kAgentTaskCategories[] = {
    AgentTaskCategory::daruzavare, AgentTaskCategory::liturgia, AgentTaskCategory::duszpasterstwo,
    AgentTaskCategory::gospodarcze, AgentTaskCategory::ogolne};

QString categoryName(AgentTaskCategory c);
QString categoryLabel(AgentTaskCategory c);
QString priorityName(AgentTaskPriority p);
QString priorityLabel(AgentTaskPriority p);
QColor priorityColour(AgentTaskPriority p);
int prioritySortRank(AgentTaskPriority p);
// "AgentTaskCategory.liturgia", "AgentTaskPriority.p1Pilne".
QString printed(AgentTaskCategory c);
QString printed(AgentTaskPriority p);

struct AgentTask {
  QString id;
  QString title;
  std::optional<QString> description;
  AgentTaskCategory category = AgentTaskCategory::ogolne;
  AgentTaskPriority priority = AgentTaskPriority::p3Standard;
  std::optional<QDateTime> dueDate;
  bool isCompleted = false;
  QDateTime createdAt;
  std::optional<QString> actionTarget;
  std::optional<QString> actionLabel;

  Json toJson() const;
  // Throws AgentJsonError for a mistyped member or a missing id or title.
  static AgentTask fromJson(const Json &json);
  AgentTask copyWith(bool completed) const {
    AgentTask t = *this;
    t.isCompleted = completed;
    return t;
  }
  bool operator==(const AgentTask &) const = default;
};

struct AgentTaskState {
  std::vector<AgentTask> tasks;  // the most recently added first
  std::optional<AgentTaskCategory> categoryFilter;
  bool showCompletedOnly = false;
  bool isLoading = true;

  AgentTaskState copyWith(std::optional<std::vector<AgentTask>> tasks = std::nullopt,
                          std::function<std::optional<AgentTaskCategory>()> categoryFilter = {},
                          std::optional<bool> showCompletedOnly = std::nullopt,
                          std::optional<bool> isLoading = std::nullopt) const;
  std::vector<AgentTask> filteredTasks() const;
  int completedCount() const;
  int pendingCount() const;
  int p1Count() const;
  bool operator==(const AgentTaskState &) const = default;
};

// The route lists a task or an answer may open; anything else opens nothing.
bool isAllowedTaskTarget(const QString &route);
bool isAllowedNavigationTarget(const QString &route);

}  // namespace sarvel
