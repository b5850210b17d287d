#pragma once

// The office's record of one parish. Its id is the parish identifier that the
// registers keep as parish_id. An immutable value: changes are copies.

#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>

#include "core/parish/domain/entities/record_value.h"

namespace sarvel {

// The fields in their fixed order: comparison, hash and text follow it.
#define SARVEL_PARISH_CONFIGURATION_FIELDS(X)                 \
  X(QString, id)                                              \
  X(std::optional<QString>, userId)                           \
  X(QString, name)                                            \
  X(std::optional<QString>, shortName)                        \
  X(std::optional<QString>, parishCode)                       \
  X(std::optional<QString>, diocese)                          \
  X(std::optional<QString>, deanery)                          \
  X(std::optional<QString>, addressStreet)                    \
  X(std::optional<QString>, addressCity)                      \
  X(std::optional<QString>, addressPostalCode)                \
  X(std::optional<QString>, addressCountry)                   \
  X(std::optional<QString>, phoneNumber)                      \
  X(std::optional<QString>, email)                            \
  X(std::optional<QString>, website)                          \
  X(std::optional<QString>, accountNumber)                    \
  X(std::optional<QString>, pdfStylePreference)               \
  X(std::optional<record_value::Modules>, modulesEnabled)     \
  X(std::optional<QString>, logoPath)                         \
  X(std::optional<QString>, signaturePath)                    \
  X(std::optional<QString>, stripePublishableKey)             \
  X(std::optional<QString>, stripeSecretKey)                  \
  X(std::optional<QString>, stripeWebhookSecret)              \
  X(QDateTime, createdAt)                                     \
  X(QDateTime, updatedAt)                                     \
  X(bool, isSynced)                                           \
  X(bool, isDeleted)                                          \
  X(QString, financeAccessLevel)

class ParishConfiguration final {
 public:
  // Module key ("baptisms", "intentions", ...) to enabled.
  using Modules = record_value::Modules;
  static inline const QString kPastorOnly = QStringLiteral("pastor_only");

  // Every field by name: ParishConfiguration({.id = ..., .name = ..., ...}).
  // id, name, createdAt, updatedAt, isSynced and isDeleted are to be given.
  struct Fields {
    QString id;
    std::optional<QString> userId;
    QString name;
    std::optional<QString> shortName;
    std::optional<QString> parishCode;
    std::optional<QString> diocese;
    std::optional<QString> deanery;
    std::optional<QString> addressStreet;
    std::optional<QString> addressCity;
    std::optional<QString> addressPostalCode;
    std::optional<QString> addressCountry;
    std::optional<QString> phoneNumber;
    std::optional<QString> email;
    std::optional<QString> website;
    std::optional<QString> accountNumber;
    std::optional<QString> pdfStylePreference;
    std::optional<Modules> modulesEnabled;
    std::optional<QString> logoPath;
    std::optional<QString> signaturePath;
    std::optional<QString> stripePublishableKey;
    std::optional<QString> stripeSecretKey;
    std::optional<QString> stripeWebhookSecret;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool isSynced = false;
    bool isDeleted = false;
    QString financeAccessLevel = kPastorOnly;
  };

  // The fields a copy replaces; the others are kept.
  struct Changes {
#define SARVEL_CHANGE_SLOT(T, n) Change<T> n;
    SARVEL_PARISH_CONFIGURATION_FIELDS(SARVEL_CHANGE_SLOT)
#undef SARVEL_CHANGE_SLOT
  };

  SARVEL_RECORD_VALUE_SPECIAL_MEMBERS(ParishConfiguration)

#define SARVEL_GETTER(T, n) \
  const T &n() const { return f_.n; }
  SARVEL_PARISH_CONFIGURATION_FIELDS(SARVEL_GETTER)
#undef SARVEL_GETTER

  ParishConfiguration copyWith(const Changes &changes = {}) const;

  friend bool operator==(const ParishConfiguration &a, const ParishConfiguration &b);
  size_t hashCode(size_t seed = 0) const;
  friend size_t qHash(const ParishConfiguration &c, size_t seed = 0) { return c.hashCode(seed); }
  // One line for logs; the two payment secrets never appear in it.
  QString toString() const;

 private:
  Fields f_;
};

}  // namespace sarvel
