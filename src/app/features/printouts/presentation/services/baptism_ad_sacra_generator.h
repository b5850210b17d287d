#pragma once

// The extract of a baptism act for another sacrament, with its marginal notes: one A4 page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

class Baptism;

class BaptismAdSacraGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Baptism &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
