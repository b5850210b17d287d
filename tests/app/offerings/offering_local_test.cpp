// The local book of offerings: system categories, totals over a period with
// its edges, single writes with their audit entries, the soft deletion, the
// import matched by payment reference, the marks of a finished send and the
// back end's copies.

#include <gtest/gtest.h>

#include <QUuid>

#include "support/pushed_rows.h"
#include "app/offerings/offering_test_support.h"
#include "features/offerings/data/datasources/offering_local_datasource.h"
#include "features/offerings/domain/entities/payment_method.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

const QDateTime kJanStart(QDate(2026, 1, 1), QTime(0, 0), Qt::LocalTime);
const QDateTime kJanEnd(QDate(2026, 1, 31), QTime(23, 59, 59), Qt::LocalTime);

class OfferingLocalTest : public ::testing::Test {
 protected:
  LocalDatabase local;
  OfferingLocalDatasourceImpl source{local.db};
  OfferingLocalTest() { prepareOfferingParishes(local); }
  int audits(const QString &action) const {
    return local.count("audit_logs", "affected_table = 'offerings' AND action = '" + action + "'");
  }
};

TEST_F(OfferingLocalTest, SystemCategoriesAreEnsuredByNameOnceDeletedOnesCountAndRenamedOnesAreAddedAgain) {
  // "Ofiara niedzielna" exists (c1); mark it deleted: it still counts.
  local.exec("UPDATE offering_categories SET is_deleted = 1 WHERE id = 'c1'");
  // A system category renamed at the back end does not stand for "Zbiórka celowa".
  insertRow(*local.db, "offering_categories",
            {{"id", "c9"}, {"parish_id", "p1"}, {"name", "Zbiórka na dach"}, {"is_system", true}, {"sort_order", 3}});
  EXPECT_EQ(await(source.ensureSystemCategories("p1")), 4);
  EXPECT_EQ(await(source.ensureSystemCategories("p1")), 0);
  EXPECT_EQ(local.count("offering_categories", "parish_id = 'p1' AND name = 'Ofiara niedzielna'"), 1);
  EXPECT_EQ(local.value("SELECT sort_order || icon || is_synced FROM offering_categories WHERE name = 'Zbiórka celowa'"),
            "3campaign0");
  EXPECT_EQ(await(source.ensureSystemCategories("p2")), 5);
  // The live categories of p1: the four new ones and the renamed one.
  EXPECT_EQ(await(source.getCategories("p1")).size(), 5u);
}

TEST_F(OfferingLocalTest, TotalsCountBothEdgesOfThePeriodAndGroupByCategoryName) {
  insertRow(*local.db, "offering_categories", {{"id", "c2"}, {"parish_id", "p1"}, {"name", "Ofiara niedzielna"}});
  auto a = offering("a", 10, kJanEnd);
  auto b = offering("b", 20, kJanStart);
  b.categoryId = "c2";
  auto late = offering("late", 1000, kJanEnd.addSecs(1));
  auto none = offering("none", 5, kJanStart.addDays(3));
  none.categoryId.reset();
  none.paymentMethod = "blik";
  auto other = offering("other", 700, kJanStart.addDays(3), "p2");
  other.categoryId.reset();
  auto gone = offering("gone", 300, kJanStart.addDays(4));
  for (const auto &o : {a, b, late, none, other, gone}) await(source.upsertOffering(o));
  await(source.deleteOffering("gone"));

  EXPECT_DOUBLE_EQ(await(source.totalForRange("p1", kJanStart, kJanEnd)), 35);
  const auto byCategory = await(source.totalsByCategory("p1", kJanStart, kJanEnd));
  ASSERT_EQ(byCategory.size(), 2u);
  EXPECT_EQ(byCategory[0], std::make_pair(QStringLiteral("Ofiara niedzielna"), 30.0));
  EXPECT_EQ(byCategory[1], std::make_pair(QStringLiteral("Bez kategorii"), 5.0));
  const auto byMethod = await(source.totalsByPaymentMethod("p1", kJanStart, kJanEnd));
  EXPECT_EQ(byMethod.size(), 2u);
  // A parish or a period without gifts totals 0.
  EXPECT_DOUBLE_EQ(await(source.totalForRange("p9", kJanStart, kJanEnd)), 0);
}

