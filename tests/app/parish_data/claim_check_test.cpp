// Whether a parish chosen from the directory is already registered, against
// the local back end: its claim function, and the look-up that stands in
// when the function fails.

#include "features/parish_setup/data/services/parish_claim_service.h"
#include "parish_data_fixture.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct ClaimCheckTest : BackendClientTest {
  // A parish configuration owned by the member, as the back end records it.
  void registerParish(const Member &owner, const QString &id, const QString &name, const QString &city) {
    makeParish(id);
    backend().sql(QStringLiteral("INSERT INTO public.parish_configurations (id, name, address_city, user_id, is_deleted) "
                                 "VALUES ('%1', '%2', '%3', '%4', false)")
                      .arg(id, name, city, owner.userId));
    backend().grantParish(owner.userId, id, "owner");
  }
  static std::shared_ptr<platform::backend::SupabaseClient> shared(Member &m) {
    return std::shared_ptr<platform::backend::SupabaseClient>(m.client.get(), [](auto *) {});
  }
};

const QString kClaimRpc = QStringLiteral("/rest/v1/rpc/check_parish_claim_status");

}  // namespace

TEST_F(ClaimCheckTest, AnotherAccountsParishBlocksAndOwnOrUnknownOnesDoNot) {
  auto owner = member("owner", "");
  auto other = member("other", "");
  registerParish(owner, "claimed-1", "Parafia Testowa OP", "Kraków");

  ParishClaimService asOther(shared(other));
  const auto claimed = await(asOther.checkClaimStatus("  parafia testowa op ", "KRAKÓW", "dir-1"));
  EXPECT_TRUE(claimed.blocks());
  EXPECT_EQ(claimed.parishName, QString("Parafia Testowa OP"));
  EXPECT_EQ(claimed.city, QString::fromUtf8("Kraków"));
  EXPECT_TRUE(claimed.claimedAt.has_value());

  ParishClaimService asOwner(shared(owner));
  const auto own = await(asOwner.checkClaimStatus("Parafia Testowa OP", QString::fromUtf8("Kraków"), "dir-1"));
  EXPECT_TRUE(own.isOwnParish);
  EXPECT_FALSE(own.blocks());

  EXPECT_EQ(await(asOther.checkClaimStatus("Parafia Inna", QString::fromUtf8("Kraków"), "dir-2")), ParishClaimStatus::available());
  EXPECT_EQ(await(asOther.checkClaimStatus("  ", "", "")), ParishClaimStatus::available()) << "nothing to look for";
}

TEST_F(ClaimCheckTest, FailingFunctionFallsBackToALiteralLookUp) {
  LogCapture log;
  auto owner = member("owner", "");
  registerParish(owner, "claimed-2", "ParafiaXTestowa", "Gdańsk");
  ParishClaimService asOwner(shared(owner));

  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  const auto own = await(asOwner.checkClaimStatus("parafiaxtestowa", QString::fromUtf8("GDAŃSK"), "dir-3"));
  EXPECT_TRUE(own.isOwnParish) << "the row is found by name and city, ignoring case";
  EXPECT_TRUE(log.lines().join("\n").contains("[ParishClaimService] RPC check_parish_claim_status fallback: "));

  // A typed "_" or "%" matches only itself.
  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  EXPECT_EQ(await(asOwner.checkClaimStatus("Parafia_Testowa", QString::fromUtf8("Gdańsk"), "")), ParishClaimStatus::available());
  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  EXPECT_EQ(await(asOwner.checkClaimStatus("Parafia%", QString::fromUtf8("Gdańsk"), "")), ParishClaimStatus::available());

  // Function and look-up both out of reach: the parish can be taken.
  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  backend().failNext("/rest/v1/parish_configurations", 503, Json{{"message", "down"}});
  EXPECT_EQ(await(asOwner.checkClaimStatus("ParafiaXTestowa", QString::fromUtf8("Gdańsk"), "")), ParishClaimStatus::available());
}

TEST(ClaimStatusJson, ReadsOnlyExactTruthsAndReadableDates) {
  const auto s = ParishClaimStatus::fromJson(Json{{"is_claimed", "true"}, {"is_own_parish", true}, {"parish_name", "P"},
                                                  {"claimed_at", "nie data"}, {"message", "x"}});
  EXPECT_FALSE(s.isClaimed);
  EXPECT_TRUE(s.isOwnParish);
  EXPECT_EQ(s.parishName, QString("P"));
  EXPECT_EQ(s.city, std::nullopt);
  EXPECT_EQ(s.claimedAt, std::nullopt);
  EXPECT_TRUE(ParishClaimStatus::claimed(QString("Gdańsk"), QString("P")).blocks());
  EXPECT_FALSE((ParishClaimStatus{.isClaimed = true, .isOwnParish = true}).blocks());
}
