/*
 * Converts tasks to and from JSON, gives categories and priorities their names, labels, colours
 * and ranks, and derives the sorted list and the counts from the task state. Two constant tables
 * drive the enumerations in both directions: toJson writes a row's name, and fromJson searches the
 * rows for it. The state's methods are const and work on copies or counts, so the held tasks keep
 * their own order. Two separate route lists at the end decide which pages may be opened.
 */
#include "features/agent/domain/agent_task_model.h"

#include <algorithm>

#include "features/agent/domain/agent_models.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QtGlobal>
#include <QCoreApplication>

namespace sarvel {

namespace {

// The name is the stored form and must stay stable for saved tasks to be recognised; the label is
// only the source text for translation.
struct CategoryRow {
  AgentTaskCategory value;
  const char *name;
  const char *label;
};
// rowOf uses the enumerator's number as the index, so the rows must stand in the order of the
// enumeration, and a new enumerator needs its row in the same position. QT_TRANSLATE_NOOP only
// marks a label; its context must match the one passed to translate below.
const CategoryRow kCategoryRows[] = {
    {AgentTaskCategory::daruzavare, "daruzavare", QT_TRANSLATE_NOOP("AgentTaskModel", "Kancelaria i Metryki")},
    {AgentTaskCategory::liturgia, "liturgia", QT_TRANSLATE_NOOP("AgentTaskModel", "Liturgia i Sakramenty")},
    {AgentTaskCategory::duszpasterstwo, "duszpasterstwo", QT_TRANSLATE_NOOP("AgentTaskModel", "Duszpasterstwo i Grupy")},
    {AgentTaskCategory::gospodarcze, "gospodarcze", QT_TRANSLATE_NOOP("AgentTaskModel", "Gospodarcze i Remonty")},
    {AgentTaskCategory::ogolne, "ogolne", QT_TRANSLATE_NOOP("AgentTaskModel", "Ogólne")},
};

struct PriorityRow {
  AgentTaskPriority value;
  const char *name;
  const char *label;
  // Laid out as alpha, red, green, blue: 0xFFEF4444 is fully opaque with red EF, green 44 and blue
  // 44.
  QRgb colour;
  // Sorting puts lower ranks first, so P1 comes before P4.
  int rank;
};
const PriorityRow kPriorityRows[] = {
    {AgentTaskPriority::p1Pilne, "p1Pilne", QT_TRANSLATE_NOOP("AgentTaskModel", "P1 - Pilne"), 0xFFEF4444, 1},
    {AgentTaskPriority::p2Wazne, "p2Wazne", QT_TRANSLATE_NOOP("AgentTaskModel", "P2 - Ważne z terminem"), 0xFFF59E0B, 2},
    {AgentTaskPriority::p3Standard, "p3Standard", QT_TRANSLATE_NOOP("AgentTaskModel", "P3 - Standardowe"), 0xFF3B82F6, 3},
    {AgentTaskPriority::p4Notatka, "p4Notatka", QT_TRANSLATE_NOOP("AgentTaskModel", "P4 - Notatka / Pomysł"), 0xFF64748B, 4},
};

const CategoryRow &rowOf(AgentTaskCategory c) { return kCategoryRows[int(c)]; }
const PriorityRow &rowOf(AgentTaskPriority p) { return kPriorityRows[int(p)]; }

// Milliseconds, and microseconds only when not zero (Qt keeps none).
QString taskTimeText(const QDateTime &t) {
  // Local times carry no suffix and everything else is converted to UTC and marked with Z, so
  // reading the text back restores the right moment. A time of 14:30 at offset +02:00 is written
  // as 12:30:00.000Z.
  if (t.timeSpec() == Qt::LocalTime) return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
  return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

// A bare day such as 2025-05-01 ends up as local midnight. Unreadable text gives none rather than
// an error, and the caller chooses the substitute.
std::optional<QDateTime> lenientTime(const QString &text) {
  QDateTime t = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
  if (!t.isValid()) t = QDateTime::fromString(text.trimmed(), Qt::ISODate);
  if (!t.isValid()) {
    const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (d.isValid()) t = QDateTime(d, QTime(0, 0), Qt::LocalTime);
  }
  if (!t.isValid()) return std::nullopt;
  return t;
}

// Stricter than a plain lookup: absent and null mean none, but a number or another kind throws,
// with the member's key in the message.
std::optional<QString> taskOptionalText(const Json &j, const char *key) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw AgentJsonError(std::string("task member ") + key);
  return it->get<QString>();
}

}  // namespace

QString categoryName(AgentTaskCategory c) { return QString::fromLatin1(rowOf(c).name); }
QString categoryLabel(AgentTaskCategory c) {
  const CategoryRow &r = rowOf(c);
  // The lookup happens at each call, so the label follows the translator installed at that moment.
  return QCoreApplication::translate("AgentTaskModel", r.label);
}
QString priorityName(AgentTaskPriority p) { return QString::fromLatin1(rowOf(p).name); }
QString priorityLabel(AgentTaskPriority p) {
  const PriorityRow &r = rowOf(p);
  return QCoreApplication::translate("AgentTaskModel", r.label);
}
// fromRgba keeps the alpha byte of the table's value; the QColor constructor that takes a QRgb
// would ignore it.
QColor priorityColour(AgentTaskPriority p) { return QColor::fromRgba(rowOf(p).colour); }
int prioritySortRank(AgentTaskPriority p) { return rowOf(p).rank; }
QString printed(AgentTaskCategory c) { return QStringLiteral("AgentTaskCategory.") + categoryName(c); }
QString printed(AgentTaskPriority p) { return QStringLiteral("AgentTaskPriority.") + priorityName(p); }

// Empty optionals are left out instead of written as null; fromJson reads both forms as none.
Json AgentTask::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["title"] = title;
  if (description) j["description"] = *description;
  j["category"] = categoryName(category);
  j["priority"] = priorityName(priority);
  if (dueDate) j["dueDate"] = taskTimeText(*dueDate);
  j["isCompleted"] = isCompleted;
  j["createdAt"] = taskTimeText(createdAt);
  if (actionTarget) j["actionTarget"] = *actionTarget;
  if (actionLabel) j["actionLabel"] = *actionLabel;
  return j;
}

