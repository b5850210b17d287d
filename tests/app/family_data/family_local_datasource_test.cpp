// The families data source: a household written with its members in one
// transaction, revisions, the search over households and members with its
// cache, deletions and the import's duplicate rule.

#include <gtest/gtest.h>

#include "app/family_data/family_fixture.h"
#include "features/families/data/datasources/family_local_datasource.h"
#include "features/families/data/datasources/family_register.h"
#include "platform/json/json.h"
#include "platform/state/tasks.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Checks the household data source at three levels: the rows it writes, the outbox entries queued
// with them and the answers its search gives. Tests store households through source and read the
// outcome back with plain SQL on local, where is_deleted, is_synced and revision are often joined
// into one text: "101" is deleted, not synchronised, revision 1. The search tests also follow the
// cache through cachedSearches, isCached and narrowedSearches, which belong to one instance, so
// replacing source starts with an empty cache over the same rows.
class FamilyDatasourceTest : public ::testing::Test {
 protected:
  VirtualTime time;
  FamilyDatabase local;
  std::shared_ptr<FamilyLocalDatasourceImpl> source = std::make_shared<FamilyLocalDatasourceImpl>(local.db);

  QStringList namesFound(const QString &query, const QString &parish = QStringLiteral("p1")) {
    QStringList out;
    for (const auto &f : *await(source->searchFamilies(parish, query))) out << f.familyName.value_or(QString());
    return out;
  }
};

TEST_F(FamilyDatasourceTest, AHouseholdAndItsMembersAreStoredTogetherOrNotAtAll) {
  const Family f = household("Rizar");
  await(source->saveFamilyWithMembers(f, {person(f.id, "Jan", "Rizar"), person(f.id, "Anna", "Rizar")}));
  EXPECT_EQ(local.count("families"), 1);
  EXPECT_EQ(local.count("family_members", "family_id = '" + f.id + "' AND parish_id IS NULL"), 2)
      << "a member row keeps no parish of its own";
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'families'"), 1);
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'family_members'"), 2) << "each member its own entry";

  // A member that cannot be stored (its father is nobody) takes the household back with it.
  const Family g = household("Vuzuvazu");
  // Piotr could be stored on his own; the count of 2 below shows that he goes too when Ewa's
  // father is not found.
  FamilyMember broken = person(g.id, "Ewa", "Vuzuvazu");
  broken.fatherMemberId = QStringLiteral("nobody");
  EXPECT_NE(cacheError(source->saveFamilyWithMembers(g, {person(g.id, "Piotr", "Vuzuvazu"), broken})), "");
  EXPECT_EQ(local.count("families", "id = '" + g.id + "'"), 0);
  EXPECT_EQ(local.count("family_members"), 2);
  EXPECT_EQ(local.count("sync_outbox"), 3) << "nothing of the failed write is queued";
}

TEST_F(FamilyDatasourceTest, AnEditRaisesTheRevisionByOneAndKeepsTheDeletionTime) {
  Family f = household("Rizar", "p1", "Polna", "4");
  await(source->addFamily(f));
  // Set by SQL, since f knows nothing of this time. An update that wrote the column from the
  // object would wipe it.
  local.exec("UPDATE families SET deleted_at = 1700000000 WHERE id = '" + f.id + "'");
  f.addressStreet.reset();
  await(source->updateFamily(f));
  // The copy starts from f, whose street is already empty, so the second update does not bring
  // Polna back. The row began at revision 0, and two updates make 2.
  await(source->updateFamily(f.copyWith({.notes = QStringLiteral("kolęda")})));
  EXPECT_EQ(local.value("SELECT revision || '|' || is_synced FROM families WHERE id = ?", {f.id}), "2|0")
      << "a newer copy must not lose to an older remote one";
  EXPECT_EQ(local.value("SELECT deleted_at FROM families WHERE id = ?", {f.id}), "1700000000");
  EXPECT_EQ(local.value("SELECT address_street FROM families WHERE id = ?", {f.id}), "null") << "an emptied field clears";

  FamilyMember m = person(f.id, "Jan", "Rizar");
  await(source->addMember(m));
  await(source->updateMember(m.copyWith({.placeOfBirth = QStringLiteral("Puck")})));
  EXPECT_EQ(local.value("SELECT revision || place_of_birth FROM family_members WHERE id = ?", {m.id}), "1Puck");
}

