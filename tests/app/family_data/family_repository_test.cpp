// The families repository's results and failures, the family audit log and
// the households list state over the real store.

#include <gtest/gtest.h>

#include "app/family_data/family_fixture.h"
#include "core/commands/command_history.h"
#include "core/services/security/user_scope_controller.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "features/families/data/datasources/family_local_datasource.h"
#include "features/families/data/repositories/family_repository_impl.h"
#include "features/families/data/services/family_audit_service.h"
#include "features/families/presentation/providers/family_providers.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "platform/state/provider_container.h"

using namespace sarvel;
using namespace sarvel::test;
namespace state = sarvel::platform::state;

namespace {

// Walks up the layers above the data source: the repository, which returns failures with a phrase
// for the operation, the audit log, and the list notifier with its undo commands. The notifier
// tests run in a provider container whose database and parish are overridden, act through the
// notifier and then check its state and the stored rows. State that follows the store arrives by
// events, so those checks wait with processEventsUntil. The last test leaves the database provider
// real and switches the user scope under a living list.
TEST(FamilyRepository, FailuresCarryTheirOperationsPhrase) {
  VirtualTime time;
  FamilyDatabase local;
  FamilyRepositoryImpl repo(std::make_shared<FamilyLocalDatasourceImpl>(local.db));
  const auto missing = await(repo.getFamily(familyUuid("nobody")));
  ASSERT_TRUE(missing.isFailure());
  EXPECT_EQ(missing.failure().message(), "Nie znaleziono rodziny");

  const Family f = household("Rizar");
  EXPECT_TRUE(await(repo.addFamily(f)).isSuccess());
  EXPECT_TRUE(await(repo.deleteFamily(f.id)).isSuccess());
  const auto deleted = await(repo.getFamily(f.id));
  ASSERT_TRUE(deleted.isSuccess());
  EXPECT_TRUE(deleted.value().isDeleted);

  // No household was stored under this id. The phrase is followed by further detail, hence the
  // check on the start of the message alone.
  FamilyMember orphan = person(familyUuid("no household"), "Jan", "Rizar");
  const auto refused = await(repo.addMember(orphan));
  ASSERT_TRUE(refused.isFailure());
  EXPECT_TRUE(refused.failure().message().startsWith("Błąd dodawania członka: ")) << refused.failure().message().toStdString();
  // FamilyDatabase holds p1 and p2 only, so the household is refused for its parish and its member
  // goes with it.
  const Family elsewhere = household("Obcy", "p-unknown");
  const auto unknownParish = await(repo.addFamilyWithMembers(elsewhere, {person(elsewhere.id, "Jan", "Obcy")}));
  ASSERT_TRUE(unknownParish.isFailure());
  EXPECT_TRUE(unknownParish.failure().message().startsWith("Błąd dodawania rodziny: "));
  EXPECT_EQ(local.count("family_members"), 0);
  EXPECT_TRUE(await(repo.deleteMultipleFamilies({})).isSuccess());
}

TEST(FamilyAudit, EntriesAreWrittenAndReadBackWithTheirFallbacks) {
  VirtualTime time;
  FamilyDatabase local;
  FamilyAuditService audit(local.db);
  await(audit.logAction(AuditActionExtension::fromWord("create"), "Utworzono", "f1", "f1", "p1", "u1", std::nullopt));
  // Written by SQL to hold words the reader does not know: "nieznany" falls back to family and
  // "DELETE", in capitals, to update. Timestamp 1 makes it the older entry, and its parish p2
  // shows that the watch does not keep to one parish.
  insertRow(*local.db, "family_audit_logs",
            {{"id", "x"}, {"parish_id", "p2"}, {"entity_type", "nieznany"}, {"entity_id", "f1"}, {"action", "DELETE"},
             {"family_id", "f1"}, {"previous_data", "{}"}, {"timestamp", qint64(1)}});
  std::vector<FamilyAuditLog> logs;
  auto sub = audit.watchLogsForFamily("f1").listen([&](const std::vector<FamilyAuditLog> &l) { logs = l; });
  ASSERT_TRUE(processEventsUntil([&] { return logs.size() == 2; }));
  EXPECT_EQ(logs[0].action, AuditAction::create) << "newest first";
  EXPECT_EQ(logs[0].userName, "") << "the caller gives the name; none is stored empty";
  EXPECT_FALSE(logs[0].previousData.has_value());
  EXPECT_EQ(logs[1].action, AuditAction::update) << "an unknown action text";
  EXPECT_EQ(logs[1].entityType, AuditEntityType::family);
  // "{}" is read as an empty object and stays apart from no data at all, which is std::nullopt in
  // the other entry.
  ASSERT_TRUE(logs[1].previousData.has_value());
  EXPECT_TRUE(logs[1].previousData->empty());
  EXPECT_EQ(local.count("sync_outbox"), 0) << "the backfill carries the entries";

  // A data text that is not a JSON object fails the emission.
  bool failed = false;
  auto broken = audit.watchLogsForFamily("f2").listen([](const std::vector<FamilyAuditLog> &) {},
                                                       [&](std::exception_ptr) { failed = true; });
  // The new data is valid JSON, yet an array and not an object. The error has to reach the second
  // callback of the watch.
  insertRow(*local.db, "family_audit_logs",
            {{"id", "y"}, {"parish_id", "p1"}, {"entity_type", "family"}, {"entity_id", "f2"}, {"action", "update"},
             {"family_id", "f2"}, {"new_data", "[1]"}, {"timestamp", qint64(2)}});
  EXPECT_TRUE(processEventsUntil([&] { return failed; }));
  sub.cancel();
  broken.cancel();
}

// The list state in a container of its own over the test database.
struct FamilyStateFixture : ::testing::Test {
  VirtualTime time;
  FamilyDatabase local;
  std::unique_ptr<state::ProviderContainer> container;

