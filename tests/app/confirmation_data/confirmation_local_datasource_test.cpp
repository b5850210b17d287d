// The local store over a real database: act-number rules, audit and outbox
// entries of every write, deletion marks, the queries of the list, and the
// storing of back-end rows.

#include <gtest/gtest.h>

#include "support/audit_summary.h"
#include "confirmation_fixture.h"
#include "core/error/exceptions.h"
#include "data/local/tables/confirmations_table.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::sampleConfirmation;

namespace {

// Builds on the shared fixture, whose store_, database_, rows(), count(), audits() and outbox()
// let a test make one store call and then compare what it left in the tables.
class ConfirmationLocalStoreTest : public test::LocalStoreTest {
 protected:
  // Gives back the message of the CacheException, or a null string when the add went through, so
  // one comparison shows both that it failed and why. An exception of another type passes through
  // and fails the test.
  QString addFails(const Confirmation &e) {
    try {
      await(store_->addConfirmation(e));
    } catch (const CacheException &error) {
      return error.message();
    }
    return {};
  }
  // The column counts local changes: it is 0 after the add and goes up by one with each update or
  // deletion that meets the row.
  qint64 revisionOf(const QString &id) {
    return count(QStringLiteral("SELECT revision FROM confirmations WHERE id = ?"), {id});
  }
};

// The text quotes the number trimmed, which is why adding "  12/2024 " yields this same message.
const QString kDuplicate12 = QStringLiteral(
    "Numer świadectwa bierzmowania \"12/2024\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w "
    "parafii musi być unikalny.");

}  // namespace