// The book includes the stipends of paid intentions, counted when booked:
// a Gregorian series' thirty shares once as its offering, an unpaid, a
// deleted or another parish's intention not at all, and an intention whose
// gift the book holds already only through that gift.
TEST_F(OfferingLocalTest, PaidIntentionsStipendsCountOnceAmongTheTotals) {
  insertRow(*local.db, "intention_types", {{"id", "t1"}, {"parish_id", "p1"}, {"name", "Za zmarłych"}});
  insertRow(*local.db, "intention_types", {{"id", "t2"}, {"parish_id", "p2"}, {"name", "Za zmarłych"}});
  const QDateTime booked = kJanStart.addDays(9);
  int n = 0;
  const auto intention = [&](double amount, bool paid, const char *parish = "p1", bool deleted = false,
                             QDateTime at = QDateTime()) {
    const QString id = QStringLiteral("i%1").arg(++n);
    insertRow(*local.db, "intentions",
              {{"id", id}, {"parish_id", parish}, {"intention_type_id", QString::fromLatin1(parish) == "p1" ? "t1" : "t2"},
               {"intention_date", booked.addDays(40)}, {"time", "07:00"}, {"description", "Za śp. Jana"},
               {"ordered_by", "Żona"}, {"amount", amount}, {"is_paid", paid}, {"is_deleted", deleted},
               {"created_at", at.isValid() ? at : booked}, {"updated_at", booked}});
    return id;
  };
  for (int i = 0; i < 30; ++i) intention(3000.0 / 30, true);  // a series of 3000 zł
  intention(50, false);
  intention(70, true, "p1", true);
  intention(90, true, "p2");
  intention(40, true, "p1", false, kJanEnd.addSecs(1));
  const QString linked = intention(200, true);
  auto gift = offering("g", 200, booked);
  gift.intentionId = linked;
  gift.paymentMethod = "cash";
  await(source.upsertOffering(gift));

  EXPECT_DOUBLE_EQ(await(source.paidIntentionsTotal("p1", kJanStart, kJanEnd)), 3000);
  EXPECT_DOUBLE_EQ(await(source.totalForRange("p1", kJanStart, kJanEnd)), 3200);
  const auto byCategory = await(source.totalsByCategory("p1", kJanStart, kJanEnd));
  ASSERT_FALSE(byCategory.empty());
  EXPECT_EQ(byCategory.front(), std::make_pair(QStringLiteral("Stypendium mszalne"), 3000.0));
  const auto byMethod = await(source.totalsByPaymentMethod("p1", kJanStart, kJanEnd));
  EXPECT_NE(std::find(byMethod.begin(), byMethod.end(), std::make_pair(paidIntentionsChannel(), 3000.0)), byMethod.end());
  EXPECT_NE(std::find(byMethod.begin(), byMethod.end(), std::make_pair(QStringLiteral("cash"), 200.0)), byMethod.end());
}

TEST_F(OfferingLocalTest, WritesAreAuditedAsUpsertRaiseTheRevisionAndAreNeverQueued) {
  auto o = offering("a", 10, kJanStart);
  await(source.upsertOffering(o));
  o.amount = 12;
  await(source.upsertOffering(o));
  EXPECT_EQ(local.count("offerings"), 1);
  EXPECT_EQ(audits("upsert"), 2);
  EXPECT_EQ(local.value("SELECT revision FROM offerings WHERE id = 'a'"), "1");
  EXPECT_EQ(local.count("sync_outbox"), 0);

  // An unknown parish or category is refused by the foreign keys and audits nothing.
  EXPECT_ANY_THROW(await(source.upsertOffering(offering("x", 1, kJanStart, "p9"))));
  auto unknownCategory = offering("y", 1, kJanStart);
  unknownCategory.categoryId = "nope";
  EXPECT_ANY_THROW(await(source.upsertOffering(unknownCategory)));
  EXPECT_EQ(audits("upsert"), 2);

  // A stored name that is not a payment method reads as cash.
  local.exec("UPDATE offerings SET payment_method = 'BLIK' WHERE id = 'a'");
  EXPECT_EQ(await(source.getOfferingById("a"))->paymentMethod, "cash");
}

TEST_F(OfferingLocalTest, DeletionMarksTheRowKeepsItReadableAndAuditsOnlyARowThatExists) {
  await(source.upsertOffering(offering("a", 10, kJanStart)));
  local.exec("UPDATE offerings SET is_synced = 1");
  await(source.deleteOffering("a"));
  await(source.deleteOffering("a"));
  await(source.deleteOffering("nobody"));
  const auto stored = await(source.getOfferingById("a"));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->isDeleted);
  EXPECT_FALSE(stored->isSynced);
  EXPECT_EQ(audits("delete"), 2);
  EXPECT_FALSE(await(source.findLive("a")));
}

TEST_F(OfferingLocalTest, MarkingSynchronisedLeavesAChangeMadeAfterTheReadUnsynchronised) {
  await(source.upsertOffering(offering("a", 10, kJanStart)));
  const auto entries = await(source.outgoingEntries({"a"}));
  ASSERT_EQ(entries.size(), 1u) << "a single write queues no entry: the unsynchronised row goes as the back-fill queues it";
  EXPECT_TRUE(entries.front().id.isEmpty());
  // An edit within the same second as the pushed state.
  auto edited = offering("a", 99, kJanStart);
  await(source.upsertOffering(edited));
  EXPECT_EQ(await(source.markDelivered(entries, deliveredAll(entries))), 0);
  EXPECT_EQ(local.value("SELECT is_synced || amount FROM offerings WHERE id = 'a'"), "099.0");
  const auto again = await(source.outgoingEntries({"a"}));
  EXPECT_EQ(await(source.markDelivered(again, deliveredAll(again))), 1);
  EXPECT_TRUE(await(source.outgoingEntries({"a"})).empty()) << "a synchronised row has nothing to send";
}

