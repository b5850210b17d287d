// The remote row shape both ways: the per-table rules, and a round trip
// local -> remote -> local over the column list of every local table.

#include <gtest/gtest.h>

#include <QSet>

#include "core/sync/sync_schema_mapper.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "local_columns.h"
#include "support/test_support.h"

using namespace sarvel;

namespace {

using ColumnKind = sarvel::test::Kind;

// Expected text wherever a rule falls back to the current time, such as a marriage without a date.
// The comparison is by exact string, so the milliseconds and the Z matter, and it holds only while
// the fixture keeps the virtual clock in place.
const char *kNow = "2026-01-15T09:00:00.000Z";  // the virtual clock's start

// Gives a column a fixed, non-null value that depends on its kind, so a column lost on the way
// shows up as missing instead of passing for an empty one.
Json sampleValue(const sarvel::test::Column &c) {
  switch (c.kind) {
    // The column's name is part of the value: last_name would hold "last_name-v", so text that
    // lands in the wrong column no longer compares equal.
    case ColumnKind::Text: return std::string(c.name) + "-v";
    // The round trip test relies on this number: it expects the revision to leave as 7.
    case ColumnKind::Integer: return 7;
    case ColumnKind::Real: return 12.5;
    // This also makes a sampled is_deleted true, which is why the round trip test resets it before
    // mapping.
    case ColumnKind::Boolean: return true;
    case ColumnKind::DateTime: return "2024-05-12T10:00:00.000Z";
    // A list stays a JSON array in the local row; stored() turns only objects into text.
    case ColumnKind::List: return Json::array({"2024-04-07T00:00:00.000Z"});
    // An object goes in, but its JSON text is expected back, so this column is compared through
    // stored().
    case ColumnKind::Map: return Json{{"baptisms", true}, {"intentions", false}};
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new kind is added without a sample.
  return nullptr;
}

// Builds a complete local row by walking the column list, so a column added to a table's list
// enters both tests that use the row without further edits here.
Json sampleRow(const sarvel::test::LocalTable &t) {
  Json row = Json::object();
  for (const auto &c : t.columns) row[c.name] = sampleValue(c);
  return row;
}

// The value a local column holds once stored (maps as their JSON text).
Json stored(const Json &v) { return v.is_object() ? Json(v.dump()) : v; }

// Pairs a table with its exceptions to the round trip, under their local column names. A new local
// table needs an entry here, even if only for is_synced, or the round trip test stops at it.
struct Travel {
  const char *table;
  std::set<std::string> stayLocal;  // columns that never reach the back end
};

// Columns the remote shape never carries; everything else must come back.
const Travel kTravel[] = {
    {"parishes",
     {"is_synced", "parish_id", "is_deleted", "deleted_at", "revision", "updated_by", "city", "postal_code",
      "phone_number", "email", "website", "office_hours"}},
    {"parish_configurations",
     {"is_synced", "short_name", "stripe_publishable_key", "stripe_secret_key", "stripe_webhook_secret"}},
    {"priests", {"is_synced"}},
    {"intention_types", {"is_synced"}},
    {"intentions", {"is_synced"}},
    {"offerings", {"is_synced"}},
    {"newsletter_campaigns", {"is_synced"}},
    {"baptisms", {"is_synced"}},
    {"marriages", {"is_synced"}},
    {"confirmations", {"is_synced"}},
    {"first_communions", {"is_synced"}},
    {"funerals", {"is_synced", "priest_title"}},
    {"families", {"is_synced"}},
    {"family_members", {"is_synced"}},
    {"family_roles", {"is_synced"}},
};

// Holds the virtual clock for the length of one test. GoogleTest builds a new fixture object for
// each test, so no test inherits a clock another one has moved.
class RowShapeTest : public ::testing::Test {
 protected:
  sarvel::test::VirtualTime time_;
};

}  // namespace

// Feeds the output of prepareRowForUpsert straight into mapRemoteToLocal, with no back end in
// between. A column passes only if the second mapping undoes the first, so a rename on one side
// needs its counterpart on the other, or an entry in kTravel.
TEST_F(RowShapeTest, RoundTripKeepsEveryColumnThatTravels) {
  for (const auto &table : sarvel::test::localTables()) {
    SCOPED_TRACE(table.name);
    const Travel *travel = nullptr;
    // Both names are C strings; building a std::string makes the comparison one of content and not
    // of pointers.
    for (const auto &t : kTravel)
      if (table.name == std::string(t.table)) travel = &t;
    // Stops the whole test and not just this table, because the pointer is dereferenced for each
    // column below.
    ASSERT_NE(travel, nullptr);

    Json local = sampleRow(table);
    // With the sampled true the row would be cut down to its deletion columns and the others could
    // not come back. The contains check keeps the line from adding the column to a table that
    // lacks it.
    if (local.contains("is_deleted")) local["is_deleted"] = false;  // a deletion travels narrowed, below
    // The sample row already has its updated_by filled where the table has that column, so
    // "device-1" must not replace it; the comparison below would show it.
    const Json remote = SupabasePostgrestApi::prepareRowForUpsert(table.name, local, QStringLiteral("device-1"));
    const Json back = SyncSchemaMapper::mapRemoteToLocal(table.name, remote);

    for (const auto &c : table.columns) {
      const bool travels = !travel->stayLocal.count(c.name);
      if (travels) {
        // Must come before the lookup: back is const, and operator[] on a const object may not be
        // used with a missing key.
        ASSERT_TRUE(back.contains(c.name)) << c.name;
        // For a map column the right side is text: the sample map is expected as
        // {"baptisms":true,"intentions":false} in string form.
        EXPECT_EQ(back[c.name], stored(local[c.name])) << c.name;
      } else if (back.contains(c.name) && !back[c.name].is_null()) {
        // Only the defaults that a new local row needs may come back.
        EXPECT_EQ(table.name, std::string("parishes")) << c.name;
        // A parish's city may return as "" and its is_deleted as false. Getting "city-v" back
        // would mean that the value had travelled after all.
        EXPECT_TRUE(back[c.name] == Json("") || back[c.name] == Json(false)) << c.name;
      }
    }
    // Bookkeeping never leaves the device; the revision does.
    EXPECT_FALSE(remote.contains("is_synced"));
    // The parishes entry in kTravel lists revision among the columns that stay local, so there is
    // nothing to expect for that table.
    if (table.name != std::string("parishes")) {
      // The null default turns a missing revision into a failed comparison instead of an
      // exception.
      EXPECT_EQ(remote.value("revision", Json()), Json(7));
    }
  }
}

// Starts from a full row, so any column that slips through the narrowing appears as an extra key.
// Values are not compared here, only which keys are sent.
TEST_F(RowShapeTest, ADeletionCarriesTheDeletionsColumnsOnly) {
  for (const auto &table : sarvel::test::localTables()) {
    // For parishes is_deleted itself stays local, so a deletion cannot be expressed in that
    // table's remote row.
    if (table.name == std::string("parishes")) continue;
    SCOPED_TRACE(table.name);
    Json local = sampleRow(table);
    // Sets the mark even where the table's list has no such column, since it is what selects the
    // narrowed shape.
    local["is_deleted"] = true;
    const Json remote = SupabasePostgrestApi::prepareRowForUpsert(table.name, local, QStringLiteral("device-1"));
    std::set<std::string> keys;
    for (auto it = remote.begin(); it != remote.end(); ++it) keys.insert(it.key());
    // These three are expected for each table tested; updated_by is among them even if the local
    // row has none, because the device id then fills it.
    std::set<std::string> expected = {"id", "is_deleted", "updated_by"};
    // These are expected only if the local row had them: a table without deleted_at must send
    // none, not a null or a default.
    for (const char *k : {"parish_id", "deleted_at", "updated_at", "revision"})
      if (local.contains(k)) expected.insert(k);
    // Comparing whole sets catches both a missing key and one too many.
    EXPECT_EQ(keys, expected);
  }
  // A register's deletion payload gets no default on the way (no marriage date).
  const Json marriage = SupabasePostgrestApi::prepareRowForUpsert(
      "marriages", Json{{"id", "m1"}, {"parish_id", "p1"}, {"is_deleted", true}, {"updated_at", "2026-01-01T00:00:00.000Z"}},
      "dev");
  // A live marriage without a date gets created_at or the current time, as the rules below show.
  // On a deletion that default would travel as if it were the real date, so neither of its names
  // may appear.
  EXPECT_FALSE(marriage.contains("marriage_date"));
  EXPECT_FALSE(marriage.contains("date_of_marriage"));
}

TEST_F(RowShapeTest, OutboxKeysNeverLeaveAndAuthorIsFilled) {
  // Mixes queue bookkeeping with real columns, in snake and camel case. The null updated_by is
  // deliberate: it must count as not filled.
  Json row = {{"id", "r1"},        {"_op", "upsert"}, {"_req_id", "q"}, {"_queued_at", "t"}, {"_backfilled", true},
              {"request_id", "q"}, {"is_synced", false}, {"isSynced", false}, {"rowid", 3}, {"revision", 7},
              {"parishId", "p1"},  {"updated_by", nullptr}};
  const Json out = SupabasePostgrestApi::prepareRowForUpsert("priests", row, "dev-9");
  for (const char *k : {"_op", "_req_id", "_queued_at", "_backfilled", "request_id", "is_synced", "isSynced", "rowid"})
    EXPECT_FALSE(out.contains(k)) << k;
  // Only parishId was given, so the snake case name is derived from it, while the original key
  // stays in the output as well.
  EXPECT_EQ(out["parish_id"], "p1");
  EXPECT_EQ(out["parishId"], "p1");
  EXPECT_EQ(out["updated_by"], "dev-9");
  EXPECT_EQ(out["revision"], 7);

  // Now the key is present but null while parishId still says "p1". Presence decides: the null is
  // kept and not replaced, unlike a null updated_by, which gets the device id.
  row["parish_id"] = nullptr;
  row["updated_by"] = "u1";
  const Json kept = SupabasePostgrestApi::prepareRowForUpsert("priests", row, "dev-9");
  EXPECT_TRUE(kept["parish_id"].is_null());
  EXPECT_EQ(kept["updated_by"], "u1");

  // The row carries "u1" at this point, so for this table an author already set is removed, not
  // merely left unfilled.
  EXPECT_FALSE(SupabasePostgrestApi::prepareRowForUpsert("support_tickets", row, "dev-9").contains("updated_by"));
}

// One case per rule of the local-to-remote shape: input, expected members, absent members.
TEST_F(RowShapeTest, LocalToRemoteRules) {
  // The members of expect form a subset: a result may hold more than a case names, so whatever
  // must not be sent has to be listed in absent.
  struct Case {
    const char *name;
    const char *table;
    Json in;
    Json expect;
    std::vector<const char *> absent;
  };
  // Some values worked through: time "7" gives 07:00, "18:xx" keeps the hour and takes minute 00,
  // and a date written "12.05.2024" is not read, so the clock's time is used.
  // "data:,hello%20there" names no type and becomes text/plain, its decoded text stored as base64.
  // Where two sources compete, priest_performing wins over given_by and is sent under both
  // minister and given_by.
  const std::vector<Case> cases = {
      {"marriage date empty falls to created_at", "marriages",
       {{"date_of_marriage", ""}, {"created_at", "2024-01-02T00:00:00.000Z"}},
       {{"marriage_date", "2024-01-02T00:00:00.000Z"}, {"date_of_marriage", "2024-01-02T00:00:00.000Z"},
        {"series_number", ""}},
       {}},
      {"marriage date empty without created_at is now", "marriages", {{"date_of_marriage", ""}},
       {{"marriage_date", kNow}}, {}},
      {"marriage witnesses from the payload names", "marriages",
       {{"husband_witness", "Jan"}, {"wife_witness", "Ewa"}},
       {{"groom_witness", "Jan"}, {"bride_witness", "Ewa"}},
       {"husband_witness", "wife_witness", "husband_witness_name", "wife_witness_name"}},
      {"marriage witnesses from the column names", "marriages",
       {{"husband_witness_name", "Jan"}, {"wife_witness_name", "Ewa"}},
       {{"groom_witness", "Jan"}, {"bride_witness", "Ewa"}},
       {"husband_witness", "wife_witness", "husband_witness_name", "wife_witness_name"}},
      {"marriage minister from given_by, the banns list travels", "marriages",
       {{"given_by", "ks. Adam"}, {"banns_published_dates", Json::array({"2024-05-05T00:00:00.000"})},
        {"bannsPublishedDates", 1}, {"banns_published_dates_end", 2}, {"certificate_number", 12}},
       {{"minister", "ks. Adam"}, {"given_by", "ks. Adam"}, {"document_number", "12"},
        {"banns_published_dates", Json::array({"2024-05-05T00:00:00.000"})}},
       {"bannsPublishedDates", "banns_published_dates_end", "certificate_number"}},
      {"marriage without a banns list leaves the back end's; the priest under both names", "marriages",
       {{"banns_published_dates", nullptr}, {"priest_performing", "ks. Jan"}, {"given_by", "ks. stary"}},
       {{"minister", "ks. Jan"}, {"given_by", "ks. Jan"}},
       {"banns_published_dates", "priest_performing"}},
      {"confirmation series defaults to N/A", "confirmations", {{"witness", "W"}},
       {{"series_number", "N/A"}, {"witness1", "W"}, {"witness2", ""}, {"confirmation_date", kNow}}, {"witness"}},
      {"confirmation place under the other name", "confirmations", {{"confirmation_place", "Kraków"}},
       {{"place_of_confirmation", "Kraków"}}, {"confirmation_place"}},
      {"baptism minister from last name only", "baptisms",
       {{"priest_first_name", ""}, {"priest_last_name", "Rizar"}},
       {{"minister", "Rizar"}, {"minister_first_name", ""}, {"minister_last_name", "Rizar"},
        {"minister_title", nullptr}, {"place_of_baptism", ""}, {"document_number", ""}},
       {"priest_first_name", "priest_last_name", "priest_title", "priest_entries"}},
      {"funeral names joined", "funerals",
       {{"deceased_first_name", "Anna"}, {"deceased_last_name", "Nowak"}, {"place_of_burial", ""},
        {"burial_place", "Cmentarz"}, {"minister_title", "ks."}},
       {{"deceased_name", "Anna Nowak"}, {"place_of_burial", "Cmentarz"}, {"place_of_funeral", ""}},
       {"burial_place", "minister_title"}},
      {"funeral priest and act number under the shared names", "funerals",
       {{"priest_performing", "ks. Jan"}, {"funeral_act_number", "Z/3"}, {"priest_title", "ks."}},
       {{"minister", "ks. Jan"}, {"document_number", "Z/3"}, {"place_of_burial", ""}, {"deceased_name", ""}},
       {"priest_performing", "funeral_act_number", "priest_title"}},
      {"first communion by local columns", "first_communions", {{"certificate_number", "C1"}},
       {{"document_number", ""}, {"certificate_number", "C1"}}, {}},
      {"intention at seven", "intentions",
       {{"intention_date", "2024-05-12"}, {"time", "7"}, {"description", "Za zmarłych"}},
       {{"intention_date_time", "2024-05-12T07:00:00.000Z"}, {"content", "Za zmarłych"}}, {"description"}},
      {"intention minute not a number", "intentions",
       {{"intention_date", "2024-05-12T00:00:00.000Z"}, {"time", "18:xx"}},
       {{"intention_date_time", "2024-05-12T18:00:00.000Z"}, {"content", ""}}, {}},
      {"intention time from intention_time", "intentions",
       {{"intention_date", "2024-05-12"}, {"intention_time", "18:30"}},
       {{"intention_date_time", "2024-05-12T18:30:00.000Z"}}, {}},
      {"intention date written day first", "intentions", {{"intention_date", "12.05.2024"}, {"time", "18:30"}},
       {{"intention_date_time", kNow}}, {}},
      {"configuration modules map as text", "parish_configurations",
       {{"modules_enabled", {{"baptisms", true}}}, {"short_name", "x"}, {"stripe_secret_key", "sk"}},
       {{"modules_enabled_json", "{\"baptisms\":true}"}}, {"modules_enabled", "short_name", "stripe_secret_key"}},
      {"configuration logo data URI", "parish_configurations", {{"logo_path", "data:image/png;base64,iVBORw0KGgo="}},
       {{"logo_path", nullptr}, {"logo_mime", "image/png"}, {"logo_data", "iVBORw0KGgo="}}, {}},
      {"configuration signature data in the data key", "parish_configurations",
       {{"signature_path", "signatures/a.png"}, {"signature_data", "data:,hello%20there"}},
       {{"signature_path", "signatures/a.png"}, {"signature_mime", "text/plain"}, {"signature_data", "aGVsbG8gdGhlcmU="}},
       {}},
      {"configuration broken data URI left alone", "parish_configurations", {{"logo_path", "data:image/png;base64,@@@"}},
       {{"logo_path", "data:image/png;base64,@@@"}}, {"logo_data", "logo_mime"}},
      {"family with its name and priest", "families", {{"family_name", "Kowalscy"}, {"priest_id", "p"}, {"notes", "n"}},
       {{"family_name", "Kowalscy"}, {"priest_id", "p"}, {"notes", "n"}}, {}},
      {"family member with every column", "family_members",
       {{"member_role", "head"}, {"first_name", "Jan"}, {"place_of_birth", "Toruń"}, {"is_deceased", true},
        {"date_of_death", "2024-01-02T00:00:00.000Z"}, {"wedding_date", "2000-06-10T00:00:00.000Z"},
        {"marriage_type", "sakramentalny"}},
       {{"member_role", "head"}, {"first_name", "Jan"}, {"place_of_birth", "Toruń"}, {"is_deceased", true},
        {"date_of_death", "2024-01-02T00:00:00.000Z"}, {"wedding_date", "2000-06-10T00:00:00.000Z"},
        {"marriage_type", "sakramentalny"}},
       {}},
      {"parish narrowed", "parishes",
       {{"id", "p1"}, {"name", "N"}, {"pastor_id", "x"}, {"parish_id", "p1"}, {"city", "C"},
        {"created_at", "a"}, {"updated_at", "b"}},
       {{"id", "p1"}, {"name", "N"}, {"pastor_id", "x"}, {"created_at", "a"}, {"updated_at", "b"}},
       {"parish_id", "city", "updated_by"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const Json out = SupabasePostgrestApi::prepareRowForUpsert(c.table, c.in, "dev-1");
    for (auto it = c.expect.begin(); it != c.expect.end(); ++it) {
      // A missing key ends the test here, so the cases after it do not run; a wrong value below
      // only records a failure and goes on.
      ASSERT_TRUE(out.contains(it.key())) << it.key();
      // An expected null means the key must be sent with null, as for logo_path once its data URI
      // is split; that differs from a key listed in absent.
      EXPECT_EQ(out[it.key()], it.value()) << it.key();
    }
    // Looks at the key and not the value, so a null fails too. That matters for
    // banns_published_dates: a null sent along could overwrite the list the back end holds.
    for (const char *k : c.absent) EXPECT_FALSE(out.contains(k)) << k;
  }
}

// The opposite direction alone, with hand-written remote rows. This covers input that a round trip
// never produces, such as missing columns, both names present at once and dates that do not parse.
TEST_F(RowShapeTest, RemoteToLocalRules) {
  struct Case {
    const char *name;
    const char *table;
    Json in;
    Json expect;
    std::vector<const char *> absent;
  };
  // Names split at the first space: "Jan Maria Rokita" gives "Jan" and "Maria Rokita", while
  // "Zofia" leaves the last name "". A filled local name wins over the remote one, but a null does
  // not, so "D2" replaces the null date_of_marriage. For 20:30:00.123456+02:00 the time keeps the
  // written 20:30, while intention_date moves to UTC as 18:30:00.123Z. With "jutro" no date or
  // time column is made, yet content still becomes description.
  const std::vector<Case> cases = {
      {"baptism minister of three words", "baptisms",
       {{"document_number", "12/2024"}, {"minister", "Jan Maria Rokita"}},
       {{"baptism_number", "12/2024"}, {"priest_first_name", "Jan"}, {"priest_last_name", "Maria Rokita"},
        {"parents_connection_type", "married"}, {"father_religion", ""}},
       {"minister", "document_number"}},
      {"baptism keeps its priest", "baptisms",
       {{"priest_first_name", "Piotr"}, {"minister_last_name", "Nowak"}, {"minister", "X Y"},
        {"parents_connection_type", "other"}},
       {{"priest_first_name", "Piotr"}, {"priest_last_name", "Nowak"}, {"parents_connection_type", "other"}},
       {"minister_last_name"}},
      {"funeral single-word name", "funerals", {{"deceased_name", "Zofia"}},
       {{"deceased_first_name", "Zofia"}, {"deceased_last_name", ""}, {"funeral_act_number", ""}},
       {"deceased_name"}},
      {"funeral names already filled", "funerals",
       {{"deceased_first_name", "Anna"}, {"deceased_last_name", "Nowak"}, {"deceased_name", "Other Person"},
        {"place_of_burial", "C"}, {"minister", "M"}},
       {{"deceased_first_name", "Anna"}, {"deceased_last_name", "Nowak"}, {"burial_place", "C"},
        {"priest_performing", "M"}},
       {"deceased_name", "place_of_burial", "minister"}},
      {"marriage back to local names", "marriages",
       {{"document_number", "M1"}, {"groom_witness", "G"}, {"bride_witness", "B"}, {"marriage_date", "D"},
        {"minister", "ks"}, {"place_of_marriage", "P"}, {"given_by", "ks"}},
       {{"certificate_number", "M1"}, {"husband_witness_name", "G"}, {"wife_witness_name", "B"},
        {"date_of_marriage", "D"}, {"place_of_marriage", "P"}, {"given_by", "ks"}, {"husband_first_name", ""}},
       {"document_number", "groom_witness", "bride_witness", "marriage_date", "minister"}},
      {"marriage date under the name this application writes, no banns list kept out", "marriages",
       {{"marriage_date", "D2"}, {"date_of_marriage", nullptr}, {"banns_published_dates", nullptr}},
       {{"date_of_marriage", "D2"}},
       {"marriage_date", "banns_published_dates"}},
      {"confirmation keeps its place", "confirmations",
       {{"document_number", "C1"}, {"minister", "bp"}, {"witness1", "W"}, {"place_of_confirmation", "K"},
        {"confirmation_date", "D"}},
       {{"certificate_number", "C1"}, {"bishop_performing", "bp"}, {"witness_name", "W"},
        {"place_of_confirmation", "K"}, {"date_of_confirmation", "D"}},
       {"document_number", "minister", "witness1", "confirmation_date"}},
      {"first communion defaults", "first_communions", {{"document_number", "F1"}},
       {{"communion_number", "F1"}, {"first_name", ""}, {"last_name", ""}}, {"document_number"}},
      {"intention at 18:30 UTC", "intentions",
       {{"intention_date_time", "2024-05-12T18:30:00+00:00"}, {"content", "Za zmarłych"}},
       {{"time", "18:30"}, {"intention_time", "18:30"}, {"intention_date", "2024-05-12T18:30:00.000Z"},
        {"description", "Za zmarłych"}},
       {"content"}},
      {"intention in a named zone", "intentions", {{"intention_date_time", "2024-05-12T20:30:00.123456+02:00"}},
       {{"time", "20:30"}, {"intention_date", "2024-05-12T18:30:00.123Z"}}, {}},
      {"intention that does not parse", "intentions",
       {{"intention_date_time", "jutro"}, {"content", "C"}, {"ordered_by", "O"}},
       {{"description", "C"}, {"ordered_by", "O"}}, {"time", "intention_time", "intention_date", "content"}},
      {"configuration modules object", "parish_configurations", {{"modules_enabled_json", {{"a", true}}}},
       {{"modules_enabled_json", "{\"a\":true}"}}, {}},
      {"parish defaults", "parishes", {{"id", "p"}, {"name", nullptr}},
       {{"name", ""}, {"city", ""}, {"postal_code", ""}, {"is_deleted", false}}, {}},
      {"a member's role comes to every device", "family_members", {{"member_role", "x"}, {"first_name", "A"}},
       {{"first_name", "A"}, {"member_role", "x"}}, {}},
      {"a household's surname comes to every device", "families", {{"family_name", "K"}, {"address", "D"}},
       {{"address", "D"}, {"family_name", "K"}}, {}},
      {"other tables unchanged", "family_audit_logs", {{"action", "x"}}, {{"action", "x"}}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const Json out = SyncSchemaMapper::mapRemoteToLocal(c.table, c.in);
    for (auto it = c.expect.begin(); it != c.expect.end(); ++it) {
      ASSERT_TRUE(out.contains(it.key())) << it.key();
      EXPECT_EQ(out[it.key()], it.value()) << it.key();
    }
    // A renamed member has to move, not be copied: once document_number has become baptism_number,
    // the old key must be gone.
    for (const char *k : c.absent) EXPECT_FALSE(out.contains(k)) << k;
  }
}

// Plain TEST, as escaping needs neither the clock nor a table.
TEST(RetryEscape, EscapesInOrder) {
  // The input is 11 characters, five of them special, and each of those becomes two, giving 16.
  // Backslashes have to be doubled before the other escapes are added; done last, the backslash in
  // a new \n would be doubled as well.
  EXPECT_EQ(SupabasePostgrestApi::escape(QStringLiteral("a\\b\"c\nd\re\tf")), QStringLiteral("a\\\\b\\\"c\\nd\\re\\tf"));
}
