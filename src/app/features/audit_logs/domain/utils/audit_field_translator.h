#pragma once

// Polish labels of the field keys found in audit values, and the display
// text of a stored value.

#include <QString>

#include "platform/json/json.h"

namespace sarvel {

class AuditFieldTranslator {
 public:
  // The label of a known key, else the key split into capitalised words.
  static QString translate(const QString &key);
  static QString formatValue(const Json &value);
};

}  // namespace sarvel
