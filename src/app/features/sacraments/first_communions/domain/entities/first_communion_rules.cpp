/*
 * Joins the two names with a space and trims the ends, so an entry with one name shows no stray
 * blank.
 */
#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

QString FirstCommunion::fullName() const { return (firstName + QLatin1Char(' ') + lastName).trimmed(); }

}  // namespace sarvel
