// The marriage record and its back-end row JSON: the name sets the reader
// understands, its fallbacks and refusals, the writers' key order and value
// forms, copyWith, equality by kind, and the spouses' display names.

#include <gtest/gtest.h>

#include <QTimeZone>

#include "core/error/exceptions.h"
#include "features/sacraments/marriages/data/models/marriage_model.h"
#include "features/sacraments/marriages/domain/entities/marriage_with_spouses.h"
#include "marriage_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// One row to read and the checks for its result. The checks are a function because each case looks
// at different fields.
struct ReadCase {
  const char *name;
  Json row;
  std::function<void(const MarriageModel &)> check;
};

}  // namespace

TEST(MarriageModelJson, ReadsEveryNameSetWithItsFallbacks) {
  // The virtual clock stands still, so the time taken here equals the time the reader takes when a
  // row has no dates.
  VirtualTime time;
  const QDateTime now = time.source().now().toUTC();
  const QDateTime created(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
  const std::vector<ReadCase> cases = {
      {"older names", Json{{"date_of_marriage", "2024-06-01T12:00:00.000"}, {"place_of_marriage", "Kościół"}, {"given_by", "ks. Jan"}},
       [](const MarriageModel &m) {
         // A text without a zone is read as local time.
         EXPECT_TRUE(platform::sql::same(m.marriageDate, QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::LocalTime)));
         EXPECT_EQ(m.marriagePlace, QString("Kościół"));
         EXPECT_EQ(m.priestPerforming, QString("ks. Jan"));
       }},
      {"back-end names", Json{{"groom_first_name", "Vod"}, {"groom_last_name", "Vuzuvazu"}, {"bride_first_name", "Ala"},
                              {"bride_last_name", "Nowak"}, {"groom_witness", "Piotr"}, {"bride_witness", "Ewa"}, {"parishId", "p9"}},
       [](const MarriageModel &m) {
         EXPECT_EQ(m.husbandFirstName, "Vod");
         EXPECT_EQ(m.husbandLastName, "Vuzuvazu");
         EXPECT_EQ(m.wifeFirstName, "Ala");
         EXPECT_EQ(m.wifeLastName, "Nowak");
         EXPECT_EQ(m.husbandWitnessName, QString("Piotr"));
         EXPECT_EQ(m.wifeWitnessName, QString("Ewa"));
         EXPECT_EQ(m.parishId, "p9");
       }},
      {"empty number falls to document number", Json{{"certificate_number", ""}, {"document_number", "12/2024"}, {"series_number", "S"}},
       [](const MarriageModel &m) { EXPECT_EQ(m.certificateNumber, "12/2024"); }},
      {"series number last", Json{{"series_number", "S-1"}}, [](const MarriageModel &m) { EXPECT_EQ(m.certificateNumber, "S-1"); }},
      {"no number at all", Json::object(), [](const MarriageModel &m) { EXPECT_EQ(m.certificateNumber, ""); }},
      {"no dates: one current UTC time", Json::object(),
       [now](const MarriageModel &m) {
         // Qt's `==` on times compares just the instant, so the UTC kind is checked on its own
         // line.
         EXPECT_EQ(m.createdAt, now);
         EXPECT_EQ(m.createdAt.timeSpec(), Qt::UTC);
         // The three dates must share one reading of the clock, or a new record could seem to have
         // been changed after it was created.
         EXPECT_TRUE(platform::sql::same(m.updatedAt, m.createdAt));
         EXPECT_TRUE(platform::sql::same(m.marriageDate, m.createdAt));
       }},
      {"creation time is the fallback", Json{{"createdAt", "2024-01-02T03:04:05.000Z"}, {"marriage_date", "kiedyś"}},
       [created](const MarriageModel &m) {
         // The text "kiedyś" is no date, but it does not fail the row. The marriage date and the
         // missing update time both take the creation time.
         EXPECT_TRUE(platform::sql::same(m.createdAt, created));
         EXPECT_TRUE(platform::sql::same(m.updatedAt, created));
         EXPECT_TRUE(platform::sql::same(m.marriageDate, created));
       }},
      {"unreadable primary date takes the alias", Json{{"marriage_date", "x"}, {"date_of_marriage", "2023-05-06T00:00:00+02:00"}},
       [](const MarriageModel &m) {
         // Midnight on 6 May at +02:00 is 22:00 UTC on 5 May, so the calendar day changes when the
         // offset is applied.
         EXPECT_TRUE(platform::sql::same(m.marriageDate, QDateTime(QDate(2023, 5, 5), QTime(22, 0), Qt::UTC)));
       }},
      {"empty optional text is null, empty required text stays",
       Json{{"husband_religion", ""}, {"husband_first_name", ""}, {"groom_first_name", "Jan"}, {"parish_id", ""}, {"parishId", "p2"}},
       [](const MarriageModel &m) {
         // An empty optional text counts as missing. A required name or parish that is present but
         // empty is kept, and the older name beside it is not asked: "Jan" and "p2" are ignored.
         // The act number differs, as an empty one falls through to `document_number`.
         EXPECT_EQ(m.husbandReligion, std::nullopt);
         EXPECT_EQ(m.husbandFirstName, "");
         EXPECT_EQ(m.parishId, "");
       }},
      {"other values in text form, untrimmed", Json{{"id", 42}, {"notes", " uwaga "}, {"wife_birth_place", true}},
       [](const MarriageModel &m) {
         // A number or a boolean is turned into text instead of being refused, and the spaces
         // around a text are kept.
         EXPECT_EQ(m.id, "42");
         EXPECT_EQ(m.notes, QString(" uwaga "));
         EXPECT_EQ(m.wifeBirthPlace, QString("true"));
       }},
      {"banns: empty list, flags absent", Json{{"banns_published_dates", Json::array()}},
       [](const MarriageModel &m) {
         // An empty list and a missing list are different answers: this one says that there are no
         // dates, while null says nothing about them.
         ASSERT_TRUE(m.bannsPublishedDates.has_value());
         EXPECT_TRUE(m.bannsPublishedDates->isEmpty());
         EXPECT_FALSE(m.isSynced);
         EXPECT_FALSE(m.isDeleted);
       }},
      {"banns: null", Json{{"banns_published_dates", nullptr}, {"is_deleted", true}},
       [](const MarriageModel &m) {
         EXPECT_FALSE(m.bannsPublishedDates.has_value());
         EXPECT_TRUE(m.isDeleted);
       }},
  };
  for (const auto &c : cases) {
    // The checks run inside functions shared by one loop, so a failure needs the case name to be
    // traceable.
    SCOPED_TRACE(c.name);
    c.check(MarriageModel::fromJson(c.row));
  }
}

