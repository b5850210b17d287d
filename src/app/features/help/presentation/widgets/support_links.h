#pragma once

// The support service's two links ("mailto:" and "tel:"), opened in the
// system's handlers, and the card that shows one of them.

#include <QUrl>
#include <QWidget>
#include <functional>

#include "core/widgets/visuals/ui_icon.h"

namespace sarvel {

namespace platform::state {
class ProviderContainer;
}

QUrl supportMailLink();
// The number without spaces.
QUrl supportPhoneLink();
// Through `launcher` when given, else the system's handler; false when nothing opened it.
bool openSupportLink(platform::state::ProviderContainer &container, const QUrl &link,
                     const std::function<bool(const QUrl &)> &launcher);

// A tappable card: an icon, a small label and a value in bold; it shrinks a
// little while pressed.
QWidget *supportContactCard(UiIcon icon, const QString &label, const QString &value, std::function<void()> onTap,
                            QWidget *parent);

// A support ticket category (stored in Polish) in the interface language.
QString helpCategoryShown(const QString &value);

}  // namespace sarvel
