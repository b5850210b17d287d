#pragma once

// Cuts a typed or dictated text into tasks with a category, a priority, a
// due date and a page to open, by Polish keyword rules; the label of the
// page button is written in the interface language.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "features/agent/domain/agent_task_model.h"

namespace sarvel {

class AgentTaskParser {
 public:
  static std::vector<AgentTask> parseTasks(const QString &text);

  // The steps, public for their tables of cases.
  static QStringList splitIntoTaskSegments(const QString &text);
  static AgentTaskCategory detectCategory(const QString &segment);
  static AgentTaskPriority detectPriority(const QString &segment);
  static std::optional<QDateTime> detectDueDate(const QString &segment, const QDateTime &now);
  // (label, route); both absent when no page fits.
  static std::pair<std::optional<QString>, std::optional<QString>> detectActionTarget(const QString &segment);
  static QString cleanupTitle(const QString &segment);
  static QString capitalize(const QString &text);
};

}  // namespace sarvel
