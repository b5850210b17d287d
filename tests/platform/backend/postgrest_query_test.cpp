// Request building of the REST query builder: the wire form of filters,
// ordering, ranges and verbs, and the quoting of values inside lists and groups.

#include <gtest/gtest.h>

#include <QUrlQuery>

#include "platform/backend/postgrest_client.h"
#include "platform/backend/postgrest_query.h"

using namespace sarvel;
using namespace sarvel::platform::backend;

namespace {

// The tests compare the output of the query builder with exact text, so no server is contacted:
// each builder gets a null client and is asked only for its request, never executed. Filters,
// ordering and verbs are chained on one object, and buildRequest then turns the collected state
// into method, URL, headers and body. Two helpers read the URL back: items splits the query into
// decoded pairs in order, and itemValue picks one pair by key. The last test feeds canned
// responses and range texts to the static parsers of the client class.
const QString kBase = QStringLiteral("http://127.0.0.1:1/rest/v1");

// Decoded query items in order, as the server reads them.
QList<QPair<QString, QString>> items(const HttpRequest &r) {
  QList<QPair<QString, QString>> out;
  // The query is split while still encoded. An "&" or "=" inside a value is then %26 or %3D and
  // cannot be taken for a separator; decoding first would cut "a&b=c#d?e" into two parameters.
  for (const auto &part : r.url.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
    const int eq = part.indexOf(QLatin1Char('='));
    out.append({QUrl::fromPercentEncoding(part.left(eq).toUtf8()), QUrl::fromPercentEncoding(part.mid(eq + 1).toUtf8())});
  }
  return out;
}

QString itemValue(const HttpRequest &r, const QString &key) {
  for (const auto &p : items(r))
    if (p.first == key) return p.second;
  // The marker keeps an absent parameter apart from one that is present with an empty value. For a
  // repeated key the first value wins.
  return QStringLiteral("<missing>");
}

}  // namespace

TEST(PostgrestQuery, SelectWithFiltersOrderAndRange) {
  PostgrestQuery q(nullptr, QStringLiteral("baptisms"));
  // Both ends of the range are inclusive, so 500 to 999 gives limit 999 - 500 + 1 = 500 and offset
  // 500. The two order calls end up in one "order" parameter, first call first, because the second
  // only breaks ties of the first.
  q.select(QStringLiteral("*"), CountOption::Exact)
      .eq(QStringLiteral("parish_id"), "p1")
      .gt(QStringLiteral("updated_at"), "2024-05-12T10:00:00.000Z")
      .in(QStringLiteral("id"), QStringList{QStringLiteral("a"), QStringLiteral("b")})
      .is(QStringLiteral("deleted_at"), IsValue::Null)
      .order(QStringLiteral("updated_at"), {true, false})
      .order(QStringLiteral("id"), {false, true})
      .range(500, 999);
  const HttpRequest r = q.buildRequest(kBase);
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.url.path(), QStringLiteral("/rest/v1/baptisms"));
  const QList<QPair<QString, QString>> expected = {
      {"select", "*"},
      {"parish_id", "eq.p1"},
      {"updated_at", "gt.2024-05-12T10:00:00.000Z"},
      {"id", "in.(a,b)"},
      {"deleted_at", "is.null"},
      {"order", "updated_at.asc.nullslast,id.desc.nullsfirst"},
      {"limit", "500"},
      {"offset", "500"},
  };
  // Comparing whole lists also pins the order of the parameters and proves that none was added.
  EXPECT_EQ(items(r), expected);
  EXPECT_EQ(r.header("Prefer"), "count=exact");
  EXPECT_TRUE(r.body.isEmpty());
}

// The server reads everything after a top-level operator as the value, quotes
// included, so top-level values go raw; percent-encoding keeps them one parameter.
TEST(PostgrestQuery, TopLevelValuesTravelRaw) {
  struct Case {
    Json value;
    QString wire;
  } cases[] = {
      {"plain", "plain"},
      {"a,b.c:(d)", "a,b.c:(d)"},
      {"x\",id.neq.\"", "x\",id.neq.\""},
      {"back\\slash", "back\\slash"},
      {"a&b=c#d?e", "a&b=c#d?e"},
      {"1+1 = 2", "1+1 = 2"},
      {"Łódź żółć", "Łódź żółć"},
      {42, "42"},
      {true, "true"},
  };
  // The three items are select, name and other. The filter after the tested value shows that a
  // value such as x",id.neq." neither swallows the next parameter nor adds one.
  for (const auto &c : cases) {
    PostgrestQuery q(nullptr, QStringLiteral("t"));
    q.select().eq(QStringLiteral("name"), c.value).neq(QStringLiteral("other"), "ok");
    const HttpRequest r = q.buildRequest(kBase);
    EXPECT_EQ(itemValue(r, QStringLiteral("name")), QStringLiteral("eq.") + c.wire) << c.value.dump();
    // Nothing leaked into further parameters.
    EXPECT_EQ(items(r).size(), 3) << c.value.dump();
  }
  // A plus would read as a space on the server: it goes percent-encoded.
  PostgrestQuery q(nullptr, QStringLiteral("t"));
  // The loop above cannot see this case: items decodes percent escapes but leaves a bare plus as
  // it is, so an unencoded "+" would pass there. Hence the encoded text itself is checked.
  q.select().eq(QStringLiteral("name"), "1+1 = 2");
  EXPECT_TRUE(q.buildRequest(kBase).url.query(QUrl::FullyEncoded).contains(QStringLiteral("eq.1%2B1%20%3D%202")));
}

