#pragma once

// A record kind's entry from an act recognised on a scanned page: every field
// whose description names a text of the recognised act (scan=) takes that
// text, trimmed; an empty one leaves an optional field empty and a required
// one blank. What a kind reads by a rule of its own (act numbers, fallback
// dates) it sets itself.

#include <stdexcept>

#include "core/registers/record_kind.h"
#include "core/registers/parish_record_dto.h"

namespace sarvel::registers {

template <typename E>
void readScannedFields(const FieldTable<E> &table, const ParishRecordDto &record, E &entity) {
  for (const FieldInfo<E> &field : table.fields) {
    if (field.presentation.scanKey.isEmpty()) continue;
    const auto member = ParishRecordDto::textField(field.presentation.scanKey);
    if (!member || field.type != FieldType::Text)
      throw std::logic_error("no recognised text for the field " + std::string(field.name));
    const QString text = (record.**member).value_or(QString()).trimmed();
    field.set(entity, text.isEmpty() ? FieldValue() : FieldValue(text));
  }
}

}  // namespace sarvel::registers
