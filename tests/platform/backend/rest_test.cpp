// REST tables through the client against the local back end: filters,
// ordering, ranges, counts, upserts with and without a conflict target,
// updates and deletes, and the parish boundary of row-level security.

#include "client_fixture.h"

using namespace sarvel;
using namespace sarvel::platform::backend;
using sarvel::test::await;

namespace {

// Signed-in users write and read rows of the priests table through the REST client, and direct SQL
// on the back end shows what was really stored. Parishes are made before the members, whose grants
// point at them. The priest helper builds a row and ids reduces a result to its keys, so most
// expectations are short lists of ids. Rows added for a single check are removed again, because
// later expectations count on the original set.
class RestTest : public sarvel::test::BackendClientTest {};

// Without a title the key is still sent, with an explicit null, so rows from this helper share one
// set of keys.
Json priest(const QString &id, const QString &parish, const QString &last, const Json &title = nullptr) {
  return Json{{"id", id.toStdString()}, {"parish_id", parish.toStdString()}, {"first_name", "Jan"},
              {"last_name", last.toStdString()}, {"title", title}};
}

// The order of the server's reply is kept, so a query expected to return several rows has to name
// an order.
QStringList ids(const Json &rows) {
  QStringList out;
  for (const auto &r : rows) out << QString::fromStdString(r["id"].get<std::string>());
  return out;
}

}  // namespace

TEST_F(RestTest, FiltersOrderingRangesAndCounts) {
  makeParish("p1");
  auto a = member("anna", "p1");
  // The titles are "ks." for r1, "o." for r4 and null for r2 and r3; the null and ordering checks
  // below rest on this.
  Json rows = Json::array({priest("r1", "p1", "Nowak", "ks."), priest("r2", "p1", "Kowal, \"Jr.\" (1)"),
                           priest("r3", "p1", "100% Pewny_x"), priest("r4", "p1", "Zieliński", "o.")});
  await(a.client->from("priests").upsert(rows).execute());

  // Each check passes only its filters. The query is a local of the lambda, so the await has to
  // finish here, before it goes out of scope.
  auto select = [&](auto build) {
    PostgrestQuery q = a.client->from("priests");
    q.select();
    build(q);
    return await(q.execute());
  };
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.eq("last_name", "Kowal, \"Jr.\" (1)"); }).data), QStringList{"r2"});
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.neq("id", "r1").order("id"); }).data),
            (QStringList{"r2", "r3", "r4"}));
  // Chained filters must all hold: greater than r2 and at most r3 leaves r3 alone.
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.gt("id", "r2").lte("id", "r3"); }).data), QStringList{"r3"});
  // An id that no row has is simply not matched and causes no error.
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.in("id", QStringList{"r4", "r1", "nope"}).order("id"); }).data),
            (QStringList{"r1", "r4"}));
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.is("title", IsValue::Null).order("id"); }).data),
            (QStringList{"r2", "r3"}));
  // A literal "100%" matches itself only; "_" is no wildcard either.
  EXPECT_EQ(ids(select([](PostgrestQuery &q) {
              // The pattern sent is *100\% Pewny\_*, where only the outer stars are wildcards.
              q.like("last_name", "*" + PostgrestQuery::escapeLike("100% Pewny_") + "*");
            }).data),
            QStringList{"r3"});
  // Without stars the pattern must fit the whole value. Were the percent sign still a wildcard,
  // "1%" would match "100% Pewny_x" and r3 would come back.
  EXPECT_TRUE(select([](PostgrestQuery &q) { q.like("last_name", PostgrestQuery::escapeLike("1%")); }).data.empty());
  // A "*" is matched literally only by a regular expression: a like pattern's
  // "*" is the service's "%", escaped or not.
  await(a.client->from("priests").upsert(Json::array({priest("r5", "p1", "a%b"), priest("r6", "p1", "A*b")})).execute());
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.imatch("last_name", PostgrestQuery::escapeRegex("a*b")); }).data),
            QStringList{"r6"});
  EXPECT_EQ(ids(select([](PostgrestQuery &q) {
              // Unescaped, "(1)" would be a regex group matching any 1 and would also find r3 with
              // its "100%". The second condition is anchored at both ends and ignores case, so
              // "a*B" finds "A*b".
              q.orWhere({Condition::imatch("last_name", PostgrestQuery::escapeRegex("(1)")),
                         Condition::imatch("last_name", "^" + PostgrestQuery::escapeRegex("a*B") + "$")})
                  .order("id");
            }).data),
            (QStringList{"r2", "r6"}));
  // The pattern becomes a_b, and "_" accepts the percent sign of r5. The other candidate, "A*b",
  // is left out because like respects case.
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.like("last_name", PostgrestQuery::escapeLike("a*b")).order("id"); }).data),
            QStringList{"r5"}) << "the like pattern widens \"*\" to one character, never to a literal percent sign";
  await(a.client->from("priests").remove().eq("id", "r5").execute());
  await(a.client->from("priests").remove().eq("id", "r6").execute());
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.ilike("last_name", "*NOWAK*"); }).data), QStringList{"r1"});
  EXPECT_EQ(ids(select([](PostgrestQuery &q) {
              // r4 comes from the first condition; r1 is the only row that meets both parts of the
              // inner group.
              q.orWhere({Condition::eq("id", "r4"), Condition::allOf({Condition::eq("title", "ks."),
                                                                      Condition::gt("id", "r0")})})
                  .order("id");
            }).data),
            (QStringList{"r1", "r4"}));
  // Descending with nulls first gives r2 and r3, tied on null and sorted by id, then "o." and then
  // "ks.".
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.order("title", {false, true}).order("id"); }).data),
            (QStringList{"r2", "r3", "r4", "r1"}));
  // Ascending with nulls last gives "ks.", "o." and then the two nulls, again sorted by id.
  EXPECT_EQ(ids(select([](PostgrestQuery &q) { q.order("title", {true, false}).order("id"); }).data),
            (QStringList{"r1", "r4", "r2", "r3"}));
  // Positions start at 0 and both ends count: 1 to 2 skips r1 and returns two rows.
  const auto page = select([](PostgrestQuery &q) { q.order("id").range(1, 2); });
  EXPECT_EQ(ids(page.data), (QStringList{"r2", "r3"}));

  // Values the server could misread: quotes, a plus, list and group syntax,
  // each found through every kind of filter that carries it.
  const QString odd = QStringLiteral("\"Cytat\" 1+1, (a.b)");
  await(a.client->from("priests").upsert(Json::array({priest("r5", "p1", odd)})).execute());
  EXPECT_EQ(ids(select([&](PostgrestQuery &q) { q.eq("last_name", odd.toStdString()); }).data), QStringList{"r5"});
  // Here the value sits in a list and must be quoted and escaped, while the eq check above sends
  // it raw. Both forms have to reach the same row.
  EXPECT_EQ(ids(select([&](PostgrestQuery &q) { q.in("last_name", QStringList{odd, "Nowak"}).order("id"); }).data),
            (QStringList{"r1", "r5"}));
  EXPECT_EQ(ids(select([&](PostgrestQuery &q) {
              q.orWhere({Condition::eq("last_name", odd.toStdString()), Condition::eq("id", "r4")}).order("id");
            }).data),
            (QStringList{"r4", "r5"}));
  EXPECT_EQ(ids(select([&](PostgrestQuery &q) { q.like("last_name", "*1+1, (a.b)"); }).data), QStringList{"r5"});
  // The count below expects the four original rows, so the extra one has to go first.
  await(a.client->from("priests").remove().eq("id", "r5").execute());

  PostgrestQuery counted = a.client->from("priests");
  // The exact count covers all matching rows, not the page: limit 1 returns one row and still
  // reports 4.
  counted.select("id", CountOption::Exact).order("id").limit(1);
  const auto withCount = await(counted.execute());
  EXPECT_EQ(withCount.count, 4);
  EXPECT_EQ(withCount.data.size(), 1u);
  PostgrestQuery head = a.client->from("priests");
  head.select("*", CountOption::Exact, true).eq("title", "o.");
  EXPECT_EQ(await(head.execute()).count, 1);
}

