#pragma once

// The server's way from read words to records, by their place on the page:
// - a register page laid out as a table: the header row's captions name the
//   columns, the columns are the blank strips running down the header and
//   the rows (ruled or not), and each act is a row begun by a value in the
//   number column, so a cell wrapped onto more lines stays in its act;
//   captions wrapped onto two lines are read whole, a caption naming two
//   fields ("Szkoła / klasa") fills both, and "ur." beside a spouse's column
//   is that spouse's birth date;
// - a labelled act or certificate: "Label: value" lines, or rows of captions
//   above their boxes (several side by side); the whole page is one act,
//   unless a new act number follows a whole act (typed acts one after
//   another); the place and day of issue at its foot belong to no field; a
//   certificate's number box also by its place in the header and its shape;
// - a page with no captions (a memento): its sentences, and the celebrant by
//   his title under the signature, a mark read for a Polish letter repaired
//   only to a name the Polish dictionary (hunspell-pl) knows.
// Captions are matched by their words, without case and diacritics, against
// each field's wordings in Polish, English and Latin (nouns or participles,
// with the register's person or not, abbreviated, a note in brackets passed
// over), so small misreadings still find their field. Dates are read as
// registers write them ("3 lutego 2024 r.", "3 II 2024", a bare "3 II" under
// the page's year). A value that is not on the page is not given; a date that
// stands there but cannot be read is left empty with a warning.

#include <QString>

#include "ocr_page_reader.h"
#include "platform/json/json.h"

namespace sarvel::ocrserver {

// Records as the answer's "records" array (snake_case keys, dates as
// "YYYY-MM-DD"), each with the register code and the given confidence.
Json recordsFromPages(const std::vector<OcrPage> &pages, const QString &registerCode, double confidence);

}  // namespace sarvel::ocrserver
