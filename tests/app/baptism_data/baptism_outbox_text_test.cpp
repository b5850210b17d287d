// The import queues each baptism's outbox payload as text written by hand:
// it must be byte for byte what the JSON library writes for the same record.

#include <gtest/gtest.h>

#include <QUuid>

#include "app/baptism_data/baptism_fixtures.h"
#include "app/baptism_data/local_database_fixture.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Texts the escaping must get right: quotes, backslashes, every kind of
// control character, DEL, Polish letters, emoji, a lone half of a pair, empty.
const QStringList &outboxTrickyTexts() {
  static const QStringList texts = {
      QString(),
      QStringLiteral("plain"),
      QStringLiteral("\"quoted\" and \\back\\slash\\"),
      QString::fromUtf8("tab\tline\nreturn\rbell\x07 null\x01 unit\x1f feed\f back\b del\x7f"),
      QString::fromUtf8("Łódź, żółć, Gęślą jaźń"),
      QString::fromUtf8("emoji \xF0\x9F\x98\x80 and \xE2\x9C\x9D"),
      QString(QChar(0xD83D)) + QStringLiteral("half a pair") + QChar(0xDC00),
      QStringLiteral("</script> / slash"),
  };
  return texts;
}

Baptism outboxTrickyBaptism(const QString &text, int variant, bool mayBeDeleted = true) {
  BaptismFields f = baptismFields(QUuid::createUuidV5(QUuid(), QString::number(variant)).toString(QUuid::WithoutBraces),
                                  QStringLiteral("p1"), text + QLatin1Char('/') + QString::number(variant));
  f.baptizedFirstName = text;
  f.baptizedLastName = text + text;
  f.birthPlace = text;
  f.birthCertificateNumber = text;
  const bool odd = variant % 2 == 1;
  // Absent values, ages and dates in every form the payload writes.
  f.birthDate = odd ? std::nullopt
                    : std::optional<QDateTime>(QDateTime(QDate(2024, 3, 1), QTime(10, 5, 7, 9), Qt::UTC));
  f.baptismDate = variant % 3 == 0 ? QDateTime(QDate(999, 1, 2), QTime(0, 0), Qt::LocalTime)
                                   : QDateTime(QDate(2024, 5, 12), QTime(23, 59, 59, 999), Qt::LocalTime);
  f.priest = baptisms::Priest(odd ? std::nullopt : std::optional<QString>(text), text, text);
  f.father = Parent(text, text, std::nullopt, odd ? std::nullopt : std::optional<int>(-3), text, text);
  f.mother = Parent(text, text, odd ? std::optional<QString>(text) : std::nullopt, 2147483647, text, text);
  f.godfather = Godparent(text, text, odd ? std::optional<int>(0) : std::nullopt, text, text);
  f.godmother = Godparent(text, text, 40, text, text);
  f.priestEntries = odd ? std::nullopt : std::optional<QString>(text);
  f.notes = odd ? std::optional<QString>(text) : std::nullopt;
  f.isDeleted = mayBeDeleted && variant % 4 == 3;
  return Baptism(std::move(f));
}

TEST(BaptismOutboxText, IsTheBytesTheJsonLibraryWritesForTheSamePayload) {
  VirtualTime time;
  int variant = 0;
  for (const QString &text : outboxTrickyTexts()) {
    for (int k = 0; k < 4; ++k, ++variant) {
      const Baptism b = outboxTrickyBaptism(text, variant);
      QString written;
      BaptismRegister::outboxPayloadText(b, written);
      written += QLatin1Char('}');
      EXPECT_EQ(written.toUtf8(), QByteArray::fromStdString(BaptismRegister::outboxPayload(b).dump()))
          << "variant " << variant << ": " << text.toStdString();
    }
  }
  // Years beyond 0 to 9999: both forms take the signed spelling of the codec.
  BaptismFields far = baptismFields(QStringLiteral("far"), QStringLiteral("p1"), QStringLiteral("1/12024"));
  far.baptismDate = QDateTime(QDate(12024, 5, 12), QTime(8, 0), Qt::UTC);
  far.birthDate = QDateTime(QDate(-44, 3, 15), QTime(12, 0), Qt::UTC);
  const Baptism b(std::move(far));
  QString written;
  BaptismRegister::outboxPayloadText(b, written);
  written += QLatin1Char('}');
  EXPECT_EQ(written.toUtf8(), QByteArray::fromStdString(BaptismRegister::outboxPayload(b).dump()));
  EXPECT_TRUE(written.contains(QLatin1String("\"baptism_date\":\"+012024-"))) << written.toStdString();
}

// The import writes a record's columns straight from it; the row its
// companion makes is the same, names, order, nulls and all.
TEST(BaptismOutboxText, TheColumnsWrittenStraightAreTheCompanionsRow) {
  VirtualTime time;
  int variant = 0;
  for (const QString &text : outboxTrickyTexts())
    for (int k = 0; k < 4; ++k, ++variant) {
      const Baptism b = outboxTrickyBaptism(text, variant);
      const auto straight = BaptismKind::columns(b);
      const auto viaCompanion = BaptismKind::companion(b).toColumns();
      ASSERT_EQ(straight.size(), viaCompanion.size()) << "variant " << variant;
      for (std::size_t i = 0; i < straight.size(); ++i) {
        EXPECT_EQ(straight.entries()[i].first, viaCompanion.entries()[i].first) << "variant " << variant;
        EXPECT_TRUE(straight.entries()[i].second == viaCompanion.entries()[i].second)
            << "variant " << variant << ": " << straight.entries()[i].first.toStdString();
      }
    }
}

TEST(BaptismOutboxText, AnImportQueuesTheBytesTheJsonPathQueues) {
  VirtualTime time;
  LocalDatabase local;
  auto store = std::make_shared<BaptismLocalStore>(local.db);
  std::vector<Baptism> records;
  int variant = 0;
  for (const QString &text : outboxTrickyTexts())
    for (int k = 0; k < 4; ++k) records.push_back(outboxTrickyBaptism(text, variant++, false));
  const auto outcome = await(store->import(records, registers::ImportMode::CountSkipDuplicates));
  ASSERT_EQ(outcome.stats.inserted, int(records.size()));

  const auto rows = await(local.db->customSelect(
      QStringLiteral("SELECT record_id, request_id, payload_json FROM sync_outbox WHERE table_name = 'baptisms'")));
  ASSERT_EQ(rows.rowCount(), int(records.size()));
  for (int r = 0; r < rows.rowCount(); ++r) {
    const QString id = rows.row(r).at(0).text();
    const auto it = std::find_if(records.begin(), records.end(), [&](const Baptism &b) { return b.id() == id; });
    ASSERT_NE(it, records.end()) << id.toStdString();
    // What the writer stores for the JSON form of the same record.
    Json expected = BaptismRegister::outboxPayload(*it);
    expected["revision"] = 0;  // the stored row's, added by the writer to either form
    expected["_op"] = "upsert";
    expected["_req_id"] = rows.row(r).at(1).text().toStdString();
    expected["_queued_at"] = OutboxWriter::correctedNowUtc().toString(Qt::ISODateWithMs).toStdString();
    EXPECT_EQ(rows.row(r).at(2).text().toUtf8().toStdString(), expected.dump()) << id.toStdString();
  }
}

}  // namespace
