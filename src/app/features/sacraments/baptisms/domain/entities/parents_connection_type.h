#pragma once

// The parents' union on a baptism record. Stored and exchanged everywhere by
// the value's name.

#include <QString>
#include <array>

namespace sarvel {

enum class ParentsConnectionType { catholicMarriage, nonCatholicMarriage, noMarriage, married, other };

// In declaration order.
inline constexpr std::array<ParentsConnectionType, 5> parentsConnectionTypeValues = {
    ParentsConnectionType::catholicMarriage, ParentsConnectionType::nonCatholicMarriage,
    ParentsConnectionType::noMarriage, ParentsConnectionType::married, ParentsConnectionType::other};

// "catholicMarriage" ... "other".
QString parentsConnectionTypeName(ParentsConnectionType value);
// The value of a name, also with the prefix "ParentsConnectionType."; married
// for anything else (an empty or missing text included).
ParentsConnectionType parseParentsConnectionType(const QString &text);

}  // namespace sarvel