TEST_F(ConfirmationLocalStoreTest, AddWritesRowParishAuditOutboxAndLine) {
  // The capture has to exist before the add, because the line looked for at the end is logged
  // during that call.
  test::LogCapture log;
  await(store_->addConfirmation(sampleConfirmation("c1")));

  const auto stored = await(store_->getConfirmationById("c1"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->certificateNumber, "12/2024");
  EXPECT_EQ(stored->givenBy, QString("bp Jan Nowak"));
  EXPECT_EQ(stored->witness, QString("Anna Kowalska"));
  // QDateTime equality compares instants, so this holds the moment of the ceremony fixed, not the
  // zone in which it was stored.
  EXPECT_EQ(stored->dateOfConfirmation, QDateTime(QDate(2024, 5, 12), QTime(10, 30), Qt::UTC));
  EXPECT_EQ(revisionOf("c1"), 0);
  // The parish placeholder row exists for the foreign key.
  EXPECT_EQ(rows("SELECT name, city FROM parishes WHERE id = 'p1'").at(0), (QStringList{"Parafia", "-"}));

  const auto audit = audits();
  ASSERT_EQ(audit.size(), 1u);
  // An audit row reads action, parish, record id, old values, new values. A creation has no old
  // values, which shows as the text "<null>".
  EXPECT_EQ(audit[0].mid(0, 4), (QStringList{"create", "p1", "c1", "<null>"}));
  EXPECT_EQ(test::auditSummary(audit[0][4]), R"({"certificateNumber":"12/2024","bookNumber":"III","pageNumber":"14","entryNumber":"7"})");

  const auto queued = outbox();
  ASSERT_EQ(queued.size(), 1u);
  // An outbox row reads record id, status, payload.
  EXPECT_EQ(queued[0][0], "c1");
  EXPECT_EQ(queued[0][1], "queued");
  const Json payload = *json::tryParse(queued[0][2]);
  EXPECT_EQ(payload["_op"], "upsert");
  EXPECT_EQ(payload["certificate_number"], "12/2024");
  EXPECT_TRUE(log.contains(R"({"local_insert":"confirmations","id":"c1","parishId":"p1"})"));
}

TEST_F(ConfirmationLocalStoreTest, ActNumberRules) {
  await(store_->addConfirmation(sampleConfirmation("c1")));

  // A clash writes nothing.
  EXPECT_EQ(addFails(sampleConfirmation("c2")), kDuplicate12);
  // The incoming number is trimmed before it is compared, so blanks around it do not get it past
  // the rule.
  EXPECT_EQ(addFails(sampleConfirmation("c2", "  12/2024 ")), kDuplicate12);
  EXPECT_EQ(count("SELECT count(*) FROM confirmations"), 1);
  // Still the one audit and the one outbox entry of c1: the refused adds left nothing beside the
  // table either.
  EXPECT_EQ(audits().size(), 1u);
  EXPECT_EQ(outbox().size(), 1u);

  // Another parish, blank numbers (stored as typed) and a stored number with blanks do not clash.
  await(store_->addConfirmation(sampleConfirmation("c3", "12/2024", "p2")));
  // c4 and c5 both count as having no number, so neither is checked against the other or against
  // later blank ones.
  await(store_->addConfirmation(sampleConfirmation("c4", "")));
  await(store_->addConfirmation(sampleConfirmation("c5", "   ")));
  // Only the incoming number is trimmed, not the stored one. c6 is stored as " 13/2024", so the
  // "13/2024" of c7 finds no equal text and goes in.
  await(store_->addConfirmation(sampleConfirmation("c6", " 13/2024")));
  await(store_->addConfirmation(sampleConfirmation("c7", "13/2024")));
  EXPECT_EQ(await(store_->getConfirmationById("c5"))->certificateNumber, "   ");

  // Updating without a change of number never clashes with the entry itself.
  await(store_->updateConfirmation(sampleConfirmation("c1").copyWith({.firstName = QString("Zosia")})));
  // A deleted entry's number is free at once.
  await(store_->deleteConfirmation("c1"));
  // c8 takes 12/2024 although the row of c1 still holds it, because the check looks at live
  // entries only.
  await(store_->addConfirmation(sampleConfirmation("c8")));

  // An id already stored, even deleted, fails as a unique-key violation.
  const QString sameId = addFails(sampleConfirmation("c1", "99/2024"));
  // The number 99/2024 is free, so the failure can come only from the id. It must also differ from
  // the duplicate-number text, which would point the user to the wrong field.
  EXPECT_NE(sameId, QString());
  EXPECT_NE(sameId, kDuplicate12);
  EXPECT_TRUE(sameId.contains("unikalny")) << sameId.toStdString();
}

TEST_F(ConfirmationLocalStoreTest, UpdateRaisesRevisionAndAuditsOldValues) {
  await(store_->addConfirmation(sampleConfirmation("c1")));
  // In copyWith an empty optional that is passed explicitly clears the field, while a field left
  // out keeps its value. Book number and notes are therefore emptied here and the page stays 14.
  Confirmation changed = sampleConfirmation("c1", "14/2024").copyWith({.bookNumber = std::optional<QString>(),
                                                                       .notes = std::optional<QString>(),
                                                                       .isSynced = true});
  await(store_->updateConfirmation(changed));
  // Writing the same values again still counts as a change: it leads to revision 2 and a third
  // audit entry.
  await(store_->updateConfirmation(changed));

  const auto stored = await(store_->getConfirmationById("c1"));
  EXPECT_EQ(stored->certificateNumber, "14/2024");
  EXPECT_FALSE(stored->bookNumber);
  EXPECT_FALSE(stored->notes);
  EXPECT_FALSE(stored->isSynced) << "a local change is never synchronised, whatever the entry says";
  // created_at is the entry's own, kept by updates.
  EXPECT_EQ(stored->createdAt, sampleConfirmation("c1").createdAt);
  EXPECT_EQ(revisionOf("c1"), 2);

  const auto audit = audits();
  ASSERT_EQ(audit.size(), 3u);
  EXPECT_EQ(audit[1][0], "update");
  // The old values are those of the row before the write, so they must be read before the update
  // replaces them.
  EXPECT_EQ(test::auditSummary(audit[1][3]), R"({"certificateNumber":"12/2024","bookNumber":"III","pageNumber":"14","entryNumber":"7"})");
  // The cleared book number appears as the text "null", not as a JSON null.
  EXPECT_EQ(test::auditSummary(audit[1][4]), R"({"certificateNumber":"14/2024","bookNumber":"null","pageNumber":"14","entryNumber":"7"})");
  // One pending outbox entry per record: the update replaced the add's.
  EXPECT_EQ(outbox().size(), 1u);

  // An update of an id without a row writes nothing to the table but is still audited and queued.
  await(store_->updateConfirmation(sampleConfirmation("ghost", "")));
  EXPECT_EQ(count("SELECT count(*) FROM confirmations WHERE id = 'ghost'"), 0);
  // With no row to read, the old values are null; the parish is known because the entry handed in
  // carries it.
  EXPECT_EQ(audits().back().mid(0, 4), (QStringList{"update", "p1", "ghost", "<null>"}));
  EXPECT_EQ(outbox().back()[0], "ghost");
}

TEST_F(ConfirmationLocalStoreTest, DeleteMarksRowsAndQueuesDeletions) {
  await(store_->addConfirmation(sampleConfirmation("c1")));
  // The isSynced flag set here is ignored, as for any local update, so the deletion starts from an
  // unsynchronised row at revision 1.
  await(store_->updateConfirmation(sampleConfirmation("c1").copyWith({.isSynced = true})));
  await(store_->deleteConfirmation("c1"));

  // The revision is 0 at the add, 1 after the update and 2 after the deletion. is_synced stays 0
  // until the deletion is delivered, and deleted_at is left null, so is_deleted alone tells that
  // an entry is gone.
  EXPECT_EQ(rows("SELECT is_deleted, is_synced, revision, deleted_at FROM confirmations WHERE id = 'c1'").at(0),
            (QStringList{"1", "0", "2", "<null>"}))
      << "a deletion raises the revision";
  EXPECT_EQ(audits().back().mid(0, 3), (QStringList{"delete", "p1", "c1"}));
  const Json payload = *json::tryParse(outbox().back()[2]);
  // The outbox holds one pending entry per record, so the deletion takes the place of the queued
  // upsert, and "_op" tells the two apart.
  EXPECT_EQ(payload["_op"], "delete");
  EXPECT_EQ(payload["parish_id"], "p1");
  EXPECT_EQ(payload["is_deleted"], true);

  // No row: nothing changes, the audit has no parish and nothing is queued.
  const auto queuedBefore = outbox().size();
  await(store_->deleteConfirmation("ghost"));
  // A deletion is given an id only and has the parish from the row, so without a row the parish is
  // empty text.
  EXPECT_EQ(audits().back().mid(0, 3), (QStringList{"delete", "", "ghost"}));
  EXPECT_EQ(outbox().size(), queuedBefore);
}

TEST_F(ConfirmationLocalStoreTest, BulkDeleteQueuesEveryIdOfTheParishAndAuditsEach) {
  await(store_->addConfirmation(sampleConfirmation("c1", "1/2024")));
  await(store_->addConfirmation(sampleConfirmation("c2", "2/2024")));
  await(store_->addConfirmation(sampleConfirmation("c3", "3/2024")));
  const auto auditsBefore = audits().size();

  // An empty list does nothing at all; an audit entry left by this call would upset the count of
  // two below.
  await(store_->deleteMultipleConfirmations("p1", {}));
  await(store_->deleteMultipleConfirmations("p1", {"c1", "c3", "ghost"}));

  EXPECT_EQ(rows("SELECT id FROM confirmations WHERE is_deleted = 1 ORDER BY id"),
            (std::vector<QStringList>{{"c1"}, {"c3"}}));
  EXPECT_EQ(audits().size(), auditsBefore + 2) << "c1 and c3";
  // The pattern includes the quotes, so it finds the value "delete" of "_op" but not the key
  // "is_deleted", which upsert payloads also carry.
  const auto queued = rows("SELECT record_id, payload_json FROM sync_outbox WHERE payload_json LIKE '%\"delete\"%' "
                           "ORDER BY rowid");
  // An id with no row of the parish is neither marked nor queued.
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[1][0], "c3");
  const Json payload = *json::tryParse(queued[0][1]);
  // Unlike the payload of a single deletion, the one of a bulk deletion has no parish_id.
  EXPECT_FALSE(payload.contains("parish_id"));
  EXPECT_EQ(payload["is_deleted"], true);
}

