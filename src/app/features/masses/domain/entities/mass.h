#pragma once

// A dated mass: a stored row of the masses table, or one expanded from the
// parish's mass schedule (then with an empty id).

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <optional>

namespace sarvel {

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
};

std::size_t qHash(const Mass &mass, std::size_t seed = 0);

}  // namespace sarvel
