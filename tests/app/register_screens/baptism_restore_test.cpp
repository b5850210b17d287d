// The undo of a delete over a real local database: the restore the list
// state uses brings the row back as it was, raises its revision and queues it
// again for the back end; a row that is not deleted is not changed.

#include <gtest/gtest.h>

#include "../baptism_data/local_database_fixture.h"
#include "data/local/app_database_provider.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "register_screens_fixture.h"

using namespace sarvel;
namespace st = sarvel::test;

TEST(BaptismRestore, UndoOfADeleteBringsTheStoredRowBackAndQueuesIt) {
  st::VirtualTime time;
  st::LocalDatabase local;
  BaptismLocalDatasourceImpl source(local.db);
  st::await(source.addBaptism(Baptism(st::screenBaptismFields("r1", "p1", "7/2024"))));
  st::await(source.addBaptism(Baptism(st::screenBaptismFields("r2", "p1", "8/2024"))));
  st::await(source.deleteBaptism("r1"));
  const QString revision = local.value("SELECT revision FROM baptisms WHERE id = 'r1'");
  const QString liveRevision = local.value("SELECT revision FROM baptisms WHERE id = 'r2'");
  local.exec("DELETE FROM sync_outbox");

  platform::state::ProviderContainer container(
      {appDatabaseProvider.overrideWithValue(local.db)});
  BaptismRestore restore = container.read(baptismRestoreProvider);
  EXPECT_EQ(st::await(restore("p1", QStringList{"r1", "r2"})), 1) << "only the deleted row comes back";
  EXPECT_EQ(local.value("SELECT is_deleted || '|' || IFNULL(deleted_at, 'null') || '|' || is_synced FROM baptisms WHERE id = 'r1'"),
            "0|null|0");
  EXPECT_EQ(local.value("SELECT revision FROM baptisms WHERE id = 'r1'").toInt(), revision.toInt() + 1);
  EXPECT_EQ(local.value("SELECT baptism_number FROM baptisms WHERE id = 'r1'"), "7/2024");
  EXPECT_EQ(local.count("sync_outbox", "record_id = 'r1'"), 1);
  EXPECT_EQ(local.value("SELECT revision FROM baptisms WHERE id = 'r2'"), liveRevision) << "a live row is not raised";
  const auto back = st::await(source.getBaptismById("r1"));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->baptizedLastName(), "Kowalski");
}
