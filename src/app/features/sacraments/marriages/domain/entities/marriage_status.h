#pragma once

#include <QString>

namespace sarvel {

// The load status of the marriage list.
enum class MarriageStatus { initial, loading, loaded, error };

// "MarriageStatus." and the value's name.
QString toString(MarriageStatus status);

}  // namespace sarvel
