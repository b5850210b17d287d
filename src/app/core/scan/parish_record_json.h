#pragma once

// A recognised record in its JSON form: snake_case keys written, the
// recognisers' other spellings read; a value of the wrong type fails the
// whole reading rather than being skipped.

#include <stdexcept>

#include "core/scan/parish_record_dto.h"
#include "platform/json/json.h"

namespace sarvel {

class OcrTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

ParishRecordDto parishRecordFromJson(const Json &object);
Json parishRecordToJson(const ParishRecordDto &record);

}  // namespace sarvel