TEST_F(FamilyDatasourceTest, OutboxPayloadsCarryTheRegistersKeys) {
  Family f = household("Rizar");
  f.attentionRequired = true;
  f.attentionNotes = QStringLiteral("choroba");
  await(source->addFamily(f));
  // One write has been made for this id, so the query has one payload to find. The keys below must
  // be there even with no value: a household without an address sends address_street as null, not
  // as a missing key.
  const Json family = json::parse(local.value("SELECT payload_json FROM sync_outbox WHERE record_id = ?", {f.id}).toUtf8());
  for (const char *key : {"id", "parish_id", "family_name", "address_street", "address_house_number",
                          "address_apartment_number", "address_postal_code", "address_city", "priest_id", "notes",
                          "is_deleted", "is_synced"})
    EXPECT_TRUE(family.contains(key)) << key;
  EXPECT_EQ(family["is_synced"], false);
  EXPECT_TRUE(family["address_street"].is_null()) << "the back end takes no empty text for an absent value";
  EXPECT_EQ(family["attention_required"], true) << "another device keeps the pastoral flag";

  FamilyMember m = person(f.id, "Jan", "Rizar");
  // A leap day at midnight UTC: a conversion through local time could move it to 28 February or 1
  // March.
  m.dateOfBirth = QDateTime(QDate(1980, 2, 29), QTime(0, 0), Qt::UTC);
  await(source->addMember(m));
  const Json member = json::parse(local.value("SELECT payload_json FROM sync_outbox WHERE record_id = ?", {m.id}).toUtf8());
  EXPECT_EQ(member["date_of_birth"], "1980-02-29T00:00:00.000Z");
  EXPECT_TRUE(member["date_of_death"].is_null());
  EXPECT_FALSE(member.contains("parish_id"));
  EXPECT_TRUE(member.contains("updated_at"));
}

TEST_F(FamilyDatasourceTest, SearchLooksThroughHouseholdsAndTheirLiveMembers) {
  // Two households called Rizar in two parishes. The one in p2 must stay out of the answers below,
  // so a list with Rizar twice would mean the parish is not applied.
  const Family rizar = household("Rizar", "p1", "Kościelna"), nowak = household("Nowak"), other = household("Rizar", "p2");
  for (const auto &f : {rizar, nowak, other}) await(source->addFamily(f));
  await(source->addMember(person(nowak.id, "Łucja", "Rizarska")));
  FamilyMember gone = person(nowak.id, "Zenon", "Zapomniany");
  await(source->addMember(gone));
  await(source->deleteMember(gone.id));

  struct Case {
    const char *query;
    QStringList found;
  };
  // The expected names are sorted, Nowak before Rizar. "Riza" gives both: Rizar by its own name,
  // Nowak because its member Łucja is called Rizarska. "Łucja Nowak" takes one word from the
  // member and one from the household, while "Łucja Kościelna" fails because Łucja lives with
  // Nowak and the street is Rizar's.
  const std::vector<Case> cases = {
      {"Riza", {"Nowak", "Rizar"}},          // a household's name and a member's surname
      {"  riza  ", {"Nowak", "Rizar"}},      // trimmed, any case
      {"Łucja", {"Nowak"}},                  // a member's first name with a Polish letter
      {"łucja", {"Nowak"}},                  // in any case
      {"LUCJA", {"Nowak"}},                  // and without its accent
      {"Kościelna", {"Rizar"}},              // the street
      {"koscielna", {"Rizar"}},
      {"Łucja Nowak", {"Nowak"}},            // every word, each in any field of the household
      {"nowak łucja", {"Nowak"}},            // in any order
      {"Łucja Kościelna", {}},               // the words of two households find neither
      {"Ko_cielna", {}},                     // "_" and "%" are letters, not wildcards
      {"Ko%", {}},
      {"Zapomniany", {}},                    // a deleted member finds nothing
      {"   ", {"Nowak", "Rizar"}},           // only spaces: every household
      {"'; DROP TABLE families; --", {}},    // the text is a bound value
  };
  for (const auto &c : cases) {
    // Each case asks the database: no earlier answer to narrow.
    source = std::make_shared<FamilyLocalDatasourceImpl>(local.db);
    EXPECT_EQ(namesFound(QString::fromUtf8(c.query)), c.found) << c.query;
  }
  EXPECT_EQ(local.count("families"), 3);
}