// Every older name alone gives the field; beside the current name it loses,
// and a number under it is read in its text form.
TEST(MarriageModelJson, ReadsEachOlderNameBehindTheCurrentOne) {
  using Get = std::function<QString(const MarriageModel &)>;
  const auto opt = [](std::optional<QString> MarriageModel::*m) -> Get {
    return [m](const MarriageModel &v) { return (v.*m).value_or(QStringLiteral("<none>")); };
  };
  const auto req = [](QString MarriageModel::*m) -> Get { return [m](const MarriageModel &v) { return v.*m; }; };
  // Dates are brought to UTC first, so the expected texts hold in any time zone the tests run in.
  const auto date = [](QDateTime MarriageModel::*m) -> Get {
    return [m](const MarriageModel &v) { return (v.*m).toUTC().toString(Qt::ISODate); };
  };
  // Pairs a current key with one older key. A field with two older keys, such as the act number,
  // takes two entries.
  struct Alias {
    const char *current, *older;
    Get get;
  };
  const std::vector<Alias> aliases = {
      {"marriage_place", "place_of_marriage", opt(&MarriageModel::marriagePlace)},
      {"certificate_number", "document_number", req(&MarriageModel::certificateNumber)},
      {"certificate_number", "series_number", req(&MarriageModel::certificateNumber)},
      {"priest_performing", "given_by", opt(&MarriageModel::priestPerforming)},
      {"parish_id", "parishId", req(&MarriageModel::parishId)},
      {"husband_first_name", "groom_first_name", req(&MarriageModel::husbandFirstName)},
      {"husband_last_name", "groom_last_name", req(&MarriageModel::husbandLastName)},
      {"wife_first_name", "bride_first_name", req(&MarriageModel::wifeFirstName)},
      {"wife_last_name", "bride_last_name", req(&MarriageModel::wifeLastName)},
      {"husband_witness_name", "groom_witness", opt(&MarriageModel::husbandWitnessName)},
      {"wife_witness_name", "bride_witness", opt(&MarriageModel::wifeWitnessName)},
  };
  for (const auto &a : aliases) {
    SCOPED_TRACE(a.older);
    // Each pair is read three ways: the older key alone, both keys together, and the older key
    // with a number. The middle one fixes the priority, so "new" has to win.
    EXPECT_EQ(a.get(MarriageModel::fromJson(Json{{a.older, "old"}})), "old");
    EXPECT_EQ(a.get(MarriageModel::fromJson(Json{{a.current, "new"}, {a.older, "old"}})), "new");
    EXPECT_EQ(a.get(MarriageModel::fromJson(Json{{a.older, 7}})), "7");
  }
  // Dates have their own table because "old" and 7 are no dates. A shared loop would test the
  // fallback time and not the key.
  const std::vector<Alias> dates = {
      {"marriage_date", "date_of_marriage", date(&MarriageModel::marriageDate)},
      {"created_at", "createdAt", date(&MarriageModel::createdAt)},
      {"updated_at", "updatedAt", date(&MarriageModel::updatedAt)},
  };
  for (const auto &a : dates) {
    SCOPED_TRACE(a.older);
    EXPECT_EQ(a.get(MarriageModel::fromJson(Json{{a.older, "2020-01-01T00:00:00Z"}})), "2020-01-01T00:00:00Z");
    EXPECT_EQ(a.get(MarriageModel::fromJson(Json{{a.current, "2021-01-01T00:00:00Z"}, {a.older, "2020-01-01T00:00:00Z"}})),
              "2021-01-01T00:00:00Z");
  }
}

