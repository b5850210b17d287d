#pragma once

// The consent to a funeral outside the parish (can. 1177 § 2): one A4 page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

struct Funeral;

class FuneralConsentGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Funeral &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