// A search that adds to an earlier one is answered from that one's folded
// texts: the same households, in the same order, as the database's answer.
TEST_F(FamilyDatasourceTest, ASearchNarrowedInMemoryFindsWhatTheDatabaseFinds) {
  Family wojcik = household("Wójcik", "p1", "Łąkowa", "7");
  wojcik.addressCity = QStringLiteral("Gdańsk");
  Family wojciechowski = household("Wojciechowski", "p1", "Polna");
  Family zurek = household("Żurek", "p1", "Łąkowa", "7");
  zurek.notes = QStringLiteral("kolęda 2026\nchory ojciec");
  // household derives the id from name, parish, street and house, so the twin would carry the id
  // of the other Żurek without the next line.
  Family twin = household("Żurek", "p1", "Łąkowa", "7");
  twin.id = familyUuid("twin");
  const Family elsewhere = household("Rizar", "p2");
  for (const auto &f : {wojcik, wojciechowski, zurek, twin, elsewhere}) await(source->addFamily(f));
  await(source->addMember(person(wojcik.id, "Natalia", "Żurek")));
  await(source->addMember(person(wojcik.id, "Jan", "Wójcik")));
  await(source->addMember(person(wojciechowski.id, "Łucja", "Wojciechowska")));
  // The same name as the member of Wójcik, but in p2: the searches in p1 must not find this
  // household, and the last one must find only it.
  await(source->addMember(person(elsewhere.id, "Natalia", "Żurek")));
  FamilyMember gone = person(wojciechowski.id, "Zenon", "Żurawski");
  await(source->addMember(gone));
  await(source->deleteMember(gone.id));

  const auto ids = [](const FamilyList &list) {
    QStringList out;
    for (const auto &f : *list) out << f.id;
    return out;
  };
  struct Case {
    const char *before;
    const char *query;
  };
  // The answer to before has to hold the households that query finds. "Łąk" finds the three
  // households in Łąkowa, and adding "gdańsk" leaves Wójcik alone, as only it has a city.
  // "łąkowagdańsk" finds nothing, though street and city would give that text if the fields were
  // joined without a break.
  const std::vector<Case> cases = {
      {"w", "wó"},                      // a letter typed, accents folded
      {"Wo", "WOJCIK"},                 // any case
      {"ż", "Żurek"},                   // a household's name and a member's surname
      {"żurek", "Natalia Żurek"},       // a word more, each in another field
      {"natalia", "żurek natalia"},     // in any order
      {"Łąk", "łąkowa gdańsk"},         // street and city of one household only
      {"łąkowa", "łąkowa natalia"},     // a member's name beside the household's street
      {"   ", "zura"},                  // every household narrowed; a deleted member finds nothing
      {"kol", "kolęda 2026"},           // the notes, their first line
      {"chory", "chory 2026"},          // and across their lines
      {"łąkowa", "łąkowagdańsk"},       // a word never spans two fields
      {"wojc", "wojciechowska łucja"},  // the member whose surname differs from the household's
      {"ż", "żurek wójcik"},            // the household's name and its member's surname
      {"łąkowa", "łąkowa łucja"},       // the words of two households find neither
  };
  for (const auto &c : cases) {
    // A fresh instance has no earlier answer, so this is the database's own result, the measure
    // for the narrowed one.
    auto asked = std::make_shared<FamilyLocalDatasourceImpl>(local.db);
    const QStringList expected = ids(await(asked->searchFamilies("p1", QString::fromUtf8(c.query))));
    await(source->searchFamilies("p1", QString::fromUtf8(c.before)));
    // Read after the search for before, which may itself be narrowed from a previous case's
    // answer: "Wo" extends the "w" asked in the first case. Only the step made by query counts.
    const int narrowed = source->narrowedSearches();
    EXPECT_EQ(ids(await(source->searchFamilies("p1", QString::fromUtf8(c.query)))), expected) << c.query;
    EXPECT_EQ(source->narrowedSearches(), narrowed + 1) << c.query << " answered in memory";
  }
  // Wójcik comes first by name and is found through its member Natalia Żurek. The two others tie,
  // and sorting their lowercase hexadecimal ids as text gives the order expected of the database.
  QStringList tied{zurek.id, twin.id};
  std::sort(tied.begin(), tied.end());
  EXPECT_EQ(ids(await(source->searchFamilies("p1", "Żurek"))), QStringList{wojcik.id} + tied)
      << "one name and address ordered by id";

  // Another parish's search asks the database.
  const int narrowed = source->narrowedSearches();
  EXPECT_EQ(ids(await(source->searchFamilies("p2", "natalia żurek"))), QStringList{elsewhere.id});
  EXPECT_EQ(source->narrowedSearches(), narrowed);
}