TEST_F(RestTest, UpsertWithAndWithoutConflictTargetUpdateAndDelete) {
  makeParish("p1");
  auto a = member("anna", "p1");
  await(a.client->from("priests").upsert(Json::array({priest("r1", "p1", "Nowak")})).execute());
  // Same key: merged, not duplicated.
  await(a.client->from("priests").upsert(Json::array({priest("r1", "p1", "Nowakowski")})).execute());
  // A conflict target other than the key.
  backend().sql("CREATE UNIQUE INDEX IF NOT EXISTS priests_auth_user_uq ON public.priests (auth_user_id)");
  Json first = priest("r2", "p1", "Wiśniewski");
  first["auth_user_id"] = "u-1";
  await(a.client->from("priests").upsert(Json::array({first})).execute());
  Json again = priest("r2", "p1", "Wiśniewski-Nowy");
  again["auth_user_id"] = "u-1";
  // The row is now matched by auth_user_id "u-1" instead of the id. Without returnRows the reply
  // would carry no data to check.
  UpsertOptions byUser;
  byUser.onConflict = "auth_user_id";
  byUser.returnRows = true;
  const auto returned = await(a.client->from("priests").upsert(Json::array({again}), byUser).execute());
  ASSERT_EQ(returned.data.size(), 1u);
  EXPECT_EQ(returned.data[0]["last_name"], "Wiśniewski-Nowy");
  UpsertOptions ignore;
  // The row r1 exists already, so this write is dropped; the name read back further down is still
  // "Nowakowski".
  ignore.ignoreDuplicates = true;
  await(a.client->from("priests").upsert(Json::array({priest("r1", "p1", "Ignored")}), ignore).execute());

  // Rows with different keys go as one write: columns= names them all.
  Json untitled = priest("r4", "p1", "Bez Tytułu");
  // Erasing the key, rather than leaving it null, is what makes the two rows differ in their keys.
  // The missing title is then stored as null and does not take over "ks." from the other row.
  untitled.erase("title");
  await(a.client->from("priests").upsert(Json::array({priest("r3", "p1", "Tymczasowy", "ks."), untitled})).execute());
  EXPECT_EQ(backend().sql("SELECT title FROM public.priests WHERE id = 'r3'")[0]["title"], "ks.");
  EXPECT_TRUE(backend().sql("SELECT title FROM public.priests WHERE id = 'r4'")[0]["title"].is_null());
  await(a.client->from("priests").remove().in("id", QStringList{"r3", "r4"}).execute());

  auto rows = backend().sql("SELECT id, last_name FROM public.priests ORDER BY id");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["last_name"], "Nowakowski");
  EXPECT_EQ(rows[1]["last_name"], "Wiśniewski-Nowy");

  const auto updated =
      await(a.client->from("priests").update(Json{{"title", "ks. kan."}}, true).eq("id", "r1").execute());
  ASSERT_EQ(updated.data.size(), 1u);
  EXPECT_EQ(updated.data[0]["title"], "ks. kan.");
  await(a.client->from("priests").remove().eq("id", "r2").execute());
  EXPECT_EQ(backend().sql("SELECT id FROM public.priests").size(), 1u);
  // The back end is shared between tests and the index is part of its schema, so it is dropped
  // here rather than left to affect other upserts.
  backend().sql("DROP INDEX IF EXISTS public.priests_auth_user_uq");
}

