/*
 * Ties the confirmation datasources, entity and message texts to the shared register repository
 * kit. The table of kit calls is filled and given its texts in confirmationCalls, and
 * realtimeParishId and closeRealtimeStream pass straight on to the kit's feed, so this class keeps
 * no stream state of its own.
 */
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"

#include "core/registers/register_repository_kit.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource.h"

namespace sarvel {

namespace {

using ConfirmationLocal = ConfirmationLocalDatasource;
using ConfirmationRemote = ConfirmationRemoteDatasource;
using ConfirmationKit = registers::RegisterRepositoryKit<ConfirmationLocal, ConfirmationRemote, Confirmation>;

registers::RepositoryTexts confirmationTexts() {
  auto texts = registers::namedTexts(QStringLiteral("confirmation"), QStringLiteral("confirmations"),
                                     QStringLiteral("[Confirmations]"), QStringLiteral("Confirmation not found"));
  // These two replace whatever namedTexts set for the failed remote deletes; they have to come
  // after that call.
  texts.sendRemove = QStringLiteral("[Confirmations] Remote delete failed (non-blocking): ");
  texts.sendRemoveMany = QStringLiteral("[Confirmations] Remote bulk delete failed (non-blocking): ");
  return texts;
}

#include "core/registers/facades/confirmations/repository_kit_calls.h"

const ConfirmationKit::Calls &confirmationCalls() {
  // A function-local static is built once, on the first call, even when several threads arrive
  // together; later calls get the same table.
  static const ConfirmationKit::Calls calls = [] {
    ConfirmationKit::Calls c;
    fillConfirmationKitCalls(c);
    c.describe(confirmationTexts());
    return c;
  }();
  return calls;
}

}  // namespace

#include "core/registers/facades/confirmations/repository_forwards.h"

QString ConfirmationRepositoryImpl::realtimeParishId() { return ConfirmationKit::Feed::followedParishId(); }

void ConfirmationRepositoryImpl::closeRealtimeStream() { ConfirmationKit::Feed::close(); }

}  // namespace sarvel
