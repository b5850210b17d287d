#pragma once

// What the generated entity classes of a record kind share: an entity that is
// an immutable class holds its nested values (a baptism's people) by pointer,
// and values made one after another are often equal.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/json/json.h"

namespace sarvel::registers {

// Records made one after another (a file being read, a page of the list)
// often hold equal values: the same minister, people left empty. A value
// equal to one of the last few made on this thread is shared rather than
// stored again: values are immutable, and a file of thousands of records then
// touches far less fresh memory.
template <typename V>
std::shared_ptr<const V> sharedRecent(V &value) {
  struct Recent {
    std::array<std::shared_ptr<const V>, 4> values;
    std::size_t next = 0;
  };
  thread_local Recent recent;
  for (const auto &known : recent.values)
    if (known && known->sameFields(value)) return known;
  auto made = std::make_shared<const V>(std::move(value));
  recent.values[recent.next] = made;
  recent.next = (recent.next + 1) % recent.values.size();
  return made;
}

template <typename T>
Json orNull(const std::optional<T> &value) {
  return value ? Json(*value) : Json(nullptr);
}

template <typename To, typename From>
std::optional<To> optionalAs(const std::optional<From> &value) {
  return value ? std::optional<To>(To(*value)) : std::nullopt;
}

}  // namespace sarvel::registers
