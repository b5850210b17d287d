#pragma once

// A time stamp for every change of the local parish configuration table; the
// synchronisation and the parish set-up both follow it.

#include <QtGlobal>

#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::StreamProvider<qint64> parishConfigTableTickProvider;

}  // namespace sarvel
