#pragma once

// A marriage that reads and writes the JSON of the back-end row "marriages".
// The reader understands the names of older clients, of the local table and
// of the back end itself.

#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

class MarriageModel : public Marriage {
 public:
  MarriageModel() = default;

  // These three are generated with the kind.
  static MarriageModel fromEntity(const Marriage &marriage);
  // Throws FormatException for a banns value that is not a list of ISO 8601
  // texts, or flags that are not booleans.
  static MarriageModel fromJson(const Json &row);
  // The row with the model's snake-case names, 24 keys.
  Json toJson() const override;
  Marriage toEntity() const { return Marriage(*this); }
};

}  // namespace sarvel
