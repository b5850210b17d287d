#pragma once

// Exceptions of the data sources, and the text form of any caught error.
//
// ServerException and CacheException have no text form of their own: what()
// names the class and leaves the message out, so code that wants the message
// must read message(). Code that only turns errors into text sees the class.

#include <QByteArray>
#include <QString>
#include <exception>

namespace sarvel {

// Thrown by remote data sources.
class ServerException : public std::exception {
 public:
  explicit ServerException(QString message) : message_(std::move(message)) {}
  const QString &message() const { return message_; }
  const char *what() const noexcept override { return "Instance of 'ServerException'"; }

 private:
  QString message_;
};

// Thrown by local data sources and by the error translator.
class CacheException : public std::exception {
 public:
  explicit CacheException(QString message) : message_(std::move(message)) {}
  const QString &message() const { return message_; }
  const char *what() const noexcept override { return "Instance of 'CacheException'"; }

 private:
  QString message_;
};

// A plain error whose text form is its message.
class AppError : public std::exception {
 public:
  explicit AppError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
  const QString &message() const { return message_; }
  const char *what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;
};

// A text that could not be read in the expected format; its text form is
// "FormatException: " and the message.
class FormatException : public std::exception {
 public:
  explicit FormatException(QString message)
      : message_(std::move(message)), utf8_(("FormatException: " + message_).toUtf8()) {}
  const QString &message() const { return message_; }
  const char *what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;
};

// The text form of a caught error: what() of a std::exception, a thrown
// QString as it is, "Unknown error" for anything else.
QString describeError(const std::exception_ptr &error);

}  // namespace sarvel
