#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"

#include "core/registers/register_repository_kit.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource.h"

namespace sarvel {

namespace {

using Entries = std::vector<FirstCommunion>;
using FirstCommunionLocal = FirstCommunionLocalDatasource;
using FirstCommunionRemote = FirstCommunionRemoteDatasource;
using FirstCommunionKit = registers::RegisterRepositoryKit<FirstCommunionLocal, FirstCommunionRemote, FirstCommunion>;

const FirstCommunionKit::Calls &firstCommunionCalls() {
  static const FirstCommunionKit::Calls calls = [] {
    FirstCommunionKit::Calls c;
    SARVEL_REPOSITORY_NAMED_CALLS(c, FirstCommunionKit, FirstCommunionRegister, FirstCommunionLocal, FirstCommunionRemote,
                                  FirstCommunion, FirstCommunion, FirstCommunions, QStringLiteral("[FirstCommunions]"),
                                  QStringLiteral("first communions"))
    auto texts = registers::namedTexts(QStringLiteral("first communion"), QStringLiteral("first communions"),
                                       QStringLiteral("[FirstCommunions]"), QStringLiteral("First communion not found"));
    texts.import = QStringLiteral("Failed to add multiple with stats: ");
    texts.actNumbers = QStringLiteral("Failed to get act numbers: ");
    c.describe(texts);
    return c;
  }();
  return calls;
}

}  // namespace

FirstCommunionRepositoryImpl::FirstCommunionRepositoryImpl(std::shared_ptr<FirstCommunionLocalDatasource> local,
                                                       std::shared_ptr<FirstCommunionRemoteDatasource> remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QString FirstCommunionRepositoryImpl::realtimeParishId() { return FirstCommunionKit::Feed::followedParishId(); }

void FirstCommunionRepositoryImpl::closeRealtimeStream() { FirstCommunionKit::Feed::close(); }

SARVEL_REPOSITORY_WATCH_AND_DELETE(FirstCommunionRepositoryImpl, FirstCommunion, FirstCommunion, FirstCommunions,
                                   FirstCommunionKit(firstCommunionCalls(), local_, remote_))
SARVEL_REPOSITORY_WRITES(FirstCommunionRepositoryImpl, FirstCommunion, FirstCommunion, FirstCommunions,
                         FirstCommunionKit(firstCommunionCalls(), local_, remote_))

QCoro::Task<Result<FirstCommunion>> FirstCommunionRepositoryImpl::getFirstCommunion(QString id) {
  return FirstCommunionKit(firstCommunionCalls(), local_, remote_).get(std::move(id));
}

}  // namespace sarvel
