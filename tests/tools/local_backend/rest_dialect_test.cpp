/*
 * Checks the local back end's REST dialect: filters, ordering, ranges, bulk writes, upserts, error
 * codes, procedures and embedding. Before each test the fixture resets the shared back end,
 * creates a user for parish p1 and inserts four baptisms, a to d, whose values the expected
 * results depend on. Requests go through RawHttp with that user's token, while direct SQL on the
 * back end prepares rows or confirms what was really stored. Status codes alone are not trusted
 * for writes: several tests read the tables again to see that a refused request changed nothing.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "raw_http.h"

namespace sarvel::test {
namespace {

class RestDialect : public ::testing::Test {
 protected:
  // The order matters: the reset would wipe the user, and the insert needs the user's token and
  // parish. A failed ASSERT here makes GoogleTest skip the test body.
  void SetUp() override {
    LocalBackend::shared().resetData();
    token_ = userWithParish(QStringLiteral("rest@example.org"), QStringLiteral("p1"));
    RawHttp http(token_);
    // Each row spells out the same keys, nulls included, because a bulk insert with differing keys
    // is refused. The ages 30, 41, 25 and null and the notes with a comma, a percent sign and a
    // null are what the filter and ordering cases rely on.
    const Json rows = Json::array({
        Json{{"id", "a"}, {"parish_id", "p1"}, {"baptized_first_name", "Anna"}, {"father_age", 30}, {"notes", nullptr}},
        Json{{"id", "b"}, {"parish_id", "p1"}, {"baptized_first_name", "Bartosz"}, {"father_age", 41}, {"notes", "x,y"}},
        Json{{"id", "c"}, {"parish_id", "p1"}, {"baptized_first_name", "Celina O'Hara"}, {"father_age", 25}, {"notes", "100%"}},
        Json{{"id", "d"}, {"parish_id", "p1"}, {"baptized_first_name", "Dawid"}, {"father_age", nullptr}, {"notes", "z"}},
    });
    ASSERT_EQ(http.post(QStringLiteral("/rest/v1/baptisms"), rows).status, 201);
  }
  // Returns the ids in the order the server sent them, so a query matching several rows needs an
  // order= to be predictable. The query is appended as it stands and must already be
  // percent-encoded where that matters.
  QStringList ids(const QString &query) {
    RawHttp http(token_);
    const RawReply r = http.get(QStringLiteral("/rest/v1/baptisms?select=id&") + query);
    EXPECT_EQ(r.status, 200) << query.toStdString() << " " << r.body.toStdString();
    QStringList out;
    for (const auto &row : r.json()) out << QString::fromStdString(row["id"].get<std::string>());
    return out;
  }
  // Access token of the p1 user, renewed for each test by SetUp.
  QString token_;
};

TEST_F(RestDialect, FiltersSelectTheRowsTheySay) {
  struct Case {
    const char *query;
    QStringList expected;
  };
  // d has no age, so no age comparison selects it, only is.null does. In the nested case a matches
  // by id, and b by age 41 > 40 together with its notes; the quotes keep the comma in "x,y" from
  // splitting the condition.
  const Case cases[] = {
      {"id=eq.b", {"b"}},
      {"id=neq.b&order=id", {"a", "c", "d"}},
      {"father_age=gt.30&order=id", {"b"}},
      {"father_age=gte.30&order=id", {"a", "b"}},
      {"father_age=lt.30", {"c"}},
      {"father_age=lte.25", {"c"}},
      {"id=in.(a,d)&order=id", {"a", "d"}},
      {"notes=in.(\"x,y\",z)&order=id", {"b", "d"}},
      {"notes=is.null", {"a"}},
      {"notes=not.is.null&order=id", {"b", "c", "d"}},
      {"baptized_first_name=like.A*", {"a"}},
      {"baptized_first_name=like.a*", {}},
      {"baptized_first_name=like.*O'H*", {"c"}},
      {"baptized_first_name=ilike.b*", {"b"}},
      {"or=(id.eq.a,father_age.is.null)&order=id", {"a", "d"}},
      {"or=(id.eq.a,and(father_age.gt.40,notes.eq.%22x,y%22))&order=id", {"a", "b"}},
      {"id=not.in.(a,b,c)", {"d"}},
      // Quotes and SQL in values stay values.
      {"baptized_first_name=eq.Celina%20O'Hara", {"c"}},
      {"id=eq.a';DROP TABLE baptisms;--", {}},
      {"notes=eq.100%25", {"c"}},
  };
  // Both sides are joined with commas, so order counts as well as membership, and an empty result
  // compares as an empty string.
  for (const Case &c : cases) EXPECT_EQ(ids(QString::fromUtf8(c.query)).join(QLatin1Char(',')).toStdString(), c.expected.join(QLatin1Char(',')).toStdString()) << c.query;
  // All four rows are still there after the filter value containing DROP TABLE.
  EXPECT_EQ(LocalBackend::shared().sql(QStringLiteral("SELECT count(*) AS n FROM baptisms"))[0]["n"], 4);
}

// The service reads a top-level value literally, quotes included; quotes
// group a value only inside lists and logic trees; '+' is a space.
TEST_F(RestDialect, ValuesReadAsTheServiceReadsThem) {
  struct Case {
    const char *query;
    QStringList expected;
  };
  // At the top level a comma does not separate anything, so eq.x,y finds b. An encoded plus, %2B,
  // is a real '+' and misses the name with a space, while a bare '+' finds it. Inside a quoted
  // value a backslash escapes the next character.
  const Case cases[] = {
      {"id=eq.%22a%22", {}},
      {"notes=eq.x,y", {"b"}},
      {"notes=eq.100%25", {"c"}},
      {"baptized_first_name=eq.Celina+O'Hara", {"c"}},
      {"baptized_first_name=eq.Celina%2BO'Hara", {}},
      {"or=(id.eq.%22a%22,notes.eq.%22x,y%22)&order=id", {"a", "b"}},
      {"or=(notes.eq.%22x\\,y%22)", {"b"}},
      {"id=in.(%22a%22,%22d%22)&order=id", {"a", "d"}},
  };
  for (const Case &c : cases) EXPECT_EQ(ids(QString::fromUtf8(c.query)), c.expected) << c.query;
}

TEST_F(RestDialect, WritesAreRefusedAndCountedAsByTheService) {
  RawHttp http(token_);
  // m1 has notes and m2 does not; that difference alone gets the request refused.
  const Json mixed = Json::array({Json{{"id", "m1"}, {"parish_id", "p1"}, {"notes", "n"}}, Json{{"id", "m2"}, {"parish_id", "p1"}}});
  const RawReply refused = http.post(QStringLiteral("/rest/v1/masses"), mixed);
  EXPECT_EQ(refused.status, 400);
  EXPECT_EQ(refused.json()["code"], "PGRST102");
  EXPECT_EQ(refused.json()["message"], "All object keys must match");

  // columns= names the union; a row without a column writes null, or its
  // default under missing=default.
  const QString columns = QStringLiteral("/rest/v1/masses?columns=%22id%22,%22parish_id%22,%22notes%22,%22is_deleted%22");
  // m2 leaves out notes and is_deleted although columns= names both.
  const Json rows = Json::array({Json{{"id", "m1"}, {"parish_id", "p1"}, {"notes", "n"}, {"is_deleted", false}},
                                 Json{{"id", "m2"}, {"parish_id", "p1"}}});
  EXPECT_EQ(http.post(columns, rows).json()["code"], "23502");  // null into is_deleted
  // The same rows succeed now, which also shows that the failed request above left no m1 behind to
  // conflict with.
  ASSERT_EQ(http.post(columns, rows, {{"Prefer", "missing=default"}}).status, 201);
  const Json stored = LocalBackend::shared().sql(QStringLiteral("SELECT id, notes, is_deleted FROM masses ORDER BY id"));
  ASSERT_EQ(stored.size(), 2u);
  // missing=default gave m2 the column's default; notes ends up null.
  EXPECT_EQ(stored[1]["is_deleted"], false);
  EXPECT_TRUE(stored[1]["notes"].is_null());
  // A merge sets every named column: m1 loses its notes when a row names it without one.
  ASSERT_EQ(http.post(columns + QStringLiteral("&on_conflict=id"),
                      Json::array({Json{{"id", "m1"}, {"parish_id", "p1"}, {"is_deleted", false}}}),
                      {{"Prefer", "resolution=merge-duplicates"}})
                .status,
            201);
  // m1 was stored with notes "n". The row sent had no notes, but columns= named it, so the merge
  // wrote null.
  EXPECT_TRUE(LocalBackend::shared().sql(QStringLiteral("SELECT notes FROM masses WHERE id = 'm1'"))[0]["notes"].is_null());

  // Table-wide writes are refused; a write that matches nothing counts */0.
  const RawReply patchAll = http.send("PATCH", QStringLiteral("/rest/v1/masses"), R"({"notes":"all"})");
  EXPECT_EQ(patchAll.status, 400);
  EXPECT_EQ(patchAll.json()["code"], "21000");
  EXPECT_EQ(http.send("DELETE", QStringLiteral("/rest/v1/masses")).json()["code"], "21000");
  // Both rows survive the two refused table-wide writes.
  EXPECT_EQ(LocalBackend::shared().sql(QStringLiteral("SELECT count(*)::int AS n FROM masses"))[0]["n"], 2);
  const RawReply none = http.send("PATCH", QStringLiteral("/rest/v1/masses?id=eq.zz"), R"({"notes":"x"})",
                                  {{"Prefer", "count=exact"}});
  EXPECT_EQ(none.header("Content-Range"), "*/0");
}