  // Only the database and the active parish are replaced; the repository and the notifier are the
  // providers' own, built over these two values.
  FamilyStateFixture() {
    container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1")))});
  }
  ~FamilyStateFixture() override { container.reset(); }
  FamilyNotifier &notifier() { return container->notifier(familyNotifierProvider); }
  FamilyState current() { return container->read(familyNotifierProvider); }
  QStringList shownNames() {
    QStringList out;
    // The local keeps the state alive for the whole loop, which a temporary in the loop header
    // would not surely do.
    const FamilyState state = current();
    for (const auto &f : state.rows()) out << f.familyName.value_or(QString());
    return out;
  }
};

TEST_F(FamilyStateFixture, TheListFollowsTheStoreAndSearchesAfterTheDebounce) {
  auto repo = container->read(familyRepositoryProvider);
  for (const char *name : {"Rizar", "Nowak", "Ridiz"}) await(repo->addFamily(household(name)));
  container->read(familyNotifierProvider);
  ASSERT_TRUE(processEventsUntil([&] { return current().status == FamilyStatus::loaded && current().rows().size() == 3; }));
  EXPECT_FALSE(current().hasMore);

  ScopedTestEnvironmentOverride outsideTests(false);
  int searches = 0;
  auto counting = container->listen(familyNotifierProvider, [&](const auto &, const FamilyState &s) {
    if (s.status == FamilyStatus::loading) ++searches;
  });
  // The pauses of 150 add up to 750 with no load, so each keystroke restarts the wait. After the
  // last one 150 and then 200 pass: the debounce is longer than 150 and ends by 350.
  for (const char *typed : {"R", "Ri", "Riz", "Riza", "Rizar"}) {
    container->notifier(familySearchQueryProvider).setState(QString::fromLatin1(typed));
    time.advance(150);
  }
  EXPECT_EQ(searches, 0) << "no load while typing";
  time.advance(200);
  ASSERT_TRUE(processEventsUntil([&] { return current().status == FamilyStatus::loaded && searches == 1; }));
  EXPECT_EQ(shownNames(), QStringList{"Rizar"});
  EXPECT_EQ(searches, 1) << "five keystrokes, one load";
}

TEST_F(FamilyStateFixture, BulkDeleteIsUndoneAsOneCommandOverTheHouseholdsFound) {
  auto repo = container->read(familyRepositoryProvider);
  const Family a = household("Rizar"), b = household("Nowak");
  await(repo->addFamily(a));
  await(repo->addFamily(b));
  container->read(familyNotifierProvider);
  ASSERT_TRUE(processEventsUntil([&] { return current().rows().size() == 2; }));
  // The third id has no row. It neither fails the command nor counts: the label says 2.
  await(notifier().undoableBulkDeleteFamily({a.id, b.id, familyUuid("no row")}));
  EXPECT_TRUE(current().rows().empty()) << "removed at once";
  auto &history = container->notifier(commandHistoryProvider);
  ASSERT_EQ(container->read(commandHistoryProvider).undoStack.size(), 1u);
  EXPECT_EQ(container->read(commandHistoryProvider).undoStack.back()->label(), "Usunięto 2 rekordów");
  EXPECT_EQ(local.count("families", "is_deleted = 1"), 2);
  await(history.undo());
  EXPECT_EQ(local.count("families", "is_deleted = 0"), 2);
  // The rows come back through the store, so this needs a wait, where the removal above did not.
  ASSERT_TRUE(processEventsUntil([&] { return current().rows().size() == 2; }));
}

TEST_F(FamilyStateFixture, UndoingADeletionBringsBackTheMembersItTook) {
  auto repo = container->read(familyRepositoryProvider);
  const Family a = household("Rizar"), b = household("Nowak");
  const FamilyMember jan = person(a.id, "Jan", "Rizar"), gone = person(a.id, "Piotr", "Rizar"),
                     adam = person(b.id, "Adam", "Nowak");
  await(repo->addFamilyWithMembers(a, {jan, gone}));
  await(repo->addFamilyWithMembers(b, {adam}));
  // Piotr is deleted by himself, before the household, which leaves Jan and Adam live. Deleting
  // Rizar then leaves Adam, and the undo must restore Jan but not Piotr, so it has to tell which
  // members that deletion marked.
  await(repo->deleteMember(gone.id));
  container->read(familyNotifierProvider);
  ASSERT_TRUE(processEventsUntil([&] { return current().rows().size() == 2; }));
  auto &history = container->notifier(commandHistoryProvider);
  const auto liveMembers = [&] { return local.count("family_members", "is_deleted = 0"); };

  await(notifier().undoableDeleteFamily(a.id));
  EXPECT_EQ(liveMembers(), 1);
  await(history.undo());
  EXPECT_EQ(local.count("families", "is_deleted = 0"), 2);
  EXPECT_EQ(local.value("SELECT group_concat(first_name) FROM family_members WHERE is_deleted = 0 AND family_id = ?", {a.id}),
            "Jan")
      << "the member deleted before stays deleted";

  await(notifier().undoableBulkDeleteFamily({a.id, b.id}));
  EXPECT_EQ(liveMembers(), 0);
  await(history.undo());
  EXPECT_EQ(liveMembers(), 2);
  EXPECT_EQ(local.count("family_members", "is_deleted = 0 AND is_synced = 0"), 2) << "queued again as live";
}

TEST_F(FamilyStateFixture, AnImportIsUndoneAndRedoneAsOneCommand) {
  std::vector<Family> imported;
  for (int i = 0; i < 12; ++i) imported.push_back(household("Import " + QString::number(i)));
  container->read(familyNotifierProvider);
  const auto stats = await(notifier().addMultipleWithStats(imported));
  EXPECT_EQ(stats.inserted, 12);
  // The undo command is registered by a call of its own, after the import, and takes the same list
  // as the import did.
  notifier().registerUndoableImportFamilies(imported);
  auto &history = container->notifier(commandHistoryProvider);
  EXPECT_EQ(container->read(commandHistoryProvider).undoStack.back()->label(), "Cofnij import rodzin (12 rekordów)");
  await(history.undo());
  EXPECT_EQ(local.count("families", "is_deleted = 0"), 0);
  await(history.redo());
  EXPECT_EQ(local.count("families", "is_deleted = 0"), 12);
}


// A second start: the first session wrote a household into the user's file;
// the new session knows the parish while the database still has the guest
// scope, and the user's file opens after. The list follows the new database.
TEST(FamilyListRestart, TheHouseholdOfTheFirstSessionIsListedWhenTheUserScopeOpensLater) {
  TempDir documents;
  data::local::setDocumentsFolderOverride(documents.path());
  auto &scope = UserScopeController::instance();
  const auto parish = std::optional<QString>(QStringLiteral("p1"));
  // The user has to be set before the database provider is first read, as the scope decides which
  // file opens.
  scope.updateUserId(QStringLiteral("u1"));
  {
    state::ProviderContainer first(
        std::vector<state::Override>{activeParishIdProvider.overrideWithValue(parish)});
    auto db = first.read(appDatabaseProvider);
    // A new file has no parishes, and addFamily needs the one its household names.
    insertRow(*db, "parishes", {{"id", QStringLiteral("p1")}});
    await(first.read(familyRepositoryProvider)->addFamily(household("Kowalscy")));
    // Closed here so that the second session opens the user's file afresh.
    await(db->close());
  }
  scope.updateUserId(std::nullopt);
  {
    state::ProviderContainer second(
        std::vector<state::Override>{activeParishIdProvider.overrideWithValue(parish)});
    // The listener keeps the list provider in use while the database under it changes.
    auto held = second.listen(familyNotifierProvider, [](const auto &, const FamilyState &) {});
    // Empty rows mean nothing until the load has ended, hence the wait for loaded first.
    ASSERT_TRUE(processEventsUntil([&] { return second.read(familyNotifierProvider).status == FamilyStatus::loaded; }));
    EXPECT_TRUE(second.read(familyNotifierProvider).rows().empty()) << "the guest file holds nothing";
    // No refresh is called on the list: the scope change alone must lead to the other file and its
    // one household.
    scope.updateUserId(QStringLiteral("u1"));
    ASSERT_TRUE(processEventsUntil([&] { return second.read(familyNotifierProvider).rows().size() == 1; }));
    EXPECT_EQ(second.read(familyNotifierProvider).rows().front().familyName, "Kowalscy");
    held.cancel();
    await(second.read(appDatabaseProvider)->close());
  }
  // The scope controller is one instance for the process and the folder override is global as
  // well; left set, they would reach the tests that follow.
  scope.updateUserId(std::nullopt);
  data::local::setDocumentsFolderOverride({});
}

}  // namespace
