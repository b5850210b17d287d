#pragma once

// Decides the language of a dictation and rewrites recognised speech into
// the shape the dictation rules read: request phrases and hesitations gone,
// the register abbreviations, spoken years and day numbers as digits, "12
// przez 2024" as "12/2024", single blanks.

#include <QString>

namespace sarvel {

class MultiLangSpeechSanitizer {
 public:
  // "en", "it", "fr" or "pl"; a non-blank hint decides by its beginning.
  static QString detectLanguage(const QString &text, const QString &languageCode);
  static QString clean(const QString &text, const QString &languageCode);
  static QString _convertSpokenNumbers(const QString &text, const QString &languageCode);
};

}  // namespace sarvel
