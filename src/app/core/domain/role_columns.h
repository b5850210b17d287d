#pragma once

#include <QString>

namespace sarvel::registers {

// A kind's columns of its act number, its person's name and its main date
// (empty where it has none): what the screens and the dictation that work on
// any kind read by role.
struct RoleColumns {
  QString actNumber;
  QString firstName;
  QString lastName;
  QString mainDate;
};

}  // namespace sarvel::registers