TEST_F(RestDialect, OrderingHonoursNullsFirstAndLast) {
  // By age the rows run c 25, a 30, b 41, with d null.
  EXPECT_EQ(ids(QStringLiteral("order=father_age.asc.nullslast")), (QStringList{"c", "a", "b", "d"}));
  EXPECT_EQ(ids(QStringLiteral("order=father_age.asc.nullsfirst")), (QStringList{"d", "c", "a", "b"}));
  // PostgreSQL puts nulls first in descending order by default, so nullslast has to override that.
  // The ages differ, so the second key never decides.
  EXPECT_EQ(ids(QStringLiteral("order=father_age.desc.nullslast,id.asc")), (QStringList{"b", "a", "c", "d"}));
}

TEST_F(RestDialect, RangesAndExactCounts) {
  RawHttp http(token_);
  // Range is zero-based and includes both ends: 1-2 of a, b, c, d gives b and c, and part of a
  // known total answers 206.
  RawReply r = http.get(QStringLiteral("/rest/v1/baptisms?select=id&order=id"), {{"Range", "1-2"}, {"Prefer", "count=exact"}});
  EXPECT_EQ(r.status, 206);
  EXPECT_EQ(r.header("Content-Range"), "1-2/4");
  EXPECT_EQ(r.json().size(), 2u);
  // Only d is left after skipping three, so the range is 3-3 despite the limit of 10. No count was
  // asked for, so the total is '*' and the status stays 200.
  r = http.get(QStringLiteral("/rest/v1/baptisms?select=id&order=id&offset=3&limit=10"));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("Content-Range"), "3-3/*");
  r = http.get(QStringLiteral("/rest/v1/baptisms?id=eq.none"), {{"Prefer", "count=exact"}});
  EXPECT_EQ(r.header("Content-Range"), "*/0");
  // Ages 30 and 41 pass, giving 0-1/2. HEAD reports the range without a body, and RawHttp exempts
  // it from the check against Content-Length.
  r = http.send("HEAD", QStringLiteral("/rest/v1/baptisms?father_age=gt.26"), {}, {{"Prefer", "count=exact"}});
  EXPECT_EQ(r.status, 200);
  EXPECT_TRUE(r.body.isEmpty());
  EXPECT_EQ(r.header("Content-Range"), "0-1/2");
}

