// Whether a parish chosen from the directory is already registered, against
// the local back end: its claim function, and the look-up that stands in
// when the function fails.

#include "features/parish_setup/data/datasources/parish_directory_remote_datasource.h"
#include "features/parish_setup/data/services/parish_claim_service.h"
#include "parish_data_fixture.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Claims are set up by writing rows directly through backend(), so that only the service or data
// source under test goes through a member's client.
struct ClaimCheckTest : BackendClientTest {
  // A parish configuration owned by the member, as the back end records it.
  void registerParish(const Member &owner, const QString &id, const QString &name, const QString &city) {
    makeParish(id);
    // The values go between the quotes as they are, so test data must hold no apostrophe. The
    // arg() with four values replaces its markers in one pass, so the "%" of a name such as
    // "Parafia%Gwiazda" is not taken for a marker.
    backend().sql(QStringLiteral("INSERT INTO public.parish_configurations (id, name, address_city, user_id, is_deleted) "
                                 "VALUES ('%1', '%2', '%3', '%4', false)")
                      .arg(id, name, city, owner.userId));
    backend().grantParish(owner.userId, id, "owner");
  }
  // The deleter does nothing because the Member keeps ownership of the client. The Member must
  // therefore outlive whatever is built from the result, which holds as long as it is declared
  // first.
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
  // Outer spaces and letter case differ from the stored row, yet the answer carries the stored
  // spelling: "  parafia testowa op " comes back as "Parafia Testowa OP".
  const auto claimed = await(asOther.checkClaimStatus("  parafia testowa op ", "KRAKÓW", "dir-1"));
  EXPECT_TRUE(claimed.blocks());
  EXPECT_EQ(claimed.parishName, QString("Parafia Testowa OP"));
  EXPECT_EQ(claimed.city, QString::fromUtf8("Kraków"));
  EXPECT_TRUE(claimed.claimedAt.has_value());

  ParishClaimService asOwner(shared(owner));
  // The same question from the account that owns the row: it is reported as its own and does not
  // block.
  const auto own = await(asOwner.checkClaimStatus("Parafia Testowa OP", QString::fromUtf8("Kraków"), "dir-1"));
  EXPECT_TRUE(own.isOwnParish);
  EXPECT_FALSE(own.blocks());

  EXPECT_EQ(await(asOther.checkClaimStatus("Parafia Inna", QString::fromUtf8("Kraków"), "dir-2")), ParishClaimStatus::available());
  EXPECT_EQ(await(asOther.checkClaimStatus("  ", "", "")), ParishClaimStatus::available()) << "nothing to look for";
}

