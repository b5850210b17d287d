#pragma once

// The identifier maker handed to data sources and repositories that create
// records, so tests can give fixed identifiers.

#include <QString>
#include <QUuid>
#include <functional>

namespace sarvel {

using UuidGenerator = std::function<QString()>;

// Random (version 4) identifiers in the lower-case form without braces.
inline UuidGenerator randomUuidGenerator() {
  return [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
}

}  // namespace sarvel
