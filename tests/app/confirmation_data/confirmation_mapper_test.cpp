// The shapes of a confirmation outside memory: outbox payload, audit values,
// the direct back-end row and the back-end row read back.

#include <gtest/gtest.h>

#include "confirmation_fixture.h"
#include "core/registers/register_audit.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"
#include "support/json_keys.h"

using namespace sarvel;
using sarvel::test::keysOf;
using sarvel::test::sampleConfirmation;

namespace {

// An entry with its optional fields unset. The act number is not optional, so its absence is
// expressed as empty text and not by reset().
Confirmation bare() {
  Confirmation e = sampleConfirmation("c1", "");
  e.confirmationName.reset();
  e.birthDate.reset();
  e.birthPlace.reset();
  e.placeOfConfirmation.reset();
  e.bookNumber.reset();
  e.pageNumber.reset();
  e.entryNumberInBook.reset();
  e.givenBy.reset();
  e.witness.reset();
  e.witnessOriginParish.reset();
  e.notes.reset();
  return e;
}

}  // namespace

TEST(ConfirmationMapperTest, OutboxPayloadKeysFormsAndZones) {
  test::VirtualTime time;
  // The payload takes updated_at from the application clock and not from the entry, so the clock
  // is fixed first. The 250 ms show that milliseconds are written out.
  time.source().setNow(QDateTime(QDate(2024, 6, 1), QTime(9, 15, 30, 250), Qt::UTC));
  Confirmation e = sampleConfirmation("c1");
  e.dateOfConfirmation = QDateTime(QDate(2024, 5, 12), QTime(10, 30), Qt::LocalTime);
  const Json p = ConfirmationRegister::outboxPayload(e);
  // The lists are compared in order, so moving a key breaks this test as surely as dropping one.
  // Neither created_at nor the revision is part of the payload.
  EXPECT_EQ(keysOf(p), (QStringList{"id", "parish_id", "first_name", "last_name", "confirmation_name",
                                    "date_of_confirmation", "birth_date", "birth_place", "place_of_confirmation",
                                    "certificate_number", "book_number", "page_number", "entry_number_in_book",
                                    "given_by", "witness", "witness_origin_parish", "notes", "is_deleted",
                                    "updated_at"}));
  // Local time has no zone designator, UTC ends in "Z"; the payload's own time is UTC.
  EXPECT_EQ(p["date_of_confirmation"], "2024-05-12T10:30:00.000");
  // The sample's birth date is in UTC and so carries the "Z" that the local ceremony date above
  // lacks.
  EXPECT_EQ(p["birth_date"], "2009-03-01T00:00:00.000Z");
  EXPECT_EQ(p["updated_at"], "2024-06-01T09:15:30.250Z");
  EXPECT_EQ(p["given_by"], "bp Jan Nowak");
  EXPECT_EQ(p["is_deleted"], false);

  const Json empty = ConfirmationRegister::outboxPayload(bare());
  // An unset field is sent as null and not as empty text, which keeps "no value" apart from "a
  // blank value".
  for (const char *k : {"confirmation_name", "birth_date", "book_number", "given_by", "witness", "notes"})
    EXPECT_TRUE(empty[k].is_null()) << k;
  // The act number is the exception: without one it goes out as empty text, never as null.
  EXPECT_EQ(empty["certificate_number"], "");
}

TEST(ConfirmationMapperTest, AuditValuesAreValidJsonWithNullAsText) {
  // The number reads 12/"A"\2024. Its quotes and backslash would end or alter the JSON string if
  // they were pasted in without escaping.
  const QString text = registers::bookPlaceAuditValues("12/\"A\"\\2024", QStringLiteral("II"), std::nullopt,
                                                           std::nullopt);
  const auto parsed = json::tryParse(text);
  ASSERT_TRUE(parsed) << text.toStdString();
  EXPECT_EQ(keysOf(*parsed), (QStringList{"certificateNumber", "bookNumber", "pageNumber", "entryNumber"}));
  EXPECT_EQ((*parsed)["certificateNumber"], "12/\"A\"\\2024");
  EXPECT_EQ((*parsed)["bookNumber"], "II");
  // A missing value is the text "null", so the four values are all strings.
  EXPECT_EQ((*parsed)["pageNumber"], "null");
  EXPECT_EQ((*parsed)["entryNumber"], "null");
}

