#pragma once

// The godmother's and the godfather's certificates: the two A5 halves of one A4 sheet.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

class Baptism;

class GodparentCertificateGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Baptism &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
