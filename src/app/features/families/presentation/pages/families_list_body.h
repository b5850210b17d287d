#pragma once

// What the families list shows: the presets that filter it, the orders that
// sort it, and the address line of a row.

#include <QString>
#include <vector>

#include "core/presentation/widgets/saved_view_preset.h"
#include "features/families/domain/entities/family.h"

namespace sarvel {

enum class FamiliesSort { surnameAsc, surnameDesc, cityAsc, cityDesc, updatedDesc };

struct FamiliesListBody {
  static QString sortLabel(FamiliesSort sort);
  static std::vector<FamiliesSort> sorts();
  // Street, house/apartment, postal code and city, joined by ", ".
  static QString formatAddress(const Family &family);
  static int compare(const Family &a, const Family &b, FamiliesSort sort);
  // "all" and any unknown id admit everything.
  static bool admits(const QString &presetId, const Family &family);
  static std::vector<Family> shown(const std::vector<Family> &families, const QString &presetId, FamiliesSort sort);
  // The bar's entries with their counts; "all" alone (count 0) while loading.
  static std::vector<SavedViewPreset> presets(const std::vector<Family> &families, bool loaded);
};

}  // namespace sarvel