TEST_F(RestDialect, UpsertsMergeOrIgnoreOnTheConflictTarget) {
  RawHttp http(token_);
  // Row a exists already, and father_age is left out on purpose to see whether a merge keeps it.
  const Json row = Json::array({Json{{"id", "a"}, {"parish_id", "p1"}, {"baptized_first_name", "Ania"}}});
  EXPECT_EQ(http.post(QStringLiteral("/rest/v1/baptisms"), row).json()["code"], "23505");
  // Ignoring the duplicate still answers 201, so only the stored name shows that nothing was
  // overwritten.
  EXPECT_EQ(http.post(QStringLiteral("/rest/v1/baptisms"), row, {{"Prefer", "resolution=ignore-duplicates"}}).status, 201);
  EXPECT_EQ(LocalBackend::shared().sql(QStringLiteral("SELECT baptized_first_name AS n FROM baptisms WHERE id='a'"))[0]["n"], "Anna");
  const RawReply merged = http.post(QStringLiteral("/rest/v1/baptisms"), row,
                                    {{"Prefer", "resolution=merge-duplicates,return=representation,count=exact"}});
  EXPECT_EQ(merged.status, 201);
  EXPECT_EQ(merged.json()[0]["baptized_first_name"], "Ania");
  EXPECT_EQ(merged.json()[0]["father_age"], 30);  // columns not sent keep their value
  EXPECT_EQ(merged.header("Content-Range"), "*/1");

  // A conflict target other than the key.
  const QString uid = QString::fromStdString(
      LocalBackend::shared().sql(QStringLiteral("SELECT id::text AS id FROM auth.users"))[0]["id"].get<std::string>());
  const Json token = Json{{"user_id", uid.toStdString()}, {"device_token", "t1"}, {"device_type", "macOS"}};
  // The space after the comma is deliberate: the server must accept a list of conflict columns
  // written that way.
  const QString path = QStringLiteral("/rest/v1/user_device_tokens?on_conflict=") + QUrl::toPercentEncoding(QStringLiteral("user_id, device_token"));
  EXPECT_EQ(http.post(path, token, {{"Prefer", "resolution=merge-duplicates"}}).status, 201);
  // Same user and device token with another type, so the second post must update the one row
  // instead of adding another.
  Json again = token;
  again["device_type"] = "linux";
  EXPECT_EQ(http.post(path, again, {{"Prefer", "resolution=merge-duplicates"}}).status, 201);
  const Json stored = LocalBackend::shared().sql(QStringLiteral("SELECT device_type FROM user_device_tokens"));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["device_type"], "linux");
  // Rows with different keys and no columns=: refused, nothing changes.
  EXPECT_EQ(http.post(QStringLiteral("/rest/v1/baptisms"),
                      Json::array({Json{{"id", "a"}, {"parish_id", "p1"}, {"notes", "n"}}, Json{{"id", "b"}, {"parish_id", "p1"}}}),
                      {{"Prefer", "resolution=merge-duplicates"}})
                .status,
            400);
  // Had the refused request been applied, a would now have notes "n" and b might have lost its
  // "x,y".
  const Json notes = LocalBackend::shared().sql(QStringLiteral("SELECT notes FROM baptisms WHERE id IN ('a','b') ORDER BY id"));
  EXPECT_TRUE(notes[0]["notes"].is_null());
  EXPECT_EQ(notes[1]["notes"], "x,y");
  // Two rows with one key in one request: PostgreSQL's own error.
  const RawReply twice = http.post(QStringLiteral("/rest/v1/baptisms"), Json::array({row[0], row[0]}),
                                   {{"Prefer", "resolution=merge-duplicates"}});
  // PostgreSQL does not let one ON CONFLICT DO UPDATE statement touch the same row twice.
  EXPECT_EQ(twice.json()["code"], "21000");
}

