#pragma once

// The certificate of one confirmation: one A4 page, the standard certificate page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

struct Confirmation;

class ConfirmationCertificateGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Confirmation &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context, bool includeNotes = true);
};

}  // namespace sarvel
