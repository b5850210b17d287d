#pragma once

// A Mass intention that a parishioner asks the parish office for: the day,
// one of the parish's Mass times and the intention's text, stored as a
// request in the back end for the office to confirm.

#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/parishioner/domain/services/parishioner_request_service.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class ModalRoute;

// The stored request, or none when the dialog was closed without one.
QCoro::Task<std::optional<ParishionerRequest>> showIntentionRequestDialog(QWidget *context,
                                                                          platform::state::ProviderContainer &container);

}  // namespace sarvel
