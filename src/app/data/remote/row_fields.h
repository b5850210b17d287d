#pragma once

// Typed reads of a back-end row's members: a missing or null member is absent,
// a member of another type is a FormatException that names it.

#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel::row_fields {

// The member, or nullptr when it is missing or null.
const Json *member(const Json &row, const char *key);
[[noreturn]] void mistyped(const char *key, const char *what);
QString requiredText(const Json &row, const char *key);
std::optional<QString> optionalText(const Json &row, const char *key);
bool flag(const Json &row, const char *key, bool fallback);

}  // namespace sarvel::row_fields
