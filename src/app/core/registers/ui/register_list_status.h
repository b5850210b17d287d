#pragma once

namespace sarvel {

// Where a register's list state stands.
enum class RegisterListStatus { initial, loading, loaded, error };

}  // namespace sarvel