// Wrong kinds throw for the id, the title, the optional texts and the completion flag. Unknown
// names and unreadable times are tolerated and fall back to defaults, so one odd value does not
// lose the task.
AgentTask AgentTask::fromJson(const Json &j) {
  if (!j.is_object()) throw AgentJsonError("a task is an object");
  AgentTask t;
  const auto id = j.find("id");
  const auto title = j.find("title");
  if (id == j.end() || !id->is_string() || title == j.end() || !title->is_string())
    throw AgentJsonError("a task needs an id and a title");
  t.id = id->get<QString>();
  t.title = title->get<QString>();
  t.description = taskOptionalText(j, "description");
  t.actionTarget = taskOptionalText(j, "actionTarget");
  t.actionLabel = taskOptionalText(j, "actionLabel");
  const QString category = json::stringOr(j, "category");
  // A name that matches no row leaves the category at the default of AgentTask. The priority below
  // works the same way.
  for (const auto &row : kCategoryRows)
    if (category == QLatin1String(row.name)) t.category = row.value;
  const QString priority = json::stringOr(j, "priority");
  for (const auto &row : kPriorityRows)
    if (priority == QLatin1String(row.name)) t.priority = row.value;
  // Text that cannot be read as a time leaves the task without a due date.
  if (const auto due = taskOptionalText(j, "dueDate")) t.dueDate = lenientTime(*due);
  if (const auto it = j.find("isCompleted"); it != j.end() && !it->is_null()) {
    if (!it->is_boolean()) throw AgentJsonError("task member isCompleted");
    t.isCompleted = it->get<bool>();
  }
  const auto created = taskOptionalText(j, "createdAt");
  const auto parsed = created ? lenientTime(*created) : std::nullopt;
  // A creation time is always set, because toJson writes it unconditionally and the sorting
  // compares it.
  t.createdAt = parsed ? *parsed : platform::system::nowUtc().toLocalTime();
  return t;
}