TEST_F(ConfirmationLocalStoreTest, ListQueriesSkipDeletedAndPageStrictlyBeforeTheCursor) {
  const auto day = [](int d) { return QDateTime(QDate(2024, 5, d), QTime(10, 0), Qt::UTC); };
  // One entry per day, c1 on 1 May to c4 on 4 May, so the order by date is unambiguous and the
  // cursor can fall exactly on an entry.
  for (int d = 1; d <= 4; ++d)
    await(store_->addConfirmation(
        sampleConfirmation(QString("c%1").arg(d), QString("%1/2024").arg(d)).copyWith({.dateOfConfirmation = day(d)})));
  await(store_->addConfirmation(sampleConfirmation("other", "1/2024", "p2")));
  // The gap at c2 lets both the watched list and the page prove that they skip deleted entries.
  await(store_->deleteConfirmation("c2"));

  std::vector<std::vector<QString>> emissions;
  auto subscription = store_->watchConfirmations("p1").listen([&](const std::vector<Confirmation> &list) {
    std::vector<QString> ids;
    for (const auto &e : list) ids.push_back(e.id);
    emissions.push_back(ids);
  });
  // The first list arrives through the event loop. Waiting for it also keeps back() from being
  // called on an empty vector.
  ASSERT_TRUE(test::processEventsUntil([&] { return !emissions.empty(); }));
  EXPECT_EQ(emissions.back(), (std::vector<QString>{"c4", "c3", "c1"}));
  await(store_->addConfirmation(sampleConfirmation("c5", "5/2024").copyWith({.dateOfConfirmation = day(5)})));
  // The wait is for the content and not for one more emission, so a repeated list in between does
  // no harm.
  ASSERT_TRUE(test::processEventsUntil([&] { return emissions.back().size() == 4; }));
  EXPECT_EQ(emissions.back().front(), "c5");
  subscription.cancel();

  // The cursor is the exact date of c4, which is therefore left out; c5 is later and c2 is
  // deleted. That leaves c3 and c1, newest first.
  const auto page = await(store_->fetchConfirmationsBefore("p1", day(4), 500));
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0].id, "c3");
  EXPECT_EQ(page[1].id, "c1");
  // Before 5 May there are c4, c3 and c1; the limit of 1 cuts them to one.
  EXPECT_EQ(await(store_->fetchConfirmationsBefore("p1", day(5), 1)).size(), 1u);

  // The single read finds a deleted entry; the act numbers are the live ones as stored.
  EXPECT_TRUE(await(store_->getConfirmationById("c2"))->isDeleted);
  EXPECT_FALSE(await(store_->getConfirmationById("ghost")));
  QStringList numbers = await(store_->getAllActNumbers("p1"));
  // The order of the numbers is not part of the contract, so they are sorted first. The single
  // "1/2024" shows that the equal number of parish p2 was not mixed in.
  numbers.sort();
  EXPECT_EQ(numbers, (QStringList{"1/2024", "3/2024", "4/2024", "5/2024"}));
}

