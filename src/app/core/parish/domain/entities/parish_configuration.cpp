#include "core/parish/domain/entities/parish_configuration.h"

#include <QStringList>

namespace sarvel {

namespace {
// The payment secrets never reach a log line.
bool isSecret(QLatin1String field) {
  return field == QLatin1String("stripeSecretKey") || field == QLatin1String("stripeWebhookSecret");
}
}  // namespace

SARVEL_RECORD_VALUE_OPERATIONS(ParishConfiguration, SARVEL_PARISH_CONFIGURATION_FIELDS, isSecret)

}  // namespace sarvel