// An answer cut by the limit does not hold every household of a narrower
// search, so that one asks the database.
TEST_F(FamilyDatasourceTest, AnAnswerCutByTheLimitIsNotNarrowed) {
  // Counting from 0 up to and including the limit gives one row more than an answer may hold,
  // which is enough to have it cut.
  local.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO families (id, parish_id, family_name, created_at, updated_at) "
                            "SELECT 'f' || i, 'p1', 'Rodzina ' || i, 0, 0 FROM n")
                 .arg(FamilyLocalDatasourceImpl::kFamiliesLimit));
  EXPECT_EQ(await(source->searchFamilies("p1", "Rodzina"))->size(), std::size_t(FamilyLocalDatasourceImpl::kFamiliesLimit));
  // "Rodzina 999" comes last by name, past the limit.
  const auto last = await(source->searchFamilies("p1", "Rodzina 999"));
  ASSERT_EQ(last->size(), 5u) << "999, 1999, 2999, 3999 and 4999";
  EXPECT_EQ(last->back().familyName, "Rodzina 999");
  EXPECT_EQ(source->narrowedSearches(), 0);
  // A whole answer narrows.
  EXPECT_EQ(await(source->searchFamilies("p1", "Rodzina 9999"))->size(), 0u);
  EXPECT_EQ(source->narrowedSearches(), 1);
}

// A search read before a write is not kept for the searches after it.
TEST_F(FamilyDatasourceTest, ASearchReadBeforeAWriteIsNotCached) {
  await(source->addFamily(household("Rizar")));
  // The test starts the search without awaiting it, so the write below can overtake it. source
  // goes in as a parameter because a coroutine keeps its parameters in its own frame, while
  // captures would die with the lambda at the end of this statement.
  platform::state::detach([](std::shared_ptr<FamilyLocalDatasourceImpl> s) -> QCoro::Task<> {
    auto searching = s->searchFamilies("p1", "Riz");
    co_await searching;
  }(source));
  await(source->addFamily(household("Rizarowie")));
  EXPECT_FALSE(source->isCached("p1", "Riz"));
  EXPECT_EQ(namesFound("Riz"), (QStringList{"Rizar", "Rizarowie"}));
  EXPECT_EQ(namesFound("Riza"), (QStringList{"Rizar", "Rizarowie"}));
}

