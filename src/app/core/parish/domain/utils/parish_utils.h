#pragma once

#include <QString>

namespace sarvel {

class ParishUtils {
 public:
  // The first parish of an account: a version 5 UUID over "sarvel-parish:"
  // and the user id (the same on every device), random when there is no id.
  static QString generateParishId(const QString &userId);
};

}  // namespace sarvel