TEST_F(OfferingLocalTest, ImportMatchesByPaymentReferenceAndMergesOnlyAmountTextsAndDate) {
  const auto uuid = [](const char *name) { return QUuid::createUuidV5(QUuid(), QString::fromLatin1(name)).toString(QUuid::WithoutBraces); };
  auto withRef = offering(uuid("a"), 10, kJanStart);
  withRef.paymentReference = "REF-1";
  withRef.description = "Na organy";
  auto noRef = offering(uuid("b"), 20, kJanStart);
  const auto first = await(source.importOfferings({withRef, noRef}, false));
  EXPECT_EQ(first.stats.inserted, 2);
  EXPECT_EQ(first.insertedIds, QStringList({uuid("a"), uuid("b")}));
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'offerings'"), 2);

  // The same file again, with new ids as a file read afresh gives them.
  auto again = offering(uuid("a2"), 15, kJanStart.addDays(1));
  again.paymentReference = "REF-1";
  again.paymentMethod = "blik";
  again.categoryId.reset();
  auto noRefAgain = offering(uuid("b2"), 20, kJanStart);
  const auto skipped = await(source.importOfferings({again, noRefAgain}, false));
  EXPECT_EQ(skipped.stats.inserted, 1);
  EXPECT_EQ(skipped.stats.duplicates, 1);
  EXPECT_EQ(skipped.insertedIds, QStringList({uuid("b2")}));

  const auto merged = await(source.importOfferings({again}, true));
  EXPECT_EQ(merged.stats.updated, 1);
  EXPECT_TRUE(merged.insertedIds.isEmpty());
  const auto stored = await(source.getOfferingById(uuid("a")));
  ASSERT_TRUE(stored);
  EXPECT_DOUBLE_EQ(stored->amount, 15);
  EXPECT_EQ(stored->offeringDate, kJanStart.addDays(1));
  EXPECT_FALSE(stored->description);
  // Category, method and reference stay.
  EXPECT_EQ(stored->categoryId, "c1");
  EXPECT_EQ(stored->paymentMethod, "cash");
  EXPECT_EQ(local.count("audit_logs", "action = 'update_import'"), 1);
}

// Two stored gifts under one reference: which one the file's gift meant is
// unknown, so it is counted as an error and neither is changed.
TEST_F(OfferingLocalTest, AReferenceTwoStoredGiftsShareIsAnErrorThatChangesNeither) {
  auto first = offering("a", 10, kJanStart);
  first.paymentReference = "REF-2";
  auto second = offering("b", 20, kJanStart);
  second.paymentReference = "REF-2";
  await(source.upsertOffering(first));
  await(source.upsertOffering(second));
  auto incoming = offering(QUuid::createUuid().toString(QUuid::WithoutBraces), 99, kJanStart);
  incoming.paymentReference = "REF-2";
  const auto result = await(source.importOfferings({incoming}, true));
  EXPECT_EQ(result.stats.errors, 1);
  EXPECT_EQ(result.stats.updated + result.stats.inserted, 0);
  EXPECT_EQ(local.count("offerings", "amount = 99"), 0);
}

TEST_F(OfferingLocalTest, ReceivedCopiesKeepAnUnsentLocalChangeAndDropAnotherParishsRows) {
  auto mine = offering("a", 10, kJanStart);
  await(source.upsertOffering(mine));
  auto fromBackend = offering("a", 500, kJanStart);
  fromBackend.isSynced = true;
  auto foreign = offering("f", 70, kJanStart, "p2");
  auto fresh = offering("n", 30, kJanStart);
  await(source.storeReceived({fromBackend, foreign, fresh}, "p1"));
  EXPECT_EQ(local.value("SELECT CAST(amount AS TEXT) FROM offerings WHERE id = 'a'"), "10.0");
  EXPECT_EQ(local.count("offerings", "id = 'f'"), 0);
  EXPECT_EQ(local.value("SELECT is_synced FROM offerings WHERE id = 'n'"), "1");

  // Once the local change is sent, the back end's later copy is taken.
  local.exec("UPDATE offerings SET is_synced = 1 WHERE id = 'a'");
  fromBackend.revision = 5;
  await(source.storeReceived({fromBackend}, "p1"));
  EXPECT_EQ(local.value("SELECT CAST(amount AS TEXT) FROM offerings WHERE id = 'a'"), "500.0");
}

TEST(PaymentMethods, NamesReadExactlyAndLabelsArePolish) {
  EXPECT_EQ(PaymentMethods::fromName("blik"), PaymentMethod::blik);
  for (const char *other : {"BLIK", "card", ""}) EXPECT_EQ(PaymentMethods::fromName(other), PaymentMethod::cash) << other;
  EXPECT_EQ(PaymentMethods::label(PaymentMethod::transfer), "Przelew");
  EXPECT_EQ(PaymentMethods::text(PaymentMethod::stripe), "PaymentMethod.stripe");
  EXPECT_EQ(systemOfferingCategories().size(), 5u);
}

}  // namespace
