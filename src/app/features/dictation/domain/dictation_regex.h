#pragma once

// The dictation rules are written as ECMAScript patterns without Unicode
// mode: ASCII "\b", "\d" and "\w", "$" only at the very end of the text.
// PCRE2 without UCP has the same classes; "$" becomes "\z" so that a line
// end before the text's end is not taken for it. Patterns are compiled once.

#include <QRegularExpression>
#include <QString>
#include <optional>

// A capitalised name word as the person, baptism and family rules write it,
// and as the other register rules write it.
#define DN_WORD "[A-ZĄĆĘŁŃÓŚŹŻÀ-ÖØ-öø-ÿ][a-ząćęłńóśźżà-öø-ÿ]+"
#define DW_WORD "[A-ZÀ-ÿĄĆĘŁŃÓŚŹŻ][a-zà-ÿąćęłńóśźż]+"

namespace sarvel::dictation {

enum class Case { insensitive, sensitive };

// `pattern` is a UTF-8 literal that lives for the whole process.
const QRegularExpression &rx(const char *pattern, Case c = Case::insensitive);

// How many patterns failed to compile so far (each also logged once).
int invalidPatterns();

// The first match, or none.
std::optional<QRegularExpressionMatch> firstMatch(const char *pattern, const QString &text,
                                                  Case c = Case::insensitive);
// Group n of a match, empty when it did not take part.
inline QString group(const QRegularExpressionMatch &m, int n) { return m.hasCaptured(n) ? m.captured(n) : QString(); }
inline bool took(const QRegularExpressionMatch &m, int n) { return m.hasCaptured(n); }

// Every match, left to right, replaced by a literal text.
QString replaceAll(const QString &text, const char *pattern, const QString &with, Case c = Case::insensitive);
bool contains(const QString &text, const char *pattern, Case c = Case::insensitive);

// Any one of the words contained in the text (also inside longer words).
bool containsAny(const QString &lowerText, std::initializer_list<const char *> words);

// Unicode spaces become plain ones, so "\s" sees them.
QString plainSpaces(const QString &text);

}  // namespace sarvel::dictation
