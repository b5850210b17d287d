#pragma once

// The consent to a first communion in another parish: one A4 page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

struct FirstCommunionConsentData;

class FirstCommunionConsentGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const FirstCommunionConsentData &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