TEST_F(FamilyDatasourceTest, TheSearchCacheKeepsFiftyQueriesAndEveryWriteEmptiesIt) {
  await(source->addFamily(household("Rizar")));
  // The numbers 0 to 50 are 51 different queries, one more than fits, so the last pushes out "0".
  for (int i = 0; i < 51; ++i) await(source->searchFamilies("p1", QString::number(i)));
  EXPECT_EQ(source->cachedSearches(), 50);
  EXPECT_FALSE(source->isCached("p1", "0")) << "the first in goes first";
  EXPECT_TRUE(source->isCached("p1", "1"));
  EXPECT_EQ(namesFound("Riz"), QStringList{"Rizar"});
  // "Riz" was just put in the cache with Rizar alone; the write has to drop it, or the last check
  // would get the old answer.
  await(source->addFamily(household("Rizarowie")));
  EXPECT_EQ(source->cachedSearches(), 0);
  EXPECT_EQ(namesFound("Riz"), (QStringList{"Rizar", "Rizarowie"})) << "no stale answer after a write";
}

TEST_F(FamilyDatasourceTest, DeletionsMarkTheRowsAndAnAddOfTheIdBringsItBack) {
  const Family f = household("Rizar");
  const FamilyMember jan = person(f.id, "Jan", "Rizar"), ewa = person(f.id, "Ewa", "Rizar"),
                     gone = person(f.id, "Piotr", "Rizar");
  await(source->saveFamilyWithMembers(f, {jan, ewa, gone}));
  // His own deletion raises Piotr's revision to 1. A household deletion that marked him again
  // would make it 2.
  await(source->deleteMember(gone.id));
  const Family other = household("Kowal");
  await(source->saveFamilyWithMembers(other, {person(other.id, "Adam", "Kowal")}));
  await(source->deleteFamily(f.id));
  EXPECT_EQ(local.value("SELECT is_deleted || is_synced || revision FROM families WHERE id = ?", {f.id}), "101");
  // The household's live members are marked as it is: deleted, unsynchronised, their revision raised.
  for (const auto &m : {jan, ewa})
    EXPECT_EQ(local.value("SELECT is_deleted || is_synced || revision FROM family_members WHERE id = ?", {m.id}), "101")
        << m.firstName.toStdString();
  EXPECT_EQ(local.value("SELECT revision FROM family_members WHERE id = ?", {gone.id}), "1")
      << "a member deleted before is not marked again";
  EXPECT_EQ(local.count("family_members", "is_deleted = 0"), 1) << "another household's member stays";
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'families' AND json_extract(payload_json, '$.is_deleted') = 1"), 1);
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'family_members' AND json_extract(payload_json, '$.is_deleted') = 1"),
            3)
      << "the two live members queued as deleted, beside the one deleted before";
  ASSERT_TRUE(await(source->getFamilyById(f.id)).has_value()) << "a deleted household is still found";
  EXPECT_TRUE(await(source->getFamilyById(f.id))->isDeleted);

  // The add meets the deleted row with this id and writes over it, clearing the mark, instead of
  // failing on the duplicate key.
  await(source->addFamily(f.copyWith({.notes = QStringLiteral("wrócili")})));
  EXPECT_EQ(local.value("SELECT is_deleted || notes FROM families WHERE id = ?", {f.id}), "0wrócili");

  const int queued = local.count("sync_outbox");
  await(source->deleteFamily(familyUuid("nobody")));
  await(source->deleteMultipleFamilies({}));
  EXPECT_EQ(local.count("sync_outbox"), queued) << "nothing to delete writes nothing";

  const Family g = household("Nowak"), h = household("Ridiz", "p2");
  await(source->addFamily(g));
  await(source->addFamily(h));
  await(source->addMember(person(h.id, "Ola", "Ridiz")));
  await(source->deleteMultipleFamilies({f.id, g.id, h.id}));
  EXPECT_EQ(local.count("families", "is_deleted = 1"), 3) << "the households of every parish named";
  EXPECT_EQ(local.count("family_members", "is_deleted = 0"), 1) << "the members of the households deleted go with them";
  EXPECT_EQ(local.value("SELECT is_deleted || is_synced || revision FROM family_members WHERE id = ?",
                        {person(h.id, "Ola", "Ridiz").id}),
            "101");
  // f has been deleted twice by now, g and h once. Three entries, not four, show that the queue
  // holds the latest state of f and not both deletions.
  EXPECT_EQ(local.count("sync_outbox", "table_name = 'families' AND json_extract(payload_json, '$.is_deleted') = 1"), 3);
}