TEST(ConfirmationMapperTest, DirectRowCarriesEveryAliasAndTheDevice) {
  Confirmation e = sampleConfirmation("c1");
  // The offset is 7200 seconds, two hours east, so 10:00 there must be written as 08:00 UTC.
  e.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone(7200));
  const Json r = ConfirmationRemoteRegister::remoteRow(e, "device-A");
  // Some values go out under several names: the date under two, the minister under three and the
  // witness under two. Leaving one out would starve a reader that knows only that name.
  EXPECT_EQ(keysOf(r),
            (QStringList{"id", "parish_id", "first_name", "last_name", "certificate_number", "confirmation_name",
                         "date_of_confirmation", "confirmation_date", "birth_date", "birth_place",
                         "place_of_confirmation", "book_number", "page_number", "entry_number_in_book", "given_by",
                         "bishop_performing", "minister", "witness", "witness_name", "witness_origin_parish", "notes",
                         "created_at", "updated_at", "is_synced", "is_deleted", "updated_by"}));
  EXPECT_EQ(r["confirmation_date"], r["date_of_confirmation"]);
  EXPECT_EQ(r["created_at"], "2024-05-01T08:00:00.000Z");
  EXPECT_EQ(r["updated_by"], "device-A");
  EXPECT_FALSE(r.contains("revision"));

  const Json none = ConfirmationRemoteRegister::remoteRow(bare(), "device-A");
  // Without a minister the three names differ: "minister" is empty text, while the other two are
  // null.
  EXPECT_EQ(none["minister"], "");
  EXPECT_TRUE(none["given_by"].is_null());
  EXPECT_TRUE(none["bishop_performing"].is_null());
}

TEST(ConfirmationMapperTest, RemoteRowReadsAliasesAndDefaults) {
  test::VirtualTime time;
  const QDateTime now(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
  // Missing or unreadable dates fall back to the current time, so the clock is fixed to make that
  // fallback comparable.
  time.source().setNow(now);

  // A deleted row yields no entry, so a list built with readRemote holds only live ones.
  EXPECT_FALSE(ConfirmationRemoteRegister::readRemote(Json{{"id", "x"}, {"is_deleted", true}}, "p1"));

  const auto minimal = ConfirmationRemoteRegister::readRemote(Json{{"id", "x"}}, "p9");
  ASSERT_TRUE(minimal);
  // The parish passed in stands in only when the row has none; further down a row with "p1" keeps
  // it although "p9" is passed.
  EXPECT_EQ(minimal->parishId, "p9");
  EXPECT_EQ(minimal->dateOfConfirmation, now);
  EXPECT_EQ(minimal->createdAt, now);
  // A row that came from the back end counts as synchronised unless it says otherwise.
  EXPECT_TRUE(minimal->isSynced);
  // Confirmation name and witness default to an empty text that is present, whereas the minister,
  // the book number and the birth date stay unset. Comparing with QString() fails for an unset
  // optional, so the two cases cannot be confused.
  EXPECT_EQ(minimal->confirmationName, QString());
  EXPECT_EQ(minimal->witness, QString());
  EXPECT_FALSE(minimal->givenBy);
  EXPECT_FALSE(minimal->bookNumber);
  EXPECT_FALSE(minimal->birthDate);

  const Json full = {{"id", "x"},
                     {"parish_id", "p1"},
                     {"confirmation_date", "2024-05-12T10:00:00Z"},
                     {"date_of_confirmation", "2020-01-01T00:00:00Z"},
                     {"birth_date", "not a date"},
                     {"page_number", 14},
                     {"bishop_performing", ""},
                     {"given_by", "ignored"},
                     {"minister", "ignored"},
                     {"witness_name", nullptr},
                     {"witness", "Anna"},
                     {"is_synced", false}};
  const auto e = ConfirmationRemoteRegister::readRemote(full, "p9");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->parishId, "p1");
  // confirmation_date from 2024 wins over date_of_confirmation from 2020 when both are present.
  EXPECT_EQ(e->dateOfConfirmation, QDateTime(QDate(2024, 5, 12), QTime(10, 0), Qt::UTC));
  // An unreadable birth date becomes unset, since no guess would be right; an unreadable ceremony
  // date becomes the current time, because that field is required.
  EXPECT_FALSE(e->birthDate);
  // A page sent as the JSON number 14 is turned into text, as the field is a string.
  EXPECT_EQ(e->pageNumber, QString("14"));
  // An empty text is a value and hides the later aliases; only null lets them through.
  EXPECT_EQ(e->givenBy, QString(""));
  EXPECT_EQ(e->witness, QString("Anna"));
  EXPECT_FALSE(e->isSynced);

  const auto minister = ConfirmationRemoteRegister::readRemote(
      Json{{"id", "x"}, {"bishop_performing", nullptr}, {"minister", "bp Adam"}, {"date_of_confirmation", "bad"}},
      "p1");
  EXPECT_EQ(minister->givenBy, QString("bp Adam"));
  EXPECT_EQ(minister->dateOfConfirmation, now);
}

TEST(ConfirmationMapperTest, CopyWithReplacesOnlyTheGivenFields) {
  const Confirmation e = sampleConfirmation("c1");
  const Confirmation moved = e.copyWith({.parishId = QString("p2"), .notes = std::optional<QString>(), .isSynced = true});
  EXPECT_EQ(moved.parishId, "p2");
  EXPECT_FALSE(moved.notes);
  EXPECT_TRUE(moved.isSynced);
  // Putting the three changed fields back must give an entry equal to the original, which proves
  // that copyWith touched no other field.
  EXPECT_EQ(moved.copyWith({.parishId = e.parishId, .notes = e.notes, .isSynced = false}), e);
}
