#pragma once

// A recognised record in its JSON form: snake_case keys written, the
// recognisers' other spellings read; a value of the wrong type fails the
// whole reading rather than being skipped.

#include <initializer_list>
#include <stdexcept>

#include "core/registers/parish_record_dto.h"
#include "platform/json/json.h"

namespace sarvel {

class OcrTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value of the first key present and not null, or none.
const Json *firstPresentKey(const Json &object, std::initializer_list<const char *> keys);
// Throws OcrTypeError when the key holds a value that fails the check; absent and null pass.
void requireJsonType(const Json &object, const char *key, bool (Json::*check)() const noexcept, const char *what);

ParishRecordDto parishRecordFromJson(const Json &object);
Json parishRecordToJson(const ParishRecordDto &record);

}  // namespace sarvel
