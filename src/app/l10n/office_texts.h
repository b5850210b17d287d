#pragma once

// Fixed words of the office that several screens, notices and printouts share:
// one place, so that a word reads the same everywhere.

#include <QString>

namespace sarvel::office_texts {

// Each word in the language of a catalogue's code (a code without one gives Polish).
// The menu heading ("Kancelaria").
QString chancery(const QString &lang);
// "Rejestr", before the register's name in the import dialog.
QString registerWord(const QString &lang);

// Titles of registers as a notice or a tile names them (Polish, as the
// notices are).
QString offeringsBook();   // "Księga ofiar"
QString familiesFile();    // "Kartoteka rodzin"
// "Kancelaria Parafialna": the office's name where no parish name is known.
QString parishOffice();

// "Lista małżeństw (3 wpisy)": the printed list's subtitle with the count in
// the right Polish form.
QString listSubtitle(const QString &listOf, int count);
// "wpis", "wpisy" or "wpisów" for a count.
QString entriesWord(int count);
// The Polish form of a counted noun: `one` for 1, `few` for 2-4, 22-24, ...
// (not 12-14), `many` for the rest (0, 5-21, 25, ...); the sign is ignored.
QString polishCountWord(qint64 count, const char *one, const char *few, const char *many);

}  // namespace sarvel::office_texts
