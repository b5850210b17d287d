#pragma once

// The minister of a register form: the parish's priests as the form lists
// them, the matching of a stored or dictated minister to one of them, and the
// splitting of a typed minister into title, first name and last name.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sarvel::registers {

struct MinisterOption {
  QString id;
  QString firstName;
  QString lastName;
  std::optional<QString> title;
  bool isMain = false;
  friend bool operator==(const MinisterOption &, const MinisterOption &) = default;
};

// What a register form takes from the parish when it opens.
struct RegisterFormContext {
  QString parishText;
  std::vector<MinisterOption> priests;
  // The parish's own name and diocese (empty when unknown).
  QString parishName;
  QString diocese;
};

struct ParsedMinister {
  QString title;
  QString firstName;
  QString lastName;
  friend bool operator==(const ParsedMinister &, const ParsedMinister &) = default;
};

class MinisterChoice {
 public:
  static inline const QString kOther = QStringLiteral("__other__");
  static const QStringList &titleWords();
  // Main priests first, then by last name, then by first name (character codes).
  static std::vector<MinisterOption> sorted(std::vector<MinisterOption> priests);
  // Title, first and last name, each trimmed, joined by one space.
  static QString fullName(const MinisterOption &p);
  // The list item: title and a space, the names, "(proboszcz)" after a space for the main priest.
  static QString itemText(const MinisterOption &p);
  // The first main priest, else the first of the list.
  static std::optional<MinisterOption> defaultPriest(const std::vector<MinisterOption> &priests);
  static std::optional<MinisterOption> matchPriest(const std::vector<MinisterOption> &priests, const QString &firstName,
                                                   const QString &lastName, const std::optional<QString> &title);
  static std::optional<MinisterOption> findMatchingPriest(const QString &text, const std::vector<MinisterOption> &priests);
  static ParsedMinister parsePriestNameAndTitle(const QString &text);
  // Name, then street and "postal city", the non-empty parts joined by ", ".
  static QString formatParish(const QString &name, const QString &street, const QString &postalCode, const QString &city);
};

}  // namespace sarvel::registers
