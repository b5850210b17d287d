/*
 * Provides the function that hands a valid URL to the desktop's default handler; an invalid one
 * returns false without reaching it.
 */
#include "features/auth/presentation/widgets/external_url_opener.h"

#include <QDesktopServices>

namespace sarvel {

const platform::state::Provider<ExternalUrlOpener> externalUrlOpenerProvider(
    "externalUrlOpenerProvider", [](const platform::state::Ref &) -> ExternalUrlOpener {
      return [](const QUrl &url) { return url.isValid() && QDesktopServices::openUrl(url); };
    });

}  // namespace sarvel
