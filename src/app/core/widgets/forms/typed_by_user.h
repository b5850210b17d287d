#pragma once

// Whether the text of a field's controller was typed or picked by the user,
// as opposed to a proposal the form put there (today's date, the next act
// number). Kept as a property of the controller.

#include "core/widgets/forms/text_editing_controller.h"

namespace sarvel {

inline void markTypedByUser(TextEditingController *controller, const QString &text) {
  controller->setProperty("sarvelTypedByUser", true);
  controller->setText(text);
}

inline bool typedByUser(const TextEditingController *controller) {
  return controller->property("sarvelTypedByUser").toBool();
}

}  // namespace sarvel
