#pragma once

// The rules by which reports and figures read what the registers' forms
// store, so that every report counts alike.
//
// Religions as the forms store them: the form offers
// "Rzymskokatolickie", "Grekokatolickie" and "Prawosławne" or a typed text,
// and fills a blank with "Rzymskokatolickie". Every report and figure that
// tells Catholics from others reads them through this one rule.

#include <QString>

namespace sarvel::registers {

// The religion the form stores for a blank.
QString defaultReligion();
// True for a Catholic of the Latin or an Eastern rite: the form's
// "Rzymskokatolickie" and "Grekokatolickie", a blank, and typed forms such as
// "katolik", "rz.-kat." or "Roman Catholic"; false for other churches
// (including "starokatolickie" and "polskokatolickie") and for "niekatolik".
bool isCatholicReligion(const QString &stored);
// True when a funeral's notes, cause or priest texts record the last
// sacraments ("opatrzony sakramentami", "wiatyk", "namaszczenie"); the
// register keeps no field of its own for them.
bool recordsLastSacraments(const QString &notes, const QString &cause = {}, const QString &priest = {});

}  // namespace sarvel::registers
