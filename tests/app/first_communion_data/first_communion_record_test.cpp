// The shapes of a first communion: the outbox and import payloads, the row
// of the direct upsert, and the strict reading of a back-end row, whose bad
// row is skipped instead of failing the whole read.

#include <gtest/gtest.h>

#include "first_communion_fixture.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource_impl.h"
#include "core/error/exceptions.h"
#include "core/registers/register_audit.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "support/test_support.h"

using namespace sarvel;
using sarvel::test::sampleFirstCommunion;

namespace {

// Keeps the order in which the Json is iterated, so comparing two lists checks the order of the
// keys as well as their names.
QStringList fcKeys(const Json &j) {
  QStringList out;
  for (auto it = j.begin(); it != j.end(); ++it) out << QString::fromStdString(it.key());
  return out;
}

// A small row that reads successfully. It has no is_deleted, no is_synced and none of the optional
// columns, so a test adds or erases just the column it is about.
Json fcRemoteRow() {
  return Json{{"id", "r1"},           {"parish_id", "p1"},
              {"first_name", "Jan"},  {"last_name", "Nowak"},
              {"communion_date", "2024-05-12T10:00:00.000Z"},
              {"certificate_number", "7/2024"},
              {"created_at", "2024-05-01T08:00:00.000Z"},
              {"updated_at", "2024-05-02T08:00:00.000Z"}};
}

}  // namespace

TEST(FirstCommunionRecord, OutboxAndImportPayloadsCarryTheirKeysInOrder) {
  sarvel::test::VirtualTime time;
  const FirstCommunion e = sampleFirstCommunion("a");
  // The 22 keys common to both payloads. They differ in the tail: the outbox adds is_deleted and
  // updated_at, the import adds is_deleted and is_synced.
  const QStringList data = {"id", "parish_id", "first_name", "last_name", "birth_date", "birth_place",
                            "communion_date", "place_of_communion", "celebrant_name", "certificate_number",
                            "book_number", "page_number", "entry_number_in_book", "father_name", "mother_name",
                            "mother_maiden_name", "baptism_date", "baptism_parish", "baptism_act_number",
                            "school_name", "class_name", "notes"};
  const Json outbox = FirstCommunionRegister::outboxPayload(e);
  EXPECT_EQ(fcKeys(outbox), (data + QStringList{"is_deleted", "updated_at"}));
  // The payload mixes two kinds of time: updated_at is in UTC with a Z, while the dates of the
  // entry itself stay local and have no zone.
  EXPECT_TRUE(QString::fromStdString(outbox["updated_at"].get<std::string>()).endsWith('Z'));
  EXPECT_EQ(outbox["communion_date"], "2024-05-12T10:00:00.000") << "local wall clock, no zone";
  const Json imported = FirstCommunionRegister::importPayload(e);
  EXPECT_EQ(fcKeys(imported), (data + QStringList{"is_deleted", "is_synced"}));
  EXPECT_EQ(imported["is_synced"], false);

  FirstCommunion bare = e;
  bare.notes.reset();
  bare.birthDate.reset();
  // An unset optional reads as JSON null and not as an empty text.
  EXPECT_TRUE(FirstCommunionRegister::outboxPayload(bare)["notes"].is_null());
  EXPECT_TRUE(FirstCommunionRegister::outboxPayload(bare)["birth_date"].is_null());
  // In the audit text a missing value is the quoted word "null", unlike the real null of the
  // payload above.
  EXPECT_EQ(registers::bookPlaceAuditValues(bare.certificateNumber, std::nullopt, QString("3"), std::nullopt),
            R"({"certificateNumber":"2024/K/1","bookNumber":"null","pageNumber":"3","entryNumber":"null"})");
}

TEST(FirstCommunionRecord, DirectRowSendsTimesInUtcWithTheDevice) {
  const Json row = FirstCommunionRemoteRegister::remoteRow(sampleFirstCommunion("a"), "device-1");
  // The size check notices a column added or dropped that the reads below do not name.
  EXPECT_EQ(row.size(), 27u);
  EXPECT_TRUE(QString::fromStdString(row["created_at"].get<std::string>()).endsWith('Z'));
  EXPECT_EQ(row["updated_by"], "device-1");
  EXPECT_EQ(row["is_deleted"], false);
}

// Each case makes one kind of change to a complete row and says whether the row should still be
// read.
TEST(FirstCommunionRecord, BackEndRowsReadByTheirRules) {
  struct Case {
    const char *name;
    std::function<void(Json &)> change;
    bool read;
  };
  // Parish, communion date and a readable created_at are required. Names and number may be absent
  // or null, yet a number of the wrong JSON type rejects the row. A deleted row is well formed and
  // still not returned.
  const std::vector<Case> cases = {
      {"complete", [](Json &) {}, true},
      {"deleted", [](Json &r) { r["is_deleted"] = true; }, false},
      {"without names and number", [](Json &r) {
         r.erase("first_name");
         r["last_name"] = nullptr;
         r.erase("certificate_number");
       }, true},
      {"without communion date", [](Json &r) { r.erase("communion_date"); }, false},
      {"unreadable created_at", [](Json &r) { r["created_at"] = "wczoraj"; }, false},
      {"number of wrong type", [](Json &r) { r["certificate_number"] = 7; }, false},
      {"without parish", [](Json &r) { r.erase("parish_id"); }, false},
  };
  for (const auto &c : cases) {
    // A fresh row for each case, so that changes do not add up from one case to the next.
    Json row = fcRemoteRow();
    c.change(row);
    // readRemote answers a bad row with an empty result, where readStrict below throws.
    const auto read = FirstCommunionRemoteRegister::readRemote(row, "p1");
    EXPECT_EQ(read.has_value(), c.read) << c.name;
  }
  const auto named = FirstCommunionRemoteRegister::readStrict(fcRemoteRow());
  ASSERT_TRUE(named);
  EXPECT_TRUE(named->isSynced) << "no is_synced column counts as synchronised";
  // QDateTime compares moments, so this holds whether the mapper keeps the time in UTC or turns it
  // into local time.
  EXPECT_EQ(named->communionDate, QDateTime(QDate(2024, 5, 12), QTime(10, 0), Qt::UTC));
  Json bare = fcRemoteRow();
  bare.erase("first_name");
  // A missing name becomes an empty text, so the entry can still be shown and corrected.
  EXPECT_EQ(FirstCommunionRemoteRegister::readStrict(bare)->firstName, "");
  EXPECT_THROW(FirstCommunionRemoteRegister::readStrict(Json{{"id", "x"}}), FormatException) << "the mapper stays strict";
}

TEST(FirstCommunionRecord, OneBadRowOfAFetchIsSkippedAndTheOthersRead) {
  // The capture starts before the read, or the message about the skipped row would be missed.
  sarvel::test::LogCapture log;
  Json bad = fcRemoteRow();
  bad["id"] = "r2";
  bad.erase("communion_date");
  Json good = fcRemoteRow();
  good["id"] = "r3";
  // The bad row stands between two good ones, which shows that reading goes on after it and keeps
  // the order: r1, then r3.
  const auto read = registers::RegisterRemote<FirstCommunionRemoteRegister>::entitiesOf({fcRemoteRow(), bad, good}, "p1");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].id, "r1");
  EXPECT_EQ(read[1].id, "r3");
  // The expected text stops after the id, so the log line may carry further keys. The id tells
  // which row was left out.
  EXPECT_TRUE(log.contains(R"({"remote_row_skipped":"first_communions","id":"r2")"));
}
