#pragma once

// The certificate of one marriage: one A4 page, the standard certificate page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

class Marriage;

class MarriageCertificateGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Marriage &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context, bool includeNotes = true);
};

}  // namespace sarvel
