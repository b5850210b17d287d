#pragma once

// The choice of one document among a register's definitions (the print
// button of a row): a list under the title; none when cancelled.

#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/printouts/sacrament_print_definition.h"

namespace sarvel {

class SacramentPrintActionsSelect {
 public:
  static QCoro::Task<std::optional<SacramentPrintDefinition>> selectDefinition(
      QWidget *context, std::vector<SacramentPrintDefinition> definitions, QString title);
};

}  // namespace sarvel