TEST_F(RestTest, AnotherParishCanNeitherBeReadNorWritten) {
  makeParish("p1");
  makeParish("p2");
  auto a = member("anna", "p1");
  auto b = member("bartek", "p2");
  await(a.client->from("priests").upsert(Json::array({priest("r1", "p1", "Nowak")})).execute());

  PostgrestQuery read = b.client->from("priests");
  read.select();
  // Row-level security filters reads: foreign rows are left out of the result and no error is
  // raised.
  EXPECT_TRUE(await(read.execute()).data.empty());
  EXPECT_THROW(await(b.client->from("priests").upsert(Json::array({priest("x1", "p1", "Intruz")})).execute()),
               PostgrestError);
  // Taking over a row of the other parish by key fails too.
  EXPECT_THROW(await(b.client->from("priests").upsert(Json::array({priest("r1", "p2", "Intruz")})).execute()),
               PostgrestError);
  // Update and delete also see no such row, so they succeed while touching nothing. No exception
  // is expected, and the proof is the unchanged row read by SQL below.
  await(b.client->from("priests").update(Json{{"last_name", "Intruz"}}).eq("id", "r1").execute());
  await(b.client->from("priests").remove().eq("id", "r1").execute());
  const auto rows = backend().sql("SELECT id, last_name, parish_id FROM public.priests");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["last_name"], "Nowak");
  EXPECT_EQ(rows[0]["parish_id"], "p1");
  // Nobody grants themselves ownership of a parish.
  EXPECT_THROW(await(b.client->from("user_parish_permissions")
                         .upsert(Json::array({Json{{"user_id", b.userId.toStdString()}, {"parish_id", "p1"},
                                                   {"permission_level", "owner"}}}))
                         .execute()),
               PostgrestError);
}

TEST_F(RestTest, ErrorsCarryTheServerCodeAndUnknownColumnsAreNamed) {
  makeParish("p1");
  auto a = member("anna", "p1");
  try {
    await(a.client->from("priests").upsert(Json::array({Json{{"id", "r1"}, {"parish_id", "p1"}, {"bogus", 1}}})).execute());
    // This is reached only if the write was accepted. FAIL records the failure and returns without
    // throwing, so the catch block cannot hide it.
    FAIL() << "unknown column accepted";
  } catch (const PostgrestError &e) {
    EXPECT_EQ(e.code(), "PGRST204");
    EXPECT_TRUE(e.message().contains("Could not find the 'bogus' column")) << e.message().toStdString();
  }
  try {
    PostgrestQuery q = a.client->from("no_such_table");
    q.select();
    await(q.execute());
    FAIL() << "unknown table accepted";
  } catch (const PostgrestError &e) {
    // Only the range of the status is checked here, so the test does not depend on the code the
    // server gives for a missing table.
    EXPECT_GE(e.status(), 400);
  }
}
