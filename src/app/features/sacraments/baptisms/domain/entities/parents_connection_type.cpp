/*
 * Turns the union into its stored name and back. Parsing compares the text with the names the
 * first function gives, so the switch serves both directions, and a new value must also enter
 * parentsConnectionTypeValues to be read back.
 */
#include "features/sacraments/baptisms/domain/entities/parents_connection_type.h"

namespace sarvel {

QString parentsConnectionTypeName(ParentsConnectionType value) {
  switch (value) {
    case ParentsConnectionType::catholicMarriage: return QStringLiteral("catholicMarriage");
    case ParentsConnectionType::nonCatholicMarriage: return QStringLiteral("nonCatholicMarriage");
    case ParentsConnectionType::noMarriage: return QStringLiteral("noMarriage");
    case ParentsConnectionType::married: return QStringLiteral("married");
    case ParentsConnectionType::other: return QStringLiteral("other");
  }
  return QStringLiteral("married");
}

ParentsConnectionType parseParentsConnectionType(const QString &text) {
  static const QString prefix = QStringLiteral("ParentsConnectionType.");
  // "ParentsConnectionType.other" becomes "other"; the comparison is case-sensitive, so "Other"
  // ends as married.
  const QString name = text.startsWith(prefix) ? text.mid(prefix.size()) : text;
  for (const auto value : parentsConnectionTypeValues)
    if (parentsConnectionTypeName(value) == name) return value;
  return ParentsConnectionType::married;
}

}  // namespace sarvel
