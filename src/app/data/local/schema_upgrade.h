#pragma once

// The upgrade of a database file of an older schema version to the current
// one, run on the worker's connection while the file opens. The steps are
// data: each is tied to the version N it brings and applies when the file's
// version is below N; one runner goes through them in their fixed order.

#include <QString>
#include <functional>
#include <vector>

#include "platform/sql/migrator.h"

namespace sarvel::data::local {

// What a failing statement does to the upgrade.
enum class UpgradeGuard {
  Skipped,    // an engine error is ignored silently
  Logged,     // an engine error is logged with the message and the next statement runs
  Grouped,    // the first engine error ends the group, logged with the message
  Unguarded,  // any failure ends the upgrade and fails the open
  CaughtAll,  // every failure, of whatever kind, is logged with the message
};

struct UpgradeContext {
  platform::sql::Migrator &migrator;
  int from;
};

struct UpgradeAction {
  enum class Kind { Sql, SqlAtNow, Log, Call };
  Kind kind = Kind::Sql;
  // The statement, or the log line. SqlAtNow binds the current time (whole
  // seconds) to its one parameter.
  QString text;
  std::function<void(UpgradeContext &)> call;
};

// Statements that share one guard: for Skipped, Logged and CaughtAll a unit
// holds one statement (and the lines logged after its success).
struct UpgradeUnit {
  UpgradeGuard guard = UpgradeGuard::Unguarded;
  QString message;
  std::vector<UpgradeAction> actions;
};

struct UpgradeStep {
  int version = 0;
  QString title;  // the first line logged when the step applies
  std::vector<UpgradeUnit> units;
};

// The 51 steps in their order of execution.
const std::vector<UpgradeStep> &schemaUpgradeSteps();

struct SchemaUpgradeOptions {
  // Sees every statement before it runs; tests make statements fail here.
  platform::sql::Migrator::StatementHook beforeStatement;
};

// Runs every step that applies to a file of version from; an unguarded
// failure is thrown (the open then fails and keeps the version).
void runSchemaUpgrade(platform::sql::Connection &connection, int from, int to,
                      const SchemaUpgradeOptions &options = {});

}  // namespace sarvel::data::local
