#pragma once

// A marriage with the display names of its spouses: the item of the marriage
// list, the printouts and the selection dialogs.

#include <QString>

#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

class MarriageWithSpouses {
 public:
  explicit MarriageWithSpouses(Marriage marriage) : marriage(std::move(marriage)) {}

  Marriage marriage;

  // First name and surname, blank parts left out; "Brak danych" when both are blank.
  QString husbandName() const;
  QString wifeName() const;
  // "<husband> i <wife>".
  QString fullNames() const;
  // {"marriage": the marriage's own JSON}.
  Json toJson() const;

  friend bool operator==(const MarriageWithSpouses &a, const MarriageWithSpouses &b) {
    return a.marriage == b.marriage;
  }
};

}  // namespace sarvel
