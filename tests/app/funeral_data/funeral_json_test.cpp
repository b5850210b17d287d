// The funeral entry's JSON both ways: key order, ISO texts of UTC and local
// values, the date fallbacks, the priest's title, the lenient booleans and
// the rows that must be refused.

#include <gtest/gtest.h>

#include "core/error/exceptions.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "funeral_test_data.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Builds a UTC value from its parts. QDateTime's own == compares the instant and not the time
// spec, so tests that care about UTC against local check timeSpec() as well.
QDateTime utc(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), Qt::UTC);
}

// Each pair is assigned in turn, so a null value still leaves its key in the object. The tests of
// null against absent depend on that difference.
Json row(std::initializer_list<std::pair<const std::string, Json>> members) {
  Json j = Json::object();
  for (const auto &[k, v] : members) j[k] = v;
  return j;
}

}  // namespace

TEST(FuneralJson, WritesTheTwentySixKeysInOrderWithIsoTexts) {
  Funeral f = sampleFuneral(QStringLiteral("f-1"), QStringLiteral("p-1"), QStringLiteral("7/2024"));
  f.funeralDate = utc(2024, 9, 5, 10, 30, 0, 250);
  f.deathDate = QDateTime(QDate(2024, 9, 1), QTime(23, 15), Qt::LocalTime);
  f.rosaryDateTime.reset();
  f.notes.reset();
  const Json j = f.toJson();
  std::vector<std::string> keys;
  for (const auto &[k, v] : j.items()) keys.push_back(k);
  // The keys are compared as a vector, so a moved key fails as surely as a missing one. Empty
  // optionals are written as null and not left out, which keeps the count at 26.
  const std::vector<std::string> expected{
      "id", "parish_id", "funeral_act_number", "deceased_first_name", "deceased_last_name", "birth_date",
      "birth_place", "death_place", "cause_of_death", "priest_title", "diocese", "death_date", "funeral_date",
      "burial_place", "priest_performing", "notes", "rosary_date_time", "church_ceremony_date_time", "cemetery_name",
      "cemetery_plot", "allow_online_intentions", "is_published_on_web", "created_at", "updated_at", "is_synced",
      "is_deleted"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(j["funeral_date"], "2024-09-05T10:30:00.250Z");
  // A local value is written without a zone mark, a UTC value with Z. Both carry three digits of
  // milliseconds: 250 ms gives .250, none gives .000.
  EXPECT_EQ(j["death_date"], "2024-09-01T23:15:00.000");
  EXPECT_TRUE(j["rosary_date_time"].is_null());
  EXPECT_TRUE(j["notes"].is_null());
  EXPECT_EQ(j["allow_online_intentions"], true);
  // A year beyond four digits is written with a sign and six digits, so 12024 becomes +012024.
  Funeral ancient = f;
  ancient.birthDate = utc(12024, 1, 2);
  EXPECT_EQ(ancient.toJson()["birth_date"], "+012024-01-02T00:00:00.000Z");
  EXPECT_EQ(j["is_synced"], false);
}

TEST(FuneralJson, RoundTripOfUtcValuesAndEquality) {
  const Funeral f = sampleFuneral(QStringLiteral("f-1"), QStringLiteral("p-1"), QStringLiteral("7/2024"));
  const Funeral back = Funeral::fromJson(f.toJson());
  EXPECT_EQ(back, f);
  EXPECT_EQ(back.hashCode(), f.hashCode());

  // Changes replaces just the members that are set. Flipping isSynced alone already makes the
  // entries unequal, while an empty Changes, checked last, gives back an equal entry.
  Funeral::Changes synced;
  synced.isSynced = true;
  EXPECT_NE(f.copyWith(synced), f);
  // The same instant held as local time is another value.
  Funeral::Changes local;
  // QDateTime would call these two equal, since the instant is the same. The entry's comparison
  // must therefore look at the time spec too, and it does so even where the machine's zone is UTC.
  local.funeralDate = f.funeralDate.toLocalTime();
  EXPECT_NE(f.copyWith(local), f);
  EXPECT_EQ(f.copyWith({}), f);
}

TEST(FuneralJson, MissingDatesFallBackInOrderOrBecomeNow) {
  VirtualTime time;
  // The dates below are compared with this reading exactly, which needs a clock that stands still
  // until fromJson has run; hence the VirtualTime above. The fallback is held as local time.
  const QDateTime now = platform::system::nowUtc().toLocalTime();

  const Funeral none = Funeral::fromJson(row({{"id", "x"}}));
  for (const QDateTime &d : {none.birthDate, none.deathDate, none.funeralDate, none.createdAt, none.updatedAt}) {
    EXPECT_EQ(d, now);
    EXPECT_EQ(d.timeSpec(), Qt::LocalTime);
  }

  // With one date given, all five required dates take it over, still as the UTC value that was
  // read: 08:00Z stays 08:00 UTC in each field.
  const Funeral deathOnly = Funeral::fromJson(row({{"death_date", "2024-09-01T08:00:00Z"}}));
  for (const QDateTime &d :
       {deathOnly.birthDate, deathOnly.deathDate, deathOnly.funeralDate, deathOnly.createdAt, deathOnly.updatedAt}) {
    EXPECT_EQ(d, utc(2024, 9, 1, 8));
    EXPECT_EQ(d.timeSpec(), Qt::UTC);
  }

  // An empty primary is absent; the first non-empty fallback wins; an
  // unreadable text gives now.
  const Funeral mixed = Funeral::fromJson(row({{"birth_date", ""},
                                               {"death_date", ""},
                                               {"funeral_date", "2024-09-05T10:00:00Z"},
                                               {"created_at", "nie data"},
                                               {"updated_at", "2024-09-06T12:00:00Z"}}));
  EXPECT_EQ(mixed.birthDate, utc(2024, 9, 5, 10));
  EXPECT_EQ(mixed.deathDate, utc(2024, 9, 5, 10));
  // The text of created_at is not empty, so it is chosen before anyone tries to read it. Its
  // failure gives now and does not move on to the readable updated_at or funeral_date.
  EXPECT_EQ(mixed.createdAt, now);
  EXPECT_EQ(mixed.updatedAt, utc(2024, 9, 6, 12));
}

TEST(FuneralJson, ReadsTheIsoSpellingsOfTheBackEnd) {
  // Local midnight of 1 September, despite the name: a date without a time means the start of that
  // day, and a text without a zone is local.
  const QDateTime nine = QDateTime(QDate(2024, 9, 1), QTime(0, 0), Qt::LocalTime);
  // Fractions are cut to milliseconds (.123456 gives 123 ms, a comma and 5 gives 500 ms) and
  // offsets are taken off, so 12:00+0130 is 10:30 UTC. Month 13 is refused, not rolled into the
  // next year.
  const struct {
    const char *text;
    std::optional<QDateTime> expected;
  } cases[] = {
      {"2024-09-01", nine},
      {"20240901", nine},
      {"2024-09-01 10:30", QDateTime(QDate(2024, 9, 1), QTime(10, 30), Qt::LocalTime)},
      {"2024-09-01T10", QDateTime(QDate(2024, 9, 1), QTime(10, 0), Qt::LocalTime)},
      {"20240901T103015", QDateTime(QDate(2024, 9, 1), QTime(10, 30, 15), Qt::LocalTime)},
      {"2024-09-01T10:30:00.123456Z", utc(2024, 9, 1, 10, 30, 0, 123)},
      {"2024-09-01T10:30:00,5z", utc(2024, 9, 1, 10, 30, 0, 500)},
      {"2024-09-01T10:30:00 Z", utc(2024, 9, 1, 10, 30)},
      {"2024-09-01T12:30:00+02", utc(2024, 9, 1, 10, 30)},
      {"2024-09-01T12:00:00+0130", utc(2024, 9, 1, 10, 30)},
      {"2024-09-01T08:30:00-02:00", utc(2024, 9, 1, 10, 30)},
      {"18:00", std::nullopt},
      {"2024-13-01", std::nullopt},
      {"01.09.2024", std::nullopt},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    // The rosary time is optional, so an unreadable text shows as an empty value. A required date
    // would hide the failure by becoming now.
    const Funeral f = Funeral::fromJson(row({{"rosary_date_time", c.text}}));
    ASSERT_EQ(f.rosaryDateTime.has_value(), c.expected.has_value());
    if (c.expected) {
      EXPECT_EQ(*f.rosaryDateTime, *c.expected);
      EXPECT_EQ(f.rosaryDateTime->timeSpec(), c.expected->timeSpec());
    }
  }
  // Optional times take any kind of value through its text form.
  EXPECT_FALSE(Funeral::fromJson(row({{"church_ceremony_date_time", 1800}})).churchCeremonyDateTime);
  EXPECT_FALSE(Funeral::fromJson(row({{"church_ceremony_date_time", ""}})).churchCeremonyDateTime);
}

TEST(FuneralJson, PriestTitleJoinsThePriestOnce) {
  // Title and priest are trimmed first, then the title is put in front unless the name already
  // begins with it. The comparison minds case: "Ks." before "ks. Jan" gives "Ks. ks. Jan". A title
  // alone stands as the priest.
  const struct {
    std::optional<const char *> title, priest;
    QString expectedTitle;
    std::optional<QString> expectedPriest;
  } cases[] = {
      {"ks.", "Jan Nowak", "ks.", QStringLiteral("ks. Jan Nowak")},
      {" ks. ", " ks. Jan Nowak ", "ks.", QStringLiteral("ks. Jan Nowak")},
      {"ks.", std::nullopt, "ks.", QStringLiteral("ks.")},
      {"Ks.", "ks. Jan", "Ks.", QStringLiteral("Ks. ks. Jan")},
      {std::nullopt, "o. Paweł", "", QStringLiteral("o. Paweł")},
      {std::nullopt, std::nullopt, "", std::nullopt},
      {"", "  ", "", std::nullopt},
  };
  for (const auto &c : cases) {
    Json j = Json::object();
    if (c.title) j["priest_title"] = *c.title;
    if (c.priest) j["priest_performing"] = *c.priest;
    SCOPED_TRACE(j.dump());
    const Funeral f = Funeral::fromJson(j);
    EXPECT_EQ(f.priestTitle, c.expectedTitle);
    EXPECT_EQ(f.priestPerforming, c.expectedPriest);
  }
}

TEST(FuneralJson, BooleansAreReadLeniently) {
  // The number's kind matters: integer 0 reads as false, but floating 0.0 reads as true, like the
  // array and null. An absent key takes this field's default, true.
  const struct {
    std::optional<Json> value;  // none: the key is absent
    bool expected;
  } cases[] = {
      {std::nullopt, true}, {Json(false), false},  {Json("TRUE"), true},  {Json(" true"), true},
      {Json("0"), false},   {Json("false"), false}, {Json("tak"), true},   {Json(2), true},
      {Json(0), false},     {Json(0.0), true},      {Json::array(), true}, {Json(nullptr), true},
  };
  for (const auto &c : cases) {
    Json j = Json::object();
    if (c.value) j["is_published_on_web"] = *c.value;
    SCOPED_TRACE(j.dump());
    EXPECT_EQ(Funeral::fromJson(j).isPublishedOnWeb, c.expected);
  }
  // The other defaults: synchronised and deleted are false unless told.
  const Funeral plain = Funeral::fromJson(row({{"is_deleted", "1"}}));
  EXPECT_TRUE(plain.allowOnlineIntentions);
  EXPECT_FALSE(plain.isSynced);
  EXPECT_TRUE(plain.isDeleted);
}

TEST(FuneralJson, TextKeysHoldingOtherKindsRefuseTheRow) {
  for (const char *key : {"id", "parish_id", "deceased_last_name", "priest_title", "priest_performing", "notes",
                          "burial_place", "cemetery_plot", "death_date", "updated_at"}) {
    SCOPED_TRACE(key);
    Json j = Json::object();
    // The object holds nothing but this key, and an object without it is accepted, so the
    // exception must come from the number 12. Required dates belong to this strict group, unlike
    // the optional times, which accept a number and stay empty.
    j[key] = 12;
    EXPECT_THROW(Funeral::fromJson(j), FormatException);
  }
  // Null counts as absent; unknown keys are ignored.
  const Funeral f = Funeral::fromJson(row({{"notes", nullptr}, {"id", nullptr}, {"legacy", 5}}));
  EXPECT_FALSE(f.notes);
  // A null in a required text gives an empty string, in an optional one no value at all.
  EXPECT_EQ(f.id, QString());
  EXPECT_EQ(f.notes, std::nullopt);
}
