#pragma once

// One record of a register, whatever its entity: the register's own entity,
// shared, so that a copy of a list costs no copy of its entities; the
// register's calls take it back out.

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace sarvel {

class RegisterRecord {
 public:
  RegisterRecord() = default;
  template <typename E, typename = std::enable_if_t<!std::is_same_v<std::decay_t<E>, RegisterRecord>>>
  explicit RegisterRecord(E entity)
      : value_(std::make_shared<const std::decay_t<E>>(std::move(entity))), type_(&typeid(std::decay_t<E>)) {}

  // The entity; a record of another register's entity is a fault of the caller.
  template <typename E>
  const E &as() const {
    if (!value_ || *type_ != typeid(E)) throw std::bad_cast();
    return *static_cast<const E *>(value_.get());
  }
  bool hasValue() const { return bool(value_); }

 private:
  std::shared_ptr<const void> value_;
  const std::type_info *type_ = nullptr;
};

using RegisterRecords = std::vector<RegisterRecord>;

}  // namespace sarvel
