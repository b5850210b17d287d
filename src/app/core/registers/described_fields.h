#pragma once

// The fields of several record kinds side by side, whatever their entities:
// for the screens that name a field by its key without knowing its kind
// (the audit log's labels).

#include <vector>

#include "core/registers/record_kind.h"

namespace sarvel::registers {

struct DescribedField {
  const char *name;    // the entity member
  const char *key;     // the JSON key
  const char *column;  // the local column ("" when none)
  const FieldPresentation *presentation;
};

template <typename E>
void appendDescribedFields(std::vector<DescribedField> &out, const FieldTable<E> &table) {
  for (const auto &f : table.fields) out.push_back({f.name, f.key, f.column, &f.presentation});
}

}  // namespace sarvel::registers