TEST_F(ConfirmationLocalStoreTest, ReadsFailWithTheirMessagesOnAClosedDatabase) {
  // With the database closed the calls below fail inside the store, which shows how it words an
  // error that is not a broken rule.
  await(database_->close());
  try {
    await(store_->getConfirmationById("c1"));
    FAIL() << "read succeeded";
  } catch (const CacheException &e) {
    EXPECT_TRUE(e.message().startsWith("Błąd pobierania bierzmowania: ")) << e.message().toStdString();
  }
  // Only the failure itself is checked here, since the repository puts its own prefix before the
  // text.
  EXPECT_ANY_THROW(await(store_->getAllActNumbers("p1")));
  try {
    await(store_->deleteConfirmation("c1"));
    FAIL() << "delete succeeded";
  } catch (const CacheException &e) {
    EXPECT_TRUE(e.message().startsWith("Błąd usuwania bierzmowania: "));
  }
  try {
    await(store_->deleteMultipleConfirmations("p1", {"c1"}));
    FAIL() << "bulk delete succeeded";
  } catch (const CacheException &e) {
    EXPECT_TRUE(e.message().startsWith("Błąd masowego usuwania bierzmowań: "));
  }
  try {
    await(store_->addConfirmation(sampleConfirmation("c1")));
    FAIL() << "add succeeded";
  } catch (const CacheException &e) {
    // The text is left open, but it must not be empty, because the repository passes the message
    // of a CacheException on unchanged.
    EXPECT_FALSE(e.message().isEmpty());
  }
}
