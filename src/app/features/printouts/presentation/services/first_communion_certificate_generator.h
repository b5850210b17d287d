#pragma once

// The memorial of a first holy communion in the gold frame: one A4 page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

struct FirstCommunionData;

class FirstCommunionCertificateGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const FirstCommunionData &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