// Inside a list or group, commas and parentheses are syntax, so a value holding such characters is
// wrapped in double quotes, with inner quotes and backslashes escaped by a backslash. A hyphen
// needs no quotes, but the dots and colons of a timestamp and a leading blank do.
TEST(PostgrestQuery, ListAndGroupValuesAreQuotedOnlyWithReservedCharacters) {
  struct Case {
    Json value;
    QString nested;
  } cases[] = {
      {"plain", "plain"},
      {"0b6e-4c1f", "0b6e-4c1f"},
      {"a,b", "\"a,b\""},
      {"2024-05-12T10:00:00.000Z", "\"2024-05-12T10:00:00.000Z\""},
      {"c)\"d", "\"c)\\\"d\""},
      {"back\\slash", "\"back\\\\slash\""},
      {" padded", "\" padded\""},
      {"", "\"\""},
      {7, "7"},
  };
  for (const auto &c : cases) EXPECT_EQ(PostgrestQuery::nestedValue(c.value), c.nested) << c.value.dump();

  PostgrestQuery q(nullptr, QStringLiteral("t"));
  // The group has the form of a resume position: later than T1, or equal to T1 with a greater id,
  // or without a time. Quoting applies to values alone, so "x,y" is quoted while the parentheses
  // and commas that join the conditions stay bare.
  q.select()
      .in(QStringLiteral("id"), Json::array({"a,b", "c)\"d", "e"}))
      .orWhere({Condition::gt(QStringLiteral("updated_at"), "T1"),
                Condition::allOf({Condition::eq(QStringLiteral("updated_at"), "T1"),
                                  Condition::gt(QStringLiteral("id"), "x,y")}),
                Condition::is(QStringLiteral("updated_at"), IsValue::Null)});
  const HttpRequest r = q.buildRequest(kBase);
  EXPECT_EQ(itemValue(r, "id"), QStringLiteral("in.(\"a,b\",\"c)\\\"d\",e)"));
  EXPECT_EQ(itemValue(r, "or"),
            QStringLiteral("(updated_at.gt.T1,and(updated_at.eq.T1,id.gt.\"x,y\"),updated_at.is.null)"));
}

TEST(PostgrestQuery, LikeEscapingMatchesLiteralText) {
  // The service reads every "*" of a like pattern as "%": it cannot be escaped there.
  EXPECT_EQ(PostgrestQuery::escapeLike(QStringLiteral("100%_a*b\\c")), QStringLiteral("100\\%\\_a_b\\\\c"));
  // A regular expression can escape the star, so this helper keeps it literal where escapeLike has
  // to fall back to "_", which matches any one character. Letters such as the final ż pass
  // unchanged.
  EXPECT_EQ(PostgrestQuery::escapeRegex(QStringLiteral("a*b.c(1)[x]^$|+?{2}\\ż")),
            QStringLiteral("a\\*b\\.c\\(1\\)\\[x\\]\\^\\$\\|\\+\\?\\{2\\}\\\\ż"));
  PostgrestQuery q(nullptr, QStringLiteral("t"));
  // The outer stars are joined on after escaping. Passed through escapeLike they would become "_"
  // and match one character each instead of any text.
  q.select().ilike(QStringLiteral("name"), QStringLiteral("*") + PostgrestQuery::escapeLike("50%") + "*");
  EXPECT_EQ(itemValue(q.buildRequest(kBase), "name"), QStringLiteral("ilike.*50\\%*"));
}

TEST(PostgrestQuery, IdentifiersThatAreNotPlainAreRefused) {
  EXPECT_THROW(PostgrestQuery(nullptr, QStringLiteral("t;drop")), std::invalid_argument);
  PostgrestQuery q(nullptr, QStringLiteral("t"));
  // The refusal comes from the call that takes the name, before any request is built. Names are
  // written into the query as syntax, so they are checked rather than quoted.
  EXPECT_THROW(q.eq(QStringLiteral("a.b"), "x"), std::invalid_argument);
  EXPECT_THROW(q.select(QStringLiteral("a,b)")), std::invalid_argument);
  // One malformed embedding each: an unclosed parenthesis, a semicolon inside, an embedding within
  // an embedding, an empty column list, and text after the closing parenthesis that would start
  // another parameter.
  for (const char *columns : {"*,rel(*", "*,rel(a;b)", "*,rel(x(*))", "rel()", "*,rel(*)&a=b"})
    EXPECT_THROW(q.select(QString::fromLatin1(columns)), std::invalid_argument) << columns;
}