// Unlike an unreadable marriage date, which falls back, a bad banns list or flag refuses the whole
// row. One bad element is enough, as in the list that starts with a good date and ends with 5.
// Flags must be real booleans: neither "true" nor 1 is accepted.
TEST(MarriageModelJson, RefusesMalformedBannsAndFlags) {
  const std::vector<std::pair<const char *, Json>> bad = {
      {"banns holding a number", Json{{"banns_published_dates", Json::array({"2024-01-01T00:00:00.000", 5})}}},
      {"banns not a list", Json{{"banns_published_dates", "2024-01-01"}}},
      {"banns with an unreadable text", Json{{"banns_published_dates", Json::array({"jutro"})}}},
      {"is_synced as a text", Json{{"is_synced", "true"}}},
      {"is_deleted as a number", Json{{"is_deleted", 1}}},
  };
  for (const auto &[name, row] : bad) {
    SCOPED_TRACE(name);
    EXPECT_THROW(MarriageModel::fromJson(row), FormatException);
  }
}

// There are two writers with different key styles: the plain record's for its own JSON, and the
// model's for the back-end row. Both key orders are fixed here.
TEST(MarriageModelJson, WritesBothJsonFormsInOrderAndReadsTheRowBack) {
  Marriage m = fullMarriage("m1", "p1", "12/2024");
  m.notes = QString("");  // an empty optional text comes back as null
  // One banns date is UTC and the other local, so that both kinds have to survive the writing and
  // the reading.
  m.bannsPublishedDates = QList<QDateTime>{QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC),
                                           QDateTime(QDate(2024, 5, 8), QTime(10, 0), Qt::LocalTime)};

  const Json entity = m.toJson();
  EXPECT_EQ(keysOf(entity),
            (QStringList{"id", "parishId", "husbandFirstName", "husbandLastName", "husbandReligion", "husbandBirthDate",
                         "husbandBirthPlace", "wifeFirstName", "wifeLastName", "wifeReligion", "wifeBirthDate",
                         "wifeBirthPlace", "marriageDate", "marriagePlace", "certificateNumber", "priestPerforming",
                         "husbandWitnessName", "wifeWitnessName", "bannsPublishedDates", "notes", "createdAt",
                         "updatedAt", "isSynced", "isDeleted"}));
  EXPECT_EQ(entity["marriageDate"], "2024-06-15T14:30:00.000");
  EXPECT_EQ(entity["createdAt"], "2024-06-01T08:00:00.000Z");
  // The "Z" is the sole mark of a UTC time in the text. Losing it would make the reader take 10:00
  // UTC as 10:00 local.
  EXPECT_EQ(entity["bannsPublishedDates"], Json::array({"2024-05-01T10:00:00.000Z", "2024-05-08T10:00:00.000"}));
  // A missing value is written as null under its key and is not left out, so the key list stays
  // the same for every record written.
  EXPECT_TRUE(entity["wifeReligion"].is_null());

  const Json row = MarriageModel::fromEntity(m).toJson();
  EXPECT_EQ(keysOf(row),
            (QStringList{"id", "parish_id", "husband_first_name", "husband_last_name", "husband_religion",
                         "husband_birth_date", "husband_birth_place", "wife_first_name", "wife_last_name",
                         "wife_religion", "wife_birth_date", "wife_birth_place", "marriage_date", "marriage_place",
                         "certificate_number", "priest_performing", "husband_witness_name", "wife_witness_name",
                         "banns_published_dates", "notes", "created_at", "updated_at", "is_synced", "is_deleted"}));
  EXPECT_EQ(row["husband_birth_date"], "1990-03-04T00:00:00.000");

  Marriage expected = m;
  // The empty note is read back as missing, so the expected record is changed to match; the other
  // fields must come back equal.
  expected.notes.reset();
  const Marriage back = MarriageModel::fromJson(row).toEntity();
  EXPECT_EQ(back, expected);
  // The kinds are checked by name as well, so a failure here points at the dates and not at the
  // whole record.
  EXPECT_EQ(back.bannsPublishedDates->at(0).timeSpec(), Qt::UTC);
  EXPECT_EQ(back.bannsPublishedDates->at(1).timeSpec(), Qt::LocalTime);
}

