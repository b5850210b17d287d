#pragma once

// A dated mass: a stored row of the masses table, or one expanded from the
// parish's mass schedule (then with an empty id).

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <optional>

namespace sarvel {

struct Mass;
std::size_t massHash(const Mass &mass, std::size_t seed);

struct Mass {
  QString id;
  QString parishId;
  std::optional<QString> priestId;
  QDateTime massDate;  // local midnight of the day
  QString massTime;    // "HH:mm" as written
  std::optional<QString> massType;
  std::optional<QString> notes;
  QDateTime createdAt;
  QDateTime updatedAt;
  bool isSynced = false;
  bool isDeleted = false;

  friend bool operator==(const Mass &, const Mass &) = default;
  // Found by argument lookup only, so it never hides qHash of other types
  // from code declared after it in this namespace.
  friend std::size_t qHash(const Mass &mass, std::size_t seed = 0) { return massHash(mass, seed); }
};

}  // namespace sarvel
