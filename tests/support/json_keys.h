#pragma once

// The keys of a JSON object in their written order.

#include <QStringList>

#include "platform/json/json.h"

namespace sarvel::test {

inline QStringList keysOf(const Json &object) {
  QStringList keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys << QString::fromStdString(it.key());
  return keys;
}

}  // namespace sarvel::test