TEST(PostgrestQuery, RelatedTablesAreEmbeddedAndBlanksDropped) {
  PostgrestQuery q(nullptr, QStringLiteral("t"));
  q.select(QStringLiteral("*, campaign_milestones(*), donor_wall_entries(id,amount)"));
  EXPECT_EQ(itemValue(q.buildRequest(kBase), "select"), QStringLiteral("*,campaign_milestones(*),donor_wall_entries(id,amount)"));
  // The conflict target is a column list too and passes the same kind of check: "x=y" is no plain
  // name.
  EXPECT_THROW(q.upsert(Json::array(), UpsertOptions{QStringLiteral("id,x=y")}), std::invalid_argument);
}

TEST(PostgrestQuery, WriteVerbs) {
  {
    PostgrestQuery q(nullptr, QStringLiteral("t"));
    UpsertOptions o;
    o.onConflict = QStringLiteral("parish_id, baptism_number");
    // The rows have the keys {id} and {id, name}, so "columns" names both, while the body keeps
    // each row as given and does not fill in the gap.
    q.upsert(Json::array({Json{{"id", "1"}}, Json{{"id", "2"}, {"name", "n"}}}), o);
    const HttpRequest r = q.buildRequest(kBase);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(itemValue(r, "on_conflict"), QStringLiteral("parish_id,baptism_number"));
    // A list names the union of its rows' keys, so rows with different keys are one write.
    EXPECT_EQ(itemValue(r, "columns"), QStringLiteral("\"id\",\"name\""));
    EXPECT_EQ(r.header("Prefer"), "resolution=merge-duplicates,return=minimal");
    EXPECT_EQ(r.body, R"([{"id":"1"},{"id":"2","name":"n"}])");
  }
  {
    PostgrestQuery q(nullptr, QStringLiteral("t"));
    // A single object has just one set of keys, so no "columns" parameter is sent.
    q.insert(Json{{"id", "1"}}, false, true);
    const HttpRequest r = q.buildRequest(kBase);
    EXPECT_EQ(itemValue(r, "columns"), QStringLiteral("<missing>"));
    EXPECT_EQ(r.header("Prefer"), "missing=default,return=minimal");
  }
  {
    PostgrestQuery q(nullptr, QStringLiteral("t"));
    UpsertOptions o;
    o.ignoreDuplicates = true;
    o.returnRows = true;
    // Each option changes its own half of the Prefer header: ignoreDuplicates the resolution,
    // returnRows the return part.
    q.upsert(Json::array(), o);
    EXPECT_EQ(q.buildRequest(kBase).header("Prefer"), "resolution=ignore-duplicates,return=representation");
  }
  {
    PostgrestQuery q(nullptr, QStringLiteral("t"));
    // The verb sets method and body, and the filter that follows limits which rows are meant.
    q.update(Json{{"is_deleted", true}}).in(QStringLiteral("id"), QStringList{QStringLiteral("a")});
    const HttpRequest r = q.buildRequest(kBase);
    EXPECT_EQ(r.method, "PATCH");
    EXPECT_EQ(r.body, R"({"is_deleted":true})");
  }
  {
    PostgrestQuery q(nullptr, QStringLiteral("t"));
    q.remove().eq(QStringLiteral("id"), "a");
    EXPECT_EQ(q.buildRequest(kBase).method, "DELETE");
  }
  {
    // The third argument makes the name a function: the path gains "rpc/" and the call goes out as
    // a POST.
    PostgrestQuery q(nullptr, QStringLiteral("check_parish_claim_status"), true);
    q.args(Json{{"p_name", "x"}});
    const HttpRequest r = q.buildRequest(kBase);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.url.path(), QStringLiteral("/rest/v1/rpc/check_parish_claim_status"));
  }
}

TEST(PostgrestClient, ErrorBodiesAndCounts) {
  HttpResponse response;
  response.status = 400;
  response.body = R"({"code":"PGRST204","message":"Could not find the 'x' column of 't' in the schema cache","details":null,"hint":null})";
  const PostgrestError e = PostgrestClient::errorFrom(response);
  EXPECT_EQ(e.code(), QStringLiteral("PGRST204"));
  EXPECT_TRUE(e.message().startsWith(QStringLiteral("Could not find")));
  EXPECT_EQ(e.status(), 400);

  // A body that is not JSON, such as a gateway's plain text, still gives a usable error: the HTTP
  // status serves as the code and the whole body as the message.
  response.status = 502;
  response.body = "Bad Gateway";
  const PostgrestError plain = PostgrestClient::errorFrom(response);
  EXPECT_EQ(plain.code(), QStringLiteral("502"));
  EXPECT_EQ(plain.message(), QStringLiteral("Bad Gateway"));

  EXPECT_EQ(PostgrestClient::countFrom("0-24/3573"), 3573);
  EXPECT_EQ(PostgrestClient::countFrom("*/0"), 0);
  EXPECT_EQ(PostgrestClient::countFrom("0-24/*"), std::nullopt);
}