// Equality is strict about the class of a record and about the kind of each time, and this test
// pins down both.
TEST(MarriageRecord, EqualityCopyWithAndKind) {
  const Marriage m = fullMarriage("m1", "p1", "1/2024");
  const MarriageModel model = MarriageModel::fromEntity(m);
  EXPECT_FALSE(model == m) << "a model never equals a plain marriage";
  EXPECT_EQ(model.toEntity(), m);

  Marriage utc = m;
  // The instant is unchanged, so Qt's own comparison of the two times would call them equal. The
  // record's comparison must not, since the two are written as different texts.
  utc.marriageDate = m.marriageDate.toUTC();  // same instant, other kind
  EXPECT_NE(utc, m);
  Marriage banns = m;
  banns.bannsPublishedDates = QList<QDateTime>{QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC)};
  Marriage bannsLocal = banns;
  bannsLocal.bannsPublishedDates->first() = banns.bannsPublishedDates->first().toLocalTime();
  EXPECT_NE(banns, m) << "the banns are compared";
  EXPECT_NE(bannsLocal, banns) << "each banns date as the same instant of the same kind";
  // Equal records must have equal hashes, or sets and maps keyed by marriages would store the same
  // one twice.
  EXPECT_EQ(qHash(model.toEntity()), qHash(m));

  // Fields left unset in the changes mean "keep the old value", so just the two set here may
  // differ in the copy.
  MarriageChanges changes;
  changes.certificateNumber = QString("2/2024");
  changes.isSynced = true;
  const Marriage copy = model.copyWith(changes);
  EXPECT_EQ(typeid(copy), typeid(Marriage));
  EXPECT_EQ(copy.certificateNumber, "2/2024");
  EXPECT_TRUE(copy.isSynced);
  EXPECT_EQ(copy.marriagePlace, m.marriagePlace) << "no value keeps the old place";
  EXPECT_EQ(copy.id, m.id);
  EXPECT_EQ(copy.bannsPublishedDates, m.bannsPublishedDates);

  EXPECT_EQ(toString(MarriageStatus::loaded), "MarriageStatus.loaded");
}

TEST(MarriageWithSpousesNames, DropsBlankPartsAndNamesMissingSpouses) {
  Marriage m = fullMarriage("m1", "p1", "1/2024");
  // A first name made of spaces counts as blank and is dropped, leaving "Vuzuvazu" without a
  // leading space.
  m.husbandFirstName = "  ";
  m.husbandLastName = "Vuzuvazu";
  m.wifeFirstName = "";
  m.wifeLastName = "";
  MarriageWithSpouses item(m);
  EXPECT_EQ(item.husbandName(), "Vuzuvazu");
  // With both parts empty no name is left, so a fixed text stands in for the wife.
  EXPECT_EQ(item.wifeName(), "Brak danych");
  m.husbandFirstName = "Vod";
  item = MarriageWithSpouses(m);
  // The two display names are joined with " i ", and the text for a missing spouse takes its place
  // like any name.
  EXPECT_EQ(item.fullNames(), "Vod Vuzuvazu i Brak danych");
  EXPECT_EQ(keysOf(item.toJson()), QStringList{"marriage"});
  // The record is nested in its plain form, with the same keys as its own JSON, and the display
  // names are not written.
  EXPECT_EQ(item.toJson()["marriage"], m.toJson());
}
