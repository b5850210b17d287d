#pragma once

// What leaves the computer about parishioners: the least that a question
// needs. A street goes without its house and flat number; an error text goes
// with its addresses, telephone and PESEL numbers and quoted values masked.

#include <QString>
#include <utility>

namespace sarvel::privacy {

// The street and the house-number tail that follows it ("ul. Lipowa 12/3 m. 4"
// gives "ul. Lipowa" and " 12/3 m. 4"); the tail is empty when there is none.
std::pair<QString, QString> splitHouseNumber(const QString &street);

// The text with e-mail addresses, telephone numbers, PESEL numbers and
// values in quotes or in "(column)=(value)" details replaced by markers.
QString maskPersonalData(const QString &text);

}  // namespace sarvel::privacy