// An argument left empty keeps the current value. The filter is itself optional, so it arrives as
// a function: no function keeps the filter, and a function returning nullopt clears it.
AgentTaskState AgentTaskState::copyWith(std::optional<std::vector<AgentTask>> newTasks,
                                        std::function<std::optional<AgentTaskCategory>()> newFilter,
                                        std::optional<bool> completedOnly, std::optional<bool> loading) const {
  AgentTaskState s = *this;
  if (newTasks) s.tasks = std::move(*newTasks);
  if (newFilter) s.categoryFilter = newFilter();
  if (completedOnly) s.showCompletedOnly = *completedOnly;
  if (loading) s.isLoading = *loading;
  return s;
}

std::vector<AgentTask> AgentTaskState::filteredTasks() const {
  std::vector<AgentTask> out;
  for (const auto &t : tasks) {
    // With showCompletedOnly false the list holds just the open tasks, not all of them.
    if (t.isCompleted != showCompletedOnly) continue;
    if (categoryFilter && t.category != *categoryFilter) continue;
    out.push_back(t);
  }
  // Orders by priority, then the earlier due date, then dated before undated, then the newest
  // first. A P1 without a date precedes a P2 due on Friday, which precedes a P2 without a date.
  std::stable_sort(out.begin(), out.end(), [](const AgentTask &a, const AgentTask &b) {
    if (a.isCompleted != b.isCompleted) return !a.isCompleted;
    const int ra = prioritySortRank(a.priority), rb = prioritySortRank(b.priority);
    if (ra != rb) return ra < rb;
    // Equal due dates compare as equivalent and the creation time is not consulted; the stable
    // sort then keeps the order of the task list.
    if (a.dueDate && b.dueDate) return *a.dueDate < *b.dueDate;
    // Exactly one of the two has a due date at this point, and that one goes first.
    if (a.dueDate || b.dueDate) return bool(a.dueDate);
    return a.createdAt > b.createdAt;
  });
  return out;
}

// Counts over all tasks, whatever filter is set, as do the two counts below.
int AgentTaskState::completedCount() const {
  return int(std::count_if(tasks.begin(), tasks.end(), [](const AgentTask &t) { return t.isCompleted; }));
}
int AgentTaskState::pendingCount() const { return int(tasks.size()) - completedCount(); }
// Completed P1 tasks are left out, so the number falls as urgent work is finished.
int AgentTaskState::p1Count() const {
  return int(std::count_if(tasks.begin(), tasks.end(), [](const AgentTask &t) {
    return !t.isCompleted && t.priority == AgentTaskPriority::p1Pilne;
  }));
}

// The match is exact and case-sensitive: "/baptisms" is accepted, "/baptisms/12" is not.
bool isAllowedTaskTarget(const QString &route) {
  static const QStringList routes = {
      QStringLiteral("/intentions"), QStringLiteral("/baptisms"),         QStringLiteral("/marriages"),
      QStringLiteral("/funerals"),   QStringLiteral("/first-communions"), QStringLiteral("/confirmations"),
      QStringLiteral("/families"),   QStringLiteral("/printouts")};
  return routes.contains(route);
}

// Differs from the task list above: it has "/marketing" and "/offerings" but not
// "/first-communions". A new page must be added to each list that should allow it.
bool isAllowedNavigationTarget(const QString &route) {
  static const QStringList routes = {
      QStringLiteral("/baptisms"),   QStringLiteral("/marriages"), QStringLiteral("/confirmations"),
      QStringLiteral("/funerals"),   QStringLiteral("/families"),  QStringLiteral("/intentions"),
      QStringLiteral("/printouts"),  QStringLiteral("/marketing"), QStringLiteral("/offerings")};
  return routes.contains(route);
}

}  // namespace sarvel
