#include "features/sacraments/funerals/domain/entities/funeral.h"

namespace sarvel {

// The back end keeps the priest's title apart; a received row gets it back in
// front of the priest's name, once.
void funeralReadRules(Funeral &f, const Json &) {
  f.priestTitle = f.priestTitle.trimmed();
  QString priest = f.priestPerforming.value_or(QString()).trimmed();
  if (!f.priestTitle.isEmpty() && !priest.startsWith(f.priestTitle)) {
    priest = (f.priestTitle + QLatin1Char(' ') + priest).trimmed();
  }
  f.priestPerforming = priest.isEmpty() ? std::nullopt : std::optional<QString>(priest);
}

}  // namespace sarvel
