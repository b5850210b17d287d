// The intention's value semantics and its back-end row in both directions.

#include <gtest/gtest.h>

#include <QSet>

#include "core/error/exceptions.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"

using namespace sarvel;

namespace {

// The date is local while both stamps are UTC, so the row test meets both text forms, without a
// suffix and with Z. The priest stays unset, and updatedAt has milliseconds to show that they
// survive.
Intention sample() {
  Intention i;
  i.id = "i1";
  i.parishId = "p1";
  i.intentionTypeId = "t1";
  i.intentionDate = QDateTime(QDate(2026, 3, 4), QTime(0, 0), Qt::LocalTime);
  i.time = "18:00";
  i.description = "Za śp. Annę";
  i.orderedBy = "Mąż";
  i.amount = 150.5;
  i.isPaid = true;
  i.isRecorded = true;
  i.notes = "uwagi";
  i.createdAt = QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC);
  i.updatedAt = QDateTime(QDate(2026, 3, 2), QTime(9, 15, 5, 250), Qt::UTC);
  return i;
}

TEST(IntentionValue, CopyWithReplacesGivenFieldsAndKeepsNotesAndDeletion) {
  Intention i = sample();
  i.isDeleted = true;
  const Intention copy = i.copyWith({.priestId = QStringLiteral("k1"), .amount = 20.0, .isSynced = true});
  EXPECT_EQ(copy.priestId, std::optional<QString>("k1"));
  EXPECT_EQ(copy.amount, 20.0);
  EXPECT_TRUE(copy.isSynced);
  EXPECT_EQ(copy.notes, i.notes);
  // The deletion flag was not among the given fields, so it has to come over from the source.
  EXPECT_TRUE(copy.isDeleted);
  // Absent keeps: the priest cannot be cleared again.
  EXPECT_EQ(copy.copyWith({.priestId = std::nullopt, .amount = i.amount, .isSynced = false}),
            i.copyWith({.priestId = QStringLiteral("k1")}));

  EXPECT_NE(i, i.copyWith({.isRecorded = false}));
  Intention other = i;
  other.notes = "inne";
  EXPECT_NE(i, other);
  const Intention same = i.copyWith({});
  EXPECT_EQ(qHash(same), qHash(i));
  // The first two are equal and must also hash alike to collapse into one element; the third
  // differs in its notes alone, which leaves 2.
  EXPECT_EQ(QSet<Intention>({i, same, other}).size(), 2);
}

TEST(IntentionBackendRow, HasTheBackEndKeysInOrderWithTheDevice) {
  Intention i = sample();
  i.priestId.reset();
  const Json row = IntentionRemoteDatasourceImpl::toJson(i, "device-A");
  QStringList keys;
  // Keys are collected in the order the row yields them and compared as a list, so a moved key
  // fails the test just as a missing one does.
  for (const auto &item : row.items()) keys << QString::fromStdString(item.key());
  EXPECT_EQ(keys, (QStringList{"id", "parish_id", "intention_type_id", "priest_id", "intention_date", "time",
                               "description", "ordered_by", "amount", "is_paid", "is_recorded", "notes", "created_at", "updated_at",
                               "is_synced", "is_deleted", "updated_by"}));
  EXPECT_TRUE(row["priest_id"].is_null());
  EXPECT_EQ(row["intention_date"], "2026-03-04T00:00:00.000");  // local, as held
  EXPECT_EQ(row["updated_at"], "2026-03-02T09:15:05.250Z");
  EXPECT_EQ(row["amount"], 150.5);
  EXPECT_EQ(row["updated_by"], "device-A");

  // Back again, the recorded flag with it: the live mirror reads what the upsert wrote.
  EXPECT_EQ(row["is_recorded"], i.isRecorded);
  // The date was written without a zone, so reading has to take it as local time again for the two
  // values to be equal.
  Intention back = IntentionRemoteDatasourceImpl::fromJson(row);
  EXPECT_EQ(back, i);
}

TEST(IntentionBackendRow, ReadsServerRowsWithDefaultsAndRefusesBrokenTypes) {
  // Description, time, kind and the flags are left out, notes is an explicit null and the amount
  // is an integer, so one row covers absent, null and whole-number input.
  const Json minimal = {{"id", "i1"},           {"parish_id", "p1"},
                        {"intention_date", "2026-03-04T00:00:00+00:00"},
                        {"ordered_by", "Mąż"},  {"created_at", "2026-03-01T08:30:00+00:00"},
                        {"updated_at", "2026-03-01T08:30:00.123456+00:00"}, {"amount", 40}, {"notes", nullptr}};
  const Intention i = IntentionRemoteDatasourceImpl::fromJson(minimal);
  EXPECT_EQ(i.description, "");
  EXPECT_EQ(i.amount, 40.0);
  // A row that does not say otherwise counts as synced, since it came from the server; the other
  // flags default to false.
  EXPECT_TRUE(i.isSynced);
  EXPECT_FALSE(i.isPaid || i.isRecorded || i.isDeleted);
  EXPECT_FALSE(i.notes.has_value() || i.time.has_value() || i.intentionTypeId.has_value());
  EXPECT_EQ(i.intentionDate, QDateTime(QDate(2026, 3, 4), QTime(0, 0), Qt::UTC));
  // The server sends microseconds, and .123456 is held as 123 ms.
  EXPECT_EQ(i.updatedAt.time().msec(), 123);

  Json noAmount = minimal;
  noAmount.erase("amount");
  EXPECT_EQ(IntentionRemoteDatasourceImpl::fromJson(noAmount).amount, 0.0);

  // Each pair spoils one field of a row that is otherwise accepted, so the exception can be put
  // down to that field. Nothing is converted: the text "100" is no amount, "true" no flag and the
  // number 18 no time. A missing amount reads as 0, but one of the wrong type is refused.
  for (const auto &[key, value] : std::vector<std::pair<std::string, Json>>{
           {"id", nullptr}, {"parish_id", 5}, {"ordered_by", nullptr}, {"intention_date", "yesterday"},
           {"created_at", nullptr}, {"amount", "100"}, {"is_paid", "true"}, {"time", 18}}) {
    Json broken = minimal;
    broken[key] = value;
    EXPECT_THROW(IntentionRemoteDatasourceImpl::fromJson(broken), FormatException) << key;
  }
}

}  // namespace
