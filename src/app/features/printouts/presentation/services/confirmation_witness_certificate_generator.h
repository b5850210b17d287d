#pragma once

// The certificate of a confirmation's sponsor (can. 893): one A4 page.

#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

struct Confirmation;

class ConfirmationWitnessCertificateGenerator {
 public:
  // Throws std::exception when the PDF cannot be written.
  static GeneratedDocument generate(const Confirmation &record, const ParishConfiguration &configuration,
                                    const DocumentContext &context);
};

}  // namespace sarvel