TEST_F(RestDialect, ErrorsNameTheColumnAndTheSqlState) {
  RawHttp http(token_);
  // An unknown column in the body is reported with a PGRST code, while one in a filter, below,
  // comes back with PostgreSQL's own 42703.
  RawReply r = http.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "e"}, {"parish_id", "p1"}, {"priest_nickname", "x"}});
  EXPECT_EQ(r.status, 400);
  EXPECT_EQ(r.json()["code"], "PGRST204");
  EXPECT_EQ(r.json()["message"], "Could not find the 'priest_nickname' column of 'baptisms' in the schema cache");
  EXPECT_TRUE(r.json().contains("details"));
  EXPECT_TRUE(r.json().contains("hint"));
  r = http.get(QStringLiteral("/rest/v1/baptisms?nope=eq.1"));
  EXPECT_EQ(r.status, 400);
  EXPECT_EQ(r.json()["code"], "42703");
  // The column exists, but "abc" cannot be read as a number.
  r = http.get(QStringLiteral("/rest/v1/baptisms?father_age=eq.abc"));
  EXPECT_EQ(r.json()["code"], "22P02");
  r = http.get(QStringLiteral("/rest/v1/no_such_table"));
  EXPECT_EQ(r.status, 404);
  // The array is valid JSON, but its element is not an object.
  r = http.send("POST", QStringLiteral("/rest/v1/baptisms"), "[1]");
  EXPECT_EQ(r.json()["code"], "PGRST102");
  // This Accept type asks for a bare object in place of an array, so id is read without an index.
  // It needs exactly one row; the unfiltered request below matches four and gets 406.
  r = http.get(QStringLiteral("/rest/v1/baptisms?id=eq.a"), {{"Accept", "application/vnd.pgrst.object+json"}});
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.json()["id"], "a");
  r = http.get(QStringLiteral("/rest/v1/baptisms"), {{"Accept", "application/vnd.pgrst.object+json"}});
  EXPECT_EQ(r.status, 406);
  EXPECT_EQ(r.json()["code"], "PGRST116");
}

