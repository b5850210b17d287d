#pragma once

// The catechesis certificates of the parents and the godparents: two A4 sheets of two A5 halves.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

class Baptism;

class BaptismPreparationCertificateGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Baptism &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
