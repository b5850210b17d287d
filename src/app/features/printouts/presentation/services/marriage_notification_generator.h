#pragma once

// The notice to the spouses' parishes of baptism, with its tear-off return slip: one A4 page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

class Marriage;

class MarriageNotificationGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Marriage &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
