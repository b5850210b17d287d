#pragma once

// Errors raised by the back-end client. Callers tell them apart by type:
// an answer of the REST interface, of authentication, storage or functions,
// a time-out, or a transport failure without an answer.

#include <QString>
#include <exception>
#include <string>

#include "platform/json/json.h"

namespace sarvel::platform::backend {

class BackendError : public std::exception {
 public:
  explicit BackendError(QString message, int status = 0);
  const char *what() const noexcept override { return what_.c_str(); }
  const QString &message() const { return message_; }
  // HTTP status of the answer; 0 when there was none.
  int status() const { return status_; }

 private:
  QString message_;
  int status_;
  std::string what_;
};

// An error answer of the REST interface (body with code, message, details, hint).
class PostgrestError : public BackendError {
 public:
  PostgrestError(QString code, QString message, QString details, QString hint, int status);
  const QString &code() const { return code_; }
  const QString &details() const { return details_; }
  const QString &hint() const { return hint_; }

 private:
  QString code_, details_, hint_;
};

// Any failure of authentication: an error answer of the auth service, or a
// missing session where one is needed.
class AuthError : public BackendError {
 public:
  AuthError(QString message, int status = 0, QString code = {});
  const QString &code() const { return code_; }

 private:
  QString code_;
};

class StorageError : public BackendError {
 public:
  using BackendError::BackendError;
};

// A server function answered with a status outside 200 to 299.
class FunctionsError : public BackendError {
 public:
  FunctionsError(QString message, int status, Json body);
  const Json &body() const { return body_; }

 private:
  Json body_;
};

class RealtimeError : public BackendError {
 public:
  using BackendError::BackendError;
};

// The request did not finish within its time limit.
class TimeoutError : public BackendError {
 public:
  explicit TimeoutError(QString message) : BackendError(std::move(message)) {}
};

// No answer: connection refused, reset or closed, name lookup failed.
class NetworkError : public BackendError {
 public:
  explicit NetworkError(QString message) : BackendError(std::move(message)) {}
};

}  // namespace sarvel::platform::backend
