#pragma once

// The funeral certificate of one funeral record: one A4 page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

struct Funeral;

class FuneralCertificateGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Funeral &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
