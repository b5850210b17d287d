#pragma once

// One result of the search palette and the categories a search can keep to.

#include <QString>
#include <functional>
#include <optional>

#include "core/widgets/visuals/app_icons.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

enum class SpotlightCategory {
  actions,
  baptisms,
  firstCommunions,
  confirmations,
  marriages,
  funerals,
  families,
  parishioners,
  intentions,
  masses,
  navigation
};

QString spotlightCategoryText(SpotlightCategory category);

struct SpotlightItem {
  using Action = std::function<void(QWidget *context, platform::state::ProviderContainer &container)>;
  QString id;
  QString title;
  QString subtitle;
  AppIcon icon = AppIcon::circleOutline;
  QString categoryLabel;
  std::optional<quint32> color;  // ARGB; none for navigation entries
  Action action;

  // The action takes no part: two items that show alike are equal.
  bool operator==(const SpotlightItem &o) const {
    return id == o.id && title == o.title && subtitle == o.subtitle && icon == o.icon &&
           categoryLabel == o.categoryLabel && color == o.color;
  }
};

}  // namespace sarvel
