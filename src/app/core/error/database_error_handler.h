#pragma once

// Turns database, CSV, back-end and network errors into a calm heading,
// explanation and suggestions in the interface language.

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

namespace sarvel {

struct UserFriendlyDatabaseError {
  QString title;
  QString message;
  QStringList suggestions;
  // The error's own text form, case kept.
  QString technicalDetails;

  friend bool operator==(const UserFriendlyDatabaseError &, const UserFriendlyDatabaseError &) = default;
};

// Thrown when a caller hands on an already translated error.
class UserFriendlyError : public std::exception {
 public:
  explicit UserFriendlyError(UserFriendlyDatabaseError error);
  const UserFriendlyDatabaseError &error() const { return error_; }
  const char *what() const noexcept override { return what_.constData(); }

 private:
  UserFriendlyDatabaseError error_;
  QByteArray what_;
};

class DatabaseErrorHandler {
 public:
  // Never fails. errorText is the error's text form.
  static UserFriendlyDatabaseError parse(const QString &errorText, const std::optional<QString> &entityLabel = {},
                                         const std::optional<QString> &defaultMessage = {});
  static UserFriendlyDatabaseError parse(const std::exception_ptr &error,
                                         const std::optional<QString> &entityLabel = {},
                                         const std::optional<QString> &defaultMessage = {});
  // The text of a file of which not one row was read, with each row's reason
  // on a line of its own; parse recognises it in any interface language.
  static QString noRowImported(const QStringList &rowErrors);
  // Always throws a CacheException with the message parse gives.
  [[noreturn]] static void throwFriendlyError(const std::exception_ptr &error,
                                              const std::optional<QString> &defaultMessage = {});
};

}  // namespace sarvel
