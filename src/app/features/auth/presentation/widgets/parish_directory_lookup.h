#pragma once

// What the sign-up page asks of the directory of Polish parishes: the
// entries matching a search text, and the city of a postal code.

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "platform/state/provider_container.h"

namespace sarvel {

struct ParishDirectoryEntry {
  QString name;
  QString shortName;
  QString diocese;
  QString deanery;
  QString city;
  QString postalCode;
  QString street;
  std::optional<QString> phone;
  std::optional<QString> email;
  bool isSarvelActive = false;
};

class ParishDirectoryLookup {
 public:
  virtual ~ParishDirectoryLookup() = default;
  virtual QList<ParishDirectoryEntry> search(const QString &text) = 0;
  // The city of a postal code from a table of large cities; none when unknown. Never fails.
  virtual std::optional<QString> guessCityByPostalCode(const QString &postalCode);
};

// The postal-code table alone; searching needs the directory data set.
class PostalCodeOnlyDirectory : public ParishDirectoryLookup {
 public:
  QList<ParishDirectoryEntry> search(const QString &) override { return {}; }
};

// The directory of Polish parishes delivered with the application.
class PolishDirectoryLookup : public ParishDirectoryLookup {
 public:
  PolishDirectoryLookup();
  QList<ParishDirectoryEntry> search(const QString &text) override;
};

extern const platform::state::Provider<std::shared_ptr<ParishDirectoryLookup>> parishDirectoryLookupProvider;

}  // namespace sarvel
