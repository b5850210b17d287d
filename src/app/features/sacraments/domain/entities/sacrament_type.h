#pragma once

// The five sacrament registers. Code that branches on the kind branches on
// the position, so the order is fixed. The register page kinds and the kinds
// of the families' sacrament links are separate enumerations of their own.

#include <QString>
#include <array>

namespace sarvel {

enum class SacramentType { baptism = 0, firstCommunion = 1, confirmation = 2, marriage = 3, funeral = 4 };

inline constexpr std::array<SacramentType, 5> allSacramentTypes = {
    SacramentType::baptism, SacramentType::firstCommunion, SacramentType::confirmation, SacramentType::marriage,
    SacramentType::funeral};

// The value's name: "firstCommunion".
QString sacramentTypeName(SacramentType type);
// The text form: "SacramentType.firstCommunion".
QString toString(SacramentType type);

}  // namespace sarvel
