#pragma once

// The consent of the parish of residence to a baptism in another parish: one A4 page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

class Baptism;

class BaptismConsentGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Baptism &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
