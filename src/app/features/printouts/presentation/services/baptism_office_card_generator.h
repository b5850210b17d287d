#pragma once

// The office card the family gets before a baptism: one A5 card, Polish and Latin labels.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

class Baptism;

class BaptismOfficeCardGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Baptism &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
