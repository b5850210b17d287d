#pragma once

// The server's own way from read text to records: a register page written
// as labelled lines ("Imię: Jan", "Data chrztu: 12.03.1950", ...), each act
// opened by its "Akt nr" line. Labels are matched without case and
// diacritics, so small misreadings of Polish letters still find their field.

#include <QString>

#include "platform/json/json.h"

namespace sarvel::ocrserver {

// Records as the answer's "records" array (snake_case keys, dates as
// "YYYY-MM-DD"), each with the register code and the given confidence.
Json recordsFromText(const QString &text, const QString &registerCode, double confidence);

}  // namespace sarvel::ocrserver
