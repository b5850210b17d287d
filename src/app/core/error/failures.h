/*
 * Carries a failure's message twice, as the what() text of std::runtime_error and as a QString,
 * while the macro stamps out subclasses that differ only in the name kind() reports.
 */
#pragma once

// Failure results of repository operations: a message, compared by value.

#include <QString>
#include <stdexcept>

namespace sarvel {

class Failure : public std::runtime_error {
 public:
  // The base class is built first, so the text is copied into what() before the message is moved
  // away.
  explicit Failure(QString message) : std::runtime_error(message.toStdString()), message_(std::move(message)) {}
  const QString &message() const { return message_; }
  virtual const char *kind() const { return "Failure"; }
  // Kinds are compared as text, since equal literals need not share an address.
  bool operator==(const Failure &other) const {
    return std::string_view(kind()) == other.kind() && message_ == other.message_;
  }

 private:
  QString message_;
};

#define SARVEL_FAILURE(Name)                   \
  class Name : public Failure {                \
   public:                                     \
    using Failure::Failure;                    \
    const char *kind() const override { return #Name; } \
  };

SARVEL_FAILURE(CacheFailure)
SARVEL_FAILURE(DatabaseFailure)
SARVEL_FAILURE(LocalFailure)
SARVEL_FAILURE(PdfGenerationFailure)
SARVEL_FAILURE(SecurityFailure)
SARVEL_FAILURE(ServerFailure)
SARVEL_FAILURE(UnknownFailure)
SARVEL_FAILURE(ValidationFailure)

#undef SARVEL_FAILURE

}  // namespace sarvel
