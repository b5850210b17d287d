#pragma once

// The small receipt of one booked intention for the person who ordered it:
// a framed A6 card or an 80 mm strip for a thermal printer, with the parish,
// the short number, the day and hour, the orderer, the text, the stipend and
// a QR code of the booking. All texts are Polish.

#include <QByteArray>
#include <QString>

#include "features/intentions/domain/entities/intention.h"
#include "core/parish/domain/entities/parish_configuration.h"

namespace sarvel {

class IntentionReceiptPdfGenerator {
 public:
  // The identifier's first eight characters (all of a shorter one), in upper case.
  static QString shortNumber(const Intention &intention);
  // "INTENCJA:<short>|DATA:<yyyy-MM-dd>|PARAFIA:<parish id>".
  static QString qrPayload(const Intention &intention, const ParishConfiguration &parish);
  // One page; thermal false gives the A6 card, true the 80 mm strip.
  // Throws std::runtime_error when the PDF cannot be written.
  static QByteArray generate(const Intention &intention, bool thermal, const ParishConfiguration &parish);
};

}  // namespace sarvel
