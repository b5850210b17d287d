#pragma once

// The server's way from read words to records, by their place on the page:
// - a register page laid out as a table: the header row's captions name the
//   columns ("Nr aktu", "Data chrztu", "Imię i nazwisko", "Rodzice", ...),
//   the columns are the page's vertical gaps, and each act is a row (begun
//   by a value in the number column, so a cell wrapped onto more lines stays
//   in its act); captions wrapped onto two lines are read whole;
// - a labelled act or certificate: a label at the start of a line (with a
//   colon or a gap after it, as in a printed two-column certificate), several
//   "Label: value" on one line, or a line of labels above their boxes
//   (Polish, English or Latin captions); a certificate's number box also by
//   its place in the header and its shape, when its small caption is misread;
// - a page with no captions (a memento): its sentences, and the celebrant by
//   his title under the signature, a mark read for a Polish letter repaired
//   only to a name the Polish dictionary (hunspell-pl) knows.
// Labels are matched without case and diacritics, so small misreadings of
// Polish letters still find their field. A value that is not on the page is
// not given.

#include <QString>

#include "ocr_page_reader.h"
#include "platform/json/json.h"

namespace sarvel::ocrserver {

// Records as the answer's "records" array (snake_case keys, dates as
// "YYYY-MM-DD"), each with the register code and the given confidence.
Json recordsFromPages(const std::vector<OcrPage> &pages, const QString &registerCode, double confidence);

}  // namespace sarvel::ocrserver
