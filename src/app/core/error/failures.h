#pragma once

// Failures travel back from repositories inside a Result; they are plain
// values compared by concrete kind and message. SecurityFailure is also
// thrown (by the encryption service at start-up), so failures are exceptions
// too: what() is the message.

#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <exception>

namespace sarvel {

class Failure : public std::exception {
 public:
  enum class Kind { Cache, Database, Local, PdfGeneration, Security, Server, Unknown, Validation };

  const QString &message() const { return message_; }
  Kind kind() const { return kind_; }
  // True when this failure is of the concrete class F.
  template <typename F>
  bool is() const {
    return kind_ == F::kKind;
  }
  // The class name, for diagnostics.
  const char *className() const;
  const char *what() const noexcept override { return utf8_.constData(); }

  friend bool operator==(const Failure &a, const Failure &b) {
    return a.kind_ == b.kind_ && a.message_ == b.message_;
  }
  friend size_t qHash(const Failure &f, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(f.kind_), f.message_);
  }

 protected:
  Failure(Kind kind, QString message) : kind_(kind), message_(std::move(message)), utf8_(message_.toUtf8()) {}

 private:
  Kind kind_;
  QString message_;
  QByteArray utf8_;
};

// The concrete failures carry nothing beyond the message, so copying one into
// a Failure keeps everything it is.
#define SARVEL_FAILURE(Name, K)                                            \
  class Name : public Failure {                                            \
   public:                                                                 \
    static constexpr Kind kKind = Kind::K;                                 \
    explicit Name(QString message) : Failure(kKind, std::move(message)) {} \
  };

SARVEL_FAILURE(CacheFailure, Cache)
SARVEL_FAILURE(DatabaseFailure, Database)
SARVEL_FAILURE(LocalFailure, Local)
SARVEL_FAILURE(PdfGenerationFailure, PdfGeneration)
SARVEL_FAILURE(SecurityFailure, Security)
SARVEL_FAILURE(ServerFailure, Server)
SARVEL_FAILURE(UnknownFailure, Unknown)
SARVEL_FAILURE(ValidationFailure, Validation)

#undef SARVEL_FAILURE

}  // namespace sarvel