TEST_F(RestDialect, TheServerTimesEveryWriteAndKeepsTheRevisionAsSent) {
  RawHttp http(token_);
  // The row claims a time in 2001 and revision 7; the time must be replaced and the revision kept.
  const RawReply r = http.post(QStringLiteral("/rest/v1/baptisms"),
                               Json{{"id", "old"}, {"parish_id", "p1"}, {"updated_at", "2001-01-01T00:00:00.000Z"}, {"revision", 7}},
                               {{"Prefer", "return=representation"}});
  ASSERT_EQ(r.status, 201);
  EXPECT_EQ(r.json()[0]["revision"], 7);
  // The comparison runs inside the database, so the clock that stamped the row is also the one
  // judging it.
  const Json late = LocalBackend::shared().sql(QStringLiteral("SELECT updated_at > now() - interval '1 minute' AS fresh FROM baptisms WHERE id = 'old'"));
  EXPECT_EQ(late[0]["fresh"], true);
  const RawReply patched = http.send("PATCH", QStringLiteral("/rest/v1/baptisms?id=in.(a,b)"),
                                     R"({"is_deleted":true,"updated_at":"2001-01-01T00:00:00Z"})", {{"Prefer", "count=exact"}});
  EXPECT_EQ(patched.status, 204);
  // Had the PATCH stored the 2001 time it sent, the updated_at filter would drop both rows.
  EXPECT_EQ(ids(QStringLiteral("updated_at=gt.2020-01-01T00:00:00.000Z&is_deleted=is.true&order=id")), (QStringList{"a", "b"}));
  EXPECT_EQ(http.send("DELETE", QStringLiteral("/rest/v1/baptisms?id=eq.old")).status, 204);
  EXPECT_EQ(ids(QStringLiteral("id=eq.old")), QStringList());
}

TEST_F(RestDialect, RemoteProceduresTakeNamedArguments) {
  RawHttp http(token_);
  LocalBackend::shared().sql(QStringLiteral("INSERT INTO parish_configurations (id, name, address_city) VALUES ('p1', 'Św. Anny', 'Kraków')"));
  // The name differs in case and the city has spaces around it, yet the row inserted above must be
  // found. The caller belongs to p1, so the parish counts as its own and not as claimed.
  RawReply r = http.post(QStringLiteral("/rest/v1/rpc/check_parish_claim_status"),
                         Json{{"p_name", "św. anny"}, {"p_city", " Kraków "}, {"p_directory_id", ""}});
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  EXPECT_EQ(r.json()["is_own_parish"], true);
  EXPECT_EQ(r.json()["is_claimed"], false);
  // A user of p2 asks about the same parish and sees it as claimed. The call leaves out
  // p_directory_id, so that argument must be optional.
  RawHttp other(userWithParish(QStringLiteral("other@example.org"), QStringLiteral("p2")));
  r = other.post(QStringLiteral("/rest/v1/rpc/check_parish_claim_status"), Json{{"p_name", "Św. Anny"}, {"p_city", "Kraków"}});
  EXPECT_EQ(r.json()["is_claimed"], true);
  EXPECT_EQ(r.json()["parish_name"], "Św. Anny");
  r = http.post(QStringLiteral("/rest/v1/rpc/no_such_function"), Json::object());
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.json()["code"], "PGRST202");
}

TEST_F(RestDialect, EmbeddingFollowsForeignKeys) {
  auto &backend = LocalBackend::shared();
  // Inserted by SQL, with one milestone and deliberately no donor wall entry for the campaign.
  backend.sql(QStringLiteral("INSERT INTO fundraising_campaigns (id, parish_id, title) VALUES ('c1', 'p1', 'Dach');"
                             "INSERT INTO campaign_milestones (id, campaign_id, title, sort_order) VALUES ('m1', 'c1', 'Połowa', 1);"));
  RawHttp http(token_);
  const RawReply r = http.get(QStringLiteral("/rest/v1/fundraising_campaigns?select=*,campaign_milestones(*),donor_wall_entries(*)&parish_id=eq.p1"));
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  ASSERT_EQ(r.json().size(), 1u);
  EXPECT_EQ(r.json()[0]["campaign_milestones"][0]["title"], "Połowa");
  // A relation without rows is embedded as an empty array, not as null or a missing key.
  EXPECT_EQ(r.json()[0]["donor_wall_entries"], Json::array());
}

}  // namespace
}  // namespace sarvel::test