TEST_F(FamilyDatasourceTest, ImportCountsInsertsDuplicatesOverwritesAndErrors) {
  const Family stored = household("Rizar", "p1", "Polna", "4");
  const Family deleted = household("Nowak");
  await(source->addFamily(stored));
  await(source->addFamily(deleted));
  await(source->deleteFamily(deleted.id));
  await(source->addFamily(household("Vod", "p1", "Długa")));
  await(source->addFamily(household("Vod", "p1", "Krótka")));

  Family sameByName = household("Rizar", "p1", "Polna", "4");
  sameByName.id = familyUuid("file-1");
  Family secondSame = sameByName;
  secondSame.id = familyUuid("file-2");
  // No id and no house number: it still counts as a duplicate, since a Rizar in Polna fits one
  // stored household.
  Family noId = household("Rizar");
  noId.id.clear();
  noId.addressStreet = QStringLiteral("Polna");
  // A Vod without a street fits both stored ones, Długa and Krótka, so neither can be chosen.
  Family ambiguous = household("Vod");
  ambiguous.id = familyUuid("file-3");
  // Six households, six outcomes: Nowy is inserted, the three Rizar entries are duplicates, the
  // deleted Nowak and the ambiguous Vod are errors. The last argument, false, turns overwriting
  // off.
  const auto counted = await(source->addMultipleWithStats(
      {sameByName, secondSame, deleted.copyWith({.isDeleted = false}), ambiguous, noId, household("Nowy")}, false));
  EXPECT_EQ(counted.counts(), (ImportStats{1, 0, 2, 3, 0, {}}))
      << "two duplicates of one household and one by name only; a deleted id and two matches are errors";

  // The entry brings an id of its own, but the notes go into the row it matches by name and
  // address, whose revision rises from 0 to 1.
  Family changed = sameByName;
  changed.notes = QStringLiteral("z pliku");
  const auto overwritten = await(source->addMultipleWithStats({changed}, true));
  EXPECT_EQ(overwritten.counts(), (ImportStats{0, 1, 0, 0, 0, {}}));
  EXPECT_EQ(local.value("SELECT notes || '|' || revision FROM families WHERE id = ?", {stored.id}), "z pliku|1")
      << "the stored household keeps its id";
  EXPECT_EQ(local.count("families", "id = '" + sameByName.id + "'"), 0);
}

TEST_F(FamilyDatasourceTest, WatchesFollowTheTables) {
  const Family f = household("Rizar", "p1", "B"), g = household("Nowak", "p1", "A");
  std::vector<Family> families;
  auto sub = source->watchFamilies("p1").listen([&](const std::vector<Family> &l) { families = l; });
  std::vector<FamilyMember> members;
  auto subMembers = source->watchMembers(f.id).listen([&](const std::vector<FamilyMember> &l) { members = l; });
  // Both pairs go in against the expected order, so neither list can pass by order of insertion.
  await(source->addFamily(f));
  await(source->addFamily(g));
  await(source->addMember(person(f.id, "Jan", "Zet")));
  await(source->addMember(person(f.id, "Anna", "Alfa")));
  ASSERT_TRUE(processEventsUntil([&] { return families.size() == 2 && members.size() == 2; }));
  EXPECT_EQ(families[0].id, g.id) << "by street";
  EXPECT_EQ(members[0].lastName, "Alfa") << "by last name";
  sub.cancel();
  subMembers.cancel();
}

}  // namespace
