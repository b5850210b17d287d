#pragma once

// The certificate of one baptism: one A4 page, the standard certificate page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

class Baptism;

class BaptismCertificateGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Baptism &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context, bool includeNotes = true);
};

}  // namespace sarvel
