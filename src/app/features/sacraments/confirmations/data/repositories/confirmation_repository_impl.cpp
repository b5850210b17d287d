#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"

#include "core/registers/register_repository_kit.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource.h"

namespace sarvel {

namespace {

using Entries = std::vector<Confirmation>;
using ConfirmationLocal = ConfirmationLocalDatasource;
using ConfirmationRemote = ConfirmationRemoteDatasource;
using ConfirmationKit = registers::RegisterRepositoryKit<ConfirmationLocal, ConfirmationRemote, Confirmation>;

const ConfirmationKit::Calls &confirmationCalls() {
  static const ConfirmationKit::Calls calls = [] {
    ConfirmationKit::Calls c;
    SARVEL_REPOSITORY_NAMED_CALLS(c, ConfirmationKit, ConfirmationRegister, ConfirmationLocal, ConfirmationRemote,
                                  Confirmation, Confirmation, Confirmations, QStringLiteral("[Confirmations]"),
                                  QStringLiteral("confirmations"))
    auto texts = registers::namedTexts(QStringLiteral("confirmation"), QStringLiteral("confirmations"),
                                       QStringLiteral("[Confirmations]"), QStringLiteral("Confirmation not found"));
    texts.sendRemove = QStringLiteral("[Confirmations] Remote delete failed (non-blocking): ");
    texts.sendRemoveMany = QStringLiteral("[Confirmations] Remote bulk delete failed (non-blocking): ");
    c.describe(texts);
    return c;
  }();
  return calls;
}

}  // namespace

ConfirmationRepositoryImpl::ConfirmationRepositoryImpl(std::shared_ptr<ConfirmationLocalDatasource> local,
                                                       std::shared_ptr<ConfirmationRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString ConfirmationRepositoryImpl::realtimeParishId() { return ConfirmationKit::Feed::followedParishId(); }

void ConfirmationRepositoryImpl::closeRealtimeStream() { ConfirmationKit::Feed::close(); }

SARVEL_REPOSITORY_WATCH_AND_DELETE(ConfirmationRepositoryImpl, Confirmation, Confirmation, Confirmations,
                                   ConfirmationKit(confirmationCalls(), local_, remote_))
SARVEL_REPOSITORY_WRITES(ConfirmationRepositoryImpl, Confirmation, Confirmation, Confirmations,
                         ConfirmationKit(confirmationCalls(), local_, remote_))

QCoro::Task<Result<Confirmation>> ConfirmationRepositoryImpl::getConfirmation(QString id) {
  return ConfirmationKit(confirmationCalls(), local_, remote_).get(std::move(id));
}

}  // namespace sarvel