TEST_F(ClaimCheckTest, FailingFunctionFallsBackToALiteralLookUp) {
  LogCapture log;
  auto owner = member("owner", "");
  // The X stands where a later check types "_", so a pattern that is not escaped would match this
  // row.
  registerParish(owner, "claimed-2", "ParafiaXTestowa", "Gdańsk");
  ParishClaimService asOwner(shared(owner));

  // The function alone fails here, so the answer has to come from the table look-up.
  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  const auto own = await(asOwner.checkClaimStatus("parafiaxtestowa", QString::fromUtf8("GDAŃSK"), "dir-3"));
  EXPECT_TRUE(own.isOwnParish) << "the row is found by name and city, ignoring case";
  EXPECT_TRUE(log.lines().join("\n").contains("[ParishClaimService] RPC check_parish_claim_status fallback: "));

  // A typed "_" or "%" matches only itself.
  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  // As a pattern, "_" would match the X of "ParafiaXTestowa"; available() shows that it was taken
  // as a plain character.
  EXPECT_EQ(await(asOwner.checkClaimStatus("Parafia_Testowa", QString::fromUtf8("Gdańsk"), "")), ParishClaimStatus::available());
  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  // As a pattern this would match "ParafiaXTestowa" by its first seven letters.
  EXPECT_EQ(await(asOwner.checkClaimStatus("Parafia%", QString::fromUtf8("Gdańsk"), "")), ParishClaimStatus::available());
  // A typed "*" too, though the service reads a like pattern's "*" as "%".
  registerParish(owner, "claimed-3", "Parafia%Gwiazda", "Gdańsk");
  registerParish(owner, "claimed-4", "Parafia*Krzyż", "Gdańsk");
  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  // If "*" became "%", this would find claimed-3, which has a real "%" in that place.
  EXPECT_EQ(await(asOwner.checkClaimStatus("Parafia*Gwiazda", QString::fromUtf8("Gdańsk"), "")), ParishClaimStatus::available());
  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  // The star still finds itself: claimed-4 matches, with letter case ignored as before.
  EXPECT_TRUE(await(asOwner.checkClaimStatus(QString::fromUtf8("parafia*krzyż"), QString::fromUtf8("Gdańsk"), "")).isOwnParish);

  // Function and look-up both out of reach: the parish can be taken.
  backend().failNext(kClaimRpc, 500, Json{{"message", "boom"}});
  backend().failNext("/rest/v1/parish_configurations", 503, Json{{"message", "down"}});
  // The row claimed-2 does match this name, so available() comes from the double failure and not
  // from an empty look-up.
  EXPECT_EQ(await(asOwner.checkClaimStatus("ParafiaXTestowa", QString::fromUtf8("Gdańsk"), "")), ParishClaimStatus::available());
}

// The text "true" is not the boolean true, so isClaimed stays false. An unreadable date and a
// missing city give no value instead of an error.
TEST(ClaimStatusJson, ReadsOnlyExactTruthsAndReadableDates) {
  const auto s = ParishClaimStatus::fromJson(Json{{"is_claimed", "true"}, {"is_own_parish", true}, {"parish_name", "P"},
                                                  {"claimed_at", "nie data"}, {"message", "x"}});
  EXPECT_FALSE(s.isClaimed);
  EXPECT_TRUE(s.isOwnParish);
  EXPECT_EQ(s.parishName, QString("P"));
  EXPECT_EQ(s.city, std::nullopt);
  EXPECT_EQ(s.claimedAt, std::nullopt);
  EXPECT_TRUE(ParishClaimStatus::claimed(QString("Gdańsk"), QString("P")).blocks());
  // Ownership overrides the claim: with both flags set the parish does not block.
  EXPECT_FALSE((ParishClaimStatus{.isClaimed = true, .isOwnParish = true}).blocks());
}

// The directory search takes the typed text literally, "*" included: the
// service reads a like pattern's "*" as "%", so "a*b" found "a%b".
TEST_F(ClaimCheckTest, TheDirectorySearchMatchesATypedStarLiterally) {
  makeParish("reader-parish");
  auto reader = member("reader", "reader-parish");  // the directory is read by members of a parish
  // Apart from letter case and the ending, the names differ in one character, "%" against "*".
  // Typed as a pattern, "a%b" would match both rows.
  backend().sql(QStringLiteral("INSERT INTO public.parishes_directory (id, name, diocese, city) VALUES "
                               "('d1', 'Parafia a%b', 'gdańska', 'Gdańsk'), ('d2', 'Parafia A*B (Oliwa)', 'gdańska', 'Gdańsk')"));
  ParishDirectoryRemoteDatasource directory(shared(reader));
  // Returns the names alone, as a whole list, so a comparison fails on an extra row as well as on
  // a missing one.
  const auto names = [&](const QString &typed) {
    QStringList out;
    for (const auto &e : await(directory.searchParishes(std::nullopt, 0, typed))) out << e.name;
    return out;
  };
  EXPECT_EQ(names("a%b"), QStringList{"Parafia a%b"});
  EXPECT_EQ(names("a*b"), QStringList{"Parafia A*B (Oliwa)"});
  EXPECT_EQ(names("b (oliwa)"), QStringList{"Parafia A*B (Oliwa)"}) << "the filter's own characters are quoted";
}
