/*
 * Reads typed members from a row, with member deciding what counts as absent and mistyped throwing
 * for the rest.
 */
#include "data/remote/row_fields.h"

#include "core/error/exceptions.h"

namespace sarvel::row_fields {

// The pointer leads into the row and must not outlive it.
const Json *member(const Json &row, const char *key) {
  const auto it = row.find(key);
  if (it == row.end() || it->is_null()) return nullptr;
  return &*it;
}

void mistyped(const char *key, const char *what) {
  throw FormatException(QStringLiteral("\"%1\" is not %2").arg(QLatin1String(key), QLatin1String(what)));
}

// An absent member throws the same exception as a mistyped one; an empty text passes.
QString requiredText(const Json &row, const char *key) {
  const Json *v = member(row, key);
  if (!v || !v->is_string()) mistyped(key, "a text");
  return QString::fromStdString(v->get<std::string>());
}

std::optional<QString> optionalText(const Json &row, const char *key) {
  const Json *v = member(row, key);
  if (!v) return std::nullopt;
  if (!v->is_string()) mistyped(key, "a text");
  return QString::fromStdString(v->get<std::string>());
}

// The fallback covers only an absent member: a text "true" or a number 1 still throws.
bool flag(const Json &row, const char *key, bool fallback) {
  const Json *v = member(row, key);
  if (!v) return fallback;
  if (!v->is_boolean()) mistyped(key, "a boolean");
  return v->get<bool>();
}

}  // namespace sarvel::row_fields
