#pragma once

// Names, dates and act numbers read from Polish registers, in the forms the
// registers store: given names in the nominative with their Polish letters,
// surnames without maiden and genitive endings, mothers as "<name> z domu
// <maiden name>", dates as "YYYY-MM-DD", act numbers without their label.

#include <QString>
#include <optional>

namespace sarvel {

class ParishLexiconNormalizer {
 public:
  static QString normalizeFirstName(const QString &text);
  static QString normalizeLastName(const QString &text);
  static QString normalizeMotherName(const QString &text);
  static std::optional<QString> normalizeDate(const std::optional<QString> &text);
  static std::optional<QString> normalizeActNumber(const std::optional<QString> &text);
  // First letter upper case, the rest lower case.
  static QString capitalize(const QString &word);
  // Polish letters folded to plain Latin ones, lower case.
  static QString folded(const QString &word);
};

}  // namespace sarvel
