/*
 * Binds the generic register repository kit to the first communion datasources, entity and failure
 * texts. The included facade fragments expand inside the namespace and rely on the aliases and
 * functions declared above them, so their position matters. The kit is driven by one shared table
 * of calls, and the realtime feed belongs to the kit type and not to a repository object.
 */
#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"

#include "core/registers/register_repository_kit.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource.h"

namespace sarvel {

namespace {

using FirstCommunionLocal = FirstCommunionLocalDatasource;
using FirstCommunionRemote = FirstCommunionRemoteDatasource;
using FirstCommunionKit = registers::RegisterRepositoryKit<FirstCommunionLocal, FirstCommunionRemote, FirstCommunion>;

// The common texts come from the names given here; the two assignments afterwards replace the
// import and act number texts.
registers::RepositoryTexts firstCommunionTexts() {
  auto texts = registers::namedTexts(QStringLiteral("first communion"), QStringLiteral("first communions"),
                                     QStringLiteral("[FirstCommunions]"), QStringLiteral("First communion not found"));
  texts.import = QStringLiteral("Failed to add multiple with stats: ");
  texts.actNumbers = QStringLiteral("Failed to get act numbers: ");
  return texts;
}

#include "core/registers/facades/first_communions/repository_kit_calls.h"

// The table is built on the first call and then shared by every later one. C++ makes this
// initialisation thread-safe, and the const reference keeps callers from changing it.
const FirstCommunionKit::Calls &firstCommunionCalls() {
  static const FirstCommunionKit::Calls calls = [] {
    FirstCommunionKit::Calls c;
    fillFirstCommunionKitCalls(c);
    c.describe(firstCommunionTexts());
    return c;
  }();
  return calls;
}

}  // namespace

#include "core/registers/facades/first_communions/repository_forwards.h"

// Asks the kit's static feed, so the answer is the same whichever repository opened the stream.
QString FirstCommunionRepositoryImpl::realtimeParishId() { return FirstCommunionKit::Feed::followedParishId(); }

void FirstCommunionRepositoryImpl::closeRealtimeStream() { FirstCommunionKit::Feed::close(); }

}  // namespace sarvel
