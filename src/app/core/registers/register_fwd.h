#pragma once

// What a register's data-source header names without including: the open
// database, its request queue and the kit's typed store and sources.

namespace sarvel::data::local {
class AppDatabase;
class DatabaseRequestQueue;
}  // namespace sarvel::data::local

namespace sarvel::registers {
template <typename Traits>
class RegisterLocalStore;
template <typename Traits>
class LocalSource;
template <typename Traits>
class RegisterRemoteCalls;
}  // namespace sarvel::registers
