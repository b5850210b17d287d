#pragma once

// The local database of one user scope: its 30 tables, schema version 61,
// the creation and open-time steps, and the connection settings of every open.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "data/local/app_database_tables.h"

namespace sarvel::platform::sql {
class Connection;
}

namespace sarvel::data::local {

class AppDatabase : public AppDatabaseTables {
 public:
  static constexpr int schemaVersion = 61;

  // Nothing touches the disk until the first statement.
  explicit AppDatabase(const QString &scope);
  const QString &scope() const { return scope_; }

  // The open steps, on the worker.
  static void setupConnection(platform::sql::Connection &c);
  static void createSchema(platform::sql::Connection &c);
  static void runOpenTimeSteps(platform::sql::Connection &c);
  static const QStringList &creationIndexStatements();
  static const QStringList &openTimeStatements();

  // The upgrade of older files (from, to) is runSchemaUpgrade; tests may put
  // another step in its place (an empty one restores it).
  using UpgradeStep = std::function<void(platform::sql::Connection &, int from, int to)>;
  static void setUpgradeStep(UpgradeStep step);

 private:
  QString scope_;
};

// A lazily opening database for the scope ("guest" or "user_" + id).
std::shared_ptr<AppDatabase> openAppDatabase(const QString &scope);

}  // namespace sarvel::data::local
