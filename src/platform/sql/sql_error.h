#pragma once

// Errors of the database layer: the engine's own errors, and writes refused
// by the integrity check before any SQL ran.

#include <QString>
#include <stdexcept>

namespace sarvel::platform::sql {

class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromStdString(what()); }
};

// An error reported by SQLite; code() is the extended result code.
class SqlError : public DatabaseError {
 public:
  SqlError(int code, const QString &message, const QString &sql = {})
      : DatabaseError(sql.isEmpty() ? message : message + QStringLiteral(" (while running: ") + sql + QStringLiteral(")")),
        code_(code) {}
  int code() const { return code_; }
  int primaryCode() const { return code_ & 0xff; }
  bool isConstraint() const { return primaryCode() == 19; }
  bool isForeignKey() const { return code_ == 787; }
  bool isUnique() const { return code_ == 2067 || code_ == 1555; }
  bool isCheck() const { return code_ == 275; }

 private:
  int code_;
};

// A write whose integrity check failed; nothing reached the database.
class InvalidDataError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// A stored value that cannot be read back into its row type.
class ReadError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

}  // namespace sarvel::platform::sql
